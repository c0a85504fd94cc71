// The development server's two loopback ports and what they answer: the login port (version,
// registration, pre-login, login, server list) and the game port (session, character creation,
// the player snapshot and the lists the client asks for after it, dungeons, ping, points,
// relogin, starting and ending dungeon fights), each serving many clients at once. Driven by its
// caller: Serve answers what has arrived, so a test can step the client and the server in turn
// on one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts.h"
#include "fight_check.h"
#include "guide_store.h"
#include "hash_worker.h"
#include "net/envelope.h"
#include "port.h"
#include "social_store.h"

namespace protobuf {
class PBRecordInfo;
class PBWBossFightResponse;
}  // namespace protobuf

namespace devserver {

struct Area {
  int32_t area = 1;
  std::string name;
  int32_t server = 1;
  int32_t state = 1;
};

struct Options {
  std::string host = "127.0.0.1";
  uint16_t loginPort = 40001;  // 0 picks a free port
  uint16_t gamePort = 40002;
  std::string accountsFile = "devserver-accounts.db";
  int hashIterations = 100000;
  // Where the answers' tables come from (ConfigLevelUp); empty reads none.
  std::string packageFolder;
  // The version reply: the patch list address, the announcement address, the key bytes and the
  // versions the server accepts.
  std::string patchListUrl;
  std::string announceUrl;
  std::string versionKey;
  int32_t minVersion = 0;
  int32_t maxVersion = 0;
  int32_t gameId = 1;
  std::vector<Area> areas{{1, "Dev 1", 1, 1}};
  net::testing::Misbehaviour misbehaviour = net::testing::Misbehaviour::None;
  // With a misbehaviour: 0 shapes every reply, a request id only the reply to its first request.
  int32_t misbehaveAt = 0;
  int acceptDelayMs = 0;
  // Connections per port, the idle time after which one is closed, and the time a frame may
  // take to arrive whole.
  PortLimits limits;
  // How long a login token may open its game session.
  int loginTokenSeconds = 600;
  // The seed of every start-fight reply; without one each fight gets a fresh random seed.
  std::optional<int32_t> fightSeed;
  // The player's fighting team the team replies hand out and the fight check computes with.
  Team team = DemoTeam();
};

// The failure texts the client shows.
inline constexpr const char* kUnknownAccount = "unknown account";
inline constexpr const char* kWrongPassword = "wrong password";
inline constexpr const char* kUnknownSession = "unknown session";
inline constexpr const char* kAccountTaken = "account already exists";
inline constexpr const char* kNameTaken = "name already taken";
inline constexpr const char* kNotLoggedIn = "not logged in";
inline constexpr const char* kNoFight = "no fight in progress";
inline constexpr const char* kUnknownDungeon = "unknown dungeon";
inline constexpr const char* kRecordRefused = "fight record does not match";
inline constexpr const char* kNoPlayer = "no such player";
inline constexpr const char* kNoMail = "no such mail";
inline constexpr const char* kAlreadyTaken = "reward already taken";
inline constexpr const char* kNoApplication = "no such application";
inline constexpr const char* kAlreadyFriends = "already friends or applied";
inline constexpr const char* kNotInGuild = "not in a guild";
inline constexpr const char* kInGuild = "already in a guild";
inline constexpr const char* kNoGuild = "no such guild";
inline constexpr const char* kNotAllowed = "not allowed";
inline constexpr const char* kBadText = "text refused";
inline constexpr const char* kNotFriends = "not friends";

class DevServer {
 public:
  explicit DevServer(Options options);

  uint16_t LoginPort() const { return login_.Number(); }
  uint16_t GamePort() const { return game_.Number(); }
  const Options& options() const { return options_; }
  Accounts& accounts() { return accounts_; }
  SocialStore& social() { return social_; }
  GuideStore& guides() { return guides_; }
  // A server notice to every logged-in client, on those chat channels.
  void Broadcast(const std::string& content, const std::vector<int32_t>& channels);
  // The red-point notice of what waits for the player (friend applications), when anything does.
  void PushRedPoints(Link& link, int32_t pid);
  // The mail a new character finds, with its starting reward.
  void SendWelcomeMail(int32_t pid);
  // The team the next team replies hand out and the fight check computes with.
  void SetTeam(Team team) { options_.team = std::move(team); }
  Port& loginPeer() { return login_; }
  Port& gamePeer() { return game_; }

  // One pass over both ports: waits up to `timeoutMs` for something to do (less when a timeout
  // or a timed write comes sooner), then accepts, reads, answers and writes. Returns how many
  // frames it read.
  int Serve(int timeoutMs);
  // Serves until a pass finds nothing more and every reply has reached its client.
  int ServeUntilIdle();

  // The kick push to every game client; their sessions are forgotten and the connections closed.
  void Kick();
  // Closes the game connections without a word, as a dropped line does.
  void DropGameConnection() { game_.CloseAll(); }
  // The seed of the last start-fight reply, and how many end-fight requests settled a fight.
  int32_t LastFightSeed() const { return lastFightSeed_; }
  int FightsSettled() const { return fightsSettled_; }
  // Of those, the ones whose record differed from the server's computation.
  int FightsRefused() const { return fightsRefused_; }

 private:
  struct Session {
    std::string account;
    int32_t area = 0;
    int32_t pid = 0;
    int32_t sessionId = 0;
    int64_t ssid = 0;
    // The fight started and not yet settled (type 0: none); it survives a relogin.
    int32_t fightType = 0;
    int32_t fightChapter = 0;
    int32_t fightDungeon = 0;
    int32_t fightSeed = 0;
    uint64_t link = 0;  // the game connection it is bound to (0: none)
  };
  struct Pass {
    std::string account;
    Clock::time_point expires;
    bool used = false;
  };

  void AddLoginAnswers();
  // Hashes a sign-in's password off the serving thread; `rest` then runs on it, on the login
  // connection (not when it is gone), whose later requests wait until then.
  void HashOffThread(Link& link, const std::string& password, const BlobBytes& salt,
                     std::function<void(Link&, const BlobBytes&)> rest);
  void AddGameAnswers();
  // Bag, item use, sales, shops and box draws (feature_answers.cpp).
  void AddFeatureAnswers();
  // Heroes, equipment, jewels, gems, pets, runes, spells and the constellation (hero_answers.cpp).
  void AddHeroAnswers();
  // Tasks, achievements, daily and timed activities, the server-start event (activity_answers.cpp).
  void AddActivityAnswers();
  // Starting and ending dungeon fights (fight_answers.cpp).
  void AddFightAnswers();
  // Dungeons, the arena and recorded fights, the world boss, training, mines, the fairyland, pet
  // idle output, the mole activity and team rooms (pve_answers.cpp).
  void AddPveAnswers();
  // Mail, friends, chat and broadcast (social_answers.cpp).
  void AddSocialAnswers();
  // Guilds and the manor (social_guild_answers.cpp).
  void AddGuildAnswers();
  // The player the connection acts for: its session's character, 0 before it has one.
  int32_t Acting(const Link& link);
  // The connections of logged-in characters, by pid (one each).
  std::map<int32_t, Link*> OnlineLinks();
  // Team fights, fair PvP, army-group tower, ore, guild PK and battle, escort, single PK and god
  // fight, each fight recorded by the engine (pvp_answers.cpp).
  void AddPvpAnswers();
  // The feature scenes' requests, answered from their SQLite records (scene_answers.cpp); added
  // last, so they take these requests over from the plainer answers above.
  void AddSceneAnswers();
  // The player's fight against the demo opponent, with its outcome (1 won, 0 lost); the seed is
  // the configured one, else one per fight kind, so a fight repeats exactly.
  protobuf::PBRecordInfo ServerFight(const Link& link, int32_t kind, int32_t* win);
  // The world boss's fight, pushed after its start reply: the record, the damage and the ranking.
  protobuf::PBWBossFightResponse WorldBossFight(const Link& link);
  // The session bound to the connection; with a token, that token's session only when it is
  // the connection's own.
  Session* SessionOf(const Link& link, const std::string& token = "");
  // Binds the game connection to the session of `token` (and no other).
  void Attach(Link& link, const std::string& token);
  // The game port takes only the session and relogin requests from a connection without a
  // session; anything else is answered "not logged in" (or, for a reply without a result, by
  // closing the connection).
  bool AdmitGameRequest(Link& link, const net::Envelope& request);
  // A fresh pass (pre-login check or login token) for the account, lasting the token time;
  // spent and expired ones are dropped.
  std::string Issue(std::map<std::string, Pass>& passes, const std::string& account);
  // The unexpired, unused pass for the account, or null.
  Pass* Valid(std::map<std::string, Pass>& passes, const std::string& key, const std::string& account);

  Options options_;
  Accounts accounts_;
  SocialStore social_;
  GuideStore guides_;
  Port login_;
  Port game_;
  std::map<std::string, Pass> checks_;       // pre-login check -> account
  std::map<std::string, Pass> loginTokens_;  // login token -> account
  std::map<std::string, Session> sessions_;  // game token -> session
  std::map<uint64_t, std::string> linked_;   // game connection -> its session's token
  int32_t loginCount_ = 0;
  int32_t sessionCount_ = 0;
  int32_t lastFightSeed_ = 0;
  int fightsSettled_ = 0;
  int fightsRefused_ = 0;
  // Last, so that it stops before the ports its finished work would answer on.
  HashWorker hashing_;
};

}  // namespace devserver
