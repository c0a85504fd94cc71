#include "script/object.h"

#include <fmt/format.h>

namespace script {
namespace {

// Slot 1 of every metatable we build holds this address: it tells our boxes from other userdata.
const char kMarker = 0;

const ClassInfo* UpClass(lua_State* L, int up) {
  return static_cast<const ClassInfo*>(lua_touserdata(L, lua_upvalueindex(up)));
}

void* SelfOf(lua_State* L, int idx, const ClassInfo* want, std::string_view member) {
  Box* box = ToBox(L, idx);
  if (!box) {
    throw TypeError(fmt::format("'{}' needs a {} object, got {} (call it with ':')", member,
                                want->name, TypeName(L, idx)));
  }
  if (!box->Raw()) {
    throw TypeError(fmt::format("'{}' on a destroyed {} object", member, box->cls()->name));
  }
  void* self = box->As(want);
  if (!self) {
    throw TypeError(
        fmt::format("'{}' needs a {} object, got {}", member, want->name, box->cls()->name));
  }
  return self;
}

std::string ArgTypes(lua_State* L, int first) {
  std::string out;
  for (int i = first; i <= lua_gettop(L); ++i) {
    if (!out.empty()) out += ", ";
    out += TypeName(L, i);
  }
  return out;
}

int RunOverloads(lua_State* L, const std::vector<Overload>& overloads, std::string_view what,
                 void* self, int first) {
  int nargs = lua_gettop(L) - first + 1;
  if (overloads.size() == 1 && overloads[0].arity == nargs) {
    return overloads[0].invoke(L, self, first);  // its conversions report a wrong type
  }
  for (const Overload& o : overloads) {
    if (o.arity == nargs && o.match(L, first)) return o.invoke(L, self, first);
  }
  throw TypeError(fmt::format("no overload of '{}' takes ({})", what, ArgTypes(L, first)));
}

// Upvalue 1: the Member (a method).
int CallMethod(lua_State* L) {
  const auto* m = static_cast<const Member*>(lua_touserdata(L, lua_upvalueindex(1)));
  return Guard(L, [&] {
    if (m->isStatic) return RunOverloads(L, m->overloads, m->name, nullptr, 1);
    void* self = SelfOf(L, 1, m->owner, m->name);
    return RunOverloads(L, m->overloads, m->name, self, 2);
  });
}

// Upvalues: 1 the class's member table (name -> method function or Member address), 2 the class.
int Index(lua_State* L) {
  lua_pushvalue(L, 2);
  int t = lua_rawget(L, lua_upvalueindex(1));
  if (t == LUA_TFUNCTION) return 1;
  const ClassInfo* cls = UpClass(L, 2);
  if (t == LUA_TLIGHTUSERDATA) {
    const auto* m = static_cast<const Member*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return Guard(L, [&] {
      m->get(L, m->isStatic ? nullptr : SelfOf(L, 1, m->owner, m->name));
      return 1;
    });
  }
  lua_pop(L, 1);
  if (cls->dynamicGet) {
    return Guard(L, [&] {
      void* self = SelfOf(L, 1, cls, "index");
      if (!cls->dynamicGet(L, self, 2)) lua_pushnil(L);
      return 1;
    });
  }
  lua_pushnil(L);
  return 1;
}

int NewIndex(lua_State* L) {
  lua_pushvalue(L, 2);
  int t = lua_rawget(L, lua_upvalueindex(1));
  const ClassInfo* cls = UpClass(L, 2);
  const Member* m =
      t == LUA_TLIGHTUSERDATA ? static_cast<const Member*>(lua_touserdata(L, -1)) : nullptr;
  lua_pop(L, 1);
  return Guard(L, [&] {
    std::string key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : TypeName(L, 2);
    if (!m || !m->set) throw TypeError(fmt::format("cannot set '{}' of {}", key, cls->name));
    void* self = m->isStatic ? nullptr : SelfOf(L, 1, m->owner, m->name);
    try {
      m->set(L, self, 3);
    } catch (const TypeError& e) {
      throw TypeError(fmt::format("cannot set '{}' of {}: {}", key, cls->name, e.what()));
    }
    return 0;
  });
}

int Gc(lua_State* L) {
  if (Box* box = ToBox(L, 1)) {
    box->~Box();
    // A finalised box that a script still reaches (resurrection) must read as foreign, not as freed
    // memory.
    lua_pushnil(L);
    lua_setmetatable(L, 1);
  }
  return 0;
}

int Len(lua_State* L) {
  const ClassInfo* cls = UpClass(L, 1);
  return Guard(L, [&] {
    lua_pushinteger(L, cls->length(SelfOf(L, 1, cls, "#")));
    return 1;
  });
}

int Eq(lua_State* L) {
  Box* a = ToBox(L, 1);
  Box* b = ToBox(L, 2);
  lua_pushboolean(L, a && b && a->Raw() && a->Raw() == b->Raw());
  return 1;
}

int ToString(lua_State* L) {
  Box* box = ToBox(L, 1);
  if (!box) return 0;
  if (box->Raw()) {
    lua_pushfstring(L, "%s: %p", box->cls()->name.c_str(), box->Raw());
  } else {
    lua_pushfstring(L, "%s: destroyed", box->cls()->name.c_str());
  }
  return 1;
}

// Fills the table on top with the members of `cls` and then its bases' (own names win).
void FillMembers(lua_State* L, const ClassInfo* cls) {
  for (const Member& m : cls->members) {
    lua_pushlstring(L, m.name.data(), m.name.size());
    if (lua_rawget(L, -2) != LUA_TNIL) {
      lua_pop(L, 1);
      continue;
    }
    lua_pop(L, 1);
    lua_pushlstring(L, m.name.data(), m.name.size());
    if (m.kind == Member::Kind::Method) {
      lua_pushlightuserdata(L, const_cast<Member*>(&m));
      lua_pushcclosure(L, CallMethod, 1);
    } else {
      lua_pushlightuserdata(L, const_cast<Member*>(&m));
    }
    lua_rawset(L, -3);
  }
  for (const auto& base : cls->bases) FillMembers(L, base.first);
}

int CallConstructor(lua_State* L) {
  const ClassInfo* cls = UpClass(L, 1);
  return Guard(L, [&] { return RunOverloads(L, cls->constructors, cls->name, nullptr, 2); });
}

}  // namespace

namespace detail {
int CallFunction(lua_State* L) {
  return Guard(L, [&] {
    Box* box = ToBox(L, lua_upvalueindex(1));
    const auto& o = *static_cast<const Overload*>(box->Raw());
    if (lua_gettop(L) != o.arity) {
      throw TypeError(
          fmt::format("wrong number of arguments ({} expected, got {})", o.arity, lua_gettop(L)));
    }
    return o.invoke(L, nullptr, 1);
  });
}
}  // namespace detail

Member& ClassInfo::Add(std::string memberName, Member::Kind kind, bool isStatic) {
  Member& m = members.emplace_back();
  m.name = std::move(memberName);
  m.kind = kind;
  m.isStatic = isStatic;
  m.owner = this;
  return m;
}

const Member* ClassInfo::FindOwn(std::string_view memberName) const {
  for (const Member& m : members) {
    if (m.name == memberName) return &m;
  }
  return nullptr;
}

std::vector<ClassInfo*>& NamedClasses() {
  static std::vector<ClassInfo*> classes;
  return classes;
}

std::deque<EnumInfo>& Enums() {
  static std::deque<EnumInfo> enums;
  return enums;
}

void* Cast(const ClassInfo* from, const ClassInfo* to, void* p) {
  if (from == to) return p;
  for (const auto& [base, up] : from->bases) {
    if (void* q = Cast(base, to, up(p))) return q;
  }
  return nullptr;
}

Box* ToBox(lua_State* L, int idx) {
  void* p = lua_touserdata(L, idx);
  if (!p || lua_type(L, idx) != LUA_TUSERDATA || !lua_getmetatable(L, idx)) return nullptr;
  lua_rawgeti(L, -1, 1);
  bool ours = lua_touserdata(L, -1) == &kMarker;
  lua_pop(L, 2);
  return ours ? static_cast<Box*>(p) : nullptr;
}

void PushMetatable(lua_State* L, const ClassInfo* cls) {
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, cls) == LUA_TTABLE) return;
  lua_pop(L, 1);
  lua_createtable(L, 1, 8);
  lua_pushlightuserdata(L, const_cast<char*>(&kMarker));
  lua_rawseti(L, -2, 1);

  lua_newtable(L);  // members
  FillMembers(L, cls);
  lua_pushvalue(L, -1);
  lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));
  lua_pushcclosure(L, Index, 2);
  lua_setfield(L, -3, "__index");
  lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));
  lua_pushcclosure(L, NewIndex, 2);
  lua_setfield(L, -2, "__newindex");

  lua_pushcfunction(L, Gc);
  lua_setfield(L, -2, "__gc");
  lua_pushcfunction(L, Eq);
  lua_setfield(L, -2, "__eq");
  lua_pushcfunction(L, ToString);
  lua_setfield(L, -2, "__tostring");
  lua_pushstring(L, cls->name.c_str());
  lua_setfield(L, -2, "__name");
  if (cls->length) {
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));
    lua_pushcclosure(L, Len, 1);
    lua_setfield(L, -2, "__len");
  }
  lua_pushvalue(L, -1);
  lua_rawsetp(L, LUA_REGISTRYINDEX, cls);
}

void ExposeClass(lua_State* L, const ClassInfo* cls) {
  // The global table holds the static methods; static fields and properties are read and written
  // through its metatable so that scripts see their current values.
  lua_newtable(L);
  lua_newtable(L);  // metatable
  lua_newtable(L);  // static members
  for (const Member& m : cls->members) {
    if (!m.isStatic) continue;
    lua_pushlightuserdata(L, const_cast<Member*>(&m));
    if (m.kind == Member::Kind::Method) {
      lua_pushcclosure(L, CallMethod, 1);
      lua_setfield(L, -4, m.name.c_str());
    } else {
      lua_setfield(L, -2, m.name.c_str());
    }
  }
  lua_pushvalue(L, -1);
  lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));
  lua_pushcclosure(L, Index, 2);
  lua_setfield(L, -3, "__index");
  lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));
  lua_pushcclosure(L, NewIndex, 2);
  lua_setfield(L, -2, "__newindex");
  if (!cls->constructors.empty()) {
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));
    lua_pushcclosure(L, CallConstructor, 1);
    lua_setfield(L, -2, "__call");
  }
  lua_setmetatable(L, -2);
  lua_setglobal(L, cls->name.c_str());
}

void ExposeAll(lua_State* L) {
  for (const ClassInfo* cls : NamedClasses()) ExposeClass(L, cls);
  for (const EnumInfo& e : Enums()) {
    lua_createtable(L, 0, static_cast<int>(e.values.size()));
    for (const auto& [name, value] : e.values) {
      lua_pushinteger(L, value);
      lua_setfield(L, -2, name.c_str());
    }
    lua_setglobal(L, e.name.c_str());
  }
}

std::string TypeName(lua_State* L, int idx) {
  if (Box* box = ToBox(L, idx)) return box->cls()->name;
  return luaL_typename(L, idx);
}

}  // namespace script
