// Spells, titles and the score award: the spell records and reset, the spell row found for the
// level-up window, the new-title marks of the title home, the title push and wearing a title.
#include <gtest/gtest.h>

#include "config/rows/hero_growth_tables.h"
#include "handler_rows.h"
#include "proto/Box.pb.h"
#include "proto/Hero.pb.h"
#include "proto/Mail.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;

class SpellTitleTest : public HandlerTest {
 protected:
  // Copies the marks into a vector so that they compare with a plain list, in the container's
  // iteration order.
  std::vector<int32_t> Marked() { return {game().ShowTitleRed->begin(), game().ShowTitleRed->end()}; }
  // Permanent titles are bare ids in the reply, while limited ones are messages of which only the
  // tid is filled in here.
  static pb::PBTItleHomeResponse Home(std::vector<int32_t> forever, std::vector<int32_t> limits) {
    pb::PBTItleHomeResponse reply;
    for (int32_t t : forever) reply.add_forever(t);
    for (int32_t t : limits) reply.add_limit()->set_tid(t);
    return reply;
  }
};

TEST_F(SpellTitleTest, SpellPushResetAndActivate) {
  // Makes Team(1) the current team. Both teams hold a spell, so the reset can be seen to empty one
  // and leave the other.
  game().player->team = 1;
  game().Team(0)->spells->Add(4);
  game().Team(1)->spells->Add(5);
  pb::PBRefreshSpell push;
  push.add_spells()->set_id(5);
  Receive(push);
  ASSERT_EQ(game().SpellListInfo.count(5), 1u);
  Receive(pb::PBSpellResetResponse());
  EXPECT_TRUE(game().SpellListInfo.empty());
  EXPECT_EQ(game().Team(1)->spells->size(), 0);
  EXPECT_EQ(game().Team(0)->spells->size(), 1);  // not the current team
  EXPECT_EQ(game().spellreset, 1);

  // With only the inner window open the reply closes nothing. Once SpellInfoUI is open too, both
  // are closed, the outer one first.
  windows->Set("SpellInfoUI_ActivateUI", State::Open);
  Receive(pb::PBSpellActivateResponse());  // the spell window is closed: nothing
  EXPECT_TRUE(windows->closed.empty());
  windows->Set("SpellInfoUI", State::Open);
  Receive(pb::PBSpellActivateResponse());
  EXPECT_EQ(windows->closed, (Strings{"SpellInfoUI", "SpellInfoUI_ActivateUI"}));
}

TEST_F(SpellTitleTest, LevelUpShowsTheSpellRowOfTheKnownLevel) {
  // Two rows for spell 5: level 1 is row 501 and level 3 is row 503. The window is given the row
  // id, not the spell id.
  LoadRows<DataTables::ConfigSpell>({{{"id", {"501"}}, {"spellId", {"5"}}, {"level", {"1"}}},
                                                    {{"id", {"503"}}, {"spellId", {"5"}}, {"level", {"3"}}}});
  windows->Set("SpellInfoUI_BaseUI", State::Open);
  pb::PBSpellLevelUpResponse reply;
  reply.set_id(5);
  Receive(reply);  // not known: level 1
  pb::PBRefreshSpell push;
  auto* spell = push.add_spells();
  spell->set_id(5);
  // The first attribute is the spell's level, so the same reply now finds row 503 instead of 501.
  spell->add_attrs(3);
  Receive(push);
  Receive(reply);
  // Spell 6 has no row, so the window gets 0, and the sound still plays.
  reply.set_id(6);  // no row
  Receive(reply);
  EXPECT_EQ(windows->calls, (Strings{"SpellInfoUI_BaseUI.ShowInfo(501)", "SpellInfoUI_BaseUI.ShowInfo(503)",
                                     "SpellInfoUI_BaseUI.ShowInfo(0)"}));
  EXPECT_EQ(windows->sounds, (Strings{"skillUp", "skillUp", "skillUp"}));
}

TEST_F(SpellTitleTest, TitleHomeMarksNewTitlesAfterTheFirstReply) {
  // The first reply is only a baseline: it sets IsJudgeTitleRed and marks nothing, otherwise every
  // title already owned would show as new.
  Receive(Home({1, 2}, {7}));
  EXPECT_TRUE(Marked().empty());
  EXPECT_TRUE(game().IsJudgeTitleRed);
  // Title 3 is new, but two permanent titles against two stored is no growth, so the ids are not
  // compared for marks.
  Receive(Home({1, 3}, {7}));  // as many permanent titles: none new
  EXPECT_TRUE(Marked().empty());
  // Four permanent entries against two stored is growth, and 4 is the id not stored before. The
  // limited 8 is marked as well.
  Receive(Home({1, 3, 4, 4}, {7, 8}));  // repeated in the reply: marked once
  EXPECT_EQ(Marked(), (std::vector<int32_t>{4, 8}));
  Receive(Home({1}, {7}));  // limited 8 dropped: unmarked; permanent drops leave the marks
  EXPECT_EQ(Marked(), (std::vector<int32_t>{4}));
  EXPECT_FALSE(game().RedStateDic[15]);
}

TEST_F(SpellTitleTest, TitlePushStoresOnlyWithARemovalOrMorePermanentTitles) {
  Receive(Home({1, 2}, {7}));
  windows->Set("chenghaoUI", State::Open);
  pb::PBTitleRefresh push;
  // One permanent title against two stored and no removal: the push is dropped whole, so limited 9
  // is not stored either and Get(0) is still 7.
  push.add_ever(1);
  push.add_limit()->set_tid(9);
  Receive(push);
  EXPECT_EQ(game().TittleLimit->Get(0).tid(), 7);
  EXPECT_TRUE(windows->calls.empty());

  // The same push with a removal is now stored, although its permanent list is shorter. The window
  // receives no new permanent titles and both limited ones.
  push.add_remove(2);
  push.add_limit()->set_tid(7);
  Receive(push);
  EXPECT_EQ(windows->notes, Strings{"您有称号已到期"});
  EXPECT_EQ(game().TittleForever->size(), 1);
  EXPECT_EQ(game().TittleRemove->Get(0), 2);
  EXPECT_EQ(windows->calls, Strings{"chenghaoUI.RefreshTittle(&[], &limit[<PBTitleLimit> <PBTitleLimit>])"});

  pb::PBTitleRefresh gain;
  // Three entries against the one stored count as growth. Title 1 is known and 5 is repeated, so
  // the window is told of 5 once.
  for (int t : {1, 5, 5}) gain.add_ever(t);
  Receive(gain);
  EXPECT_EQ(windows->calls.back(), "chenghaoUI.RefreshTittle(&[5], &limit[])");
  // Unlike the title home reply, the push leaves the new-title marks alone.
  EXPECT_TRUE(game().ShowTitleRed->empty());
}

TEST_F(SpellTitleTest, WearingATitleWritesItAndShowsItInTheCity) {
  // The worn title is kept in attribute 5, so six entries are needed for that index to exist.
  for (int i = 0; i < 6; ++i) game().player->attrs->Add(0);
  windows->Set("chenghaoUI", State::Open);
  pb::PBTitleEquipResponse reply;
  reply.set_tid(12);
  Receive(reply);
  EXPECT_EQ(game().player->Attr(5), 12);
  EXPECT_EQ(windows->calls, Strings{"chenghaoUI.EquipTittle(12)"});
  EXPECT_EQ(events, Strings{"ChangePlayerTitle"});
  // A reply with a result text is a refusal: tid 13 is not written and 12 stays worn.
  reply.set_result("称号未获得");
  reply.set_tid(13);
  Receive(reply);
  EXPECT_EQ(game().player->Attr(5), 12);
}

TEST_F(SpellTitleTest, ScoreAwardShowsTheAwardsThenTellsTheCollection) {
  windows->Set("HeroCollectionUI", State::Open);
  pb::PBScoreAwardResponse reply;
  auto* e = reply.add_awards();
  e->set_key(1);
  e->set_value(10);
  Receive(reply);
  EXPECT_EQ(windows->awards.size(), 1u);
  EXPECT_EQ(windows->calls, Strings{"HeroCollectionUI.ReceivePBScoreAwardResponse()"});
}

}  // namespace
}  // namespace handlers::testing
