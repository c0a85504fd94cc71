// Reading the test data files kept next to these tests.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "net/messages/bytes.h"

namespace net::test {

inline std::string DataPath(const std::string& name) {
  return std::string(RPG_SOURCE_DIR) + "/tests/net/data/" + name;
}

inline Bytes ReadData(const std::string& name) {
  std::ifstream in(DataPath(name), std::ios::binary);
  if (!in) throw std::runtime_error("missing test data " + name);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The vector names of the QuickLZ manifest, in its order.
inline std::vector<std::string> QuickLzVectors() {
  std::ifstream in(DataPath("quicklz/MANIFEST.txt"));
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    names.push_back(line.substr(0, line.find(' ')));
  }
  return names;
}

}  // namespace net::test
