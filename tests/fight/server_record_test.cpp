/*
 * Checks how a received record becomes replay waves and how one is stored as prologue file bytes.
 * SampleRecord supplies the input for both: AnalysisFightArena turns it into turns with resources
 * filled in, while WritePrologueRecord and ReadPrologueRecord must give it back unchanged. Log
 * lines are captured to count the complaints about bad input.
 */
#include "fight/server_record.h"

#include "engine/log.h"
#include "fight_fixture.h"
#include "net/messages/message_codec.h"
#include "proto/Common.pb.h"

namespace fight {
namespace {

using testing::FightTest;
using testing::LoadTableRows;
using namespace DataTables;

// Positions 262 and 300 and the rage 40000 are too wide for the in-memory fields, so the
// conversion has to narrow them.
protobuf::PBRecordInfo SampleRecord() {
  protobuf::PBRecordInfo info;
  auto* t = info.add_turnlist();
  auto add = [](google::protobuf::RepeatedPtrField<protobuf::PBRecordRole>* list, int32_t pos, int32_t id) {
    auto* r = list->Add();
    r->set_position(pos);
    r->set_roleid(id);
    r->set_fullhp(100);
    r->set_inithp(90);
    r->set_initrage(40000);
  };
  add(t->mutable_attacker(), 0, 20001);
  add(t->mutable_attacker(), 1, 20150);
  add(t->mutable_attacker(), 2, 20500);  // no hero row: left out
  add(t->mutable_attacker(), 3, 20197);
  add(t->mutable_defender(), 256 + 6, 20197);
  add(t->mutable_defender(), 7, 20500);
  t->add_pids(777);
  auto* a = t->add_rounds()->add_attacks();
  a->set_position(300);
  a->add_defender(262);
  a->set_delta(-5000000000LL);
  for (auto [pid, fashion] : {std::pair{555, 3}, std::pair{777, 9}}) {
    auto* m = info.add_myteam();
    m->set_pid(pid);
    m->set_fashion(fashion);
  }
  return info;
}

class ServerRecordTest : public FightTest {};

TEST_F(ServerRecordTest, RecordIntoReplayWaves) {
  LoadTableRows<ConfigHero>({"id=20150 resourceID=41", "id=20197 resourceID=42"});
  engine::log::Capture log;
  auto info = SampleRecord();
  auto turns = AnalysisFightArena(info);
  ASSERT_EQ(turns.size(), 1u);
  const auto& t = *turns[0];
  ASSERT_EQ(t.attacker.size(), 3u);
  // Role 20001 takes the fashion of the myteam entry whose pid is in the turn's pids: 777 gives 9,
  // though 555 is listed first.
  EXPECT_EQ(t.attacker[0].resourceID, 9);
  EXPECT_EQ(t.attacker[1].resourceID, 41);
  EXPECT_EQ(t.attacker[2].roleId, 20197);
  EXPECT_EQ(t.attacker[2].scale, 10000);
  EXPECT_EQ(t.attacker[0].initRage, int16_t(40000 - 65536));
  // Unlike the attackers, the defenders keep role 20500, which has no hero row.
  ASSERT_EQ(t.defender.size(), 2u);
  EXPECT_EQ(t.defender[0].position, 6);
  EXPECT_EQ(t.defender[0].scale, 30000);
  // 300 - 256 = 44 and 262 - 256 = 6.
  EXPECT_EQ(DumpRound(*t.rounds[0]), "44 ATK -5000000000 0 -> 6\n");
  EXPECT_EQ(log.Lines().size(), 1u);

  // With no pid to match, the first entry's fashion, 3, is used.
  info.mutable_turnlist(0)->clear_pids();
  EXPECT_EQ(AnalysisFightArena(info)[0]->attacker[0].resourceID, 3);
}

TEST_F(ServerRecordTest, PrologueFileRoundTripAndBadFiles) {
  auto bytes = WritePrologueRecord(SampleRecord());
  bytes.insert(bytes.end(), {1, 2, 3});  // an older, longer file's tail is ignored
  auto back = ReadPrologueRecord(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(net::Serialize(*back), net::Serialize(SampleRecord()));

  engine::log::Capture log;
  // Two bytes cannot hold the four-byte length that opens the file.
  EXPECT_FALSE(ReadPrologueRecord(std::vector<uint8_t>{1, 0}).has_value());
  EXPECT_FALSE(ReadPrologueRecord(std::vector<uint8_t>{0xFF, 0xFF, 0, 0, 1}).has_value());  // too long
  EXPECT_FALSE(ReadPrologueRecord(std::vector<uint8_t>{0, 0, 0, 0x80}).has_value());       // negative
  EXPECT_EQ(log.Lines().size(), 3u);

  // Values set to their default stay off the wire, like every message the client writes.
  protobuf::PBRecordInfo defaults;
  defaults.add_myteam()->set_icon(0);
  // The length 2 in little-endian order, then field 2 with an empty body: the entry stays although
  // its icon is not written.
  EXPECT_EQ(WritePrologueRecord(defaults), (std::vector<uint8_t>{2, 0, 0, 0, 0x12, 0x00}));
}

TEST(PrologueNameTest, LastCharacterIdDecides) {
  EXPECT_EQ(PrologueRecordName({}), "moviefightmale");
  EXPECT_EQ(PrologueRecordName({200012}), "moviefightfemale");
  EXPECT_EQ(PrologueRecordName({200012, 200005}), "moviefightmale");
  EXPECT_EQ(PrologueRecordName({200005, 3, 200012}), "moviefightfemale");
}

}  // namespace
}  // namespace fight
