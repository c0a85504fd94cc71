// Heroes: the hero list, the hero and skill pushes, and the replies to the hero operations.
#include <algorithm>
#include <string>

#include "config/csv_table.h"
#include "config/rows/hero_growth_tables.h"
#include "config/rows/hero_tables.h"
#include "data/game_data.h"
#include "data/hero_info.h"
#include "handlers/handler_table.h"
#include "proto/Hero.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

// Every record whose hero's chip is `chip` (heroes may share one).
template <class F>
void ForHeroesOfChip(data::BagInfo& bag, int32_t chip, F f) {
  // The whole dictionary is walked, with no stop at the first match; null records and records
  // without a config row are skipped. The callback runs inside this loop, so it must not remove
  // records from heroInfoDic.
  for (auto& [hid, hero] : bag.heroInfoDic)
    if (hero && hero->configHero && hero->configHero->chipId == chip) f(*hero);
}

// Fills the bag in two passes: first a record and chip count for every configured hero, owned or
// not, then the reply's own heroes laid over those records.
void ReceivePBHeroListResponse(const std::shared_ptr<pb::PBHeroListResponse>& reply, data::GameData& game) {
  auto& bag = *game.bagInfo;
  for (const auto& [id, row] : config::CSVTable<int32_t, DataTables::ConfigHero>::Instance().Data()) {
    bag.CreateHeroInfo(row);
    // Chips are matched by chipId, not hero id: if rows 1 and 2 both have chipId 7, a chip with
    // cid 7 and num 30 sets 30 on both. There is no break, so of two entries with the same cid the
    // later one wins.
    for (const auto& chip : reply->chips())
      if (chip.cid() == row->chipId) bag.SetHeroChipInfo(row->id, chip.num());
  }
  // The hero message is a part of the reply, which is why Share is given both: a bare pointer to
  // it would dangle once the reply is freed.
  for (auto& hero : *reply->mutable_heros()) bag.SetHeroInfoDic(hero.hid(), Share(reply, &hero));
}

// A partial update: only the heroes and chips named in the push are touched, whereas the list
// reply goes through the whole hero table.
void ReceivePBRefreshHeroList(const std::shared_ptr<pb::PBRefreshHeroList>& push, data::GameData& game) {
  auto& bag = *game.bagInfo;
  // Heroes go in before the chips, because ForHeroesOfChip finds only records already in
  // heroInfoDic.
  for (auto& hero : *push->mutable_heros()) bag.SetHeroInfoDic(hero.hid(), Share(push, &hero));
  for (const auto& chip : push->chips())
    ForHeroesOfChip(bag, chip.cid(), [&](data::HeroInfo& h) { bag.SetHeroChipInfo(h.hid, chip.num()); });
  // These ids come without a count and mean that the count becomes 0. They are applied last, so a
  // chip 7 listed in both chips and chipids ends at 0.
  for (int32_t chip : push->chipids())
    ForHeroesOfChip(bag, chip, [&](data::HeroInfo& h) { bag.SetHeroChipInfo(h.hid, 0); });
}

void ReveivePBHeroCombineResponse(const std::shared_ptr<pb::PBHeroCombineResponse>& reply, data::GameData& game) {
  // Written before the window calls, so a script run by ShowHero already finds the new value.
  game.CurGetCardState = -1;
  // An open window gets the call at once; otherwise the same call waits until the window has
  // loaded.
  if (WindowCalls::Instance().IsWindowOpen("ShowBoxModelUI"))
    CallFound("ShowBoxModelUI", "ShowHero", {reply->hid()});
  else
    OpenWithCall("ShowBoxModelUI", "ShowHero", {reply->hid()});
  CallOpen("RoleBookUI", "RefreshHero");
}

void ReceivePBHeroFlyUpResponse(const std::shared_ptr<pb::PBHeroFlyUpResponse>& reply) {
  CallOpen("FlyUpUI", "ShowTop", {reply->hid(), reply->level()});
  // Leaving here also skips the sound, so a reply that finds this window closed is silent.
  if (!WindowCalls::Instance().IsWindowOpen("HeroFlyUpJinjieUI")) return;
  // The reply's level is the id of a table row; the level and step tested below are that row's own
  // columns and need not equal it.
  auto row = config::CSVTable<int32_t, DataTables::ConfigHeroFlyUp>::Instance().getDataById(reply->level());
  if (!row) {
    engine::log::Warn("ReceivePBHeroFlyUpResponse: ConfigHeroFlyUp has no row {}", reply->level());
    return;
  }
  // The boundary lies inside level 6: level 5 with any step and level 6 step 1 take ShowRefresh
  // and "heroStar", while level 6 step 2 and level 7 take CreatRefresh and "heroAwake".
  const bool sameStage = row->level < 6 || (row->level == 6 && row->step == 1);
  CallFound("HeroFlyUpJinjieUI", sameStage ? "ShowRefresh" : "CreatRefresh", {reply->hid(), reply->level()});
  Sound(sameStage ? "heroStar" : "heroAwake");
}

// Makes a step argument that is read from the reply when the step runs; it fits only message
// classes that have hid().
template <class M>
ArgOf<M> Hid() {
  return [](const std::shared_ptr<M>& m) -> ScriptArg { return m->hid(); };
}
template <class M>
ArgOf<M> Level() {
  return [](const std::shared_ptr<M>& m) -> ScriptArg { return m->level(); };
}

using HeroSkill = std::shared_ptr<pb::PBRefreshHeroSkill>;
using Reborn = std::shared_ptr<pb::PBHeroRebornResponse>;
using Decompose = std::shared_ptr<pb::PBChipsDecomposeResponse>;

}  // namespace

// Entries and rows that name no OnResult follow the toast rule, so a reply with a non-empty result
// never reaches their writes or window calls.
std::vector<HandlerEntry> HeroHandlers() {
  using pb::PBHeroFlyUpChangeResponse;
  // clang-format off
  return {
      Entry<pb::PBHeroListResponse>    ("ReceivePBHeroListResponse",        ReceivePBHeroListResponse),
      Entry<pb::PBRefreshHeroList>     ("ReceivePBRefreshHeroList",         ReceivePBRefreshHeroList, OnResult::Push),
      Row<pb::PBRefreshHeroSkill>      ("ReceivePBRefreshHeroSkill",        {
          .write = [](data::GameData& g, const HeroSkill& m) {
            g.herospecialSkillList = Share(m, m->mutable_special());
            g.heroSkillList = Share(m, m->mutable_skills());
            // Sorts each skill's info by ascending key, so keys 3, 1, 2 become 1, 2, 3. The sort
            // is stable: entries with equal keys stay in the order they arrived.
            for (auto& skill : *g.heroSkillList)
              std::stable_sort(skill.mutable_info()->begin(), skill.mutable_info()->end(),
                               [](const auto& a, const auto& b) { return a.key() < b.key(); });
          }}),
      Row<pb::PBHeroLevelUpResponse>   ("ReceivePBHeroLevelUpResponse",     {
          .gate = "RoleinfoUI_LevelUpUI",
          .windows = {{Reach::Open,  "RoleinfoUI_LevelUpUI", "ReceiveHeroLevelUpResponse", {}},
                      {Reach::Found, "RoleinfoUI", "ShowLevel", {}}},
          .sound = "levelup"}),
      Row<pb::PBHeroStarUpResponse>    ("ReceivePBHeroStarUpResponse",      {
          .gate = "RoleinfoUI_UpStarUI",
          .windows = {{Reach::Open,  "RoleinfoUI_UpStarUI", "ReceiveHeroStarUpResponse", {}},
                      {Reach::Found, "RoleinfoUI", "RefreshStarUp", {}}},
          .sound = "heroStar"}),
      Row<pb::PBHeroAwakeResponse>     ("ReceivePBHeroAwakeResponse",       {
          .gate = "RoleinfoUI_AwakeUI",
          .windows = {{Reach::Opened, "AwakeSuccesUI", "ShowAwakeInfo", {}},
                      {Reach::Open,   "RoleinfoUI_AwakeUI", "ReceiveHeroAwakeResponse", {}},
                      {Reach::Found,  "RoleinfoUI", "Showinfo", {}}},
          .sound = "heroAwake"}),
      Row<pb::PBHeroRebornResponse>    ("ReceivePBHeroRebornResponse",      {
          .then = [](const Reborn& m) {
            // Written out as a closing step so that the sound does not depend on the window: a
            // Found step would play its sound only if the call was made.
            ShowAwards(m->items());
            Sound("herorebrith");
            CallFound("HeroRebornUI", "Refreshinfo");
          }}),
      Row<pb::PBChipsDecomposeResponse>("ReceivePBChipsDecomposeResponse",  {
          .then = [](const Decompose& m) {
            // An empty items list shows no awards, but the sound and the refresh still follow.
            ShowAwards(m->items());
            Sound("herobreak");
            CallFound("HeroDecomposeUI", "Refreshinfo");
          }}),
      Entry<pb::PBHeroCombineResponse> ("ReveivePBHeroCombineResponse",     ReveivePBHeroCombineResponse),
      Entry<pb::PBHeroFlyUpResponse>   ("ReceivePBHeroFlyUpResponse",       ReceivePBHeroFlyUpResponse),
      Row<PBHeroFlyUpChangeResponse>   ("ReceivePBHeroFlyUpChangeResponse", {
          .windows = {{Reach::Open, "HeroFlyUpJinjieUI", "ShowRefresh",
                       {Hid<PBHeroFlyUpChangeResponse>(), Level<PBHeroFlyUpChangeResponse>()}}}}),
  };
  // clang-format on
}

}  // namespace handlers
