// The game port's answers for the feature scenes, each from the acting player's records in the
// accounts' SQLite file: the card draws (counted per box), the formation (kept as sent), the
// army-group tower floor (the HP left at each position), the escort (runs left), the Penglai forts
// (the defenders' HP per fort) and the mole game (rounds left, score, the round under way).
// Every value reaches SQL only through bound statements.
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "answers.h"
#include "engine/fixed_math.h"
#include "proto/Activity.pb.h"
#include "proto/Box.pb.h"
#include "proto/Guild.pb.h"
#include "proto/Hero.pb.h"
#include "proto/Pvp.pb.h"
#include "sql_statement.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;
using engine::fixed::SaturateTo32;

// Box types run from 1 to this number.
constexpr int32_t kBoxKinds = 3;
constexpr int32_t kDrawHeroes[] = {20001, 20002, 20003};
// Limits both the length of a formation and the indexes in it, which run from 0 to 5.
constexpr int kFormationPlaces = 6;
constexpr int32_t kTowerFloor = 1;
// The tower floor's positions as a guild first finds them: the second already beaten.
constexpr int64_t kTowerHp[] = {100, 0, 100};
// Runs a player's row is created with.
constexpr int32_t kEscortRuns = 3;
// The forts of the player's guild as the season starts: defender HP at positions 1 to 6.
constexpr int32_t kFortHp[] = {120, 0, 80, 0, 60, 40};
constexpr int32_t kMoleRounds = 3;
constexpr int32_t kMoleReward = 10001;

// Holds one connection to the accounts file and the scene tables in it, keyed by player id. Tower,
// fort, escort and mole rows are created on a player's first visit, so their readers also write; a
// missing draw count reads as 0 and a missing formation as empty.
class SceneStore {
 public:
  explicit SceneStore(const std::string& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
      // SQLite usually hands back a handle even when opening fails. The message belongs to that
      // handle, so it is copied before the close; closing a null handle does nothing.
      const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw std::runtime_error("cannot open scene records " + file + ": " + why);
    }
    try {
      // Waits up to a second for a lock held by another connection to the same file before a
      // statement fails.
      sqlite3_busy_timeout(db_, 1000);
      ExecScript(db_,
                 "CREATE TABLE IF NOT EXISTS scene_draws(pid INTEGER, box INTEGER, count INTEGER NOT NULL,"
                 " PRIMARY KEY(pid, box));"
                 "CREATE TABLE IF NOT EXISTS scene_formations(pid INTEGER PRIMARY KEY, formation TEXT NOT NULL);"
                 "CREATE TABLE IF NOT EXISTS scene_tower(pid INTEGER, position INTEGER, hp INTEGER NOT NULL,"
                 " PRIMARY KEY(pid, position));"
                 "CREATE TABLE IF NOT EXISTS scene_escort(pid INTEGER PRIMARY KEY, runs INTEGER NOT NULL);"
                 "CREATE TABLE IF NOT EXISTS scene_forts(pid INTEGER, position INTEGER, hp INTEGER NOT NULL,"
                 " PRIMARY KEY(pid, position));"
                 "CREATE TABLE IF NOT EXISTS scene_mole(pid INTEGER PRIMARY KEY, rounds INTEGER NOT NULL,"
                 " score INTEGER NOT NULL, round INTEGER NOT NULL);",
                 "scene records " + file);
    } catch (...) {
      // The destructor does not run when a constructor throws, so the handle has to be closed
      // here.
      sqlite3_close(db_);
      throw;
    }
  }
  ~SceneStore() { sqlite3_close(db_); }
  SceneStore(const SceneStore&) = delete;
  SceneStore& operator=(const SceneStore&) = delete;

  int32_t Draws(int32_t pid, int32_t box) {
    Statement s(db_, "SELECT count FROM scene_draws WHERE pid = ?1 AND box = ?2");
    s.Bind(1, int64_t{pid}).Bind(2, int64_t{box});
    return s.Step() ? int32_t(s.Int(0)) : 0;
  }
  // Adds n to the box's count, creating the row on the first draw, and returns the stored total.
  // The sum is capped to fit the int32_t that Draws returns: 2147483640 plus 10 is kept as
  // 2147483647.
  int32_t AddDraws(int32_t pid, int32_t box, int32_t n) {
    Statement(db_,
              "INSERT INTO scene_draws(pid, box, count) VALUES(?1, ?2, ?3)"
              " ON CONFLICT(pid, box) DO UPDATE SET count = MIN(count + excluded.count, 2147483647)")
        .Bind(1, int64_t{pid})
        .Bind(2, int64_t{box})
        .Bind(3, int64_t{n})
        .Exec();
    return Draws(pid, box);
  }

  std::vector<int32_t> Formation(int32_t pid) {
    Statement s(db_, "SELECT formation FROM scene_formations WHERE pid = ?1");
    s.Bind(1, int64_t{pid});
    std::vector<int32_t> out;
    if (!s.Step()) return out;
    std::istringstream in(s.Text(0));
    // Stops at the end of the text; the trailing space SetFormation leaves does no harm.
    for (int32_t v; in >> v;) out.push_back(v);
    return out;
  }
  // Stores the places as text with a space after each, so 2, 0, 1 becomes "2 0 1 ", and replaces
  // what the player had before.
  void SetFormation(int32_t pid, const std::vector<int32_t>& formation) {
    std::string text;
    for (int32_t v : formation) text += std::to_string(v) + " ";
    Statement(db_,
              "INSERT INTO scene_formations(pid, formation) VALUES(?1, ?2)"
              " ON CONFLICT(pid) DO UPDATE SET formation = excluded.formation")
        .Bind(1, int64_t{pid})
        .Bind(2, text)
        .Exec();
  }

  // Position -> HP of a per-position table, seeded from `seed` on the player's first visit.
  std::vector<std::pair<int32_t, int64_t>> Positions(const char* table, int32_t pid, std::span<const int64_t> seed,
                                                     int32_t firstPosition) {
    // A table name cannot be a bound parameter, so it is joined into the text. Callers must pass a
    // fixed name, never anything from a request.
    const std::string select = std::string("SELECT position, hp FROM ") + table + " WHERE pid = ?1 ORDER BY position";
    auto read = [&] {
      std::vector<std::pair<int32_t, int64_t>> out;
      Statement s(db_, select.c_str());
      s.Bind(1, int64_t{pid});
      while (s.Step()) out.emplace_back(int32_t(s.Int(0)), s.Int(1));
      return out;
    };
    auto rows = read();
    // A beaten position keeps its row with HP 0, so a player who has been here before is not
    // seeded again.
    if (!rows.empty()) return rows;
    // A row that already exists is left as it is, so seeding cannot overwrite HP stored in the
    // meantime.
    const std::string insert = std::string("INSERT OR IGNORE INTO ") + table + "(pid, position, hp) VALUES(?1, ?2, ?3)";
    // Positions count up from firstPosition. The forts start at 1, so the first seed value, 120,
    // lands on position 1 and the last, 40, on position 6; the tower starts at 0.
    for (size_t i = 0; i < seed.size(); ++i)
      Statement(db_, insert.c_str())
          .Bind(1, int64_t{pid})
          .Bind(2, int64_t{firstPosition} + int64_t(i))
          .Bind(3, seed[i])
          .Exec();
    // Read back, so the result is what the table holds, in position order.
    return read();
  }

  // The insert does nothing for a player who has a row, so a count that has reached 0 stays 0.
  int32_t EscortRuns(int32_t pid) {
    Statement(db_, "INSERT OR IGNORE INTO scene_escort(pid, runs) VALUES(?1, ?2)")
        .Bind(1, int64_t{pid})
        .Bind(2, int64_t{kEscortRuns})
        .Exec();
    Statement s(db_, "SELECT runs FROM scene_escort WHERE pid = ?1");
    s.Bind(1, int64_t{pid});
    return s.Step() ? int32_t(s.Int(0)) : 0;
  }
  // Takes one run; false when none is left.
  bool TakeEscortRun(int32_t pid) {
    // This call also creates the row for a new player; without it the update below would find
    // nothing to change.
    if (EscortRuns(pid) <= 0) return false;
    // The runs > 0 condition keeps the stored count from going below zero.
    Statement(db_, "UPDATE scene_escort SET runs = runs - 1 WHERE pid = ?1 AND runs > 0").Bind(1, int64_t{pid}).Exec();
    return true;
  }

  // A player's mole game: rounds still to start, the score, and the id of the round under way,
  // with 0 for none.
  struct Mole {
    int32_t rounds = 0, score = 0;
    int64_t round = 0;
  };
  Mole MoleOf(int32_t pid) {
    Statement(db_, "INSERT OR IGNORE INTO scene_mole(pid, rounds, score, round) VALUES(?1, ?2, 0, 0)")
        .Bind(1, int64_t{pid})
        .Bind(2, int64_t{kMoleRounds})
        .Exec();
    Statement s(db_, "SELECT rounds, score, round FROM scene_mole WHERE pid = ?1");
    s.Bind(1, int64_t{pid});
    Mole m;
    if (s.Step()) m = {int32_t(s.Int(0)), int32_t(s.Int(1)), s.Int(2)};
    return m;
  }
  // Only updates, so MoleOf must have created the player's row before.
  void SetMole(int32_t pid, const Mole& m) {
    Statement(db_, "UPDATE scene_mole SET rounds = ?2, score = ?3, round = ?4 WHERE pid = ?1")
        .Bind(1, int64_t{pid})
        .Bind(2, int64_t{m.rounds})
        .Bind(3, int64_t{m.score})
        .Bind(4, m.round)
        .Exec();
  }

 private:
  sqlite3* db_ = nullptr;
};

// A formation the server keeps: up to six places, each a distinct index of the team's list.
bool ValidFormation(const google::protobuf::RepeatedField<int32_t>& f) {
  // Indexes 0, 2, 1 pass. An empty list, a repeated index, an index of 6 or a seventh place is
  // refused.
  if (f.empty() || f.size() > kFormationPlaces) return false;
  std::set<int32_t> seen;
  for (int32_t v : f)
    if (v < 0 || v >= kFormationPlaces || !seen.insert(v).second) return false;
  return true;
}

}  // namespace

void DevServer::AddSceneAnswers() {
  // The handlers share this store by copies of the pointer, so the database closes when the last
  // of them is released. Construction throws when the file cannot be opened, and then no scene
  // handler is registered.
  auto store = std::make_shared<SceneStore>(options_.accountsFile);

  // ---- the card draw: a box's count grows with each draw, the drawn heroes cycle with it ----
  game_.On<pb::PBBoxHomeRequest>([this, store](Link& link, const pb::PBBoxHomeRequest&) {
    const int32_t pid = Acting(link);
    // Player 0 means nobody is logged in. The handlers here test this before they touch the store,
    // so no rows are made for it.
    if (pid == 0) return Refuse<pb::PBBoxHomeResponse>(link, kNotLoggedIn);
    pb::PBBoxHomeResponse reply;
    // The reply has no box number, so the order counts: the entry at index 0 is box 1. Boxes not
    // yet drawn from show 0.
    for (int32_t box = 1; box <= kBoxKinds; ++box) reply.add_boxes()->set_allcount(store->Draws(pid, box));
    link.Send(reply);
  });
  game_.On<pb::PBBoxOpenRequest>([this, store](Link& link, const pb::PBBoxOpenRequest& request) {
    const int32_t pid = Acting(link);
    if (pid == 0) return Refuse<pb::PBBoxOpenResponse>(link, kNotLoggedIn);
    // Checked before anything is written, so counts exist only for the known boxes.
    if (request.type() < 1 || request.type() > kBoxKinds) return Refuse<pb::PBBoxOpenResponse>(link, kNotAllowed);
    // A request draws either ten or one: 25 gives ten, while 9, 0 or a negative number gives one.
    const int32_t heroes = request.num() >= 10 ? 10 : 1;
    // Read before AddDraws raises the count, since the cycle of heroes continues from the old
    // total.
    const int32_t before = store->Draws(pid, request.type());
    const int32_t after = store->AddDraws(pid, request.type(), heroes);
    pb::PBBoxOpenResponse reply;
    reply.set_type(request.type());
    // With 4 draws before, the first hero has index 4 % 3 = 1, which is 20002, followed by 20003
    // and 20001. Unsigned sums keep a count near its cap from overflowing.
    for (int32_t i = 0; i < heroes; ++i)
      AddEntry(reply.mutable_heros(), kDrawHeroes[(uint32_t(before) + uint32_t(i)) % std::size(kDrawHeroes)], 1);
    reply.mutable_boxinfo()->set_allcount(after);
    link.Send(reply);
  });

  // ---- the formation: kept as the player last sent it ----
  game_.On<pb::PBFormationRequest>([this, store](Link& link, const pb::PBFormationRequest& request) {
    const int32_t pid = Acting(link);
    if (pid == 0) return Refuse<pb::PBFormationResponse>(link, kNotLoggedIn);
    if (!ValidFormation(request.formation())) return Refuse<pb::PBFormationResponse>(link, kNotAllowed);
    store->SetFormation(pid, {request.formation().begin(), request.formation().end()});
    pb::PBFormationResponse reply;
    // Answers from the store rather than the request, so the client sees what was kept.
    for (int32_t v : store->Formation(pid)) reply.add_formation(v);
    link.Send(reply);
  });

  // ---- the army-group tower: closed until opened; the floor shows the HP left per position ----
  game_.On<pb::PBGTowerHomeRequest>([this](Link& link, const pb::PBGTowerHomeRequest&) {
    if (Acting(link) == 0) return Refuse<pb::PBGTowerHomeResponse>(link, kNotLoggedIn);
    pb::PBGTowerHomeResponse reply;
    reply.set_state(0);
    reply.set_tier(kTowerFloor);
    link.Send(reply);
  });
  game_.On<pb::PBGTowerOpenRequest>([this, store](Link& link, const pb::PBGTowerOpenRequest&) {
    const int32_t pid = Acting(link);
    if (pid == 0) return Refuse<pb::PBGTowerOpenResponse>(link, kNotLoggedIn);
    pb::PBGTowerOpenResponse reply;
    auto* info = reply.mutable_info();
    info->set_fight(kTowerFloor);
    for (const auto& [position, hp] : store->Positions("scene_tower", pid, kTowerHp, 0)) {
      auto* m = info->add_monsters();
      m->set_index(position);
      // The blood field takes 32 bits, so a larger HP is clamped to the limit, while lastb gets
      // the full value.
      m->set_blood(SaturateTo32(hp));
      m->set_lastb(hp);
    }
    link.Send(reply);
  });

  // ---- the escort: the runs left today, one taken by each start ----
  game_.On<pb::PBDartHomeRequest>([this, store](Link& link, const pb::PBDartHomeRequest&) {
    const int32_t pid = Acting(link);
    if (pid == 0) return Refuse<pb::PBDartHomeResponse>(link, kNotLoggedIn);
    pb::PBDartHomeResponse reply;
    reply.set_last(store->EscortRuns(pid));
    reply.set_rob(2);
    reply.set_dart(1);
    link.Send(reply);
  });
  game_.On<pb::PBStartDartRequest>([this, store](Link& link, const pb::PBStartDartRequest&) {
    const int32_t pid = Acting(link);
    if (pid == 0) return Refuse<pb::PBStartDartResponse>(link, kNotLoggedIn);
    // Taking the run and refusing share one call, so a start is confirmed only after its run has
    // been deducted.
    if (!store->TakeEscortRun(pid)) return Refuse<pb::PBStartDartResponse>(link, kNotAllowed);
    link.Send(pb::PBStartDartResponse());
  });

  // ---- Penglai: the own guild's defenders per fort ----
  game_.On<pb::PBGBattleHomeRequest>([this, store](Link& link, const pb::PBGBattleHomeRequest&) {
    const int32_t pid = Acting(link);
    if (pid == 0) return Refuse<pb::PBGBattleHomeResponse>(link, kNotLoggedIn);
    pb::PBGBattleHomeResponse reply;
    reply.set_state(1);
    reply.set_season(1);
    // Copied into 64-bit values because Positions takes its seed in that type.
    std::vector<int64_t> seed(std::begin(kFortHp), std::end(kFortHp));
    // The rows are kept under the asking player's id, so each player has an own set of forts.
    for (const auto& [position, hp] : store->Positions("scene_forts", pid, seed, 1)) {
      auto* d = reply.mutable_myguild()->add_defends();
      d->set_pid(pid);
      d->set_position(position);
      d->set_blood(SaturateTo32(hp));
    }
    link.Send(reply);
  });

  // ---- the mole game: rounds left and the score; a start opens a round, hits score in it ----
  game_.On<pb::PBMoleActivityRequest>([this, store](Link& link, const pb::PBMoleActivityRequest& request) {
    const int32_t pid = Acting(link);
    if (pid == 0) return Refuse<pb::PBMoleActivityResponse>(link, kNotLoggedIn);
    const SceneStore::Mole m = store->MoleOf(pid);
    pb::PBMoleActivityResponse reply;
    reply.set_aid(request.aid());
    reply.set_plan(request.plan());
    reply.set_times(m.rounds);
    reply.set_score(m.score);
    link.Send(reply);
  });
  game_.On<pb::PBMoleActivityOperationRequest>([this, store](Link& link,
                                                             const pb::PBMoleActivityOperationRequest& request) {
    const int32_t pid = Acting(link);
    if (pid == 0) return Refuse<pb::PBMoleActivityOperationResponse>(link, kNotLoggedIn);
    // Works on a copy that is saved after the switch. A refusal returns before the save and leaves
    // the stored game as it was.
    SceneStore::Mole m = store->MoleOf(pid);
    pb::PBMoleActivityOperationResponse reply;
    reply.set_aid(request.aid());
    reply.set_plan(request.plan());
    reply.set_type(request.type());
    switch (request.type()) {
      case 1:  // a new round, while rounds are left
        if (m.rounds <= 0) return Refuse<pb::PBMoleActivityOperationResponse>(link, kNotAllowed);
        // The round is paid for at its start. Starting again while round 1 is open opens round 2,
        // and hits sent for round 1 are then refused.
        m.rounds -= 1;
        m.round = engine::fixed::WrapAdd64(m.round, 1);
        break;
      case 2:  // a hit counts only in the round under way
      case 3:  // so does the end, which pays the round's reward
        // The test for 0 is needed because a request with round id 0 would otherwise match a game
        // with no round open.
        if (request.roundid() != m.round || m.round == 0)
          return Refuse<pb::PBMoleActivityOperationResponse>(link, kNotAllowed);
        if (request.type() == 2) {
          m.score = SaturateTo32(int64_t{m.score} + 1);
        } else {
          AddEntry(reply.mutable_infos(), kMoleReward, 1);
          // Closes the round, so a second end with the same id is refused and the reward is paid
          // once. The next start counts from 0 again and gets id 1.
          m.round = 0;
        }
        break;
      default:
        return Refuse<pb::PBMoleActivityOperationResponse>(link, kNotAllowed);
    }
    store->SetMole(pid, m);
    // A start tells the client its new id. A hit or an end echoes the id sent, because after an
    // end the stored one is already 0.
    reply.set_roundid(request.type() == 1 ? m.round : request.roundid());
    reply.set_score(m.score);
    link.Send(reply);
  });
}

}  // namespace devserver
