// The key that unscrambles every configuration table file. One process-wide byte string: the
// start-up state replaces the built-in default before the first table is read, and the common
// services hub exposes it to scripts as its `XorKey` field.
#pragma once

#include <cstdint>
#include <vector>

namespace config {

// Mutable: assigning to it changes the key every later table load uses.
std::vector<uint8_t>& TableKey();

}  // namespace config
