/*
 * Keeps the tables by name and passes raw file bytes to the one they belong to. A table has to be
 * added before either load function can find it, and LoadTableFile also needs a file reader
 * installed first. Unknown names and unreadable files are logged, while a duplicate registration
 * throws.
 */
#include "data/database.h"

#include <stdexcept>

#include "engine/log.h"
#include "engine/single_instance.h"

namespace {

struct Registered {
  Database::TableMap tables;
  Database::FileReader reader;
};

Database::TableMap& Registry() { return engine::SingleInstance<Registered>::Get().tables; }
Database::FileReader& Reader() { return engine::SingleInstance<Registered>::Get().reader; }

}  // namespace

const Database::TableMap& Database::tables() { return Registry(); }

void Database::AddTable(config::IBaseTable& table) {
  const std::string& name = table.Name();
  // Checked first because emplace would silently keep the old entry.
  if (Registry().count(name) != 0) {
    throw std::invalid_argument("Database.AddTable: a table named " + name + " is already registered");
  }
  // The registry shares ownership, so the table must already be held by a shared_ptr; otherwise
  // shared_from_this throws.
  Registry().emplace(name, table.shared_from_this());
}

void Database::LoadTable(const std::string& name, std::span<uint8_t> bytes) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    engine::log::Error("TABLE:{} not created", name);
    return;
  }
  it->second->LoadTable(bytes);
}

std::shared_ptr<config::IBaseTable> Database::FindTable(std::string_view name) {
  auto it = Registry().find(std::string(name));
  return it == Registry().end() ? nullptr : it->second;
}

void Database::SetFileReader(FileReader reader) { Reader() = std::move(reader); }

bool Database::LoadTableFile(const std::string& name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    engine::log::Error("TABLE:{} not created", name);
    return false;
  }
  const std::string path = "GUI/DataTable/" + name + ".bytes";
  // An unset reader counts as an unreadable file, since calling an empty std::function would
  // throw.
  std::optional<std::vector<uint8_t>> bytes = Reader() ? Reader()(path) : std::nullopt;
  if (!bytes) {
    engine::log::Error("Table {}: cannot read {}", name, path);
    return false;
  }
  return it->second->LoadTable(*bytes);
}

void Database::ResetForTests() {
  // Tables are reset while the registry can still reach them.
  for (auto& [name, table] : Registry()) table->ResetForTests();
  engine::SingleInstance<Registered>::Reset();
}
