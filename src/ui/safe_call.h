/*
 * Calls a script delegate and logs a thrown std::exception with the function's name, so the caller
 * carries on.
 */
#pragma once

#include "engine/log.h"
#include "script/error.h"

namespace ui {

template <class... A>
void SafeCall(const LuaPlusDelegate& fn, const A&... args) {
  try {
    fn.Call(args...);
  } catch (const std::exception& e) {
    engine::log::Error("lua call {} failed: {}", fn.functionName, e.what());
  }
}

}  // namespace ui
