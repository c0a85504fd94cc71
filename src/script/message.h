// Protocol messages in scripts, generic over every message type through descriptors and
// reflection: fields by the names the schema spells, nested messages and repeated fields as object
// references that share ownership of the decoded message (nothing is copied). A repeated field is
// a list object: `Count`, `#list`, and `list[i]` with the list's own 0-based index; an index out
// of range reads nil.
#pragma once

#include <lua.hpp>
#include <memory>

#include "script/convert.h"

namespace google::protobuf {
class Message;
}

namespace script {

// Pushes a table keyed by the message's field names (schema order) with each field's value:
// scalars as Lua values, messages and lists as references (nil for an absent nested message).
void PushMessageTable(lua_State* L, const std::shared_ptr<const google::protobuf::Message>& m);

}  // namespace script
