/*
 * Checks fight records in two ways: turned into protobuf messages and back, and held as pooled
 * rounds after their fight is gone. The conversion tests go through ToProto and FromProto, one
 * with a full serialize and parse in between, the other from a message filled by hand. The pool
 * test works out each round's expected events again from its index.
 */
#include "records/record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fight/fight_manager.h"
#include "proto/Common.pb.h"
#include "proto/Game.pb.h"

namespace fight {
namespace {

TEST(RecordTest, TurnRoundTripsThroughTheEndFightRequest) {
  RecordTurn turn;
  RecordRole role;
  role.position = 101;
  role.roleId = 20000;
  // Above 2^32 (4294967296), so a narrowing to 32 bits anywhere on the way would change the value.
  role.fullHP = 5000000000LL;
  role.initHP = 1;
  role.initRage = 300;
  role.jewels = {7, 8};
  turn.attacker.push_back(role);
  turn.atkFormation = {0, 501};
  auto round = std::make_shared<RecordRound>();
  RecordAttack atk(2, RecordType::ATK, 1001, 0);
  atk.defender = {6, 9};
  round->attacks.push_back(atk);
  round->attacks.emplace_back(9, RecordType::HP_CRICHANGE, -700, 0);
  turn.rounds.push_back(round);
  turn.pids = {42};

  protobuf::PBEndFightRequest req;
  ToProto(turn, *req.mutable_data()->add_turnlist());
  ToProto(UseSkillInfo{501, 1, 2, 3}, *req.add_skillinfo());
  std::string wire;
  ASSERT_TRUE(req.SerializeToString(&wire));

  protobuf::PBEndFightRequest back;
  ASSERT_TRUE(back.ParseFromString(wire));
  auto t = FromProto(back.data().turnlist(0));
  ASSERT_EQ(t->attacker.size(), 1u);
  RecordRole expected = role;
  expected.scale = 10000;  // not on the wire
  EXPECT_EQ(t->attacker[0], expected);
  EXPECT_EQ(t->atkFormation, turn.atkFormation);
  EXPECT_EQ(t->pids, turn.pids);
  ASSERT_EQ(t->rounds.size(), 1u);
  // An attack without defenders is dumped without the arrow part.
  EXPECT_EQ(DumpRound(*t->rounds[0]), "2 ATK 1001 0 -> 6,9\n9 HP_CRICHANGE -700 0\n");
  EXPECT_EQ(FromProto(back.skillinfo(0)), (UseSkillInfo{501, 1, 2, 3}));
}

TEST(RecordTest, WireBytesKeepTheirLowEightBits) {
  protobuf::PBRecordAttack pb;
  // 263 is 0x107, whose low byte is 7; the defender -1 is all ones, so its low byte is 255.
  pb.set_position(256 + 7);
  pb.set_type(3);
  pb.add_defender(-1);
  RecordAttack a = FromProto(pb);
  EXPECT_EQ(a.position, 7);
  EXPECT_EQ(a.defender, std::vector<uint8_t>{255});
  EXPECT_STREQ(RecordTypeName(200), "UNKNOWN");
}

// Rounds come from the fight's pool with their events in place; holders keep them past the
// fight, across many chunks and a block too large for a chunk.
TEST(RecordTest, PooledRecordsOutliveTheirFight) {
  std::vector<std::shared_ptr<RecordRound>> kept;
  {
    FightManager fight;
    for (int i = 0; i < 1000; ++i) {
      auto round = fight.NewRound();
      // Past the events kept in place, for some rounds.
      for (int k = 0; k <= i % 20; ++k) {
        RecordAttack& a = round->attacks.emplace_back(i % 12, RecordType::HP_CHANGE, -i, k);
        a.defender.assign(size_t(i % 5), uint8_t(i));
      }
      // Keeps i = 0, 3, ..., 999, which is 334 rounds; the others are released while the fight
      // still runs.
      if (i % 3 == 0) kept.push_back(std::move(round));
    }
    void* big = fight.Pool().Allocate(64 * 1024);
    // Fills the whole block, so an overlap with a kept round would show in the comparisons below.
    std::memset(big, 0xAB, 64 * 1024);
    FightPool::Deallocate(big);
  }
  ASSERT_EQ(kept.size(), 334u);
  for (size_t r = 0; r < kept.size(); ++r) {
    const int i = int(r) * 3;
    ASSERT_EQ(kept[r]->attacks.size(), size_t(i % 20 + 1));
    for (int k = 0; k <= i % 20; ++k) {
      RecordAttack want(i % 12, RecordType::HP_CHANGE, -i, k);
      want.defender.assign(size_t(i % 5), uint8_t(i));
      EXPECT_EQ(kept[r]->attacks[size_t(k)], want);
    }
  }
}

}  // namespace
}  // namespace fight
