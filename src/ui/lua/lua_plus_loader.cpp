/*
 * Turns a script name into file bytes through one process-wide resolver, which can be swapped, and
 * then through the fallback state's own search. The default resolver reads by way of the current
 * engine's application and finds nothing while no engine exists.
 */
#include "ui/lua/lua_plus_loader.h"

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/single_instance.h"

namespace ui {
namespace {

bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::optional<std::string> ReadPackage(const std::string& relPath) {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return std::nullopt;
  return e->application().ReadPackageFile(relPath);
}

// A function-local static is built on first use, so a static initialiser in another file can
// already set or reset it.
LuaPlusLoader::Resolver& CurrentResolver() {
  static LuaPlusLoader::Resolver resolver = ReadPackage;
  return resolver;
}

}  // namespace

void LuaPlusLoader::SetResolver(Resolver resolver) { CurrentResolver() = std::move(resolver); }
void LuaPlusLoader::ResetResolver() { CurrentResolver() = ReadPackage; }

namespace {
const engine::ResetWithInstances kResetResolver([] { LuaPlusLoader::ResetResolver(); });
}  // namespace

std::optional<std::string> LuaPlusLoader::ReadFile(const std::string& fileName) {
  const Resolver& read = CurrentResolver();
  std::optional<std::string> bytes;
  if (EndsWith(fileName, ".lua") || EndsWith(fileName, ".txt")) {
    bytes = read("lua/" + fileName);
  } else {
    // A bare name gets two tries: "main" reads "lua/main.lua", then "lua/main.lua.txt".
    bytes = read("lua/" + fileName + ".lua");
    if (!bytes) bytes = read("lua/" + fileName + ".lua.txt");
  }
  // The fallback gets the name as it was asked for, without the "lua/" prefix or an added suffix.
  if (!bytes && fallback_) bytes = fallback_->ReadFromSearchPaths(fileName);
  return bytes;
}

}  // namespace ui
