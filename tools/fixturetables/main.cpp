// fixturetables: writes the readable table sources (".tsv") of chosen sections of a fight fixture
// file, through the same row builder the tests load them with, so the sample package's fight
// tables are written by the builder the tests use rather than by a second one.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>

#include "config/rows/play_tables.h"
#include "table_rows.h"

int main(int argc, char** argv) {
  CLI::App app{"Fight fixture sections -> table sources"};
  std::string fixture, outDir;
  std::vector<std::string> tables;
  app.add_option("fixture", fixture, "fixture file ([Table] sections of name=value rows)")->required();
  app.add_option("out", outDir, "folder for <Table>.tsv")->required();
  app.add_option("tables", tables, "sections to write")->required();
  CLI11_PARSE(app, argc, argv);

  using namespace DataTables;
  using fight::testing::RowsText;
  using Text = std::function<std::string(const std::vector<std::string>&)>;
  const std::map<std::string, Text> writers = {
      {"ConfigSkill", RowsText<ConfigSkill>},
      {"ConfigSkillEvent", RowsText<ConfigSkillEvent>},
      {"ConfigSkillEventGroup", RowsText<ConfigSkillEventGroup>},
      {"ConfigPlay", RowsText<ConfigPlay>},
      {"ConfigHero", RowsText<ConfigHero>},
      {"ConfigHeroAttr", RowsText<ConfigHeroAttr>},
      {"ConfigMonster", RowsText<ConfigMonster>},
      {"ConfigMonsterAttr", RowsText<ConfigMonsterAttr>},
      {"ConfigMonsterGroup", RowsText<ConfigMonsterGroup>},
      {"ConfigRoleResourceTable", RowsText<ConfigRoleResourceTable>},
      {"ConfigDungeon", RowsText<ConfigDungeon>},
      {"ConfigAtkTypeModel", RowsText<ConfigAtkTypeModel>},
      {"ConfigEffectTable", RowsText<ConfigEffectTable>},
  };
  fight::testing::FixtureSections sections;
  if (!fight::testing::ReadFixtureSections(fixture, sections)) {
    std::cerr << "cannot read " << fixture << "\n";
    return 1;
  }
  for (const std::string& name : tables) {
    auto w = writers.find(name);
    auto rows = sections.rows.find(name);
    if (w == writers.end() || rows == sections.rows.end()) {
      std::cerr << "no table or section " << name << "\n";
      return 1;
    }
    std::ofstream out(std::filesystem::path(outDir) / (name + ".tsv"), std::ios::binary);
    out << w->second(rows->second);
    if (!out) return 1;
  }
  return 0;
}
