// Facts about the running application and its device: the package folder (read-only assets, also
// reachable through package addresses), the persistent data folder, network reachability, device
// model and identifier, screen and quality settings, support flags, quit and open-URL requests.
// Headless: every fact is plain data that the client's options or a test set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

struct ApplicationOptions {
  std::filesystem::path packageDir;
  std::filesystem::path persistentDataDir;
  std::string deviceModel = "Headless";
  bool isEditor = false;
  int screenWidth = 1280;
  int screenHeight = 720;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

// Reads a whole regular file of at most maxBytes bytes into `out`; on failure `error` says why.
bool ReadFileBytes(const std::filesystem::path& file, size_t maxBytes, std::string& out,
                   std::string& error);

class Application {
 public:
  explicit Application(ApplicationOptions options = {});

  // The application of the live engine (Engine::Current().application()).
  static Application& Current();

  // Text form of the package folder, as it appears inside package addresses.
  const std::string& dataPath() const { return dataPath_; }
  const std::filesystem::path& packageDir() const { return packageDir_; }
  void SetDataPath(const std::filesystem::path& packageDir);
  const std::string& persistentDataPath() const { return persistentDataPath_; }
  const std::filesystem::path& persistentDataDir() const { return persistentDir_; }
  void SetPersistentDataPath(const std::filesystem::path& dir);

  // "jar:file://" + dataPath + "!/assets/" + rel.
  std::string PackageUrl(std::string_view rel) const;
  // True when the address has the package form (whatever its path).
  static bool IsPackageUrl(std::string_view url);
  // The file of the package folder that a package address names; nothing for another package's
  // address or a path that would leave the package folder (absolute, "..", empty).
  std::optional<std::filesystem::path> ResolvePackageUrl(std::string_view url) const;
  // A path relative to the package folder, checked the same way.
  std::optional<std::filesystem::path> ResolvePackagePath(std::string_view rel) const;
  // Synchronous read of a package file (for callers that must have it at once); nothing when the
  // path is refused or the file cannot be read.
  std::optional<std::string> ReadPackageFile(std::string_view rel) const;

  NetworkReachability internetReachability() const { return reachability_; }
  void SetInternetReachability(NetworkReachability r) { reachability_ = r; }

  const std::string& deviceModel() const { return deviceModel_; }
  void SetDeviceModel(std::string model) { deviceModel_ = std::move(model); }
  // Stable across runs: a random id generated once and kept in the persistent data folder
  // ("device_id"); without a usable folder, an id for this run only. Not a secret.
  const std::string& deviceUniqueIdentifier() const;

  bool isEditor() const { return isEditor_; }
  void SetEditor(bool editor) { isEditor_ = editor; }

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenResolution(int width, int height);
  int qualityLevel() const { return qualityLevel_; }
  void SetQualityLevel(int level) { qualityLevel_ = level; }

  bool supportsGLES2() const { return supportsGLES2_; }
  void SetSupportsGLES2(bool v) { supportsGLES2_ = v; }
  bool supportsShadows() const { return supportsShadows_; }
  void SetSupportsShadows(bool v) { supportsShadows_ = v; }
  bool supportsImageEffects() const { return supportsImageEffects_; }
  void SetSupportsImageEffects(bool v) { supportsImageEffects_ = v; }
  bool supportsRenderTextures() const { return supportsRenderTextures_; }
  void SetSupportsRenderTextures(bool v) { supportsRenderTextures_ = v; }
  // Render-texture formats by their number; every format unless marked unsupported.
  bool SupportsRenderTextureFormat(int format) const {
    return format < 0 || format >= 64 || !(unsupportedFormats_ >> format & 1);
  }
  void SetSupportsRenderTextureFormat(int format, bool v) {
    if (format < 0 || format >= 64) return;
    const uint64_t bit = uint64_t{1} << format;
    unsupportedFormats_ = v ? unsupportedFormats_ & ~bit : unsupportedFormats_ | bit;
  }

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // There is no browser: the address is recorded (and logged) for the caller and tests.
  void OpenURL(std::string url);
  const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

 private:
  std::filesystem::path packageDir_;
  std::string dataPath_;
  std::filesystem::path persistentDir_;
  std::string persistentDataPath_;
  std::string deviceModel_;
  mutable std::string deviceId_;  // made on first use
  NetworkReachability reachability_;
  bool isEditor_;
  int screenWidth_;
  int screenHeight_;
  int qualityLevel_ = 2;
  bool supportsGLES2_ = true;
  bool supportsShadows_ = true;
  bool supportsImageEffects_ = true;
  bool supportsRenderTextures_ = true;
  uint64_t unsupportedFormats_ = 0;
  bool quitRequested_ = false;
  std::string lastOpenedUrl_;
};

}  // namespace engine
