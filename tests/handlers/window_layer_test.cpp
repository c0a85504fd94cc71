// The window layer brought up as the client does: windows read their layouts from the sample
// package through the resource loaders, preload through the real caches, and the real handlers
// and senders reach them.
#include "testing/sample_types.h"
#include "handlers/window_layer.h"

#include <gtest/gtest.h>

#include <functional>

#include "config/rows/skill_tables.h"
#include "core/common_fun_manager.h"
#include "core/subsystem_ports.h"
#include "engine/time.h"
#include "data/window_port.h"
#include "handler_fixture.h"
#include "net/senders/message_send.h"
#include "proto/Common.pb.h"
#include "proto/Game.pb.h"
#include "proto/Item.pb.h"
#include "resources/async_loader.h"
#include "resources/load_manager_ex.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"
#include "script/convert.h"
#include "testing/port_recorders.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"
#include "ui/floating.h"
#include "ui/gui_form.h"
#include "ui/controls/control_keys.h"
#include "ui/controls/images.h"
#include "ui/controls/models.h"

namespace handlers::testing {
namespace {

using resources::PrefabsFactory;
using resources::TextureFactory;

// The senders' windows opened by the window manager, as the client's wiring does.
class WindowManagerSenderPort final : public net::RecordingSenderPort {
 public:
  void OpenWindow(const std::string& name, bool top, bool cache) override {
    if (ui::GUIManager* gui = ui::GUIManager::Instance()) gui->OpenWindow(name, top, cache);
  }
};

class WindowLayerTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    testing_support::RegisterSampleComponentTypes();
    gui = StartWindowLayer();
    ASSERT_NE(gui, nullptr);
    net::SenderPort::Install(std::make_shared<WindowManagerSenderPort>());
    InstallWindowCalls();
  }
  void TearDown() override {
    HandlerTest::TearDown();
    resources::AsyncLoader::ResetForTests();
  }

  // Runs frames until `done` holds (bundle fetches and window builds take a few).
  bool RunUntil(const std::function<bool()>& done, int frames = 120) {
    for (int i = 0; i < frames && !done(); ++i) engine().RunFrames(1, 1.0f / 30);
    return done();
  }
  bool OpenAndWait(const std::string& name) {
    gui->OpenWindow(name);
    return RunUntil([&] { return gui->IsWindowOpen(name); });
  }
  template <class Map>
  static int Count(const Map& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? 0 : it->second->count;
  }
  std::string LuaField(const std::string& window, const char* field) {
    auto w = gui->FindWindow(window);
    if (!w) return "<no window>";
    script::Table obj = w->GetLuaObject();
    return obj.Valid() ? obj.Get<std::string>(field) : "<no script object>";
  }

  ui::GUIManager* gui = nullptr;
};

TEST_F(WindowLayerTest, WindowLoadsThroughLoadersAndCachesAndReleasesOnClose) {
  ASSERT_TRUE(OpenAndWait("LoginUI"));
  TextureFactory& tex = TextureFactory::Instance();
  PrefabsFactory& pre = PrefabsFactory::Instance();
  // The caches are the ones on the window manager's pool object.
  EXPECT_EQ(&tex.gameObject(), &gui->pool.Get()->gameObject());
  EXPECT_EQ(Count(tex.atlases, "CommonAtlas"), 1);
  EXPECT_EQ(Count(tex.textures, "icon_sword"), 1);
  EXPECT_EQ(Count(tex.soundclips, "bgm_main"), 1);
  ASSERT_NE(tex.GetUIAtlas("CommonAtlas"), nullptr);
  // The template its script asked for at load came through the template cache.
  EXPECT_NE(pre.GetGUIPrefab("loginui"), nullptr);

  // A second window holding the same atlas would count it again; closing this one gives back
  // exactly what it took.
  gui->CloseWindow("LoginUI", true);
  ASSERT_TRUE(RunUntil([&] { return gui->FindWindow("LoginUI") == nullptr; }));
  EXPECT_EQ(Count(tex.atlases, "CommonAtlas"), 0);
  EXPECT_EQ(Count(tex.textures, "icon_sword"), 0);
  EXPECT_EQ(Count(tex.soundclips, "bgm_main"), 0);

  // Opened again, the layout is read again and the assets are counted again.
  ASSERT_TRUE(OpenAndWait("LoginUI"));
  EXPECT_EQ(Count(tex.atlases, "CommonAtlas"), 1);
}

TEST_F(WindowLayerTest, SampleWindowsAreBuiltOfControlsTheirScriptsDrive) {
  ASSERT_TRUE(OpenAndWait("MainBtnUI"));
  ui::GUIForm* home = gui->FindWindow("MainBtnUI")->form();
  auto* exp = dynamic_cast<ui::GUIPlan*>(home->FindControl("Exp"));
  ASSERT_NE(exp, nullptr);
  EXPECT_EQ(exp->filledSprite->transform().localScale().x, 0.5f);  // set by the script's OnOpen
}

// The creation window's form is the native creation control: opening the window starts it on
// the window's own buttons, a finger's clicks on them pick the model, shown the next frame, and
// the enter button sends the name the script wrote.
TEST_F(WindowLayerTest, TheCreationWindowsControlStartsOnOpenAndTakesItsButtonsClicks) {
  auto port = std::make_shared<WindowManagerSenderPort>();
  std::vector<std::string> sent;
  port->onRequest = [&sent](const google::protobuf::Message& m) { sent.push_back(testing_text::MessageText(m)); };
  net::SenderPort::Install(port);
  ASSERT_TRUE(OpenAndWait("CreatePlayerUI"));
  ui::GUIForm* form = gui->FindWindow("CreatePlayerUI")->form();
  auto* create = form->GetComponent<ui::CreatePlayerUI>();
  ASSERT_NE(create, nullptr);
  auto shown = [&] { return (create->player ? create->player->name() : std::string("-")) + " " + std::to_string(create->role); };
  EXPECT_EQ(shown(), "playerM 1");
  ASSERT_TRUE(create->playnamelabel && create->nameInp && create->nameInp->input);
  EXPECT_EQ(create->playnamelabel->label->text, "男主角");
  EXPECT_EQ(create->nameInp->input->value, "Demo");
  // The controls' atlas lookups reach the cache the windows preload into.
  EXPECT_EQ(ui::controls::AtlasByName("CommonAtlas"), "CommonAtlas");
  EXPECT_EQ(ui::controls::AtlasByName("NoSuchAtlas"), "");
  auto press = [&](const char* name) {
    engine::Transform* t = form->transform().Find(name);
    ASSERT_NE(t, nullptr) << name;
    engine::GameObject& b = t->gameObject();
    toolkit::Touches::Press(b, true);
    toolkit::Touches::Press(b, false);
    toolkit::Touches::Click(b);
    engine().RunFrames(1, 1.0f / 30);
  };
  struct Case {
    const char* press;
    std::string shown;
  };
  const Case cases[] = {{"headButton2", "gunman 1"}, {"headBtn2", "athena 0"}, {"headButton1", "playerF 0"},
                        {"headBtn1", "playerM 1"}};
  for (const Case& c : cases) {
    press(c.press);
    EXPECT_EQ(shown(), c.shown) << c.press;
  }
  EXPECT_TRUE(sent.empty());
  press("enterGameButton");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("PBCreateRequest"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find("Demo"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find("role=1"), std::string::npos) << sent[0];
}

TEST_F(WindowLayerTest, HandlerRowCallsTheOpenWindowsFunction) {
  ASSERT_TRUE(OpenAndWait("MainBtnUI"));
  protobuf::PBEditNickNameResponse reply;
  reply.set_nickname("Neo");
  Receive(reply);
  EXPECT_EQ(LuaField("MainBtnUI", "playerName"), "Neo");
}

TEST_F(WindowLayerTest, AnOpenWindowsReplySoundPlaysAlsoWhenItsScriptLacksTheFunction) {
  std::vector<std::string> played;
  core::MusicPort::Install(std::make_shared<testing_support::MusicRecorder>(played));
  ui::LuaPlusManager::Instance().GetState().DoString("plus.class('PlainWindow')", "=test");
  struct Case {
    const char* window;
    std::function<void()> receive;
    const char* sound;
  } cases[] = {
      {"PackUI_JewelDecomposeUI", [&] { Receive(protobuf::PBJewelDecomposeResponse()); }, "sound deleteJewel"},
      {"GemUI_VolumeTransUI", [&] { Receive(protobuf::PBGemTransformResponse()); }, "sound gemCange"},
  };
  for (const Case& c : cases) {
    ui::LayoutFile layout;
    layout.root.name = c.window;
    layout.root.type = static_cast<int32_t>(ui::GUIType::GUI_FORM);
    layout.root.script = ui::ScriptInfo{};
    layout.root.script->luaFile = "plus";
    layout.root.script->luaClass = "PlainWindow";
    gui->uiData["DB_" + std::string(c.window)] = std::make_shared<const std::string>(ui::WriteLayout(layout));
    played.clear();
    c.receive();
    EXPECT_TRUE(played.empty()) << c.window << " is closed";
    ASSERT_TRUE(OpenAndWait(c.window));
    c.receive();
    EXPECT_EQ(played, std::vector<std::string>{c.sound});
  }
  core::MusicPort::Install(nullptr);
}

TEST_F(WindowLayerTest, ScriptSenderOpensTheWaitingWindow) {
  // Through the script binding, as the windows' scripts send it; no connection is needed for
  // the wait window to open.
  ui::LuaPlusManager::Instance().GetState().DoString(
      "MessageSend.Instance:SendPBTaskSubmitRequest(1, 2)", "=test");
  EXPECT_TRUE(RunUntil([&] { return gui->IsWindowOpen("WaitingUI"); }));
}

TEST_F(WindowLayerTest, ToolkitSpriteTakesItsAtlasFromTheCache) {
  engine::GameObject* bg = engine::GameObject::Create("bg");
  auto* sprite = bg->AddComponent<toolkit::Sprite>();
  auto* load = bg->AddComponent<resources::FormBgLoad>();
  load->NeedLoadAtlasName = "CommonAtlas";
  load->SpriteName = "btn_ok";
  ASSERT_TRUE(RunUntil([&] { return sprite->atlas != nullptr; }));
  EXPECT_EQ(sprite->atlas, TextureFactory::Instance().GetUIAtlas("CommonAtlas"));
  EXPECT_EQ(sprite->spriteName, "btn_ok");
  // Pixel-perfect: the sprite's rectangle in the atlas, not the widget's default size.
  EXPECT_EQ(sprite->Size(), glm::ivec2(16, 16));
}

TEST_F(WindowLayerTest, PreloadedListItemsWaitInThePoolUnderTheirTemplate) {
  gui->catchPre.push_back({"LoginUI", 3});
  resources::LoadManagerEx loads;
  loads.Add(resources::LoadType::InitPre, "LoginUI", 0);
  loads.Add(resources::LoadType::InitPre, "loginui_unknown", 0);  // fails to load: no copies
  loads.Loading();
  ASSERT_TRUE(RunUntil([&] { return loads.IsComplete(); }));
  const engine::GameObject* tmpl = PrefabsFactory::Instance().GetGUIPrefab("LoginUI");
  ASSERT_NE(tmpl, nullptr);
  ASSERT_EQ(gui->gridPool.size(), 1u);
  ASSERT_EQ(gui->gridPool[tmpl].size(), 3u);
  engine::GameObject* item = gui->GetGridObj(*tmpl);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->activeSelf());
  EXPECT_EQ(gui->gridPool[tmpl].size(), 2u);
}

TEST_F(WindowLayerTest, ThePortHidesAndShowsAnExistingWindowAndShowsAwardLines) {
  ASSERT_TRUE(OpenAndWait("MainBtnUI"));
  data::WindowPort& port = data::Windows();
  auto w = gui->FindWindow("MainBtnUI");
  port.HideWindow("MainBtnUI");
  EXPECT_TRUE(w->IsHide());
  EXPECT_FALSE(port.IsWindowOpen("MainBtnUI"));
  port.HideWindow("MainBtnUI");  // already hidden: stays so
  EXPECT_TRUE(w->IsHide());
  port.ShowWindow("MainBtnUI");
  EXPECT_TRUE(w->IsShow());
  port.HideWindow("NoSuchUI");  // nothing there: nothing happens
  port.ShowWindow("NoSuchUI");
  EXPECT_EQ(gui->FindWindow("NoSuchUI"), nullptr);

  // The hub's awards reach the floating lines: listed twice, shown twice.
  std::vector<protobuf::IntIntEntry> rewards(2);
  rewards[0].set_key(5), rewards[0].set_value(2);
  rewards[1].set_key(5), rewards[1].set_value(2);
  core::CommonFunManager::Instance().ShowAward(rewards);
  EXPECT_EQ(gui->floatingManager->strList.size(), 2u);
}

// The skill and boss shows hold the fight until their window's script ends them; a window whose
// layout cannot load never will, so its failure ends the hold and gives the fight its speed back.
TEST_F(WindowLayerTest, AShowWhoseWindowCannotLoadEndsItsHold) {
  std::vector<std::string> holds;
  core::FightViewPort::Install(std::make_shared<testing_support::FightViewRecorder>(holds));
  engine::Time& time = engine::Time::Current();
  core::CommonFunManager& hub = core::CommonFunManager::Instance();
  DataTables::ConfigSkill skill;
  skill.id = 1417;
  const std::function<void()> shows[] = {[&] { hub.UseSkill(skill, true); }, [&] { hub.ShowBoss(7); }};
  for (const auto& show : shows) {
    holds.clear();
    time.SetTimeScale(1.5f);
    show();  // the sample package has neither window: the load may fail at once or later
    ASSERT_TRUE(RunUntil([&] { return holds.size() == 2; }));
    EXPECT_EQ(holds.front(), "show");
    EXPECT_EQ(holds.back(), "end");
    EXPECT_FLOAT_EQ(time.timeScale(), 1.5f);
  }
  time.SetTimeScale(1);
}

TEST_F(WindowLayerTest, ClosingAPickerDropsTheInformationRecordOnlyWhenItIsJustBelow) {
  using ui::GuiRecord;
  using ui::GUIRecordType;
  const GuiRecord a{"A", GUIRecordType::RECORD_MAIN}, info{"EquipInfomationUI", GUIRecordType::RECORD_NONE},
      b{"B", GUIRecordType::RECORD_NONE}, picker{"SelectEquipUI", GUIRecordType::RECORD_SUB};
  struct Case {
    std::vector<GuiRecord> before, after;
  };
  const Case cases[] = {
      {{a, info, picker}, {a}},           // the information window under the picker goes too
      {{a, info, b, picker}, {a, info, b}},  // something else lies between: kept
      {{picker}, {}},                     // a lone picker only closes itself
  };
  auto calls = InstallWindowCalls();
  for (const Case& c : cases) {
    gui->openQueue = c.before;
    calls->ClosePickerOver(picker.uiName, info.uiName, false);
    EXPECT_EQ(gui->openQueue, c.after) << c.before.size() << " records before";
  }
}

}  // namespace
}  // namespace handlers::testing
