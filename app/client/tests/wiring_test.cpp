// The client's start-up wiring as main runs it: every port and hook the game uses is filled (the
// ones the coming subsystems fill are named below), and the joins made here reach the real game
// manager.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/wiring.h"
#include "config/table_key.h"
#include "core/common_fun_manager.h"
#include "core/core_states.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/subsystem_ports.h"
#include "data/chat_port.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/store.h"
#include "data/game_port.h"
#include "data/tutorial_port.h"
#include "data/window_port.h"
#include "engine/bones.h"
#include "engine/builtin_resources.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/rendering.h"
#include "engine/single_instance.h"
#include "handlers/scene_port.h"
#include "net/senders/message_send.h"
#include "net/senders/sender_port.h"
#include "resources/game_host.h"
#include "toolkit/audio.h"
#include "toolkit/widgets.h"

namespace client {
namespace {

struct Hook {
  std::string name;
  bool filled;
};

// The hooks of one holder, all of them.
struct Holder {
  std::string name;
  std::vector<Hook> hooks;
};

// Hooks a coming subsystem is to fill (none left: every hook has its provider).
const std::set<std::string> kFilledLater{};

std::vector<Holder> Holders() {
  // A port still holding its skipping default is empty.
  auto filled = [](auto& port, const auto& base) { return typeid(port) != typeid(base); };
  return {
      {"ports",
       {Hook{"windows", filled(data::Windows(), data::WindowPort())},
        Hook{"tutorial", filled(core::Guide(), core::GuidePort())},
        Hook{"main city", filled(core::City(), core::CityPort())},
        Hook{"cutscenes", filled(core::Cutscenes(), core::CutscenePort())},
        Hook{"music", filled(core::Music(), core::MusicPort())},
        Hook{"response handlers", filled(core::Handlers(), core::HandlersPort())},
        Hook{"fight presentation", filled(core::FightView(), core::FightViewPort())},
        Hook{"card-draw scene", filled(core::CardCamera(), core::CardCameraPort())},
        Hook{"Lua bridge", filled(core::ScriptBridge(), core::ScriptBridgePort())},
        Hook{"resource layer", filled(core::Assets(), core::AssetPort())},
        Hook{"scenes", filled(handlers::Scenes(), handlers::ScenePort())},
        Hook{"chat", filled(data::Chat(), data::ChatPort())},
        Hook{"game manager (store)", filled(data::GamePort::Instance(), data::GamePort())},
        Hook{"tutorial step", filled(data::TutorialPort::Instance(), data::TutorialPort())},
        Hook{"list-item pool", filled(toolkit::ItemPool::Instance(), toolkit::ItemPool())},
        Hook{"sound switch", filled(toolkit::SoundSwitch::Instance(), toolkit::SoundSwitch())},
        // The senders' default answers the build values; a port of the client's own replaces it.
        Hook{"senders", std::string(typeid(net::SenderPort::Instance()).name()).find("NullSenderPort") ==
                            std::string::npos}}},
  };
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Wiring : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetAllInstancesForTests();
    engine::EngineOptions options;
    options.packageFolder = std::string(RPG_SOURCE_DIR) + "/samples/package";
    engine_ = std::make_unique<engine::Engine>(options);
    WireGame();
  }
  void TearDown() override {
    if (root_) engine::DestroyImmediate(root_);
    root_ = nullptr;
    engine_.reset();
    engine::ResetAllInstancesForTests();
  }
  core::GameManager& StartGame() {
    root_ = engine::GameObject::Create("GameManager");
    return *static_cast<core::GameManager*>(root_->AddComponent(std::make_unique<core::GameManager>()));
  }

  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* root_ = nullptr;
};

TEST_F(Wiring, EveryPortAndHookIsFilledButThoseTheComingSubsystemsFill) {
  // The game manager's start brings the window layer up, which fills the window layer's hooks.
  StartGame();
  std::vector<std::string> empty, listedButFilled;
  for (const Holder& holder : Holders()) {
    for (const Hook& hook : holder.hooks) {
      const std::string name = holder.name + "." + hook.name;
      const bool later = kFilledLater.count(name) > 0;
      if (!hook.filled && !later) empty.push_back(name);
      if (hook.filled && later) listedButFilled.push_back(name);
    }
  }
  EXPECT_EQ(empty, std::vector<std::string>{});
  EXPECT_EQ(listedButFilled, std::vector<std::string>{});  // filled now: strike it from the list
}

TEST_F(Wiring, TheStoreAndTheSendersReachTheRealGameManager) {
  core::GameManager& gm = StartGame();
  gm.platformType = core::PlatformType::Orrel;
  gm.ChangeState(core::GameStatus::LOGIN);
  Database::OnEnterGame();
  EXPECT_EQ(data::store::PlatformTypeIndex(), 4);
  EXPECT_FALSE(data::store::IsIphonePlatform());

  // A pending feature scene switches through CHANGE to that scene.
  Database::game->SetChangeState = int32_t(core::SpecialUIs::DART);
  EXPECT_TRUE(data::store::SetChangeState());
  EXPECT_EQ(gm.CurState(), gm.States()[size_t(core::GameStatus::CHANGE)].get());
  EXPECT_EQ(dynamic_cast<core::NextStateHolder*>(gm.States()[6].get())->nextState, core::GameStatus::SPECIALUI);

  // The local settings' lists: the same talk-task list object, and the global settings.
  core::CommonFunManager& hub = core::CommonFunManager::Instance();
  hub.globalSetting->setting = {1, 0, 2, 1, 1, 0, 1};
  EXPECT_EQ(data::store::GetSettingState(), hub.globalSetting->setting);
  hub.gameSettingInfo->TalkTaskIDList = {7};
  EXPECT_EQ(data::store::GetTalkTaskList(), std::vector<int32_t>{7});
  hub.gameSettingInfo->TalkTaskIDList.push_back(8);
  EXPECT_EQ(*Database::game->TalkTaskIDList, (std::vector<int32_t>{7, 8}));

  // Short stamina without a stamina item in the bag asks the stamina shop.
  Database::game->TiOrNai = 0;
  net::SenderPort::Instance().UseVitItem();
  EXPECT_EQ(Database::game->TiOrNai, 1);
}

// The start-up's own built-ins: the interface mask the game manager copies, and the key image
// SPLASH builds the table key from when the package ships one (the sample package does not: its
// key file serves).
TEST_F(Wiring, TheStartUpCarriesTheInterfaceMaskAndThePackagesKeyImage) {
  namespace fs = std::filesystem;
  const fs::path sample = std::string(RPG_SOURCE_DIR) + "/samples/package";
  const std::string icon = ReadAll(sample / "GUI/icon_sword.bundle/icon_sword.png");
  ASSERT_FALSE(icon.empty());
  // The sample package and a copy of it, made of links, that ships the key image as well.
  const fs::path withIcon = fs::path(::testing::TempDir()) / ("package-icon-" + std::to_string(::getpid()));
  fs::remove_all(withIcon);
  fs::create_directories(withIcon / "Textures");
  for (const fs::directory_entry& entry : fs::directory_iterator(sample))
    fs::create_directory_symlink(entry.path(), withIcon / entry.path().filename());
  std::ofstream(withIcon / core::kGameIconFile, std::ios::binary) << icon;

  const std::vector<uint8_t> saved = config::TableKey();
  const std::string keyFile = ReadAll(sample / config::kTableKeyFile);
  const std::vector<uint8_t> fromFile(keyFile.begin(), keyFile.end());
  struct Case {
    fs::path package;
    std::vector<uint8_t> key;
  } cases[] = {{sample, fromFile}, {withIcon, core::TableKeyFromImage(icon).value()}};
  for (const Case& c : cases) {
    TearDown();
    engine::ResetAllInstancesForTests();
    engine::EngineOptions options;
    options.packageFolder = c.package.string();
    engine_ = std::make_unique<engine::Engine>(options);
    WireGame();
    config::TableKey() = {1};
    core::GameManager& gm = StartGame();
    ASSERT_NE(gm.MaskObj.Get(), nullptr);
    EXPECT_EQ(gm.MaskObj->layer(), int(engine::Layer::GUI));
    // The first state the client enters is SPLASH.
    for (int i = 0; i < 30 && !gm.CurState(); ++i) engine_->StepFrame(1.0f / 30);
    ASSERT_NE(gm.CurState(), nullptr) << c.package;
    EXPECT_EQ(engine::BuiltinResources::Current().Contains("Textures/GameIcon"), c.package == withIcon);
    EXPECT_EQ(config::TableKey(), c.key) << c.package;
  }
  config::TableKey() = saved;
  fs::remove_all(withIcon);
}

// The outline switch needs the plain variants of the cel shaders loaded: the package lists its
// shaders and the start-up loads every one.
TEST_F(Wiring, TheOutlineSwitchFindsThePackagesPlainShaders) {
  engine::Rendering& rendering = engine_->rendering();
  for (const char* name : {"Torvex/PostBloom", "Torvex/CelImaged", "Torvex/CelImaged_LIT"})
    EXPECT_NE(rendering.FindShader(name), nullptr) << name;
  EXPECT_EQ(rendering.FindShader("# The shaders this package ships, one name a line: the client knows every one of them by name."), nullptr);
  engine::GameObject* model = engine::GameObject::Create("model");
  auto* bones = model->AddComponent<engine::RoleBonePos>();
  auto* body = model->CreateChild("Body")->AddComponent<engine::SkinnedMeshRenderer>();
  body->sharedMaterial = std::make_shared<engine::Material>("hero_body");
  body->sharedMaterial->shader = "Torvex/CelImaged";
  bones->ChangeNoOutline();
  EXPECT_EQ(body->material()->shader, "Torvex/CelImaged_LIT");
  bones->ResetOutline();
  EXPECT_EQ(body->material()->shader, "Torvex/CelImaged");
  engine::DestroyImmediate(model);
}

}  // namespace
}  // namespace client
