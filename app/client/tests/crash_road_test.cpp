// Crash consistency of the main road: the real client and devserver binaries on loopback, the
// client killed (SIGKILL) at seeded points of a run (during the patch download, in LOADING, in
// the login chain, in the city, mid-fight), then started again on the same data folder, which
// must complete the road. After every kill the files the client keeps are whole: the preferences
// database passes its integrity check with a sound "Version" and remembered login, the update
// list and the patch files are either absent or complete, and "Version" 2 is stored only with
// both patch files in place. The peer client runs beside every run, as the main road's social
// steps need; after each restart the main player's reward is taken and paid once, and it holds
// one seat in the peer's guild and one friendship with the peer.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kSource = RPG_SOURCE_DIR;
const std::string kPatches = kSource + "/samples/patches";

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A child process with its stderr (the log) on a pipe, or into a file.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::string& logFile = "") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int out[2] = {-1, -1};
    if (logFile.empty()) {
      EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
      posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    } else {
      posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0) << args[0];
    posix_spawn_file_actions_destroy(&actions);
    if (out[1] >= 0) ::close(out[1]);
    fd_ = out[0];
  }
  ~Child() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    if (fd_ >= 0) ::close(fd_);
  }

  // The next log line, waiting up to `ms`; nothing at the end of the output or on time-out.
  std::optional<std::string> Line(int ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      if (const size_t nl = buffer_.find('\n'); nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return line;
      }
      if (fd_ < 0) return std::nullopt;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return std::nullopt;
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, int(left)) <= 0) continue;
      char chunk[4096];
      const ssize_t n = ::read(fd_, chunk, sizeof chunk);
      if (n <= 0) {
        ::close(fd_);
        fd_ = -1;
        continue;
      }
      buffer_.append(chunk, size_t(n));
    }
  }
  void Kill() { ::kill(pid_, SIGKILL); }
  // The exit status, or -signal.
  int Wait() {
    int status = 0;
    if (pid_ <= 0) return status_;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  int status_ = 0;
  std::string buffer_;
};

// Where a run is killed: after the `count`-th line containing `line`, `delayMs` later.
struct KillPoint {
  const char* line;
  bool needsPatch;  // only met while the patch is still to be applied
};
const KillPoint kPoints[] = {
    {"patch:   version", true},          {"update: Downloading(1/2)", true},
    {"state LOADING", false},            {"state LOGIN", false},
    {"sent PBPreLoginRequest", false},   {"received PBLoginResponse", false},
    {"sent PBSessionRequest", false},    {"sent PBPlayerRequest", false},
    {"state CHANGE", false},             {"received PBDungeonsResponse", false},
    {"client started", false},           {"state BATTLE", false},
    {"fight: wave 1 round 2:", false},   {"sent PBEndFightRequest", false},
    {"window FightResultUI opened", false},
};

// A devserver of its own in `dir`, with each patch file answered late so that a kill can land
// inside the download.
class Server {
 public:
  explicit Server(const fs::path& dir) {
    const std::string log = (dir / "devserver.log").string();
    child_ = std::make_unique<Child>(
        std::vector<std::string>{DEVSERVER_BIN, "--port", "0", "--game-port", "0", "--patch-port", "0", "--accounts",
                                 (dir / "accounts.db").string(), "--patch-folder", kPatches, "--patch-delay-ms",
                                 "150"},
        log);
    const std::regex listening(R"(devserver listening on [^ ]*:(\d+) \(login\))");
    for (int i = 0; i < 200 && port.empty(); ++i) {
      std::smatch m;
      const std::string text = ReadAll(log);
      if (std::regex_search(text, m, listening)) port = m[1];
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_FALSE(port.empty()) << ReadAll(log);
  }

  std::unique_ptr<Child> Client(const fs::path& data) const {
    return std::make_unique<Child>(std::vector<std::string>{CLIENT_BIN, "--login-server", "127.0.0.1:" + port,
                                                            "--data", data.string(), "--seconds", "150"});
  }
  // The second client the main road's social steps meet, its data beside the main client's; it
  // ends after the main client's goodbye.
  std::unique_ptr<Child> Peer(const fs::path& data) const {
    const fs::path folder = data.parent_path() / "peer";
    return std::make_unique<Child>(
        std::vector<std::string>{CLIENT_BIN, "--login-server", "127.0.0.1:" + port, "--data", folder.string(),
                                 "--seconds", "60", "--road", "peer", "--account", "peer"},
        (data.parent_path() / "peer.log").string());
  }

  std::string port;

 private:
  std::unique_ptr<Child> child_;
};

// One round: a run killed at its point; the next start on the same folder.
struct Round {
  const KillPoint* point;
  int delayMs;
};

class CrashRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("crash-road-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Checks what the client keeps in `data` after a kill.
  static void ExpectWhole(const fs::path& data, const std::string& where) {
    SCOPED_TRACE(where);
    int version = 0;
    std::string lastLogin;
    const fs::path prefs = data / "preferences.db";
    if (fs::exists(prefs)) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open_v2(prefs.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
      auto one = [db](const char* sql) {
        sqlite3_stmt* st = nullptr;
        std::string out = "<none>";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
          const auto* text = sqlite3_column_text(st, 0);
          out = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(st);
        return out;
      };
      EXPECT_EQ(one("PRAGMA integrity_check"), "ok");
      const std::string v = one("SELECT value FROM prefs WHERE key = 'Version'");
      if (v != "<none>") version = std::stoi(v);
      lastLogin = one("SELECT value FROM prefs WHERE key = 'LASTLOGIN'");
      sqlite3_close(db);
    }
    EXPECT_TRUE(version == 0 || version == 1 || version == 2) << version;
    EXPECT_TRUE(lastLogin == "<none>" || lastLogin == "demo") << lastLogin;
    if (fs::exists(data / "update.txt")) {
      const std::string list = ReadAll(data / "update.txt");
      EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 3) << list;
      EXPECT_NE(list.find("lua/mainbtnui.lua\n"), std::string::npos) << list;
    }
    int patched = 0;
    for (const char* file : {"lua/mainbtnui.lua", "GUI/DataTable/ConfigSystemOpen.bytes"}) {
      if (!fs::exists(data / file)) continue;
      ++patched;
      EXPECT_EQ(ReadAll(data / file), ReadAll(fs::path(kPatches) / "files" / file)) << file;
    }
    if (version == 2) {
      EXPECT_EQ(patched, 2);
    }
  }

  // The main player's social records after a finished road, however many runs were killed on
  // the way: one welcome mail, taken, paid once in the server's log; one seat in the peer's guild.
  static void ExpectSocialOnce(const fs::path& home, const std::string& where) {
    SCOPED_TRACE(where);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((home / "accounts.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(db, 2000);
    auto count = [db](const std::string& sql) {
      sqlite3_stmt* st = nullptr;
      int64_t n = -1;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
      sqlite3_finalize(st);
      return n;
    };
    const std::string demo = "(SELECT pid FROM characters WHERE name = 'Demo')";
    const std::string peer = "(SELECT pid FROM characters WHERE name = 'Peer')";
    EXPECT_EQ(count("SELECT COUNT(*) FROM mails WHERE pid = " + demo), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM mails WHERE taken = 1 AND pid = " + demo), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM guild_members m JOIN guilds g ON g.id = m.guild WHERE g.master = " + peer +
                    " AND m.pid = " + demo),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM friends WHERE other = " + peer + " AND pid = " + demo), 1);
    sqlite3_close(db);
    const std::string log = ReadAll(home / "devserver.log");
    const std::regex paid(R"(devserver: mail \d+ of player \d+ paid)");
    EXPECT_EQ(std::distance(std::sregex_iterator(log.begin(), log.end(), paid), std::sregex_iterator()), 1);
  }
  // Plays `round` on `data` against `server`; true when the kill landed. The restart's log goes
  // to `restartLog` when given.
  static bool Play(const Server& server, const fs::path& data, int index, const Round& round,
                   std::string* restartLog = nullptr) {
    const std::string where =
        "round " + std::to_string(index) + ": " + round.point->line + " +" + std::to_string(round.delayMs) + " ms";
    bool killed = false;
    {
      auto peer = server.Peer(data);
      auto client = server.Client(data);
      while (auto line = client->Line(20000)) {
        if (line->find(round.point->line) == std::string::npos) continue;
        std::this_thread::sleep_for(std::chrono::milliseconds(round.delayMs));
        client->Kill();
        killed = true;
        break;
      }
      const int status = client->Wait();
      killed = killed && status == -SIGKILL;
      std::printf("%s: %s\n", where.c_str(), killed ? "killed" : "finished before the point");
    }
    ExpectWhole(data, where);

    // The next start on the same folder goes the whole road.
    auto peer = server.Peer(data);
    auto client = server.Client(data);
    bool done = false;
    std::string tail;
    while (auto line = client->Line(20000)) {
      done = done || line->find("client stopped: the road is done") != std::string::npos;
      tail += *line + "\n";
    }
    EXPECT_EQ(client->Wait(), 0) << where << "\n" << tail;
    EXPECT_TRUE(done) << where;
    EXPECT_EQ(peer->Wait(), 0) << where << ": the peer's road\n" << ReadAll(data.parent_path() / "peer.log");
    ExpectWhole(data, where + ", restarted");
    ExpectSocialOnce(data.parent_path(), where + ", restarted");
    EXPECT_EQ(ReadAll(data / "lua/mainbtnui.lua"), ReadAll(fs::path(kPatches) / "files/lua/mainbtnui.lua"));
    if (restartLog) *restartLog = tail;
    return killed;
  }

  fs::path dir_;
};

TEST_F(CrashRoad, KilledAtSeededPointsTheNextStartCompletesTheRoad) {
  // The seeded rounds, two per data folder: a fresh folder (where the patch download can be hit),
  // then the same folder again.
  constexpr int kRounds = 14;
  std::mt19937 rng(24);
  std::vector<Round> rounds;
  for (int i = 0; i < kRounds; ++i) {
    const bool fresh = i % 2 == 0;
    std::vector<const KillPoint*> points;
    for (const KillPoint& p : kPoints)
      if (fresh || !p.needsPatch) points.push_back(&p);
    const KillPoint* point = points[rng() % points.size()];
    rounds.push_back({point, int(rng() % 120)});
  }
  // Each folder's pair of rounds runs beside the others, against a devserver of its own.
  std::atomic<int> kills = 0;
  std::vector<std::thread> folders;
  for (int i = 0; i < kRounds; i += 2) {
    folders.emplace_back([this, i, &rounds, &kills] {
      const fs::path home = dir_ / ("folder" + std::to_string(i / 2));
      fs::create_directories(home);
      Server server(home);
      if (server.port.empty()) return;
      const fs::path data = home / "data";
      for (int r = i; r < i + 2; ++r)
        if (Play(server, data, r, rounds[size_t(r)])) ++kills;
    });
  }
  for (std::thread& t : folders) t.join();
  EXPECT_GE(kills.load(), 12);
}

// ---- the plays away from the city: the manor harvest and the arena replay ----

// The first column of the first row a query of the server's database file answers, or
// `otherwise` when there is none.
int64_t StoredValue(const fs::path& accounts, const char* sql, int64_t otherwise) {
  sqlite3* db = nullptr;
  int64_t value = otherwise;
  if (sqlite3_open_v2(accounts.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 1000);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      value = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return value;
}

// What the server's harvests stored, all players together.
int64_t ManorStock(const fs::path& accounts) {
  return StoredValue(accounts, "SELECT COALESCE(SUM(amount), 0) FROM manor_stock", -1);
}

// Killed around the harvest or during the replay, the next start goes the whole road again: the
// ripe crop was stored once (before the kill or after the restart, never both), and the replay
// is watched again to its result window.
TEST_F(CrashRoad, KilledAtTheHarvestOrTheReplayNothingIsLostOrPaidTwice) {
  // Each point with what the restart's harvest says: before the harvest the crop is still ripe,
  // after its reply it was paid already; a kill while the request is on its way may land on
  // either side ("": either).
  struct PlayPoint {
    KillPoint point;
    const char* restartHarvest;
  };
  const PlayPoint points[] = {
      {{"sent PBFightRecordRequest", false}, "harvested 10 of crop 9001"},
      {{"state ARENA", false}, "harvested 10 of crop 9001"},
      {{"window FightResultUI_pvp opened", false}, "harvested 10 of crop 9001"},
      {{"sent PBManorHarvestRequest", false}, ""},
      {{"received PBManorHarvestResponse", false}, "nothing ripe"},
  };
  std::mt19937 rng(47);
  std::atomic<int> kills = 0;
  std::vector<std::thread> folders;
  int index = 0;
  for (const PlayPoint& p : points) {
    const Round round{&p.point, int(rng() % 120)};
    folders.emplace_back([this, index, round, &p, &kills] {
      const fs::path home = dir_ / ("play" + std::to_string(index));
      fs::create_directories(home);
      Server server(home);
      if (server.port.empty()) return;
      std::string log;
      const bool killed = Play(server, home / "data", index, round, &log);
      if (killed) ++kills;
      SCOPED_TRACE(round.point->line);
      EXPECT_EQ(ManorStock(home / "accounts.db"), 10);
      EXPECT_NE(log.find("road: arena replay: replay watched, back in the city"), std::string::npos);
      EXPECT_NE(log.find("road: manor harvest: "), std::string::npos);
      if (killed && *p.restartHarvest) {
        EXPECT_NE(log.find(std::string("road: manor harvest: ") + p.restartHarvest), std::string::npos);
      }
      EXPECT_EQ(log.find("(not done)"), std::string::npos);
    });
    ++index;
  }
  for (std::thread& t : folders) t.join();
  EXPECT_GE(kills.load(), 4);
}

// ---- social kill points ----

// Killed just as the mail's reward is asked for or the guild application leaves, on a fresh
// folder each: the restart takes the reward or finds it taken, and joins once.
TEST_F(CrashRoad, KilledAtTheRewardTakeOrTheGuildJoinNothingIsAppliedTwice) {
  static const KillPoint kSocial[] = {{"sent PBMailReceiveRequest", false}, {"sent PBGuildJoinRequest", false}};
  const Round rounds[] = {{&kSocial[0], 0}, {&kSocial[0], 60}, {&kSocial[1], 0}, {&kSocial[1], 60}};
  std::atomic<int> kills = 0;
  std::vector<std::thread> folders;
  for (size_t i = 0; i < std::size(rounds); ++i) {
    folders.emplace_back([this, i, &rounds, &kills] {
      const fs::path home = dir_ / ("social" + std::to_string(i));
      fs::create_directories(home);
      Server server(home);
      if (server.port.empty()) return;
      if (Play(server, home / "data", int(i), rounds[i])) ++kills;
    });
  }
  for (std::thread& t : folders) t.join();
  EXPECT_EQ(kills.load(), int(std::size(rounds)));
}

// ---- the guide save ----

// The progress the devserver keeps for the folder's one character (the first guide when none).
int StoredGuide(const fs::path& accounts) {
  return static_cast<int>(StoredValue(accounts, "SELECT guide FROM guides", 1));
}

// A new character's client killed while its first guide runs or just after its save, then
// started again: a guide saved before the kill is not played again, one not saved is followed
// again from its start, and either way the road is done and the guide saved.
TEST_F(CrashRoad, KilledAroundTheGuideSaveTheGuideIsNeitherLostNorRepeated) {
  struct GuideKill {
    const char* line;
    int delayMs;
  };
  const GuideKill kKills[] = {
      {"road: guide begins", 300}, {"sent PBNewPlayerGuideRequest", 0}, {"sent PBNewPlayerGuideRequest", 150}};
  std::vector<std::thread> folders;
  for (size_t i = 0; i < std::size(kKills); ++i) {
    folders.emplace_back([this, i, kill = kKills[i]] {
      const std::string where = std::string(kill.line) + " +" + std::to_string(kill.delayMs) + " ms";
      const fs::path home = dir_ / ("guide" + std::to_string(i));
      fs::create_directories(home);
      Server server(home);
      if (server.port.empty()) return;
      const fs::path data = home / "data";
      bool killed = false;
      // The peer the social steps meet stays up across the kill until the restart's goodbye.
      auto peer = server.Peer(data);
      {
        auto client = server.Client(data);
        while (auto line = client->Line(20000)) {
          if (line->find(kill.line) == std::string::npos) continue;
          std::this_thread::sleep_for(std::chrono::milliseconds(kill.delayMs));
          client->Kill();
          killed = true;
          break;
        }
        killed = killed && client->Wait() == -SIGKILL;
      }
      EXPECT_TRUE(killed) << where;
      const int stored = StoredGuide(home / "accounts.db");
      EXPECT_TRUE(stored == 1 || stored == 2) << where << ": " << stored;
      std::printf("%s: killed with guide %d stored\n", where.c_str(), stored);

      auto client = server.Client(data);
      std::string tail;
      while (auto line = client->Line(20000)) tail += *line + "\n";
      EXPECT_EQ(client->Wait(), 0) << where << "\n" << tail;
      EXPECT_NE(tail.find("client stopped: the road is done"), std::string::npos) << where;
      if (stored == 2) {
        EXPECT_NE(tail.find("road: guide: done before"), std::string::npos) << where;
        EXPECT_EQ(tail.find("sent PBNewPlayerGuideRequest"), std::string::npos) << where;
      } else {
        EXPECT_NE(tail.find("road: guide: followed 3 steps with 2 taps, saved"), std::string::npos) << where;
      }
      EXPECT_EQ(StoredGuide(home / "accounts.db"), 2) << where;
      EXPECT_EQ(peer->Wait(), 0) << where << ": the peer's road\n" << ReadAll(home / "peer.log");
    });
  }
  for (std::thread& t : folders) t.join();
}

// ---- end of the guide save ----

}  // namespace
