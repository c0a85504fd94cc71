// The key that unscrambles every configuration table file. One process-wide byte string, empty
// until the start-up state installs it before the first table is read; the common services hub
// exposes it to scripts as its `XorKey` field.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace config {

// Where a package keeps the key as a setting when it ships no key image: the raw key bytes.
inline constexpr std::string_view kTableKeyFile = "GUI/DataTable/table.key";

// Mutable: assigning to it changes the key every later table load uses.
std::vector<uint8_t>& TableKey();

// The raw bytes of a key file; nothing when it is missing, unreadable or empty.
std::optional<std::vector<uint8_t>> ReadTableKeyFile(const std::filesystem::path& path);

}  // namespace config
