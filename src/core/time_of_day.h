// Time-of-day texts ("18:00:00", also "9:5:0") and a time of day on a date read in UTC+8, the zone
// of the tables' times.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/calendar.h"

namespace core {

inline constexpr int64_t kUtc8Ms = 8 * kMsPerHour;

// The first `count` ":"-fields as integers. Throws std::invalid_argument when there are fewer or
// one is not a decimal integer.
std::vector<int32_t> TimeFields(std::string_view text, size_t count);

// The date of `local` at h:m:s, read in UTC+8. Throws std::invalid_argument outside 0:00:00 to
// 23:59:59.
int64_t AtTimeOfDay(const CivilTime& local, int64_t h, int64_t m, int64_t s);
int64_t AtTimeOfDay(const CivilTime& local, std::string_view text);

}  // namespace core
