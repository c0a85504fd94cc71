// Formation spells, titles and the hero collection's score award.
#include <algorithm>
#include <string>

#include "config/csv_table.h"
#include "config/rows/hero_growth_tables.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/fixed_math.h"
#include "handlers/handler_table.h"
#include "handlers/scene_port.h"
#include "proto/Box.pb.h"
#include "proto/Hero.pb.h"
#include "proto/Mail.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

// Database.FindspellsFaZhenid: the ConfigSpell row of the spell at the player's level of it
// (1 when the spell is not known), 0 without one.
int32_t FindspellsFaZhenid(const data::GameData& game, int32_t sid) {
  // A spell that is listed with a null record also counts as level 1.
  auto known = game.SpellListInfo.find(sid);
  const int32_t level = known != game.SpellListInfo.end() && known->second ? known->second->Level() : 1;
  // The table is keyed by row id, not by spell and level, so the rows are searched: spell 5 at
  // level 3 gives the id of the row holding both values.
  for (const auto& [id, row] : config::CSVTable<int32_t, DataTables::ConfigSpell>::Instance().Data())
    if (row->spellId == sid && row->level == level) return row->id;
  return 0;
}

void ReceivePBSpellLevelUpResponse(const std::shared_ptr<pb::PBSpellLevelUpResponse>& reply, data::GameData& game) {
  // The level shown comes from SpellListInfo, which this handler does not write; the entries for
  // ReceivePBRefreshSpell and the spell reset do.
  CallOpen("SpellInfoUI", "ReceivePBSpellLevelUpResponse", {reply->id()});
  if (WindowCalls::Instance().IsWindowOpen("SpellInfoUI_BaseUI"))
    CallFound("SpellInfoUI_BaseUI", "ShowInfo", {FindspellsFaZhenid(game, reply->id())});
  Sound("skillUp");
}

void MarkNew(data::GameData& game, int32_t tid) {
  // Keeps each id in the list once, although both the permanent and the limited pass of the home
  // reply may report it.
  if (!data::Contains(game.ShowTitleRed, tid)) game.ShowTitleRed->Add(tid);
}

bool HasLimit(const google::protobuf::RepeatedPtrField<pb::PBTitleLimit>& list, int32_t tid) {
  // Titles are matched by tid alone, so a limited title whose other fields changed is still the
  // same title.
  return std::any_of(list.begin(), list.end(), [tid](const auto& l) { return l.tid() == tid; });
}

void ReceivePBTItleHomeResponse(const std::shared_ptr<pb::PBTItleHomeResponse>& reply, data::GameData& game) {
  // The titles held at the first home reply of a login are the base line: nothing new yet.
  if (game.IsJudgeTitleRed) {
    // Permanent titles are compared only when the list has grown: with 3 held and 3 received, none
    // is marked. Limited titles are compared on every reply after the first.
    if (reply->forever_size() > game.TittleForever->size())
      for (int32_t tid : reply->forever())
        if (!data::Contains(game.TittleForever, tid)) MarkNew(game, tid);
    for (const auto& limit : reply->limit())
      if (!HasLimit(*game.TittleLimit, limit.tid())) MarkNew(game, limit.tid());
    auto& marked = *game.ShowTitleRed;
    // A limited title that was held but is missing from the reply loses its mark, so it is no
    // longer pointed out as new.
    for (const auto& stored : *game.TittleLimit) {
      if (HasLimit(reply->limit(), stored.tid())) continue;
      // Goes from the end because an erase shifts only the entries behind it, which have been
      // visited already; going forward would skip the one that moves up.
      for (int i = marked.size() - 1; i >= 0; --i)
        if (marked.Get(i) == stored.tid()) marked.erase(marked.begin() + i);
    }
  }
  // The held lists are replaced only now, since the comparisons above need the old ones.
  game.TittleForever = Share(reply, reply->mutable_forever());
  game.TittleLimit = Share(reply, reply->mutable_limit());
  // From here on, home replies are compared with the lists just stored.
  game.IsJudgeTitleRed = true;
  // Cleared on every home reply, even when titles were marked above; those marks live in
  // ShowTitleRed.
  game.RedStateDic[15] = false;
  CallOpen("chenghaoUI", "StoreTittleType");
}

void ReceivePBTitleRefresh(const std::shared_ptr<pb::PBTitleRefresh>& push, data::GameData& game) {
  if (push->remove_size() > 0) WindowCalls::Instance().ShowNote("您有称号已到期");
  // A push that removes nothing and brings no more permanent titles than are held ends here, with
  // the stored lists and the window unchanged.
  if (push->remove_size() == 0 && push->ever_size() <= game.TittleForever->size()) return;
  // Collected before TittleForever is replaced below, as it is the difference between the two. The
  // second search keeps an id repeated in the push from being listed twice.
  auto newForever = std::make_shared<std::vector<int32_t>>();
  for (int32_t tid : push->ever())
    if (!data::Contains(game.TittleForever, tid) &&
        std::find(newForever->begin(), newForever->end(), tid) == newForever->end())
      newForever->push_back(tid);
  // Every limited title of the push is new: the push's own list.
  const ListOf newLimit{push, "limit"};
  game.TittleRemove = Share(push, push->mutable_remove());
  game.TittleForever = Share(push, push->mutable_ever());
  game.TittleLimit = Share(push, push->mutable_limit());
  CallOpen("chenghaoUI", "RefreshTittle", {IntsObject(std::move(newForever)), newLimit});
}

using SpellReset = std::shared_ptr<pb::PBSpellResetResponse>;
using RefreshSpell = std::shared_ptr<pb::PBRefreshSpell>;
using TitleEquip = std::shared_ptr<pb::PBTitleEquipResponse>;

}  // namespace

std::vector<HandlerEntry> SpellTitleHandlers() {
  using pb::PBScoreAwardResponse;
  // clang-format off
  return {
      Row<pb::PBSpellActivateResponse>  ("ReceivePBSpellActivateResponse",   {
          .gate = "SpellInfoUI",
          .windows = {{Reach::Close, "SpellInfoUI"}, {Reach::Close, "SpellInfoUI_ActivateUI"}}}),
      Row<pb::PBSpellTeamChangeResponse>("ReceivePBSpellTeamChangeResponse", {}),
      Row<pb::PBSpellResetResponse>     ("ReceivePBSpellResetResponse",      {
          .write = [](data::GameData& g, const SpellReset&) {
            // With the list empty, FindspellsFaZhenid takes level 1 for every spell until a
            // refresh fills it again.
            g.SpellListInfo.clear();
            // The current team, if there is one, gets a new empty list; other teams are not
            // touched here.
            if (auto team = g.Team(g.player->team)) team->spells = data::NewInts();
            // Counts the resets and wraps at the int32 limit instead of overflowing.
            g.spellreset = engine::fixed::WrapAdd32(g.spellreset, 1);
          }}),
      Row<pb::PBRefreshSpell>           ("ReceivePBRefreshSpell",            {
          .write = [](data::GameData& g, const RefreshSpell& m) {
            // Merges by id: spells in the message are added or replaced, the others stay.
            // FindspellsFaZhenid reads its levels from these records.
            for (auto& spell : *m->mutable_spells())
              g.SpellListInfo[spell.id()] = std::make_shared<data::SpellInfo>(Share(m, &spell));
          },
          .windows = {{Reach::Open, "FaZhenUI", "RefreshInfo"}}}),
      Entry<pb::PBSpellLevelUpResponse> ("ReceivePBSpellLevelUpResponse",    ReceivePBSpellLevelUpResponse),
      Entry<pb::PBTItleHomeResponse>    ("ReceivePBTItleHomeResponse",       ReceivePBTItleHomeResponse),
      Row<pb::PBTitleEquipResponse>     ("ReceivePBTitleEquipResponse",      {
          .windows = {{Reach::Open, "chenghaoUI", "EquipTittle",
                       {[](const TitleEquip& m) -> ScriptArg { return m->tid(); }}}},
          .then = [](const TitleEquip& m) {
            // This step receives only the message, so it fetches the session itself and has to
            // allow for there being none.
            data::GameData* game = Database::game.get();
            // The title sits at index 5, so the list must hold at least six entries.
            if (!game || game->player->attrs->size() <= 5) {
              engine::log::Warn("ReceivePBTitleEquipResponse: the player has no title entry");
              return;
            }
            // Stored before the scene is told, so the new title is in place when the main city
            // updates the player. Outside the main city only this value changes.
            game->player->attrs->Set(5, m->tid());
            if (Scenes().MainCityExists()) Scenes().MainCityChangePlayerTitle();
          }}),
      Entry<pb::PBTitleRefresh>         ("ReceivePBTitleRefresh",            ReceivePBTitleRefresh, OnResult::Push),
      Row<PBScoreAwardResponse>         ("ReceivePBScoreAwardResponse",      {
          .windows = {AwardStep<PBScoreAwardResponse>(&PBScoreAwardResponse::awards),
                      {Reach::Open, "HeroCollectionUI", "ReceivePBScoreAwardResponse"}}}),
  };
  // clang-format on
}

}  // namespace handlers
