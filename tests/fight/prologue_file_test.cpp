// Prologue record files on disk: written by the recorder into the persistent folder, read back
// from there or from the package into the replay holder, and refused when bad.
#include "fight/prologue_file.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/application.h"
#include "engine/log.h"
#include "fight/fight_designer.h"
#include "fight/server_record.h"
#include "fight_fixture.h"
#include "proto/Common.pb.h"

namespace fight {
namespace {

namespace fs = std::filesystem;
using testing::FightTest;
using testing::LoadTableRows;
using namespace DataTables;

// A folder of its own under the system's temporary folder, removed afterwards.
struct TempDir {
  TempDir() {
    // mkdtemp replaces the X characters inside the buffer it is given, so it needs a writable
    // string, and templ holds the real name only after the call. If the call fails, path stays
    // empty.
    std::string templ = (fs::temp_directory_path() / "prologue-XXXXXX").string();
    path = mkdtemp(templ.data()) ? fs::path(templ) : fs::path();
  }
  ~TempDir() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the caller reads it. Binary mode keeps them unchanged.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Stream buffer iterators keep whitespace and zero bytes, which formatted reading would not. A
  // file that can't be opened gives an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One wave as the presentation hands it over: roles and one round, nothing else.
protobuf::PBRecordInfo ShownFight(int32_t attackerId) {
  protobuf::PBRecordInfo info;
  auto* turn = info.add_turnlist();
  auto* a = turn->add_attacker();
  a->set_position(0);
  a->set_roleid(attackerId);
  a->set_fullhp(5000);
  a->set_inithp(5000);
  a->set_initrage(40);
  auto* d = turn->add_defender();
  d->set_position(6);
  d->set_roleid(300);
  // The hit names its roles by position, 0 striking 6. The negative delta and the one-entry
  // defender list are what the round trip has to bring back unchanged.
  auto* hit = turn->add_rounds()->add_attacks();
  hit->set_position(0);
  hit->set_type(3);
  hit->add_defender(6);
  hit->set_delta(-250);
  return info;
}

TestRoleInfo Fighter(int32_t pos, int32_t id) { return TestRoleInfo(pos, id); }

class PrologueFileTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    // The record carries only the role id; this row is where the replay's resourceID 41 for role
    // 20150 comes from.
    LoadTableRows<ConfigHero>({"id=20150 resourceID=41"});
    engine::ApplicationOptions options;
    options.packageDir = package.path;
    options.persistentDataDir = persistent.path;
    app = std::make_unique<engine::Application>(options);
  }
  TempDir package;
  TempDir persistent;
  // Declared after the two folders, so it is destroyed before they are removed.
  std::unique_ptr<engine::Application> app;
};

TEST_F(PrologueFileTest, SavedRecordLoadsBackIntoTheReplayHolder) {
  DesignerTeams lists;
  // The designer's attackers choose the file name, not the shown fight: this list with 200012 goes
  // to the female file, while the lists holding just 200005 in the other tests go to the male one.
  lists.Attacks = {Fighter(0, 200012), Fighter(1, 20150)};
  lists.Defenders1 = {Fighter(0, 300), Fighter(2, 301)};
  lists.Defenders2 = {Fighter(0, 999)};
  engine::log::Capture log;
  auto file = SaveCreatePlayerFightRecordTurn(*app, ShownFight(20150), lists);
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, persistent.path / "CG" / "moviefightfemale.bytes");
  EXPECT_TRUE(log.Contains("保存战斗信息完成！"));

  // The file is the length prefix and the record with the designer teams added.
  const std::string bytes = ReadBytes(*file);
  ASSERT_GE(bytes.size(), 4u);
  // The prefix is little-endian: 2C 01 00 00 means 300, for a file of 304 bytes. The uint8_t casts
  // keep bytes from 80 upwards from turning negative, and the top byte is widened to unsigned
  // before its shift so that it can't overflow an int.
  const uint32_t n = uint8_t(bytes[0]) | uint8_t(bytes[1]) << 8 | uint8_t(bytes[2]) << 16 | uint32_t(uint8_t(bytes[3])) << 24;
  EXPECT_EQ(n + 4, bytes.size());
  protobuf::PBRecordInfo written;
  ASSERT_TRUE(written.ParseFromArray(bytes.data() + 4, int(n)));
  ASSERT_EQ(written.myteam_size(), 2);
  EXPECT_EQ(written.myteam(0).pid(), 200012);
  EXPECT_EQ(written.myteam(1).pid(), 20150);
  EXPECT_EQ(written.myteam(0).fashion(), 0) << "team entries carry only the id";
  ASSERT_EQ(written.enemyteam_size(), 2) << "first-wave defenders only";
  EXPECT_EQ(written.enemyteam(1).pid(), 301);

  // A character of kind 2 watches the female prologue; the patched copy is the one saved.
  data::ArenaFightResult holder;
  // The outcome and reward are set before loading, so that the checks below can tell whether the
  // load touches more than the replay data.
  holder.win = 1;
  holder.rewards.emplace_back().set_key(501);
  ASSERT_TRUE(GetCreatePlayerFightRecordTurn(*app, 2, true, holder));
  ASSERT_EQ(holder.recordTurnList.size(), 1u);
  const RecordTurn& turn = *holder.recordTurnList[0];
  ASSERT_EQ(turn.attacker.size(), 1u);
  EXPECT_EQ(turn.attacker[0].resourceID, 41);
  EXPECT_EQ(turn.attacker[0].initRage, 40);
  ASSERT_EQ(turn.rounds.size(), 1u);
  ASSERT_EQ(turn.rounds[0]->attacks.size(), 1u);
  EXPECT_EQ(turn.rounds[0]->attacks[0].delta, -250);
  EXPECT_EQ(turn.rounds[0]->attacks[0].defender, (std::vector<uint8_t>{6}));
  ASSERT_EQ(holder.myTeam->size(), 2);
  EXPECT_EQ(holder.enemyTeam->Get(0).pid(), 300);
  EXPECT_EQ(holder.win, 1) << "the outcome is the caller's";
  EXPECT_EQ(holder.rewards.size(), 1u);

  // Character kind 1 reads the male file, which is not there: nothing, holder unchanged.
  EXPECT_FALSE(GetCreatePlayerFightRecordTurn(*app, 1, true, holder));
  EXPECT_TRUE(log.Contains("没有假战斗数据！"));
  EXPECT_EQ(holder.recordTurnList.size(), 1u);
}

TEST_F(PrologueFileTest, OverwrittenFileKeepsItsTailAndStillReads) {
  const fs::path file = persistent.path / "CG" / "moviefightmale.bytes";
  // The filler is longer than the record, and saving overwrites only the start, so the size stays
  // 4096. The reader must therefore stop where the length prefix says: 7f is not a valid protobuf
  // tag, and parsing on into the tail would fail.
  WriteBytes(file, std::string(4096, '\x7f'));
  DesignerTeams lists;
  lists.Attacks = {Fighter(0, 200005)};
  ASSERT_TRUE(SaveCreatePlayerFightRecordTurn(*app, ShownFight(20150), lists));
  const std::string bytes = ReadBytes(file);
  EXPECT_EQ(bytes.size(), 4096u);
  EXPECT_EQ(bytes.back(), '\x7f');
  auto record = LoadPrologueRecordFile(*app, "moviefightmale", true);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->myteam(0).pid(), 200005);
}

TEST_F(PrologueFileTest, PackagedCopyUnlessPatched) {
  DesignerTeams lists;
  lists.Attacks = {Fighter(0, 200005)};
  ASSERT_TRUE(SaveCreatePlayerFightRecordTurn(*app, ShownFight(20150), lists));
  protobuf::PBRecordInfo packaged = ShownFight(20150);
  packaged.add_myteam()->set_pid(42);
  const auto bytes = WritePrologueRecord(packaged);
  // Saving writes to the persistent folder only, so the packaged copy is placed by hand under the
  // same name. The first team id tells them apart: 42 in the package, 200005 in the patch.
  WriteBytes(package.path / "CG" / "moviefightmale.bytes", std::string(bytes.begin(), bytes.end()));

  // The flag alone decides the source: false reads the package even though a patched copy exists.
  auto fromPackage = LoadPrologueRecordFile(*app, "moviefightmale", false);
  auto fromPatch = LoadPrologueRecordFile(*app, "moviefightmale", true);
  ASSERT_TRUE(fromPackage && fromPatch);
  EXPECT_EQ(fromPackage->myteam(0).pid(), 42);
  EXPECT_EQ(fromPatch->myteam(0).pid(), 200005);
}

TEST_F(PrologueFileTest, BadFilesAndNamesGiveNothing) {
  const std::string good = [] {
    auto v = WritePrologueRecord(ShownFight(20150));
    return std::string(v.begin(), v.end());
  }();
  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // nothing: no file
  };
  // Texts with zero bytes are built with an explicit length, as the constructor would otherwise
  // stop at the first zero. Cutting one byte from the good file leaves a prefix that promises one
  // byte more than is there. Four ff bytes are -1 as a signed length. The last case has a correct
  // length of 3, but its body is a varint that never ends.
  const Case cases[] = {
      {"missing", std::nullopt},
      {"empty", std::string()},
      {"shorter than the length prefix", std::string("\x05\x00", 2)},
      {"length past the end", good.substr(0, good.size() - 1)},
      {"negative length", std::string("\xff\xff\xff\xff", 4) + good.substr(4)},
      {"body that does not parse", std::string("\x03\x00\x00\x00\xff\xff\xff", 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = persistent.path / "CG" / "moviefightmale.bytes";
    std::error_code ec;
    // Removing first means the case without bytes finds no file, whatever ran before it. Removing
    // a file that isn't there is no error.
    fs::remove(file, ec);
    if (c.bytes) WriteBytes(file, *c.bytes);
    engine::log::Capture log;
    data::ArenaFightResult holder;
    // One turn is put in beforehand, so a load that cleared the holder before failing would show.
    holder.recordTurnList.push_back(std::make_shared<RecordTurn>());
    EXPECT_FALSE(GetCreatePlayerFightRecordTurn(*app, 1, true, holder));
    EXPECT_EQ(holder.recordTurnList.size(), 1u) << "left as it was";
    EXPECT_FALSE(log.Lines().empty());
  }

  for (const char* name : {"../moviefightmale", "CG/moviefightmale", "", ".hidden", "a\\b", "/etc/passwd"}) {
    SCOPED_TRACE(name);
    // A new capture for each name, so that a refusal logged for an earlier name can't satisfy the
    // check for this one.
    engine::log::Capture log;
    EXPECT_FALSE(PrologueRecordPath(*app, name, true));
    EXPECT_FALSE(PrologueRecordPath(*app, name, false));
    EXPECT_FALSE(LoadPrologueRecordFile(*app, name, false));
    EXPECT_TRUE(log.Contains("refused file name"));
  }
  // An accepted name gives a path even though no such file was written to the package; whether the
  // file exists is only found out on loading.
  EXPECT_TRUE(PrologueRecordPath(*app, "moviefightfemale", false));

  // Without a persistent folder the recorder has nowhere to write.
  engine::Application bare;
  engine::log::Capture log;
  EXPECT_FALSE(SaveCreatePlayerFightRecordTurn(bare, ShownFight(20150), DesignerTeams{}));
  EXPECT_TRUE(log.Contains("no persistent data folder"));
}

}  // namespace
}  // namespace fight
