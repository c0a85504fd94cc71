// The feature and activity rules at their edges, from a real Lua state.
#include <gtest/gtest.h>

#include "query_fixture.h"

namespace queries {
namespace {

using namespace DataTables;
using data::testing::Make;

// Each test puts progress, claim marks and config rows just at or beside a threshold, then asks
// the matching Database rule through Lua. Several rules do two things, returning an answer and
// storing it in RedStateDic, so those tests check both the returned text and the stored key. Cases
// share one fixture state within a test, which is why lists are cleared or overwritten before the
// next case.
class FeatureTest : public testing::QueryTest {
 protected:
  void SetUp() override {
    QueryTest::SetUp();
    game().OnEnter();
    player().level = 10;
  }
  // Indexing a map adds a missing key as false, so a key that was never written reads as not red.
  bool Key(int32_t key) { return game().RedStateDic[key]; }
};

TEST_F(FeatureTest, DailyTaskChests) {
  struct Case {
    int32_t score;
    std::vector<int32_t> receive;
    bool red;
  };
  const Case cases[] = {
      {70, {1, 0, 0}, true},    // the second chest is reached and not taken
      {69, {1, 0, 0}, false},
      {100, {1, 1, 1}, false},  // all taken
      {100, {1, 1, 1, 0}, true},  // a further chest needs 100
  };
  for (const Case& c : cases) {
    game().dailyTaskInfo->score = c.score;
    // Add appends, so without this Clear the claim marks of earlier cases would remain in front of
    // the new ones.
    game().dailyTaskInfo->receive->Clear();
    game().dailyTaskInfo->receive->Add(c.receive.begin(), c.receive.end());
    EXPECT_EQ(Eval("r = Database.DailyTaskRedPoint()"), c.red ? "true" : "false") << c.score;
    EXPECT_EQ(Key(8), c.red);
  }
}

TEST_F(FeatureTest, VipRewardsAndTasks) {
  Load<ConfigVip>({Make<ConfigVip>([](auto& r) { r.id = 1; r.level = 0; r.scoreId = 1; }),
                   Make<ConfigVip>([](auto& r) { r.id = 2; r.level = 1; r.scoreId = 1; }),
                   Make<ConfigVip>([](auto& r) { r.id = 3; r.level = 2; r.scoreId = 1; })});
  // The third goal, 70, is deliberately above the later ones: a score of 60 reaches the last
  // reward while the third is still out of reach, which the last-reward cases need.
  Load<ConfigVipScore>({Make<ConfigVipScore>([](auto& r) {
    r.id = 1;
    for (int z : {10, 20, 70, 40, 50, 60}) r.reward.push_back(TripleIntTerm(0, 0, z));
  })});
  Load<ConfigVipTask>({Make<ConfigVipTask>([](auto& r) { r.id = 1; r.param = 5; })});
  auto& vip = *game().VipInfo;
  // Set needs an existing element, so the single mask entry is created before the loop writes to
  // it.
  vip.reward->Resize(1, 0);
  struct Case {
    const char* name;
    int32_t vipLevel, score, claimed, task;
    bool red;
  };
  const Case cases[] = {
      {"ScoreReachesAnUnclaimedReward", 0, 10, 0, 0, true},
      {"ClaimedRewardsDoNotCount", 0, 25, 0b000011, 0, false},
      // Reward 5 reached, reward 2 unclaimed and short: the last reward waits for the others.
      {"LastRewardWaitsForTheOthers", 0, 60, 0b011011, 0, false},
      {"LastRewardAfterTheOthers", 0, 60, 0b011111, 0, true},
      {"TopLevelOnlyTasks", 2, 60, 0, 0, false},
      {"TaskGoalReached", 2, 0, 0, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Level 2 is the highest ConfigVip row. There a score of 60 with nothing claimed gives no red
    // point, and only a task that reaches its goal of 5 does.
    player().vip = c.vipLevel;
    vip.score = c.score;
    // One integer holds all claims, with bit i for reward i. 0b011011 leaves bits 2 and 5 open:
    // reward 2 needs 70, so at score 60 reward 5 must wait. 0b011111 leaves only reward 5, which
    // 60 reaches.
    vip.reward->Set(0, c.claimed);
    vip.task->Clear();
    vip.task->Add(c.task);
    if (c.vipLevel == 2) vip.reward->Set(0, 0);
    EXPECT_EQ(Eval("r = Database.CheckVipScoreGet()"), c.red ? "true" : "false");
    EXPECT_EQ(Key(13), c.red);
  }
}

TEST_F(FeatureTest, AchievementPagesAndPointLevels) {
  Load<ConfigAchieveTask>({Make<ConfigAchieveTask>([](auto& r) { r.id = 1; r.type = 1; r.finish = 28; r.param = {0, 5}; }),
                           Make<ConfigAchieveTask>([](auto& r) { r.id = 2; r.type = 4; r.param = {3, 0, 2}; })});
  // Appends to game().achieve, so the test clears that list before it sets up a second group of
  // tasks.
  auto task = [&](int32_t cfg, int32_t last, std::vector<int32_t> param) {
    auto t = std::make_shared<data::AchieveTask>();
    t->cfg = cfg;
    t->last = last;
    t->param->Add(param.begin(), param.end());
    game().achieve.push_back(t);
  };
  const char* flags = "local f = Database.GetAchieveRedPoint() r = '' for i = 1, #f do r = r .. (f[i] and 1 or 0) end";
  task(1, 0, {0});  // progress 0 does not mark a finish-28 task
  EXPECT_EQ(Eval(flags), "00000");
  EXPECT_FALSE(Key(16));
  game().achieve.clear();
  task(1, 0, {1});
  task(2, 0, {1, 1});  // type 4: two goals above 0, two values
  // The five flags are indexed by achievement type: tasks of types 1 and 4 light the first and
  // fourth.
  EXPECT_EQ(Eval(flags), "10010");
  EXPECT_TRUE(Key(16));
  EXPECT_TRUE(game().IsJudgeAchieveRed);

  Load<ConfigAchieveCount>({Make<ConfigAchieveCount>([](auto& r) { r.id = 1; r.point = 10; }),
                            Make<ConfigAchieveCount>([](auto& r) { r.id = 2; r.point = 20; }),
                            Make<ConfigAchieveCount>([](auto& r) { r.id = 3; r.point = 30; })});
  game().point = 25;
  game().reward->Add(1);
  // 15 points lie between rows 1 and 2 and give 2, the row being worked towards. 99 lies past the
  // last row and stays at 3. GetPointLevel also stores its answer in pointLevel.
  EXPECT_EQ(Eval("r = Database.GetPointLevel() .. '/' .. Database.GetAchieveLevel(15) .. '/' .. Database.GetAchieveLevel(99)"),
            "2/2/3");
  EXPECT_EQ(game().pointLevel, 2);
}

TEST_F(FeatureTest, CardDrawFlagsAndFreeBox) {
  Load<ConfigSystemOpen>({Make<ConfigSystemOpen>([](auto& r) { r.id = 37; r.open = 1; })});
  const char* flags = "local f = Database.GetCardRedPoint() r = '' for i = 1, #f do r = r .. (f[i] and 1 or 0) end";
  EXPECT_EQ(Eval(flags), "000");
  for (int i = 0; i < 2; ++i) game().boxes->Add();  // fewer than three boxes: no free draw
  EXPECT_EQ(Eval(flags), "000");
  game().boxes->Add()->set_freetime(1'000'000);  // due now on the fixture's clock
  EXPECT_EQ(Eval(flags), "001");
  // One unit past the fixture's clock, the same third box is no longer due, so the comparison
  // includes the exact moment.
  game().boxes->Mutable(2)->set_freetime(1'000'001);
  EXPECT_EQ(Eval(flags), "000");
}

TEST_F(FeatureTest, ActivityRulesAtTheirEdges) {
  // Returns the shared record that it stored, so later edits through the returned pointer are seen
  // by the next query.
  auto add = [&](const std::string& key, int32_t type) {
    auto a = std::make_shared<data::ActivityInfo>();
    a->type = type;
    game().activityinfo->allActivityInfodic[key] = a;
    return a;
  };
  auto single = add("1_1", 1);
  single->islook = true;
  auto* step = single->achieve->Add();
  // Two completions against one received leave one to collect, which makes this activity red.
  step->set_complete(2);
  step->set_receive(1);
  auto god = add("23_1", 23);
  god->islook = true;
  // The low 32 bits of 2^33 are 0, so a narrowed limit would count 5 as enough. Compared in full,
  // 5 is far below 8589934592 and the answer is false.
  auto* goal = god->achieve->Add();
  goal->set_limit(int64_t(1) << 33);  // past 32 bits: compared as 64-bit values
  goal->set_complete(5);
  auto exchange = add("25_1", 25);
  exchange->islook = true;
  auto* offer = exchange->exchange->Add();
  auto* held = offer->add_costs();
  held->set_key(10001);
  held->set_value(1);
  offer->add_costs()->set_key(10002);  // not held
  auto item = std::make_shared<data::pb::PBItemInfo>();
  item->set_num(99);
  bag().allPropInfo[10001] = item;
  auto susu = add("19_1", 19);
  game().VipInfo->month = 4;
  auto box = add("20_1", 20);
  box->value = 3;
  Load<ConfigGlobal>({Make<ConfigGlobal>([](auto& r) { r.id = 40101; r.param = 9; }),
                      Make<ConfigGlobal>([](auto& r) { r.id = 40102; r.param = 5; })});
  // Six rules are asked in one snippet, so the answers read in call order. The last key does not
  // exist and gives false instead of an error.
  EXPECT_EQ(Eval("r = tostring(Database.GetEverydaySinglePay('1_1')) .. tostring(Database.IsCanActivityGOD('23_1')) .. "
                 "tostring(Database.IsCanExchange('25_1')) .. tostring(Database.CheckSuSuRed('19_1')) .. "
                 "tostring(Database.CheckHongjunBoxRed('20_1')) .. tostring(Database.GetTotalPay('none'))"),
            "truefalsefalsefalsetruefalse");
  // From here the purchase limit is tested: the unheld cost is removed, leaving one that the 99
  // held items cover. With buy at 3, receive at 3 refuses the exchange and receive at 2 allows it.
  offer->set_buy(3);
  offer->set_receive(3);
  offer->mutable_costs()->RemoveLast();
  EXPECT_EQ(Eval("r = Database.IsCanExchange('25_1')"), "false");  // the limit is used up
  offer->set_receive(2);
  EXPECT_EQ(Eval("r = Database.IsCanExchange('25_1')"), "true");
}

}  // namespace
}  // namespace queries
