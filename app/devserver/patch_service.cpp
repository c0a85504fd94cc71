/*
 * Serves a patch folder over HTTP from a thread of its own. Start reads the manifest, binds the
 * port, builds the update list from the address it got, registers the routes and only then starts
 * the thread. The route handlers hold copies of the root, the delay and the list, so they share no
 * changing state with the caller.
 */
#include "patch_service.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;

constexpr int kWorkers = 32;
constexpr int kReadTimeoutSeconds = 2;

}  // namespace

std::optional<std::filesystem::path> PatchService::FileBelow(const std::filesystem::path& root,
                                                             const std::string& relative) {
  // Resolved with every link followed: a link (or "..") that leads out of the folder is refused.
  std::error_code ec;
  // relative_path drops a leading slash; joined as it stands, an absolute path would replace the
  // root. canonical also fails for a path that does not exist, which ends in the same empty
  // result.
  const fs::path file = fs::canonical(root / fs::path(relative).relative_path(), ec);
  if (ec || !fs::is_regular_file(file, ec)) return std::nullopt;
  // Compared by path component and not as text: for a root /p/files, the file /p/files2/a already
  // differs at the second name, although its text begins the same. This holds only when the root
  // is canonical too.
  const auto [end, at] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  if (end != root.end()) return std::nullopt;
  return file;
}

// CLI11 writes the parsed values into these members, so the object must outlive the parse.
PatchService::PatchService(CLI::App& app) {
  app.add_option("--patch-folder", folder_, "folder with patches.txt and files/ to serve (empty: no patches)");
  app.add_option("--patch-port", port_, "HTTP port of the patch service (0 picks one)")->check(CLI::Range(0, 65535));
  app.add_option("--patch-delay-ms", delayMs_, "wait before answering each patch file")->check(CLI::NonNegativeNumber);
}

PatchService::~PatchService() {
  // stop makes listen_after_bind return; joining first would wait for a thread that never ends.
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

// The line "12 TAB a/b.zip" becomes "12 TAB base/files/a/b.zip TAB a/b.zip". The first line is
// dropped as a header whatever it holds, and lines that do not fit are skipped silently.
std::string PatchService::UpdateList(const std::string& manifest, const std::string& base, int32_t& topVersion) {
  std::istringstream in(manifest);
  std::string line, out = "ver\tdownloadUrl\tresSaveDst\n";
  topVersion = 0;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    // getline removes only the line feed, so the carriage return of a Windows line ending would
    // otherwise end up in the path.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    int32_t ver = 0;
    auto [end, ec] = std::from_chars(line.data(), line.data() + tab, ver);
    // The whole text before the tab must be a number that fits: "7x", an empty field and an
    // overflowing value are skipped.
    if (ec != std::errc() || end != line.data() + tab) continue;
    const std::string path = line.substr(tab + 1);
    // The lines may come in any order: versions 3, 9 and 5 give 9. Without a usable line it stays
    // 0.
    topVersion = std::max(topVersion, ver);
    out += std::to_string(ver) + "\t" + base + "/files/" + path + "\t" + path + "\n";
  }
  return out;
}

bool PatchService::Start(const std::string& host) {
  // Having no folder is a normal setting, so this case returns without a log line.
  if (folder_.empty()) return false;
  std::ifstream file(folder_ + "/patches.txt", std::ios::binary);
  if (!file) {
    engine::log::Error("patch service: {}/patches.txt not found", folder_);
    return false;
  }
  const std::string manifest((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::error_code ec;
  // FileBelow compares against this root, so it has to be canonical.
  const fs::path root = fs::canonical(fs::path(folder_) / "files", ec);
  if (ec || !fs::is_directory(root)) {
    engine::log::Error("patch service: {}/files is not a folder", folder_);
    return false;
  }
  server_ = std::make_unique<httplib::Server>();
  // A request that arrives slowly holds one worker for the read time at most; enough workers
  // that a few such requests leave the others free.
  server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server_->set_read_timeout(kReadTimeoutSeconds, 0);
  server_->set_write_timeout(kReadTimeoutSeconds, 0);
  server_->set_keep_alive_timeout(kReadTimeoutSeconds);
  server_->Get("/files/(.+)", [root, delay = delayMs_](const httplib::Request& req, httplib::Response& res) {
    const auto file = FileBelow(root, req.matches[1].str());
    if (!file) {
      res.status = 404;
      return;
    }
    std::ifstream in(*file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end is normal; this catches a file that was found but could not be opened.
    if (!in.good() && !in.eof()) {
      res.status = 404;
      return;
    }
    // The wait occupies one of the pool's workers, so slow answers also use up the capacity for
    // other requests.
    if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    res.set_content(std::move(bytes), "application/octet-stream");
  });
  // Both ways of binding end in one number: the port in use, or a value of 0 or less for failure.
  const int port = port_ == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port_) ? port_ : -1);
  if (port <= 0) {
    engine::log::Error("patch service: cannot listen on {}:{}", host, port_);
    return false;
  }
  // Built only after binding, because a port picked by the system is not known earlier.
  const std::string base = "http://" + host + ":" + std::to_string(port);
  const std::string list = UpdateList(manifest, base, topVersion_);
  listUrl_ = base + "/update.txt";
  // The list is a copy made at start, so later changes to patches.txt are not served until the
  // service is started again.
  server_->Get("/update.txt", [list](const httplib::Request&, httplib::Response& res) {
    res.set_content(list, "text/plain");
  });
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  engine::log::Info("patch service on {} (up to version {})", listUrl_, topVersion_);
  return true;
}

}  // namespace devserver
