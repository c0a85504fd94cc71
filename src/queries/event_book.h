// The main screen's event book slots and the schedule and activity queries of its family: plays
// open today, the player's guild office, the daily activity list, the XianLu score steps and the
// QunXian cool-down.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/activity_info.h"
#include "data/rows.h"

namespace queries {

// Sends the requests whose replies refill the event book's slots.
void SendEventsHomeRequest();
// Recomputes the waiting slots and shows them on the main screen's event-book button.
void ReceiveEventsHomeRequest();
void SetEventnum(int32_t eventindex, int32_t num);
bool GetPlayisOpen(int32_t playid);
int32_t GetPlayerGuildOffice(int32_t pid);
std::vector<std::shared_ptr<data::ActivityDailyParam>> GetAllActivityDailyParam();
std::vector<int32_t> GetActivityDailyParam(int32_t aid);
std::vector<data::RowPtr<DataTables::ConfigXianluScore>> GetConfigXianluScore();
bool GetQunXianfight();

}  // namespace queries
