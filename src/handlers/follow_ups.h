// The fixed bursts of follow-up requests of the login chain: the lists the player reply asks for
// and the home requests of the dungeon list reply, each a table of (request, condition) rows
// sent in order.
#pragma once

namespace data {
class GameData;
}

namespace handlers {

// Ping, story tasks, teams, heroes, bag, pets, boxes, the two point timers, VIP and mails; then
// the dungeon list while feature 15 is open.
void SendPlayerBurst(data::GameData& game);
// Guild, constellation, friends, daily, titles, activities, guild tasks, guild fight, mines and
// god fight, each under its condition.
void SendHomeRequests(data::GameData& game);

// Database.GetPlayisOpen: the player's level reaches the play's and today's `weekOpen` entry is 1.
bool GetPlayisOpen(const data::GameData& game, int playid);

}  // namespace handlers
