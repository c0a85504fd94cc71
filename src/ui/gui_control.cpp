/*
 * Fills, binds, saves and empties controls, and keeps spare ones by kind. OnLoad copies a layout
 * node into a control and fetches its children from the pool; OnInit then wakes scripts and
 * resolves click targets from the top down. A click goes to the target's script function or,
 * without a script object, to the target as a message. OnClear works from the leaves up and hands
 * the children back to GUIPool, whose sub-pools make a new copy when none is waiting.
 */
#include "ui/gui_control.h"

#include "engine/builtin_resources.h"
#include "engine/log.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/control_script.h"
#include "ui/gui_form.h"
#include "ui/gui_manager.h"
#include "ui/guide_steps.h"
#include "ui/ui_services.h"

namespace ui {

GUIControl::GUIControl() = default;

// onclick is left out, so a copy has no script click until OnInit or ReloadClick builds one from
// its own target.
GUIControl::GUIControl(const GUIControl& o)
    : engine::Cloneable<GUIControl>(o),
      type(o.type),
      messageTarget(o.messageTarget),
      messageHandler(o.messageHandler),
      script(o.script),
      msgTarName(o.msgTarName) {}

void GUIControl::Awake() {
  auto* listener = gameObject().GetComponent<toolkit::EventListener>();
  if (!listener) listener = gameObject().AddComponent<toolkit::EventListener>();
  // Assigned even when the listener already exists, because the handler must lead to this control.
  listener->onClick = [this](engine::GameObject*) { OnClick(); };
}

std::vector<GUIControl*> ChildControls(engine::GameObject& obj) {
  std::vector<GUIControl*> out;
  engine::Transform& t = obj.transform();
  // Only direct children are looked at: a child without a GUIControl hides the controls below it.
  // The result is a snapshot, so OnClear can move children away while walking it.
  for (int i = 0; i < t.childCount(); ++i)
    if (auto* c = t.GetChild(i)->gameObject().GetComponent<GUIControl>()) out.push_back(c);
  return out;
}

void GUIControl::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  engine::GameObject& obj = gameObject();
  obj.SetName(info.name);
  // Only the path of the click target is kept here, as that object may not be built yet; OnInit
  // looks it up. CALL is read only together with BIND.
  if (const Value* bind = info.Find(static_cast<int32_t>(KeyType::BIND))) {
    msgTarName = bind->valStr;
    if (const Value* call = info.Find(static_cast<int32_t>(KeyType::CALL)))
      messageHandler = call->valStr;
  }
  if (const Value* show = info.Find(static_cast<int32_t>(KeyType::SHOW)))
    obj.SetActive(show->valBool);
  obj.transform().SetPosition(info.pos);
  obj.transform().SetLocalEulerAngles(info.angle);
  GUIManager* manager = GUIManager::Instance();
  for (const CtrlInfo& child : info.childs) {
    // A kind the pool cannot supply is skipped with its whole subtree, and its siblings are still
    // built.
    engine::GameObject* made = manager ? manager->GetFromPool(child.type) : nullptr;
    if (!made) continue;
    made->transform().SetParent(&obj.transform(), true);
    if (auto* control = made->GetComponent<GUIControl>()) control->OnLoad(child, root);
  }
  if (info.script) {
    LuaPlusBehaviour* behaviour = script.Get();
    // A script component already on the object is reused before a new one is added. It is only
    // filled in here; OnInit wakes it.
    if (!behaviour) behaviour = obj.GetComponent<LuaPlusBehaviour>();
    if (!behaviour) behaviour = obj.AddComponent<LuaPlusBehaviour>();
    script = engine::Handle<LuaPlusBehaviour>(behaviour);
    behaviour->luaFile = info.script->luaFile;
    behaviour->luaClass = info.script->luaClass;
    behaviour->bindValues = info.script->luaParams;
  }
}

CtrlInfo GUIControl::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info(type, gameObject());
  // Only a resolved target is written: a msgTarName that led to no object leaves neither BIND nor
  // CALL in the layout.
  if (engine::GameObject* target = messageTarget.Get()) {
    info.Put(KeyType::BIND, PathFromRoot(root, *target));
    info.Put(KeyType::CALL, messageHandler);
  }
  info.Put(KeyType::SHOW, gameObject().activeSelf());
  for (GUIControl* child : ChildControls(gameObject()))
    info.childs.push_back(child->OnSave(root, preloads));
  if (LuaPlusBehaviour* s = script.Get()) {
    ScriptInfo si;
    si.luaFile = s->luaFile;
    si.luaClass = s->luaClass;
    si.luaParams = s->bindValues;
    info.script = std::move(si);
  }
  return info;
}

bool AwakeControlScript(LuaPlusBehaviour& script, const engine::GameObject& control,
                        const engine::GameObject* window) {
  try {
    script.OnAwake();
    return true;
  } catch (const std::exception& e) {
    if (!window)
      if (const GUIForm* form = control.GetComponentInParent<GUIForm>()) window = &form->gameObject();
    engine::log::Error("window {}: script {} of control {} failed: {}", window ? window->name() : "?",
                       script.luaClass, control.name(), e.what());
    return false;
  }
}

void GUIControl::OnInit(engine::GameObject* root) {
  if (LuaPlusBehaviour* s = script.Get()) {
    // The bound values are resolved before the script wakes, so that they are ready for OnAwake.
    if (root)
      for (LuaSerial& v : s->bindValues) v.Init(*root);
    // The rest of the window is still bound and opened when this script fails.
    AwakeControlScript(*s, gameObject(), root);
  }
  if (!msgTarName.empty() && root) {
    if (msgTarName == "/") {
      messageTarget = engine::Handle<engine::GameObject>(root);
    } else if (engine::Transform* t = root->transform().Find(msgTarName)) {
      messageTarget = engine::Handle<engine::GameObject>(&t->gameObject());
    }
  }
  ReloadClick();
  // The children are listed after this control's script has woken, so child controls it added
  // directly below are initialised too.
  for (GUIControl* child : ChildControls(gameObject())) child->OnInit(root);
}

// Builds the delegate from the script object the target has now, so it must be called again when
// that object changes. Without a target, or a script on it, onclick stays as it was.
void GUIControl::ReloadClick() {
  engine::GameObject* target = messageTarget.Get();
  if (!target) return;
  if (auto* s = target->GetComponent<LuaPlusBehaviour>())
    onclick = LuaPlusDelegate(messageHandler, s->LuaObject());
}

void GUIControl::OnClick() {
  // The guide check may destroy this control, so the handle is tested before any member is used
  // again.
  engine::Handle<engine::GameObject> self(&gameObject());
  CheckNextGuid(GuidFin::BtnPressOver, gameObject().name());
  if (!self) return;
  if (onclick.luaObject.Valid()) {
    SafeCall(onclick, self);
    return;
  }
  if (engine::GameObject* target = messageTarget.Get())
    target->SendMessage(messageHandler, engine::MessageArg(self.Get()));
}

void GUIControl::OnClear() {
  std::vector<GUIControl*> children = ChildControls(gameObject());
  // Each child is emptied before it goes back, so the pool receives single controls and not
  // subtrees.
  for (GUIControl* child : children) child->OnClear();
  GUIManager* manager = GUIManager::Instance();
  for (GUIControl* child : children) {
    if (manager)
      manager->PutToPool(child->type, child->gameObject());
    else
      engine::Destroy(&child->gameObject());
  }
  messageTarget = {};
  messageHandler = "OnClick";
  onclick = {};
  if (LuaPlusBehaviour* s = script.Get()) {
    // Removed at once and not later in the frame: OnLoad would otherwise find the old component if
    // the control is reused straight away.
    engine::DestroyImmediate(s);
    script = {};
  }
  transform().SetLocalScale({1, 1, 1});
}

// ---- pools ----

GUISubPool::GUISubPool(const engine::GameObject& p, int num, engine::GameObject& pool) : prefab(&p) {
  // The holder is inactive, so copies waiting under it are not shown. root must be set before the
  // loop, since Put files each copy under it.
  engine::GameObject* holder = engine::GameObject::Create(p.name(), &pool);
  holder->SetActive(false);
  root = engine::Handle<engine::GameObject>(holder);
  for (int i = 0; i < num; ++i)
    if (engine::GameObject* copy = Copy()) Put(*copy);
}

engine::GameObject* GUISubPool::Copy() {
  return prefab ? engine::Instantiate(*prefab) : nullptr;
}

engine::GameObject* GUISubPool::Get() {
  // Waiting objects destroyed in the meantime are dropped on the way. With none left a fresh copy
  // is made, so null comes back only if copying fails.
  while (!objList.empty()) {
    engine::Handle<engine::GameObject> h = objList.front();
    objList.pop_front();
    if (h) return h.Get();
  }
  return Copy();
}

void GUISubPool::Put(engine::GameObject& obj) {
  if (engine::GameObject* holder = root.Get()) obj.transform().SetParent(&holder->transform(), true);
  objList.emplace_back(&obj);
}

void GUIPool::Awake() {
  poolList.clear();
  // slot() and AddPrefab index poolList by kind without looking at its size, so all kSlots entries
  // must exist before the pool is used.
  poolList.resize(kSlots);
  LoadPrefabs();
}

engine::GameObject* GUIPool::Get(int type) {
  GUISubPool* sub = slot(type);
  return sub ? sub->Get() : nullptr;
}
engine::GameObject* GUIPool::Get(GUIType type) { return Get(static_cast<int>(type)); }

void GUIPool::Put(GUIType type, engine::GameObject& obj) {
  int t = static_cast<int>(type);
  if (t < 0 || t >= kSlots) {
    engine::log::Error("GUIPool.Put: kind {} has no slot; {} destroyed", t, obj.name());
    engine::Destroy(&obj);
    return;
  }
  if (!poolList[t]) {
    // A slot first filled by a live object: a template copy of it keeps the slot's copies
    // independent of that object's later life.
    auto tmpl = engine::GameObject::CreateTemplate(obj.name());
    engine::GameObject* inner = engine::Instantiate(obj, tmpl.get());
    auto sub = std::make_unique<GUISubPool>(*(inner ? inner : tmpl.get()), 1, gameObject());
    // The sub-pool's prefab is a plain pointer into this template, so the sub-pool must own the
    // template for as long as it makes copies.
    sub->ownPrefab_ = std::move(tmpl);
    poolList[t] = std::move(sub);
  }
  poolList[t]->Put(obj);
}

bool GUIPool::Put(engine::GameObject& obj) {
  auto* control = obj.GetComponent<GUIControl>();
  if (!control) return false;
  Put(control->type, obj);
  return true;
}

void GUIPool::AddPrefab(const std::string& name, int num) {
  const engine::GameObject* tmpl =
      engine::BuiltinResources::Current().LoadTemplate("GUIPrefab/" + name);
  if (!tmpl) return;
  auto* control = tmpl->GetComponent<GUIControl>();
  if (!control) return;
  // The slot follows the type of the template's control, not the name, and a later registration of
  // the same kind replaces the earlier sub-pool.
  int t = static_cast<int>(control->type);
  if (t < 0 || t >= kSlots) return;
  poolList[t] = std::make_unique<GUISubPool>(*tmpl, num, gameObject());
}

void GUIPool::LoadPrefabs() {
  static const std::pair<const char*, int> kRegistrations[] = {
      {"GUIControl", 20}, {"GUIImage", 5},       {"GUIButton", 5},      {"GUIForm", 1},
      {"GUIScrollView", 1}, {"GUIGrid", 1},      {"GUILabel", 5},       {"GUISprite", 5},
      {"GUICheckBox", 1}, {"GUIRadio", 1},       {"GUIRadioGroup", 1},  {"GUITab", 1},
      {"GUITabGroup", 1}, {"GUIInput", 1},       {"GUI_IconBtn", 4},    {"GUISpin", 1},
      {"GUITable", 1},    {"GUIPlan", 1},        {"GUITittle", 2},      {"GUIPanel", 5},
      {"GUIControl", 2},  {"GUIDragScrollView", 1}, {"GUIModel", 1},    {"GUIDragDropItem", 1},
      {"GUIBG", 1},       {"GUIAnchor", 4},      {"GUISound", 1},       {"GUIPress", 1},
      {"GUIClearChild", 1}, {"GUIUrlLabel", 1},
  };
  for (const auto& [name, num] : kRegistrations) AddPrefab(name, num);
}

void GUIPoolObj::Start() {
  lpb = engine::Handle<LuaPlusBehaviour>(GetComponent<LuaPlusBehaviour>());
  LuaPlusBehaviour* b = lpb.Get();
  if (!b) return;
  // A pooled item whose script cannot be made stays without one: the list goes on.
  if (!b->LuaObject().Valid() && !AwakeControlScript(*b, gameObject())) return;
  // Clear calls this function; if the script is missing or failed to wake, lpd stays empty and
  // Clear does nothing.
  lpd = b->GetFunction("InitInfo");
}

void GUIPoolObj::Clear() {
  if (lpd.HasFunction()) SafeCall(lpd);
}

}  // namespace ui
