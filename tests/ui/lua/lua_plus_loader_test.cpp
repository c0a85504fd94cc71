/*
 * Checks which paths are asked for a module name and that the bytes found come back unaltered. The
 * loader asks a resolver set through a static function, and a fallback state searches its own
 * extended path. The resolver lambdas capture locals by reference, so each test ends with
 * ResetResolver.
 */
#include "ui/lua/lua_plus_loader.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(LuaPlusLoader, NameRules) {
  std::vector<std::string> asked;
  LuaPlusLoader::SetResolver([&](const std::string& path) -> std::optional<std::string> {
    asked.push_back(path);
    return std::nullopt;
  });
  script::State state;
  std::vector<std::string> searched;
  state.AddExtendedSearchPath("/search");
  state.SetPathReader([&](const std::string& path) -> std::optional<std::string> {
    searched.push_back(path);
    return std::nullopt;
  });
  LuaPlusLoader loader;
  loader.SetFallback(&state);
  struct Case {
    std::string name;
    std::vector<std::string> resolved;
    std::vector<std::string> searched;
  };
  for (const Case& c : {
           // A bare name is tried with two suffixes, while the resolver gets ui.txt as it stands.
           // The fallback reads the dot as a folder separator: ui.txt becomes ui/txt.
           Case{"ui",
                {"lua/ui.lua", "lua/ui.lua.txt"},
                {"/search/ui.lua.txt", "/search/ui.lua.bytes"}},
           Case{"ui.txt", {"lua/ui.txt"}, {"/search/ui/txt.lua.txt", "/search/ui/txt.lua.bytes"}},
           Case{"ui.lua", {"lua/ui.lua"}, {"/search/ui/lua.lua.txt", "/search/ui/lua.lua.bytes"}},
       }) {
    asked.clear();
    searched.clear();
    EXPECT_FALSE(loader.ReadFile(c.name));
    EXPECT_EQ(asked, c.resolved) << c.name;
    EXPECT_EQ(searched, c.searched) << c.name;
  }
  LuaPlusLoader::ResetResolver();
}

TEST(LuaPlusLoader, FirstHitWinsAndBytesAreUnchanged) {
  // The explicit length keeps the zero byte: 8 characters, the zero and 0xff make 10.
  const std::string bytes("return 1\0\xff", 10);
  LuaPlusLoader::SetResolver([&](const std::string& path) -> std::optional<std::string> {
    if (path == "lua/m.lua.txt") return bytes;
    return std::nullopt;
  });
  LuaPlusLoader loader;
  EXPECT_EQ(loader.ReadFile("m"), bytes);
  EXPECT_FALSE(loader.ReadFile("m.txt"));  // no fallback state: nothing else is asked
  LuaPlusLoader::ResetResolver();
}

}  // namespace
}  // namespace ui
