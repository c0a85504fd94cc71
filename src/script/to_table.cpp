#include "script/to_table.h"

namespace script::detail {
namespace {

void PushMembersOfKind(lua_State* L, const ClassInfo* cls, void* self, Member::Kind kind) {
  for (const Member& m : cls->members) {
    if (m.kind != kind) continue;
    lua_pushlstring(L, m.name.data(), m.name.size());
    m.get(L, m.isStatic ? nullptr : self);
    lua_rawset(L, -3);
  }
  for (const auto& [base, up] : cls->bases) PushMembersOfKind(L, base, up(self), kind);
}

}  // namespace

void PushRecordMembers(lua_State* L, const ClassInfo* cls, void* self) {
  // Properties after fields, so a property named like a field replaces it.
  PushMembersOfKind(L, cls, self, Member::Kind::Field);
  PushMembersOfKind(L, cls, self, Member::Kind::Property);
}

}  // namespace script::detail
