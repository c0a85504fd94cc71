#include "package_tables.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "config/table_registry.h"
#include "engine/log.h"

namespace devserver {

bool LoadPackageTable(const std::string& packageFolder, std::string_view name) {
  for (const auto& registration : config::LoadingTables()) {
    if (registration.name != name) continue;
    const std::string path = packageFolder + "/GUI/DataTable/" + std::string(name) + ".bytes";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      engine::log::Warn("devserver: cannot read {}", path);
      return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return registration.Create().LoadTable(bytes);
  }
  engine::log::Warn("devserver: no table named {}", name);
  return false;
}

}  // namespace devserver
