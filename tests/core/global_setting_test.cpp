// The device settings record and its load, change and questions through the hub.
#include "core/global_setting.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/preferences.h"
#include "hub_fixture.h"

namespace core {
namespace {

using testing::HubTest;

// The last three entries are the shadow, outline and bloom switches. Shadow and outline both
// follow the second device flag, bloom follows the third. Entry 2 is the quality level: off GLES2
// a current level of 5 becomes 2 while 1 and 0 stay, and on GLES2 the current level is not used at
// all.
TEST(GlobalSettingDefaults, FollowTheDevice) {
  struct Case {
    DeviceFacts device;
    std::vector<int32_t> entries;
  };
  for (const Case& c : {
           Case{{true, true, true, 5}, {1, 1, 1, 0, 1, 1, 1}},     // GLES2 with shadows: level 1
           Case{{true, false, false, 5}, {1, 1, 0, 0, 0, 0, 0}},   // GLES2 without: level 0
           Case{{false, true, true, 5}, {1, 1, 2, 0, 1, 1, 1}},    // other APIs: current level, at most 2
           Case{{false, true, false, 1}, {1, 1, 1, 0, 1, 1, 0}},
           Case{{false, false, true, 0}, {1, 1, 0, 0, 0, 0, 1}},
       }) {
    EXPECT_EQ(GlobalSetting(c.device).setting, c.entries);
  }
}

TEST(GlobalSettingText, StoredFormAndReading) {
  GlobalSetting s(DeviceFacts{false, true, true, 2});
  // Each entry ends with a comma and one ";" closes the list, which is why the reader stops at the
  // first ";".
  EXPECT_EQ(s.SaveData(), "1,1,2,0,1,1,1,;");

  struct Case {
    const char* stored;
    bool readable;
    std::vector<int32_t> entries;
  };
  // Entries are laid over the defaults from the front. In "0,,1;5,5" the empty entry is skipped,
  // so 1 lands at position 1 and the level at position 2 keeps its default 2; the numbers after
  // ";" are ignored.
  for (const Case& c : {
           Case{"0,1,1,0,0,0,0,;", true, {0, 1, 1, 0, 0, 0, 0}},
           Case{"1,1,2,0,1,1,1,9,;", true, {1, 1, 2, 0, 1, 1, 1, 9}},  // extra entries stay
           Case{"0,1,1,0,;", true, {0, 1, 1, 0, 1, 1, 1}},              // short: defaults after
           Case{"0,,1;5,5", true, {0, 1, 2, 0, 1, 1, 1}},               // before the first ";" only
           Case{"", true, {1, 1, 2, 0, 1, 1, 1}},
           Case{"1,x,2,0,1,1,1,;", false, {1, 1, 2, 0, 1, 1, 1}},  // unchanged when unreadable
       }) {
    // The device is given explicitly, so the defaults behind short texts do not depend on the test
    // application.
    GlobalSetting r(DeviceFacts{false, true, true, 2});
    EXPECT_EQ(r.LoadData(c.stored), c.readable) << c.stored;
    EXPECT_EQ(r.setting, c.entries) << c.stored;
  }
}

class DeviceSettingsTest : public HubTest {
 protected:
  engine::Preferences& prefs() { return engine_.preferences(); }
  engine::Application& app() { return engine_.application(); }
};

TEST_F(DeviceSettingsTest, FirstStartTouchesNeitherQualityNorPreferences) {
  app().SetSupportsGLES2(false);
  // Set before the hub is reset and loaded, because the defaults are worked out from these values.
  // The record then holds level 2 while the application stays at 5: defaults alone are not
  // applied.
  app().SetQualityLevel(5);
  CommonFunManager::ResetForTests();
  hub().LoadGlobalData("SettingInfo");
  EXPECT_EQ(hub().globalSetting->setting, (std::vector<int32_t>{1, 1, 2, 0, 1, 1, 1}));
  EXPECT_EQ(app().qualityLevel(), 5);
  EXPECT_FALSE(prefs().HasKey("SettingInfo"));
}

TEST_F(DeviceSettingsTest, LoadAppliesQualityAndTheSoundSwitch) {
  std::vector<bool> listener;
  hub().SetSoundFollowers([&](bool on) { listener.push_back(on); }, nullptr);
  prefs().SetString("SettingInfo", "0,1,2,0,1,1,1,9,;");
  // Starts at a level other than the stored 2, so the change below can only come from the load.
  app().SetQualityLevel(1);
  hub().LoadGlobalData("ignored");  // the key is always "SettingInfo"
  EXPECT_EQ(app().qualityLevel(), 2);
  EXPECT_EQ(listener, std::vector<bool>{false});
  hub().SaveGlobalData();
  EXPECT_EQ(prefs().GetString("SettingInfo"), "0,1,2,0,1,1,1,9,;");  // all eight written back
}

TEST_F(DeviceSettingsTest, UnreadableStoredTextFallsBackToDefaults) {
  std::vector<bool> listener;
  hub().SetSoundFollowers([&](bool on) { listener.push_back(on); }, nullptr);
  // The first entry could be read as sound off, but the bad second entry rejects the whole text.
  // The follower is therefore not called and the quality level stays at 1.
  prefs().SetString("SettingInfo", "0,a,0,0,0,0,0,;");
  app().SetQualityLevel(1);
  hub().LoadGlobalData("SettingInfo");
  EXPECT_EQ(hub().globalSetting->setting, GlobalSetting().setting);
  EXPECT_EQ(app().qualityLevel(), 1);
  EXPECT_TRUE(listener.empty());
}

TEST_F(DeviceSettingsTest, SettingsChangeFollowsSwitchesStoresAndAnswers) {
  std::vector<bool> listener, music;
  hub().SetSoundFollowers([&](bool on) { listener.push_back(on); }, [&](bool on) { music.push_back(on); });
  // Values arrive as doubles and lose their fraction toward zero: 2.9 becomes 2 and -1.5 becomes
  // -1.
  hub().SetSettingState({0, 1, 2.9, -1.5, 1, 1, 1});
  EXPECT_EQ(hub().globalSetting->setting, (std::vector<int32_t>{0, 1, 2, -1, 1, 1, 1}));
  EXPECT_EQ(listener, std::vector<bool>{false});
  // Entry 0 drives sound and music together: with 0 there and 1 in entry 1, both followers get
  // false and both questions answer no.
  EXPECT_EQ(music, std::vector<bool>{false});
  EXPECT_FALSE(hub().IsMusicOpen());
  EXPECT_FALSE(hub().IsSoundOpen());
  EXPECT_EQ(prefs().GetString("SettingInfo"), "0,1,2,-1,1,1,1,;");
  EXPECT_EQ(app().qualityLevel(), 2);

  struct Case {
    std::vector<double> set;
    bool sound, shadow, outline, bloom;
  };
  // An effect needs its own switch at 1 and a level above 0. In the last case level 1 allows
  // effects, but entries 4 and 6 are 0, so only outline is on.
  for (const Case& c : {
           Case{{1, 1, 2, 0, 1, 1, 1}, true, true, true, true},
           Case{{2, 1, 2, 0, 1, 1, 1}, false, true, true, true},   // only 1 means on
           Case{{1, 1, 0, 0, 1, 1, 1}, true, false, false, false},  // level 0 switches all three off
           Case{{1, 1, 1, 0, 0, 1, 0}, true, false, true, false},
       }) {
    hub().SetSettingState(c.set);
    EXPECT_EQ(hub().IsSoundOpen(), c.sound);
    EXPECT_EQ(hub().HasShadow(), c.shadow);
    EXPECT_EQ(hub().HasOutline(), c.outline);
    EXPECT_EQ(hub().HasBloom(), c.bloom);
  }
}

TEST_F(DeviceSettingsTest, ShortChangeKeepsTheRestInsteadOfReadingPastTheList) {
  hub().SetSettingState({1, 1, 2, 0, 1, 1, 1});
  hub().SetSettingState({0, 1});
  // Only the two given entries are replaced; the other five keep the values of the call before.
  EXPECT_EQ(hub().globalSetting->setting, (std::vector<int32_t>{0, 1, 2, 0, 1, 1, 1}));
  // A script that empties the list by hand gets "off" answers, not a read past the end.
  hub().globalSetting->setting.clear();
  EXPECT_FALSE(hub().IsMusicOpen());
  EXPECT_FALSE(hub().HasBloom());
}

}  // namespace
}  // namespace core
