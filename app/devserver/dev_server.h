// The development server's two loopback ports and what they answer: the login port (version,
// registration, pre-login, login, server list) and the game port (session, character creation,
// the player snapshot and the lists the client asks for after it, dungeons, ping, points,
// relogin, starting and ending dungeon fights). Driven by its caller: Serve answers what has
// arrived, so a test can step the client and the server in turn on one thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts.h"
#include "net/envelope.h"
#include "net/testing/test_peer.h"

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
  // The seed of every start-fight reply; without one each fight gets a fresh random seed.
  std::optional<int32_t> fightSeed;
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

class DevServer {
 public:
  explicit DevServer(Options options);

  uint16_t LoginPort() const { return login_.Port(); }
  uint16_t GamePort() const { return game_.Port(); }
  const Options& options() const { return options_; }
  Accounts& accounts() { return accounts_; }
  net::testing::TestPeer& loginPeer() { return login_; }
  net::testing::TestPeer& gamePeer() { return game_; }

  // Accepts waiting clients and answers the frames that have arrived on both ports, waiting up
  // to `timeoutMs` on each for a first one; returns how many frames it read.
  int Serve(int timeoutMs);
  // Serves without waiting until a pass finds nothing more.
  int ServeUntilIdle();

  // The kick push to the game client; its session is forgotten and the connection closed.
  void Kick();
  // Closes the game connection without a word, as a dropped line does.
  void DropGameConnection() { game_.CloseClient(); }
  // The seed of the last start-fight reply, and how many end-fight requests were settled.
  int32_t LastFightSeed() const { return lastFightSeed_; }
  int FightsSettled() const { return fightsSettled_; }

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
  };

  template <class Reply>
  void Send(net::testing::TestPeer& peer, const Reply& reply);

  void AddLoginAnswers();
  void AddGameAnswers();
  // Bag, item use, sales, shops and box draws (feature_answers.cpp).
  void AddFeatureAnswers();
  // Tasks, achievements, daily and timed activities, the server-start event (activity_answers.cpp).
  void AddActivityAnswers();
  // Starting and ending dungeon fights (fight_answers.cpp).
  void AddFightAnswers();
  // The session of a game token, else the current connection's.
  Session* SessionOf(const std::string& token);
  // Binds the game connection to the session of `token`.
  void Attach(const std::string& token);
  // The game port takes only the session and relogin requests from a connection without a
  // session; anything else is answered "not logged in" (or, for a reply without a result, by
  // closing the connection).
  bool AdmitGameRequest(net::testing::TestPeer& peer, const net::Envelope& request);

  Options options_;
  Accounts accounts_;
  net::testing::TestPeer login_;
  net::testing::TestPeer game_;
  std::map<std::string, std::string> checks_;       // pre-login check -> account
  std::map<std::string, std::string> loginTokens_;  // login token -> account
  std::map<std::string, Session> sessions_;         // game token -> session
  std::string current_;                             // the game connection's token
  uint64_t currentConnection_ = 0;                  // the game connection it belongs to
  int32_t loginCount_ = 0;
  int32_t sessionCount_ = 0;
  int32_t lastFightSeed_ = 0;
  int fightsSettled_ = 0;
};

}  // namespace devserver
