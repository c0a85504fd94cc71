// The synchronised clock, the calendar rules and the time texts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "config/rows/manor_tables.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/syn_clock.h"
#include "hub_fixture.h"

namespace core {
namespace {

using testing::HubTest;
using ClockTest = HubTest;

// All instants and spans in these tests are in milliseconds unless a call takes another unit.
constexpr int64_t kH = kMsPerHour, kM = kMsPerMinute, kS = kMsPerSecond, kD = kMsPerDay;

// The player data's rules run on the hub's clock from the moment the hub exists: here a device in
// UTC-5 whose clock the ping puts 30 minutes behind the server's.
TEST_F(ClockTest, PlayerDataRulesReadTheSynchronisedClock) {
  SetZone(-5 * 3600);
  const int64_t device = now_;
  // The hook is emptied first, so a working SynNowTime below can only come from the hub installing
  // it when it is made.
  data::SynNowTimeHook() = nullptr;
  hub();  // made as at start-up
  // The offset is taken against the hub's own reading, not the true instant. In UTC-5 that reading
  // is 13 hours behind the instant, so the synchronised time ends up 12.5 hours behind the
  // device's.
  hub().SyncServerTime(hub().GetSelfNowTime(false) + 30 * kM);
  const int64_t synced = hub().GetSynNowTime();
  EXPECT_EQ(data::SynNowTime(), synced);
  EXPECT_NE(synced, device);  // neither the device's instant nor a UTC+8 reading of it
  // The correction lives in the hub and goes with it: the new one starts without an offset and
  // reads 30 minutes less. It has to be synchronised again before the manor part, which compares
  // against `synced`.
  CommonFunManager::ResetForTests();  // a later hub serves the same hook
  EXPECT_EQ(data::SynNowTime(), synced - 30 * kM);

  // The manor's harvest bonus lasts until `wuguend` on the synchronised clock.
  hub().SyncServerTime(hub().GetSelfNowTime(false) + 30 * kM);
  testing::LoadRows<DataTables::ConfigManorCrops>({{{"id", {"30"}}, {"outId", {"1"}}, {"outNum", {"10"}}}});
  testing::LoadRows<DataTables::ConfigManorFieldUp>({{{"id", {"1"}}, {"upAdd", {"10000"}}}});
  testing::LoadRows<DataTables::ConfigGlobal>({{{"id", {"38004"}}, {"param", {"10000"}}}});
  Database::game = std::make_shared<data::GameData>();
  Database::game->OnEnter();
  data::ManorInfo& manor = *Database::game->manorinfo[0];
  manor.fields[0] = std::make_shared<data::Fieldinfo>();
  manor.fields[0]->level = 1;
  // With the end a minute ahead the count is 1200, with the end a minute past it is 600, so the
  // bonus doubles the yield. A rule that read the device's own clock, 12.5 hours later, would see
  // both ends as past and give 600 twice.
  for (const auto& [end, count] : {std::pair{synced + kM, 20 * 60}, std::pair{synced - kM, 10 * 60}}) {
    manor.wuguend = end;
    EXPECT_EQ(manor.GetManorCropsCount(30, 0), count) << end - synced;
  }
  // The game data and the rows are global, so they are cleared by hand before the next test.
  Database::game.reset();
  testing::ClearRows<DataTables::ConfigManorCrops>();
  testing::ClearRows<DataTables::ConfigManorFieldUp>();
  testing::ClearRows<DataTables::ConfigGlobal>();
  data::SynNowTimeHook() = nullptr;
}

TEST_F(ClockTest, OwnClockIsTheWallClockReadAsUtc8AndThePingCorrectsIt) {
  const int64_t instant = Utc8(2026, 12, 21, 12, 0, 0, 250);
  SetNow(instant);
  EXPECT_EQ(hub().GetSelfNowTime(false), instant);  // a UTC+8 device reads the true instant
  // True asks for whole seconds; the 250 ms in the instant are cut off by the division.
  EXPECT_EQ(hub().GetSelfNowTime(true), instant / 1000);
  EXPECT_EQ(hub().GetSynNowTime(), hub().GetSelfNowTime(false));

  SetZone(0);  // a UTC+0 device is 8 hours early until the first ping reply
  EXPECT_EQ(hub().GetSelfNowTime(false), instant - 8 * kH);
  hub().SyncServerTime(instant + 1234);
  EXPECT_EQ(hub().mSysTime, instant + 1234);
  // The stored offset is server time minus own reading: (instant + 1234) - (instant - 8 h). It
  // covers the zone error and the clock error in one number.
  EXPECT_EQ(hub().mTimeVal, 8 * kH + 1234);
  EXPECT_EQ(hub().GetSynNowTime(), instant + 1234);
  SetNow(instant + 10 * kS);  // and runs on with the device clock
  EXPECT_EQ(hub().GetSynNowTime(), instant + 1234 + 10 * kS);
  // The difference is synchronised now minus the argument, so a past instant gives a positive
  // result: 1234 + 10000 = 11234 ms.
  EXPECT_EQ(hub().TimerDifference(instant), 1234 + 10 * kS);
}

TEST_F(ClockTest, WeekdayAndStartOfNextWeek) {
  struct Case {
    int day;  // December 2026: the 21st is a Monday
    int week;
    int64_t nextWeek;
  };
  // Sunday is 7, not 0, and still belongs to the week that began on the 21st. At 23:30 on the 27th
  // the next week is only half an hour away, and the answer is still the 28th at midnight.
  for (const Case& c : {Case{21, 1, Utc8(2026, 12, 28)}, Case{23, 3, Utc8(2026, 12, 28)},
                        Case{27, 7, Utc8(2026, 12, 28)}}) {
    SetNow(Utc8(2026, 12, c.day, 23, 30));
    EXPECT_EQ(hub().NowWeek(), c.week) << c.day;
    EXPECT_EQ(hub().CountTimeTiming(), c.nextWeek) << c.day;
  }
}

TEST_F(ClockTest, DatesComeFromTheDeviceZoneTimesOfDayFromUtc8) {
  // A UTC+0 device synchronised to the server: Monday 20:00 UTC is already Tuesday 04:00 in UTC+8,
  // but "today" is the device's Monday, and 18:00:00 on it is read in UTC+8.
  SetZone(0);
  const int64_t instant = MsFromCivil(2026, 12, 21, 20, 0, 0);
  SetNow(instant);
  EXPECT_EQ(hub().NowWeek(), 1);
  EXPECT_EQ(hub().TodayAt("18:00:00"), Utc8(2026, 12, 21, 18));
  // Fields need no leading zeros: this is 09:05:00.
  EXPECT_EQ(hub().TodayAt("9:5:0"), Utc8(2026, 12, 21, 9, 5));
  // True when the seconds are zero: it holds at 20:00:00 and 20:01:00 but not at 20:00:07.
  EXPECT_TRUE(hub().CheckTimeisMin());
  SetNow(instant + 7 * kS);
  EXPECT_FALSE(hub().CheckTimeisMin());
  SetNow(instant + kM);
  EXPECT_TRUE(hub().CheckTimeisMin());
}

TEST_F(ClockTest, BadTimeTextsAreTheCallersError) {
  // A field is missing, not a number, or out of range. Hour 24 is refused here although
  // GetCloseTime can produce it, so its output must not be passed to TodayAt unchecked.
  for (const char* bad : {"18:00", "aa:00:00", "24:00:00", "12:60:00", "-1:00:00", ""}) {
    EXPECT_THROW(hub().TodayAt(bad), std::invalid_argument) << bad;
  }
  EXPECT_THROW(hub().GetMinutesnum("5"), std::invalid_argument);
  EXPECT_THROW(hub().GetCloseTime("x:00", 10), std::invalid_argument);
}

TEST_F(ClockTest, PeriodsAndDayShifts) {
  // The test clock stands still unless it is set, so this one reading stays exact for all checks
  // below.
  const int64_t now = hub().GetSynNowTime();
  EXPECT_EQ(hub().GetTimer(1, now - 30 * kM, 60), 90 * 60 / 60);
  // The timer is in milliseconds and the period in seconds: 10 s passed over a period of 3 s is 3
  // whole periods.
  EXPECT_EQ(hub().GetTimer(0, now - 10 * kS, 3), 3);
  EXPECT_EQ(hub().GetTimer(0, now + 10 * kS, 3), -3);  // truncated toward zero
  EXPECT_EQ(hub().GetTimer(5, now, 0), 0);             // no period: 0, not a division error

  struct Case {
    int64_t timer, result;
  };
  // Whole days are dropped from the distance to now and the sign is kept: -25 h leaves -1 h, not
  // +23 h, and exactly 3 days leave 0.
  for (const Case& c : {Case{now + 25 * kH, now + kH}, Case{now - kH, now - kH},
                        Case{now - 25 * kH, now - kH}, Case{now + 3 * kD, now}}) {
    EXPECT_EQ(hub().GetZeroTime(c.timer), c.result) << c.timer - now;
  }

  // Any started minute counts in full, so 5:30 gives 6 while 5:00 stays 5.
  EXPECT_EQ(hub().GetMinutesnum("5:30"), 6);
  EXPECT_EQ(hub().GetMinutesnum("5:00"), 5);
  EXPECT_EQ(hub().GetMinutesnum("0:01"), 1);

  // The rate is the time left over 25 minutes (1500000 ms). It is not held to 0..1: a timer 25
  // minutes past gives -1.
  EXPECT_DOUBLE_EQ(hub().GetTimeRate(now + 750000), 0.5);
  EXPECT_DOUBLE_EQ(hub().GetTimeRate(now + 1000), 0.0007);  // 0.000666.. rounded to 4 decimals
  EXPECT_DOUBLE_EQ(hub().GetTimeRate(now - 1500000), -1.0);
  EXPECT_DOUBLE_EQ(hub().GetTimedouble(60, "00:30:00"), 0.5);
  // The text's length is divided by the minutes in the first argument: 60 / 90, rounded to 4
  // decimals.
  EXPECT_DOUBLE_EQ(hub().GetTimedouble(90, "01:00:00"), 0.6667);
  EXPECT_DOUBLE_EQ(hub().GetTimedouble(0, "01:00:00"), 0.0);  // no length: 0, not a division
}

TEST_F(ClockTest, ResidueTimeLayouts) {
  const int64_t now = hub().GetSynNowTime();
  // The span is 2 days, 1 hour, 5 minutes and 7 seconds, so each layout shows what it does with
  // the larger units.
  const int64_t t = now + 49 * kH + 5 * kM + 7 * kS;
  struct Case {
    int64_t at;
    const char* format;
    const char* text;
  };
  // "miao" folds days into hours (2 * 24 + 1 = 49), "fen" drops everything above minutes, and an
  // unknown name drops only the days. Once no time is left the layouts part ways: "miao" keeps its
  // three fields, "day" gives 0, "date" gives an empty text and the rest give 00:00.
  for (const Case& c : {
           Case{t, "miao", "49:05:07"},
           Case{t, "day:hour:fen:miao", "2天 01:05:07"},
           Case{t, "date", "2天01时05分07秒"},
           Case{t, "fen", "05:07"},
           Case{t, "day", "2"},
           Case{t, "day:hour:fen", "<2d><01h05m>"},
           Case{t, "other", "01:05:07"},
           Case{now + 5 * kM + 7 * kS, "miao", "00:05:07"},
           Case{now + 5 * kM + 7 * kS, "date", "00时05分07秒"},
           Case{now + 5 * kM + 7 * kS, "day:hour:fen", "<00h05m>"},
           Case{now + 59 * kS, "day:hour:fen:miao", "0天 00:00:59"},
           Case{now, "miao", "00:00:00"},
           Case{now - kD, "day", "0"},
           Case{now, "date", ""},
           Case{now, "fen", "00:00"},
           Case{now - 1, "day:hour:fen", "00:00"},
           Case{now, "anything", "00:00"},
       }) {
    EXPECT_EQ(hub().GetResidueTime(c.at, c.format), c.text) << c.format << " " << c.at - now;
  }
}

TEST_F(ClockTest, WindowAndStartCountDowns) {
  struct Case {
    int h, m;
    const char* start;
    int minutes;
    const char* text;
  };
  // Before the start the whole length is shown, not the time until the end: at 19:00 a 45-minute
  // window reads 00:45:00. Once open it counts down to start plus length, so at 21:00 a 90-minute
  // window has 30 minutes left, and past 21:30 it stays at zero.
  for (const Case& c : {Case{19, 0, "20:00:00", 90, "01:30:00"}, Case{19, 0, "20:00:00", 60, "01:00:00"},
                        Case{19, 0, "20:00:00", 45, "00:45:00"}, Case{21, 0, "20:00:00", 90, "00:30:00"},
                        Case{21, 31, "20:00:00", 90, "00:00:00"}}) {
    SetNow(Utc8(2026, 12, 21, c.h, c.m));
    EXPECT_EQ(hub().GetResidueTime(c.start, c.minutes, "miao"), c.text) << c.h << ":" << c.m;
  }
  SetNow(Utc8(2026, 12, 21, 19, 30));
  EXPECT_EQ(hub().GetStartResidueTime("20:00:00", "miao"), "00:30:00");
  // After the start the count stays at zero; it does not move on to tomorrow's start.
  SetNow(Utc8(2026, 12, 21, 20, 30));
  EXPECT_EQ(hub().GetStartResidueTime("20:00:00", "miao"), "00:00:00");
}

TEST_F(ClockTest, CloseTimes) {
  struct Case {
    const char* start;
    int keep;
    const char* text;
  };
  // Only hours above 24 wrap: 23:30 + 45 min stays 24:15, while 23:30 + 120 min is 25:30 and
  // becomes 01:30. Seconds in the start text are optional, and the result has them either way.
  for (const Case& c : {Case{"18:00", 360, "24:00:00"},  // an hour of 24 stays 24
                        Case{"23:30", 45, "24:15:00"}, Case{"23:30", 120, "01:30:00"},
                        Case{"18:00:00", 30, "18:30:00"}, Case{"9:50", 15, "10:05:00"},
                        Case{"0:00", 0, "00:00:00"}}) {
    EXPECT_EQ(hub().GetCloseTime(c.start, c.keep), c.text) << c.start << " + " << c.keep;
  }
}

TEST_F(ClockTest, LimitedItemTimesAndDurations) {
  const int64_t now = hub().GetSynNowTime();
  struct Case {
    int64_t at;
    const char* text;
  };
  // From a day up, days are rounded up after the span is cut to whole seconds: 500 ms over a day
  // is still 1, one second over makes 2, exactly 3 days stay 3. Below a day, hours and minutes are
  // cut down, and a past instant shows zeros.
  for (const Case& c : {Case{now + kD + 500, "<1d>"}, Case{now + kD + kS, "<2d>"},
                        Case{now + 90 * kM, "<01h30m>"}, Case{now - kH, "<00h00m>"},
                        Case{now + 30 * kS, "<00h00m>"}, Case{now + 3 * kD, "<3d>"}}) {
    EXPECT_EQ(hub().GetLimitFashionTime(c.at), c.text) << c.at - now;
  }

  struct Bad {
    int64_t time;
    int index;
    const char* text;
  };
  // Less than a second, or a negative time, gives no text, while 59999 ms already shows as 1
  // minute. Only the largest unit is shown, so 25 hours read as 1 day. Index 0 adds the leading
  // word that indexes 1 and 2 leave out here.
  for (const Bad& c : {Bad{59999, 1, "1分钟"}, Bad{999, 0, ""}, Bad{-5000, 0, ""}, Bad{25 * kH, 0, "已1天"},
                       Bad{59 * kM, 0, "已59分钟"}, Bad{23 * kH, 2, "23小时"}}) {
    EXPECT_EQ(hub().GetTimerBad(c.time, c.index), c.text) << c.time;
  }
  ChangeGameFlag() = true;  // the alternate look's column
  EXPECT_EQ(hub().GetTimerBad(25 * kH, 0), "ago 1 d");
  EXPECT_EQ(hub().GetTenThousandNum(1234567), "123W");
  // The flag is global; left on, it would change the texts in the checks below and in later tests.
  ChangeGameFlag() = false;

  struct Num {
    int64_t num;
    const char* text;
  };
  // Shortening starts at exactly 1000000 and cuts rather than rounds: 1234567 / 10000 gives 123.
  // Negative numbers are printed in full whatever their size.
  for (const Num& c : {Num{999999, "999999"}, Num{1000000, "100万"}, Num{1234567, "123万"},
                       Num{-5000000, "-5000000"}}) {
    EXPECT_EQ(hub().GetTenThousandNum(c.num), c.text) << c.num;
  }
}

TEST_F(ClockTest, CalendarLayouts) {
  const int64_t t = Utc8(2026, 3, 7, 9, 5, 3);
  struct Case {
    const char* type;
    const char* text;
  };
  // Layout names are matched by case: "hh:mm" gives a time, but "HH:mm" is unknown here and gives
  // an empty text. GetTime below takes real patterns, where HH is the padded hour.
  for (const Case& c : {Case{"", "2026年3月7日 09:05:03"}, Case{"hh:mm:ss", "09:05:03"}, Case{"hh:mm", "09:05"},
                        Case{"t", "2026.3.7(09:05:03)"}, Case{"y:m:d:h", "2026年3月7日 : "},
                        Case{"y:m:d", "2026年3月7日"}, Case{"tian:shi:fen", "已7天"}, Case{"HH:mm", ""}}) {
    EXPECT_EQ(hub().GetTimeFromType(t, c.type), c.text) << c.type;
  }
  EXPECT_EQ(hub().GetTime(t, "yyyy-MM-dd HH:mm:ss"), "2026-03-07 09:05:03");
  // Instant 0 is 08:00 in UTC+8, and single pattern letters print without padding.
  EXPECT_EQ(hub().GetTime(0, "yyyy/M/d H:m"), "1970/1/1 8:0");  // the device's 1970 offset
}

TEST_F(ClockTest, MissingTextRowIsTheCallersError) {
  testing::ClearRows<DataTables::ConfigUIText>();
  // 5000000 is large enough to be shortened, which needs the unit's text row; a number below
  // 1000000 is printed as it is.
  EXPECT_THROW(hub().GetTenThousandNum(5000000), std::out_of_range);
  EXPECT_EQ(hub().GetResidueTime(hub().GetSynNowTime() + kM, "miao"), "00:01:00");  // names no row
}

}  // namespace
}  // namespace core
