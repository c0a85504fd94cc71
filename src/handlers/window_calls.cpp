#include "handlers/window_calls.h"

#include "config/rows/skill_tables.h"
#include "data/fight_state.h"
#include "data/player_records.h"
#include "data/ranking_info.h"

#include "engine/log.h"
#include "script/convert.h"
#include "script/message.h"
#include "script/ref.h"

namespace handlers {

namespace {

// The repeated field as the message object hands it out, so the window holds the message's own
// list. A name that is no repeated field of the message is a fault of the caller: nil, logged.
void PushList(lua_State* L, const ListOf& list) {
  const google::protobuf::FieldDescriptor* field =
      list.message ? list.message->GetDescriptor()->FindFieldByName(list.field) : nullptr;
  if (!field || !field->is_repeated()) {
    engine::log::Error("window call: {} has no list {}",
                       list.message ? list.message->GetDescriptor()->name() : std::string("nothing"), list.field);
    lua_pushnil(L);
    return;
  }
  script::PushMessage(L, list.message);   // stack: +1 message object
  lua_getfield(L, -1, list.field.c_str());  // stack: +2 its list object
  lua_remove(L, -2);                        // stack: +1
}

}  // namespace

std::vector<script::Ref> ToScriptRefs(lua_State* L, const ScriptArgs& args) {
  std::vector<script::Ref> refs;
  refs.reserve(args.size());
  for (const auto& arg : args) {
    std::visit(
        [L](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, MessagePtr>) {
            script::PushMessage(L, v);  // stack: +1 message object
          } else if constexpr (std::is_same_v<V, TableOf>) {
            if (v.message)
              script::PushMessageTable(L, v.message);  // stack: +1 table of its fields
            else
              lua_createtable(L, 0, 0);  // stack: +1 empty table
          } else if constexpr (std::is_same_v<V, ListOf>) {
            PushList(L, v);  // stack: +1 list object (or nil)
          } else if constexpr (std::is_same_v<V, Messages>) {
            lua_createtable(L, int(v.size()), 0);  // stack: +1 array
            for (size_t i = 0; i < v.size(); ++i) {
              script::PushMessage(L, v[i]);            // stack: +2
              lua_rawseti(L, -2, lua_Integer(i + 1));  // stack: +1
            }
          } else {
            script::Push(L, v);  // stack: +1 plain value
          }
        },
        arg);
    refs.push_back(script::Ref::Pop(L));  // stack: back as it was; the registry holds the value
  }
  return refs;
}

}  // namespace handlers
