// A live engine over the sample package and a fresh script manager for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "net/message_dispatcher.h"
#include "ui/lua/lua_plus_loader.h"
#include "ui/lua/lua_plus_manager.h"

namespace ui::testing {

class LuaFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineOptions options;
    options.packageFolder = std::string(RPG_SOURCE_DIR) + "/samples/package";
    engine_ = std::make_unique<engine::Engine>(options);
    LuaPlusLoader::ResetResolver();
  }
  void TearDown() override {
    // The state goes before the engine whose objects its scripts may still hold.
    LuaPlusManager::ResetForTests();
    net::MessageDispatcher::ResetForTests();
    LuaPlusLoader::ResetResolver();
    engine_.reset();
  }
  LuaPlusManager& lua() { return LuaPlusManager::Instance(); }
  void Run(const std::string& code) { lua().GetState().DoString(code, "=test"); }
  // Evaluates a Lua expression to a string (tostring of it).
  std::string Eval(const std::string& expr) {
    Run("__eval = tostring(" + expr + ")");
    return lua().GetState().Globals().Get<std::string>("__eval");
  }
  engine::Engine& engine() { return *engine_; }

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace ui::testing
