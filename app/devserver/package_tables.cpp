/*
 * Reads table files of a package into the process's own tables by way of the registrations in
 * config::LoadingTables. LoadFightTables walks that list and calls LoadPackageTable for each file
 * that exists; LoadPackageTable sees to the key first, then reads the file whole and hands its
 * bytes to the table.
 */
#include "package_tables.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "config/csv_table.h"
#include "config/rows/hero_tables.h"
#include "config/table_key.h"
#include "config/table_registry.h"
#include "engine/log.h"

namespace devserver {

namespace {

std::string TablePath(const std::string& packageFolder, std::string_view name) {
  return packageFolder + "/GUI/DataTable/" + std::string(name) + ".bytes";
}

}  // namespace

void LoadFightTables(const std::string& packageFolder) {
  // The hero table stands for the whole set: once it has rows, nothing is loaded again.
  // LoadPackageTable has no such guard and reloads whenever it is called.
  if (packageFolder.empty() || config::CSVTable<int32_t, DataTables::ConfigHero>::Instance().getDataCount() > 0) return;
  for (const auto& registration : config::LoadingTables()) {
    // A table the package lacks is skipped without a warning, and the result of a load is ignored,
    // so one bad table does not keep the others from loading.
    if (std::filesystem::exists(TablePath(packageFolder, registration.name)))
      LoadPackageTable(packageFolder, registration.name);
  }
}

bool LoadPackageTable(const std::string& packageFolder, std::string_view name) {
  // The package's tables are read with the package's key, as the client's start-up installs it.
  if (config::TableKey().empty()) {
    if (auto key = config::ReadTableKeyFile(std::filesystem::path(packageFolder) / config::kTableKeyFile))
      config::TableKey() = std::move(*key);
    else
      engine::log::Warn("devserver: {} has no {}; its tables cannot be read", packageFolder, config::kTableKeyFile);
  }
  for (const auto& registration : config::LoadingTables()) {
    // The name must match a registration exactly, so the path is only built for a listed table.
    if (registration.name != name) continue;
    const std::string path = TablePath(packageFolder, name);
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
