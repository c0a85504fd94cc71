#include "config/table_key.h"

#include <fstream>
#include <iterator>

namespace config {

std::vector<uint8_t>& TableKey() {
  // No key is built in: the start-up state installs the package's.
  static std::vector<uint8_t> key;
  return key;
}

std::optional<std::vector<uint8_t>> ReadTableKeyFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || bytes.empty()) return std::nullopt;
  return bytes;
}

}  // namespace config
