// The client's road from start-up to the main city against the development server in process:
// the real senders, handlers, update screen, windows and the sample package's window scripts,
// client and server stepped in turn on the simulated clock, bounded in frames.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "data/database.h"
#include "data/game_data.h"
#include "dev_server.h"
#include "engine/engine.h"
#include "engine/single_instance.h"
#include "game_wiring.h"
#include "net/message_dispatcher.h"
#include "net/tcp_connect.h"
#include "resources/game_services.h"
#include "resources/update_ui.h"
#include "ui/message_box.h"

namespace client {
namespace {

namespace fs = std::filesystem;

void ResetAll() {
  engine::ResetAllInstancesForTests();
  core::GameManager::ResetForTests();
  core::CommonFunManager::ResetForTests();
  net::TcpConnect::ResetForTests();
  net::MessageDispatcher::ResetForTests();
  Database::ResetForTests();
  Database::game = nullptr;
  core::ChangeGameFlag() = false;
}

class MainRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("main-road-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    devserver::Options options;
    options.loginPort = 0;
    options.gamePort = 0;
    options.accountsFile = (dir_ / "accounts.db").string();
    options.hashIterations = 1000;
    options.packageFolder = kPackage;
    server_ = std::make_unique<devserver::DevServer>(options);
  }
  void TearDown() override {
    server_.reset();
    fs::remove_all(dir_);
  }

  // One run of the client on the data folder: boots, steps until HOME or the frame bound, and
  // answers the states it went through.
  std::vector<std::string> Boot() {
    ResetAll();
    std::vector<std::string> visited;
    {
      engine::EngineOptions options;
      options.packageFolder = kPackage;
      options.persistentDataFolder = (dir_ / "data").string();
      engine::Engine e(options);
      resources::RegisterStartScreens(e.resources());
      resources::InstallGameServices();
      WireGame();
      engine::GameObject* root = engine::GameObject::Create("GameManager");
      auto* reporter = root->AddComponent<StateReporter>(core::GameStatus::HOME);
      auto gm = std::make_unique<core::GameManager>();
      gm->LoginUrl = "127.0.0.1:" + std::to_string(server_->LoginPort());
      auto* manager = static_cast<core::GameManager*>(root->AddComponent(std::move(gm)));
      for (int frame = 0; frame < kFrames && !reporter->reached; ++frame) {
        server_->ServeUntilIdle();
        e.StepFrame(1.0f / 30);
        const std::string name = StateName(Index(*manager));
        if (visited.empty() || visited.back() != name) visited.push_back(name);
        // The loopback peers answer between frames.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      pid = Database::game && Database::game->player ? Database::game->player->pid : 0;
      const ui::MessageBoxUI* box = ui::MessageBoxUI::Instance();
      boxUp = box && box->gameObject().activeSelf();
      engine::DestroyImmediate(root);
    }
    ResetAll();
    return visited;
  }
  static int Index(const core::GameManager& gm) {
    for (size_t i = 0; i < gm.States().size(); ++i)
      if (gm.States()[i].get() == gm.CurState()) return int(i);
    return -1;
  }

  static constexpr int kFrames = 3000;
  static inline const std::string kPackage = std::string(RPG_SOURCE_DIR) + "/samples/package";
  std::unique_ptr<devserver::DevServer> server_;
  fs::path dir_;
  int32_t pid = 0;
  bool boxUp = false;  // the message box is up at the end
};

// The first run registers the demo account and creates its character; the second, on the same
// data, logs in to that character.
TEST_F(MainRoad, RegistersThenLogsInToTheSameCharacter) {
  const std::vector<std::string> road{"SPLASH", "UPDATE", "LOADING", "LOGIN", "CHANGE", "HOME"};
  EXPECT_EQ(Boot(), road);
  const int32_t first = pid;
  EXPECT_NE(first, 0);
  EXPECT_FALSE(boxUp);
  EXPECT_EQ(Boot(), road);
  EXPECT_EQ(pid, first);
}

// A demo account the server knows under another password: the login screen stays with the
// message box up, and nothing is registered over it.
TEST_F(MainRoad, WrongPasswordStaysOnTheLoginScreen) {
  ASSERT_TRUE(server_->accounts().Register("demo", "another-password"));
  EXPECT_EQ(Boot(), (std::vector<std::string>{"SPLASH", "UPDATE", "LOADING", "LOGIN"}));
  EXPECT_EQ(pid, 0);
  EXPECT_TRUE(boxUp);
  EXPECT_FALSE(server_->accounts().Register("demo", "demo-pass-1"));
}

}  // namespace
}  // namespace client
