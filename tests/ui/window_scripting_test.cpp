/*
 * Runs Lua code against the window manager, its windows and the shared function hub, then checks
 * the effect from both the script side and the C++ side. Scripts leave results in globals, which
 * Eval returns as strings, while the tests read the manager's fields directly. This covers fields
 * and tables that scripts assign, messages shared with Lua, and callbacks passed from a script.
 */
#include "ui/window_scripting.h"

#include "core/common_fun_manager.h"
#include "data/window_port.h"
#include "engine/camera.h"
#include "proto/Common.pb.h"
#include "ui/floating.h"
#include "window_fixture.h"

namespace ui {
namespace {

using WindowScriptingTest = testing::WindowFixture;

TEST_F(WindowScriptingTest, AScriptWalksAWindowThroughItsSteps) {
  AddLayout("A", 1, GUIRecordType::RECORD_MAIN, {Node("Btn", GUIType::GUI_BUTTON)});
  manager_->OpenWindow("A");
  Frame();
  // Throws away the calls noted while the window opened, so the check at the end sees just those
  // the script below causes.
  Calls();
  // The values join in the order they are seen. The list "pre" still has length 1, as the button
  // brings no preload of its own. Assigning a string to formCtrl and pooling under 200 must both
  // raise errors, which pcall turns into false, and formObj reads as nil after Unload.
  Run(R"(
    local m = GUIManager.Instance
    local w = m:FindWindow("A")
    seen = {}
    local function see(v) seen[#seen + 1] = tostring(v) end
    w:Close(); see(w:IsClosed())
    w:Hide(); see(w:IsHide())
    w:Open(); w:SetOpen(); w:Show(); see(w:IsClosed()); see(w:IsHide())
    see(w:GetLua() ~= nil)
    -- The form's own node, with the preloads of its subtree appended to the script's list.
    local pre = {"mine"}
    local node = w.formCtrl:OnSave(w.formObj, pre)
    see(node.name); see(#node.childs); see(node.childs[1].name); see(#pre)
    see(pcall(function() w.formCtrl = w.formCtrl:GetName() end))
    local ok = pcall(function() m:PutToPool(200, w.formObj) end); see(ok)
    w:Unload(); see(w.formObj)
  )");
  EXPECT_EQ(Eval("table.concat(seen, ' ')"), "true true false false true A 1 Btn 1 false false nil");
  // Close and Open reach the window script. Hide, Show, SetOpen and Unload leave no note.
  EXPECT_EQ(Calls(), "A:OnClose, A:OnOpen");
}

TEST_F(WindowScriptingTest, RegistriesWrittenByScriptsSteerTheManager) {
  AddLayout("X");
  AddLayout("Y");
  Run(R"(
    local m = GUIManager.Instance
    m.catchUIList = {"X"}
    m.noRecordUIList = {"X", "Y"}
    m.catchPre = {roleBookPrefab = 2}
    m:OpenWindow("X"); m:OpenWindow("Y")
    cached = tostring(m:FindWindow("X").isCached) .. " " .. tostring(m:FindWindow("Y").isCached)
    records = #m.OpenQueue
  )");
  EXPECT_EQ(Eval("cached"), "true false");
  EXPECT_EQ(Eval("records"), "0");
  // The Lua array arrives as a set, and the keyed table catchPre as a list of name and number
  // pairs.
  EXPECT_EQ(manager_->catchUIList, std::set<std::string>{"X"});
  ASSERT_EQ(manager_->catchPre.size(), 1u);
  EXPECT_EQ(manager_->catchPre[0], (std::pair<std::string, int>{"roleBookPrefab", 2}));
  Frame();
  // Layout bytes kept under their key are read back and can be replaced.
  EXPECT_EQ(Eval("#GUIManager.Instance.uiData.DB_Y > 0"), "true");
  // Assigning a table replaces the whole store: the entry for DB_Y is gone and one remains.
  Run("GUIManager.Instance.uiData = {DB_Z = 'raw'}");
  ASSERT_EQ(manager_->uiData.size(), 1u);
  EXPECT_EQ(*manager_->uiData.at("DB_Z"), "raw");
}

TEST_F(WindowScriptingTest, AwardEntriesFromScriptsTakeTheirShownKeys) {
  ItemNames({{501, "501"}, {10001, "10001"}});
  auto gold = std::make_shared<protobuf::IntIntEntry>();
  gold->set_key(1), gold->set_value(100);
  auto item = std::make_shared<protobuf::IntIntEntry>();
  item->set_key(10001), item->set_value(2);
  // Lua gets the same shared message that the test holds, so the new key written by the manager
  // can be read through gold afterwards.
  lua().GetState().SetGlobal("gold", gold);
  lua().GetState().SetGlobal("item", item);
  Run("GUIManager.Instance:ShowAwardUseIntIntEntry({gold, item})");
  EXPECT_EQ(gold->key(), 501);
  // The hub's form shows the entries as they are, through the window port (here one that hands
  // them to this window manager, as the client's does).
  struct AwardsToManager : data::WindowPort {
    // The hub passes plain pairs, which are turned into terms here without touching the keys. The
    // flags false, true make the manager queue lines.
    void ShowAward(const std::vector<std::pair<int32_t, int32_t>>& awards) override {
      std::vector<IntIntTerm> terms;
      for (const auto& [id, count] : awards) terms.push_back({id, count});
      GUIManager::Instance()->ShowAward(terms, false, true, nullptr);
    }
  };
  data::WindowPort::Install(std::make_shared<AwardsToManager>());
  Run("CommonFunManager.Instance:ShowAward({item})");
  std::deque<std::string>& lines = manager_->floatingManager->strList;
  // Two lines come from the first call and one from the hub. They begin with the bare name, as no
  // text rows are loaded here for a prefix.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "501\xC3\x97" "100");
  EXPECT_EQ(lines[2], "10001\xC3\x97" "2");
  // An empty cost list queues nothing, but the callback must still run once.
  Run("called = 0; GUIManager.Instance:ShowCost({}, false, false, function() called = called + 1 end)");
  EXPECT_EQ(Eval("called"), "1");
}

TEST_F(WindowScriptingTest, TheManagerTakesTheUiCameraAndSizesIt) {
  auto* cam = engine::GameObject::Create("GUICamera")->AddComponent<engine::Camera>();
  // The fixture's own Create ran before this camera existed, so Create is called again to let the
  // manager take it.
  GUIManager* m = GUIManager::Create();
  EXPECT_EQ(m->guiCamera.Get(), cam);
  EXPECT_EQ(cam->nearClipPlane, -5000);
  EXPECT_EQ(cam->farClipPlane, 5000);
  EXPECT_EQ(cam->orthographicSize, m->guiHeight * 0.5f);
  // The value crosses into Lua as a float, which is why tostring adds ".0".
  EXPECT_EQ(Eval("GUIManager.Instance.GUICamera.farClipPlane"), "5000.0");
}

}  // namespace
}  // namespace ui
