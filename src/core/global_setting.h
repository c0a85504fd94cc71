// The device settings record: sound switch, two settings-screen entries, the quality level and
// the shadow, outline and bloom switches, stored as "1,1,2,0,1,1,1,;" under "SettingInfo".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Application;
}

namespace core {

// What the defaults depend on.
struct DeviceFacts {
  bool supportsGLES2 = true;
  bool supportsShadows = true;
  bool supportsImageEffects = true;
  int qualityLevel = 2;

  static DeviceFacts Of(const engine::Application& app);
  // The live engine's application, or the headless defaults when no engine runs.
  static DeviceFacts Current();
};

class GlobalSetting {
 public:
  static constexpr size_t kEntryCount = 7;
  enum Entry : size_t { Sound = 0, Quality = 2, Shadow = 4, Outline = 5, Bloom = 6 };

  GlobalSetting();
  explicit GlobalSetting(const DeviceFacts& device);

  std::vector<int32_t> setting;

  void Clear() { setting.clear(); }
  // Reads the integers before the first ";". Seven or more replace `setting` as they are; fewer
  // replace only the entries they cover. False, with the record unchanged, when a piece is not
  // an integer; an empty text changes nothing.
  bool LoadData(std::string_view data);
  std::string SaveData() const;
  // Switches the engine to quality level `setting[2]` when it differs.
  void SetupQuality() const;

  // Entry `index`, 0 (off) when a script has left the list shorter.
  int32_t At(size_t index) const { return index < setting.size() ? setting[index] : 0; }

  static bool LoadIntList(std::vector<int32_t>& datalist, std::string_view data);
  static void SetIntList(const std::vector<int32_t>& datalist, std::string& data);
  static void LoadString(std::vector<std::string>& datalist, std::string_view data);
  static void SetString(const std::vector<std::string>& datalist, std::string& data);
};

}  // namespace core
