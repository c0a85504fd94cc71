// The award pop-up's ids: the currencies 1 and 2 are shown as the items 501 and 502. Shown lists
// are rewritten in place, so that later readers of a stored list see the shown ids.
#pragma once

#include <cstdint>

namespace config {

constexpr int32_t ShownAwardId(int32_t id) { return id == 1 ? 501 : id == 2 ? 502 : id; }

// An id-and-count entry (key, value) takes its shown id.
template <class Entry>
void ToShownAwardId(Entry& entry) {
  const int32_t shown = ShownAwardId(static_cast<int32_t>(entry.key()));
  if (shown != entry.key()) entry.set_key(shown);
}

}  // namespace config
