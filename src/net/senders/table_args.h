// The two readings of a script table that senders take as an argument: elements 1..n in index
// order (n the table's length), or every value in the table's own enumeration order, keys
// ignored. Elements must be script numbers; a double is truncated toward zero (saturating at
// the bounds of the target width), a 64-bit integer is taken as it is when the target is wide.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "script/ref.h"

namespace net {

enum class Reading { Sequence, AllValues };

// True when the handle holds a table (an empty handle or a closed state is "no table").
bool HasTable(const script::Table& t);
// Throws SendError naming the sender when the table is absent.
void RequireTable(const script::Table& t, std::string_view sender, std::string_view arg);
// The numbers of a table as int32 (`wide` false) or int64 values; an absent table gives none.
// Throws SendError naming the sender for an element that is not a number.
std::vector<int64_t> ReadNumbers(const script::Table& t, Reading reading, bool wide, std::string_view sender);
// Elements 1..n, each itself a table whose elements 1 and 2 become a pair of int32.
std::vector<std::pair<int32_t, int32_t>> ReadPairs(const script::Table& t, std::string_view sender);

}  // namespace net
