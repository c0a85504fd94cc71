// The reader of script files for `require`: "lua/" + name (+ ".lua", then ".lua.txt") through the
// resource path resolver, then the state's own search locations. Bytes are returned unchanged.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "script/state.h"

namespace ui {

class LuaPlusLoader : public script::FileReader {
 public:
  // Reads a file by its path relative to the resources ("lua/x.lua"), synchronously; nothing when
  // it cannot be read. The default reads the package (Application::ReadPackageFile); the resource
  // paths set one that prefers the update folder for updated files.
  using Resolver = std::function<std::optional<std::string>(const std::string& relPath)>;
  static void SetResolver(Resolver resolver);
  static void ResetResolver();

  // The state whose own search runs when the resolver finds nothing (not owned).
  void SetFallback(script::State* state) { fallback_ = state; }

  std::optional<std::string> ReadFile(const std::string& fileName) override;

 private:
  script::State* fallback_ = nullptr;
};

}  // namespace ui
