// Manor, guild, competitive-mode, team, mine, activity, ranking and progress records filled
// from encoded replies.
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/hero_queries.h"
#include "data/rows.h"
#include "data/script_bindings.h"
#include "data_fixture.h"
#include "script/state.h"

namespace {

using data::testing::OnWire;
using data::testing::Rows;
using data::testing::SessionTest;
namespace pb = ::protobuf;

// Loads the tables that the manor record reads for its skill views and crop output. The Rows
// members reset their tables when the fixture object is destroyed, so no rows carry over into the
// next test.
class ManorTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // Type 7 (growth) rows out of level order: the views read them by ascending level.
    skills.Add({{"id", {"1"}}, {"type", {"7"}}, {"level", {"2"}}, {"param", {"500"}}});
    skills.Add({{"id", {"2"}}, {"type", {"7"}}, {"level", {"1"}}, {"param", {"100"}}});
    skills.Add({{"id", {"3"}}, {"type", {"5"}}, {"level", {"1"}}, {"param", {"2500"}}});
    crops.Add({{"id", {"30"}}, {"outId", {"1002"}}, {"outNum", {"7"}}});
    // Rates are in ten-thousandths, but not applied alike: upAdd 10000 is a plain factor of 1,
    // while the theme's 5000 is added to 1 and gives 1.5, and param 2500 of skill type 5 gives
    // 1.25.
    fieldUps.Add({{"id", {"1"}}, {"upAdd", {"10000"}}});
    themes.Add({{"id", {"4"}}, {"add", {"5000"}}});
    globals.Add({{"id", {"38004"}}, {"param", {"10000"}}});
  }
  // Takes fields as (level, crop) pairs and skills as (type, level) pairs. The friend and iswish
  // values are fixed, so a test can check that they arrive.
  std::shared_ptr<pb::PBManorHomeResponse> Home(std::vector<std::pair<int, int>> fields,
                                                std::vector<std::pair<int, int>> skillLevels) {
    pb::PBManorHomeResponse reply;
    for (auto [level, crop] : fields) {
      auto* f = reply.add_fields();
      f->set_key(level);
      f->set_value(crop);
    }
    for (auto [type, level] : skillLevels) {
      auto* s = reply.add_skills();
      s->set_key(type);
      s->set_value(level);
    }
    // Protobuf adds the trailing underscore because friend is a C++ keyword.
    reply.set_friend_(31);
    reply.set_iswish(1);
    return OnWire(reply);
  }
  Rows<DataTables::ConfigManorSkill> skills;
  Rows<DataTables::ConfigManorCrops> crops;
  Rows<DataTables::ConfigManorFieldUp> fieldUps;
  Rows<DataTables::ConfigManorTheme> themes;
  Rows<DataTables::ConfigGlobal> globals;
};

TEST_F(ManorTest, EmptyHomeReplyAndSkillRows) {
  auto& manor = *game->manorinfo[0];
  manor.SetPBManorHomeResponse(Home({}, {}));
  EXPECT_TRUE(manor.fields.empty());
  EXPECT_TRUE(manor.skills.empty());
  EXPECT_EQ(manor.friend_, 31);
  EXPECT_EQ(manor.iswish, 1);
  // No skill is learned, yet the single lookup falls back to the level 1 row. The list view does
  // not fall back and stays empty, and type 9 gives null because the table has no row for it.
  ASSERT_TRUE(manor.GetManorSkill(7));
  EXPECT_EQ(manor.GetManorSkill(7)->level, 1);
  EXPECT_TRUE(manor.GetconfigManorSkill(7).empty());
  EXPECT_FALSE(manor.GetManorSkill(9));

  manor.SetPBManorHomeResponse(Home({{1, 0}}, {{7, 1}}));
  // The view holds the current level and the next one. Row 2 is level 1 and row 1 is level 2,
  // hence the ids 2, 1.
  auto rows = manor.GetconfigManorSkill(7);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->id, 2);
  EXPECT_EQ(rows[1]->id, 1);
  manor.skills[7] = 2;
  ASSERT_EQ(manor.GetconfigManorSkill(7).size(), 1u);  // the top level has no next row
}

TEST_F(ManorTest, OperationAndFieldRepliesChangeOnlyWhatTheyName) {
  auto& manor = *game->manorinfo[0];
  manor.SetPBManorHomeResponse(Home({{1, 0}, {2, 30}}, {{7, 1}}));
  pb::PBManorOperationResponse op;
  // Operation type 2 raises the skill named by value by one level, so skill 7 goes from 1 to 2. A
  // skill type that is not in the map is skipped and not inserted, which is why the map still has
  // one entry after the first reply.
  op.set_type(2);
  op.set_value(6);  // a type the manor lacks
  manor.SetPBManorOperationResponse(*OnWire(op));
  EXPECT_EQ(manor.skills, (std::map<int32_t, int32_t>{{7, 1}}));
  op.set_value(7);
  manor.SetPBManorOperationResponse(*OnWire(op));
  EXPECT_EQ(manor.skills[7], 2);

  pb::PBManorFieldResponse field;
  // Field type 1 plants the crop in the field at index fid. With two fields, index 5 is ignored
  // and does not grow the list; index 0 is then accepted.
  field.set_type(1);
  field.set_fid(5);
  field.set_crop(30);
  manor.SetPBManorFieldResponse(*OnWire(field));
  EXPECT_EQ(manor.fields.size(), 2u);
  field.set_fid(0);
  manor.SetPBManorFieldResponse(*OnWire(field));
  EXPECT_EQ(manor.fields[0]->crop, 30);
  // Type 0 raises the field's level by one, here from 1 to 2.
  field.set_type(0);
  manor.SetPBManorFieldResponse(*OnWire(field));
  EXPECT_EQ(manor.fields[0]->level, 2);
}

TEST_F(ManorTest, CropOutputFactors) {
  auto& manor = *game->manorinfo[0];
  // The product is cut to a whole number before it is multiplied by 60. Multiplying 8.8375 first
  // would give 530 in place of 480.
  manor.SetPBManorHomeResponse(Home({{1, 30}}, {{7, 1}, {5, 1}}));
  // 7 * 1 * 1 * (1 + 0.25) * 1 * (1 + 0.01) = 8.8375 -> 8, times 60.
  EXPECT_EQ(manor.GetManorCropsCount(30, 0, /*now=*/1000), 480);
  manor.themes->Add(4);
  // This is the end time of a bonus that doubles the output. The end is exclusive: at 1000 the
  // bonus runs, and at exactly 2000 it is over.
  manor.wuguend = 2000;
  // 7 * 1.5 * 1.25 * 2 * 1.01 = 26.5125 -> 26
  EXPECT_EQ(manor.GetManorCropsCount(30, 0, 1000), 26 * 60);
  EXPECT_EQ(manor.GetManorCropsCount(30, 0, 2000), 13 * 60);  // bonus over: 13.25625
}

TEST_F(ManorTest, CropOutputOnTheSynchronisedClockWithTheSpecialHero) {
  Rows<DataTables::ConfigHero> heroes;
  // The hero's specialId 9 leads to the hero skill of group 9. Its spParam1 of 10000 joins the
  // growth skill's 100, which lifts the growth factor from 1.01 to 2.01 once the hero is owned.
  heroes.Add({{"id", {"20106"}}, {"specialId", {"9"}}});
  Rows<DataTables::ConfigHeroSkill> heroSkills;
  heroSkills.Add({{"id", {"1"}}, {"group", {"9"}}, {"spParam1", {"10000"}}});
  // Without a now argument the output is computed on the synchronised clock, so the hook pins it.
  // The hook is global and has to be cleared at the end of the test, or later tests would keep
  // reading the pinned time.
  data::SynNowTimeHook() = [] { return int64_t(1000); };
  auto& manor = *game->manorinfo[0];
  manor.SetPBManorHomeResponse(Home({{1, 30}}, {{7, 1}, {5, 1}}));
  manor.wuguend = 2000;
  // 7 * 1.25 * 2 * 1.01 = 17.675 while the hero is not owned.
  game->bagInfo->CreateHeroInfo(data::FindRow<DataTables::ConfigHero>(20106));
  // A record created from the configuration row alone does not count as owning the hero. The one
  // set below from a decoded hero message does.
  EXPECT_EQ(manor.GetManorCropsCount(30, 0), 17 * 60);
  pb::PBHeroInfo owned;
  owned.set_hid(20106);
  game->bagInfo->SetHeroInfoDic(20106, OnWire(owned));
  // Growth 100 + 10000: 7 * 1.25 * 2 * 2.01 = 35.175.
  EXPECT_EQ(manor.GetManorCropsCount(30, 0), 35 * 60);
  data::SynNowTimeHook() = [] { return int64_t(2000); };
  EXPECT_EQ(manor.GetManorCropsCount(30, 0), 17 * 60);  // the bonus is over: 17.5875
  data::SynNowTimeHook() = nullptr;
}

TEST_F(SessionTest, ManorFriendListOrder) {
  auto& manor = *game->manorinfo[0];
  struct F {
    int32_t pid, state, online;
  } friends[] = {{9, 1, 1}, {4, 0, 0}, {7, 0, 1}, {2, 0, 1}, {1, 1, 0}};
  for (const auto& f : friends) {
    auto info = std::make_shared<data::FriendInfo>();
    info->pid = f.pid;
    info->state = f.state;
    info->online = f.online;
    manor.friendListInfo->list.push_back(info);
  }
  std::vector<int32_t> order;
  // State comes first, then online before offline, then the lower pid. So 2 and 7 lead with state
  // 0 and online, 4 follows as offline, and 9 stands before 1 because it is online, despite its
  // higher pid.
  for (const auto& f : manor.GetFriendListInfo()) order.push_back(f->pid);
  EXPECT_EQ(order, (std::vector<int32_t>{2, 7, 4, 9, 1}));
  // The second manor record finds its friend through the session, in the list filled on the first
  // record. Pid 4 has state 0 and gives true, pid 9 has state 1 and gives false, and a pid that is
  // not in the list also gives false.
  game->manorinfo[1]->friend_ = 4;
  EXPECT_TRUE(game->manorinfo[1]->GetFriendIsWish(*game));
  game->manorinfo[1]->friend_ = 9;
  EXPECT_FALSE(game->manorinfo[1]->GetFriendIsWish(*game));
  game->manorinfo[1]->friend_ = 99;
  EXPECT_FALSE(game->manorinfo[1]->GetFriendIsWish(*game));
}

// Skill type 2 has ids 11 to 14 for levels 1 to 4, so an expected id shows its level in the last
// digit. Office 1 adds two levels and office 2 adds none. Building row 5 matches the guild level
// set in Home and supplies the maximum level 9.
class GuildSkillTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    for (int level = 1; level <= 4; ++level)
      guildSkills.Add({{"id", {std::to_string(10 + level)}}, {"type", {"2"}}, {"skillLevel", {std::to_string(level)}}});
    guildSkills.Add({{"id", {"21"}}, {"type", {"3"}}, {"skillLevel", {"1"}}});
    offices.Add({{"id", {"1"}}, {"addSkill", {"2"}}});
    offices.Add({{"id", {"2"}}, {"addSkill", {"0"}}});
    buildings.Add({{"id", {"5"}}, {"skillLevel", {"9"}}});
  }
  // Makes player 77 a member with the given job, which selects the office row, and takes the
  // learned skills as (type, level) pairs.
  void Home(int32_t job, std::vector<std::pair<int, int>> learned) {
    pb::PBGuildHomeResponse reply;
    reply.mutable_info()->set_level(5);
    auto* me = reply.add_member();
    me->set_pid(77);
    me->set_job(job);
    for (auto [type, level] : learned) {
      auto* s = reply.add_skills();
      s->set_key(type);
      s->set_value(level);
    }
    game->myguildInfo->SetGuildInfo(OnWire(reply));
  }
  Rows<DataTables::ConfigGuildSkill> guildSkills;
  Rows<DataTables::ConfigGuildOffice> offices;
  Rows<DataTables::ConfigGuildBuilding> buildings;
};

TEST_F(GuildSkillTest, SkillViewByLearnedLevelAndOffice) {
  struct Case {
    int32_t job;
    std::vector<std::pair<int, int>> learned;
    // now is the learned level plus the office bonus, next is one above now, and act is one above
    // the learned level without the bonus. With job 1 and level 1 that is 1 + 2 = 3, then 4, then
    // 2, so the ids are 13, 14 and 12.
    int32_t now, next, act;
  } cases[] = {
      {2, {}, 11, 12, 12},        // an absent type counts as level 1
      {2, {{2, 2}}, 12, 13, 13},
      {2, {{2, 4}}, 14, 14, 14},  // top level: next and act are the last row
      {1, {{2, 3}}, 14, 14, 14},  // the office bonus stops at the last row
      {1, {{2, 1}}, 13, 14, 12},
  };
  for (const auto& c : cases) {
    Home(c.job, c.learned);
    auto view = game->myguildInfo->GetSkillInfo(2, 77);
    ASSERT_TRUE(view.nowskill && view.nextskill && view.actskill);
    EXPECT_EQ(view.nowskill->id, c.now);
    EXPECT_EQ(view.nextskill->id, c.next);
    EXPECT_EQ(view.actskill->id, c.act);
    EXPECT_EQ(view.maxlevel, 9);
  }
  auto all = game->myguildInfo->GetGuildSkillInfo(77);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all.begin()->first, 2);  // table order of first appearance
  // Type 9 is not among the learned skills, so nothing is raised. The value 1 is what the last
  // case of the loop left for type 2, so this check depends on the order of the cases.
  game->myguildInfo->SetSkillInfo(9);
  EXPECT_EQ(game->myguildInfo->skills->Get(0).value(), 1);
}

TEST_F(SessionTest, GuildRefreshReplacesAddsAndRemovesMembers) {
  pb::PBGuildHomeResponse home;
  home.add_member()->set_pid(1);
  home.add_member()->set_pid(2);
  game->myguildInfo->SetGuildInfo(OnWire(home));
  // The push is a change set keyed by pid: member 2 is replaced by the record with level 9, 3 is
  // added and 1 is removed, which leaves two members. Removing 55, who is not a member, has no
  // effect.
  pb::PBGuildInfoRefresh push;
  push.add_attrs(40);
  auto* changed = push.add_members();
  changed->set_pid(2);
  changed->set_level(9);
  push.add_members()->set_pid(3);
  push.add_removes(1);
  push.add_removes(55);
  game->myguildInfo->Refresh(OnWire(push));
  const auto& members = game->myguildInfo->guildMember;
  EXPECT_EQ(members.size(), 2u);
  EXPECT_EQ(members.at(2)->level, 9);
  EXPECT_TRUE(members.count(3));
  EXPECT_EQ(game->myguildInfo->info->attrs->Get(0), 40);
}

TEST_F(SessionTest, CompetitiveModes) {
  auto& fairy = *game->fairylandInfo;
  // A reply without opponents must give a null enemy, not a read of a first entry that does not
  // exist.
  fairy.SetFairylandInfo(OnWire(pb::PBVisionalHomeResponse()));
  EXPECT_TRUE(fairy.oppo.empty());
  EXPECT_FALSE(fairy.GetEnemyInfoNew());
  pb::PBVisionalHomeResponse visional;
  auto* o = visional.add_oppo();
  o->set_pid(1);
  o->add_rolelist()->set_hid(20005);
  o->add_rolelist()->set_hid(20009);
  fairy.SetFairylandInfo(OnWire(visional));
  ASSERT_TRUE(fairy.GetEnemyInfoNew());
  EXPECT_EQ(fairy.GetEnemyInfoNew()->heros, (std::vector<int32_t>{20005, 20009}));

  pb::PBGodFightHomeResponse godHome;
  for (auto [group, wins] : {std::pair{1, 1}, {3, 0}, {12, 1}}) {
    auto* p = godHome.add_players();
    p->set_group(group);
    p->set_wins(wins);
  }
  auto& god = *game->godfightinfo;
  god.homeInfo = std::make_shared<data::GodFighthomeInfo>(OnWire(godHome));
  god.ScreenTofinals();
  // ScreenTogroup builds script tables, so the record classes are registered first and then bound
  // to the state that is passed in.
  data::RegisterScriptClasses();
  script::State lua;
  lua.BindClasses();
  god.ScreenTogroup(lua.L());
  EXPECT_TRUE(god.finalplayers.empty());
  // The eight groups exist even when nobody plays in them, so code that walks the groups finds an
  // empty entry, not a missing one.
  EXPECT_EQ(god.groupPlayersDic.size(), 8u);
  EXPECT_EQ(god.groupPlayersDic[1].size(), 1u);
  EXPECT_EQ(god.groupPlayersDic[3].size(), 1u);
  // One script table per group, group 1 first; the finalist of group 12 is in none.
  ASSERT_EQ(god.groupPlayerstables.size(), 8u);
  for (size_t g = 0; g < 8; ++g)
    EXPECT_EQ(god.groupPlayerstables[g].Length(), g == 0 || g == 2 ? 1 : 0) << "group " << g + 1;
  // With daywins already at 10, a result of 1 does not take it to 11.
  god.homeInfo->daywins = 10;
  god.OnMatchFight(1, 5, 6);
  EXPECT_EQ(god.homeInfo->daywins, 10);
  god.OnMatchFight(0, 5, 6);
  EXPECT_EQ(god.homeInfo->beforwins, 0);

  auto& penglai = *game->pengLaiInfo;
  pb::PBGBattleHomeResponse battle;
  battle.mutable_myguild()->set_gid(1);
  battle.mutable_opguild()->set_gid(2);
  battle.set_state(3);
  penglai.SetPengLaiInfo(OnWire(battle));
  // Holds on to the record from the first reply so that the check below can tell an update from a
  // replacement. A holder of this pointer sees the new score of 50, while opguild becomes null as
  // soon as a reply leaves it out.
  auto mine = penglai.myguild;
  ASSERT_TRUE(penglai.opguild);
  battle.clear_opguild();
  battle.mutable_myguild()->set_gscore(50);
  penglai.SetPengLaiInfo(OnWire(battle));
  EXPECT_FALSE(penglai.opguild);
  EXPECT_EQ(penglai.myguild, mine);  // updated in place
  EXPECT_EQ(mine->gscore, 50);

  auto& boss = *game->Worldbossinfo;
  // No ranks have been set yet, and the call has to leave an empty dictionary in that case.
  boss.SetranksInfoDic();
  EXPECT_TRUE(boss.ranksInfoDic.empty());
  pb::PBWBossHomeResponse bossHome;
  bossHome.add_ranks()->set_pid(8);
  bossHome.add_ranks()->set_pid(4);
  auto decoded = OnWire(bossHome);
  // The ranks list lives inside the decoded message, so it is passed along with the pointer that
  // owns the message; the list is valid only while the message is.
  boss.ranks = data::Share(decoded, decoded->mutable_ranks());
  boss.SetranksInfoDic();
  // Keys are places counted from 1 in the order of the reply, so pid 8 is first although 4 is
  // lower.
  EXPECT_EQ(boss.ranksInfoDic.at(1)->pid, 8);
  EXPECT_EQ(boss.ranksInfoDic.at(2)->pid, 4);
}

TEST_F(SessionTest, MineAndVanity) {
  pb::MineInfo a, b;
  a.set_mid(3);
  a.add_cell(1);
  a.add_reward()->set_key(1002);
  b.set_mid(4);
  b.add_cell(2);
  b.add_reward()->set_key(1003);
  // Successive messages add up: cells and rewards are appended, while mid takes the latest value.
  // Clear is what starts a new round; without it, earlier rewards would stay in the list.
  game->min->MiInfo(*OnWire(a));
  game->min->MiInfo(*OnWire(b));
  EXPECT_EQ(game->min->mid, 4);
  EXPECT_EQ(game->min->cell, (std::vector<int32_t>{1, 2}));
  ASSERT_EQ(game->min->reward.size(), 2u);
  EXPECT_EQ(game->min->reward[1].key(), 1003);
  game->min->Clear();
  EXPECT_TRUE(game->min->cell.empty() && game->min->reward.empty());

  game->vanityInfo->openUIShowAward = true;
  game->vanityInfo->ClearAward();
  EXPECT_FALSE(game->vanityInfo->openUIShowAward);
}

TEST_F(SessionTest, ActivitiesKeepWhatThePlayerSaw) {
  auto& home = *game->activityinfo;
  pb::PBActivityHomeResponse reply;
  auto add = [&](int aid, int plan, int type, int priority) {
    auto* a = reply.add_activities();
    a->set_aid(aid);
    a->set_plan(plan);
    a->set_type(type);
    a->set_priority(priority);
  };
  add(1, 1, 14, 5);
  add(2, 1, 3, 1);
  home.SetActivities(*OnWire(reply));
  // Entries are keyed by aid and plan, joined with an underscore. When the same reply arrives
  // again, both keep islook, but value survives for the activity of type 14 and returns to 0 for
  // the one of type 3.
  home.allActivityInfodic.at("1_1")->islook = true;
  home.allActivityInfodic.at("1_1")->value = 40;
  home.allActivityInfodic.at("2_1")->islook = true;
  home.allActivityInfodic.at("2_1")->value = 40;
  home.SetActivities(*OnWire(reply));
  EXPECT_TRUE(home.allActivityInfodic.at("1_1")->islook);
  EXPECT_EQ(home.allActivityInfodic.at("1_1")->value, 40);
  EXPECT_TRUE(home.allActivityInfodic.at("2_1")->islook);
  EXPECT_EQ(home.allActivityInfodic.at("2_1")->value, 0);
  // A reply without activities leaves the known ones in place and does not clear them.
  home.SetActivities(*OnWire(pb::PBActivityHomeResponse()));
  EXPECT_EQ(home.allActivityInfodic.size(), 2u);

  auto& start = *game->ServerStartHomeinfo;
  pb::PBServerStartResponse first;
  first.add_infos()->set_tid(5);
  first.add_shop()->set_key(1);
  start.SetServerStart(OnWire(first));
  // Lists and plain numbers are treated differently: the empty infos and shop lists leave the
  // earlier entries alone, while chips and startday are taken over.
  pb::PBServerStartResponse empty;
  empty.set_chips(9);
  empty.set_startday(2);
  start.SetServerStart(OnWire(empty));
  EXPECT_EQ(start.infosdic.size(), 1u);
  EXPECT_EQ(start.shop->size(), 1);
  EXPECT_EQ(start.chips, 9);
  EXPECT_EQ(start.startday, 2);

  auto& book = *game->EventBookinfo;
  // Slots run from 0 to 17, and ActiveEvents reports slot + 1, so slots 4 and 17 come back as 5
  // and 18. An index outside that range is refused with false and does not show up in the result.
  EXPECT_TRUE(book.Set(4, 2));
  EXPECT_TRUE(book.Set(17, 1));
  EXPECT_FALSE(book.Set(18, 1));
  EXPECT_FALSE(book.Set(-1, 1));
  EXPECT_EQ(book.ActiveEvents(), (std::vector<int32_t>{5, 18}));
}

TEST_F(SessionTest, RankingRepliesReplaceTheirType) {
  pb::PBCommonRankResponse reply;
  reply.set_type(3);
  reply.add_today()->set_pid(9);
  reply.add_today()->set_pid(2);
  reply.add_yestoday()->set_pid(5);
  game->allRankingListinfo->SetRanking(OnWire(reply));
  auto list = game->allRankingListinfo->allRankListDic.at(3);
  // The reply does carry pid 5 for yesterday, but those entries are ignored until yest is set, as
  // it is in the second reply.
  EXPECT_TRUE(list->yestodayDic.empty());
  EXPECT_TRUE(list->yestodayinfo.empty());
  ASSERT_EQ(list->todayinfo.size(), 2u);
  // Pid 2 leads although the reply sent 9 first, so the list does not follow the sending order.
  EXPECT_EQ(list->todayinfo[0]->pid(), 2);
  reply.set_yest(1);
  // Yesterday's entry stays in the message. The second reply builds a new record for type 3 and
  // merges nothing, so today's entries are gone from it.
  reply.clear_today();
  game->allRankingListinfo->SetRanking(OnWire(reply));
  auto second = game->allRankingListinfo->allRankListDic.at(3);
  EXPECT_NE(second, list);
  EXPECT_TRUE(second->todayDic.empty());
  EXPECT_EQ(second->yestodayinfo.size(), 1u);
}

class SpellTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    for (int level = 1; level <= 3; ++level)
      spells.Add({{"id", {std::to_string(level)}}, {"spellId", {"50"}}, {"level", {std::to_string(level)}},
                  {"grade", {"2"}}, {"costPoint", {"10"}}, {"costCoin", {"100"}}});
    // The spells have grade 2, and their cap is the second number in the grade list: 1, 2 and 3
    // for player levels 10, 20 and 30. The 9 in front would lift the cap if the wrong entry were
    // read.
    limits.Add({{"id", {"10"}}, {"pLevel", {"10"}}, {"grade", {"9", "1"}}});
    limits.Add({{"id", {"20"}}, {"pLevel", {"20"}}, {"grade", {"9", "2"}}});
    limits.Add({{"id", {"30"}}, {"pLevel", {"30"}}, {"grade", {"9", "3"}}});
  }
  // The spell's level travels as the first entry of attrs.
  data::SpellInfo Spell(int level) {
    pb::PBSpellInfo msg;
    msg.set_id(50);
    msg.add_attrs(level);
    return data::SpellInfo(OnWire(msg));
  }
  Rows<DataTables::ConfigSpell> spells;
  Rows<DataTables::ConfigSpellLvLimit> limits;
};

TEST_F(SpellTest, RedPointNeedsRoomUnderTheCapAndTheCosts) {
  game->player->level = 20;
  // Fills slots 0 to 22 with more than either cost, so that at first the cap alone decides.
  for (int i = 0; i < 23; ++i) game->player->money->Add(1000);
  EXPECT_TRUE(Spell(1).Spellredpoint(*game));
  EXPECT_FALSE(Spell(2).Spellredpoint(*game));  // at the cap of level 20
  // Slot 22 pays one of the costs, and 9 is below both 10 and 100, so the red point goes out
  // although the spell has room to grow.
  game->player->money->Set(22, 9);
  EXPECT_FALSE(Spell(1).Spellredpoint(*game));
  game->player->level = 15;  // no limit row for this level
  EXPECT_FALSE(Spell(1).Spellredpoint(*game));

  game->player->level = 10;
  // The result is the player level whose cap first exceeds the spell's level: from level 1 the cap
  // of 2 comes at 20, from level 2 the cap of 3 comes at 30. No cap goes beyond 3, so the last
  // case gives -1.
  EXPECT_EQ(Spell(1).SpellNextLevel(*game), 20);
  EXPECT_EQ(Spell(2).SpellNextLevel(*game), 30);
  EXPECT_EQ(Spell(3).SpellNextLevel(*game), -1);
  // A default-built record has no message behind it and must still answer with -1.
  data::SpellInfo empty;
  EXPECT_EQ(empty.SpellNextLevel(*game), -1);
}

TEST(DungeonInfoManager, StarRewardBoxesAreAddedOnce) {
  data::DungeonInfoManager dungeons;
  // A box is stored as its two numbers joined by a dash. The second call finds "2-1" already in
  // the list and adds nothing.
  dungeons.AddStarReward(2, 1);
  dungeons.AddStarReward(2, 1);
  ASSERT_EQ(dungeons.starRewardList->size(), 1);
  EXPECT_EQ(dungeons.starRewardList->Get(0), "2-1");
}

}  // namespace
