#include "patch_service.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "net/messages/message_codec.h"
#include "net/testing/test_peer.h"
#include "proto/Login.pb.h"

namespace devserver {

PatchService::PatchService(CLI::App& app) {
  app.add_option("--patch-folder", folder_, "folder with patches.txt and files/ to serve (empty: no patches)");
  app.add_option("--patch-port", port_, "HTTP port of the patch service (0 picks one)")->check(CLI::Range(0, 65535));
  app.add_option("--patch-delay-ms", delayMs_, "wait before answering each patch file")->check(CLI::NonNegativeNumber);
}

PatchService::~PatchService() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string PatchService::UpdateList(const std::string& manifest, const std::string& base, int32_t& topVersion) {
  std::istringstream in(manifest);
  std::string line, out = "ver\tdownloadUrl\tresSaveDst\n";
  topVersion = 0;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    int32_t ver = 0;
    auto [end, ec] = std::from_chars(line.data(), line.data() + tab, ver);
    if (ec != std::errc() || end != line.data() + tab) continue;
    const std::string path = line.substr(tab + 1);
    topVersion = std::max(topVersion, ver);
    out += std::to_string(ver) + "\t" + base + "/files/" + path + "\t" + path + "\n";
  }
  return out;
}

bool PatchService::Start(const std::string& host) {
  if (folder_.empty()) return false;
  std::ifstream file(folder_ + "/patches.txt", std::ios::binary);
  if (!file) {
    engine::log::Error("patch service: {}/patches.txt not found", folder_);
    return false;
  }
  const std::string manifest((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  server_ = std::make_unique<httplib::Server>();
  // Static files only below files/; the mount refuses paths that climb out of it.
  if (!server_->set_mount_point("/files", folder_ + "/files")) {
    engine::log::Error("patch service: {}/files is not a folder", folder_);
    return false;
  }
  if (delayMs_ > 0) {
    server_->set_file_request_handler([delay = delayMs_](const httplib::Request&, httplib::Response&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    });
  }
  const int port = port_ == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port_) ? port_ : -1);
  if (port <= 0) {
    engine::log::Error("patch service: cannot listen on {}:{}", host, port_);
    return false;
  }
  const std::string base = "http://" + host + ":" + std::to_string(port);
  const std::string list = UpdateList(manifest, base, topVersion_);
  listUrl_ = base + "/update.txt";
  server_->Get("/update.txt", [list](const httplib::Request&, httplib::Response& res) {
    res.set_content(list, "text/plain");
  });
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  engine::log::Info("patch service on {} (up to version {})", listUrl_, topVersion_);
  return true;
}

void PatchService::AnswerVersion(net::testing::TestPeer& peer) const {
  const std::string url = listUrl_;
  const int32_t top = topVersion_;
  peer.On(protobuf::__PBVersionRequest, [url, top](net::testing::TestPeer& p, const net::Envelope&) {
    protobuf::PBVersionResponse reply;
    reply.set_result(url.empty() ? 0 : -1);
    if (!url.empty()) reply.set_download(url);
    reply.set_minver(top);
    p.Reply(protobuf::__PBVersionResponse, net::Serialize(reply));
  });
}

}  // namespace devserver
