// The handlers reach the windows through the window port of the layers below; these are its
// names as the handlers use them, and the conversion of the arguments into script values.
#pragma once

#include <vector>

#include "data/window_port.h"

struct lua_State;

namespace script {
class Ref;
}

namespace handlers {

using data::Damages;
using data::Ints;
using data::IntsObject;
using data::Longs;
using data::MessagePtr;
using data::Messages;
using data::MsgBoxStyle;
using data::ReplayHolder;
using data::ScriptArg;
using data::ScriptArgs;
using data::ListOf;
using data::TableOf;
using data::Terms;
using WindowCalls = data::WindowPort;

// The arguments as script values, in order (messages as message objects, TableOf as tables,
// ListOf as the message's own list objects).
std::vector<script::Ref> ToScriptRefs(lua_State* L, const ScriptArgs& args);

}  // namespace handlers
