// Play windows, the play modes' open checks on pinned dates, recovery boundaries, god-fight
// starts and the guild-battle cycle.
#include <gtest/gtest.h>

#include "config/rows/play_tables.h"
#include "config/rows/text_tables.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "hub_fixture.h"

namespace core {
namespace {

using testing::Cells;
using testing::HubTest;

constexpr int64_t kH = kMsPerHour, kM = kMsPerMinute, kD = kMsPerDay;

// December 2026: Monday 21, Tuesday 22, Wednesday 23, Thursday 24, Friday 25, Saturday 26, Sunday 27.
class ScheduleTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // Builds one play row. The seven week values start with Monday, a start of "0" means that slot
    // has no window, and keep is the window's length in minutes. The level is 0 unless a case
    // gives one.
    const auto play = [](const char* id, std::vector<std::string> week, std::vector<std::string> times,
                         const char* keep, const char* level = "0") {
      return Cells{{"id", {id}}, {"weekOpen", week}, {"openTime", times}, {"keep", {keep}}, {"level", {level}}};
    };
    testing::LoadRows<DataTables::ConfigPlay>(
        {
            play("15", {"2", "1", "0", "2", "1", "0", "0"}, {"18:00:00", "0"}, "360"),
            play("14", {"1", "1", "1", "1", "1", "2", "0"}, {"0", "0"}, "0", "10"),
            play("20", {"1", "1", "1", "1", "1", "1", "0"}, {"12:00:00", "20:00:00"}, "30"),
            play("21", {"1", "1", "1", "1", "1", "1", "1"}, {"23:00:00", "0"}, "120"),
        },
        {{"weekOpen", 7}, {"openTime", 2}});
    // Both params come back as expected results further down: 8 is the highest count in
    // GuildBattleSeason, and 3 is the guild level at which play 15 unlocks.
    testing::LoadRows<DataTables::ConfigGlobal>(
        {{{"id", {"30028"}}, {"param", {"8"}}}, {{"id", {"26012"}}, {"param", {"3"}}}});
  }
  // Pins the clock to a moment of that December in UTC+8, so no result depends on the day the
  // tests run.
  void At(int day, int h, int m = 0, int s = 0, int ms = 0) { SetNow(Utc8(2026, 12, day, h, m, s, ms)); }
};

TEST_F(ScheduleTest, WindowOfAStartAndALength) {
  struct Case {
    int h, m, s, ms;
    bool open;
  };
  // The start is inclusive, and the end holds for one whole further second: with 30 minutes from
  // 20:00, 20:30:00.999 is still open and 20:30:01.000 is closed.
  for (const Case& c : {Case{19, 59, 59, 999, false}, Case{20, 0, 0, 0, true}, Case{20, 30, 0, 999, true},
                        Case{20, 30, 1, 0, false}}) {
    At(21, c.h, c.m, c.s, c.ms);
    EXPECT_EQ(hub().CheckPlayOpen("20:00:00", 30), c.open) << c.h << ":" << c.m << ":" << c.s << "." << c.ms;
  }
  EXPECT_EQ(hub().GetPlayEndTime("20:00:00", 30), Utc8(2026, 12, 21, 20, 30));
  // The clock still stands at 20:30:01.000 from the last case, so the remaining time is -1000 ms.
  // It is not clamped at zero, and a caller has to expect negative values.
  EXPECT_EQ(hub().GetPlayOverTime("20:00:00", 30), -1000);  // past its end
  At(21, 20, 10);
  EXPECT_EQ(hub().GetPlayOverTime("20:00:00", 30), 20 * kM);
  // A start of "0" means there is no window: the check says closed, and both time queries return
  // 0.
  EXPECT_FALSE(hub().CheckPlayOpen("0", 30));
  EXPECT_EQ(hub().GetPlayEndTime("0", 30), 0);
  EXPECT_EQ(hub().GetPlayOverTime("0", 30), 0);

  // A window across midnight ends with the day: after it the start is taken on the new date.
  At(21, 23, 30);
  EXPECT_TRUE(hub().CheckPlayOpen("23:00:00", 120));
  At(22, 0, 30);
  EXPECT_FALSE(hub().CheckPlayOpen("23:00:00", 120));
  // Play 21 has the same 23:00 start and 120 minutes in its row, so the lookup by id must agree
  // with the direct call above.
  EXPECT_FALSE(hub().CheckPlayOpen(21, 1));

  struct Act {
    int h;
    const char* state;
  };
  // The answer is text: "0" before the start, then the time left as hours, minutes and seconds.
  // The exact end still counts as running and gives "00:00:00".
  for (const Act& c : {Act{9, "0"}, Act{10, "01:00:00"}, Act{11, "00:00:00"}}) {
    At(21, c.h, 0);
    EXPECT_EQ(hub().CheckActivityisOpen("10:00:00", "11:00:00"), c.state) << c.h;
  }
}

TEST_F(ScheduleTest, GuildBattlePlayKeepsItsFixedTimes) {
  struct Case {
    int day, h, m, s, ms;
    bool openNow, openToday;
  };
  // The row has 18:00 with 360 minutes, which reaches midnight on a battle day. The
  // morning-to-18:00 opening on the day after is not in the row. The two checks are independent:
  // on Wednesday at 17:59 the first is true and the second false, and on Tuesday at 17:59 it is
  // the other way round.
  for (const Case& c : {
           Case{23, 17, 57, 0, 0, true, true},    // Wednesday, off day: open until 18:00
           Case{23, 17, 59, 0, 0, true, false},   // this-day check ends at 17:58
           Case{23, 18, 0, 0, 500, true, false},  // the extra second
           Case{23, 18, 0, 1, 0, false, false},
           Case{22, 17, 59, 0, 0, false, true},   // Tuesday: from 18:00 to the end of the day
           Case{22, 18, 0, 0, 0, true, true},
           Case{22, 23, 59, 59, 0, true, true},
           Case{21, 19, 0, 0, 0, false, true},    // Monday: sign-up day
           Case{27, 12, 0, 0, 0, false, false},   // Sunday: off, and not an off day with a window
       }) {
    At(c.day, c.h, c.m, c.s, c.ms);
    EXPECT_EQ(hub().CheckPlayOpen(15, 1), c.openNow) << c.day << " " << c.h << ":" << c.m;
    EXPECT_EQ(hub().CheckPlayOpenThisDay(15, 1), c.openToday) << c.day << " " << c.h << ":" << c.m;
  }

  struct Ends {
    int day;
    int64_t over, apply;
    bool signUp;
  };
  // The third and fourth columns are the ends of play and of sign-up, with 0 for none. On Tuesday
  // the sign-up end is still reported although Checkplayisapply is already false, so a non-zero
  // end alone does not mean that players can sign up.
  for (const Ends& c : {
           Ends{21, 0, Utc8(2026, 12, 22, 18), true},
           Ends{22, Utc8(2026, 12, 23), Utc8(2026, 12, 22, 18), false},
           Ends{23, Utc8(2026, 12, 23, 18), 0, false},
           Ends{24, 0, Utc8(2026, 12, 25, 18), true},
           Ends{26, Utc8(2026, 12, 26, 18), 0, false},
           Ends{27, 0, 0, false},
       }) {
    At(c.day, 3);
    EXPECT_EQ(hub().GetPlayOverTime(15), c.over) << c.day;
    EXPECT_EQ(hub().GetPlayApplyOverTime(15), c.apply) << c.day;
    EXPECT_EQ(hub().Checkplayisapply(15), c.signUp) << c.day;
  }
  // The clock is still at Sunday 03:00 here. Play 20 has no week value of 2, and it reports no
  // sign-up end.
  EXPECT_EQ(hub().GetPlayApplyOverTime(20), 0);
}

TEST_F(ScheduleTest, ModesWithoutAndWithWindows) {
  for (int day = 21; day <= 27; ++day) {
    At(day, 3);
    EXPECT_TRUE(hub().CheckPlayOpen(14, 1)) << day;  // no window: open every day
    // The second argument selects the week value to match. Play 14 has its only 2 on Saturday the
    // 26th, so type 2 is open on that day alone. For type 1 the play counts as open even on
    // Sunday, whose value is 0, while the this-day check on the next line does exclude Sunday.
    EXPECT_EQ(hub().CheckPlayOpen(14, 2), day == 26) << day;
    EXPECT_EQ(hub().CheckPlayOpenThisDay(14, 1), day != 27) << day;
    EXPECT_EQ(hub().CheckPlayOpenThisDay(14, 2), day == 26) << day;
  }

  // The capture has to exist before the calls below, since the count at the end is taken from what
  // it recorded.
  engine::log::Capture log;
  struct Case {
    int day, h, m;
    bool open;
    int64_t over;
  };
  // GetPlayOverTime picks the window that contains the clock and returns 0 between windows, as at
  // 15:00. It does not look at the weekday: on Sunday it still gives 12:30 while the open check
  // says no, so an end time is no proof that the play is open.
  for (const Case& c : {Case{21, 12, 10, true, Utc8(2026, 12, 21, 12, 30)},
                        Case{21, 20, 10, true, Utc8(2026, 12, 21, 20, 30)}, Case{21, 15, 0, false, 0},
                        Case{27, 12, 10, false, Utc8(2026, 12, 27, 12, 30)}}) {
    At(c.day, c.h, c.m);
    EXPECT_EQ(hub().CheckPlayOpen(20, 1), c.open) << c.day << " " << c.h;
    EXPECT_EQ(hub().GetPlayOverTime(20), c.over) << c.day << " " << c.h;
  }
  EXPECT_EQ(log.Count("活动未到开放时间段! id:20"), 1u);
}

TEST_F(ScheduleTest, LevelGatedOpenCheckAndUnlock) {
  At(21, 12, 10);
  EXPECT_FALSE(hub().CheckPlayOpen(14, 3));  // no player data
  // Database::game is shared by everything that reads game data. The reference taken on the next
  // line points into this object, so it is valid only until the pointer is cleared at the end of
  // the test.
  Database::game = std::make_shared<data::GameData>();
  data::PlayerInfo& player = *Database::game->player;
  player.level = 9;
  EXPECT_FALSE(hub().CheckPlayOpen(14, 3));
  player.level = 10;
  EXPECT_TRUE(hub().CheckPlayOpen(14, 3));
  // Play 20 was loaded with the default level 0, so only its day and its 12:00 window decide here.
  EXPECT_TRUE(hub().CheckPlayOpen(20, 3));
  At(27, 12, 10);
  EXPECT_FALSE(hub().CheckPlayOpen(20, 3));  // a closed day

  // Row 99 exists only in this test and is handed in directly, so nothing has to be loaded. The
  // requirements are added one at a time, each after the previous one has passed, so that every
  // refusal has a single cause.
  auto row = std::make_shared<DataTables::ConfigPlay>();
  row->id = 99;
  row->level = 30;
  player.level = 29;
  player.curTaskID = 5;
  EXPECT_FALSE(hub().CheckPlayUnlock(99, row));
  // A refusal on level also leaves the required level in the game data, where other code can read
  // it.
  EXPECT_EQ(Database::game->PlayerNeedLevel, 30);
  player.level = 30;
  EXPECT_TRUE(hub().CheckPlayUnlock(99, row));
  row->beforeDun = 1005;
  player.CurDungeonID = 1004;
  EXPECT_FALSE(hub().CheckPlayUnlock(99, row));
  // Reaching exactly the required dungeon is enough: 1004 fails and 1005 passes.
  player.CurDungeonID = 1005;
  row->isarmy = 1;
  EXPECT_FALSE(hub().CheckPlayUnlock(99, row));  // no guild
  player.guiId = 7;
  EXPECT_TRUE(hub().CheckPlayUnlock(99, row));

  // Play 15 also needs the guild's level.
  auto guildPlay = std::make_shared<DataTables::ConfigPlay>(*row);
  // The copy keeps the level, dungeon and guild conditions that the player already meets, which
  // leaves the guild's own level as the only thing that can fail.
  guildPlay->id = 15;
  Database::game->myguildInfo->info->level = 2;
  EXPECT_FALSE(hub().CheckPlayUnlock(15, guildPlay));
  Database::game->myguildInfo->info->level = 3;
  EXPECT_TRUE(hub().CheckPlayUnlock(15, guildPlay));
  Database::game = nullptr;
}

TEST_F(ScheduleTest, TasksChaptersAndInvitations) {
  Database::game = std::make_shared<data::GameData>();
  data::GameData& game = *Database::game;
  // Tasks below the current one count as complete and tasks above it do not. Only the current
  // task, 100, is decided by its stored state.
  game.player->curTaskID = 100;
  auto done = std::make_shared<data::TaskInfo>();
  done->state = 1;
  game.allTaskInfo->normalTaskInfo[100] = done;
  EXPECT_TRUE(hub().CheckTaskComplete(99));
  EXPECT_TRUE(hub().CheckTaskComplete(100));
  EXPECT_FALSE(hub().CheckTaskComplete(101));
  done->state = 0;
  EXPECT_FALSE(hub().CheckTaskComplete(100));
  EXPECT_TRUE(hub().CheckTaskComplete(0));

  testing::LoadRows<DataTables::ConfigChapter>({{{"id", {"3"}}, {"openLevel", {"20"}}}});
  game.player->level = 20;
  // The opening level is inclusive, and a chapter without a row is answered with false.
  EXPECT_TRUE(hub().CheckTaskDun(3));
  game.player->level = 19;
  EXPECT_FALSE(hub().CheckTaskDun(3));
  EXPECT_FALSE(hub().CheckTaskDun(4));
  testing::ClearRows<DataTables::ConfigChapter>();

  auto invite = [](int32_t time) {
    auto i = std::make_shared<data::InviteInfo>();
    i->time = time;
    return i;
  };
  // The first call ages 20 to 25. The second would bring it to 30, the default invitemaxtime, so
  // one entry goes. The call with an empty list only has to return without touching a first
  // element.
  game.inviteInfo = {invite(20), invite(25)};
  hub().CheckInviteinfo();
  ASSERT_EQ(game.inviteInfo.size(), 2u);
  EXPECT_EQ(game.inviteInfo[0]->time, 25);
  EXPECT_EQ(game.inviteInfo[1]->time, 25);  // only the first ages
  hub().CheckInviteinfo();
  ASSERT_EQ(game.inviteInfo.size(), 1u);
  game.inviteInfo.clear();
  hub().CheckInviteinfo();
  Database::game = nullptr;
}

TEST_F(ScheduleTest, RecoveryBoundaries) {
  struct Case {
    int h, m;
    int64_t twoHours;
  };
  // The result is the next even hour, so 09:00 gives 10:00. After 22:00 that would be midnight,
  // and the last second of the same day is returned instead.
  for (const Case& c : {Case{0, 10, Utc8(2026, 12, 21, 2)}, Case{9, 0, Utc8(2026, 12, 21, 10)},
                        Case{21, 10, Utc8(2026, 12, 21, 22)}, Case{22, 40, Utc8(2026, 12, 21, 23, 59, 59)},
                        Case{23, 30, Utc8(2026, 12, 21, 23, 59, 59)}}) {
    At(21, c.h, c.m);
    EXPECT_EQ(hub().GetHuifuTime(), c.twoHours) << c.h << ":" << c.m;
  }
  struct Rhythm {
    int h, hours;
    int64_t next;
  };
  // Steps are counted from midnight, so at 09:30 every 4 hours gives 12:00. A step beyond the day
  // stops at midnight: 20:30 every 5 hours would be 25:00 and gives 00:00 of the 22nd. A step of
  // zero or less has no next boundary and returns 0.
  for (const Rhythm& c : {Rhythm{23, 2, Utc8(2026, 12, 22)}, Rhythm{9, 4, Utc8(2026, 12, 21, 12)},
                          Rhythm{9, 1, Utc8(2026, 12, 21, 10)}, Rhythm{21, 3, Utc8(2026, 12, 22)},
                          Rhythm{20, 5, Utc8(2026, 12, 22)}, Rhythm{9, 0, 0}, Rhythm{9, -2, 0}}) {
    At(21, c.h, 30);
    EXPECT_EQ(hub().GetHuifuTimeHour(c.hours), c.next) << c.h << " every " << c.hours;
  }
}

TEST_F(ScheduleTest, GodFightStarts) {
  struct Case {
    int h, m, type;
    int64_t start;
  };
  // The next start later than the clock is returned, with its three seconds kept: 12:05 gives
  // 12:10:03. The type selects the list of starts. After the last start of a list, or for type 3,
  // the result is 0.
  for (const Case& c : {Case{12, 5, 1, Utc8(2026, 12, 21, 12, 10, 3)}, Case{8, 0, 1, Utc8(2026, 12, 21, 12, 0, 3)},
                        Case{19, 25, 1, 0}, Case{19, 0, 2, Utc8(2026, 12, 21, 19, 20, 3)}, Case{19, 21, 2, 0},
                        Case{12, 0, 3, 0}}) {
    At(21, c.h, c.m);
    EXPECT_EQ(hub().GetFightRoundcd(c.type), c.start) << c.h << ":" << c.m << " type " << c.type;
  }
}

TEST_F(ScheduleTest, GuildBattleSeason) {
  const int64_t ref = Utc8(2018, 1, 5, 20);
  struct Case {
    int64_t after;
    int left;
  };
  // The count falls from 8 as the cycle goes on, to 5 after 10 days, and is full again after 30
  // days and an hour. It can also reach 0, as at 362 days, before the 8 returns at 366.
  for (const Case& c : {Case{kH, 8}, Case{3 * kD + kH, 7}, Case{10 * kD, 5}, Case{30 * kD + kH, 8},
                        Case{362 * kD, 0}, Case{366 * kD, 8}}) {
    SetNow(ref + c.after);
    EXPECT_EQ(hub().GetPenglaiTimes("20:00:00"), c.left) << c.after / kD << " days";
  }
}

TEST_F(ScheduleTest, MissingRowsAnswerNo) {
  engine::log::Capture log;
  EXPECT_FALSE(hub().CheckPlayOpen(404, 1));
  EXPECT_FALSE(hub().CheckPlayOpenThisDay(404, 1));
  EXPECT_FALSE(hub().Checkplayisapply(404));
  EXPECT_EQ(hub().GetPlayOverTime(404), 0);
  EXPECT_FALSE(hub().CheckPlayUnlock(404));
  // With the global rows gone there is no number of battles to count down from, and the answer is
  // 0.
  testing::ClearRows<DataTables::ConfigGlobal>();
  EXPECT_EQ(hub().GetPenglaiTimes("20:00:00"), 0);
  EXPECT_TRUE(log.Contains("ConfigPlay: no row 404"));
}

}  // namespace
}  // namespace core
