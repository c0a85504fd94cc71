/*
 * Installs the chat of the world layer; WireGame runs this last.
 */
#include "client/wire_parts.h"
#include "world/mini_chat_mgr.h"

namespace client {

void WireChat() { world::InstallChat(); }

}  // namespace client
