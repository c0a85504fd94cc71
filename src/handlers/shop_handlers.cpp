// Shops: the home reply keeps one shop's goods and offers single items in the purchase dialog,
// the purchase reply counts what was bought, the cell reply counts unlocked cells.
#include <string>

#include "data/database.h"
#include "data/game_data.h"
#include "engine/fixed_math.h"
#include "handlers/handler_table.h"
#include "proto/Shop.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// Goods of this shop are kept in hideshopinfo, those of any other shop in shopinfo; the home and
// purchase replies must choose the same way.
constexpr int32_t kHiddenShop = 90;

// "BuyItemUI" offers `item` of `shop` once it has loaded; a ConfigGlobal item is read then.
void OfferItem(int32_t shop, int32_t item) {
  OpenWithCallAtLoad("BuyItemUI", "BuyHideShopItem",
                     [shop, item]() -> std::optional<ScriptArgs> { return ScriptArgs{shop, item}; });
}
void OfferGlobal(int32_t shop, int32_t globalId) {
  OpenWithCallAtLoad("BuyItemUI", "BuyHideShopItem",
                     [shop, globalId]() -> std::optional<ScriptArgs> { return ScriptArgs{shop, GlobalParam(globalId)}; });
}

// Ties an open window to the item offered for it. A globalId other than 0 wins, and `item` is then
// ignored.
struct HiddenOffer {
  const char* window;
  int32_t globalId;  // 0: `item` is a shop item id
  int32_t item;
};

// clang-format off
const HiddenOffer kHiddenOffers[] = {
    {"jipinxinxiUI",                33025, 0},
    {"RoleinfoUI_LevelUpUI",        19005, 0},
    {"ActivitiesHongjunTreasuryUI", 19007, 0},
    {"MagicBoxUI",                  19006, 0},
    {"VanityUI_MapUI",              19003, 0},
    {"VanityUI",                    19003, 0},
    {"TowerUI",                     19004, 0},
    {"Guild_ChangeGuildNameUI",     0,     80109},
    {"FuMoUI",                      19004, 0},
    {"PvPUI",                       19004, 0},
    {"FairylandUI_DetailUI",        19004, 0},
};
// clang-format on

void OfferFromShopOne(data::GameData& game, int32_t shop, bool shopOpen) {
  // At most one of the three windows is served, in this order, so an open level-up window hides
  // the other two cases.
  auto& windows = WindowCalls::Instance();
  if (windows.IsWindowOpen("RoleinfoUI_LevelUpUI")) {
    OfferItem(shop, 80101);
  } else if (windows.IsWindowOpen("Guild_ChangeGuildNameUI")) {
    // Nothing is offered over an open shop. Otherwise the kind of name change picks the item: type
    // 1 gives 80109, type 2 gives 80110, and any other type none.
    if (shopOpen) return;
    if (game.changenameinfo->type == 1) OfferItem(shop, 80109);
    if (game.changenameinfo->type == 2) OfferItem(shop, 80110);
  } else if (game.TiOrNai != 1 && game.TiOrNai != 2 && windows.IsWindowOpen("DungeonUI_SaoDangePanel")) {
    // No purchase flow marked: the creation value -1 counts as none, like 0.
    Close("DungeonUI_SaoDangePanel");
    OfferGlobal(shop, 7014);
  }
}

// Stores the goods first, so that the windows called afterwards find the new ones. It then either
// refreshes the open shop or works out from the shop id, TiOrNai and the open windows which item
// to offer.
void ReceivePBShopHomeResponse(const std::shared_ptr<pb::PBShopHomeResponse>& reply, data::GameData& game) {
  const int32_t shop = reply->shop();
  (shop == kHiddenShop ? game.hideshopinfo : game.shopinfo)->SetShopHome(reply);
  auto& windows = WindowCalls::Instance();
  const bool shopOpen = windows.IsWindowOpen("ShopUI");
  if (shopOpen) {
    if (shop == kHiddenShop)
      OfferGlobal(shop, 19002);
    else
      CallFound("ShopUI", "Refreshinfo");
  } else if (shop == 9) {
    // Shop 9 marks event 10 when its next refresh time has changed. The first reply only stores
    // the time, with count 0. With 500 stored, a reply with 500 gives 0 and one with 600 gives 1;
    // the stored time stays at 500 here.
    int32_t count = 0;
    if (game.eventjewelshoptime == 0)
      game.eventjewelshoptime = reply->next();
    else
      count = game.eventjewelshoptime != reply->next() ? 1 : 0;
    SetEventBook(game, 10, count, true);
  }
  // TiOrNai marks a purchase flow that was waiting for this reply: 1 offers the item of global
  // 19003, 2 that of 19004, from whichever shop answered.
  if (game.TiOrNai == 1) OfferGlobal(shop, 19003);
  if (game.TiOrNai == 2) OfferGlobal(shop, 19004);
  CallOpen("FuMoUI_RoomUI", "Setusingshophome", {2});
  if (shop == 1) OfferFromShopOne(game, shop, shopOpen);
  if (shop == kHiddenShop) {
    // There is no break, so each listed window that is open makes its own offer.
    for (const auto& offer : kHiddenOffers) {
      if (!windows.IsWindowOpen(offer.window)) continue;
      if (offer.globalId)
        OfferGlobal(shop, offer.globalId);
      else
        OfferItem(shop, offer.item);
    }
  }
  // Cleared last because OfferFromShopOne still reads it. Left set, it would make the next home
  // reply offer the item again.
  game.TiOrNai = 0;
}

// The reply's index is the key of the goods within the shop. Goods that are not kept are logged
// and not created, while the windows and the closing note follow in both cases.
void ReceivePBBuyItemResponse(const std::shared_ptr<pb::PBBuyItemResponse>& reply, data::GameData& game) {
  const bool hidden = reply->shop() == kHiddenShop;
  auto& items = (hidden ? game.hideshopinfo : game.shopinfo)->items;
  auto it = items.find(reply->index());
  if (it != items.end() && it->second)
    it->second->buyNum = engine::fixed::WrapAdd32(it->second->buyNum, reply->buynum());
  else
    engine::log::Warn("ReceivePBBuyItemResponse: shop {} has no goods {}", reply->shop(), reply->index());
  // The hidden shop's goods are not the ones in shopinfo, so after such a purchase ShopUI gets
  // SetCoininfo instead of a refresh of its goods.
  CallOpen("ShopUI", hidden ? "SetCoininfo" : "RefreshShopinfo");
  // Each of these windows has its own function for redrawing after a purchase, so the pairs must
  // match by name.
  for (auto [window, function] : {std::pair{"GetCardUI", "RefreshCoin"},
                                  {"ShowBoxModelUI", "RefreshMoney"},
                                  {"RoleinfoUI", "RefreshMoney"},
                                  {"MagicBoxUI", "ShowKey"},
                                  {"jipinxinxiUI", "freshCoin"},
                                  {"ActivitiesHongjunTreasuryUI", "SetCoinShow"},
                                  {"DungeonUI_ChapterInfoPanel", "RefreshShowInfo"},
                                  {"Activity_RareHeroUI", "ShowBuyInfo"}})
    CallOpen(window, function);
  ShowTextNote(31006);
}

using OpenCell = std::shared_ptr<pb::PBOpenCellResponse>;

}  // namespace

// The cell reply's content is not read: each one that is handled raises lockNum by exactly 1.
std::vector<HandlerEntry> ShopHandlers() {
  // clang-format off
  return {
      Entry<pb::PBShopHomeResponse>("ReceivePBShopHomeResponse", ReceivePBShopHomeResponse),
      Entry<pb::PBBuyItemResponse> ("ReceivePBBuyItemResponse",  ReceivePBBuyItemResponse),
      Row<pb::PBOpenCellResponse>  ("ReceivePBOpenCellResponse", {
          .write = [](data::GameData& g, const OpenCell&) { g.shopinfo->lockNum = engine::fixed::WrapAdd32(g.shopinfo->lockNum, 1); },
          .windows = {{Reach::Found, "ShopUI", "RefreshShopinfo"}}}),
  };
  // clang-format on
}

}  // namespace handlers
