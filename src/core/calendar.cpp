/*
 * Converts between millisecond counts and calendar fields, and writes the fields by a pattern.
 * Both directions count years from 1 March, which puts the leap day last, and work in eras of 400
 * years, or 146097 days. CivilFromMs fills the CivilTime that FormatDateTime reads, and
 * MsFromCivil goes back through DaysFromCivil. No time zone is applied here, so a caller who wants
 * local fields adds the offset to the count first.
 */
#include "core/calendar.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/fixed_math.h"

namespace core {

using namespace engine::fixed;
namespace {

// 0001-01-01 00:00:00 and 9999-12-31 23:59:59.999 as millisecond counts.
constexpr int64_t kMinMs = -62135596800000;
constexpr int64_t kMaxMs = 253402300799999;

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                 "Friday", "Saturday", "Sunday"};

size_t RunLength(std::string_view p, size_t i) {
  size_t n = 1;
  while (i + n < p.size() && p[i + n] == p[i]) ++n;
  return n;
}

std::string Padded(int64_t v, size_t width) { return fmt::format("{:0{}}", v, width); }

}  // namespace

// The day is simply added in and not checked, so one past the end of the month runs on into the
// next. For 1970-01-01 the year becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 +
// 135080 - 719468 = 0.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Howard Hinnant's days_from_civil.
  y -= m <= 2;
  const int64_t era = FloorDiv64(y, 400);
  const int64_t yoe = y - era * 400;
  // March becomes 0 and February 11.
  const int64_t mp = (m + 9) % 12;
  const int64_t doy = (153 * mp + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilTime CivilFromMs(int64_t ms) {
  if (ms < kMinMs || ms > kMaxMs) throw std::out_of_range("date outside the years 1 to 9999");
  // Floor division keeps `rest` within 0 to one day less 1 ms before 1970 too: -1 ms is day -1 at
  // 23:59:59.999.
  const int64_t days = FloorDiv64(ms, kMsPerDay);
  const int64_t rest = ms - days * kMsPerDay;
  const int64_t z = days + 719468;
  const int64_t era = FloorDiv64(z, 146097);
  const int64_t doe = z - era * 146097;
  // The corrections take out the leap days before dividing by 365, so the last day of a leap year
  // is not counted into the next year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  CivilTime t;
  t.day = int(doy - (153 * mp + 2) / 5 + 1);
  t.month = int(mp < 10 ? mp + 3 : mp - 9);
  // January and February close the March-based year, so they belong to the following calendar
  // year.
  t.year = int(yoe + era * 400 + (t.month <= 2));
  t.hour = int(rest / kMsPerHour);
  t.minute = int(rest / kMsPerMinute % 60);
  t.second = int(rest / kMsPerSecond % 60);
  t.millisecond = int(rest % 1000);
  t.weekday = int(FloorMod64(days + 3, 7) + 1);  // 1970-01-01 was a Thursday
  return t;
}

// Fields are not range-checked and simply add up: hour 24 gives 0:00 of the next day.
int64_t MsFromCivil(int64_t year, int month, int day, int64_t hour, int64_t minute, int64_t second) {
  return DaysFromCivil(year, month, day) * kMsPerDay + hour * kMsPerHour + minute * kMsPerMinute +
         second * kMsPerSecond;
}

std::string FormatDateTime(const CivilTime& t, std::string_view p) {
  std::string out;
  for (size_t i = 0; i < p.size();) {
    const char c = p[i];
    const size_t n = RunLength(p, i);
    switch (c) {
      case 'y':
        // The year 2005 gives "5" for y and "05" for yy; longer runs write the whole year,
        // zero-padded to the run's length.
        if (n <= 2) out += n == 1 ? fmt::format("{}", t.year % 100) : Padded(t.year % 100, 2);
        else out += Padded(t.year, n);
        i += n;
        break;
      case 'M':
        if (n <= 2) out += Padded(t.month, n);
        else if (n == 3) out += std::string_view(kMonthNames[t.month - 1]).substr(0, 3);
        else out += kMonthNames[t.month - 1];
        i += n;
        break;
      case 'd':
        if (n <= 2) out += Padded(t.day, n);
        else if (n == 3) out += std::string_view(kDayNames[t.weekday - 1]).substr(0, 3);
        else out += kDayNames[t.weekday - 1];
        i += n;
        break;
      case 'H': out += Padded(t.hour, std::min<size_t>(n, 2)); i += n; break;
      case 'h': out += Padded(t.hour % 12 == 0 ? 12 : t.hour % 12, std::min<size_t>(n, 2)); i += n; break;
      case 'm': out += Padded(t.minute, std::min<size_t>(n, 2)); i += n; break;
      case 's': out += Padded(t.second, std::min<size_t>(n, 2)); i += n; break;
      case 'f':
      case 'F': {
        // Three digits and four zeros make the seven places a run can ask for. At 120 ms, "fff"
        // gives "120" and "FFF" gives "12".
        std::string frac = Padded(t.millisecond, 3) + "0000";
        frac.resize(std::min<size_t>(n, 7));
        if (c == 'F') {
          while (!frac.empty() && frac.back() == '0') frac.pop_back();
        }
        out += frac;
        i += n;
        break;
      }
      case 't':
        out += n == 1 ? (t.hour < 12 ? "A" : "P") : (t.hour < 12 ? "AM" : "PM");
        i += n;
        break;
      case '\'':
      case '"': {
        const size_t end = p.find(c, i + 1);
        // A quote that is never closed takes the rest of the pattern as literal text.
        out += p.substr(i + 1, (end == std::string_view::npos ? p.size() : end) - i - 1);
        i = end == std::string_view::npos ? p.size() : end + 1;
        break;
      }
      case '\\':
        if (i + 1 < p.size()) out += p[i + 1];
        // After a backslash at the very end this passes p.size(), which the loop test allows for.
        i += 2;
        break;
      case '%': i += 1; break;
      default: out += c; i += 1; break;
    }
  }
  return out;
}

}  // namespace core
