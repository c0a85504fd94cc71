// Controls: the base of every window element, with its kind, script object and click routing,
// and the life cycle that builds a control tree from layout nodes (OnLoad), binds it once the
// whole tree exists (OnInit), writes it back (OnSave) and empties it for its pool (OnClear).
// GUIPool keeps ready copies of one template per kind; controls are reused, never destroyed.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "ui/fast_gui.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "ui/lua/lua_plus_delegate.h"

namespace ui {

class GUIControl : public engine::Cloneable<GUIControl> {
 public:
  GUIControl();
  GUIControl(const GUIControl& o);
  void Describe(engine::Fields& f) { f.Name("GUIControl").Handles(messageTarget, script); }
  void Awake() override;

  virtual void OnLoad(const CtrlInfo& info, engine::GameObject* root);
  virtual CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads);
  virtual void OnInit(engine::GameObject* root);
  virtual void OnClear();
  virtual void SetSize(const glm::vec2& size) { (void)size; }
  virtual glm::vec2 GetSize() const { return {0, 0}; }

  const std::string& GetName() const { return gameObject().name(); }
  void SetName(std::string name) { gameObject().SetName(std::move(name)); }
  void ReloadClick();
  // The click of the control's object (the widget toolkit's click event).
  virtual void OnClick();

  GUIType type = GUIType::GUI_CONTROL;
  engine::Handle<engine::GameObject> messageTarget;
  std::string messageHandler = "OnClick";
  engine::Handle<LuaPlusBehaviour> script;
  LuaPlusDelegate onclick;
  std::string msgTarName;
};

// The control on each direct child object, in child order.
std::vector<GUIControl*> ChildControls(engine::GameObject& obj);

class GUISubPool {
 public:
  GUISubPool(const engine::GameObject& prefab, int num, engine::GameObject& pool);
  engine::GameObject* Get();
  void Put(engine::GameObject& obj);
  size_t waiting() const { return objList.size(); }

  const engine::GameObject* prefab;
  engine::Handle<engine::GameObject> root;
  std::deque<engine::Handle<engine::GameObject>> objList;

 private:
  engine::GameObject* Copy();
  // A pool made from a live object keeps its own template copy.
  std::unique_ptr<engine::GameObject> ownPrefab_;
  friend class GUIPool;
};

class GUIPool : public engine::Described<GUIPool> {
 public:
  static constexpr int kSlots = static_cast<int>(GUIType::GUI_MAX);
  void Describe(engine::Fields& f) { f.Name("GUIPool"); }
  void Awake() override;

  engine::GameObject* Get(GUIType type);
  engine::GameObject* Get(int type);
  void Put(GUIType type, engine::GameObject& obj);
  bool Put(engine::GameObject& obj);
  void Clear(GUIType) {}
  void TrimTo(GUIType, int) {}
  void AddPrefab(const std::string& name, int num);
  void LoadPrefabs();
  GUISubPool* slot(int type) {
    return type >= 0 && type < kSlots ? poolList[type].get() : nullptr;
  }

  std::vector<std::unique_ptr<GUISubPool>> poolList;
};

// The marker of pooled list items.
class GUIPoolObj : public engine::Cloneable<GUIPoolObj> {
 public:
  void Describe(engine::Fields& f) { f.Name("GUIPoolObj").Handle(lpb); }
  void Start() override;
  void Clear();
  const engine::GameObject* keyObj = nullptr;  // the template the item was made from: its pool's key
  engine::Handle<LuaPlusBehaviour> lpb;
  LuaPlusDelegate lpd;
};

// Calls a script function; a script error is logged and the caller goes on.
template <class... A>
void SafeCall(const LuaPlusDelegate& fn, const A&... args);

// Registers the built-in templates this layer defines: "GUIPrefab/GUIControl", "GUIPrefab/GUIForm",
// "GUIPrefab/GUIBG", the note, notice and anchor templates of "FixedPrefabs/" and the label styles
// of "Font/FontColor". The control family registers its "GUIPrefab/" templates the same way, before
// the window manager is created.
void RegisterUiTemplates();

}  // namespace ui

#include "ui/safe_call.h"
