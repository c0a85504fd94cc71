/*
 * Wraps a handler so that each message first asks LoginMissing() about the current session and is
 * dropped with a warning if something is lacking. Commands in kBeforeLogin get their handler back
 * unwrapped, since they have to work while the session is still being built.
 */
#include "handlers/session_gate.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "data/database.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// The login chain's replies and the notices a server may push at any time.
constexpr int32_t kBeforeLogin[] = {
    pb::__PBVersionResponse, pb::__PBPreRegistResponse, pb::__PBPreLoginResponse,
    pb::__PBLoginResponse,   pb::__PBAreaListResponse,  pb::__PBSessionResponse,
    pb::__PBCreateResponse,  pb::__PBPlayerResponse,    pb::__PBKickSession,
    pb::__PBSystemMessage,   pb::__PBSystemMessageResponse, pb::__PBScriptResponse,
};

}  // namespace

bool AllowedBeforeLogin(int32_t cmd) {
  return std::find(std::begin(kBeforeLogin), std::end(kBeforeLogin), cmd) != std::end(kBeforeLogin);
}

// The order matters: each test relies on the ones before it, so the session and the player are
// known to exist before their fields are read. The texts are literals, so the returned view stays
// valid.
std::string_view LoginMissing() {
  const data::GameData* game = Database::game.get();
  if (!game) return "no session";
  if (game->account.empty()) return "no account";
  if (game->session.empty()) return "no login session";
  if (!game->player || game->player->pid == 0) return "no player";
  return {};
}

std::function<void(const net::NetMessage&)> Gated(const HandlerEntry& entry) {
  if (AllowedBeforeLogin(entry.Cmd)) return entry.run;
  // Copies the handler and its name, so the result does not depend on `entry` living on. The login
  // state is tested per message, not when the wrapper is made.
  return [run = entry.run, name = entry.name](const net::NetMessage& msg) {
    if (std::string_view missing = LoginMissing(); !missing.empty()) {
      engine::log::Warn("{}: reply skipped before the login is done ({})", name, missing);
      return;
    }
    run(msg);
  };
}

}  // namespace handlers
