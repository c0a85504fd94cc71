// The synchronised clock, the calendar view and the time texts of the hub.
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/csv_table.h"
#include "config/rows/text_tables.h"
#include "core/common_fun_manager.h"
#include "core/device_clock.h"
#include "core/global.h"
#include "engine/fixed_math.h"
#include "core/look.h"
#include "core/record_text.h"
#include "core/time_of_day.h"

namespace core {

using namespace engine::fixed;
namespace {

// The local fields of an instant in the device zone.
CivilTime LocalFields(int64_t instant) {
  // The offset is asked for at the instant itself, since a zone's offset can change during the
  // year. CivilFromMs throws when the shifted count leaves the years 1 to 9999.
  const int64_t offset = int64_t(DeviceClock::Current().OffsetSeconds(instant)) * kMsPerSecond;
  return CivilFromMs(WrapAdd64(instant, offset));
}

std::string TwoDigit(int64_t v) {
  // Adding 1 before negating and again afterwards as unsigned keeps the lowest int64 from
  // overflowing. -5 gives "-05".
  return v < 0 ? fmt::format("-{:02}", -(v + 1) + uint64_t(1)) : fmt::format("{:02}", v);
}

std::string Replace(std::string text, std::string_view what, std::string_view with) {
  // The search goes on behind the inserted text, so a replacement that contains `what` is not
  // replaced again.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

// A UI text row; `aware` takes the alternate look's column while the look is on. A missing row is
// the caller's error, as a missing text would be.
std::string UIText(int32_t id, bool aware = false) {
  auto row = config::CSVTable<int, DataTables::ConfigUIText>::Instance().getDataById(id);
  if (!row) throw std::out_of_range(fmt::format("UI text row {} is missing", id));
  return aware && ChangeGameFlag() ? row->Changetip : row->text;
}

std::string Template(int32_t id, std::string_view a, std::string_view b = {}, bool aware = false) {
  // With `b` left out, a "{1}" in the row is removed.
  return Replace(Replace(UIText(id, aware), "{0}", a), "{1}", b);
}

}  // namespace

int64_t CommonFunManager::GetSelfNowTime(bool isSec) const {
  const DeviceClock& clock = DeviceClock::Current();
  const int64_t utc = clock.NowUtcMs();
  const int64_t wall = WrapAdd64(utc, int64_t(clock.OffsetSeconds(utc)) * kMsPerSecond);
  // The result is the device's wall-clock count less kUtc8Ms, so it equals the UTC count only when
  // the zone's offset equals that constant. Seconds are floored, not truncated, so counts before
  // 1970 round the same way as later ones.
  return isSec ? FloorDiv64(wall, kMsPerSecond) - kUtc8Ms / kMsPerSecond : WrapSub64(wall, kUtc8Ms);
}

int64_t CommonFunManager::GetSynNowTime() const { return WrapAdd64(GetSelfNowTime(false), mTimeVal); }

// Keeps the difference between the server's time and the device's, which GetSynNowTime adds to
// each later reading. Changing the device's clock or zone therefore moves the synchronised time
// until the next call.
void CommonFunManager::SyncServerTime(int64_t systemTime) {
  mSysTime = systemTime;
  mTimeVal = WrapSub64(mSysTime, GetSelfNowTime(false));
}

CivilTime CommonFunManager::CalendarView(int64_t instant) const { return LocalFields(instant); }

int64_t CommonFunManager::TodayAt(int64_t hour, int64_t minute, int64_t second) const {
  // "Today" is the device zone's date at the synchronised time, not at the device's own time.
  return AtTimeOfDay(LocalFields(GetSynNowTime()), hour, minute, second);
}

int64_t CommonFunManager::TodayAt(std::string_view timeOfDay) const {
  return AtTimeOfDay(LocalFields(GetSynNowTime()), timeOfDay);
}

int64_t CommonFunManager::OwnDateAt(std::string_view timeOfDay) const {
  // Takes the date from the device's own UTC clock and leaves mTimeVal out, so the day can differ
  // from TodayAt's when the two clocks stand on either side of midnight.
  return AtTimeOfDay(LocalFields(DeviceClock::Current().NowUtcMs()), timeOfDay);
}

int32_t CommonFunManager::NowWeek() const { return LocalFields(GetSynNowTime()).weekday; }

// True throughout the first second of a minute, so calls within that second all see it.
bool CommonFunManager::CheckTimeisMin() const { return LocalFields(GetSynNowTime()).second == 0; }

int64_t CommonFunManager::TimerDifference(int64_t timer) const { return WrapSub64(GetSynNowTime(), timer); }

int64_t CommonFunManager::GetTimer(int32_t hour, int64_t timer, int32_t ti) const {
  if (ti == 0) return 0;  // no period: no whole periods, rather than a division error
  // Counts whole periods of `ti` seconds in the time since `timer` plus `hour` hours. With hour 1,
  // a timer 1,800,000 ms ago and ti 600, the span is 5,400,000 ms, or 5400 s, giving 9.
  const int64_t span = WrapSub64(WrapAdd64(int64_t(hour) * kMsPerHour, GetSynNowTime()), timer);
  return DivTrunc64(span / kMsPerSecond, ti);
}

int64_t CommonFunManager::GetZeroTime(int64_t timer) const {
  const int64_t now = GetSynNowTime();
  if (OneDayTimer == 0) return now;  // a script has emptied the day length: no shift
  // Moves `timer` by whole days until it is less than a day from now, on the same side of now.
  // With OneDayTimer at 86,400,000, a timer 90,000,000 ms ahead gives now + 3,600,000.
  return WrapAdd64(now, RemTrunc64(WrapSub64(timer, now), OneDayTimer));
}

int64_t CommonFunManager::CountTimeTiming() const {
  const int32_t w = NowWeek();
  // Leads to the coming Monday: 1 day on from a Sunday (7), and a full 7 days on from a Monday
  // (1), never the same day.
  return TodayAt(0, 0, 0) + int64_t(8 - w) * kMsPerDay;
}

namespace {
// Rounds to 4 decimals with ties to even, the rounding the rate texts are defined with; huge
// values stay.
double Round4(double v) {
  // The negated test also sends NaN back unchanged. Doubles of this size have no fraction left to
  // round.
  if (!(std::fabs(v) < 1e16)) return v;
  // nearbyint follows the current rounding mode, which by default takes ties to even. 1.23456
  // gives 1.2346.
  return std::nearbyint(v * 10000.0) / 10000.0;
}
}  // namespace

double CommonFunManager::GetTimeRate(int64_t time) const {
  // The unit is 1,500,000 ms, or 25 minutes: 750,000 ms ahead gives 0.5, and a time already past
  // gives a negative rate.
  return Round4(double(WrapSub64(time, GetSynNowTime())) / 1500000.0);
}

double CommonFunManager::GetTimedouble(int32_t ctime, std::string_view lasttime) const {
  const std::vector<int32_t> f = TimeFields(lasttime, 3);
  if (ctime == 0) return 0;  // a window of no length: no fraction, rather than a division by zero
  const int64_t s = int64_t(f[0]) * 3600 + int64_t(f[1]) * 60 + f[2];
  // `ctime` counts minutes and the fields are hours, minutes and seconds: fields 0, 5, 0 with
  // ctime 10 give 300 / 600 = 0.5. The division is done in single precision and only then rounded
  // as a double.
  const float ratio = float(WrapTo32(s)) / float(WrapMul32(ctime, 60));
  return Round4(double(ratio));
}

int32_t CommonFunManager::GetMinutesnum(std::string_view time) const {
  const std::vector<int32_t> f = TimeFields(time, 2);
  // Rounds the first field up when the second is above zero: fields 3 and 20 give 4, while 3 and 0
  // give 3.
  return f[1] > 0 ? WrapAdd32(f[0], 1) : f[0];
}

std::string CommonFunManager::GetTime(int64_t date, std::string_view format) const {
  return Global::GetTime(date, format);
}

std::string CommonFunManager::GetTimeFromType(int64_t time, std::string_view type) const {
  const CivilTime t = LocalFields(time);
  const std::string hms = fmt::format("{:02}:{:02}:{:02}", t.hour, t.minute, t.second);
  // A lambda, so the UI rows are looked up only for the forms that show them; a missing row
  // throws, and the plain clock forms do not depend on it.
  const auto ymd = [&] {
    return fmt::format("{}{}{}{}{}{}", t.year, UIText(5407), t.month, UIText(5408), t.day, UIText(5409));
  };
  if (type.empty()) return ymd() + " " + hms;
  if (type == "hh:mm:ss") return hms;
  if (type == "hh:mm") return fmt::format("{:02}:{:02}", t.hour, t.minute);
  // Only the clock part is padded, as in 2024.3.5(09:05:00).
  if (type == "t") return fmt::format("{}.{}.{}({})", t.year, t.month, t.day, hms);
  if (type == "y:m:d:h") return ymd() + " : ";
  if (type == "y:m:d") return ymd();
  // Every calendar date has a day of the month of 1 or more, so only this form is reachable.
  if (type == "tian:shi:fen") return UIText(2333) + Template(4140, std::to_string(t.day));
  // A type that matches none of the forms gives an empty text, unlike an empty type, which gives
  // date and time.
  return "";
}

std::string CommonFunManager::GetResidueTime(int64_t nTime, std::string_view format) const {
  const int64_t d = WrapSub64(nTime, GetSynNowTime());
  // A time that is reached or past has a fixed text for each format, and no UI row is read.
  // Formats not named here, "fen" among them, give "00:00".
  if (d <= 0) {
    if (format == "miao") return "00:00:00";
    if (format == "day") return "0";
    if (format == "date") return "";
    return "00:00";
  }
  // Parts of a second are dropped. A remainder of 93,784,000 ms is 1 day 02:03:04: "day" gives
  // "1", "fen" gives "03:04" without the hours, and "miao" gives "26:03:04".
  const std::string ss = TwoDigit(d / kMsPerSecond % 60);
  const std::string mm = d < kMsPerMinute ? "00" : TwoDigit(d / kMsPerMinute % 60);
  const int64_t hours = d < kMsPerHour ? 0 : d / kMsPerHour % 24;
  const std::string HH = TwoDigit(hours);
  const int32_t days = WrapTo32(d / kMsPerDay);

  if (format == "day") return std::to_string(days);
  if (format == "fen") return mm + ":" + ss;
  if (format == "date") {
    // The day part is left out when no whole day remains; the hours, minutes and seconds are
    // always written.
    return (days > 0 ? std::to_string(days) + UIText(2210) : std::string()) + HH + UIText(5205) + mm +
           UIText(5206) + ss + UIText(5207);
  }
  if (format == "day:hour:fen:miao") return std::to_string(days) + UIText(2210) + " " + HH + ":" + mm + ":" + ss;
  if (format == "day:hour:fen") {
    return (days > 0 ? Template(8009, std::to_string(days)) : std::string()) + Template(8010, HH, mm);
  }
  // "miao" never shows days: the hours run on past 24.
  if (format == "miao" && days > 0) return TwoDigit(hours + 24 * int64_t(days)) + ":" + mm + ":" + ss;
  // Serves "miao" within the first day and every format not matched above; for the latter, whole
  // days are not shown.
  return HH + ":" + mm + ":" + ss;
}

std::string CommonFunManager::GetResidueTime(std::string_view nTime, int32_t ctime,
                                             std::string_view format) const {
  const int64_t start = TodayAt(nTime);
  const int64_t now = GetSynNowTime();
  // Before the start, the full length is shown instead of a countdown, whatever the format: ctime
  // 90 gives "01:30:00".
  if (start > now) return TwoDigit(ctime / 60) + ":" + TwoDigit(ctime % 60) + ":00";
  const int64_t end = WrapAdd64(start, int64_t(ctime) * kMsPerMinute);
  if (end < now) return "00:00:00";
  // At the exact end the remainder is 0, so the text is the other overload's one for a reached
  // time in this format.
  return GetResidueTime(end, format);
}

std::string CommonFunManager::GetStartResidueTime(std::string_view nTime, std::string_view format) const {
  const int64_t start = OwnDateAt(nTime);
  // A start already past gives this text in every format; a start still ahead is counted down in
  // the format asked for.
  if (start < GetSynNowTime()) return "00:00:00";
  return GetResidueTime(start, format);
}

std::string CommonFunManager::GetCloseTime(std::string_view starttime, int32_t keep) const {
  const std::vector<int32_t> f = TimeFields(starttime, 2);
  int64_t h = int64_t(f[0]) + keep / 60;
  int64_t m = int64_t(f[1]) + keep % 60;
  // Two minute values below 60 add up to at most 118, so one carry is enough. 22:40 and 150
  // minutes make 24 and 70, then 25 and 10, and close at "01:10:00".
  if (m > 59) {
    h += 1;
    m -= 60;
  }
  if (h > 24) h -= 24;  // an hour of exactly 24 stays: 18:00 and 360 minutes close at 24:00:00
  return TwoDigit(h) + ":" + TwoDigit(m) + ":00";
}

std::string CommonFunManager::GetLimitFashionTime(int64_t nTime) const {
  const int64_t d = WrapSub64(nTime, GetSynNowTime());
  if (d < kMsPerDay) {
    // A time already past also comes here, and shows zero hours and minutes.
    const std::string hours = d < kMsPerHour ? "00" : TwoDigit(d / kMsPerHour % 24);
    const std::string minutes = d < kMsPerMinute ? "00" : TwoDigit(d / kMsPerMinute % 60);
    return Template(8010, hours, minutes);
  }
  // Days are rounded up, ignoring a rest of less than a second: 86,400,000 ms gives 1 and
  // 86,401,000 ms gives 2.
  const int64_t days = d / kMsPerDay + ((d / kMsPerSecond) % 86400 != 0 ? 1 : 0);
  return Template(8009, std::to_string(days));
}

std::string CommonFunManager::GetTimerBad(int64_t time, int32_t index) const {
  if (time < kMsPerSecond) return "";
  const std::string prefix = index == 0 ? UIText(2333, true) : std::string();
  // One to 59 seconds show as 1, where the division in the next step would give 0.
  if (time < kMsPerMinute) return prefix + Template(4138, "1", {}, true);
  if (time < kMsPerHour) return prefix + Template(4138, std::to_string(time / kMsPerMinute), {}, true);
  // Only the largest unit is shown, rounded down: 7,199,999 ms gives 1 hour with no minutes.
  if (time < kMsPerDay) return prefix + Template(4139, std::to_string(time / kMsPerHour), {}, true);
  return prefix + Template(4140, std::to_string(time / kMsPerDay), {}, true);
}

std::string CommonFunManager::GetTenThousandNum(int64_t num) const {
  if (num < 1000000) return std::to_string(num);
  // The short form starts at 1,000,000 but counts in units of 10,000, rounded down: 999,999 is
  // written in full, and 1,239,999 gives 123 followed by the text of row 1848.
  return std::to_string(num / 10000) + UIText(1848, true);
}

}  // namespace core
