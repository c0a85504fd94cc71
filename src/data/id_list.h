// A list of ids that scripts hold as the native list itself, not a copy: a list object with
// `Count`, `#list` and `list[i]` at the list's own 0-based index (nil outside it), so a native
// reorder or refill of the list shows through every script reference to it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace data {

using IdList = std::shared_ptr<std::vector<int32_t>>;

inline IdList NewIdList() { return std::make_shared<std::vector<int32_t>>(); }

// A list of records that scripts hold the same way.
template <class T>
using RecordList = std::shared_ptr<std::vector<std::shared_ptr<T>>>;
template <class T>
RecordList<T> NewRecordList() {
  return std::make_shared<std::vector<std::shared_ptr<T>>>();
}

// Describes the list object for the script layer (once per process; later calls do nothing).
void DescribeIdLists();

}  // namespace data
