// Native objects inside Lua: class descriptions (process-wide, one per C++ type) and the boxes that
// carry native values or references in full userdata. A box is either a value (a copy of a small
// type: vectors, colours, pairs), a shared reference (keeps the record alive) or a weak handle
// (reads as gone once the scene object is destroyed). Per-state metatables are built lazily from
// the class description the first time an object of that class is pushed.
#pragma once

#include <deque>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "script/error.h"
#include "script/limits.h"

namespace script {

struct ClassInfo;
class Box;

// Pushes a member's value for the object `self` (null for statics).
using Getter = std::function<void(lua_State* L, void* self)>;
// Sets a member from the value at `idx`; throws TypeError on a mismatch.
using Setter = std::function<void(lua_State* L, void* self, int idx)>;

struct Overload {
  int arity = 0;  // script arguments after the object
  // True when the arguments from `first` on suit this overload (counted and typed).
  std::function<bool(lua_State* L, int first)> match;
  // Runs it; returns the number of results pushed.
  std::function<int(lua_State* L, void* self, int first)> invoke;
};

struct Member {
  enum class Kind { Field, Property, Method };
  std::string name;
  Kind kind = Kind::Field;
  bool isStatic = false;
  const ClassInfo* owner = nullptr;
  Getter get;
  Setter set;  // empty: read-only
  std::vector<Overload> overloads;
};

struct ClassInfo {
  std::string name;
  // Lua types of values (vectors, colours) are copied on every push; others are references.
  bool isValue = false;
  // Direct bases with the pointer adjustment from this class to each.
  std::vector<std::pair<const ClassInfo*, void* (*)(void*)>> bases;
  std::deque<Member> members;  // declaration order; stable addresses
  std::vector<Overload> constructors;
  // Reads a key that is not a member (message fields, list indices, map keys): pushes one value
  // and returns true, or returns false for "no such key". `box` holds the object (its ownership
  // for values that alias into it).
  std::function<bool(lua_State* L, const Box& box, void* self, int keyIdx)> dynamicGet;
  // Writes the value at `valueIdx` under a key that is not a member: returns false for "no such
  // key"; throws TypeError for a value or key the object refuses.
  std::function<bool(lua_State* L, void* self, int keyIdx, int valueIdx)> dynamicSet;
  std::function<int64_t(void* self)> length;  // __len when set
  lua_CFunction pairs = nullptr;              // __pairs when set
  // Pushes a plain Lua table with the object's contents (a map's pairs); list objects without it
  // copy their elements to 1..n.
  std::function<void(lua_State* L, void* self)> pushCopy;

  Member& Add(std::string name, Member::Kind kind, bool isStatic);
  const Member* FindOwn(std::string_view name) const;
};

// The one description of T (filled by script::Class<T>).
template <class T>
ClassInfo& InfoOf() {
  static ClassInfo info = [] {
    ClassInfo c;
    c.name = typeid(T).name();
    return c;
  }();
  return info;
}

// The classes given a script name, in naming order; the states expose them as globals.
std::vector<ClassInfo*>& NamedClasses();

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int64_t>> values;
};
std::deque<EnumInfo>& Enums();

// `p` (an object of class `from`) as class `to`, walking the bases; null when unrelated.
void* Cast(const ClassInfo* from, const ClassInfo* to, void* p);

class Box {
 public:
  explicit Box(const ClassInfo* cls) : cls_(cls) {}
  virtual ~Box() = default;
  Box(const Box&) = delete;
  Box& operator=(const Box&) = delete;

  const ClassInfo* cls() const { return cls_; }
  // The object, or null when it is gone (a destroyed scene object).
  virtual void* Raw() const = 0;
  // Shared ownership of the object when the box has it.
  virtual std::shared_ptr<void> Shared() const { return {}; }
  void* As(const ClassInfo* target) const {
    void* p = Raw();
    return p ? Cast(cls_, target, p) : nullptr;
  }

 private:
  const ClassInfo* cls_;
};

template <class T>
class ValueBox final : public Box {
 public:
  template <class... A>
  explicit ValueBox(A&&... a) : Box(&InfoOf<T>()), value(std::forward<A>(a)...) {}
  void* Raw() const override { return const_cast<T*>(&value); }
  T value;
};

template <class T>
class SharedBox final : public Box {
 public:
  SharedBox(const ClassInfo* cls, std::shared_ptr<T> p) : Box(cls), ptr(std::move(p)) {}
  void* Raw() const override { return const_cast<std::remove_const_t<T>*>(ptr.get()); }
  std::shared_ptr<void> Shared() const override {
    return std::const_pointer_cast<std::remove_const_t<T>>(ptr);
  }
  std::shared_ptr<T> ptr;
};

// H is a weak handle type with `Get()` returning T* or null.
template <class H>
class HandleBox final : public Box {
 public:
  HandleBox(const ClassInfo* cls, H h) : Box(cls), handle(std::move(h)) {}
  void* Raw() const override { return static_cast<void*>(handle.Get()); }
  H handle;
};

// Our box at `idx`, or null for any other value (other libraries' userdata included).
Box* ToBox(lua_State* L, int idx);

// Pushes the metatable of `cls` for this state, building it on first use.
void PushMetatable(lua_State* L, const ClassInfo* cls);

template <class B, class... A>
void PushBox(lua_State* L, const ClassInfo* cls, A&&... a) {
  static_assert(alignof(B) <= alignof(lua_Number) || alignof(B) <= alignof(void*) * 2);
  void* mem = lua_newuserdatauv(L, sizeof(B), 0);
  new (mem) B(std::forward<A>(a)...);
  PushMetatable(L, cls);
  lua_setmetatable(L, -2);
}

// Sets the global table of a named class (statics, constructors) and of every enum.
void ExposeClass(lua_State* L, const ClassInfo* cls);
void ExposeAll(lua_State* L);

// Runs `f` (which returns a result count); a C++ exception becomes a Lua error raised only after
// every C++ object of the call is gone, so the long jump skips no destructor. While it runs the
// heap bound refuses nothing (script/limits.h): a refusal would jump over its C++ frames.
template <class F>
int Guard(lua_State* L, F&& f) {
  EnterNative(L);
  {
    try {
      const int n = f();
      LeaveNative(L);
      return n;
    } catch (const std::exception& e) {
      lua_pushstring(L, e.what());
    } catch (...) {
      lua_pushliteral(L, "native error");
    }
  }
  LeaveNative(L);
  return lua_error(L);
}

// A short name for the Lua value at `idx` ("number", "HeroInfo", ...), for error texts.
std::string TypeName(lua_State* L, int idx);

}  // namespace script
