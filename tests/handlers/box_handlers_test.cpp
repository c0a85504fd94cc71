// Treasure boxes: the jump to the card-draw screen on the home reply, and the draw reply's
// refresh of the draw screen and choice of result window.
#include <gtest/gtest.h>

#include "handler_fixture.h"
#include "proto/Box.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;

class BoxTest : public HandlerTest {
 protected:
  static pb::PBBoxHomeResponse Home() {
    pb::PBBoxHomeResponse reply;
    for (int64_t t : {100, 200, 300}) reply.add_boxes()->set_freetime(t);
    return reply;
  }
  static pb::PBBoxOpenResponse Draw(int32_t type, int heroes) {
    pb::PBBoxOpenResponse reply;
    reply.set_type(type);
    reply.mutable_boxinfo()->set_freetime(999);
    for (int i = 0; i < heroes; ++i) {
      auto* h = reply.add_heros();
      h->set_key(20001 + i);
      h->set_value(1);
    }
    return reply;
  }
};

TEST_F(BoxTest, HomeJumpsToTheDrawScreenOnlyWhenWaitingForIt) {
  windows->Set("WaitingUI", State::Open);
  game().waitingState = "PvPUI";
  Receive(Home());
  EXPECT_EQ(game().boxes->size(), 3);
  EXPECT_TRUE(windows->opened.empty());

  game().waitingState = "GetCardUI";
  Receive(Home());  // opening starts; it has not loaded yet
  EXPECT_EQ(windows->opened, Strings{"GetCardUI"});
  EXPECT_TRUE(windows->closed.empty());

  windows->Set("GetCardUI", State::Open);
  windows->Set("MainBtnUI", State::Open);
  Receive(Home());
  EXPECT_EQ(windows->calls, Strings{"GetCardUI.ShowGetCardHomeinfo(&boxes[<PBBoxInfo> <PBBoxInfo> <PBBoxInfo>])"});
  EXPECT_EQ(windows->closed, (Strings{"WaitingUI", "MainBtnUI"}));
}

struct DrawCase {
  const char* name;
  int32_t type;
  int heroes;
  bool cardBoo;
  Strings calls;  // "GetCardUI" is open; result windows are open
  int64_t thirdFreeTime;
};

class DrawReply : public BoxTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawReply, RefreshesTheDrawScreenAndShowsTheResult) {
  const DrawCase& c = GetParam();
  Receive(Home());
  for (const char* w : {"GetCardUI", "ShowBoxModelUI", "CardFxUI"}) windows->Set(w, State::Open);
  game().GetCardBoo = c.cardBoo;
  Receive(Draw(c.type, c.heroes));
  EXPECT_EQ(game().CurGetCardState, c.type);
  EXPECT_EQ(windows->calls, c.calls);
  EXPECT_EQ(game().boxes->Get(2).freetime(), c.thirdFreeTime);
}

const std::string kTen = "[20001:1 20002:1 20003:1 20004:1 20005:1 20006:1 20007:1 20008:1 20009:1 20010:1]";

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawReply,
    ::testing::Values(
        DrawCase{"OneOfTypeTwo", 2, 1, true,
                 {"GetCardUI.RefreshCoin()", "GetCardUI.Showshowmodelinfo(2, {PBBoxInfo})",
                  "GetCardUI.SethighGetCardinfo({PBBoxInfo})", "ShowBoxModelUI.ShowOneInfo(20001, 2)"},
                 999},
        DrawCase{"OneOfTypeOne", 1, 1, true,
                 {"GetCardUI.RefreshCoin()", "GetCardUI.Showshowmodelinfo(1, {PBBoxInfo})",
                  "ShowBoxModelUI.ShowOneInfo(20001, 1)"},
                 300},
        DrawCase{"TenOfTypeOne", 1, 10, true,
                 {"GetCardUI.RefreshCoin()", "GetCardUI.Showshowmodelinfo(1, {PBBoxInfo})",
                  "GetCardUI.SethighGetCardinfo({PBBoxInfo})", "ShowBoxModelUI.ShowtenInfo(" + kTen + ", 1)"},
                 300},
        DrawCase{"OneStoredWithEffect", 11, 1, true, {"CardFxUI.ReciveoneHero(20001, 11)"}, 300},
        DrawCase{"OneStoredWithoutEffect", 11, 1, false, {"ShowBoxModelUI.ShowOneInfo(20001, 11)"}, 300},
        DrawCase{"TenStoredWithEffect", 11, 10, true, {"CardFxUI.RecivetenHero(" + kTen + ", 11)"}, 300},
        DrawCase{"FiveHeroes", 1, 5, true, {"GetCardUI.RefreshCoin()"}, 300},
        DrawCase{"NoHero", 11, 0, true, {}, 300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxTest, StoredDrawKeepsItsHeroesAndOpensTheEffectWhenClosed) {
  Receive(Draw(11, 10));
  EXPECT_EQ(game().curGetCardHeros->size(), 10);
  EXPECT_EQ(windows->opened, Strings{"CardFxUI"});
  windows->FinishLoading("CardFxUI");
  EXPECT_EQ(windows->calls, Strings{"CardFxUI.RecivetenHero(" + kTen + ", 11)"});
}

TEST_F(BoxTest, FailedDrawKeepsTheStateAndATypeTwoDrawWithoutBoxesIsSafe) {
  game().CurGetCardState = 4;
  auto failed = Draw(2, 1);
  failed.set_result("元宝不足");
  Receive(failed);
  EXPECT_EQ(game().CurGetCardState, 4);
  EXPECT_EQ(windows->notes, Strings{"元宝不足"});

  engine::log::Capture log;
  windows->Set("GetCardUI", State::Open);
  Receive(Draw(2, 1));  // no box list yet
  EXPECT_TRUE(log.Contains("no box 2"));
  EXPECT_EQ(game().CurGetCardState, 2);
}

}  // namespace
}  // namespace handlers::testing
