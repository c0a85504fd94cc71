/*
 * Loads, saves and switches tabs, and keeps the selection of the group that holds them. A tab
 * finds its sprites and captions by child name in Awake; OnLoad copies keyed values into those
 * that exist, and OnSave writes them back under the same keys. The group takes its entry count in
 * OnLoad and binds the entries to child tabs in OnInit, so loading has to come first. A click
 * arrives as a message, is turned into an index, may be changed by the script function, and ends
 * in SetTabIndexValue.
 */
#include "ui/controls/tabs.h"

#include <algorithm>

#include "engine/log.h"
#include "ui/controls/control_keys.h"
#include "ui/controls/member_groups.h"

namespace ui {

using controls::Key;
using controls::LocalSize;

namespace {

void ReadPivot(toolkit::Widget& w, const Value* v) {
  if (v && controls::ValidPivot(v->valInt)) w.SetPivot(static_cast<toolkit::Pivot>(v->valInt));
}

// The keys of one sprite of the tab.
struct SpriteKeys {
  KeyType name, type, depth, size, place, pivot;
};

void ReadFace(toolkit::Sprite* s, const CtrlInfo& info, const SpriteKeys& k) {
  if (!s) return;
  // Each key is optional: one that is absent leaves that property at its present value.
  if (const Value* v = Key(info, k.name)) s->spriteName = v->valStr;
  if (const Value* v = Key(info, k.type)) s->type = static_cast<toolkit::Sprite::Type>(v->valInt);
  if (const Value* v = Key(info, k.depth)) s->depth = v->valInt;
  if (const Value* v = Key(info, k.size)) controls::SetSize(*s, v->valVec);
  if (const Value* v = Key(info, k.place)) s->transform().SetLocalPosition(v->valVec3);
  ReadPivot(*s, Key(info, k.pivot));
}

// The faces write their pivot before their place, the icons after it.
void SaveFace(const toolkit::Sprite& s, CtrlInfo& info, const SpriteKeys& k, bool pivotFirst = true) {
  info.Put(k.name, s.spriteName);
  info.Put(k.type, static_cast<int32_t>(s.type));
  info.Put(k.depth, s.depth);
  info.Put(k.size, LocalSize(s));
  if (pivotFirst) info.Put(k.pivot, static_cast<int32_t>(s.pivot));
  info.Put(k.place, s.transform().localPosition());
  if (!pivotFirst) info.Put(k.pivot, static_cast<int32_t>(s.pivot));
}

// The initialisers are positional, in the order name, type, depth, size, place, pivot. All six
// share one type, so two swapped keys would still compile and would mix up the stored values.
constexpr SpriteKeys kSelect{KeyType::UISPRITENAME, KeyType::UISPRITETYPE, KeyType::UISPRITEDEPTH,
                             KeyType::MOVE, KeyType::VECTOR3_4, KeyType::UISPRITEPIVOT};
constexpr SpriteKeys kDefault{KeyType::UISPRITENAME1, KeyType::UISPRITETYPE1, KeyType::UISPRITEDEPTH1,
                              KeyType::MOVE1, KeyType::VECTOR3_5, KeyType::UISPRITEPIVOT1};
constexpr SpriteKeys kIcon{KeyType::UISPRITENAME2, KeyType::UISPRITETYPE2, KeyType::UISPRITEDEPTH2,
                           KeyType::MOVE2, KeyType::VECTOR3_1, KeyType::UISPRITEPIVOT2};
// The writer's pairing, which the reader follows too: the icon background's sprite name under
// UISPRITENAME4 (UISPRITENAME3 is the badge's), the badge's type, depth and pivot under the "4" keys.
constexpr SpriteKeys kIconBg{KeyType::UISPRITENAME4, KeyType::UISPRITETYPE3, KeyType::UISPRITEDEPTH3,
                             KeyType::MOVE3, KeyType::VECTOR3_2, KeyType::UISPRITEPIVOT3};

// A missing widget counts as hidden, which lets OnSave write a show flag of false for it.
bool Shown(const toolkit::Widget* w) { return w && w->gameObject().activeSelf(); }

}  // namespace

// ---- one tab ----

void GUITab::Awake() {
  GUIControl::Awake();
  engine::GameObject& o = gameObject();
  for (toolkit::Sprite* s : o.GetComponentsInChildren<toolkit::Sprite>(false)) {
    const std::string& n = s->gameObject().name();
    if (n == "select") selectSp = s;
    else if (n == "default") defaultSp = s;
    else if (n == "icon") iconSp = s;
    else if (n == "iconBg") iconBgSp = s;
  }
  for (toolkit::Label* l : o.GetComponentsInChildren<toolkit::Label>(false)) {
    const std::string& n = l->gameObject().name();
    if (n == "selectLabel") desLabel = l;
    else if (n == "defaultLabel") defaultLabel = l;
  }
  if (!boxCollider) boxCollider = o.GetComponent<toolkit::BoxCollider>();
  if (!playsound) playsound = o.GetComponentInChildren<toolkit::PlaySound>(true);
}

void GUITab::SetCurrState(bool v) {
  // The state is stored even if a face is missing. The two faces get opposite flags, so one is
  // switched off whenever the other is switched on.
  currState = v;
  if (toolkit::Sprite* s = selectSp.Get()) s->gameObject().SetActive(v);
  if (toolkit::Sprite* s = defaultSp.Get()) s->gameObject().SetActive(!v);
}

void GUITab::OnInit(engine::GameObject* root) {
  GUIControl::OnInit(root);
  SetCurrState(false);
}

void GUITab::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  toolkit::Label* first = desLabel.Get();
  toolkit::Label* second = defaultLabel.Get();
  auto labels = [&](auto&& f) {
    if (first) f(*first);
    if (second) f(*second);
  };
  if (const Value* v = Key(info, KeyType::INDEX)) {
    labBContent = v->valInt;
    // An index below 1 is stored, and so saved again, but leaves both captions as they are. With
    // INDEX 0, labBContent becomes 0 and no text is looked up.
    if (labBContent > 0) {
      std::string text = controls::UiTextOrNull(labBContent);
      labels([&](toolkit::Label& l) { l.text = text; });
    }
  }
  if (const Value* v = Key(info, KeyType::UIATLASNAME)) {
    // Both faces share one atlas, so OnSave stores only that of the selected face.
    std::string atlas = controls::AtlasByName(v->valStr);
    if (toolkit::Sprite* s = selectSp.Get()) s->atlasName = atlas;
    if (toolkit::Sprite* s = defaultSp.Get()) s->atlasName = atlas;
  }
  // The icon background and the icon: the rest of their keys only matter while they are shown.
  auto part = [&](toolkit::Sprite* s, KeyType show, KeyType atlas, const SpriteKeys& keys) {
    const Value* v = Key(info, show);
    // Without its show key a part stays wholly untouched, and a stored false hides it and ends
    // there.
    if (!v || !s) return;
    s->gameObject().SetActive(v->valBool);
    if (!v->valBool) return;
    const Value* a = Key(info, atlas);
    // A shown part without an atlas key loses its atlas name rather than keeping the old one.
    s->atlasName = a ? controls::AtlasByName(a->valStr) : std::string();
    ReadFace(s, info, keys);
  };
  part(iconBgSp.Get(), KeyType::SHOW1, KeyType::UIATLASNAME2, kIconBg);
  part(iconSp.Get(), KeyType::SHOW2, KeyType::UIATLASNAME1, kIcon);
  ReadFace(selectSp.Get(), info, kSelect);
  ReadFace(defaultSp.Get(), info, kDefault);
  if (toolkit::Sprite* r = redpoint.Get()) {
    if (const Value* v = Key(info, KeyType::SHOW3)) r->gameObject().SetActive(v->valBool);
    if (const Value* v = Key(info, KeyType::UISPRITENAME3)) {
      // The badge's atlas is tied to its sprite name: an atlas key alone is ignored, and a name
      // alone empties the atlas.
      const Value* a = Key(info, KeyType::UIATLASNAME3);
      r->atlasName = a ? controls::AtlasByName(a->valStr) : std::string();
      r->spriteName = v->valStr;
    }
    // The badge has one size, whatever the node stores.
    if (Key(info, KeyType::MOVE4)) r->width = r->height = 25;
    if (const Value* v = Key(info, KeyType::VECTOR3_6)) r->transform().SetLocalPosition(v->valVec3);
    if (const Value* v = Key(info, KeyType::UISPRITETYPE4)) r->type = static_cast<toolkit::Sprite::Type>(v->valInt);
    if (const Value* v = Key(info, KeyType::UISPRITEDEPTH4)) r->depth = v->valInt;
    ReadPivot(*r, Key(info, KeyType::UISPRITEPIVOT4));
  }
  if (const Value* v = Key(info, KeyType::UILABELDEPTH)) labels([&](toolkit::Label& l) { l.depth = v->valInt; });
  if (const Value* v = Key(info, KeyType::UILABELBASEINDEX); v && first) controls::SetLabelStyle(*first, v->valInt);
  if (const Value* v = Key(info, KeyType::UILABELBASEINDEX1); v && second)
    controls::SetLabelStyle(*second, v->valInt);
  if (const Value* v = Key(info, KeyType::VECTOR3_3))
    labels([&](toolkit::Label& l) { l.transform().SetLocalPosition(v->valVec3); });
  // Has to follow the VECTOR3_3 step, which moves both captions. A node with VECTOR3_3 only puts
  // them at one place; with both keys the second caption ends at VECTOR3_7.
  if (const Value* v = Key(info, KeyType::VECTOR3_7); v && second) second->transform().SetLocalPosition(v->valVec3);
  if (toolkit::BoxCollider* box = boxCollider.Get()) {
    if (const Value* v = Key(info, KeyType::BOXCENTER)) box->center = v->valVec3;
    if (const Value* v = Key(info, KeyType::BOXSIZE)) box->size = v->valVec3;
  }
  if (const Value* v = Key(info, KeyType::UILABELMAXWIDTH)) labels([&](toolkit::Label& l) { l.maxWidth = v->valInt; });
  if (toolkit::PlaySound* ps = playsound.Get()) {
    // An absent sound key is not skipped like the others: the clip becomes the built-in
    // buttonClick.
    const Value* v = Key(info, KeyType::SOUND);
    ps->clip = controls::BuiltinSound(v ? v->valStr : std::string("buttonClick"));
  }
}

CtrlInfo GUITab::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  toolkit::Sprite* select = selectSp.Get();
  if (select) preloads.emplace_back(GUIResType::ATLAS, select->atlasName);
  info.Put(KeyType::INDEX, labBContent);
  if (select) {
    info.Put(KeyType::UIATLASNAME, select->atlasName);
    SaveFace(*select, info, kSelect);
  }
  if (toolkit::Sprite* d = defaultSp.Get()) SaveFace(*d, info, kDefault);
  toolkit::Sprite* r = redpoint.Get();
  // Written even for a tab without a badge, as false. A hidden badge still stores the rest of its
  // keys, unlike a hidden icon.
  info.Put(KeyType::SHOW3, Shown(r));
  if (r) {
    preloads.emplace_back(GUIResType::ATLAS, r->atlasName);
    info.Put(KeyType::UIATLASNAME3, r->atlasName);
    info.Put(KeyType::UISPRITENAME3, r->spriteName);
    info.Put(KeyType::UISPRITETYPE4, static_cast<int32_t>(r->type));
    info.Put(KeyType::UISPRITEDEPTH4, r->depth);
    info.Put(KeyType::UISPRITEPIVOT4, static_cast<int32_t>(r->pivot));
    // OnLoad uses only the presence of this key and sets 25 by 25, so the size stored here does
    // not come back.
    info.Put(KeyType::MOVE4, LocalSize(*r));
    info.Put(KeyType::VECTOR3_6, r->transform().localPosition());
  }
  auto part = [&](toolkit::Sprite* s, KeyType show, KeyType atlas, const SpriteKeys& keys) {
    info.Put(show, Shown(s));
    // A hidden part stores its show flag alone, which is all that OnLoad reads for it.
    if (!Shown(s)) return;
    preloads.emplace_back(GUIResType::ATLAS, s->atlasName);
    info.Put(atlas, s->atlasName);
    SaveFace(*s, info, keys, false);
  };
  part(iconBgSp.Get(), KeyType::SHOW1, KeyType::UIATLASNAME2, kIconBg);
  part(iconSp.Get(), KeyType::SHOW2, KeyType::UIATLASNAME1, kIcon);
  if (toolkit::Label* l = desLabel.Get()) {
    // OnLoad gives this depth and the maximum width to both captions, so the selected one speaks
    // for the pair.
    info.Put(KeyType::UILABELDEPTH, l->depth);
    info.Put(KeyType::UILABELBASEINDEX, l->styleIndex);
    info.Put(KeyType::VECTOR3_3, l->transform().localPosition());
    info.Put(KeyType::UILABELMAXWIDTH, l->maxWidth);
  }
  if (toolkit::Label* l = defaultLabel.Get()) {
    info.Put(KeyType::UILABELBASEINDEX1, l->styleIndex);
    info.Put(KeyType::VECTOR3_7, l->transform().localPosition());
  }
  if (toolkit::BoxCollider* box = boxCollider.Get()) {
    info.Put(KeyType::BOXCENTER, box->center);
    info.Put(KeyType::BOXSIZE, box->size);
  }
  if (toolkit::PlaySound* ps = playsound.Get()) info.Put(KeyType::SOUND, ps->ClipName());
  return info;
}

// ---- tab group ----

GUITabGroup::GUITabGroup() {
  type = GUIType::GUI_TABGROUP;
  RegisterMessage("SetTabIndex", &GUITabGroup::OnTabMessage);
}

void GUITabGroup::OnTabMessage(const engine::MessageArg& arg) {
  // The pointer form of any_cast yields null instead of throwing, so a message whose argument is
  // not exactly a GameObject pointer is ignored.
  if (auto* const* obj = std::any_cast<engine::GameObject*>(&arg)) SetTabIndex(*obj);
}

void GUITabGroup::Awake() {
  GUIControl::Awake();
  if (!grid) grid = GetComponent<toolkit::Grid>();
}

void GUITabGroup::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  if (!grid) grid = GetComponent<toolkit::Grid>();
  if (toolkit::Grid* g = grid.Get()) {
    controls::ReadGridCells(*g, info);
    if (const Value* v = Key(info, KeyType::INDEX1); v && controls::ValidPivot(v->valInt))
      g->pivot = static_cast<toolkit::Pivot>(v->valInt);
  }
  // A count past the group's children binds only the children there are (OnInit).
  controls::ReadMemberCount(tabGroup, info);
  if (toolkit::Grid* g = grid.Get())
    if (const Value* v = Key(info, KeyType::ARANGEMENT); v && v->valInt >= 0 && v->valInt <= 2)
      g->arrangement = static_cast<toolkit::Grid::Arrangement>(v->valInt);
}

CtrlInfo GUITabGroup::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  // The size counts entries without a bound tab too, so a group short of tabs keeps its stored
  // count.
  info.Put(KeyType::RADIOCOUNT, static_cast<int32_t>(tabGroup.size()));
  if (toolkit::Grid* g = grid.Get()) {
    controls::SaveGridCells(*g, info);
    info.Put(KeyType::INDEX1, static_cast<int32_t>(g->pivot));
    info.Put(KeyType::ARANGEMENT, static_cast<int32_t>(g->arrangement));
  }
  return info;
}

void GUITabGroup::OnInit(engine::GameObject* root) {
  GUIControl::OnInit(root);
  controls::BindMembersByChild(transform(), tabGroup);
  // Empty entries stay in the group after the warning. A group with no entries never warns, since
  // any_of is false for an empty range.
  bool missing = std::any_of(tabGroup.begin(), tabGroup.end(), [](const H<GUITab>& t) { return !t; });
  if (missing) engine::log::Warn("GUITabGroup {}: fewer tabs than its {} entries", GetName(), tabGroup.size());
  tabIndex = 0;
  // Goes past SetTabIndex, so the opening selection does not call the script.
  SetIndex(0);
  // The group's own click becomes its change call.
  if (onclick.luaObject.Valid()) {
    // A later OnInit that finds onclick empty keeps the change call moved here.
    onChange = onclick;
    onclick = {};
  }
}

// Does not touch tabIndex, so TabIndex keeps reporting the earlier selection; SetTabIndexValue is
// the call that keeps the two in step.
void GUITabGroup::SetIndex(int index) { controls::SelectOnly(tabGroup, index); }

void GUITabGroup::SetTabIndexValue(int v) {
  tabIndex = v;
  SetIndex(v);
}

void GUITabGroup::SetTabIndex(int index) {
  if (onChange.HasFunction()) {
    // A failing script, or one that answers no integer, keeps the current selection.
    std::optional<int> answer;
    try {
      // The script gets the requested and the current index. With tabIndex 1 and a click on tab 2
      // it receives 2 and 1: the answer 2 selects tab 2, the answer 0 selects tab 0, and no answer
      // stays at 1.
      answer = onChange.Invoke<std::optional<int>>(index, tabIndex);
    } catch (const std::exception& e) {
      engine::log::Error("GUITabGroup {}: {} failed: {}", GetName(), onChange.functionName, e.what());
    }
    // tabIndex is read after the call, so a selection the script made itself through
    // SetTabIndexValue survives an empty answer.
    index = answer.value_or(tabIndex);
  }
  SetTabIndexValue(index);
}

void GUITabGroup::SetTabIndex(engine::GameObject* obj) {
  if (!obj) return;
  std::optional<int> n = controls::IndexInName(obj->name(), "GUITab_");
  if (!n) {
    engine::log::Warn("GUITabGroup {}: tab {} has no index in its name", GetName(), obj->name());
    return;
  }
  SetTabIndex(*n);
}

}  // namespace ui
