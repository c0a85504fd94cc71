/*
 * Turns package addresses and package-relative paths into files on disk, reads those files whole
 * under a byte limit, and keeps a device id in the persistent folder. Both folders pass through
 * FolderText, so the text PackageUrl writes into an address is the same text ResolvePackageUrl
 * later matches. An address loses its prefix, folder and mark in turn, and the rest goes through
 * ResolvePackagePath, the same check ReadPackageFile uses. The device id is made on first request
 * and forgotten when the persistent folder is set again.
 */
#include "engine/application.h"

#include "engine/durable_file.h"

#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPackagePrefix = "jar:file://";
constexpr std::string_view kAssetsMark = "!/assets/";
constexpr size_t kDeviceIdLength = 32;
// A package file read at once still has a bound: no shipped file comes near it.
constexpr size_t kMaxPackageFileBytes = size_t{256} << 20;

// The folder as it is written inside addresses: absolute, normalised, no trailing separator.
std::string FolderText(const fs::path& dir) {
  // An empty folder stays empty text; ResolvePackagePath and deviceUniqueIdentifier take that to
  // mean no folder was set.
  if (dir.empty()) return {};
  std::error_code ec;
  fs::path abs = fs::absolute(dir, ec);
  if (ec) abs = dir;
  // "/data/game/x/../" normalises to "/data/game/" and then loses its last slash. The size test
  // keeps the root "/" from becoming empty.
  std::string text = abs.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

bool IsHex(std::string_view s) {
  for (char c : s) {
    // Upper-case digits are refused, because NewDeviceId writes lower case only.
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string NewDeviceId() {
  std::random_device rd;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id;
  while (id.size() < kDeviceIdLength) {
    uint32_t bits = rd();
    // One 32-bit draw gives eight digits, lowest four bits first, so a full id takes four draws.
    for (int i = 0; i < 8 && id.size() < kDeviceIdLength; ++i, bits >>= 4) id += kDigits[bits & 15];
  }
  return id;
}

}  // namespace

bool ReadFileBytes(const fs::path& file, size_t maxBytes, std::string& out, std::string& error) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    error = fs::exists(file, ec) ? "cannot read " + file.string() + ": not a regular file"
                                 : "cannot read " + file.string() + ": no such file";
    return false;
  }
  uintmax_t size = fs::file_size(file, ec);
  if (ec) {
    error = "cannot read " + file.string() + ": " + ec.message();
    return false;
  }
  // The size is checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > maxBytes) {
    error = "file " + file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  std::string data(static_cast<size_t>(size), '\0');
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  // A file that shrinks after its size was taken ends up here. `out` is assigned only after this
  // check, so on failure the caller's string keeps its old content.
  if (static_cast<uintmax_t>(in.gcount()) != size) {
    error = "cannot read " + file.string() + ": short read";
    return false;
  }
  out = std::move(data);
  return true;
}

Application::Application(ApplicationOptions options)
    : deviceModel_(std::move(options.deviceModel)),
      reachability_(options.reachability),
      isEditor_(options.isEditor),
      screenWidth_(options.screenWidth),
      screenHeight_(options.screenHeight) {
  // The setters do the work here so that folders given at construction are normalised just like
  // those set later.
  SetDataPath(options.packageDir);
  SetPersistentDataPath(options.persistentDataDir);
}

Application& Application::Current() { return Engine::Current().application(); }

void Application::SetDataPath(const fs::path& packageDir) {
  dataPath_ = FolderText(packageDir);
  packageDir_ = dataPath_;
}

void Application::SetPersistentDataPath(const fs::path& dir) {
  persistentDataPath_ = FolderText(dir);
  persistentDir_ = persistentDataPath_;
  // The id belongs to the folder it was stored in. Clearing it makes the next request read or
  // create the id of the new folder.
  deviceId_.clear();
}

std::string Application::PackageUrl(std::string_view rel) const {
  std::string url;
  url.reserve(kPackagePrefix.size() + dataPath_.size() + kAssetsMark.size() + rel.size());
  url.append(kPackagePrefix).append(dataPath_).append(kAssetsMark).append(rel);
  return url;
}

bool Application::IsPackageUrl(std::string_view url) {
  return url.starts_with(kPackagePrefix) && url.find(kAssetsMark) != std::string_view::npos;
}

std::optional<fs::path> Application::ResolvePackageUrl(std::string_view url) const {
  if (!url.starts_with(kPackagePrefix)) return std::nullopt;
  url.remove_prefix(kPackagePrefix.size());
  // Only this application's package: another package path is not ours to read.
  if (!url.starts_with(dataPath_)) return std::nullopt;
  url.remove_prefix(dataPath_.size());
  // The mark must follow the folder text directly. For "/data/game", an address in "/data/game2"
  // matches the prefix but leaves "2!/assets/...", which is refused here.
  if (!url.starts_with(kAssetsMark)) return std::nullopt;
  url.remove_prefix(kAssetsMark.size());
  return ResolvePackagePath(url);
}

std::optional<fs::path> Application::ResolvePackagePath(std::string_view rel) const {
  // A leading slash must be refused because joining a folder with an absolute path drops the
  // folder.
  if (dataPath_.empty() || rel.empty() || rel.front() == '/') return std::nullopt;
  // File system calls that take C strings would stop at an embedded zero and open a different name
  // than the one checked.
  if (rel.find('\0') != std::string_view::npos) return std::nullopt;
  // Any ".." segment is refused, even one that would stay inside after normalising: addresses
  // come from outside (patch lists, scripts) and never need one.
  size_t start = 0;
  // Whole segments are compared, so "a..b" passes while "a/../b" does not. A trailing slash leaves
  // one empty last segment, after which start passes the end and the loop stops.
  while (start <= rel.size()) {
    size_t end = rel.find('/', start);
    if (end == std::string_view::npos) end = rel.size();
    if (rel.substr(start, end - start) == "..") return std::nullopt;
    start = end + 1;
  }
  return packageDir_ / fs::path(std::string(rel));
}

std::optional<std::string> Application::ReadPackageFile(std::string_view rel) const {
  std::optional<fs::path> file = ResolvePackagePath(rel);
  if (!file) {
    log::Warn("ReadPackageFile: refused path \"{}\"", rel);
    return std::nullopt;
  }
  std::string data, error;
  if (!ReadFileBytes(*file, kMaxPackageFileBytes, data, error)) return std::nullopt;
  return data;
}

const std::string& Application::deviceUniqueIdentifier() const {
  if (!deviceId_.empty()) return deviceId_;
  if (persistentDir_.empty()) {
    deviceId_ = NewDeviceId();
    return deviceId_;
  }
  fs::path file = persistentDir_ / "device_id";
  std::string stored, error;
  // A stored id is 33 bytes with its newline, so the limit of 256 leaves room for extra line ends,
  // which are trimmed before the check.
  if (ReadFileBytes(file, 256, stored, error)) {
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
    // Content that is not exactly 32 lower-case hex digits counts as no id and is replaced below.
    if (stored.size() == kDeviceIdLength && IsHex(stored)) {
      deviceId_ = stored;
      return deviceId_;
    }
  }
  deviceId_ = NewDeviceId();
  // Written beside and renamed, so a crash never leaves half an id that would change it again.
  std::error_code ec;
  // The error code is not examined: a folder that could not be made shows up as a failed write in
  // the next step.
  fs::create_directories(persistentDir_, ec);
  if (!WriteFileDurably(file, deviceId_ + "\n", error)) {
    log::Warn("Application: cannot store the device id in {}; it holds for this run only",
              persistentDataPath_);
  }
  return deviceId_;
}

void Application::SetScreenResolution(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

void Application::OpenURL(std::string url) { lastOpenedUrl_ = std::move(url); }

}  // namespace engine
