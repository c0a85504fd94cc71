// Scoped references into the Lua registry. Every reference is released exactly once: when the
// holder drops it, or never if the state closed first (the shared anchor then reads null).
#pragma once

#include <lua.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// Shared by a state and every reference into it; `L` is null once the state has closed.
struct Anchor {
  lua_State* L = nullptr;
};

class Table;
class Function;

class Ref {
 public:
  Ref() = default;
  // References the value at `idx` of L's stack (nil gives an empty reference).
  Ref(lua_State* L, int idx);
  Ref(const Ref& other);
  Ref(Ref&& other) noexcept;
  Ref& operator=(const Ref& other);
  Ref& operator=(Ref&& other) noexcept;
  ~Ref();

  // Takes the value on top of L's stack (popping it).
  static Ref Pop(lua_State* L);

  bool Valid() const { return ref_ != LUA_NOREF && ref_ != LUA_REFNIL && anchor_ && anchor_->L; }
  explicit operator bool() const { return Valid(); }
  // The Lua type of the referenced value (LUA_TNIL when empty or when the state has closed).
  int Type() const;
  bool IsTable() const { return Type() == LUA_TTABLE; }
  bool IsFunction() const { return Type() == LUA_TFUNCTION; }
  // Pushes the value (nil when empty) onto L, which must belong to the same state.
  void Push(lua_State* L) const {
    if (Valid())
      lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
    else
      lua_pushnil(L);
  }
  lua_State* state() const { return anchor_ ? anchor_->L : nullptr; }
  // Valid and into the state that runs L (any of its threads).
  bool BelongsTo(lua_State* L) const;
  void Reset();
  // Same Lua value (raw equality).
  bool operator==(const Ref& other) const;

  Table AsTable() const;
  Function AsFunction() const;

 protected:
  std::shared_ptr<Anchor> anchor_;
  int ref_ = LUA_NOREF;
};

// A reference to a table. Reads and writes go through template members defined in convert.h.
class Table : public Ref {
 public:
  Table() = default;
  explicit Table(Ref r) : Ref(std::move(r)) {}

  template <class V, class K>
  V Get(const K& key) const;
  // Normal (metamethod-aware) read, done in a protected call: a failing __index is a ScriptError.
  template <class K>
  Ref Read(const K& key) const;
  template <class K, class V>
  void Set(const K& key, const V& value) const;
  template <class K, class V>
  void RawSet(const K& key, const V& value) const;
  // Raw length of the array part (#t without metamethods).
  int64_t Length() const;
};

// A reference to a callable value. Calls are protected; a Lua error comes back as ScriptError.
class Function : public Ref {
 public:
  Function() = default;
  explicit Function(Ref r) : Ref(std::move(r)) {}

  // Calls with the given arguments; R = void discards the results, otherwise the first result is
  // converted to R (a mismatch is a ScriptError).
  template <class R = void, class... A>
  R Call(const A&... args) const;
  // Calls with `head...` followed by each value of `tail`; results are discarded.
  template <class... A>
  void CallSpread(const std::vector<Ref>& tail, const A&... head) const;
};

}  // namespace script
