// A live engine on the simulated clock, a fresh Lua state, the window manager with its templates,
// and layouts served from memory (at once, or when the test finishes the pending reads).
#pragma once

#include "testing/sample_types.h"
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/rows/hero_tables.h"
#include "config/rows/item_tables.h"
#include "core/subsystem_ports.h"
#include "core/table_rows.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "testing/still_game_manager.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/fake_assets.h"
#include "ui/fast_gui.h"
#include "ui/gui_manager.h"
#include "ui/guide_steps.h"
#include "ui/lua/lua_plus_loader.h"
#include "ui/lua/lua_plus_manager.h"
#include "ui/message_box.h"
#include "ui/ui_services.h"

namespace ui::testing {

// The tutorial as the windows' tests see it: each step as "<kind> <name>", the kinds numbered in
// this order: pressed, opened, open over, closed, value set.
class StepLog final : public core::GuidePort {
 public:
  explicit StepLog(std::vector<std::string>& log) : log_(log) {}
  void CheckNextGuid(int32_t fin, const std::string& value, int32_t) override {
    constexpr GuidFin kOrder[] = {GuidFin::BtnPressOver, GuidFin::OpenWindow, GuidFin::OpenWindowOver,
                                  GuidFin::CloseWindow, GuidFin::SetValue};
    for (int i = 0; i < 5; ++i)
      if (static_cast<int32_t>(kOrder[i]) == fin) log_.push_back(std::to_string(i) + " " + value);
  }

 private:
  std::vector<std::string>& log_;
};

// Every window script notes its calls in the global `calls` as "<window>:<function>".
inline const char* kWindowScript = R"(
plus.class("Win")
calls = calls or {}
local function note(self, what) calls[#calls + 1] = self.win .. ":" .. what end
function Win:awake() note(self, "awake") end
function Win:OnLoad() note(self, "OnLoad"); return self.preload end
function Win:OnLoadUIEffect() note(self, "OnLoadUIEffect") end
function Win:OnOpen() note(self, "OnOpen"); if self.failOpen then error("open failed") end end
function Win:OnOpenOver() note(self, "OnOpenOver") end
function Win:OnClose() note(self, "OnClose") end
function Win:OnClick(obj) note(self, "OnClick " .. obj.name) end
return Win
)";

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineOptions options;
    options.packageFolder = std::string(RPG_SOURCE_DIR) + "/samples/package";
    engine_ = std::make_unique<engine::Engine>(options);
    engine::ResetAllInstancesForTests();
    scripts_["lua/win.lua"] = kWindowScript;
    LuaPlusLoader::SetResolver([this](const std::string& path) -> std::optional<std::string> {
      if (auto it = scripts_.find(path); it != scripts_.end()) return it->second;
      return engine_->application().ReadPackageFile(path);
    });
    LuaPlusManager::ResetForTests();
    RegisterUiTemplates();
    RegisterTestTemplates();
    testing_support::RegisterSampleComponentTypes();
    assets_ = FakeAssets::Install();
    assets_->loadData = [this](const std::string& path) {
      auto load = std::make_shared<DataLoad>();
      reads_.push_back(path);
      auto it = files_.find(path);
      if (it != files_.end()) load->bytes = it->second;
      load->done = !asyncReads_;
      if (asyncReads_) pending_.push_back(load);
      return load;
    };
    core::GuidePort::Install(std::make_shared<StepLog>(guides_));
    manager_ = GUIManager::Create();
    lua();  // the state exists before windows are built
  }
  void TearDown() override {
    engine_.reset();
    LuaPlusManager::ResetForTests();
    LuaPlusLoader::ResetResolver();
    engine::ResetAllInstancesForTests();
  }

  // Item names as the attribute table (ids below 1200) and the item table give them.
  static void ItemNames(const std::vector<std::pair<int, std::string>>& names) {
    std::vector<core::testing::Cells> attrs, items;
    for (const auto& [id, name] : names)
      (id < 1200 ? attrs : items).push_back({{"id", {std::to_string(id)}}, {"name", {name}}});
    core::testing::LoadRows<DataTables::ConfigAttrBase>(attrs);
    core::testing::LoadRows<DataTables::ConfigItem>(items);
  }

  // A plain control with a widget and a collider, for kinds the layouts of these tests use.
  static void RegisterTestTemplates() {
    auto& res = engine::BuiltinResources::Current();
    auto label = engine::GameObject::CreateTemplate("GUILabel");
    label->AddComponent<GUIControl>()->type = GUIType::GUI_STATIC;
    label->AddComponent<toolkit::Label>();
    res.RegisterTemplate("GUIPrefab/GUILabel", std::move(label));
    auto button = engine::GameObject::CreateTemplate("GUIButton");
    button->AddComponent<GUIControl>()->type = GUIType::GUI_BUTTON;
    button->AddComponent<toolkit::BoxCollider>();
    button->AddComponent<toolkit::Widget>();
    res.RegisterTemplate("GUIPrefab/GUIButton", std::move(button));
    auto panel = engine::GameObject::CreateTemplate("GUIPanel");
    panel->AddComponent<GUIControl>()->type = GUIType::GUI_PANEL;
    panel->AddComponent<toolkit::Panel>();
    res.RegisterTemplate("GUIPrefab/GUIPanel", std::move(panel));
  }

  static CtrlInfo Node(std::string name, GUIType type, std::vector<CtrlInfo> children = {}) {
    CtrlInfo n;
    n.name = std::move(name);
    n.type = static_cast<int32_t>(type);
    n.childs = std::move(children);
    return n;
  }
  static ScriptInfo WinScript(const std::string& win) {
    ScriptInfo s;
    s.luaFile = "win";
    s.luaClass = "Win";
    LuaSerial p;
    p.name = "win";
    p.type = static_cast<int32_t>(LuaValType::STRING);
    p.strVal = win;
    s.luaParams.push_back(p);
    return s;
  }
  // A window layout with a scripted plain form.
  LayoutFile& AddLayout(const std::string& name, int level = 0,
                        GUIRecordType record = GUIRecordType::RECORD_NONE,
                        std::vector<CtrlInfo> children = {}) {
    LayoutFile& f = layouts_[name];
    f = LayoutFile();
    f.recordType = static_cast<int32_t>(record);
    f.root = Node(name, GUIType::GUI_FORM, std::move(children));
    f.root.Put(KeyType::LEVEL, level);
    f.root.script = WinScript(name);
    Store(name);
    return f;
  }
  void Store(const std::string& name) {
    files_["GUI/data/DB_" + name + ".bytes"] = WriteLayout(layouts_[name]);
  }

  // Ends the pending layout reads; their windows build in the next frame.
  void FinishReads() {
    for (auto& load : pending_) load->done = true;
    pending_.clear();
  }
  void Frame(int n = 1) { engine_->RunFrames(n, 1.0f / 30); }

  // A real game manager that stands still: its SDK reports and CHANGE entries go to gameEvents_.
  core::GameManager& StartGameManager() { return *testing_support::StartStillGameManager(gameEvents_); }

  LuaPlusManager& lua() { return LuaPlusManager::Instance(); }
  void Run(const std::string& code) { lua().GetState().DoString(code, "=test"); }
  std::string Eval(const std::string& expr) {
    Run("__eval = tostring(" + expr + ")");
    return lua().GetState().Globals().Get<std::string>("__eval");
  }
  // The calls noted by window scripts since the last look, joined by ", ".
  std::string Calls() {
    std::string s = Eval("table.concat(calls or {}, ', ')");
    Run("calls = {}");
    return s;
  }

  std::string Records() const {
    std::string s;
    for (const GuiRecord& r : manager_->openQueue)
      s += (s.empty() ? "" : " ") + r.uiName + ":" + std::to_string(static_cast<int>(r.recordType));
    return s;
  }
  int Depth(const std::string& name) const {
    auto w = manager_->FindWindow(name);
    return w && w->form() ? w->form()->depth() : -1;
  }

  std::unique_ptr<engine::Engine> engine_;
  GUIManager* manager_ = nullptr;
  std::map<std::string, std::string> scripts_;
  std::map<std::string, LayoutFile> layouts_;
  std::map<std::string, std::string> files_;
  std::vector<std::string> reads_;
  std::vector<std::string> guides_;
  std::vector<std::string> gameEvents_;
  std::shared_ptr<FakeAssets> assets_;
  std::vector<std::shared_ptr<DataLoad>> pending_;
  bool asyncReads_ = false;
};

}  // namespace ui::testing
