// Small list helpers shared by every layer.
#pragma once

#include <algorithm>
#include <iterator>

namespace engine {

// Appends `value` unless the list holds it already; true when it was appended.
template <class List, class T>
bool AddOnce(List& list, const T& value) {
  if (std::find(std::begin(list), std::end(list), value) != std::end(list)) return false;
  list.push_back(value);
  return true;
}

}  // namespace engine
