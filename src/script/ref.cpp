#include "script/ref.h"

#include "script/state.h"

namespace script {

Ref::Ref(lua_State* L, int idx) {
  if (lua_isnoneornil(L, idx)) return;
  anchor_ = State::AnchorOf(L);
  lua_pushvalue(L, idx);
  ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

bool Ref::BelongsTo(lua_State* L) const { return Valid() && State::AnchorOf(L) == anchor_; }

Ref Ref::Pop(lua_State* L) {
  Ref r(L, -1);
  lua_pop(L, 1);
  return r;
}

Ref::Ref(const Ref& other) : anchor_(other.anchor_) {
  if (other.Valid()) {
    lua_State* L = anchor_->L;
    lua_rawgeti(L, LUA_REGISTRYINDEX, other.ref_);
    ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
  }
}

Ref::Ref(Ref&& other) noexcept : anchor_(std::move(other.anchor_)), ref_(other.ref_) {
  other.ref_ = LUA_NOREF;
}

Ref& Ref::operator=(const Ref& other) {
  if (this != &other) *this = Ref(other);
  return *this;
}

Ref& Ref::operator=(Ref&& other) noexcept {
  if (this != &other) {
    Reset();
    anchor_ = std::move(other.anchor_);
    ref_ = other.ref_;
    other.ref_ = LUA_NOREF;
  }
  return *this;
}

Ref::~Ref() { Reset(); }

void Ref::Reset() {
  if (Valid()) luaL_unref(anchor_->L, LUA_REGISTRYINDEX, ref_);
  ref_ = LUA_NOREF;
  anchor_.reset();
}

int Ref::Type() const {
  if (!Valid()) return LUA_TNIL;
  lua_State* L = anchor_->L;
  int t = lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
  lua_pop(L, 1);
  return t;
}

bool Ref::operator==(const Ref& other) const {
  lua_State* L = state();
  if (!L || !other.Valid()) return !Valid() && !other.Valid();
  Push(L);
  other.Push(L);
  bool same = lua_rawequal(L, -1, -2);
  lua_pop(L, 2);
  return same;
}

Table Ref::AsTable() const { return IsTable() ? Table(*this) : Table(); }
Function Ref::AsFunction() const {
  int t = Type();
  return t == LUA_TFUNCTION || t == LUA_TTABLE || t == LUA_TUSERDATA ? Function(*this) : Function();
}

int64_t Table::Length() const {
  lua_State* L = state();
  if (!L) return 0;
  Push(L);
  int64_t n = static_cast<int64_t>(lua_rawlen(L, -1));
  lua_pop(L, 1);
  return n;
}

}  // namespace script
