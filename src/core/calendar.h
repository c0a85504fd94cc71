// Calendar arithmetic on millisecond counts (proleptic Gregorian, years 1 to 9999) and the
// date-and-time pattern language the scripts pass in ("yyyy-MM-dd HH:mm:ss").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

inline constexpr int64_t kMsPerSecond = 1000;
inline constexpr int64_t kMsPerMinute = 60'000;
inline constexpr int64_t kMsPerHour = 3'600'000;
inline constexpr int64_t kMsPerDay = 86'400'000;

struct CivilTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int weekday = 4;  // Monday 1 ... Sunday 7
};

// Days from 1970-01-01 to the given date (negative before it).
int64_t DaysFromCivil(int64_t year, int month, int day);
// The fields of a millisecond count read as a date and time. Throws std::out_of_range outside
// the years 1 to 9999: dates outside them are not valid times for the scripts or the server.
CivilTime CivilFromMs(int64_t ms);
// The millisecond count of a date at a time of day.
int64_t MsFromCivil(int64_t year, int month, int day, int64_t hour = 0, int64_t minute = 0,
                    int64_t second = 0);

// Writes `t` with a custom pattern: y yy yyyy, M MM MMM MMMM, d dd ddd dddd, H HH, h hh, m mm,
// s ss, f.. F.., t tt, quoted literals ('..' or ".."), \x escapes and a leading % (single
// specifier). Every other character is copied.
std::string FormatDateTime(const CivilTime& t, std::string_view pattern);

}  // namespace core
