// The development server's patch service: an HTTP server on loopback that serves a patch folder.
// The folder holds "patches.txt" (a header line, then version TAB path lines) and the files below
// "files/". Files are served only from inside that folder, links followed, never out of it. The
// service answers "/update.txt" with the client's update list (version, absolute
// address, save path) and "/files/<path>" with the files; the version answer then asks the client
// to patch up to the highest version listed.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace devserver {

class PatchService {
 public:
  // Registers the service's options (--patch-folder, --patch-port, --patch-delay-ms).
  explicit PatchService(CLI::App& app);
  ~PatchService();

  // Starts serving on `host` when a patch folder is set; false (logged) when it cannot.
  bool Start(const std::string& host);

  const std::string& ListUrl() const { return listUrl_; }
  int32_t TopVersion() const { return topVersion_; }
  // The update list for a service reachable at `base` ("http://host:port").
  static std::string UpdateList(const std::string& manifest, const std::string& base, int32_t& topVersion);
  // The regular file `relative` names below the folder `root` (canonical), links followed; nothing
  // when it is missing or lies outside `root`.
  static std::optional<std::filesystem::path> FileBelow(const std::filesystem::path& root, const std::string& relative);

 private:
  std::string folder_;
  int port_ = 0;
  int delayMs_ = 0;  // a slow server: each patch file is answered this late
  std::string listUrl_;
  int32_t topVersion_ = 0;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

}  // namespace devserver
