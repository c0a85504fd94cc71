/*
 * Sends two fixed series of requests, one for the player burst and one for the home. Each series
 * is a table whose rows pair a condition with a send, and SendAll walks it from top to bottom, so
 * the order of the rows is the order of the requests. A condition is tested right before its own
 * send, and a row that fails it is skipped without stopping the rest. Several conditions read
 * game.player without a check, so the player must be set before either series is sent.
 */
#include "handlers/follow_ups.h"

#include <cstddef>

#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "core/common_fun_manager.h"
#include "data/game_data.h"
#include "data/hero_queries.h"
#include "net/senders/message_send.h"

namespace handlers {
namespace {

// Both members are plain function pointers, so a lambda in a row can't capture anything; what it
// needs must come through its argument.
struct FollowUp {
  bool (*when)(data::GameData&);
  void (*send)(net::MessageSend&);
};

bool Always(data::GameData&) { return true; }
bool InGuild(data::GameData& g) { return g.player->guiId > 0; }
// The feature number is a template argument because when takes just the game data: Open<15> is a
// function of its own that fits the pointer.
template <int Feature>
bool Open(data::GameData& g) {
  return data::OpenUIbyID(g, Feature);
}

// clang-format off
const FollowUp kPlayerBurst[] = {
    {Always,   [](net::MessageSend& r) { r.SendPing(); }},
    {Always,   [](net::MessageSend& r) { r.SendPBTaskListRequest(1); }},
    {Always,   [](net::MessageSend& r) { r.SendPBTeamListRequest(-1); }},
    {Always,   [](net::MessageSend& r) { r.SendPBHeroListRequest(); }},
    {Always,   [](net::MessageSend& r) { r.SendPBBagRequest(-1); }},
    {Always,   [](net::MessageSend& r) { r.SendPBPetListRequest(); }},
    {Always,   [](net::MessageSend& r) { r.SendPBBoxHomeRequest(-1); }},
    {Always,   [](net::MessageSend& r) { r.SendPBAddPointRequest(0, 1); }},
    {Always,   [](net::MessageSend& r) { r.SendPBAddPointRequest(1, 1); }},
    {Always,   [](net::MessageSend& r) { r.SendPBVIPHomeRequest(0); }},  // the sender sets the build's platform
    {Always,   [](net::MessageSend& r) { r.SendPBMailListRequest(); }},
    {Open<15>, [](net::MessageSend& r) { r.SendPBDungeonsRequest(0, 0); }},
};

// The level condition includes 20 itself. The last row goes through GetPlayisOpen, so it depends
// on the weekday as well as on the level.
const FollowUp kHomeRequests[] = {
    {InGuild,  [](net::MessageSend& r) { r.SendPBGuildHomeRequest(); }},
    {Always,   [](net::MessageSend& r) { r.SendPBConstellationHomeRequest(); }},
    {Open<16>, [](net::MessageSend& r) { r.SendPBFriendListRequest(0); }},
    {Open<20>, [](net::MessageSend& r) { r.SendPBDailyHomeRequest(); }},
    {Open<18>, [](net::MessageSend& r) { r.SendPBTitleHomeRequest(); }},
    {Always,   [](net::MessageSend& r) { r.SendPBActivityHomeRequest(); }},
    {InGuild,  [](net::MessageSend& r) { r.SendPBGuildTaskHomeRequest(0); }},
    {InGuild,  [](net::MessageSend& r) { r.SendPBGuildPkHomeRequest(); }},
    {[](data::GameData& g) { return g.player->level >= 20; },
               [](net::MessageSend& r) { r.SendPBMineHomeRequest(); }},
    {[](data::GameData& g) { return GetPlayisOpen(g, 17); },
               [](net::MessageSend& r) { r.SendPBGodFightHomeRequest(); }},
};
// clang-format on

template <size_t N>
void SendAll(const FollowUp (&table)[N], data::GameData& game) {
  // The table's length is deduced from the array, so a row can be added or removed without
  // changing a count.
  auto& requests = net::MessageSend::Instance();
  for (const auto& row : table)
    if (row.when(game)) row.send(requests);
}

}  // namespace

// True when the play has a config row, the player has reached its level and today is marked open.
bool GetPlayisOpen(const data::GameData& game, int playid) {
  auto row = config::CSVTable<int32_t, DataTables::ConfigPlay>::Instance().getDataById(playid);
  if (!row || game.player->level < row->level) return false;
  const int32_t day = core::CommonFunManager::Instance().NowWeek();
  // Days count from 1 and the list from 0, so day 3 reads weekOpen[2]. A day below 1 or past the
  // end of the list counts as closed.
  return day >= 1 && size_t(day) <= row->weekOpen.size() && row->weekOpen[size_t(day - 1)] == 1;
}

void SendPlayerBurst(data::GameData& game) { SendAll(kPlayerBurst, game); }

void SendHomeRequests(data::GameData& game) { SendAll(kHomeRequests, game); }

}  // namespace handlers
