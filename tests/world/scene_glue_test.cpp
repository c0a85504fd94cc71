// The scene glue's ranking and manor tip: the mole ranking's awards by rank range, and the
// offline yield handed to its window only when there is one.
#include "world/scene_glue.h"

#include <gtest/gtest.h>

#include "../core/game_fixture.h"
#include "../core/table_rows.h"
#include "config/rows/manor_tables.h"

namespace world {
namespace {

using core::testing::LoadRows;

class GlueTest : public core::testing::GameTest {};

TEST_F(GlueTest, MoleRanksTakeTheFirstRangeThatHoldsThem) {
  // Rows 2 and 3 overlap on ranks 5 to 10, which makes the order of the rows matter: rank 10 fits
  // both and must take 502 from the earlier one.
  LoadRows<DataTables::ConfigActMoleRank>({
      {{"id", {"1"}}, {"randUp", {"1"}}, {"randDown", {"1"}}, {"awardID", {"501"}}, {"awardNum", {"30"}}},
      {{"id", {"2"}}, {"randUp", {"2"}}, {"randDown", {"10"}}, {"awardID", {"502"}}, {"awardNum", {"20"}}},
      {{"id", {"3"}}, {"randUp", {"5"}}, {"randDown", {"20"}}, {"awardID", {"503"}}, {"awardNum", {"10"}}},
  });
  struct Case {
    int32_t rank, awardID, awardNum;
  };
  // Both ends of a range count as inside it. Rank 11 is past row 2 and falls to row 3, while 21
  // and 0 lie in no range and keep a zero award.
  const Case cases[] = {{1, 501, 30}, {2, 502, 20}, {10, 502, 20}, {11, 503, 10}, {21, 0, 0}, {0, 0, 0}};
  std::vector<std::shared_ptr<const protobuf::PBMoleRankItemInfo>> items;
  for (const auto& c : cases) {
    auto item = std::make_shared<protobuf::PBMoleRankItemInfo>();
    item->set_rank(c.rank);
    item->set_pid(c.rank + 100);
    item->set_name("p" + std::to_string(c.rank));
    items.push_back(item);
  }
  items.push_back(nullptr);  // a hole in the list is skipped
  const auto list = GetMiceRank(items);
  // Seven items went in and six must come out. Stopping here on a mismatch keeps the loop below
  // from indexing past the cases.
  ASSERT_EQ(list.size(), std::size(cases));
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ((std::tuple(list[i]->rank, list[i]->awardID, list[i]->awardNum)),
              std::tuple(cases[i].rank, cases[i].awardID, cases[i].awardNum));
    EXPECT_EQ(list[i]->pid, cases[i].rank + 100);
    EXPECT_EQ(list[i]->name, "p" + std::to_string(cases[i].rank));
  }
}

TEST_F(GlueTest, TheOfflineTipOpensOnlyWithAYield) {
  std::vector<size_t> handed;
  // Runs inside GetManorOffLineTip, at the moment the window function is called; a failed ASSERT
  // leaves just this lambda, not the test.
  windows->onCall = [&](const std::string& window, const std::string& function, const data::ScriptArgs& args) {
    ASSERT_EQ(window + "." + function, "ManorOffLineTipUI.ShowDetailInfo");
    const auto& entries = std::get<data::Messages>(args.at(0));
    handed.push_back(entries.size());
    auto* first = dynamic_cast<const protobuf::IntIntEntry*>(entries.front().get());
    ASSERT_TRUE(first);
    // Key 10001 comes before key 2, so the entries keep the order they were given in and are not
    // sorted by key.
    EXPECT_EQ((std::tuple(first->key(), first->value())), std::tuple(10001, 3));
  };
  Database::GetManorOffLineTip({});
  EXPECT_TRUE(Take().empty());
  Database::GetManorOffLineTip({{10001, 3}, {2, 50}});
  EXPECT_EQ(Take(), (std::vector<std::string>{"open ManorOffLineTipUI", "call ManorOffLineTipUI.ShowDetailInfo"}));
  // One element of value 2: a single call that carried both entries.
  EXPECT_EQ(handed, std::vector<size_t>{2});
}

}  // namespace
}  // namespace world
