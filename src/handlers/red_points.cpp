/*
 * Scans the daily tasks and score chests held in the game data and stores the result in
 * RedStateDic, false included, so the point also goes out when nothing is left to collect.
 */
#include "handlers/red_points.h"

#include <array>

#include "data/game_data.h"

namespace handlers {

bool DailyTaskRedPoint(data::GameData& game) {
  constexpr int32_t kDailyTask = 8;
  const auto& daily = *game.dailyTaskInfo;
  bool red = false;
  if (daily.task)
    for (const auto& task : *daily.task) red = red || task.stat() == 1;
  constexpr std::array<int32_t, 3> kChestScores{30, 70, 100};
  if (daily.receive)
    for (int i = 0; i < daily.receive->size() && !red; ++i) {
      // A fourth chest (i = 3) takes the fallback of 100 instead of reading past the array.
      const int32_t need = i < int(kChestScores.size()) ? kChestScores[size_t(i)] : 100;
      red = daily.receive->Get(i) == 0 && daily.score >= need;
    }
  game.RedStateDic[kDailyTask] = red;
  return red;
}

}  // namespace handlers
