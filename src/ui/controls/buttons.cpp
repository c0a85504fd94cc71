/*
 * Loads, saves, resets and drives the clickable controls: caption and icon buttons, a press
 * button, check boxes, radios and two kinds of radio group. OnLoad finds a control's widgets and
 * copies the keys present in a CtrlInfo into them, so a missing key usually leaves the widget as
 * it was. OnSave writes the matching keys back, so the two have to change together. OnInit then
 * puts check boxes and radios in their unchecked state and binds the members of a GUIRadioGroup.
 * RadioButton and RadioButtonGroup use no CtrlInfo: they switch objects on and off, and one
 * selectIndex serves both of the group's lists.
 */
#include "ui/controls/buttons.h"

#include <algorithm>

#include "engine/log.h"
#include "ui/controls/control_keys.h"
#include "ui/controls/member_groups.h"

namespace ui {

using controls::Key;
using controls::LocalSize;
using controls::ToColor;
using controls::ToVec;

namespace {

// The sprite's atlas, name, type, size and depth keys, shared by the button kinds.
void ReadSpriteName(toolkit::Sprite& s, const CtrlInfo& info, KeyType name, KeyType type) {
  // Only the name and the type are read here; the callers read atlas, size and depth themselves,
  // since they place those keys differently.
  if (const Value* v = Key(info, name)) s.spriteName = v->valStr;
  if (const Value* v = Key(info, type)) s.type = static_cast<toolkit::Sprite::Type>(v->valInt);
}

}  // namespace

// ---- enabled and disabled look ----

void ClickableControl::OwnColliderOn(bool on) {
  // Acts on a collider of the control's own object only. The boxCollider handle may point to a
  // child's collider, which this leaves alone.
  if (auto* c = gameObject().GetComponent<toolkit::BoxCollider>()) c->SetEnabled(on);
}

// The colour is replaced, not tinted: enabling paints orgColor over whatever the sprite shows at
// that moment. Code that wants another enabled colour to last must therefore put it in orgColor,
// as GUIButton::AutoAdjust does.
void ClickableControl::SetClickEnabled(bool v) {
  clickEnabled = v;
  if (toolkit::Sprite* s = sprite.Get()) s->color = v ? orgColor : unEnableColor;
  OwnColliderOn(clickEnabled);
}

// Unlike most keys, a missing SOUND does not keep the present clip: the button goes back to
// "buttonClick". A button loaded a second time thus does not carry over the sound of its earlier
// data.
void ClickableControl::LoadClickSound(const CtrlInfo& info) {
  toolkit::PlaySound* ps = playsound.Get();
  if (!ps) return;
  const Value* v = Key(info, KeyType::SOUND);
  ps->clip = controls::BuiltinSound(v ? v->valStr : std::string("buttonClick"));
}

void ClickableControl::SaveClickSound(CtrlInfo& info) const {
  if (const toolkit::PlaySound* ps = playsound.Get()) info.Put(KeyType::SOUND, ps->ClipName());
}

// ---- caption button ----

void GUIButton::Lookup() {
  // Fills only the handles that are still empty, so it can run from both Awake and OnLoad, and a
  // widget assigned beforehand is kept.
  engine::GameObject& o = gameObject();
  if (!sprite) sprite = o.GetComponentInChildren<toolkit::Sprite>(true);
  if (!label) label = o.GetComponentInChildren<toolkit::Label>(true);
  if (!boxCollider) boxCollider = o.GetComponentInChildren<toolkit::BoxCollider>(true);
  if (!playsound) playsound = o.GetComponentInChildren<toolkit::PlaySound>(true);
}

void GUIButton::Awake() {
  GUIControl::Awake();
  Lookup();
}

void GUIButton::Start() {
  // This search passes false where Lookup passed true, and a label it finds replaces the one
  // Lookup took. If it finds none, the earlier label stays. labColor is read afterwards so that it
  // belongs to the label finally chosen.
  if (auto* active = gameObject().GetComponentInChildren<toolkit::Label>(false)) label = active;
  if (toolkit::Label* l = label.Get()) labColor = l->color;
  OnAwake();
}

// Applies the disabled look to a button whose clickEnabled is already false when Start runs. An
// enabled button returns at once and keeps its colour and collider as they are.
void GUIButton::OnAwake() {
  if (clickEnabled) return;
  if (toolkit::Sprite* s = sprite.Get()) s->color = unEnableColor;
  OwnColliderOn(false);
  if (!label) label = gameObject().GetComponentInChildren<toolkit::Label>(true);
}

// Takes the sprite afresh, even if one was set, and remembers its current colour as the enabled
// one. Called while the button shows unEnableColor, it would record that colour as orgColor.
void GUIButton::AutoAdjust() {
  sprite = gameObject().GetComponentInChildren<toolkit::Sprite>(false);
  if (toolkit::Sprite* s = sprite.Get()) orgColor = s->color;
}

void GUIButton::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  toolkit::Sprite* s = sprite.Get();
  toolkit::Label* l = label.Get();
  toolkit::BoxCollider* box = boxCollider.Get();
  if (s) {
    // The meaning of the VECTOR3 keys depends on the control: VECTOR3_1 is the sprite's position
    // here, the sprite's scale in IconButtonBase and the label's position in GUICheckBox.
    if (const Value* v = Key(info, KeyType::VECTOR3_1)) s->transform().SetLocalPosition(v->valVec3);
    if (const Value* v = Key(info, KeyType::VECTOR3_2)) s->transform().SetLocalEulerAngles(v->valVec3);
    if (const Value* v = Key(info, KeyType::UIATLASNAME)) s->atlasName = controls::AtlasByName(v->valStr);
    ReadSpriteName(*s, info, KeyType::UISPRITENAME, KeyType::UISPRITETYPE);
    if (const Value* v = Key(info, KeyType::MOVE)) controls::SetSize(*s, v->valVec);
    if (const Value* v = Key(info, KeyType::UISPRITEDEPTH)) s->depth = v->valInt;
  }
  if (box) {
    if (const Value* v = Key(info, KeyType::BOXCENTER)) box->center = v->valVec3;
    if (const Value* v = Key(info, KeyType::BOXSIZE)) box->size = v->valVec3;
  }
  if (s)
    if (const Value* v = Key(info, KeyType::COLOR)) s->color = ToColor(v->valColor);
  if (l) {
    // The pivot has to come before the position, because SetPivotKeepingRect moves the object. A
    // 100 wide label at x 0 going from Center to Left keeps its rectangle from -50 to 50, so its
    // object moves to x -50; VECTOR3_3 then sets the final place. In the other order the loaded
    // position would be shifted. ValidPivot guards the cast to the enumeration.
    if (const Value* v = Key(info, KeyType::UILABELPIVOT); v && controls::ValidPivot(v->valInt))
      l->SetPivotKeepingRect(static_cast<toolkit::Pivot>(v->valInt));
    if (const Value* v = Key(info, KeyType::VECTOR3_3)) l->transform().SetLocalPosition(v->valVec3);
    if (const Value* v = Key(info, KeyType::VECTOR3_4)) l->transform().SetLocalEulerAngles(v->valVec3);
  }
  if (const Value* v = Key(info, KeyType::INDEX)) {
    labBContent = v->valInt;
    // An index below 1 means no caption and empties the label: 0 gives "", 7 gives the text with
    // index 7. The index is kept in labBContent even without a label, so OnSave can write it back.
    if (l) l->text = labBContent < 1 ? std::string() : controls::UiTextOrNull(labBContent);
  }
  if (l) {
    if (const Value* v = Key(info, KeyType::UILABELDEPTH)) l->depth = v->valInt;
    if (const Value* v = Key(info, KeyType::UILABELSIZE)) l->fontSize = v->valInt;
    // The style is applied after the font size, so anything the style sets on the label stands
    // over the values read before it. The maximum width follows and is not affected by the style.
    if (const Value* v = Key(info, KeyType::UILABELBASEINDEX)) controls::SetLabelStyle(*l, v->valInt);
    if (const Value* v = Key(info, KeyType::UILABELMAXWIDTH)) l->maxWidth = v->valInt;
  }
  LoadClickSound(info);
}

// Relies on the handles that Awake or OnLoad filled and does no search of its own. Keys of a
// widget that was not found are left out, while INDEX is written in either case.
CtrlInfo GUIButton::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  toolkit::Sprite* s = sprite.Get();
  toolkit::Label* l = label.Get();
  toolkit::BoxCollider* box = boxCollider.Get();
  // The atlas is also appended to the caller's preloads, in addition to the UIATLASNAME key that
  // OnLoad reads.
  if (s) preloads.emplace_back(GUIResType::ATLAS, s->atlasName);
  info.Put(KeyType::INDEX, labBContent);
  if (s) {
    info.Put(KeyType::UIATLASNAME, s->atlasName);
    info.Put(KeyType::UISPRITENAME, s->spriteName);
    info.Put(KeyType::UISPRITETYPE, static_cast<int32_t>(s->type));
    info.Put(KeyType::UISPRITEDEPTH, s->depth);
    info.Put(KeyType::VECTOR3_1, s->transform().localPosition());
    info.Put(KeyType::VECTOR3_2, s->transform().localEulerAngles());
  }
  if (l) {
    info.Put(KeyType::VECTOR3_3, l->transform().localPosition());
    info.Put(KeyType::VECTOR3_4, l->transform().localEulerAngles());
  }
  if (s) info.Put(KeyType::MOVE, LocalSize(*s));
  if (l) {
    info.Put(KeyType::UILABELDEPTH, l->depth);
    info.Put(KeyType::UILABELSIZE, l->fontSize);
    info.Put(KeyType::UILABELBASEINDEX, l->styleIndex);
    info.Put(KeyType::UILABELMAXWIDTH, l->maxWidth);
  }
  if (box) {
    info.Put(KeyType::BOXCENTER, box->center);
    info.Put(KeyType::BOXSIZE, box->size);
  }
  if (s) info.Put(KeyType::COLOR, ToVec(s->color));
  if (l) info.Put(KeyType::UILABELPIVOT, static_cast<int32_t>(l->pivot));
  SaveClickSound(info);
  return info;
}

// Undoes what use may have changed, so the button can be loaded again: scale, click state, label
// placement and the active state of both widgets. Text, atlas and sizes stay until OnLoad replaces
// them.
void GUIButton::OnClear() {
  GUIControl::OnClear();
  transform().SetLocalScale({1, 1, 1});
  SetClickEnabled(true);
  if (toolkit::Label* l = label.Get()) {
    // The plain setter is enough, because the position is set to the origin on the next line; a
    // move made to keep the rectangle would be lost anyway.
    l->SetPivot(toolkit::Pivot::Center);
    l->transform().SetLocalPosition({0, 0, 0});
    l->transform().SetLocalEulerAngles({0, 0, 0});
    l->gameObject().SetActive(true);
  }
  if (toolkit::Sprite* s = sprite.Get()) s->gameObject().SetActive(true);
}

// ---- icon buttons ----

void IconButtonBase::Lookup() {
  engine::GameObject& o = gameObject();
  if (!sprite) sprite = o.GetComponentInChildren<toolkit::Sprite>(false);
  if (!buttnScale) buttnScale = o.GetComponentInChildren<toolkit::ButtonScale>(false);
  if (!dragscrollview) dragscrollview = o.GetComponentInChildren<toolkit::DragScrollView>(false);
  if (!playsound) playsound = o.GetComponentInChildren<toolkit::PlaySound>(true);
}

void IconButtonBase::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  // Reads SHOW1 exactly once on every path. With scaleFirst_ that happens inside the sprite block,
  // or in its else branch when there is no sprite; otherwise it happens after both. A new branch
  // has to keep this, or the scale effect is read twice or not at all.
  auto readScale = [&] {
    if (const Value* v = Key(info, KeyType::SHOW1))
      if (toolkit::ButtonScale* b = buttnScale.Get()) b->SetEnabled(v->valBool);
  };
  if (toolkit::Sprite* s = sprite.Get()) {
    if (const Value* v = Key(info, KeyType::UIATLASNAME)) s->atlasName = controls::AtlasByName(v->valStr);
    ReadSpriteName(*s, info, KeyType::UISPRITENAME, KeyType::UISPRITETYPE);
    if (const Value* v = Key(info, KeyType::MOVE)) controls::SetSize(*s, v->valVec);
    if (const Value* v = Key(info, KeyType::VECTOR3_1)) s->transform().SetLocalScale(v->valVec3);
    if (scaleFirst_) readScale();
    if (const Value* v = Key(info, KeyType::UISPRITEDEPTH)) s->depth = v->valInt;
    if (const Value* v = Key(info, KeyType::COLOR)) s->color = ToColor(v->valColor);
  } else if (scaleFirst_) {
    readScale();
  }
  if (!scaleFirst_) readScale();
  if (const Value* v = Key(info, KeyType::SHOW2)) {
    // The flag is stored even when there is no DragScrollView, and OnSave writes SHOW2 from it, so
    // the setting survives a load and save without that component.
    dragEnabled = v->valBool;
    if (toolkit::DragScrollView* d = dragscrollview.Get()) d->SetEnabled(dragEnabled);
  }
  if (const Value* v = Key(info, KeyType::SHOW3))
    if (toolkit::Sprite* s = sprite.Get()) s->autoResizeBoxCollider = v->valBool;
  if (toolkit::BoxCollider* box = boxCollider.Get()) {
    if (const Value* v = Key(info, KeyType::BOXCENTER)) box->center = v->valVec3;
    if (const Value* v = Key(info, KeyType::BOXSIZE)) box->size = v->valVec3;
  }
  LoadClickSound(info);
}

CtrlInfo IconButtonBase::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  if (toolkit::Sprite* s = sprite.Get()) {
    preloads.emplace_back(GUIResType::ATLAS, s->atlasName);
    info.Put(KeyType::UIATLASNAME, s->atlasName);
    info.Put(KeyType::UISPRITENAME, s->spriteName);
    info.Put(KeyType::UISPRITETYPE, static_cast<int32_t>(s->type));
    info.Put(KeyType::MOVE, LocalSize(*s));
    info.Put(KeyType::UISPRITEDEPTH, s->depth);
    info.Put(KeyType::COLOR, ToVec(s->color));
    info.Put(KeyType::VECTOR3_1, s->transform().localScale());
    info.Put(KeyType::SHOW3, s->autoResizeBoxCollider);
  }
  if (toolkit::BoxCollider* box = boxCollider.Get()) {
    info.Put(KeyType::BOXCENTER, box->center);
    info.Put(KeyType::BOXSIZE, box->size);
  }
  SaveClickSound(info);
  // Searches again because the scale component may have been absent when Lookup ran. If there is
  // still none, SHOW1 is left out and a later load keeps the component's own state.
  if (!buttnScale) buttnScale = gameObject().GetComponentInChildren<toolkit::ButtonScale>(false);
  if (toolkit::ButtonScale* b = buttnScale.Get()) info.Put(KeyType::SHOW1, b->enabled());
  info.Put(KeyType::SHOW2, dragEnabled);
  return info;
}

void GUI_IconBtn::Awake() {
  GUIControl::Awake();
  Lookup();
}

void GUI_IconBtn::OnClear() {
  GUIControl::OnClear();
  SetClickEnabled(true);
}

GUIPress::GUIPress() {
  type = GUIType::GUI_PRESS;
  scaleFirst_ = true;
}

void GUIPress::Awake() {
  GUIControl::Awake();
  Lookup();
  auto* listener = gameObject().GetComponent<toolkit::EventListener>();
  listener->onPress = [this](engine::GameObject*, bool down) { OnPress(down); };
}

// Reacts to the press only, not to the release, and does nothing without a messageTarget, even if
// onpress has been set.
void GUIPress::OnPress(bool isPressed) {
  engine::GameObject* target = messageTarget.Get();
  if (!isPressed || !target) return;
  // The delegate is rebuilt at each press, so a changed target or message takes effect at the next
  // one. If the target has no LuaPlusBehaviour, whatever onpress already holds is used.
  if (auto* s = target->GetComponent<LuaPlusBehaviour>()) onpress = LuaPlusDelegate(message, s->LuaObject());
  H<engine::GameObject> self(&gameObject());
  // A valid script object ends the matter here: if it lacks the function, nothing is called and no
  // message is sent in its place.
  if (onpress.luaObject.Valid()) {
    if (onpress.HasFunction()) SafeCall(onpress, self);
    return;
  }
  // The payload is a GameObject pointer, the exact type GUIRadioGroup::OnRadioMessage casts to.
  // Sending any other type would make that handler ignore the message.
  target->SendMessage(message, engine::MessageArg(self.Get()));
}

// ---- check box and radio ----

void StateControl::SetCurrState(bool v) {
  // The state shows only through the check mark's object being active; the background sprite and
  // its colour are not touched.
  currState = v;
  if (toolkit::Sprite* c = checkSprite.Get()) c->gameObject().SetActive(v);
}

void StateControl::LookupState(bool all) {
  engine::GameObject& o = gameObject();
  // The two sprites are told apart by the object names "bg" and "check", so renaming those objects
  // in a template breaks the lookup. Handles already filled are kept.
  if (!bgSprite) bgSprite = controls::BelowNamed<toolkit::Sprite>(o, "bg", all);
  if (!checkSprite) checkSprite = controls::BelowNamed<toolkit::Sprite>(o, "check", all);
  if (!label) label = o.GetComponentInChildren<toolkit::Label>(all);
  if (!boxCollider) boxCollider = o.GetComponentInChildren<toolkit::BoxCollider>(all);
}

void GUICheckBox::Awake() {
  GUIControl::Awake();
  LookupState(true);
}

// Resets the fields directly and leaves the check mark's object as it is; OnInit hides it through
// SetCurrState. The empty braces give opaque white, since each Color component defaults to 1. This
// reset matters because a check box's data has no colour key that would replace an old tint.
void GUICheckBox::Clear() {
  labBContent = 0;
  currState = false;
  clickEnabled = true;
  if (toolkit::Sprite* s = bgSprite.Get()) s->color = {};
  if (toolkit::Sprite* s = checkSprite.Get()) s->color = {};
  if (toolkit::BoxCollider* b = boxCollider.Get()) b->SetEnabled(true);
}

namespace {
void ReadSprite(toolkit::Sprite* s, const CtrlInfo& info, KeyType atlas, KeyType name, KeyType depth,
                KeyType size) {
  const Value* a = Key(info, atlas);
  // The atlas key decides for the whole sprite: without it the name, depth and size keys are
  // ignored too. Data with UISPRITENAME1 but no UIATLASNAME1 leaves the check mark unchanged.
  if (!s || !a) return;
  s->atlasName = controls::AtlasByName(a->valStr);
  if (const Value* v = Key(info, name)) s->spriteName = v->valStr;
  if (const Value* v = Key(info, depth)) s->depth = v->valInt;
  if (const Value* v = Key(info, size)) controls::SetSize(*s, v->valVec);
}
void SaveSprite(const toolkit::Sprite* s, CtrlInfo& info, KeyType atlas, KeyType name, KeyType depth,
                KeyType size, bool withSize) {
  if (!s) return;
  info.Put(atlas, s->atlasName);
  info.Put(name, s->spriteName);
  info.Put(depth, s->depth);
  if (withSize) info.Put(size, LocalSize(*s));
}
void ReadCaptionLook(toolkit::Label* l, toolkit::BoxCollider* box, const CtrlInfo& info) {
  if (l) {
    if (const Value* v = Key(info, KeyType::UILABELDEPTH)) l->depth = v->valInt;
    if (const Value* v = Key(info, KeyType::UILABELBASEINDEX)) controls::SetLabelStyle(*l, v->valInt);
  }
  if (box) {
    if (const Value* v = Key(info, KeyType::BOXCENTER)) box->center = v->valVec3;
    if (const Value* v = Key(info, KeyType::BOXSIZE)) box->size = v->valVec3;
  }
}
void SaveCaptionLook(const toolkit::Label* l, const toolkit::BoxCollider* box, CtrlInfo& info) {
  if (l) {
    info.Put(KeyType::UILABELDEPTH, l->depth);
    info.Put(KeyType::UILABELBASEINDEX, l->styleIndex);
  }
  if (box) {
    info.Put(KeyType::BOXCENTER, box->center);
    info.Put(KeyType::BOXSIZE, box->size);
  }
}
}  // namespace

void GUICheckBox::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  // Runs before the base class and the keys are read; later it would wipe the loaded labBContent.
  Clear();
  GUIControl::OnLoad(info, root);
  LookupState(true);
  if (const Value* v = Key(info, KeyType::INDEX)) {
    labBContent = v->valInt;
    // Unlike GUIButton, an index of 0 or less keeps the label's present text instead of emptying
    // it.
    if (labBContent > 0)
      if (toolkit::Label* l = label.Get()) l->text = controls::UiTextOrNull(labBContent);
  }
  ReadSprite(bgSprite.Get(), info, KeyType::UIATLASNAME, KeyType::UISPRITENAME, KeyType::UISPRITEDEPTH,
             KeyType::MOVE);
  ReadSprite(checkSprite.Get(), info, KeyType::UIATLASNAME1, KeyType::UISPRITENAME1,
             KeyType::UISPRITEDEPTH1, KeyType::MOVE1);
  ReadCaptionLook(label.Get(), boxCollider.Get(), info);
  if (const Value* v = Key(info, KeyType::VECTOR3_1))
    if (toolkit::Label* l = label.Get()) l->transform().SetLocalPosition(v->valVec3);
}

CtrlInfo GUICheckBox::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  if (toolkit::Sprite* s = bgSprite.Get()) preloads.emplace_back(GUIResType::ATLAS, s->atlasName);
  info.Put(KeyType::INDEX, labBContent);
  if (toolkit::Label* l = label.Get()) info.Put(KeyType::VECTOR3_1, l->transform().localPosition());
  SaveSprite(bgSprite.Get(), info, KeyType::UIATLASNAME, KeyType::UISPRITENAME, KeyType::UISPRITEDEPTH,
             KeyType::MOVE, true);
  SaveSprite(checkSprite.Get(), info, KeyType::UIATLASNAME1, KeyType::UISPRITENAME1,
             KeyType::UISPRITEDEPTH1, KeyType::MOVE1, true);
  SaveCaptionLook(label.Get(), boxCollider.Get(), info);
  return info;
}

void GUICheckBox::OnInit(engine::GameObject* root) {
  GUIControl::OnInit(root);
  SetCurrState(false);
}

void GUIRadio::Awake() {
  GUIControl::Awake();
  LookupState(false);
}

void GUIRadio::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  LookupState(false);
  if (const Value* v = Key(info, KeyType::INDEX)) labBContent = v->valInt;
  // One atlas serves both sprites, and its key gates their names and depths as well. That is why
  // OnSave writes no separate atlas for the check mark. Sizes are neither saved nor loaded for a
  // radio.
  if (const Value* a = Key(info, KeyType::UIATLASNAME)) {
    std::string atlas = controls::AtlasByName(a->valStr);
    toolkit::Sprite* bg = bgSprite.Get();
    toolkit::Sprite* check = checkSprite.Get();
    if (bg) bg->atlasName = atlas;
    if (check) check->atlasName = atlas;
    if (const Value* v = Key(info, KeyType::UISPRITENAME); v && bg) bg->spriteName = v->valStr;
    if (const Value* v = Key(info, KeyType::UISPRITENAME1); v && check) check->spriteName = v->valStr;
    if (const Value* v = Key(info, KeyType::UISPRITEDEPTH); v && bg) bg->depth = v->valInt;
    if (const Value* v = Key(info, KeyType::UISPRITEDEPTH1); v && check) check->depth = v->valInt;
  }
  ReadCaptionLook(label.Get(), boxCollider.Get(), info);
}

CtrlInfo GUIRadio::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  toolkit::Sprite* bg = bgSprite.Get();
  if (bg) preloads.emplace_back(GUIResType::ATLAS, bg->atlasName);
  info.Put(KeyType::INDEX, labBContent);
  if (bg) {
    info.Put(KeyType::UIATLASNAME, bg->atlasName);
    info.Put(KeyType::UISPRITENAME, bg->spriteName);
    info.Put(KeyType::UISPRITEDEPTH, bg->depth);
  }
  if (toolkit::Sprite* c = checkSprite.Get()) {
    info.Put(KeyType::UISPRITENAME1, c->spriteName);
    info.Put(KeyType::UISPRITEDEPTH1, c->depth);
  }
  SaveCaptionLook(label.Get(), boxCollider.Get(), info);
  return info;
}

void GUIRadio::OnInit(engine::GameObject* root) {
  GUIControl::OnInit(root);
  SetCurrState(false);
}

// ---- radio group ----

GUIRadioGroup::GUIRadioGroup() {
  type = GUIType::GUI_RADIOGROUP;
  RegisterMessage("SetRadioIndex", &GUIRadioGroup::OnRadioMessage);
}

void GUIRadioGroup::OnRadioMessage(const engine::MessageArg& arg) {
  // The pointer form of any_cast yields null when the message carries another type, so such a
  // message is ignored instead of throwing.
  if (auto* const* obj = std::any_cast<engine::GameObject*>(&arg)) SetRadioIndex(*obj);
}

void GUIRadioGroup::Awake() {
  GUIControl::Awake();
  if (!grid) grid = GetComponent<toolkit::Grid>();
}

void GUIRadioGroup::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  if (!grid) grid = GetComponent<toolkit::Grid>();
  if (toolkit::Grid* g = grid.Get()) controls::ReadGridCells(*g, info);
  controls::ReadMemberCount(radioGroup, info);
}

CtrlInfo GUIRadioGroup::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  // Only the number of members is saved, not which one is selected; OnInit selects the first
  // again.
  info.Put(KeyType::RADIOCOUNT, static_cast<int32_t>(radioGroup.size()));
  if (toolkit::Grid* g = grid.Get()) controls::SaveGridCells(*g, info);
  return info;
}

void GUIRadioGroup::OnInit(engine::GameObject* root) {
  GUIControl::OnInit(root);
  // Binding has to come before SetIndex, which works on the bound members. Each index returned
  // here is a member without a matching child; it is logged and the group carries on.
  for (size_t i : controls::BindMembersByChild(transform(), radioGroup))
    engine::log::Warn("GUIRadioGroup {}: no radio child {}", GetName(), i);
  radioIndex = 0;
  SetIndex(0);
}

// Changes the shown selection only. SetRadioIndex also records it in radioIndex, so a direct call
// here leaves that field at its former value.
void GUIRadioGroup::SetIndex(int index) { controls::SelectOnly(radioGroup, index); }

void GUIRadioGroup::SetRadioIndex(engine::GameObject* obj) {
  if (!obj) return;
  std::optional<int> n = controls::IndexInName(obj->name(), "GUIRadio_");
  // An object whose name yields no index leaves both the selection and radioIndex as they were.
  if (!n) return;
  radioIndex = *n;
  SetIndex(*n);
}

// ---- script-driven radio buttons ----

void RadioButton::TakeObjects() {
  // The order of paths_ is fixed: selected look, default look, animation. Selected calls this each
  // time, so the objects are found even before any start-up step, and one that was not found is
  // looked for again at the next call.
  if (!selectedGo) selectedGo = paths_[0].Get(*this);
  if (!defultGo) defultGo = paths_[1].Get(*this);
  if (!selectAnimation) selectAnimation = paths_[2].GetComponent<engine::Animation>(*this);
}

void RadioButton::Selected(bool selectState, bool playAnimation) {
  TakeObjects();
  // The two looks are exclusive, so one is shown as the other is hidden. The animation runs only
  // on selecting, and only if the caller asks for it.
  if (engine::GameObject* d = defultGo.Get()) d->SetActive(!selectState);
  if (engine::GameObject* s = selectedGo.Get()) s->SetActive(selectState);
  if (selectState && playAnimation)
    if (engine::Animation* a = selectAnimation.Get()) a->Play();
}

void RadioButtonGroup::Start() {
  // The paths are used only when no buttons were set directly. A path that finds no button still
  // takes a place in the list, so list positions keep matching path positions; this is why later
  // loops test for null.
  if (radioButtonGroup.empty())
    for (engine::ObjectRef& at : buttonPaths_) radioButtonGroup.emplace_back(at.GetComponent<RadioButton>(*this));
  if (!radioButtonGroup.empty()) amount = static_cast<int>(radioButtonGroup.size());
  // Without isAuto the group installs no click handlers and makes no first selection; that is left
  // to calls from outside.
  if (!isAuto) return;
  // The click handlers capture a handle instead of this, because a button can outlive its group. A
  // click after that finds no group and does nothing.
  H<RadioButtonGroup> self(this);
  for (int i = 0; i < amount && i < static_cast<int>(radioButtonGroup.size()); ++i) {
    RadioButton* rb = radioButtonGroup[i].Get();
    if (!rb) continue;
    auto* l = rb->gameObject().GetComponent<toolkit::EventListener>();
    if (!l) l = rb->gameObject().AddComponent<toolkit::EventListener>();
    l->onClick = [self](engine::GameObject* go) {
      if (RadioButtonGroup* g = self.Get()) g->Select(go);
    };
  }
  // Passes the stored index, so old and new are equal in SelectIndex and the first selection
  // appears without its animation.
  SelectIndex(selectIndex);
}

void RadioButtonGroup::Select(engine::GameObject* go) {
  if (!go) return;
  for (size_t i = 0; i < radioButtonGroup.size(); ++i) {
    RadioButton* rb = radioButtonGroup[i].Get();
    // The test of rb comes first because an empty slot would otherwise equal the null that an
    // object without a RadioButton returns, and that slot would be selected.
    if (rb && rb == go->GetComponent<RadioButton>()) return SelectIndex(static_cast<int>(i));
  }
}

void RadioButtonGroup::UnselectAll() {
  for (int i = 0; i < amount && i < static_cast<int>(radioButtonGroup.size()); ++i)
    if (RadioButton* rb = radioButtonGroup[i].Get()) rb->Selected(false, false);
}

// Turns all buttons off, then the chosen one on, and animates only a real change. From selectIndex
// 0, SelectIndex(2) stores 2 and plays the animation; a second SelectIndex(2) shows the button
// without it. A negative index leaves all off and selectIndex unchanged.
void RadioButtonGroup::SelectIndex(int index) {
  // UnselectAll stops at amount, so an amount not yet set has to be filled from the list first, or
  // no button would be turned off.
  if (amount < 1) amount = static_cast<int>(radioButtonGroup.size());
  UnselectAll();
  if (index < 0 || index > amount) return;
  int old = selectIndex;
  selectIndex = index;
  if (index < static_cast<int>(radioButtonGroup.size()))
    if (RadioButton* rb = radioButtonGroup[index].Get()) rb->Selected(true, index != old);
}

// selectIndex is kept. After clearing a selection of 2, SelectIndex(2) shows the button again but
// plays no animation, as the index has not changed.
void RadioButtonGroup::ClearSelect() { UnselectAll(); }

void RadioButtonGroup::Add(RadioButton* rd) { radioButtonList.emplace_back(rd); }

// Fills radioButtonList, where a button is found by its own index field and not by its position;
// Add leaves that field as it is. Objects without a RadioButton are skipped, and duplicates are
// not checked.
void RadioButtonGroup::AddUseObj(engine::GameObject* obj, int index) {
  RadioButton* rb = obj ? obj->GetComponent<RadioButton>() : nullptr;
  if (!rb) return;
  rb->index = index;
  radioButtonList.emplace_back(rb);
}

RadioButton* RadioButtonGroup::GetRadioButtonByIndex(int index) const {
  // With duplicate indexes the button added first wins. Buttons that no longer exist are passed
  // over.
  for (const auto& r : radioButtonList)
    if (RadioButton* rb = r.Get(); rb && rb->index == index) return rb;
  return nullptr;
}

// Turns each listed button off and the matching ones on in a single pass. An index that matches
// none leaves all off and selectIndex unchanged. If two buttons share index 3 and selectIndex was
// 1, both are shown but only the first animates, because selectIndex is already 3 when the second
// is reached.
void RadioButtonGroup::SelectRadioByList(int index) {
  for (const auto& r : radioButtonList) {
    RadioButton* rb = r.Get();
    if (!rb) continue;
    rb->Selected(false, false);
    if (rb->index != index) continue;
    int old = selectIndex;
    selectIndex = index;
    rb->Selected(true, index != old);
  }
}

}  // namespace ui
