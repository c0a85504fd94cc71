// Shop handlers: which items the purchase dialog is offered, the jewel-shop event slot, the
// purchase count and the cell count.
#include <gtest/gtest.h>

#include "handler_rows.h"
#include "proto/Shop.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;

// Feeds shop replies to the handlers and checks which shop record they fill and which windows they
// call. Home() sends a shop's contents; which offers follow depends on the shop number, the open
// windows and the markers in the game data. Shop 90 is kept in `hideshopinfo` and the others
// tested here in `shopinfo`, and purchases are counted on the matching one. Tests clear `calls`
// between steps, so each expectation covers a single reply.
class ShopTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Each param is its id plus 60000, so an offered item tells which row it came from: 79002 is
    // row 19002 and 67014 is row 7014.
    std::vector<core::testing::Cells> rows;
    for (int id : {7014, 19002, 19003, 19004, 19005, 19006, 19007, 33025})
      rows.push_back({{"id", {std::to_string(id)}}, {"param", {std::to_string(id + 60000)}}});
    LoadRows<DataTables::ConfigGlobal>(rows);
    // Row 31006 is the text a successful purchase shows as a note.
    LoadRows<DataTables::ConfigText>({{{"id", {"31006"}}, {"text", {"购买成功"}}}});
  }
  // Sends a shop with three unlocked cells and one item at index 2, the key later used to look it
  // up in `items`.
  void Home(int32_t shop, int64_t next = 0) {
    pb::PBShopHomeResponse reply;
    reply.set_shop(shop);
    reply.set_next(next);
    reply.set_unlocknum(3);
    auto* item = reply.add_items();
    item->set_index(2);
    item->set_iid(80101);
    Receive(reply);
  }
  // Marks the windows Open directly, so they take calls at once and nothing is added to `opened`.
  void Open(std::initializer_list<const char*> names) {
    for (const char* n : names) windows->Set(n, State::Open);
  }
  // Must match what RecordingWindows::Text produces, including the comma and space between the
  // numbers.
  static std::string Offer(int32_t shop, int32_t item) {
    return "BuyItemUI.BuyHideShopItem(" + std::to_string(shop) + ", " + std::to_string(item) + ")";
  }
};

TEST_F(ShopTest, HiddenShopOffersOnePerOpenWindowOnceTheDialogHasLoaded) {
  Open({"ShopUI", "TowerUI", "PvPUI", "BuyItemUI"});
  Home(90);
  // Three open windows give three offers, one from row 19002 and two from row 19004, all delivered
  // because the dialog is already open.
  EXPECT_EQ(windows->calls, (Strings{Offer(90, 79002), Offer(90, 79004), Offer(90, 79004)}));
  EXPECT_EQ(game().hideshopinfo->shopid, 90);
  EXPECT_EQ(game().hideshopinfo->lockNum, 3);
  EXPECT_EQ(game().shopinfo->items.size(), 0u);

  windows->calls.clear();
  // Erased from the map instead of closed, so `closed` stays empty and the next open starts as
  // Loading.
  windows->windows.erase("BuyItemUI");
  Home(90);  // not loaded yet: the last offer replaces the earlier ones
  EXPECT_TRUE(windows->calls.empty());
  windows->FinishLoading("BuyItemUI");
  EXPECT_EQ(windows->calls, Strings{Offer(90, 79004)});
}

TEST_F(ShopTest, ShopOneOffersFollowTheOpenWindowAndTheFlowMarker) {
  Open({"RoleinfoUI_LevelUpUI", "Guild_ChangeGuildNameUI", "BuyItemUI"});
  Home(1);
  // Both windows are open, yet there is one offer: the level-up window takes precedence over the
  // guild one.
  EXPECT_EQ(windows->calls, Strings{Offer(1, 80101)});

  windows->calls.clear();
  windows->windows.erase("RoleinfoUI_LevelUpUI");
  game().changenameinfo->type = 2;
  Home(1);
  EXPECT_EQ(windows->calls, Strings{Offer(1, 80110)});

  windows->calls.clear();
  windows->windows.erase("Guild_ChangeGuildNameUI");
  Open({"DungeonUI_SaoDangePanel"});
  // The marker is used up by one reply. With 1 the offer is row 19003's 79003 and the marker
  // returns to 0, so the same reply sent again takes the other path, closing the panel and
  // offering 67014 from row 7014.
  game().TiOrNai = 1;
  Home(1);  // a stamina flow: its own offer, the sweep panel stays
  EXPECT_EQ(windows->calls, Strings{Offer(1, 79003)});
  EXPECT_TRUE(windows->closed.empty());
  EXPECT_EQ(game().TiOrNai, 0);

  windows->calls.clear();
  Home(1);
  EXPECT_EQ(windows->closed, Strings{"DungeonUI_SaoDangePanel"});
  EXPECT_EQ(windows->calls, Strings{Offer(1, 67014)});
}

TEST_F(ShopTest, JewelShopReportsANewRefreshTimeToTheEventBook) {
  // The first time is simply stored, with no event counted; a different time on the next reply
  // raises slot 10 to 1.
  Home(9, 1000);
  EXPECT_EQ(game().eventjewelshoptime, 1000);
  EXPECT_EQ(game().EventBookinfo->alleventnum[10], 0);
  EXPECT_TRUE(game().EventBookinfo->alleventtype[10]);
  Home(9, 2000);
  EXPECT_EQ(game().EventBookinfo->alleventnum[10], 1);
  EXPECT_EQ(game().eventjewelshoptime, 1000);  // the scripts store the new time
  EXPECT_EQ(game().EventIdArray, std::vector<int32_t>{11});  // the main screen's list was rebuilt

  Open({"ShopUI"});
  // The 5 differs from both 0 and 1, so a reset or an increment would show. With ShopUI open the
  // count is left alone and the window is refreshed instead.
  game().EventBookinfo->alleventnum[10] = 5;
  Home(9, 3000);
  EXPECT_EQ(game().EventBookinfo->alleventnum[10], 5);
  EXPECT_EQ(windows->calls, Strings{"ShopUI.Refreshinfo()"});
}

// The marker starts at 2 and the shop at 0, so a reply that was processed despite its result would
// change them.
TEST_F(ShopTest, FailedHomeKeepsTheMarkerAndTheShop) {
  game().TiOrNai = 2;
  pb::PBShopHomeResponse reply;
  reply.set_result("商店未开放");
  reply.set_shop(1);
  Receive(reply);
  EXPECT_EQ(game().TiOrNai, 2);
  EXPECT_EQ(windows->notes, Strings{"商店未开放"});
  EXPECT_EQ(game().shopinfo->shopid, 0);
}

TEST_F(ShopTest, PurchaseCountsTheGoodsAndRefreshesTheCoinWindows) {
  // Both shops now hold an item at index 2, so the counts show which record the purchase reached.
  // The windows are opened afterwards, which keeps these two replies out of `calls`.
  Home(90);
  Home(5);
  Open({"ShopUI", "MagicBoxUI", "Activity_RareHeroUI"});
  pb::PBBuyItemResponse buy;
  buy.set_shop(90);
  buy.set_index(2);
  buy.set_buynum(3);
  Receive(buy);
  EXPECT_EQ(game().hideshopinfo->items.at(2)->buyNum, 3);
  EXPECT_EQ(game().shopinfo->items.at(2)->buyNum, 0);
  EXPECT_EQ(windows->calls,
            (Strings{"ShopUI.SetCoininfo()", "MagicBoxUI.ShowKey()", "Activity_RareHeroUI.ShowBuyInfo()"}));
  EXPECT_EQ(windows->notes, Strings{"购买成功"});

  engine::log::Capture log;
  buy.set_shop(5);
  // A purchase of unknown goods is logged, and the window is still refreshed. Index 3 is the first
  // call after the three from the purchase before it.
  buy.set_index(9);  // not among the goods
  Receive(buy);
  EXPECT_TRUE(log.Contains("shop 5 has no goods 9"));
  EXPECT_EQ(windows->calls.at(3), "ShopUI.RefreshShopinfo()");
}

TEST_F(ShopTest, OpenCellCountsOnTheOrdinaryShop) {
  // A hidden window still receives script calls, so the refresh is expected here too.
  windows->Set("ShopUI", State::Hidden);
  pb::PBOpenCellResponse reply;
  reply.set_shop(90);
  Receive(reply);
  // The count goes to `shopinfo` even though the reply names shop 90. The second reply carries a
  // result and leaves it at 1.
  EXPECT_EQ(game().shopinfo->lockNum, 1);
  EXPECT_EQ(windows->calls, Strings{"ShopUI.RefreshShopinfo()"});
  reply.set_result("元宝不足");
  Receive(reply);
  EXPECT_EQ(game().shopinfo->lockNum, 1);
}

}  // namespace
}  // namespace handlers::testing
