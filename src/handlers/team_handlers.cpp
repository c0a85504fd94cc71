// Teams: the team list and its spells, the team push, teaming and intensify replies, the
// formation, and the constellation.
#include <string>

#include "data/database.h"
#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "proto/Box.pb.h"
#include "proto/Hero.pb.h"
#include "queries/feature_red_points.h"
#include "queries/red_point_keys.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

// Fills the existing records in place and never adds one, so a slot holding null is skipped and
// its team in the reply is dropped. Team ids play no part here, unlike in
// ReceivePBRefreshTeamList, which searches by tid.
void ReceivePBTeamListResponse(const std::shared_ptr<pb::PBTeamListResponse>& reply, data::GameData& game) {
  auto& teams = game.teamListInfo;
  // By position, whatever the team ids; teams past the records there are have no place.
  if (size_t(reply->teams_size()) > teams.size())
    engine::log::Warn("ReceivePBTeamListResponse: {} teams for {} records, the rest ignored", reply->teams_size(),
                      teams.size());
  for (size_t i = 0; i < teams.size() && i < size_t(reply->teams_size()); ++i) {
    // With 5 records and 3 teams in the reply, records 0 to 2 are rewritten and records 3 and 4
    // keep what they had.
    if (teams[i]) teams[i]->SetTeamInfo(Share(reply, reply->mutable_teams(int(i))));
  }
  // Adds or replaces by spell id. Spells that the reply leaves out stay in the map, and a replaced
  // id gets a new SpellInfo, so a pointer kept from before still shows the old one.
  for (auto& spell : *reply->mutable_spells())
    game.SpellListInfo[spell.id()] = std::make_shared<data::SpellInfo>(Share(reply, &spell));
  game.spellreset = reply->reset();
}

// Updates the one record whose tid matches the push, wherever it stands in the list. Null records
// are passed over, the search stops at the first match, and a tid that no record has changes
// nothing.
void ReceivePBRefreshTeamList(const std::shared_ptr<pb::PBRefreshTeamList>& push, data::GameData& game) {
  for (auto& team : game.teamListInfo) {
    if (!team || team->tid != push->tid()) continue;
    // Only the heroes' list and the spells are replaced; the record's formation and its other
    // fields stay as they are.
    team->list = Share(push, push->mutable_list());
    team->spells = Share(push, push->mutable_spells());
    return;
  }
}

// The reply's own step record, shared with the reply.
template <class Reply>
void SetConstellation(data::GameData& game, const std::shared_ptr<Reply>& reply) {
  // A template because the home reply and the level-up reply are different message types that both
  // carry the record in info(). Each reply replaces the whole record, so nothing of the earlier
  // one is merged in.
  game.constellation = data::Share(reply, reply->mutable_info());
}

using Formation = std::shared_ptr<pb::PBFormationResponse>;
using Teaming = std::shared_ptr<pb::PBHeroTeamingResponse>;
using ConsHome = std::shared_ptr<pb::PBConstellationHomeResponse>;
using ConsUp = std::shared_ptr<pb::PBConstellationUpResponse>;

}  // namespace

// Entry rows hand the message to a function above, while Row rows spell out their steps in place.
// The intensify reply stores nothing here and only tells its window.
std::vector<HandlerEntry> TeamHandlers() {
  // clang-format off
  return {
      Entry<pb::PBTeamListResponse>       ("ReceivePBTeamListResponse",          ReceivePBTeamListResponse),
      Entry<pb::PBRefreshTeamList>        ("ReceivePBRefreshTeamList",           ReceivePBRefreshTeamList, OnResult::Push),
      Row<pb::PBHeroTeamingResponse>      ("ReceivePBHeroTeamingResponse",       {
          .windows = {{Reach::Open, "SelectTeamheroUI", "ReceiveHeroTeamingResponse",
                       {[](const Teaming& m) -> ScriptArg { return m->hid(); }}}},
          .then = [](const Teaming&) { RebuildCityHeroes(); }}),
      Row<pb::PBTeamIntensifyResponse>    ("ReceivePBTeamIntensifyResponse",     {
          .windows = {{Reach::Open, "TeamInfoUI", "ReceivePBTeamIntensify", {}}}}),
      Row<pb::PBFormationResponse>        ("ReceivePBFormationResponse",         {
          .write = [](data::GameData& g, const Formation& m) {
            // Record 0 whichever team is current.
            if (!g.teamListInfo.empty() && g.teamListInfo[0])
              g.teamListInfo[0]->formation = Share(m, m->mutable_formation());
          }}),
      Row<pb::PBConstellationHomeResponse>("ReceivePBConstellationHomeResponse", {
          .write = [](data::GameData& g, const ConsHome& m) { SetConstellation(g, m); },
          .windows = {{Reach::Open, "ConstellationUI", "Receivehomeinfo", {}}},
          .then = [](const ConsHome&) { queries::SetRed(queries::red::kConstellation, queries::CheckConstellationUp()); }}),
      Row<pb::PBConstellationUpResponse>  ("ReceivePBConstellationUpResponse",   {
          .write = [](data::GameData& g, const ConsUp& m) { SetConstellation(g, m); },
          .windows = {{Reach::Found, "ConstellationUI", "Refreshinfo",
                       {[](const ConsUp& m) -> ScriptArg { return m->info().level(); }}}},
          .then = [](const ConsUp&) {
            // A new constellation level rebuilds the city heroes, as the teaming reply does; the
            // constellation home reply only refreshes its window and the red point.
            RebuildCityHeroes();
            Sound("constellation");
          }}),
  };
  // clang-format on
}

}  // namespace handlers
