// The gate in front of the response handlers. Every handler but those of the login chain itself
// assumes that the chain has already made the account, the session and the player; a reply that
// arrives before them (out of order, or unasked) is logged and skipped, not run on a half-made
// session.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "handlers/handler_table.h"

namespace handlers {

// True for the replies the login chain answers, which may come before it is done.
bool AllowedBeforeLogin(int32_t cmd);
// What the session still lacks ("no session", "no account", ...), or empty once the login chain
// has made the account, session and player.
std::string_view LoginMissing();
// The entry's handler behind the gate.
std::function<void(const net::NetMessage&)> Gated(const HandlerEntry& entry);

}  // namespace handlers
