// The forms in which the player data reaches a script: a record's list and map members are the
// record's own collections (live list objects, 0-based, and dictionaries), the store's record
// readers hand out tables of the record's fields, and the grouped views hand out their own lists.
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data_fixture.h"
#include "script_fixture.h"

namespace data {
namespace {

using namespace DataTables;
using testing::Make;
using testing::OnWire;

class ScriptFormsTest : public testing::ScriptTablesTest {};

TEST_F(ScriptFormsTest, ListAndMapMembersAreTheRecordsOwn) {
  pb::PBPlayerInfo msg;
  for (int32_t v : {0, 7, 9}) msg.add_attrs(v);
  game().player->SetPlayerInfo(OnWire(msg));
  Run(R"(
    local a = Database.game.player.attrs
    assert(a.Count == 3 and a[0] == 0 and a[1] == 7 and a[3] == nil)
    a[2] = 11
    local b = Database.game.boxes
    assert(b.Count == 0 and b[0] == nil)
    local teams = Database.game.teamListInfo
    assert(teams.Count == 6 and teams[6] == nil)
    teams[0].formation:Add(3)
    Database.game.readlt:Add("packet 1")
    local d = Database.game.RedStateDic
    assert(d[5] == false and d[100] == nil)
    d[5] = true
    Database.game.vanityInfo.myawardsdic[3] = 9
  )");
  EXPECT_EQ(game().player->attrs->Get(2), 11);
  EXPECT_EQ(game().teamListInfo[0]->formation->size(), 1);
  EXPECT_EQ(game().readlt, std::vector<std::string>{"packet 1"});
  EXPECT_TRUE(game().RedStateDic.at(5));
  EXPECT_EQ(game().vanityInfo->myawardsdic.at(3), 9);
}

TEST_F(ScriptFormsTest, StoreRecordReadersHandOutTablesOfTheRecord) {
  game().player->level = 30;
  game().manorinfo[0]->iswish = 1;
  Run(R"(
    local p = Database.GetPlayerInfo()
    assert(type(p) == "table" and p.level == 30)
    p.level = 99
    assert(Database.GetmailsTable(5) == nil and Database.GetShopItemById(45) == nil)
    Database.GetManorInfoTable(0).iswish = 5
    Database.GetManorInfo(0).theme = 8
  )");
  EXPECT_EQ(game().player->level, 30) << "a write to the table stays in the table";
  EXPECT_EQ(game().manorinfo[0]->iswish, 1);
  EXPECT_EQ(game().manorinfo[0]->theme, 8) << "the unconverted record is the live one";
}

}  // namespace
}  // namespace data
