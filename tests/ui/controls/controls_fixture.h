// A window fixture whose pools hold the control family's templates, whose window script notes
// every call with its arguments, and whose UI-text table has a few rows.
#pragma once

#include <map>
#include <string>

#include "config/rows/text_tables.h"
#include "engine/builtin_resources.h"
#include "core/table_rows.h"
#include "toolkit/audio.h"
#include "ui/controls/control_keys.h"
#include "ui/controls/controls_setup.h"
#include "ui/controls/item_pool.h"
#include "ui/gui_form.h"
#include "window_fixture.h"

namespace ui::testing {

inline std::string ControlScript() {
  std::string s = kWindowScript;
  s.insert(s.rfind("return Win"), R"(
local function name(o) return o and o.name or "nil" end
function Win:OnPress(obj) note(self, "OnPress " .. name(obj)) end
function Win:OnTab(obj) note(self, "OnTab " .. name(obj)) end
function Win:OnDrop(a, b) note(self, "OnDrop " .. name(a) .. " " .. name(b)) end
)");
  return s;
}

// The player's sound setting as the test sets it.
class SoundSetting final : public toolkit::SoundSwitch {
 public:
  explicit SoundSetting(const bool& on) : on_(on) {}
  bool IsOn() override { return on_; }

 private:
  const bool& on_;
};

class ControlFixture : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    scripts_["lua/win.lua"] = ControlScript();
    controls::InstallControls();
    manager_->pool->LoadPrefabs();
    toolkit::ItemPool::Install(std::make_shared<controls::WindowItemPool>());
    toolkit::SoundSwitch::Install(std::make_shared<SoundSetting>(soundOn_));
    // The client's built-in sounds that the layouts below name (others are missing).
    for (const char* clip : {"buttonClick", "open", "tab", "win"})
      engine_->resources().RegisterClip(std::string("Sound/") + clip, std::make_shared<engine::AudioClip>(clip));
    assets_->atlasHeld = [](const std::string& a) { return a == "common"; };
    core::testing::LoadRows<DataTables::ConfigUIText>({
        {{"id", {"7"}}, {"text", {"确定"}}, {"Changetip", {"OK"}}},
        {{"id", {"8"}}, {"text", {"取消"}}, {"Changetip", {"Cancel"}}},
    });
  }
  void TearDown() override {
    core::testing::ClearRows<DataTables::ConfigUIText>();
    toolkit::SoundSwitch::Install(nullptr);
    toolkit::ItemPool::Install(nullptr);
    WindowFixture::TearDown();
  }

  // Makes "common" a held atlas with these sprites (the pixel sizes controls size sprites by).
  void HoldCommonAtlas(std::map<std::string, engine::SpriteRect, std::less<>> sprites) {
    auto root = engine::GameObject::CreateTemplate("common");
    root->AddComponent<engine::SpriteAtlas>()->sprites = std::move(sprites);
    auto atlas = std::make_shared<engine::TemplateAsset>("common", engine::AssetType::Atlas, std::move(root));
    assets_->heldAtlas = [atlas](const std::string& a) { return a == "common" ? atlas : nullptr; };
  }
  // A bound value of the form's script naming the control at `path` by its kind.
  static void Bind(CtrlInfo& form, const std::string& name, LuaValType kind, const std::string& path) {
    LuaSerial p;
    p.name = name;
    p.type = static_cast<int32_t>(kind);
    p.strVal = path;
    form.script->luaParams.push_back(p);
  }
  // Opens a window "W" with these controls; `bind` adds bound values first.
  GUIForm* Open(std::vector<CtrlInfo> children, const std::function<void(CtrlInfo&)>& bind = nullptr) {
    LayoutFile& f = AddLayout("W", 0, GUIRecordType::RECORD_NONE, std::move(children));
    if (bind) bind(f.root);
    Store("W");
    auto w = manager_->OpenWindow("W");
    Frame();
    Calls();
    return w ? w->form() : nullptr;
  }
  template <class C>
  C* Find(GUIForm* form, const std::string& name) {
    return form ? dynamic_cast<C*>(form->FindControl(name)) : nullptr;
  }
  // Saves a live control and loads the node into a fresh one of its kind.
  template <class C>
  CtrlInfo SaveNode(C& c) {
    std::vector<GUILoadInfo> preloads;
    return c.OnSave(&c.gameObject(), preloads);
  }

  bool soundOn_ = true;
};

}  // namespace ui::testing
