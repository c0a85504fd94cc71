// The two local settings records of the hub: the device settings under "SettingInfo" and the
// per-player record under the player id.
#include <algorithm>
#include <utility>

#include "core/calendar.h"
#include "core/common_fun_manager.h"
#include "core/global.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "script/numbers.h"

namespace core {

namespace {

constexpr const char* kSettingInfoKey = "SettingInfo";

// The calendar date of an instant in the device zone.
bool SameLocalDay(const CommonFunManager& hub, int64_t a, int64_t b) {
  const CivilTime x = hub.CalendarView(a);
  const CivilTime y = hub.CalendarView(b);
  return x.year == y.year && x.month == y.month && x.day == y.day;
}

}  // namespace

// ---- device settings ----

void CommonFunManager::LoadGlobalData(std::string_view /*pid*/) {
  // The key is always "SettingInfo", whatever the caller names.
  engine::Preferences& prefs = engine::Preferences::Current();
  if (!prefs.HasKey(kSettingInfoKey)) {
    globalSetting = std::make_shared<GlobalSetting>();
    return;
  }
  if (!globalSetting->LoadData(prefs.GetString(kSettingInfoKey))) {
    // Unreadable: fresh defaults, quality and listener left as they are, nothing reported.
    globalSetting = std::make_shared<GlobalSetting>();
    return;
  }
  globalSetting->SetupQuality();
  if (audioListener_) audioListener_(IsMusicOpen());
}

void CommonFunManager::SaveGlobalData() {
  engine::Preferences& prefs = engine::Preferences::Current();
  prefs.SetString(kSettingInfoKey, globalSetting->SaveData());
  prefs.Save();
}

void CommonFunManager::SetSettingState(const std::vector<double>& set) {
  std::vector<int32_t> entries;
  entries.reserve(std::max(set.size(), GlobalSetting::kEntryCount));
  // The script bridge's rule for numbers given as integers: fraction dropped, range saturated.
  for (double v : set) entries.push_back(script::TruncTo<int32_t>(v));
  // The questions read up to entry 6: a shorter list keeps the record's own values for the rest.
  for (size_t k = entries.size(); k < GlobalSetting::kEntryCount; ++k) entries.push_back(globalSetting->At(k));
  globalSetting->setting = std::move(entries);

  const bool on = globalSetting->At(GlobalSetting::Sound) == 1;
  if (audioListener_) audioListener_(on);
  if (music_) music_(on);
  SaveGlobalData();
  globalSetting->SetupQuality();
}

bool CommonFunManager::IsMusicOpen() const { return globalSetting->At(GlobalSetting::Sound) == 1; }
bool CommonFunManager::IsSoundOpen() const { return globalSetting->At(GlobalSetting::Sound) == 1; }

bool CommonFunManager::HasShadow() const {
  return globalSetting->At(GlobalSetting::Quality) >= 1 && globalSetting->At(GlobalSetting::Shadow) == 1;
}
bool CommonFunManager::HasOutline() const {
  return globalSetting->At(GlobalSetting::Quality) >= 1 && globalSetting->At(GlobalSetting::Outline) == 1;
}
bool CommonFunManager::HasBloom() const {
  return globalSetting->At(GlobalSetting::Quality) >= 1 && globalSetting->At(GlobalSetting::Bloom) == 1;
}

void CommonFunManager::SetSoundFollowers(std::function<void(bool)> audioListener,
                                         std::function<void(bool)> music) {
  audioListener_ = std::move(audioListener);
  music_ = std::move(music);
}

// ---- per-player settings ----

void CommonFunManager::LoadData(std::string_view pid) {
  // The current record is reset and read into, so the section marks carry over and the fields
  // an older, shorter record lacks keep their reset values; nothing stored, or a record that does
  // not read, gives all defaults.
  gameSettingInfo->Clear();
  engine::Preferences& prefs = engine::Preferences::Current();
  if (prefs.HasKey(pid) && gameSettingInfo->LoadData(prefs.GetString(pid))) return;
  gameSettingInfo = std::make_shared<GameSettingInfo>();
}

void CommonFunManager::SaveRecordUnder(const std::string& key) {
  engine::Preferences& prefs = engine::Preferences::Current();
  prefs.SetString(key, gameSettingInfo->SaveData());
  prefs.Save();
}

void CommonFunManager::SetLimitHero(int64_t time) {
  gameSettingInfo->TimeHero = time;
  SaveData();
}

bool CommonFunManager::ShowActiveLimitHero(int64_t time) const {
  return !SameLocalDay(*this, time, gameSettingInfo->TimeHero);
}

void CommonFunManager::SetTimeFirstFull(int64_t time) {
  gameSettingInfo->TimeFirstFull = time;
  SaveData();
}

bool CommonFunManager::ShowActiveTimeFirstFull(int64_t time) const {
  return !SameLocalDay(*this, time, gameSettingInfo->TimeFirstFull);
}

void CommonFunManager::SetRewards(int32_t time) {
  gameSettingInfo->Rewards = time;
  SaveData();
}
int32_t CommonFunManager::RewardsCount() const { return gameSettingInfo->Rewards; }

void CommonFunManager::SavePetGuajiMultiple(int32_t num) {
  gameSettingInfo->multiple = num;
  SaveData();
}
int32_t CommonFunManager::PetGuajiMultiple() const { return gameSettingInfo->multiple; }

void CommonFunManager::SaveBossTiaozhan(bool boo) {
  gameSettingInfo->BoosChek = boo;
  SaveData();
}
bool CommonFunManager::BossTiaozhan() const { return gameSettingInfo->BoosChek; }

void CommonFunManager::SetOpenGuidePanel(int32_t id) {
  gameSettingInfo->showOpenGuidePanelList.push_back(id);
  SaveData();
}

void CommonFunManager::SetTeaminfoisstrenghero(bool state) {
  gameSettingInfo->isstrenghero = state;
  SaveData();
}

void CommonFunManager::AddTalkTaskID(int32_t talkTaskID) {
  std::vector<int32_t>& list = gameSettingInfo->TalkTaskIDList;
  if (std::find(list.begin(), list.end(), talkTaskID) != list.end()) {
    Global::DebugLogError("这个任务已经完成!");
    return;
  }
  list.push_back(talkTaskID);
  SaveData();
}

void CommonFunManager::ChangeGameSpeed(int32_t timeSpeed) {
  float scale = 0;
  if (timeScale.empty()) {
    scale = timeSpeed == 0 ? 0.0f : 0.5f * float(timeSpeed) + 0.5f;
  } else if (timeSpeed >= 0 && size_t(timeSpeed) < timeScale.size()) {
    scale = timeScale[size_t(timeSpeed)];
  } else {
    // Not a step of the table: the fight keeps its speed.
    engine::log::Warn("ChangeGameSpeed: no speed step {}", timeSpeed);
    return;
  }
  engine::Engine::Current().time().SetTimeScale(scale);
}

}  // namespace core
