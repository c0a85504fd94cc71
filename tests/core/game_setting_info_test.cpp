// The per-player settings record: its stored text, and its load, save and setters through the hub.
#include "core/game_setting_info.h"

#include <gtest/gtest.h>

#include "data/database.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "hub_fixture.h"

namespace core {
namespace {

using testing::HubTest;

// The whole text of a new record: 46 fields, each closed by its own ";", numbered from 0 in the
// tests below. The order is the format, so a field is known only by its position: 0 is story, 2 is
// SelHero, 13 is newOpenActIds, 36 is TalkTaskIDList, 37 is setting. Moving or inserting a field
// breaks every text already stored.
constexpr const char* kDefaultText =
    ";0;0;1;0;;0;;-1;-1;-1;0;;;1,1;;0;0;0;;;;;0;0;0;0;;0;0;0;0;0;0;;1;;1,1,3,1,;1;0;;0;0;0;1;0;";

// The first `n` fields of a stored text.
std::string FirstFields(const std::string& text, size_t n) {
  // `at` ends just behind the n-th ";", so the closing separator is included: "a;b;c;" with n = 2
  // moves `at` to 2, then 4, and gives "a;b;". The text must hold at least n separators, because
  // npos + 1 wraps to 0 and the count would start again from the front.
  size_t at = 0;
  for (size_t i = 0; i < n; ++i) at = text.find(';', at) + 1;
  return text.substr(0, at);
}

TEST(GameSettingInfoText, DefaultRecordAndRoundTrip) {
  GameSettingInfo r;
  EXPECT_EQ(r.SaveData(), kDefaultText);

  // Values are chosen to differ from the defaults, so a field that is dropped or swapped on the
  // way shows up. The large negative time does not fit in 32 bits.
  r.story = {"a", "b"};
  r.GameSpeed = 1.25f;
  r.PTNewSection = -7;
  r.newOpenActIds = {5, 7};
  r.activeRedPointList = {0, 3};
  r.RecordTimeNow = -1234567890123;
  r.TimeHero = 1766000000000;
  r.isstrenghero = false;
  // Emptied on purpose: a new record starts with {1, 1, 3, 1} here, so the reader has to replace
  // that default with nothing when the stored field is empty.
  r.setting = {};
  r.BoosChek = true;
  const std::string text = r.SaveData();
  EXPECT_EQ(FirstFields(text, 4), "a,b,;0;0;1.25;");
  // Positions 13 and 14 side by side show the two list forms: a list of free length ends each
  // entry with a comma, while the pair has a comma only between its two numbers.
  EXPECT_NE(text.find(";5,7,;0,3;"), std::string::npos);

  GameSettingInfo back;
  ASSERT_TRUE(back.LoadData(text));
  EXPECT_EQ(back.SaveData(), text);
  EXPECT_EQ(back.story, r.story);
  EXPECT_EQ(back.RecordTimeNow, r.RecordTimeNow);
  EXPECT_TRUE(back.setting.empty());
}

TEST(GameSettingInfoText, FieldForms) {
  struct Case {
    size_t position;
    const char* piece;
    bool readable;
    std::function<bool(const GameSettingInfo&)> check;
  };
  // Each case swaps one field of the default text. The pair at position 14 is filled from the
  // front: "7" sets only the first entry and gives {7, 1}, while three numbers do not fit and
  // leave {1, 1}. Empty list entries are skipped, but an entry or number that cannot be parsed
  // makes the whole record unreadable, and a fraction counts as that in the integer field at
  // position 29.
  const std::vector<Case> cases = {
      {1, "1", true, [](const auto& r) { return r.bAuto; }},
      {1, "true", true, [](const auto& r) { return !r.bAuto; }},  // only "1" is true
      {14, "7", true, [](const auto& r) { return r.activeRedPointList == std::array<int32_t, 2>{7, 1}; }},
      {14, "4,5,6", true, [](const auto& r) { return r.activeRedPointList == std::array<int32_t, 2>{1, 1}; }},
      {13, "3,,4,", true, [](const auto& r) { return r.newOpenActIds == std::vector<int32_t>{3, 4}; }},
      {13, "3,x,", false, nullptr},
      {2, "", false, nullptr},  // position 2 empty: the record is unreadable
      {3, "fast", false, nullptr},
      {29, "12.5", false, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<std::string> pieces;
    std::string text = kDefaultText;
    // Cuts at each ";" and stops when none is left. The default text ends with ";", so no piece is
    // lost and the join below restores the same number of fields.
    for (size_t at = 0, next; (next = text.find(';', at)) != std::string::npos; at = next + 1) {
      pieces.push_back(text.substr(at, next - at));
    }
    pieces[c.position] = c.piece;
    std::string stored;
    for (const auto& p : pieces) stored += p + ";";
    GameSettingInfo r;
    EXPECT_EQ(r.LoadData(stored), c.readable) << c.position << " " << c.piece;
    // Unreadable cases carry a null check, because the contents of the record after a failed load
    // are not part of what is tested here.
    if (c.check) {
      EXPECT_TRUE(c.check(r)) << c.position << " " << c.piece;
    }
  }
}

TEST(GameSettingInfoText, ShortRecordsKeepDefaultsAndSaveAllFields) {
  GameSettingInfo old;
  old.TalkTaskIDList = {9};
  old.SelHero = 3;
  // Keeps positions 0 to 20, so SelHero at 2 survives while TalkTaskIDList at 36 and setting at 37
  // are cut off.
  const std::string twentyOne = FirstFields(old.SaveData(), 21);

  GameSettingInfo r;
  ASSERT_TRUE(r.LoadData(twentyOne));
  EXPECT_EQ(r.SelHero, 3);
  EXPECT_TRUE(r.TalkTaskIDList.empty());  // position 36 was not stored
  // Read alone, the record keeps what it held at the positions the text lacks.
  EXPECT_EQ(r.setting, (std::vector<int32_t>{1, 1, 3, 1}));
  // The first five characters ";0;0;" are positions 0 to 2, and only SelHero changes there.
  // Everything behind the cut is written again from defaults, so a short record grows to full
  // length on its next save.
  EXPECT_EQ(r.SaveData(), std::string(kDefaultText).replace(0, 5, ";0;3;"));

  EXPECT_FALSE(GameSettingInfo().LoadData(";0"));  // fewer than three pieces
}

TEST(GameSettingInfoText, SeparatorsInTextsCannotShiftTheFields) {
  GameSettingInfo r;
  // Holds both separators and a backslash, so the writer has to mark them and the reader has to
  // undo each mark exactly once.
  r.superVipLink = "http://x/?a=1;b=2,c\\d";
  r.story = {"one;two", "three,four", "plain"};
  r.openAdTime = "2026-12-21 10:00";
  const std::string text = r.SaveData();

  GameSettingInfo back;
  ASSERT_TRUE(back.LoadData(text));
  EXPECT_EQ(back.superVipLink, r.superVipLink);
  EXPECT_EQ(back.story, r.story);
  EXPECT_EQ(back.isstrenghero, true);  // the field after the link is still in its place
  EXPECT_EQ(back.setting, (std::vector<int32_t>{1, 1, 3, 1}));
  // Saving the loaded record gives the same text, so marks do not pile up over repeated load and
  // save.
  EXPECT_EQ(back.SaveData(), text);

  // Ordinary texts are written as they are, so a plain reader splitting at ";" still finds them.
  EXPECT_NE(text.find(";2026-12-21 10:00;"), std::string::npos);
  // The first character of the default text is the ";" that closes the empty story, so replacing
  // it puts a plain, unmarked list at position 0 without moving the other fields.
  GameSettingInfo legacy;
  ASSERT_TRUE(legacy.LoadData(std::string(kDefaultText).replace(0, 1, "s1,s2,;")));
  EXPECT_EQ(legacy.story, (std::vector<std::string>{"s1", "s2"}));
}

// Clear is not the same as making a new record: it keeps the section marks, and it leaves
// `setting` empty where a new record has {1, 1, 3, 1}. The load tests below depend on both
// differences.
TEST(GameSettingInfoText, ClearKeepsTheSectionMarks) {
  GameSettingInfo r;
  r.PTNewSection = 4;
  r.multiple = 9;
  r.Clear();
  EXPECT_EQ(r.PTNewSection, 4);
  EXPECT_EQ(r.multiple, 1);
  EXPECT_TRUE(r.setting.empty());
}

class PlayerSettingsTest : public HubTest {
 protected:
  // Setters take their storage key from the player's pid, so these tests find saved text under
  // "4242". Database::game is shared by the whole process, and TearDown has to clear it or the
  // next test would see this player.
  void SetUp() override {
    HubTest::SetUp();
    Database::game = std::make_shared<data::GameData>();
    Database::game->player->pid = 4242;
  }
  void TearDown() override {
    Database::game = nullptr;
    HubTest::TearDown();
  }
  engine::Preferences& prefs() { return engine_.preferences(); }
};

// A load resets the current record and reads into it: the section marks of the record before
// carry over unless the text holds them, and an older, shorter text leaves `setting` empty. A
// missing or unreadable text gives all defaults.
TEST_F(PlayerSettingsTest, LoadResetsTheCurrentRecordAndReadsIntoIt) {
  GameSettingInfo first;
  first.PTNewSection = 12;
  first.JYNewSection = 13;
  first.SYNewSection = 14;
  first.multiple = 3;
  first.setting = {2};
  prefs().SetString("1001", first.SaveData());
  GameSettingInfo old;
  old.SelHero = 5;
  // Seven fields reach only position 6. The section marks at 8 to 10 and `setting` at 37 are
  // missing, which is what lets the old values or the cleared state show through.
  prefs().SetString("1002", FirstFields(old.SaveData(), 7));  // an old, short record
  prefs().SetString("1003", ";0;;");                          // unreadable
  prefs().SetString("1005", GameSettingInfo().SaveData());    // complete, marks stored as -1

  hub().LoadData("1001");
  EXPECT_EQ(hub().PetGuajiMultiple(), 3);
  EXPECT_EQ(hub().gameSettingInfo->setting, std::vector<int32_t>{2});  // read, not appended

  struct Case {
    const char* pid;
    int32_t selHero, marks;
    std::vector<int32_t> setting;
  } cases[] = {
      {"1002", 5, 12, {}},
      {"1003", 0, -1, {1, 1, 3, 1}},
      {"1004", 0, -1, {1, 1, 3, 1}},  // nothing stored
      {"1005", 0, -1, {1, 1, 3, 1}},
  };
  for (const Case& c : cases) {
    // Loaded again before each case, so the marks 12, 13 and 14, the multiple 3 and the setting
    // {2} are in place whenever the next text is read.
    hub().LoadData("1001");
    hub().LoadData(c.pid);
    const GameSettingInfo& r = *hub().gameSettingInfo;
    EXPECT_EQ(r.SelHero, c.selHero) << c.pid;
    // For "1002" the reset keeps 12 and the short text has no mark to replace it. "1005" holds -1
    // itself and overwrites the 12, while "1003" and "1004" end as new records, whose marks are
    // -1.
    EXPECT_EQ(r.PTNewSection, c.marks) << c.pid;
    EXPECT_EQ(r.JYNewSection, c.marks == -1 ? -1 : 13) << c.pid;
    EXPECT_EQ(r.SYNewSection, c.marks == -1 ? -1 : 14) << c.pid;
    EXPECT_EQ(r.setting, c.setting) << c.pid;
    EXPECT_EQ(hub().PetGuajiMultiple(), 1) << c.pid;
  }
  EXPECT_EQ(prefs().GetString("1003"), ";0;;");  // left until the next save
}

TEST_F(PlayerSettingsTest, SettersSaveUnderThePlayerRecordOrNotAtAll) {
  hub().SavePetGuajiMultiple(4);
  EXPECT_EQ(prefs().GetString("4242"), hub().gameSettingInfo->SaveData());
  hub().SetOpenGuidePanel(5);
  hub().SetOpenGuidePanel(5);
  // The same number is added twice: this list does not filter duplicates, unlike the talk tasks
  // further down.
  EXPECT_EQ(hub().gameSettingInfo->showOpenGuidePanelList, (std::vector<int32_t>{5, 5}));
  hub().SetRewards(8);
  hub().SaveBossTiaozhan(true);
  hub().SetTeaminfoisstrenghero(false);
  EXPECT_EQ(hub().RewardsCount(), 8);
  EXPECT_TRUE(hub().BossTiaozhan());

  // Reads the record back from the preferences, so the next two values prove that the setters
  // stored them and did not only change memory.
  hub().LoadData("4242");
  EXPECT_EQ(hub().PetGuajiMultiple(), 4);
  EXPECT_FALSE(hub().gameSettingInfo->isstrenghero);

  // Without a player there is no pid to save under. The preferences are emptied first, so a "4242"
  // key found afterwards could only come from the setters called below.
  Database::game->player = nullptr;
  prefs().DeleteAll();
  hub().SetRewards(2);
  EXPECT_FALSE(prefs().HasKey("4242"));
  Database::game = nullptr;
  hub().SetRewards(3);
  EXPECT_FALSE(prefs().HasKey("4242"));
}

TEST_F(PlayerSettingsTest, TalkTasksAreRecordedOnce) {
  // The log level is shared beyond this test, so the old one is kept here and put back at the end.
  const engine::log::Level level = engine::log::GetLevel();
  engine::log::SetLevel(engine::log::Level::Debug);
  engine::log::Capture log;
  hub().AddTalkTaskID(12);
  // Removes what the first call saved, so the missing key at the end proves that the second call
  // returned without saving.
  prefs().DeleteAll();
  hub().AddTalkTaskID(12);
  EXPECT_EQ(hub().gameSettingInfo->TalkTaskIDList, std::vector<int32_t>{12});
  EXPECT_EQ(log.Count("这个任务已经完成!"), 1u);
  EXPECT_FALSE(prefs().HasKey("4242"));  // the repeat saved nothing
  engine::log::SetLevel(level);
}

TEST_F(PlayerSettingsTest, FightSpeedAndAutoFightMoveBetweenRecordAndPlayerData) {
  Database::game->GameSpeed = 1.5f;
  Database::game->GameSpeedIndex = 3;
  hub().SetFightSpeed();
  EXPECT_EQ(hub().gameSettingInfo->GameSpeed, 1.5f);
  EXPECT_EQ(hub().gameSettingInfo->GameSpeedIndex, 3);

  hub().gameSettingInfo->IsAutoFight = true;
  // This getter also writes: it copies the flag from the record to Database::game before
  // answering. SetAutoFightState below copies the other way, from the player data into the record.
  EXPECT_TRUE(hub().GetAutoFightState());
  EXPECT_TRUE(Database::game->IsAutoFight);
  Database::game->IsAutoFight = false;
  hub().SetAutoFightState();
  EXPECT_FALSE(hub().gameSettingInfo->IsAutoFight);
  hub().LoadData("4242");
  EXPECT_EQ(hub().gameSettingInfo->GameSpeedIndex, 3);
}

TEST_F(PlayerSettingsTest, DayTestsUseTheLocalCalendarDay) {
  EXPECT_TRUE(hub().ShowActiveLimitHero(hub().GetSynNowTime()));  // a new record holds 1970
  // Midnight as the 22nd begins at UTC+8. The stored time is 23:59 on the 21st, so 00:01 is a new
  // day after only two minutes, while 23:00 on the 21st is the same day although it lies before
  // the stored time.
  const int64_t midnight = Utc8(2026, 12, 22);
  hub().SetLimitHero(midnight - kMsPerMinute);
  EXPECT_TRUE(hub().ShowActiveLimitHero(midnight + kMsPerMinute));
  EXPECT_FALSE(hub().ShowActiveLimitHero(midnight - kMsPerHour));
  hub().SetTimeFirstFull(midnight + kMsPerHour);
  EXPECT_FALSE(hub().ShowActiveTimeFirstFull(midnight + 20 * kMsPerHour));
  // At UTC+0 the two instants are 15:59 and 16:01 on the 21st, so the answer turns to false with
  // no change in the stored time.
  SetZone(0);  // the same instants on a UTC+0 device: both fall on the 21st there
  EXPECT_FALSE(hub().ShowActiveLimitHero(midnight + kMsPerMinute));
}

TEST_F(PlayerSettingsTest, GameSpeedSteps) {
  engine::Time& time = engine_.time();
  struct Case {
    int step;
    float scale;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1.25f}, Case{3, 1.5f}}) {
    hub().ChangeGameSpeed(c.step);
    EXPECT_EQ(time.timeScale(), c.scale) << c.step;
  }
  // The loop above ended on step 3, so 1.5 is the speed that a refused step has to leave in place.
  for (int bad : {4, -1}) {  // not a step: the speed stays
    hub().ChangeGameSpeed(bad);
    EXPECT_EQ(time.timeScale(), 1.5f) << bad;
  }
  // An emptied list does not stop the steps: fixed values take over, and step 3 then gives 2.0
  // where the list gave 1.5.
  hub().timeScale.clear();
  hub().ChangeGameSpeed(0);
  EXPECT_EQ(time.timeScale(), 0.0f);
  hub().ChangeGameSpeed(3);
  EXPECT_EQ(time.timeScale(), 2.0f);
}

}  // namespace
}  // namespace core
