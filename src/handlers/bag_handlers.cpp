// The bag: the snapshot, capacities, change and removal pushes, sales and item use.
#include <algorithm>
#include <string>

#include "config/csv_table.h"
#include "config/rows/hero_tables.h"
#include "config/rows/item_tables.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/fixed_math.h"
#include "data/hero_info.h"
#include "handlers/handler_table.h"
#include "proto/Item.pb.h"
#include "queries/equipment_views.h"
#include "queries/lineup_red_points.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

// Shown after a sale that brought no money and after an item use whose reply lists nothing
// received.
constexpr const char kItemUsed[] = "使用了道具";

// Each entry stored under its key, the message's own entry shared with the reply.
template <class M, class Entry, class Key>
void StoreEach(const std::shared_ptr<M>& reply, google::protobuf::RepeatedPtrField<Entry>* list,
               std::map<int32_t, std::shared_ptr<Entry>>& dict, Key key) {
  // Nothing is cleared first: a key already held is replaced, a key repeated in the list ends with
  // its last entry, and keys the list does not name stay.
  for (auto& e : *list) dict[key(e)] = Share(reply, &e);
}

// Items and gems are stored by bid, equips by uid. The removal push erases by the same keys, so
// the two must stay in step.
int32_t ByBid(const pb::PBItemInfo& e) { return e.bid(); }
int32_t ByUid(const pb::PBEquipInfo& e) { return e.uid(); }

template <class M>
void StoreJewel(const std::shared_ptr<M>& reply, pb::PBJewelInfo& e, data::BagInfo& bag) {
  // A new wrapper replaces the stored one, so a pointer taken earlier goes on showing the old
  // entry.
  bag.allJewelinfodic[e.uid()] = std::make_shared<data::Jewelinfo>(Share(reply, &e));
}

template <class M>
void StoreRune(const std::shared_ptr<M>& reply, pb::PBRuneInfo& e, data::BagInfo& bag) {
  bag.allRuneinfoodic[e.uid()] = std::make_shared<data::Runeinfo>(Share(reply, &e));
}

// Merges the snapshot into the bag kind by kind. The capacity indexes are 0 items, 1 jewels, 2
// equips and 3 runes, the same numbers the capacity reply uses as its type.
void ReceivePBBagResponse(const std::shared_ptr<pb::PBBagResponse>& reply, data::GameData& game) {
  auto& bag = *game.bagInfo;
  // A capacity the snapshot does not carry keeps its earlier value.
  const auto capacity = [&](int type, int32_t& field) {
    // With two capacities in the reply, propmax and jewelmax are set while equipmax and runemax
    // keep their values.
    if (type < reply->capacity_size()) field = reply->capacity(type);
  };
  StoreEach(reply, reply->mutable_items(), bag.allPropInfo, ByBid);
  capacity(0, bag.propmax);
  for (auto& e : *reply->mutable_jewels()) {
    StoreJewel(reply, e, bag);
    // The check is given only the uid, so the jewel has to be stored before it.
    queries::CheckJeweladdstar(e.uid());
  }
  capacity(1, bag.jewelmax);
  StoreEach(reply, reply->mutable_equips(), bag.allEquipInfo, ByUid);
  capacity(2, bag.equipmax);
  for (auto& e : *reply->mutable_runes()) StoreRune(reply, e, bag);
  capacity(3, bag.runemax);
  StoreEach(reply, reply->mutable_gems(), bag.allGemInfo, ByBid);
  // Left to the end, when both the equips and the gems of the snapshot are in the bag.
  queries::CheckteamEquipsPutGem();
}

// Adds or replaces the entries the push names, then refreshes the windows of that kind. Plain
// items are stored without a window call.
void ReceivePBRefreshBag(const std::shared_ptr<pb::PBRefreshBag>& push, data::GameData& game) {
  auto& bag = *game.bagInfo;
  StoreEach(push, push->mutable_items(), bag.allPropInfo, ByBid);
  if (push->equips_size() > 0) {
    const int32_t level = game.player->level;
    // The lower bound belongs to the band and the upper does not: a level equal to parameter 2009
    // is already outside.
    const bool inBand = level >= GlobalParam(2008) && level < GlobalParam(2009);
    for (auto& e : *push->mutable_equips()) {
      auto piece = Share(push, &e);
      // Tested before the piece is stored, since afterwards every uid would be found. A piece
      // already held that merely changed is therefore not checked.
      if (!bag.allEquipInfo.count(e.uid()) && inBand && WindowCalls::Instance().IsWindowOpen("MainBtnUI"))
        queries::CheckShortcutEquip(piece);
      bag.allEquipInfo[e.uid()] = piece;
    }
    // A single piece is named by its uid; with two or more the window gets -1, as it does after a
    // sale.
    CallOpen("PackUI", "RefreshEquip", {push->equips_size() == 1 ? push->equips(0).uid() : -1});
  }
  for (auto& e : *push->mutable_jewels()) {
    StoreJewel(push, e, bag);
    CallOpen("JewelInformationUI", "RefreshInfo");
  }
  if (push->runes_size() > 0) {
    for (auto& e : *push->mutable_runes()) {
      StoreRune(push, e, bag);
      CallOpen("RuneinfoUI", "RefreshAwakeInfo");
    }
    // Unlike equips, several runes at once send PackUI nothing; only a single one is named.
    if (push->runes_size() == 1) CallOpen("PackUI", "RefreshRune", {push->runes(0).uid()});
  }
  if (push->gems_size() > 0) {
    StoreEach(push, push->mutable_gems(), bag.allGemInfo, ByBid);
    CallOpen("GemUI", "Receivegems");
  }
}

// Both ends belong to the range: 21000 and 21999 are hero chips, 22000 is not.
bool IsHeroChip(int32_t id) { return id >= 21000 && id <= 21999; }

void ReceivePBRemoveBag(const std::shared_ptr<pb::PBRemoveBag>& push, data::GameData& game) {
  auto& bag = *game.bagInfo;
  for (int32_t id : push->items()) {
    bag.allPropInfo.erase(id);
    if (!IsHeroChip(id)) continue;
    auto chip = config::CSVTable<int32_t, DataTables::ConfigHeroChip>::Instance().getDataById(id);
    // The hero keeps a chip count of its own, which erasing the item does not touch, so it is set
    // to 0 here. A chip without a config row or without a hero found is passed over.
    if (auto hero = chip ? bag.GetHeroInfo(chip->heroId) : nullptr) hero->heroChipCount = 0;
  }
  for (int32_t id : push->equips()) bag.allEquipInfo.erase(id);
  for (int32_t id : push->jewels()) bag.allJewelinfodic.erase(id);
  if (push->runes_size() > 0) {
    auto& windows = WindowCalls::Instance();
    // The server's ids are not removed: a star-up spends the runes the scripts picked for it.
    if (windows.IsWindowOpen("RuneinfoUI_UpStarUI") || windows.IsWindowOpen("RuneinfoUI_AwakeUI")) {
      const auto& picked = game.allbaseOnlyRune;
      // A negative cost is raised to 0 before the cast, which would otherwise turn it into a huge
      // number. The cost is then held to the picks: with 5 picked and a cost of 3 the first 3 go,
      // with 2 picked both go.
      const size_t spend = std::min(picked.size(), size_t(std::max(game.starupCostNum, 0)));
      for (size_t i = 0; i < spend; ++i) bag.allRuneinfoodic.erase(picked[i]);
      CallOpen("PackUI", "RefreshpartRune", {MessagePtr(push)});
    }
    if (windows.IsWindowOpen("RuneDecomposeUI")) CallFound("PackUI", "RefreshDecomposetRune", {MessagePtr(push)});
  }
  for (int32_t id : push->gems()) bag.allGemInfo.erase(id);
}

// Type 0 refreshes the item panel and type 2 the equips; another type refreshes neither but still
// shows its money or the note.
void ReceivePBSellResponse(const std::shared_ptr<pb::PBSellResponse>& reply) {
  if (WindowCalls::Instance().IsWindowOpen("PackUI_ItemSellUI")) Close("PackUI_ItemSellUI");
  if (reply->type() == 0) CallOpen("PackUI", "RefreshPropPanel");
  if (reply->type() == 2) CallOpen("PackUI", "RefreshEquip", {-1});
  if (reply->money_size() > 0)
    ShowAwards(reply->money());
  else
    WindowCalls::Instance().ShowNote(kItemUsed);
}

// The merged award list of an item use: VIT and VIM under 501 and 502, one pair per id, and
// nothing from an entry of id 3 on (its note is shown instead).
Terms MergeUseAwards(google::protobuf::RepeatedPtrField<pb::IntIntEntry>& receive) {
  // Keys are rewritten inside the reply before they are compared, so 1:5, 501:2, 7:1 becomes
  // 501:7, 7:1. With 1:5, 3:1, 7:1 the list stops at id 3 and only 501:5 is left.
  Terms awards;
  for (auto& e : receive) {
    if (e.key() == 1) e.set_key(501);
    if (e.key() == 2) e.set_key(502);
    if (e.key() == 3) {
      ShowTextNote(12);
      break;
    }
    auto same = std::find_if(awards.begin(), awards.end(), [&](const auto& t) { return t.key == e.key(); });
    if (same != awards.end())
      same->value = engine::fixed::WrapAdd32(same->value, e.value());
    else
      awards.emplace_back(e.key(), e.value());
  }
  return awards;
}

void ReceivePBItemUseResponse(const std::shared_ptr<pb::PBItemUseResponse>& reply) {
  const Terms awards = MergeUseAwards(*reply->mutable_receive());
  auto& windows = WindowCalls::Instance();
  // Counts the raw entries, not the merged ones. A reply that begins with id 3 has an empty award
  // list, yet skips the note below because text 12 was already shown.
  if (reply->receive_size() > 0) {
    std::vector<std::pair<int32_t, int32_t>> lines;
    for (const auto& t : awards) lines.emplace_back(t.key, t.value);
    if (!lines.empty()) windows.ShowAward(lines);
  } else {
    windows.ShowNote(kItemUsed);
  }
  const auto closeOpen = [&](const char* window) {
    if (windows.IsWindowOpen(window)) Close(window);
  };
  // Both windows get the merged list even when it is empty.
  CallOpen("Pack_dropoutPropUI", "ReceiveUseitem", {awards});
  CallOpen("PackUI_BatchUseItemCountUI", "ReceiveUseItem", {awards});
  closeOpen("Pack_ChooseOnePropUI");
  CallOpen("Pack_exchangeShopUI", "Receiveuseitem");
  // Text 14007 belongs to a use made through the friend picker, so it is tied to that window being
  // open.
  if (windows.IsWindowOpen("Pack_SelectFriendUI")) {
    Close("Pack_SelectFriendUI");
    ShowTextNote(14007);
  }
  closeOpen("Pack_presentFriendUI");
  if (windows.IsWindowOpen("PackUI")) {
    CallFound("PackUI", "RefreshPropPanel", {reply->iid()});
    auto item = config::CSVTable<int32_t, DataTables::ConfigItem>::Instance().getDataById(reply->iid());
    // The extra call is for useType 2 items used one at a time; a use of 5 only refreshes the
    // panel.
    if (item && item->useType == 2 && reply->num() == 1)
      CallFound("PackUI", "ReceiveusrItem", {reply->iid(), awards});
  }
  CallOpen("VanityUI_MapUI", "RefreshUseItem");
  CallOpen("VanityUI", "RefreshUseItem");
  CallOpen("DungeonUI", "FreshCoin");
  CallOpen("DungeonUI_ChapterInfoPanel", "RefreshShowInfo");
  // This handler is not passed the game data, so it takes it from the database and tests it for
  // null first.
  if (data::GameData* game = Database::game.get(); game && game->fumoautoswitch && game->fumonalistate)
    CallOpen("FuMoUI_RoomUI", "SetusingVim", {false});
  CallOpen("TowerUI", "RefreshCoin", {false});
  CallOpen("FuMoUI", "ReceiveUseVimprop");
  CallOpen("PvPUI", "ReceiveUseVimprop");
  // Nothing above returns early, so this is reached whatever the reply brought.
  Close("Waiting");
}

using Capacity = std::shared_ptr<pb::PBPackCapacityResponse>;

}  // namespace

// The refresh and the removal are marked as pushes. The capacity reply needs just one stored
// number and one window call, so it is written as a row.
std::vector<HandlerEntry> BagHandlers() {
  // clang-format off
  return {
      Entry<pb::PBBagResponse>       ("ReceivePBBagResponse",          ReceivePBBagResponse),
      Row<pb::PBPackCapacityResponse>("ReceivePBPackCapacityResponse", {
          .write = [](data::GameData& g, const Capacity& m) {
            auto& bag = *g.bagInfo;
            // The order must match the capacity indexes of the snapshot: type 2 writes equipmax.
            int32_t* fields[] = {&bag.propmax, &bag.jewelmax, &bag.equipmax, &bag.runemax};
            // The test keeps the index inside the four fields; a type outside 0 to 3 stores
            // nothing.
            if (m->type() >= 0 && m->type() < 4) *fields[m->type()] = m->capacity();
          },
          .windows = {{Reach::Open, "PackUI", "Refreshcapacity", {}}}}),
      Entry<pb::PBRefreshBag>        ("ReceivePBRefreshBag",           ReceivePBRefreshBag, OnResult::Push),
      Entry<pb::PBRemoveBag>         ("ReceivePBRemoveBag",            ReceivePBRemoveBag, OnResult::Push),
      Entry<pb::PBSellResponse>      ("ReceivePBSellResponse",         ReceivePBSellResponse),
      Entry<pb::PBItemUseResponse>   ("ReceivePBItemUseResponse",      ReceivePBItemUseResponse),
  };
  // clang-format on
}

}  // namespace handlers
