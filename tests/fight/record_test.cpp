#include "fight/record.h"

#include <gtest/gtest.h>

#include "proto/Common.pb.h"
#include "proto/Game.pb.h"

namespace fight {
namespace {

TEST(RecordTest, TurnRoundTripsThroughTheEndFightRequest) {
  RecordTurn turn;
  RecordRole role;
  role.position = 101;
  role.roleId = 20000;
  role.fullHP = 5000000000LL;
  role.initHP = 1;
  role.initRage = 300;
  role.jewels = {7, 8};
  turn.attacker.push_back(role);
  turn.atkFormation = {0, 501};
  auto round = std::make_shared<RecordRound>();
  auto atk = std::make_shared<RecordAttack>(2, RecordType::ATK, 1001, 0);
  atk->defender = {6, 9};
  round->attacks.push_back(atk);
  round->attacks.push_back(std::make_shared<RecordAttack>(9, RecordType::HP_CRICHANGE, -700, 0));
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
  EXPECT_EQ(DumpRound(*t->rounds[0]), "2 ATK 1001 0 -> 6,9\n9 HP_CRICHANGE -700 0\n");
  EXPECT_EQ(FromProto(back.skillinfo(0)), (UseSkillInfo{501, 1, 2, 3}));
}

TEST(RecordTest, WireBytesKeepTheirLowEightBits) {
  protobuf::PBRecordAttack pb;
  pb.set_position(256 + 7);
  pb.set_type(3);
  pb.add_defender(-1);
  RecordAttack a = FromProto(pb);
  EXPECT_EQ(a.position, 7);
  EXPECT_EQ(a.defender, std::vector<uint8_t>{255});
  EXPECT_STREQ(RecordTypeName(200), "UNKNOWN");
}

}  // namespace
}  // namespace fight
