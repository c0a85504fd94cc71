/*
 * Cuts a time text at its colons into integers, checks that they form a time of day, and turns
 * them with a local date into a UTC millisecond value.
 */
#include "core/time_of_day.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/record_text.h"

namespace core {

std::vector<int32_t> TimeFields(std::string_view text, size_t count) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // The index runs one past the end so that the last field is closed too: "9:5:0" gives three
  // parts, an empty text one empty part.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ':') {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.size() < count) {
    throw std::invalid_argument(fmt::format("time text \"{}\" has fewer than {} fields", text, count));
  }
  std::vector<int32_t> out(count);
  for (size_t i = 0; i < count; ++i) {
    if (!ParseInt32(parts[i], out[i])) {
      throw std::invalid_argument(fmt::format("time text \"{}\": \"{}\" is not a number", text, parts[i]));
    }
  }
  return out;
}

int64_t AtTimeOfDay(const CivilTime& local, int64_t h, int64_t m, int64_t s) {
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) {
    throw std::invalid_argument(fmt::format("{}:{}:{} is not a time of day", h, m, s));
  }
  // The fields are UTC+8 wall time, so 18:00:00 becomes 10:00 UTC.
  return MsFromCivil(local.year, local.month, local.day, h, m, s) - kUtc8Ms;
}

int64_t AtTimeOfDay(const CivilTime& local, std::string_view text) {
  const std::vector<int32_t> f = TimeFields(text, 3);
  return AtTimeOfDay(local, f[0], f[1], f[2]);
}

}  // namespace core
