// The pair and triple cells of list columns, and the cell rules every column kind reads with.
// A cell never fails: anything that is not a well-formed number of its kind reads as 0.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/cell_values.h"

namespace DataTables {

using config::List;
using config::Text;

struct IntIntTerm {
  int32_t key = 0;
  int32_t value = 0;

  IntIntTerm() = default;
  IntIntTerm(int32_t key, int32_t value) : key(key), value(value) {}
  // From an element's two cells, both by the int rule.
  IntIntTerm(std::string_view str1, std::string_view str2);
  bool operator==(const IntIntTerm&) const = default;
};

struct IntStrTerm {
  int32_t key = 0;
  config::Text value;

  IntStrTerm() = default;
  IntStrTerm(int32_t key, config::Text value) : key(key), value(std::move(value)) {}
  IntStrTerm(std::string_view str1, std::string_view str2);
  bool operator==(const IntStrTerm&) const = default;
};

struct StrIntTerm {
  config::Text key;
  int32_t value = 0;

  StrIntTerm() = default;
  StrIntTerm(config::Text key, int32_t value) : key(std::move(key)), value(value) {}
  StrIntTerm(std::string_view str1, std::string_view str2);
  bool operator==(const StrIntTerm&) const = default;
};

// Texts only: its typed constructor takes the cells unchanged.
struct StrStrTerm {
  config::Text key;
  config::Text value;

  StrStrTerm() = default;
  StrStrTerm(config::Text key, config::Text value) : key(std::move(key)), value(std::move(value)) {}
  bool operator==(const StrStrTerm&) const = default;
};

struct TripleIntTerm {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  TripleIntTerm() = default;
  TripleIntTerm(int32_t x, int32_t y, int32_t z) : x(x), y(y), z(z) {}
  TripleIntTerm(std::string_view str1, std::string_view str2, std::string_view str3);
  bool operator==(const TripleIntTerm&) const = default;
};

struct TripleFloatTerm {
  float x = 0;
  float y = 0;
  float z = 0;

  TripleFloatTerm() = default;
  TripleFloatTerm(float x, float y, float z) : x(x), y(y), z(z) {}
  TripleFloatTerm(std::string_view str1, std::string_view str2, std::string_view str3);
  bool operator==(const TripleFloatTerm&) const = default;
};

struct TripleStrTerm {
  config::Text x;
  config::Text y;
  config::Text z;

  TripleStrTerm() = default;
  TripleStrTerm(config::Text x, config::Text y, config::Text z)
      : x(std::move(x)), y(std::move(y)), z(std::move(z)) {}
  bool operator==(const TripleStrTerm&) const = default;
};

// The static helpers the row reader calls.
struct CSVHelp {
  // Element count of one list column: counts the header cells from `idx` on that hold
  // ":" + name + "." after their first character, advances `idx` past them and returns the
  // count divided by `typeNum` (cells per element), rounded down.
  static int NumOfName(std::span<const std::string_view> strs, std::string_view name, int typeNum,
                       int& idx);

  // Decimal digits, optional sign, optional white space around; anything else (empty, a
  // fraction, letters, out of range) is 0.
  static int32_t Parse_int(std::string_view str);
  static int64_t Parse_long(std::string_view str);
  // Optional sign, digits, optional fraction and exponent, optional white space around;
  // anything else, or a value outside the type's range, is 0.
  static float Parse_float(std::string_view str);
  static double Parse_double(std::string_view str);
  static std::string Parse_string(std::string_view str) { return std::string(str); }
};

}  // namespace DataTables
