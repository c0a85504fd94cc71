// Hero handlers: one row per operation reply through the dispatcher, then the list reply that
// rebuilds every record, the chip pushes, the skill sort and the fly-up stage choice.
#include <gtest/gtest.h>

#include <functional>

#include "config/rows/hero_growth_tables.h"
#include "data/hero_info.h"
#include "handler_rows.h"
#include "proto/Hero.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;

// Supplies a small hero table and fly-up table in place of real data, so that the expected
// records, chip counts and stages can be worked out by hand.
class HeroTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Heroes 20001 and 20002 share chip 21001.
    LoadRows<DataTables::ConfigHero>({{{"id", {"20001"}}, {"chipId", {"21001"}}},
                                      {{"id", {"20002"}}, {"chipId", {"21001"}}},
                                      {{"id", {"20003"}}, {"chipId", {"21003"}}}},
                                     {{"fate", 0}, {"Changefate", 0}});  // no pair lists: the later columns stay in place
    // The level in a fly-up reply is the id of one of these rows, not their level column. Rows 2
    // and 3 share level 6 and differ only in step, so the FlyUp cases show that the step matters
    // too.
    LoadRows<DataTables::ConfigHeroFlyUp>({{{"id", {"1"}}, {"level", {"5"}}},
                                           {{"id", {"2"}}, {"level", {"6"}}, {"step", {"1"}}},
                                           {{"id", {"3"}}, {"level", {"6"}}, {"step", {"2"}}},
                                           {{"id", {"4"}}, {"level", {"7"}}}});
  }
  data::BagInfo& bag() { return *game().bagInfo; }
  // Dereferences the lookup unchecked, so the id must be in the table above and a list reply must
  // already have built the records.
  data::HeroInfo& hero(int32_t hid) { return *bag().GetHeroInfo(hid); }
};

// Hides the Send of handler_rows.h inside this namespace; the receiver takes the fixture, as
// `OpCase::receive` requires, but goes straight to the dispatcher.
template <class M>
std::function<void(HandlerTest&)> Send(std::function<void(M&)> fill) {
  // `fill` is captured by copy because the receiver is stored in a static table and runs long
  // after the argument has gone.
  return [fill](HandlerTest&) {
    M m;
    fill(m);
    net::MessageDispatcher::Instance().Dispatch(m.cmd(), net::Serialize(m));
  };
}

// Appends without merging or ordering, which the skill sort test relies on to send its keys out of
// order.
void Item(google::protobuf::RepeatedPtrField<pb::IntIntEntry>* list, int32_t key, int32_t value) {
  auto* e = list->Add();
  e->set_key(key);
  e->set_value(value);
}

// The rows fill this by position, so a member inserted in the middle would shift the values of
// every row. The last two have defaults and can be left out.
struct OpCase {
  const char* name;
  std::function<void(HandlerTest&)> receive;
  Strings open;
  Strings calls;
  Strings sounds;
  Strings notes = {};
  std::vector<std::vector<std::pair<int32_t, int32_t>>> awards = {};
};

class EveryHeroOperation : public HeroTest, public ::testing::WithParamInterface<OpCase> {};

// All four recordings are compared in every case, so a row with empty lists, such as
// "LevelUpWithItsWindowClosed", asserts that the reply had no visible effect.
TEST_P(EveryHeroOperation, CallsTheWindowsAndPlaysItsSound) {
  const OpCase& c = GetParam();
  windows->Set("RoleinfoUI", State::Hidden);  // reached by the found calls only
  for (const auto& w : c.open) windows->Set(w, State::Open);
  c.receive(*this);
  EXPECT_EQ(windows->calls, c.calls);
  EXPECT_EQ(windows->sounds, c.sounds);
  EXPECT_EQ(windows->notes, c.notes);
  EXPECT_EQ(windows->awards, c.awards);
}

// Shared by the rows with the window open and closed, so the window is all that differs. It has to
// stand above the table, which copies it during static initialization.
const auto kLevelUp = Send<pb::PBHeroLevelUpResponse>([](auto&) {});
const auto kReborn = Send<pb::PBHeroRebornResponse>([](auto& m) { Item(m.mutable_items(), 1, 300); });

// The calls are listed in the order they must happen, which need not be the order of the open
// windows: for "Awake" the success window is called before the awake window, and RoleinfoUI last.
const OpCase kOpCases[] = {
    {"LevelUp", kLevelUp, {"RoleinfoUI_LevelUpUI"},
     {"RoleinfoUI_LevelUpUI.ReceiveHeroLevelUpResponse()", "RoleinfoUI.ShowLevel()"}, {"levelup"}},
    {"LevelUpWithItsWindowClosed", kLevelUp, {}, {}, {}},
    {"LevelUpResult", Send<pb::PBHeroLevelUpResponse>([](auto& m) { m.set_result("金币不足"); }),
     {"RoleinfoUI_LevelUpUI"}, {}, {}, {"金币不足"}},
    {"StarUp", Send<pb::PBHeroStarUpResponse>([](auto&) {}), {"RoleinfoUI_UpStarUI"},
     {"RoleinfoUI_UpStarUI.ReceiveHeroStarUpResponse()", "RoleinfoUI.RefreshStarUp()"}, {"heroStar"}},
    {"Awake", Send<pb::PBHeroAwakeResponse>([](auto&) {}), {"RoleinfoUI_AwakeUI", "AwakeSuccesUI"},
     {"AwakeSuccesUI.ShowAwakeInfo()", "RoleinfoUI_AwakeUI.ReceiveHeroAwakeResponse()", "RoleinfoUI.Showinfo()"},
     {"heroAwake"}},
    {"Reborn", kReborn, {"HeroRebornUI"}, {"HeroRebornUI.Refreshinfo()"}, {"herorebrith"}, {}, {{{1, 300}}}},
    {"RebornResult", Send<pb::PBHeroRebornResponse>([](auto& m) {
       // The items are sent along with a refusal to show that they are not awarded: only the note
       // may appear.
       m.set_result("英雄未升级");
       Item(m.mutable_items(), 1, 300);
     }),
     {"HeroRebornUI"}, {}, {}, {"英雄未升级"}},
    {"ChipsDecompose", Send<pb::PBChipsDecomposeResponse>([](auto& m) { Item(m.mutable_items(), 1, 20); }), {},
     {}, {"herobreak"}, {}, {{{1, 20}}}},
    {"FlyUpChange", Send<pb::PBHeroFlyUpChangeResponse>([](auto& m) {
       // The two numbers are distinct so that swapped arguments would show: the call must read
       // (20001, 3).
       m.set_hid(20001);
       m.set_level(3);
     }),
     {"HeroFlyUpJinjieUI"}, {"HeroFlyUpJinjieUI.ShowRefresh(20001, 3)"}, {}},
    {"Combine", Send<pb::PBHeroCombineResponse>([](auto& m) { m.set_hid(20003); }),
     {"ShowBoxModelUI", "RoleBookUI"}, {"ShowBoxModelUI.ShowHero(20003)", "RoleBookUI.RefreshHero()"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, EveryHeroOperation, ::testing::ValuesIn(kOpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroTest, ListReplyRebuildsEveryRecordFromTheTable) {
  pb::PBHeroListResponse first;
  auto* owned = first.add_heros();
  owned->set_hid(20003);
  // The first attribute is the hero's level, here 30; the second half of the test expects it to
  // fall back to 1.
  for (int v : {30, 5, 2, 1, 0}) owned->add_attrs(v);
  first.add_heros()->set_hid(29999);  // no table row: ignored
  // The same chip twice, with 4 and then 7: the expected 7 rules out both a sum of 11 and keeping
  // the first entry.
  for (auto [cid, num] : {std::pair{21001, 4}, {21001, 7}}) {
    auto* chip = first.add_chips();
    chip->set_cid(cid);
    chip->set_num(num);
  }
  Receive(first);
  // One record for each table row, owned or not, and none for 29999. It is an ASSERT because the
  // lines below dereference these records.
  ASSERT_EQ(bag().heroInfoDic.size(), 3u);
  EXPECT_EQ(hero(20001).heroChipCount, 7);  // the last matching entry counts
  EXPECT_EQ(hero(20002).heroChipCount, 7);
  EXPECT_TRUE(hero(20003).haveThisHero);
  EXPECT_EQ(hero(20003).attrs->Get(0), 30);

  // A list reply replaces the earlier state instead of merging with it.
  Receive(pb::PBHeroListResponse());  // empty: nothing owned, level 1, no chips
  for (int32_t hid : {20001, 20002, 20003}) {
    EXPECT_FALSE(hero(hid).haveThisHero) << hid;
    EXPECT_EQ(hero(hid).attrs->Get(0), 1) << hid;
    EXPECT_EQ(hero(hid).heroChipCount, 0) << hid;
  }
}

TEST_F(HeroTest, PushClearsASharedChipOnBothHeroesAndDropsTheirTables) {
  // Builds the records that the pushes then change.
  Receive(pb::PBHeroListResponse());
  pb::PBRefreshHeroList gain;
  gain.add_heros()->set_hid(20001);
  auto* chip = gain.add_chips();
  // 21003 belongs to 20003, which is not among the pushed heroes: chips are matched through the
  // table, not through the hero list beside them.
  chip->set_cid(21003);
  chip->set_num(9);
  Receive(gain);
  EXPECT_TRUE(hero(20001).haveThisHero);
  EXPECT_EQ(hero(20003).heroChipCount, 9);

  // Gives both heroes a count and a table first, so that finding 0 and null afterwards proves the
  // push cleared them.
  for (int32_t hid : {20001, 20002}) {
    hero(hid).heroChipCount = 5;
    hero(hid).lt = std::make_shared<script::Ref>();
  }
  pb::PBRefreshHeroList lose;
  // A single chip id has to reach both heroes that share it, while the 9 chips of 20003 stay.
  lose.add_chipids(21001);
  Receive(lose);
  for (int32_t hid : {20001, 20002}) {
    EXPECT_EQ(hero(hid).heroChipCount, 0) << hid;
    EXPECT_EQ(hero(hid).lt, nullptr) << hid;
  }
  EXPECT_EQ(hero(20003).heroChipCount, 9);
}

TEST_F(HeroTest, SkillPushSortsTheBonusesButNotTheSpecials) {
  pb::PBRefreshHeroSkill push;
  auto* skill = push.add_skills();
  // Each value is ten times its key, so the check below can tell whether whole entries moved: 5,
  // 1, 3 must become 1, 3, 5 with values 10, 30, 50.
  for (int key : {5, 1, 3}) Item(skill->mutable_info(), key, key * 10);
  auto* special = push.add_special();
  for (int key : {9, 2}) Item(special->mutable_info(), key, 0);
  Receive(push);
  const auto& info = game().heroSkillList->Get(0).info();
  ASSERT_EQ(info.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(info.Get(i).value(), info.Get(i).key() * 10);
  EXPECT_EQ(std::vector<int>({info.Get(0).key(), info.Get(1).key(), info.Get(2).key()}), std::vector<int>({1, 3, 5}));
  // Sent as 9, 2; a sort would have put 2 first.
  EXPECT_EQ(game().herospecialSkillList->Get(0).info(0).key(), 9);
}

struct FlyCase {
  int32_t level;  // the reply's level: the fly-up row
  const char* call;
  const char* sound;
};

class FlyUp : public HeroTest, public ::testing::WithParamInterface<FlyCase> {};

// Both windows are open, so the top is refreshed in every case and only the second call and the
// sound depend on the row.
TEST_P(FlyUp, RowStageChoosesTheRefresh) {
  const FlyCase& c = GetParam();
  for (const char* w : {"FlyUpUI", "HeroFlyUpJinjieUI"}) windows->Set(w, State::Open);
  pb::PBHeroFlyUpResponse reply;
  reply.set_hid(20001);
  reply.set_level(c.level);
  Receive(reply);
  const std::string args = "(20001, " + std::to_string(c.level) + ")";
  EXPECT_EQ(windows->calls, (Strings{"FlyUpUI.ShowTop" + args, "HeroFlyUpJinjieUI." + std::string(c.call) + args}));
  EXPECT_EQ(windows->sounds, Strings{c.sound});
}

INSTANTIATE_TEST_SUITE_P(Rows, FlyUp,
                         ::testing::Values(FlyCase{1, "ShowRefresh", "heroStar"}, FlyCase{2, "ShowRefresh", "heroStar"},
                                           FlyCase{3, "CreatRefresh", "heroAwake"},
                                           FlyCase{4, "CreatRefresh", "heroAwake"}));

TEST_F(HeroTest, FlyUpWithoutARowStopsAfterTheTop) {
  for (const char* w : {"FlyUpUI", "HeroFlyUpJinjieUI"}) windows->Set(w, State::Open);
  pb::PBHeroFlyUpResponse reply;
  // The hero id is left unset, hence the 0 in the expected call. No row has id 99, so the open
  // HeroFlyUpJinjieUI gets no call and no sound plays.
  reply.set_level(99);
  Receive(reply);
  EXPECT_EQ(windows->calls, Strings{"FlyUpUI.ShowTop(0, 99)"});
  EXPECT_TRUE(windows->sounds.empty());
}

// With the window not yet loaded the hero cannot be shown at once: the handler opens it and the
// call waits until loading finishes.
TEST_F(HeroTest, CombineWithTheShowClosedOpensItAndShowsAfterLoading) {
  pb::PBHeroCombineResponse reply;
  reply.set_hid(20002);
  Receive(reply);
  EXPECT_EQ(game().CurGetCardState, -1);
  EXPECT_EQ(windows->opened, Strings{"ShowBoxModelUI"});
  // Checked before FinishLoading, since a call made too early would look the same at the end.
  EXPECT_TRUE(windows->calls.empty());
  windows->FinishLoading("ShowBoxModelUI");
  EXPECT_EQ(windows->calls, Strings{"ShowBoxModelUI.ShowHero(20002)"});
}

}  // namespace
}  // namespace handlers::testing
