// Table rows for fight fixtures, written as "name=value" pairs (lists "a,b,c", pair lists
// "k:v,k:v"). The builder turns them into the table file the real reader parses, so the engine
// sees rows exactly as it would from a package. A fixture file holds "[Table]" section lines
// followed by such rows; '#' starts a comment line. Used by the tests and the benchmark.
#pragma once

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/csv_table.h"
#include "engine/text.h"
#include "fight/fight_tables.h"

namespace fight::testing {

using engine::Split;

inline std::map<std::string, std::string> ParseRow(const std::string& row) {
  std::map<std::string, std::string> cells;
  std::istringstream in(row);
  std::string token;
  while (in >> token) {
    const auto eq = token.find('=');
    if (eq == std::string::npos) continue;
    cells[token.substr(0, eq)] = token.substr(eq + 1);
  }
  return cells;
}

// The table file text of `rows` for row type T, as a package ships it before scrambling.
template <class T>
std::string RowsText(const std::vector<std::string>& rows) {
  const auto columns = config::ColumnInfosOf<T>();
  std::vector<std::map<std::string, std::string>> parsed;
  for (const auto& r : rows) parsed.push_back(ParseRow(r));
  std::map<std::string, size_t> widths;
  for (const auto& c : columns) {
    if (!config::IsList(c.kind)) continue;
    size_t w = 0;
    for (const auto& p : parsed) {
      auto it = p.find(std::string(c.name));
      if (it != p.end() && !it->second.empty()) w = std::max(w, Split(it->second, ',').size());
    }
    widths[std::string(c.name)] = w;
  }
  std::string text = "title\n";
  bool first = true;
  auto cell = [&](std::string& line, const std::string& v) {
    if (!first) line += '\t';
    line += v;
    first = false;
  };
  std::string header;
  for (const auto& c : columns) {
    const std::string name(c.name);
    if (!config::IsList(c.kind)) {
      cell(header, name);
      continue;
    }
    for (size_t k = 0; k < widths[name]; ++k) {
      for (int e = 0; e < config::CellsPerElement(c.kind); ++e) cell(header, "x:" + name + "." + std::to_string(k));
    }
  }
  text += header + "\n";
  for (const auto& p : parsed) {
    std::string line;
    first = true;
    for (const auto& c : columns) {
      const std::string name(c.name);
      auto it = p.find(name);
      const std::string value = it == p.end() ? "" : it->second;
      if (!config::IsList(c.kind)) {
        cell(line, value);
        continue;
      }
      std::vector<std::string> elems = value.empty() ? std::vector<std::string>{} : Split(value, ',');
      for (size_t k = 0; k < widths[name]; ++k) {
        const std::string elem = k < elems.size() ? elems[k] : "";
        if (config::CellsPerElement(c.kind) == 1) {
          cell(line, elem);
        } else {
          auto parts = Split(elem, ':');
          for (int e = 0; e < config::CellsPerElement(c.kind); ++e) {
            cell(line, size_t(e) < parts.size() ? parts[size_t(e)] : "");
          }
        }
      }
    }
    text += line + "\n";
  }
  return text;
}

// Loads `rows` into the table of row type T, replacing what it held.
template <class T>
bool LoadRows(const std::vector<std::string>& rows) {
  const std::string text = RowsText<T>(rows);
  auto& table = config::CSVTable<int, T>::Instance();
  table.ResetForTests();
  std::vector<uint8_t> bytes(text.begin(), text.end());
  return table.LoadTable(std::span<const uint8_t>(bytes), "fixture", [](const T& r) { return r.id; }, false);
}

// Every table the engine reads, emptied.
inline void ClearTables() {
  using namespace DataTables;
  config::CSVTable<int, ConfigSkill>::Instance().ResetForTests();
  config::CSVTable<int, ConfigSkillEvent>::Instance().ResetForTests();
  config::CSVTable<int, ConfigSkillEventGroup>::Instance().ResetForTests();
  config::CSVTable<int, ConfigBuff>::Instance().ResetForTests();
  config::CSVTable<int, ConfigBuffEffect>::Instance().ResetForTests();
  config::CSVTable<int, ConfigBuffType>::Instance().ResetForTests();
  config::CSVTable<int, ConfigClass>::Instance().ResetForTests();
  config::CSVTable<int, ConfigGlobal>::Instance().ResetForTests();
  config::CSVTable<int, ConfigPlay>::Instance().ResetForTests();
  config::CSVTable<int, ConfigHero>::Instance().ResetForTests();
  config::CSVTable<int, ConfigHeroAttr>::Instance().ResetForTests();
  config::CSVTable<int, ConfigMonster>::Instance().ResetForTests();
  config::CSVTable<int, ConfigMonsterAttr>::Instance().ResetForTests();
  config::CSVTable<int, ConfigMonsterGroup>::Instance().ResetForTests();
  config::CSVTable<int, ConfigRoleResourceTable>::Instance().ResetForTests();
  tables::ResetGlobalWarnings();
}

// A fixture file's sections in file order: "[ConfigSkill]" lines switch the table, other lines
// are rows; '#' starts a comment line.
struct FixtureSections {
  std::vector<std::string> order;
  std::map<std::string, std::vector<std::string>> rows;
};

inline bool ReadFixtureSections(const std::string& path, FixtureSections& out) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line, current;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      current = line.substr(1, line.find(']') - 1);
      if (!out.rows.count(current)) out.order.push_back(current);
      out.rows[current];
      continue;
    }
    out.rows[current].push_back(line);
  }
  return true;
}

// Loads a fixture file of the engine's tables.
inline bool LoadFixtureFile(const std::string& path) {
  FixtureSections sections;
  if (!ReadFixtureSections(path, sections)) return false;
  using namespace DataTables;
  for (const auto& name : sections.order) {
    const auto& rows = sections.rows[name];
    bool ok = true;
    if (name == "ConfigSkill") ok = LoadRows<ConfigSkill>(rows);
    else if (name == "ConfigSkillEvent") ok = LoadRows<ConfigSkillEvent>(rows);
    else if (name == "ConfigSkillEventGroup") ok = LoadRows<ConfigSkillEventGroup>(rows);
    else if (name == "ConfigBuff") ok = LoadRows<ConfigBuff>(rows);
    else if (name == "ConfigBuffEffect") ok = LoadRows<ConfigBuffEffect>(rows);
    else if (name == "ConfigBuffType") ok = LoadRows<ConfigBuffType>(rows);
    else if (name == "ConfigClass") ok = LoadRows<ConfigClass>(rows);
    else if (name == "ConfigGlobal") ok = LoadRows<ConfigGlobal>(rows);
    else if (name == "ConfigPlay") ok = LoadRows<ConfigPlay>(rows);
    else if (name == "ConfigHero") ok = LoadRows<ConfigHero>(rows);
    else if (name == "ConfigHeroAttr") ok = LoadRows<ConfigHeroAttr>(rows);
    else if (name == "ConfigMonster") ok = LoadRows<ConfigMonster>(rows);
    else if (name == "ConfigMonsterAttr") ok = LoadRows<ConfigMonsterAttr>(rows);
    else if (name == "ConfigMonsterGroup") ok = LoadRows<ConfigMonsterGroup>(rows);
    else if (name == "ConfigRoleResourceTable") ok = LoadRows<ConfigRoleResourceTable>(rows);
    else ok = false;
    if (!ok) return false;
  }
  return true;
}

}  // namespace fight::testing
