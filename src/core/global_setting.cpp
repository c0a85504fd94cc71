/*
 * Fills the settings list with defaults drawn from the device, lays stored text over them, writes
 * the list back and hands the quality level to the engine. LoadData depends on what setting
 * already holds, since a short text leaves the remaining entries as they are. Changing the list
 * does not touch the engine; only SetupQuality does.
 */
#include "core/global_setting.h"

#include <algorithm>

#include "core/record_text.h"
#include "engine/application.h"
#include "engine/engine.h"

namespace core {

DeviceFacts DeviceFacts::Of(const engine::Application& app) {
  DeviceFacts f;
  f.supportsGLES2 = app.supportsGLES2();
  f.supportsShadows = app.supportsShadows();
  f.supportsImageEffects = app.supportsImageEffects();
  f.qualityLevel = app.qualityLevel();
  return f;
}

DeviceFacts DeviceFacts::Current() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? Of(e->application()) : DeviceFacts{};
}

GlobalSetting::GlobalSetting() : GlobalSetting(DeviceFacts::Current()) {}

GlobalSetting::GlobalSetting(const DeviceFacts& d) {
  // With GLES2 the level is 1 or 0 by shadow support alone; without it the reported level counts,
  // capped at 2, so 5 gives 2.
  const int32_t q = d.supportsGLES2 ? (d.supportsShadows ? 1 : 0) : std::min(d.qualityLevel, 2);
  setting = {1, 1, q, 0, d.supportsShadows ? 1 : 0, q > 0 ? 1 : 0, d.supportsImageEffects ? 1 : 0};
}

bool GlobalSetting::LoadData(std::string_view data) {
  if (data.empty()) return true;
  std::vector<int32_t> read;
  // Reads into a separate list, so a bad piece cannot leave setting half changed; without a
  // semicolon the whole text is read.
  if (!LoadIntList(read, data.substr(0, data.find(';')))) return false;
  if (read.size() >= kEntryCount) {
    setting = std::move(read);
    return true;
  }
  // A shorter stored list keeps the record's own values (the defaults) for the rest.
  std::vector<int32_t> merged(kEntryCount, 0);
  // Reading "0,1;" over {1, 1, 1, 0, 1, 1, 1} gives {0, 1, 1, 0, 1, 1, 1}.
  for (size_t k = 0; k < kEntryCount; ++k) merged[k] = k < read.size() ? read[k] : At(k);
  setting = std::move(merged);
  return true;
}

std::string GlobalSetting::SaveData() const {
  std::string data;
  SetIntList(setting, data);
  return data;
}

void GlobalSetting::SetupQuality() const {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (e == nullptr) return;
  engine::Application& app = e->application();
  const int32_t level = At(Quality);
  if (level != app.qualityLevel()) app.SetQualityLevel(level);
}

bool GlobalSetting::LoadIntList(std::vector<int32_t>& datalist, std::string_view data) {
  return ReadIntList(datalist, data);
}
void GlobalSetting::SetIntList(const std::vector<int32_t>& datalist, std::string& data) {
  AppendIntList(datalist, data);
}
void GlobalSetting::LoadString(std::vector<std::string>& datalist, std::string_view data) {
  ReadStringList(datalist, data);
}
void GlobalSetting::SetString(const std::vector<std::string>& datalist, std::string& data) {
  AppendStringList(datalist, data);
}

}  // namespace core
