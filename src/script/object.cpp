#include "script/object.h"

#include <fmt/format.h>

#include <cassert>

namespace script {
namespace {

// Array slot of every metatable we build for boxes: the class it is registered under.
constexpr int kClassSlot = 1;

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

// The two closures of a metatable's index pair share their upvalues: 1 the class's member table
// (name -> method closure or Member address), 2 the class.

// The field or property that the key (argument 2) names, or null. A method's closure is left on
// top (and `method` set); otherwise the stack is as on entry.
const Member* LookUpMember(lua_State* L, bool& method) {
  lua_pushvalue(L, 2);                                    // ..., key
  const int t = lua_rawget(L, lua_upvalueindex(1));       // ..., entry
  method = t == LUA_TFUNCTION;
  if (method) return nullptr;
  const Member* m =
      t == LUA_TLIGHTUSERDATA ? static_cast<const Member*>(lua_touserdata(L, -1)) : nullptr;
  lua_pop(L, 1);                                          // ... (as on entry)
  return m;
}

int Index(lua_State* L) {
  bool method = false;
  const Member* m = LookUpMember(L, method);
  if (method) return 1;                                   // self, key, method
  const ClassInfo* cls = UpClass(L, 2);
  if (m) {
    return Guard(L, [&] {
      m->get(L, m->isStatic ? nullptr : SelfOf(L, 1, m->owner, m->name));  // self, key, value
      return 1;
    });
  }
  if (cls->dynamicGet) {
    return Guard(L, [&] {
      void* self = SelfOf(L, 1, cls, "index");
      if (!cls->dynamicGet(L, *ToBox(L, 1), self, 2)) lua_pushnil(L);  // self, key, value or nil
      return 1;
    });
  }
  lua_pushnil(L);                                         // self, key, nil
  return 1;
}

int NewIndex(lua_State* L) {
  bool method = false;
  const Member* m = LookUpMember(L, method);
  if (method) lua_pop(L, 1);                              // self, key, value
  const ClassInfo* cls = UpClass(L, 2);
  return Guard(L, [&] {
    auto key = [L] {
      if (lua_type(L, 2) == LUA_TSTRING) return std::string(lua_tostring(L, 2));
      if (lua_isinteger(L, 2)) return std::to_string(lua_tointeger(L, 2));
      return TypeName(L, 2);
    };
    auto set = [&](auto&& write) {
      try {
        return write();
      } catch (const TypeError& e) {
        throw TypeError(fmt::format("cannot set '{}' of {}: {}", key(), cls->name, e.what()));
      }
    };
    if (!m && cls->dynamicSet) {
      void* self = SelfOf(L, 1, cls, "index");
      if (set([&] { return cls->dynamicSet(L, self, 2, 3); })) return 0;
    }
    if (!m || !m->set) throw TypeError(fmt::format("cannot set '{}' of {}", key(), cls->name));
    void* self = m->isStatic ? nullptr : SelfOf(L, 1, m->owner, m->name);
    set([&] { return m->set(L, self, 3); });
    return 0;
  });
}

int Gc(lua_State* L) {
  if (Box* box = ToBox(L, 1)) {
    box->~Box();
    // A finalised box that a script still reaches (resurrection) must read as foreign, not as freed
    // memory.
    lua_pushnil(L);          // box, nil
    lua_setmetatable(L, 1);  // box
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
    lua_pushlstring(L, m.name.data(), m.name.size());  // members, name
    if (lua_rawget(L, -2) != LUA_TNIL) {                // members, taken
      lua_pop(L, 1);                                    // members
      continue;
    }
    lua_pop(L, 1);                                      // members
    lua_pushlstring(L, m.name.data(), m.name.size());  // members, name
    lua_pushlightuserdata(L, const_cast<Member*>(&m));  // members, name, member
    if (m.kind == Member::Kind::Method) lua_pushcclosure(L, CallMethod, 1);  // ..., name, method
    lua_rawset(L, -3);                                  // members
  }
  for (const auto& base : cls->bases) FillMembers(L, base.first);
}

// Sets __index and __newindex of the metatable below the member table on top, and pops the
// member table: both closures read it (upvalue 1) with the class (upvalue 2).
void SetIndexPair(lua_State* L, const ClassInfo* cls) {
  lua_pushvalue(L, -1);                                   // mt, members, members
  lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));  // mt, members, members, class
  lua_pushcclosure(L, Index, 2);                          // mt, members, index
  lua_setfield(L, -3, "__index");                         // mt, members
  lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));  // mt, members, class
  lua_pushcclosure(L, NewIndex, 2);                       // mt, newindex
  lua_setfield(L, -2, "__newindex");                      // mt
}

// Hides the metatable on top from scripts: getmetatable answers false and setmetatable refuses,
// so no script can read, change or copy what tells our boxes apart.
void Protect(lua_State* L) {
  lua_pushboolean(L, 0);                // mt, false
  lua_setfield(L, -2, "__metatable");  // mt
}

// Checks in debug builds that a block of stack work leaves `pushed` more values than it found.
class StackBalance {
 public:
  StackBalance(lua_State* L, int pushed) : L_(L), expected_(lua_gettop(L) + pushed) {}
  ~StackBalance() {
    if (lua_gettop(L_) != expected_) assert(!"unbalanced Lua stack");
  }
  StackBalance(const StackBalance&) = delete;
  StackBalance& operator=(const StackBalance&) = delete;

 private:
  lua_State* L_;
  int expected_;
};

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
  if (!p || lua_type(L, idx) != LUA_TUSERDATA) return nullptr;
  // Ours only when its metatable is the very table this state built for the class it names: a
  // copy of the class slot in another userdata's metatable does not make that userdata a box.
  if (!lua_getmetatable(L, idx)) return nullptr;                  // mt
  lua_rawgeti(L, -1, kClassSlot);                                 // mt, class?
  const void* cls = lua_type(L, -1) == LUA_TLIGHTUSERDATA ? lua_touserdata(L, -1) : nullptr;
  lua_pop(L, 1);                                                  // mt
  bool ours = false;
  if (cls) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, cls);                       // mt, registered mt?
    ours = lua_rawequal(L, -1, -2);
    lua_pop(L, 1);                                                // mt
  }
  lua_pop(L, 1);                                                  // (as on entry)
  return ours ? static_cast<Box*>(p) : nullptr;
}

void PushMetatable(lua_State* L, const ClassInfo* cls) {
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, cls) == LUA_TTABLE) return;  // mt
  lua_pop(L, 1);                                                      // (as on entry)
  StackBalance balance(L, 1);
  lua_createtable(L, 1, 9);                                      // mt
  lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));         // mt, class
  lua_rawseti(L, -2, kClassSlot);                                // mt
  lua_newtable(L);                                               // mt, members
  FillMembers(L, cls);                                           // mt, members
  SetIndexPair(L, cls);                                          // mt
  lua_pushcfunction(L, Gc);                                      // mt, gc
  lua_setfield(L, -2, "__gc");                                   // mt
  lua_pushcfunction(L, Eq);                                      // mt, eq
  lua_setfield(L, -2, "__eq");                                   // mt
  lua_pushcfunction(L, ToString);                                // mt, tostring
  lua_setfield(L, -2, "__tostring");                             // mt
  lua_pushstring(L, cls->name.c_str());                          // mt, name
  lua_setfield(L, -2, "__name");                                 // mt
  if (cls->length) {
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));       // mt, class
    lua_pushcclosure(L, Len, 1);                                 // mt, len
    lua_setfield(L, -2, "__len");                                // mt
  }
  if (cls->pairs) {
    lua_pushcfunction(L, cls->pairs);                            // mt, pairs
    lua_setfield(L, -2, "__pairs");                              // mt
  }
  Protect(L);                                                    // mt
  lua_pushvalue(L, -1);                                          // mt, mt
  lua_rawsetp(L, LUA_REGISTRYINDEX, cls);                        // mt
}

void ExposeClass(lua_State* L, const ClassInfo* cls) {
  // The global table holds the static methods; static fields and properties are read and written
  // through its metatable so that scripts see their current values.
  StackBalance balance(L, 0);
  lua_newtable(L);                                               // global
  lua_newtable(L);                                               // global, mt
  lua_newtable(L);                                               // global, mt, statics
  for (const Member& m : cls->members) {
    if (!m.isStatic) continue;
    lua_pushlightuserdata(L, const_cast<Member*>(&m));           // global, mt, statics, member
    if (m.kind == Member::Kind::Method) {
      lua_pushcclosure(L, CallMethod, 1);                        // global, mt, statics, method
      lua_setfield(L, -4, m.name.c_str());                       // global, mt, statics
    } else {
      lua_setfield(L, -2, m.name.c_str());                       // global, mt, statics
    }
  }
  SetIndexPair(L, cls);                                          // global, mt
  if (!cls->constructors.empty()) {
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));       // global, mt, class
    lua_pushcclosure(L, CallConstructor, 1);                     // global, mt, constructor
    lua_setfield(L, -2, "__call");                               // global, mt
  }
  Protect(L);                                                    // global, mt
  lua_setmetatable(L, -2);                                       // global
  lua_setglobal(L, cls->name.c_str());                           // (as on entry)
}

void ExposeAll(lua_State* L) {
  for (const ClassInfo* cls : NamedClasses()) ExposeClass(L, cls);
  for (const EnumInfo& e : Enums()) {
    lua_createtable(L, 0, static_cast<int>(e.values.size()));   // enum
    for (const auto& [name, value] : e.values) {
      lua_pushinteger(L, value);                                 // enum, value
      lua_setfield(L, -2, name.c_str());                         // enum
    }
    lua_setglobal(L, e.name.c_str());                            // (as on entry)
  }
}

std::string TypeName(lua_State* L, int idx) {
  if (Box* box = ToBox(L, idx)) return box->cls()->name;
  return luaL_typename(L, idx);
}

}  // namespace script
