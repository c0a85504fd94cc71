// A native value kept for pushing later in its own converted form (an object reference, a curve,
// a record): what a bound value holds when its kind is an object.
#pragma once

#include <functional>
#include <lua.hpp>
#include <memory>

#include "script/convert.h"

namespace script {

class AnyValue {
 public:
  AnyValue() = default;
  template <class T>
  static AnyValue Of(T value) {
    AnyValue v;
    v.push_ = std::make_shared<const std::function<void(lua_State*)>>(
        [value = std::move(value)](lua_State* L) { script::Push(L, value); });
    return v;
  }
  bool empty() const { return !push_; }
  // Pushes the value, or nil when empty.
  void Push(lua_State* L) const {
    if (push_)
      (*push_)(L);
    else
      lua_pushnil(L);
  }

 private:
  std::shared_ptr<const std::function<void(lua_State*)>> push_;
};

template <>
struct Convert<AnyValue> {
  static void Push(lua_State* L, const AnyValue& v) { v.Push(L); }
};

}  // namespace script
