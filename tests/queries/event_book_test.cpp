// The event book slots, plays open today, guild offices, daily activities, XianLu score steps and
// the QunXian cool-down, from a real Lua state.
#include <gtest/gtest.h>

#include "core/common_fun_manager.h"
#include "data/guild_info.h"
#include "query_fixture.h"

namespace queries {
namespace {

using namespace DataTables;
using data::testing::Make;

// Each check runs a Lua snippet through Eval and compares the text that comes back, after the test
// has written its records straight into game() and player() and its config rows through Load. A
// Database call that fails also comes back as text, so the failure cases look for part of the
// message. Steps within a test build on each other, since later checks change one field of the
// records set up earlier.
class EventBookTest : public testing::QueryTest {};

TEST_F(EventBookTest, SlotsPlaysAndOffices) {
  // The first call succeeds and the second fails at slot 18, so the whole snippet reports an
  // error, yet the -2 already written to slot 17 stays.
  EXPECT_EQ(Eval("Database.SetEventnum(17, -2) r = Database.SetEventnum(18, 1)").substr(0, 6), "error:");
  EXPECT_EQ(game().EventBookinfo->alleventnum[17], -2);
  // Play 10 opens only today, play 11 every day but today, where its flag is 2.
  const size_t today = size_t(core::CommonFunManager::Instance().NowWeek() - 1);
  // Guards the two writes below, which index seven-entry lists. A NowWeek() of 0 would wrap to a
  // huge size_t and stop here as well.
  ASSERT_LT(today, 7u);
  std::vector<int32_t> onlyToday(7, 0), notToday(7, 1);
  onlyToday[today] = 1;
  notToday[today] = 2;
  Load<ConfigPlay>({Make<ConfigPlay>([&](auto& r) { r.id = 10; r.level = 5; r.weekOpen = onlyToday; }),
                    Make<ConfigPlay>([&](auto& r) { r.id = 11; r.weekOpen = notToday; })});
  player().level = 5;
  EXPECT_EQ(Eval("r = tostring(Database.GetPlayisOpen(10)) .. tostring(Database.GetPlayisOpen(11))"), "truefalse");
  // The weekday flag is still 1, so only the level, 4 against the required 5, closes the play.
  player().level = 4;
  EXPECT_EQ(Eval("r = Database.GetPlayisOpen(10)"), "false");
  EXPECT_NE(Eval("r = Database.GetPlayisOpen(12)").find("ConfigPlay has no row 12"), std::string::npos);

  auto member = std::make_shared<data::GuildMember>();
  member->job = 2;
  game().myguildInfo->guildMember[77] = member;
  EXPECT_EQ(Eval("r = Database.GetPlayerGuildOffice(77) .. '/' .. Database.GetPlayerGuildOffice(78)"), "2/-1");
}

TEST_F(EventBookTest, DailyActivitiesAndScores) {
  // The list cannot be built without activity 3, which is also the one that leads it below.
  EXPECT_NE(Eval("r = Database.GetAllActivityDailyParam()").find("no daily activity 3"), std::string::npos);
  auto activity = [&](int32_t aid, int32_t state, int32_t sort, std::vector<int64_t> info = {}) {
    auto a = std::make_shared<data::ActivityDailyParam>();
    a->aid = aid;
    a->state = state;
    a->sort = sort;
    a->info->Add(info.begin(), info.end());
    game().activityDailyInfo->DailyActivityInfodic[aid] = a;
  };
  activity(1, 0, 2);
  activity(2, 1, 9);
  activity(3, 0, 0);
  activity(4, 0, 1);
  activity(5, 0, 3, {0b11});
  Load<ConfigGrowUp>({Make<ConfigGrowUp>([](auto& r) { r.id = 1; }), Make<ConfigGrowUp>([](auto& r) { r.id = 2; })});
  const char* order = "local o = {} for _, a in ipairs(Database.GetAllActivityDailyParam()) do o[#o+1] = a.aid end "
                      "r = table.concat(o, ',')";
  // Activity 3 comes first although its state is 0, then activity 2 with state 1 despite sort 9,
  // then 4, 1 and 5 by rising sort 1, 2, 3.
  EXPECT_EQ(Eval(order), "3,2,4,1,5");
  player().attrs->Resize(12, 0);
  player().attrs->Set(11, 1);  // every growth step done: activity 5 leaves the list
  EXPECT_EQ(Eval(order), "3,2,4,1");
  // One of the two growth bits is now clear, so activity 5 is listed again.
  game().activityDailyInfo->DailyActivityInfodic[5]->info->Set(0, 0b01);
  EXPECT_EQ(Eval(order), "3,2,4,1,5");

  // 2^31 does not fit a signed 32-bit value: Lua receives the low 32 bits, read as -2147483648.
  activity(6, 0, 0, {int64_t(1) << 31, 7});
  EXPECT_EQ(Eval("r = table.concat(Database.GetActivityDailyParam(6), ',')"), "-2147483648,7");
  EXPECT_NE(Eval("r = Database.GetActivityDailyParam(9)").find("no daily activity 9"), std::string::npos);

  Load<ConfigXianluScore>({Make<ConfigXianluScore>([](auto& r) { r.id = 3; r.dlevel = 1; r.ulevel = 30; }),
                           Make<ConfigXianluScore>([](auto& r) { r.id = 1; r.dlevel = 10; r.ulevel = 20; }),
                           Make<ConfigXianluScore>([](auto& r) { r.id = 2; r.dlevel = 21; r.ulevel = 30; })});
  // Both level bounds are inclusive: 20 fits 10 to 20 and 1 to 30 but not 21 to 30. The result
  // follows the ids, although row 3 is loaded first.
  player().level = 20;
  EXPECT_EQ(Eval("local o = {} for _, s in ipairs(Database.GetConfigXianluScore()) do o[#o+1] = s.id end "
                 "r = table.concat(o, ',')"),
            "1,3");
}

TEST_F(EventBookTest, QunXianCoolDown) {
  game().qunxianfightstate = true;
  // A time of 0 answers false even though it lies before the clock; otherwise the answer turns
  // true once the clock reaches the time.
  game().qunxiancdtime = 0;
  EXPECT_EQ(Eval("r = Database.GetQunXianfight()"), "false");
  game().qunxiancdtime = 1'000'000;  // the fixture's clock
  EXPECT_EQ(Eval("r = Database.GetQunXianfight()"), "true");
  game().qunxiancdtime = 1'000'001;
  EXPECT_EQ(Eval("r = Database.GetQunXianfight()"), "false");
}

}  // namespace
}  // namespace queries
