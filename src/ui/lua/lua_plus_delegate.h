// A handle to one named function of a script object. The function is looked up once, when the
// handle is made; every call is one protected call with the script object first. A handle
// without a function does nothing (the array form reports false, Invoke gives R's default).
#pragma once

#include <string>
#include <vector>

#include "script/convert.h"
#include "script/ref.h"

namespace ui {

class LuaPlusDelegate {
 public:
  LuaPlusDelegate() = default;
  LuaPlusDelegate(std::string functionName, script::Table luaObject)
      : functionName(std::move(functionName)), luaObject(std::move(luaObject)) {
    if (this->luaObject.Valid())
      luaFunction = this->luaObject.Read(this->functionName).AsFunction();
  }

  bool HasFunction() const { return luaFunction.Valid(); }

  // The array form: false when the function is missing (nothing is called).
  bool Call(const std::vector<script::Ref>& args) const {
    if (!luaFunction.Valid()) return false;
    luaFunction.CallSpread(args, luaObject);
    return true;
  }
  template <class... A>
  void Call(const A&... args) const {
    if (luaFunction.Valid()) luaFunction.Call(luaObject, args...);
  }
  template <class R, class... A>
  R Invoke(const A&... args) const {
    if (!luaFunction.Valid()) return R{};
    return luaFunction.Call<R>(luaObject, args...);
  }

  std::string functionName;
  script::Table luaObject;
  script::Function luaFunction;
};

}  // namespace ui
