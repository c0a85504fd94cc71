// The store half of Database as the scripts call it: accessors, selections, orderings and the
// item views, on a live session.
#include "data/store.h"

#include <gtest/gtest.h>

#include <tuple>

#include "data/rows.h"
#include "data_fixture.h"
#include "engine/log.h"
#include "testing/window_recorder.h"

namespace {

using data::testing::OnWire;
using data::testing::Rows;
using data::testing::SessionTest;
namespace pb = ::protobuf;
namespace store = data::store;

// Fills the fields that the friend orderings compare; the defaults stand for no relation, floor 0
// and no guild. Tests that need a name or an icon set it on the returned record.
std::shared_ptr<data::FriendInfo> Friend(int32_t pid, int32_t online, int64_t power,
                                         int32_t relation = 0, int32_t teamfloor = 0,
                                         std::string guild = "") {
  auto f = std::make_shared<data::FriendInfo>();
  f->pid = pid;
  f->online = online;
  f->power = power;
  f->relation = relation;
  f->teamfloor = teamfloor;
  f->guildName = std::move(guild);
  return f;
}

// Reduces a list to its pids, so one comparison checks both order and content and a failure prints
// the whole sequence.
std::vector<int32_t> Pids(const std::vector<std::shared_ptr<data::FriendInfo>>& list) {
  std::vector<int32_t> out;
  for (const auto& f : list) out.push_back(f->pid);
  return out;
}

// A plain TEST with no session fixture. Readers must answer 0 or nothing, and the writers must
// return without touching the absent session.
TEST(StoreWithoutSession, AnswersAsForAMiss) {
  // The session pointer is shared by the whole process, so it is cleared here and not assumed to
  // be empty.
  Database::game.reset();
  EXPECT_EQ(store::GetItemCount(1001), 0);
  EXPECT_FALSE(store::GetShopItem(90, 3));
  EXPECT_FALSE(store::GetInviteInfo());
  EXPECT_FALSE(store::SetChangeState());
  store::SetFairpvphero({1, 2});
  store::RemoveFriendGiftatindex(1, 0);
  EXPECT_EQ(store::GetCurShowChapterIDShowInfo(), 0);
}

TEST_F(SessionTest, ShopsInvitationsAndScriptLists) {
  pb::PBShopHomeResponse shop;
  shop.set_shop(90);
  auto* item = shop.add_items();
  item->set_index(3);
  item->set_ware(700);
  game->hideshopinfo->SetShopHome(OnWire(shop));
  // The same message is reused for the second shop. Ware 800 must not show up in the hidden shop,
  // which was filled before the change and still answers 700.
  shop.set_shop(91);
  shop.mutable_items(0)->set_ware(800);
  game->shopinfo->SetShopHome(OnWire(shop));
  // Both shops have an item at index 3, so the shop number decides: 90 is found in the hidden shop
  // and 91 in the ordinary one. The form without a shop number reads the ordinary one, hence 800.
  EXPECT_EQ(store::GetShopItem(90, 3)->ware, 700);
  EXPECT_EQ(store::GetShopItem(91, 3)->ware, 800);
  EXPECT_EQ(store::GetShopItem(3)->ware, 800);
  EXPECT_FALSE(store::GetShopItem(90, 4));
  // These two look up by ware and each searches its own shop, so ware 700 is found in the hidden
  // one and missed in the other.
  EXPECT_EQ(store::GetHideShopItemById(700)->index, 3);
  EXPECT_FALSE(store::GetShopItemById(700));
  EXPECT_EQ(game->hideshopinfo->shopid, 90);

  game->inviteInfo.push_back(std::make_shared<data::InviteInfo>(1, 8, 5, "d", 1, 2, 3, 4, "a", "b", 9));
  // Reading an invitation also takes it off the list, so the second call finds none.
  EXPECT_EQ(store::GetInviteInfo()->pid, 5);
  EXPECT_FALSE(store::GetInviteInfo());

  // Fractions are cut toward zero: -3.5 becomes -3, where rounding down would give -4.
  store::SetFairpvphero({20001.9, -3.5, 20003});
  EXPECT_EQ(store::GetFairpvphero(), (std::vector<int32_t>{20001, -3, 20003}));
  store::SetFairPVPzhenfa({4});
  EXPECT_EQ(game->FairPVPInfo->spell_size(), 1);

  store::Setpaycardnum(104, 2);
  // A second call for the same card overwrites its state, so there is still one card and its stat
  // is 3.
  store::Setpaycardnum(104, 3);
  EXPECT_EQ(store::GetPayCard(104)->stat(), 3);
  EXPECT_EQ(store::GetallPayCard().size(), 1u);
}

TEST_F(SessionTest, PendingSceneSwitchRunsOnce) {
  auto& manager = testing_support::InstallRecorder<testing_support::GameRecorder>();
  // References to the recorder's lists, so they also show calls made later in the test.
  const auto& next = manager.next;
  const auto& switched = manager.switched;
  game->SetChangeState = 4;
  EXPECT_TRUE(store::SetChangeState());
  EXPECT_EQ(next, (std::vector<std::pair<int32_t, int32_t>>{{11, 4}}));
  EXPECT_EQ(switched, std::vector<int32_t>{6});
  // -1 means that no switch is pending. The first call resets the field to it, which is why the
  // second returns false and records no further switch.
  EXPECT_EQ(game->SetChangeState, -1);
  EXPECT_FALSE(store::SetChangeState());
  EXPECT_EQ(switched.size(), 1u);
}

TEST_F(SessionTest, WithoutTheGameManagerTheStoreAnswersAsAFreshClientAndLogsOneSkip) {
  // The level is process-wide, so it is saved here and put back on the last line. The checks
  // between are non-fatal, so a failed one does not skip the restore.
  const engine::log::Level level = engine::log::GetLevel();
  engine::log::SetLevel(engine::log::Level::Debug);
  engine::log::Capture log;
  game->SetChangeState = 4;
  game->TalkTaskIDList = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{3});
  EXPECT_EQ(store::PlatformTypeIndex(), 0);
  EXPECT_FALSE(store::IsIphonePlatform());
  EXPECT_EQ(store::GetSettingState(), std::vector<int32_t>{});
  EXPECT_EQ(store::GetTalkTaskList(), std::vector<int32_t>{3});  // the session's own list stays
  // The pending switch is used up even without a manager: the call still returns true and the
  // field goes back to -1.
  EXPECT_TRUE(store::SetChangeState());
  EXPECT_EQ(game->SetChangeState, -1);
  EXPECT_EQ(log.Count("no game manager installed"), 1u);  // the switch and the change: one line
  engine::log::SetLevel(level);
}

TEST_F(SessionTest, FriendOrderings) {
  game->myguildInfo->info->id = 3;
  game->myguildInfo->info->name = "G";
  auto& list = game->localFriendListInfo->list;
  // Pid 4 comes first with a power of just 100 because its guild is the player's. Pids 5 and 2 tie
  // at 900, and relation 2 goes before 1. Pid 1 has the highest relation, 3, but less power. Pid 3
  // is offline and comes last despite 9999.
  list = {Friend(1, 1, 500, 3), Friend(2, 1, 900, 1), Friend(3, 0, 9999), Friend(4, 1, 100, 0, 0, "G"),
          Friend(5, 1, 900, 2)};
  // The result is not needed: the call sorts the stored list itself, which the reference list then
  // shows.
  store::GetFriendInfoList(0);
  EXPECT_EQ(Pids(list), (std::vector<int32_t>{4, 5, 2, 1, 3}));

  // Two to the 33rd has no bits in the lower 32, so a power comparison narrowed to 32 bits would
  // see 5 and 5 + big as equal and misplace pid 2.
  const int64_t big = int64_t{1} << 33;
  auto& others = game->otherFriendListInfo->list;
  // Floor 9 puts pid 4 first even with power 0. On floor 7 the larger power puts pid 2 next, and
  // pids 3 and 1, equal in both, come with the higher pid first.
  others = {Friend(1, 1, 5, 0, 7), Friend(2, 1, 5 + big, 0, 7), Friend(3, 1, 5, 0, 7), Friend(4, 1, 0, 0, 9)};
  auto sorted = store::GetTeamTowerFriends(5);
  ASSERT_TRUE(sorted);
  EXPECT_EQ(Pids(*sorted), (std::vector<int32_t>{4, 2, 3, 1}));
  EXPECT_FALSE(store::GetTeamTowerFriends(1));
  EXPECT_TRUE(store::CheckisFriend(3));
  EXPECT_FALSE(store::CheckisFriend(30));
  // Pid 2 is in both lists. The second argument 5 selects the other list, as it did for the tower
  // friends, so the answer is 5 + big and not the local 900.
  EXPECT_EQ(store::GetFriendInfoByID(2, 5)->power, 5 + big);
}

TEST_F(SessionTest, FriendGiftsAreTakenOneByOne) {
  std::vector<std::string> lines;
  auto windows = testing_support::WindowRecorder::Install(lines, "");
  auto gifted = Friend(7, 1, 0);
  for (auto [key, value] : {std::pair{1002, 5}, {1003, 6}}) {
    auto* e = gifted->rewards->Add();
    e->set_key(key);
    e->set_value(value);
  }
  game->firendGifts = {gifted};
  // With two rewards the valid indices are 0 and 1, so 2 is the first one past the end. None of
  // these calls may show an award or remove anything.
  for (int bad : {-1, 2, 99}) store::RemoveFriendGiftatindex(7, bad);
  store::RemoveFriendGiftatindex(8, 0);
  EXPECT_TRUE(windows->awards.empty());
  // The later reward goes first so that the other keeps index 0. Awards are shown in the order
  // taken, and once the last reward is gone the friend's entry leaves the list too.
  store::RemoveFriendGiftatindex(7, 1);
  store::RemoveFriendGiftatindex(7, 0);
  EXPECT_EQ(windows->awards, (std::vector<std::pair<int32_t, int32_t>>{{1003, 6}, {1002, 5}}));
  EXPECT_TRUE(game->firendGifts.empty());
}

TEST_F(SessionTest, PrivateChatPartnersComeFromTheFriendListsOrTheCaller) {
  auto local = Friend(3, 1, 0);
  local->icon = 30;
  local->frame = 31;
  local->name = "Lin";
  auto other = Friend(4, 1, 0);
  other->name = "Mo";
  game->localFriendListInfo->list = {local};
  game->otherFriendListInfo->list = {other};
  data::ChatManager& chat = *game->chatManager;
  // A live reference to the private channel's queues: having a partner must also mean having a
  // queue, and this shows both sides after each step.
  const auto& queues = chat.GetChannel(data::ChannelType::CHAN_PRIVATE)->Privatechatdic;

  // Pid 3 is in the local list and pid 4 in the other one, so both lists have to be searched.
  store::AddFriendtoPrivatChat(3);
  store::AddFriendtoPrivatChat(4);
  store::AddFriendtoPrivatChat(9);  // no such friend: only the current partner changes
  EXPECT_EQ(chat.nowprivatpid, 9);
  ASSERT_EQ(chat.privateplayerdic.size(), 2u);
  const auto& lin = *chat.privateplayerdic.at(3);
  EXPECT_EQ(std::tuple(lin.pid, lin.icon, lin.frame, lin.name), std::tuple(3, 30, 31, std::string("Lin")));
  EXPECT_EQ(chat.privateplayerdic.at(4)->name, "Mo");
  EXPECT_TRUE(queues.contains(3) && queues.contains(4) && !queues.contains(9));

  store::AddPrivatplayerChat(7, 70, 71, "Qi");
  store::AddPrivatplayerChat(7, 1, 1, "Other");  // a partner already known keeps its record
  // Adding a known friend again makes them the current partner without replacing the record, which
  // is still Lin.
  store::AddFriendtoPrivatChat(3);
  EXPECT_EQ(chat.nowprivatpid, 3);
  const auto& qi = *chat.privateplayerdic.at(7);
  EXPECT_EQ(std::tuple(qi.icon, qi.frame, qi.name), std::tuple(70, 71, std::string("Qi")));
  EXPECT_EQ(chat.privateplayerdic.at(3)->name, "Lin");
  EXPECT_TRUE(queues.contains(7));
}

TEST_F(SessionTest, TasksAndGuildMembersInTheirOrders) {
  Rows<DataTables::ConfigTask> tasks;
  // Task 11 gets type 0 and the others type 1, which splits them between GetFirstTaskInfo and
  // GetSecondTaskInfo.
  for (int tid : {5, 9, 7, 3, 11}) tasks.Add({{"id", {std::to_string(tid)}}, {"type", {tid == 11 ? "0" : "1"}}});
  for (auto [tid, state] : {std::pair{5, 2}, {9, 0}, {7, 1}, {3, 0}, {11, 0}}) {
    auto t = std::make_shared<data::TaskInfo>();
    t->tid = tid;
    t->state = state;
    // The row is looked up here, so the table has to be filled before the tasks are built.
    t->configTask = data::FindRow<DataTables::ConfigTask>(tid);
    game->allTaskInfo->normalTaskInfo[tid] = t;
  }
  std::vector<std::pair<int32_t, int32_t>> order;
  for (const auto& t : store::GetSecondTaskInfo()) order.emplace_back(t->state, t->tid);
  // State 1 goes first, then 0, then 2, so this is not a plain numeric sort. Within state 0 the
  // lower tid comes first: 3 before 9.
  EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{{1, 7}, {0, 3}, {0, 9}, {2, 5}}));
  ASSERT_EQ(store::GetFirstTaskInfo().size(), 1u);

  game->player->pid = 50;
  auto member = [&](int32_t pid, int32_t online, int32_t job, int32_t devote) {
    auto m = std::make_shared<data::GuildMember>();
    m->pid = pid;
    m->online = online;
    m->job = job;
    m->devote = devote;
    game->myguildInfo->guildMember[pid] = m;
  };
  member(10, 0, 1, 0);
  member(20, 1, 3, 5);
  member(30, 1, 2, 1);
  member(40, 1, 2, 9);
  member(50, 0, 9, 0);
  std::vector<int32_t> pids;
  for (const auto& m : store::GetGuildMemberSortlist()) pids.push_back(m->pid);
  // The player, pid 50, leads although offline. Online members follow by ascending job, and within
  // job 2 the devote of 9 puts 40 before 30. Pid 10 is offline and ends last despite job 1.
  EXPECT_EQ(pids, (std::vector<int32_t>{50, 40, 30, 20, 10}));
}

TEST_F(SessionTest, ChapterShownForTheFurthestDungeon) {
  Rows<DataTables::ConfigChapter> chapters;
  for (int id = 1; id <= 3; ++id)
    chapters.Add({{"id", {std::to_string(id)}}, {"openLevel", {std::to_string(id * 10)}}});
  game->player->MaxChapterID = 3;
  game->player->CurChapterID = 1;
  game->player->level = 20;
  struct Case {
    // Dungeon 6 shows chapter 2 while 5 and 7 show 1, so the answer does not simply rise with the
    // dungeon number. For 25 and 95 the shown chapter is 3, but it opens at level 30 and the
    // player has 20, so the current chapter stays at 1.
    int32_t dungeon, shown, current;
  } cases[] = {{5, 1, 1}, {6, 2, 2}, {7, 1, 1}, {15, 2, 2}, {25, 3, 1}, {95, 3, 1}};
  for (const auto& c : cases) {
    game->player->CurDungeonID = c.dungeon;
    EXPECT_EQ(store::GetCurShowChapterIDShowInfo(), c.shown) << c.dungeon;
    EXPECT_EQ(store::GetCurShowChapterID(), c.current) << c.dungeon;
  }
}

TEST_F(SessionTest, AchievementChainsAndSpellRowClamp) {
  Rows<DataTables::ConfigAchieveTask> achieve;
  for (auto [id, tid] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 1}})
    achieve.Add({{"id", {std::to_string(id)}}, {"tid", {std::to_string(tid)}}, {"type", {"6"}}});
  achieve.Add({{"id", {"5"}}, {"tid", {"1"}}, {"type", {"7"}}});
  // A row is listed when its tid differs from that of the row before it. Row 2 repeats tid 1 and
  // is skipped; row 4 has tid 1 again but follows row 3 with tid 2, so it is listed.
  EXPECT_EQ(store::GetTempStoreAchieve(6), (std::vector<int32_t>{1, 3, 4}));
  // The highest id of a chain is sought across types, so row 5 of type 7 counts here. A tid
  // without rows gives -1.
  EXPECT_EQ(store::GetMaxIdInAchieve(1), 5);
  EXPECT_EQ(store::GetMaxIdInAchieve(8), -1);
  for (int cfg : {4, 3, 2, 5}) {
    auto t = std::make_shared<data::AchieveTask>();
    t->cfg = cfg;
    game->achieve.push_back(t);
  }
  // One task per tid remains for type 6. In chain 1 cfg 2 is chosen over 4, although 4 was added
  // first, and cfg 5 drops out because its row has type 7.
  auto chains = store::GetAchieve(6);
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_EQ(chains.at(1)->cfg, 2);
  EXPECT_EQ(chains.at(2)->cfg, 3);

  Rows<DataTables::ConfigSpell> spells;
  for (int id = 1; id <= 3; ++id) spells.Add({{"id", {std::to_string(id)}}});
  // An id past the end is clamped to the last row, so 7 gives row 3.
  EXPECT_EQ(store::GetConfigSpell(7)->id, 3);
  EXPECT_EQ(store::GetConfigSpell(2)->id, 2);
}

class ItemViewTest : public SessionTest {
 protected:
  // Money and attrs get distinct values per position, so a count that reads the wrong index or the
  // wrong list shows up as a wrong number.
  void SetUp() override {
    SessionTest::SetUp();
    pb::PBPlayerInfo player;
    for (int v : {10, 11, 12}) player.add_money(v);
    for (int v : {0, 7, 8}) player.add_attrs(v);
    game->player->SetPlayerInfo(OnWire(player));
    auto prop = std::make_shared<pb::PBItemInfo>();
    prop->set_bid(10005);
    prop->set_num(4);
    game->bagInfo->allPropInfo[10005] = prop;
  }
};

TEST_F(ItemViewTest, CountsByRangeAndMissesAnswerZero) {
  game->myguildInfo->info->attrs->Add(33);
  struct Case {
    // The id's range picks the source and the rest of the id the position: 1002 is money[2], 12,
    // and 501 is attrs[1], 7. 1150 is in the money range but past the list, so it gives 0. 601
    // reads the guild's attrs. 20001 answers 1 although the set-up adds no hero.
    int32_t id, count;
  } cases[] = {{1000, 10}, {1002, 12}, {1150, 0}, {501, 7}, {502, 8}, {601, 33}, {605, 0},
               {10005, 4}, {10006, 0}, {20001, 1}, {30000, 0}, {-5, 0}, {60000, 0}};
  for (const auto& c : cases) EXPECT_EQ(store::GetItemCount(c.id), c.count) << c.id;
}

TEST_F(ItemViewTest, HeroChipsCountOnTheHeroRecord) {
  Rows<DataTables::ConfigHero> heroes;
  heroes.Add({{"id", {"20007"}}});
  // Chips are kept on the hero's record, so the record has to exist before they are set; for 20008
  // the 3 chips are simply dropped.
  game->bagInfo->CreateHeroInfo(data::FindRow<DataTables::ConfigHero>(20007));
  game->bagInfo->SetHeroChipInfo(20007, 12);
  game->bagInfo->SetHeroChipInfo(20008, 3);  // no record: nothing happens
  // A hero's chip item has the hero's id plus 1000: 21007 stands for the chips of 20007.
  EXPECT_EQ(store::GetItemCount(21007), 12);
  EXPECT_EQ(store::GetItemCount(21008), 0);
  EXPECT_EQ(game->bagInfo->GetHeroStar(20008), 0);
}

TEST_F(ItemViewTest, NamesLogOutsideTheirRanges) {
  Rows<DataTables::ConfigItem> items;
  items.Add({{"id", {"10005"}}, {"icon", {"potion"}}});
  engine::log::Capture log;
  EXPECT_EQ(store::GetItemName(10005), "potion");
  // An id inside a known range but without a row gives an empty name and no log line; 50001 and -2
  // belong to no range and are logged.
  EXPECT_EQ(store::GetItemName(73001), "");
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_EQ(store::GetItemName(50001), "");
  EXPECT_TRUE(log.Contains("物品id 50001错误！"));
  EXPECT_EQ(store::GetItemName(-2), "");
  EXPECT_TRUE(log.Contains("物品id -2错误！"));

  // Emptied so that the zero lines expected next are not mixed with those the names have just
  // logged.
  log.Clear();
  EXPECT_EQ(store::GetItemCount(60000), 0);
  EXPECT_EQ(log.Lines().size(), 0u);  // counts log only with the error-data switch
  testing_support::InstallRecorder<testing_support::GameRecorder>().errorData = true;
  EXPECT_EQ(store::GetItemCount(60000), 0);
  EXPECT_TRUE(log.Contains("物品id 60000错误！"));
}

TEST_F(ItemViewTest, TableByIdRange) {
  auto& attrBase = config::CSVTable<int32_t, DataTables::ConfigAttrBase>::Instance();
  attrBase.Create("ConfigAttrBase", [](const DataTables::ConfigAttrBase& r) { return r.id; }, false);
  Database::AddTable(attrBase);
  // The store hands out the registered table itself, not a copy, so the addresses must match. Ids
  // -5 and 1100 both lead to the attribute table.
  EXPECT_EQ(store::GetTable(-5).get(), &attrBase);
  EXPECT_EQ(store::GetTable(1100).get(), &attrBase);
  EXPECT_FALSE(store::GetTable(60000));
  EXPECT_FALSE(store::GetTable(10001));  // in range, but no such table registered
}

}  // namespace
