// What the play-mode handler tests share: a recorded fight of a few waves as the server sends
// it, the events of a replay start, and the check of what the replay holder then holds.
#pragma once

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "handler_rows.h"
#include "proto/Common.pb.h"

namespace handlers::testing {

// `waves` waves of one attacker against one defender, one attack each.
inline void FillRecord(protobuf::PBRecordInfo* record, int waves = 1) {
  for (int w = 0; w < waves; ++w) {
    auto* turn = record->add_turnlist();
    auto* a = turn->add_attacker();
    a->set_position(0), a->set_roleid(20001), a->set_fullhp(1000), a->set_inithp(1000);
    auto* d = turn->add_defender();
    d->set_position(6), d->set_roleid(20003), d->set_fullhp(1000), d->set_inithp(1000);
    auto* attack = turn->add_rounds()->add_attacks();
    attack->set_position(0), attack->add_defender(6);
  }
}

// ARENA through CHANGE.
inline const Strings kToReplay = {"SetChangeStateNext(9)", "ChangeState(6)"};

// The replay holder took the fight: its type, outcome, waves and rewards.
inline void ExpectReplay(const data::GameData& g, data::FightType type, int32_t win, size_t waves,
                         std::vector<std::pair<int32_t, int32_t>> rewards = {}) {
  EXPECT_EQ(g.CurrentFightTypeEnum, type);
  EXPECT_EQ(g.arenaFightResult->win, win);
  EXPECT_EQ(g.arenaFightResult->recordTurnList.size(), waves);
  std::vector<std::pair<int32_t, int32_t>> held;
  for (const auto& e : g.arenaFightResult->rewards) held.emplace_back(e.key(), e.value());
  EXPECT_EQ(held, rewards);
}

}  // namespace handlers::testing
