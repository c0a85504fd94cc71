// Play schedules: windows given by a start text and a length, and the open checks of the play
// modes by their ConfigPlay rows. Play 15 keeps fixed times of its own.
#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "config/rows/text_tables.h"
#include "core/common_fun_manager.h"
#include "engine/fixed_math.h"
#include "core/time_of_day.h"
#include "engine/log.h"

namespace core {

using namespace engine::fixed;
namespace {

using DataTables::ConfigPlay;
using PlayRow = std::shared_ptr<const ConfigPlay>;

constexpr int32_t kGuildBattlePlay = 15;
constexpr int kTuesday = 2, kWednesday = 3, kFriday = 5, kSaturday = 6, kMonday = 1, kThursday = 4;

PlayRow Row(int32_t playID, PlayRow given = nullptr) {
  // A row handed in is used without comparing its id to playID.
  if (given) return given;
  PlayRow row = config::CSVTable<int, ConfigPlay>::Instance().getDataById(playID);
  if (!row) engine::log::Warn("ConfigPlay: no row {}", playID);
  return row;
}

// The day's flag of weekOpen for weekday d (Monday 1); nothing when the row has no such entry.
std::optional<int32_t> DayFlag(const ConfigPlay& row, int32_t d) {
  // Weekday 3 reads index 2. The size check covers rows with fewer than seven entries.
  if (d < 1 || size_t(d) > row.weekOpen.size()) {
    engine::log::Warn("ConfigPlay {}: weekOpen has no entry for weekday {}", row.id, d);
    return std::nullopt;
  }
  return row.weekOpen[size_t(d - 1)];
}

std::optional<int32_t> GlobalParam(int32_t id) {
  auto row = config::CSVTable<int, DataTables::ConfigGlobal>::Instance().getDataById(id);
  if (!row) {
    engine::log::Warn("ConfigGlobal: no row {}", id);
    return std::nullopt;
  }
  return row->param;
}

}  // namespace

bool CommonFunManager::CheckPlayOpen(std::string_view OpenTime, int32_t continueTime) const {
  // The text "0" stands for no window at all.
  if (OpenTime == "0") return false;
  // The start is always placed on the current day. A window from 23:30 lasting 60 minutes
  // therefore reads as closed at 00:10, because its start is then still ahead.
  const int64_t start = TodayAt(OpenTime);
  const int64_t now = GetSynNowTime();
  if (now < start) return false;
  // A window stays open for one second beyond its length.
  return now < start + int64_t(continueTime) * kMsPerMinute + kMsPerSecond;
}

int64_t CommonFunManager::GetPlayEndTime(std::string_view OpenTime, int32_t continueTime) const {
  if (OpenTime == "0") return 0;
  // This is the nominal end, without the extra second that CheckPlayOpen allows.
  return TodayAt(OpenTime) + int64_t(continueTime) * kMsPerMinute;
}

int64_t CommonFunManager::GetPlayOverTime(std::string_view OpenTime, int32_t continueTime) const {
  if (OpenTime == "0") return 0;
  // Gives the milliseconds left, negative once the end has passed. The overload that takes a play
  // id returns an instant instead, so the two results must not be mixed.
  return OwnDateAt(OpenTime) + int64_t(continueTime) * kMsPerMinute - GetSynNowTime();
}

// Three answers are possible: "0" before the start, the remaining time while it runs, and
// "00:00:00" from the end on.
std::string CommonFunManager::CheckActivityisOpen(std::string_view OpenTime, std::string_view EndTime) const {
  const int64_t now = GetSynNowTime();
  if (TodayAt(OpenTime) > now) return "0";
  const int64_t end = TodayAt(EndTime);
  if (end > now) return GetResidueTime(end, "miao");
  return "00:00:00";
}

bool CommonFunManager::Checkplayisapply(int32_t playid) const {
  PlayRow row = Row(playid);
  if (!row) return false;
  // Flag 2 marks a day for applying. A missing entry compares unequal to 2 and so gives false.
  return DayFlag(*row, NowWeek()) == 2;
}

bool CommonFunManager::CheckPlayOpenThisDay(int32_t playID, int32_t checkType) const {
  PlayRow row = Row(playID);
  if (!row) return false;
  const int32_t d = NowWeek();
  const std::optional<int32_t> f = DayFlag(*row, d);
  if (!f) return false;
  // For ordinary plays, type 1 accepts each flag other than 0, while the other types accept only
  // 2. Play 15 ignores checkType here.
  if (playID != kGuildBattlePlay) return checkType == 1 ? *f != 0 : *f == 2;
  // The off days' window is asked until 17:58 here, not until 18:00 as in the open-now check.
  if (*f == 0) return (d == kWednesday || d == kSaturday) && CheckPlayOpen("00:00:00", 1078);
  if (*f == 1 || *f == 2) return true;
  engine::log::Error("类型错误！");
  return false;
}

namespace {

// Open now in one of the row's two windows.
bool InWindows(const CommonFunManager& hub, const ConfigPlay& row) {
  if (row.openTime.empty()) {
    engine::log::Warn("ConfigPlay {}: no openTime", row.id);
    return false;
  }
  // Both windows share the length in keep. The second is looked at only while the first is closed,
  // so the warning about a missing one appears only then.
  if (hub.CheckPlayOpen(row.openTime[0], row.keep)) return true;
  if (row.openTime.size() < 2) {
    engine::log::Warn("ConfigPlay {}: openTime has one window only", row.id);
    return false;
  }
  return hub.CheckPlayOpen(row.openTime[1], row.keep);
}

}  // namespace

bool CommonFunManager::CheckPlayOpen(int32_t playID, int32_t checkType, PlayRow configPlay) const {
  PlayRow row = Row(playID, std::move(configPlay));
  if (!row) return false;
  const int32_t d = NowWeek();
  const std::optional<int32_t> f = DayFlag(*row, d);
  // Type 3 also checks the player's level and accepts flag 1 only. Type 1 skips the level and, for
  // ordinary plays, takes each flag but 0. Other types just ask for flag 2.
  if (checkType == 3) {
    const std::optional<int32_t> level = PlayerLevel();
    if (!level || *level < row->level) return false;
    // A length of 0 means no time limit, so the play is open whatever the day's flag says.
    if (row->keep == 0) return true;
    if (f != 1) return false;
    return InWindows(*this, *row);
  }
  if (checkType == 1) {
    if (row->keep == 0) return true;
    if (!f) return false;
    if (playID == kGuildBattlePlay) {
      // The two windows join at midnight: 18:00 plus 360 minutes reaches 24:00, and the next day's
      // runs from 00:00 for 1080 minutes to 18:00. One round thus spans Tuesday to Wednesday or
      // Friday to Saturday, and its second day carries flag 0.
      if (*f != 0) return *f == 1 && (d == kTuesday || d == kFriday) && CheckPlayOpen("18:00:00", 360);
      return (d == kWednesday || d == kSaturday) && CheckPlayOpen("00:00:00", 1080);
    }
    if (*f == 0) return false;
    return InWindows(*this, *row);
  }
  return f == 2;
}

int64_t CommonFunManager::GetPlayOverTime(int32_t playID) const {
  PlayRow row = Row(playID);
  if (!row) return 0;
  if (playID == kGuildBattlePlay) {
    const int32_t d = NowWeek();
    const std::optional<int32_t> f = DayFlag(*row, d);
    if (f == 1 && (d == kTuesday || d == kFriday)) {
      if (row->openTime.empty()) return 0;
      return TodayAt(row->openTime[0]) + int64_t(row->keep) * kMsPerMinute;
    }
    if (f == 0 && (d == kWednesday || d == kSaturday)) return TodayAt(18, 0, 0);
    return 0;
  }
  // The first window that is open now gives the end. Outside both windows the result is 0 and an
  // error is logged.
  for (size_t i = 0; i < 2 && i < row->openTime.size(); ++i) {
    if (CheckPlayOpen(row->openTime[i], row->keep)) return GetPlayEndTime(row->openTime[i], row->keep);
  }
  engine::log::Error("活动未到开放时间段! id:{}", playID);
  return 0;
}

int64_t CommonFunManager::GetPlayApplyOverTime(int32_t playid) const {
  if (playid != kGuildBattlePlay) return 0;
  const int32_t d = NowWeek();
  // 23:59:59 plus one second is midnight, and 18 hours more is 18:00 on the following day. Monday
  // and Tuesday thus give the same instant, as do Thursday and Friday.
  if (d == kMonday || d == kThursday) return TodayAt(23, 59, 59) + kMsPerSecond + 18 * kMsPerHour;
  if (d == kTuesday || d == kFriday) return TodayAt(18, 0, 0);
  return 0;
}

int64_t CommonFunManager::GetHuifuTime() const {
  const int h = CalendarView(GetSynNowTime()).hour;
  if (h >= 22) return TodayAt(23, 59, 59);
  // Integer division rounds down to an even hour, and 2 leads to the next one: 13 gives 14:00 and
  // 14 gives 16:00. From 22:00 on the result is 23:59:59, not midnight.
  return TodayAt(h / 2 * 2 + 2, 0, 0);
}

int64_t CommonFunManager::GetHuifuTimeHour(int32_t hour) const {
  if (hour <= 0) return 0;  // no rhythm, no boundary
  const int h = CalendarView(GetSynNowTime()).hour;
  // With hour 5 at 13:00 this is 5 * (2 + 1) = 15, and at 20:00 it is 25, which becomes midnight.
  // The 64-bit product keeps a very large hour from overflowing.
  const int64_t next = int64_t(hour) * (h / hour + 1);
  // From 22:00 on, and wherever the next boundary would reach 24:00, the coming midnight.
  if (h >= 22 || next >= 24) return TodayAt(23, 59, 59) + kMsPerSecond;
  return TodayAt(next, 0, 0);
}

int64_t CommonFunManager::GetFightRoundcd(int32_t cdtype) const {
  const int64_t now = GetSynNowTime();
  if (cdtype == 1) {
    // The first start later than now is returned, which is the nearest one only if the list is in
    // ascending order. When none is left today the result is 0.
    for (const std::string& start : GodFightOpentimes) {
      const int64_t t = TodayAt(start);
      if (t > now) return t;
    }
    return 0;
  }
  if (cdtype == 2) {
    if (GodFightOpentimes.empty()) return 0;
    const int64_t t = TodayAt(GodFightOpentimes.back());
    return t > now ? t : 0;
  }
  return 0;
}

int32_t CommonFunManager::GetPenglaiTimes(std::string_view nTime) const {
  // A fixed reference: the Friday 2018-01-05 at nTime in UTC+8; seasons of 30 days in cycles of
  // 365, the cycle's last 5 days without battles.
  CivilTime ref;
  ref.year = 2018;
  ref.month = 1;
  ref.day = 5;
  const int64_t refInstant = AtTimeOfDay(ref, nTime);
  // The elapsed seconds are reduced to a position within one cycle of 365 days. The next line cuts
  // off the part after 360 days, which is twelve seasons of 30.
  const int64_t s = RemTrunc64(WrapSub64(GetSynNowTime(), refInstant) / kMsPerSecond, 31536000);
  if (s >= 31104000) return 0;
  const int64_t t = s % 2592000;
  const int64_t w = int64_t(std::floor(double(t) / 604800.0));
  const int64_t e = int64_t(std::floor(double(t % 604800) / 86400.0));
  const std::optional<int32_t> total = GlobalParam(30028);
  if (!total) return 0;
  // Each full week of the season takes 2 from the total, and a week's fourth day takes 1 more. Ten
  // days in, w is 1 and e is 3, so 3 are gone; nine days in, e is 2 and only 2 are gone.
  return WrapTo32(int64_t(*total) - (2 * w + (e > 2 ? 1 : 0)));
}

}  // namespace core
