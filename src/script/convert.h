// The one conversion mechanism between native values and Lua values: Convert<T> with
//   Push(L, v)  pushes v in the layer's form for T,
//   Is(L, idx)  tells whether the value at idx suits T (used to choose among overloads),
//   Get(L, idx) reads it as T, throwing TypeError when it does not suit.
// Numbers, booleans and strings are Lua values; 64-bit integers are Lua integers; numbers read as
// narrower integers truncate toward zero and saturate. Records travel as object references:
// std::shared_ptr<T> keeps the record alive; classes declared as values (vectors, colours) are
// copied. Protocol messages go through their descriptors (message.h).
// Collections cross in one of three forms, chosen by the type (script/forms.h names the choice at a
// binding):
//   a script table (copy): std::vector<E> and configuration lists give a new array 1..n;
//   a keyed table (copy): std::map and tsl::ordered_map give their pairs, filled in the map's order;
//   a live object (collections.h): a shared list (std::vector, RepeatedField, RepeatedPtrField)
//     is the list object "List" and a shared map the map object "Dictionary": the script holds the
//     native collection itself, 0-based for lists, and its writes reach it.
// Wherever a list or a table is taken, a list object serves as well as a table (and a map object
// as well as a keyed table); a native taking script::Table gets a table copy of the object.
#pragma once

#include <fmt/format.h>

#include <tsl/ordered_map.h>

#include <algorithm>
#include <lua.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "script/error.h"
#include "script/limits.h"
#include "script/numbers.h"
#include "script/object.h"
#include "script/ref.h"

namespace google::protobuf {
class Message;
}

namespace script {

template <class T, class Enable = void>
struct Convert;

// Class templates with a converter of their own; the value-type fallback below skips them.
template <class T>
struct HasOwnConvert : std::false_type {};
template <class T>
struct HasOwnConvert<std::vector<T>> : std::true_type {};
template <class T>
struct HasOwnConvert<std::optional<T>> : std::true_type {};
template <class T>
struct HasOwnConvert<std::shared_ptr<T>> : std::true_type {};
template <class K, class V>
struct HasOwnConvert<std::pair<K, V>> : std::true_type {};  // to_table.h
template <class T>
struct HasOwnConvert<engine::Handle<T>> : std::true_type {};
template <class K, class V, class... Rest>
struct HasOwnConvert<std::map<K, V, Rest...>> : std::true_type {};
template <class K, class V, class... Rest>
struct HasOwnConvert<tsl::ordered_map<K, V, Rest...>> : std::true_type {};

// Text and list types of other layers (configuration cells) that mark themselves with a
// `script_text` or `script_list` member type: texts cross as strings, lists as arrays (copies).
template <class T>
concept ScriptText = requires { typename T::script_text; };
template <class T>
concept ScriptList = requires { typename T::script_list; typename T::value_type; };
template <class T>
  requires(ScriptText<T> || ScriptList<T>)
struct HasOwnConvert<T> : std::true_type {};

template <class T>
using Bare = std::remove_cv_t<std::remove_reference_t<T>>;

template <class T>
void Push(lua_State* L, const T& v) {
  Convert<Bare<T>>::Push(L, v);
}

[[noreturn]] void ThrowBadArg(lua_State* L, int idx, std::string_view expected);

// List objects: native lists handed to scripts by reference (`Count`, `#list`, `list[i]` at the
// list's own 0-based index). Wherever a list is taken, a list object serves as well as a table.
bool IsListObject(lua_State* L, int idx);
int64_t ListObjectCount(lua_State* L, int idx);
// Pushes element i of the list object at idx (nil outside it).
void PushListObjectElement(lua_State* L, int idx, int64_t i);

// Protocol messages (message.cpp): pushed as shared references to the decoded message.
void PushMessage(lua_State* L, std::shared_ptr<const google::protobuf::Message> m);
// The message at idx sharing ownership, or null for nil; throws TypeError for anything else.
std::shared_ptr<const google::protobuf::Message> GetMessage(lua_State* L, int idx);
bool IsMessage(lua_State* L, int idx);

template <>
struct Convert<bool> {
  static void Push(lua_State* L, bool v) { lua_pushboolean(L, v); }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TBOOLEAN; }
  // nil reads as false, as an absent flag does.
  static bool Get(lua_State* L, int idx) {
    int t = lua_type(L, idx);
    if (t != LUA_TBOOLEAN && t != LUA_TNIL) ThrowBadArg(L, idx, "boolean");
    return lua_toboolean(L, idx);
  }
};

template <class I>
struct Convert<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static void Push(lua_State* L, I v) { lua_pushinteger(L, static_cast<lua_Integer>(v)); }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TNUMBER; }
  // Lua's own coercions apply (a numeric string reads as its number), as in luaL_checkinteger.
  static I Get(lua_State* L, int idx) {
    int isnum = 0;
    lua_Integer i = lua_tointegerx(L, idx, &isnum);
    if (isnum) return SaturateTo<I>(i);
    lua_Number d = lua_tonumberx(L, idx, &isnum);
    if (!isnum) ThrowBadArg(L, idx, "number");
    return TruncTo<I>(d);
  }
};

template <class F>
struct Convert<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static void Push(lua_State* L, F v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TNUMBER; }
  static F Get(lua_State* L, int idx) {
    int isnum = 0;
    lua_Number d = lua_tonumberx(L, idx, &isnum);
    if (!isnum) ThrowBadArg(L, idx, "number");
    return static_cast<F>(d);
  }
};

template <class E>
struct Convert<E, std::enable_if_t<std::is_enum_v<E>>> {
  using U = std::underlying_type_t<E>;
  static void Push(lua_State* L, E v) { Convert<U>::Push(L, static_cast<U>(v)); }
  static bool Is(lua_State* L, int idx) { return Convert<U>::Is(L, idx); }
  static E Get(lua_State* L, int idx) { return static_cast<E>(Convert<U>::Get(L, idx)); }
};

template <>
struct Convert<std::string> {
  static void Push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING; }
  static std::string Get(lua_State* L, int idx);  // numbers are accepted in their text form
};

template <>
struct Convert<std::string_view> {
  static void Push(lua_State* L, std::string_view v) { lua_pushlstring(L, v.data(), v.size()); }
};

template <>
struct Convert<const char*> {
  static void Push(lua_State* L, const char* v) { lua_pushstring(L, v); }
};

template <size_t N>
struct Convert<char[N]> {
  static void Push(lua_State* L, const char (&v)[N]) { lua_pushstring(L, v); }
};

template <>
struct Convert<std::nullptr_t> {
  static void Push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
};

namespace detail {
// Calls `each()` with the elements of the table (1..n, raw) or list object (0..Count-1) at idx on
// top of the stack in turn, popping each after the call, however it ends.
template <class F>
void ForEachListElement(lua_State* L, int idx, F&& each) {
  idx = lua_absindex(L, idx);
  const bool listObject = lua_type(L, idx) != LUA_TTABLE;
  const int64_t n = listObject ? ListObjectCount(L, idx) : static_cast<int64_t>(lua_rawlen(L, idx));
  for (int64_t i = 0; i < n; ++i) {
    if (listObject)
      PushListObjectElement(L, idx, i);
    else
      lua_rawgeti(L, idx, static_cast<lua_Integer>(i + 1));
    struct Pop {
      lua_State* L;
      ~Pop() { lua_pop(L, 1); }
    } pop{L};
    each();
  }
}

// True for a list or map object (those have a plain-table copy).
bool HasTableCopy(lua_State* L, int idx);
// Pushes a new plain table with the contents of the list or map object at idx: a list's elements
// at 1..n, a map's pairs under their keys.
void PushTableCopy(lua_State* L, int idx);
}  // namespace detail

template <class R>
struct Convert<R, std::enable_if_t<std::is_base_of_v<Ref, R>>> {
  static void Push(lua_State* L, const R& r) { r.Push(L); }
  static constexpr int Want() {
    if constexpr (std::is_same_v<R, Table>)
      return LUA_TTABLE;
    else if constexpr (std::is_same_v<R, Function>)
      return LUA_TFUNCTION;
    else
      return LUA_TNONE;
  }
  static bool Is(lua_State* L, int idx) {
    return Want() == LUA_TNONE || lua_type(L, idx) == Want() || lua_isnil(L, idx) ||
           (Want() == LUA_TTABLE && detail::HasTableCopy(L, idx));
  }
  static R Get(lua_State* L, int idx) {
    if (!Is(L, idx)) ThrowBadArg(L, idx, Want() == LUA_TTABLE ? "table" : "function");
    if (Want() == LUA_TTABLE && lua_type(L, idx) == LUA_TUSERDATA) {
      // Natives read tables with raw access: a list or map object reaches them as a copy.
      detail::PushTableCopy(L, idx);
      return R(Ref::Pop(L));
    }
    return R(Ref(L, idx));
  }
};

template <class T>
struct Convert<std::optional<T>> {
  static void Push(lua_State* L, const std::optional<T>& v) {
    if (v)
      script::Push(L, *v);
    else
      lua_pushnil(L);
  }
  static bool Is(lua_State* L, int idx) { return lua_isnil(L, idx) || Convert<T>::Is(L, idx); }
  static std::optional<T> Get(lua_State* L, int idx) {
    if (lua_isnil(L, idx)) return std::nullopt;
    return Convert<T>::Get(L, idx);
  }
};

// A vector crosses as a plain Lua array (a copy): arguments and results, not shared lists. A list
// object read as a vector is copied element by element.
template <class T>
struct Convert<std::vector<T>> {
  static void Push(lua_State* L, const std::vector<T>& v) {
    lua_createtable(L, static_cast<int>(v.size()), 0);
    lua_Integer i = 0;
    for (const T& element : v) {  // a reference to T: std::vector<bool> elements read as bool
      script::Push(L, element);
      lua_rawseti(L, -2, ++i);
    }
  }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TTABLE || IsListObject(L, idx); }
  static std::vector<T> Get(lua_State* L, int idx) {
    if (!Is(L, idx)) ThrowBadArg(L, idx, "table");
    std::vector<T> out;
    detail::ForEachListElement(L, idx, [&] { out.push_back(Convert<T>::Get(L, -1)); });
    return out;
  }
};

template <ScriptText T>
struct Convert<T> {
  static void Push(lua_State* L, const T& v) {
    const std::string_view s(v);
    lua_pushlstring(L, s.data(), s.size());
  }
  static bool Is(lua_State* L, int idx) { return Convert<std::string>::Is(L, idx); }
  static T Get(lua_State* L, int idx) { return T(Convert<std::string>::Get(L, idx)); }
};

template <ScriptList T>
struct Convert<T> {
  using E = typename T::value_type;
  static void Push(lua_State* L, const T& v) {
    lua_createtable(L, static_cast<int>(v.size()), 0);
    lua_Integer i = 0;
    for (const E& element : v) {
      script::Push(L, element);
      lua_rawseti(L, -2, ++i);
    }
  }
  static bool Is(lua_State* L, int idx) { return Convert<std::vector<E>>::Is(L, idx); }
  static T Get(lua_State* L, int idx) { return T(Convert<std::vector<E>>::Get(L, idx)); }
};

namespace detail {
// A keyed table of the map's pairs, sized once and filled with raw sets in the map's order.
template <class Map>
void PushDict(lua_State* L, const Map& map) {
  const int n = static_cast<int>(std::min<size_t>(map.size(), size_t{1} << 26));
  lua_createtable(L, n, n);
  for (const auto& [key, value] : map) {
    script::Push(L, key);
    script::Push(L, value);
    lua_rawset(L, -3);
  }
}
}  // namespace detail

namespace detail {
// Reads every pair of the keyed table (or map object, through its copy) at idx into M.
template <class M>
M ReadMap(lua_State* L, int idx) {
  using K = typename M::key_type;
  using V = typename M::mapped_type;
  if (lua_type(L, idx) != LUA_TTABLE && !HasTableCopy(L, idx)) ThrowBadArg(L, idx, "table");
  idx = lua_absindex(L, idx);
  struct Restore {
    lua_State* L;
    int top;
    ~Restore() { lua_settop(L, top); }
  } restore{L, lua_gettop(L)};
  if (lua_type(L, idx) != LUA_TTABLE) {
    PushTableCopy(L, idx);  // ..., copy
    idx = lua_gettop(L);
  }
  M out;
  lua_pushnil(L);
  while (lua_next(L, idx) != 0) {
    struct Pop {
      lua_State* L;
      ~Pop() { lua_pop(L, 1); }  // the value; the key stays for lua_next
    } pop{L};
    // The key is read from a copy: reading a number key as text would change the key itself.
    lua_pushvalue(L, -2);
    struct PopKey {
      lua_State* L;
      ~PopKey() { lua_pop(L, 1); }
    } popKey{L};
    K key = Convert<K>::Get(L, -1);
    out.insert_or_assign(std::move(key), Convert<V>::Get(L, -2));
  }
  return out;
}
}  // namespace detail

// Maps cross as keyed tables (copies) in their own order; a keyed table read as a map takes every
// pair of the table, a map object every pair of the map.
template <class K, class V, class... Rest>
struct Convert<std::map<K, V, Rest...>> {
  using M = std::map<K, V, Rest...>;
  static void Push(lua_State* L, const M& m) { detail::PushDict(L, m); }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TTABLE || detail::HasTableCopy(L, idx); }
  static M Get(lua_State* L, int idx) { return detail::ReadMap<M>(L, idx); }
};
template <class K, class V, class... Rest>
struct Convert<tsl::ordered_map<K, V, Rest...>> {
  using M = tsl::ordered_map<K, V, Rest...>;
  static void Push(lua_State* L, const M& m) { detail::PushDict(L, m); }
  static bool Is(lua_State* L, int idx) { return Convert<std::map<K, V>>::Is(L, idx); }
  static M Get(lua_State* L, int idx) { return detail::ReadMap<M>(L, idx); }
};

// Shared records (and messages): references that keep the object alive.
template <class T>
struct Convert<std::shared_ptr<T>> {
  using U = std::remove_const_t<T>;
  static void Push(lua_State* L, const std::shared_ptr<T>& p) {
    if (!p) {
      lua_pushnil(L);
    } else if constexpr (std::is_base_of_v<google::protobuf::Message, U>) {
      PushMessage(L, p);
    } else {
      PushBox<SharedBox<T>>(L, &InfoOf<U>(), &InfoOf<U>(), p);
    }
  }
  static bool Is(lua_State* L, int idx) {
    if (lua_isnil(L, idx)) return true;
    if constexpr (std::is_base_of_v<google::protobuf::Message, U>) {
      return IsMessage(L, idx);
    } else {
      Box* b = ToBox(L, idx);
      return b && b->As(&InfoOf<U>()) && b->Shared();
    }
  }
  static std::shared_ptr<T> Get(lua_State* L, int idx) {
    if (lua_isnil(L, idx)) return nullptr;
    if constexpr (std::is_base_of_v<google::protobuf::Message, U>) {
      auto m = GetMessage(L, idx);
      auto typed = std::dynamic_pointer_cast<const U>(m);
      if (!typed) ThrowBadArg(L, idx, "message of another type");
      return std::const_pointer_cast<U>(typed);
    } else {
      Box* b = ToBox(L, idx);
      void* p = b ? b->As(&InfoOf<U>()) : nullptr;
      std::shared_ptr<void> owner = b ? b->Shared() : nullptr;
      if (!p || !owner) ThrowBadArg(L, idx, InfoOf<U>().name);
      return std::shared_ptr<T>(owner, static_cast<U*>(p));
    }
  }
};

// Scene objects and components: weak references that read as gone once the object is destroyed.
template <class T>
struct Convert<engine::Handle<T>> {
  static void Push(lua_State* L, const engine::Handle<T>& h) {
    if (!h)
      lua_pushnil(L);
    else
      PushBox<HandleBox<engine::Handle<T>>>(L, &InfoOf<T>(), &InfoOf<T>(), h);
  }
  static bool Is(lua_State* L, int idx) { return Convert<T*>::Is(L, idx); }
  static engine::Handle<T> Get(lua_State* L, int idx) {
    return engine::Handle<T>(Convert<T*>::Get(L, idx));
  }
};

// A native object taken by pointer for the length of a call (nil gives null). Pushing a pointer
// is for tracked objects only (scene objects, components), which travel as weak references.
template <class T>
struct Convert<T*, std::enable_if_t<std::is_class_v<T>>> {
  using U = std::remove_const_t<T>;
  static void Push(lua_State* L, T* p) {
    static_assert(std::is_base_of_v<engine::Tracked, U>,
                  "only tracked objects are pushed by pointer; share records with shared_ptr");
    Convert<engine::Handle<U>>::Push(L, engine::Handle<U>(const_cast<U*>(p)));
  }
  static bool Is(lua_State* L, int idx) {
    if (lua_isnil(L, idx)) return true;
    Box* b = ToBox(L, idx);
    return b && b->As(&InfoOf<U>());
  }
  static T* Get(lua_State* L, int idx) {
    if (lua_isnil(L, idx)) return nullptr;
    Box* b = ToBox(L, idx);
    if (b && !b->Raw()) throw TypeError(fmt::format("a destroyed {} object", b->cls()->name));
    void* p = b ? b->As(&InfoOf<U>()) : nullptr;
    if (!p) ThrowBadArg(L, idx, InfoOf<U>().name);
    return static_cast<T*>(p);
  }
};

// Any other class: a value type, copied into and out of Lua.
template <class T>
struct Convert<T, std::enable_if_t<std::is_class_v<T> && !std::is_base_of_v<Ref, T> &&
                                   !HasOwnConvert<T>::value>> {
  static void Push(lua_State* L, const T& v) { PushBox<ValueBox<T>>(L, &InfoOf<T>(), v); }
  static bool Is(lua_State* L, int idx) {
    Box* b = ToBox(L, idx);
    return b && b->As(&InfoOf<T>());
  }
  static T Get(lua_State* L, int idx) {
    Box* b = ToBox(L, idx);
    void* p = b ? b->As(&InfoOf<T>()) : nullptr;
    if (!p) ThrowBadArg(L, idx, InfoOf<T>().name);
    return *static_cast<T*>(p);
  }
};

// ----- Table and Function members -----

namespace detail {

struct StackRestore {
  lua_State* L;
  int top;
  ~StackRestore() { lua_settop(L, top); }
};

// Message handler of every protected call: adds the stack traceback to the error text.
int MessageHandler(lua_State* L);
// Pops the error of a failed protected call (status) and throws it as ScriptError.
[[noreturn]] void ThrowCallError(lua_State* L, int status);
[[noreturn]] void ThrowUnusable(const Ref& r, std::string_view what);
// The state of a reference, or a ScriptError when it is empty or its state has closed.
inline lua_State* Checked(const Ref& r, std::string_view what) {
  if (!r.Valid()) ThrowUnusable(r, what);
  return r.state();
}

[[noreturn]] void ThrowBadResult(const TypeError& e);

// Inlined: it is on the path of every call that returns a value.
template <class R>
[[gnu::always_inline]] inline R ReadResult(lua_State* L, int idx) {
  try {
    return Convert<Bare<R>>::Get(L, idx);
  } catch (const TypeError& e) {
    ThrowBadResult(e);
  }
}

}  // namespace detail

template <class V, class K>
V Table::Get(const K& key) const {
  lua_State* L = detail::Checked(*this, "table read");
  detail::StackRestore restore{L, lua_gettop(L)};
  Push(L);
  script::Push(L, key);
  lua_rawget(L, -2);
  return detail::ReadResult<V>(L, -1);
}

template <class K, class V>
void Table::RawSet(const K& key, const V& value) const {
  lua_State* L = detail::Checked(*this, "table write");
  detail::StackRestore restore{L, lua_gettop(L)};
  Push(L);
  script::Push(L, key);
  script::Push(L, value);
  lua_rawset(L, -3);
}

namespace detail {
int ProtectedGet(lua_State* L);
int ProtectedSet(lua_State* L);
}  // namespace detail

template <class K>
Ref Table::Read(const K& key) const {
  lua_State* L = detail::Checked(*this, "table read");
  detail::StackRestore restore{L, lua_gettop(L)};
  lua_pushcfunction(L, detail::MessageHandler);
  lua_pushcfunction(L, detail::ProtectedGet);
  Push(L);
  script::Push(L, key);
  int status = ProtectedCall(L, 2, 1, -4);
  if (status != LUA_OK) detail::ThrowCallError(L, status);
  return Ref(L, -1);
}

template <class K, class V>
void Table::Set(const K& key, const V& value) const {
  lua_State* L = detail::Checked(*this, "table write");
  detail::StackRestore restore{L, lua_gettop(L)};
  lua_pushcfunction(L, detail::MessageHandler);
  lua_pushcfunction(L, detail::ProtectedSet);
  Push(L);
  script::Push(L, key);
  script::Push(L, value);
  int status = ProtectedCall(L, 3, 0, -5);
  if (status != LUA_OK) detail::ThrowCallError(L, status);
}

namespace detail {
// Pops `n` values on the way out of a call, whatever way it leaves.
struct PopOnExit {
  lua_State* L;
  int n;
  ~PopOnExit() { lua_pop(L, n); }
};
}  // namespace detail

template <class R, class... A>
R Function::Call(const A&... args) const {
  // The hot path of native-to-script calls: no stack top is read or restored, the handler sits
  // right below the function and is found relative to the top.
  constexpr int nargs = static_cast<int>(sizeof...(A));
  constexpr int nres = std::is_void_v<R> ? 0 : 1;
  lua_State* L = detail::Checked(*this, "call");
  if (!lua_checkstack(L, nargs + 3)) throw ScriptError("stack overflow");
  lua_pushcfunction(L, detail::MessageHandler);
  detail::PopOnExit pop{L, 2};
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
  ((script::Push(L, args), ++pop.n), ...);
  int status = ProtectedCall(L, nargs, nres, -(nargs + 2));
  pop.n = 1;  // the call took the function and its arguments
  if (status != LUA_OK) detail::ThrowCallError(L, status);
  pop.n += nres;
  if constexpr (!std::is_void_v<R>) return detail::ReadResult<R>(L, -1);
}

template <class... A>
void Function::CallSpread(const std::vector<Ref>& tail, const A&... head) const {
  lua_State* L = detail::Checked(*this, "call");
  if (tail.size() > 1000000) throw ScriptError("too many arguments");
  int n = static_cast<int>(sizeof...(A) + tail.size());
  if (!lua_checkstack(L, n + 3)) throw ScriptError("stack overflow");
  lua_pushcfunction(L, detail::MessageHandler);
  detail::PopOnExit pop{L, 2};
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
  ((script::Push(L, head), ++pop.n), ...);
  for (const Ref& r : tail) r.Push(L);
  int status = ProtectedCall(L, n, 0, -(n + 2));
  pop.n = 1;
  if (status != LUA_OK) detail::ThrowCallError(L, status);
}

}  // namespace script

#include "script/collections.h"  // the live list and map objects
