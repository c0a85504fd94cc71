/*
 * Loads and saves the text controls through keyed values, and gives links, text entry and titles
 * their runtime behaviour. Each control finds its widgets with a Lookup that both Awake and OnLoad
 * run, so either may come first. OnLoad applies the keys that are present to the widgets that
 * exist, and OnSave writes the same keys from the live widgets. The label controls share ReadLabel
 * and SaveLabel, while GUIInput and GUITittle share ReadSpriteFace. The link label also sizes its
 * collider from its label, in Awake and after setText.
 */
#include "ui/controls/texts.h"

#include "engine/engine.h"
#include "ui/controls/control_keys.h"

namespace ui {

using controls::Key;

namespace {

void SetPivot(toolkit::Widget& w, const Value* v) {
  if (v && controls::ValidPivot(v->valInt)) w.SetPivotKeepingRect(static_cast<toolkit::Pivot>(v->valInt));
}

// The label keys of the plain and the link label, read and written in one order.
void ReadLabel(toolkit::Label* l, int& labBContent, const CtrlInfo& info) {
  if (const Value* v = Key(info, KeyType::INDEX)) {
    labBContent = v->valInt;
    // An index below 1 clears the text: 0 gives an empty string, while 7 looks up the UI text
    // numbered 7. GUITittle differs and keeps its text for an index below 1.
    if (l) l->text = labBContent < 1 ? std::string() : controls::UiTextOrNull(labBContent);
  }
  if (!l) return;
  if (const Value* v = Key(info, KeyType::UILABELDEPTH)) l->depth = v->valInt;
  if (const Value* v = Key(info, KeyType::UILABELBASEINDEX)) controls::SetLabelStyle(*l, v->valInt);
  SetPivot(*l, Key(info, KeyType::UILABELPIVOT));
  // Comes after the pivot, so the stored position is the last to be applied.
  if (const Value* v = Key(info, KeyType::VECTOR3_1)) l->transform().SetLocalPosition(v->valVec3);
  if (const Value* v = Key(info, KeyType::UILABELMAXWIDTH)) l->maxWidth = v->valInt;
  // INDEX1 and INDEX2 hold the spacing here, but the character limit and the return-key setting in
  // GUIInput, so a key's meaning depends on the control.
  if (const Value* v = Key(info, KeyType::INDEX1)) l->spacingX = v->valInt;
  if (const Value* v = Key(info, KeyType::INDEX2)) l->spacingY = v->valInt;
}

void SaveLabel(const toolkit::Label* l, int labBContent, CtrlInfo& info) {
  info.Put(KeyType::INDEX, labBContent);
  if (!l) return;
  info.Put(KeyType::UILABELDEPTH, l->depth);
  info.Put(KeyType::UILABELBASEINDEX, l->styleIndex);
  info.Put(KeyType::UILABELPIVOT, static_cast<int32_t>(l->pivot));
  info.Put(KeyType::VECTOR3_1, l->transform().localPosition());
  info.Put(KeyType::UILABELMAXWIDTH, l->maxWidth);
  info.Put(KeyType::INDEX1, l->spacingX);
  info.Put(KeyType::INDEX2, l->spacingY);
}

// Atlas, name and type of a sprite: name and type only with an atlas key.
void ReadSpriteFace(toolkit::Sprite& s, const CtrlInfo& info, bool nameNeedsAtlas) {
  const Value* atlas = Key(info, KeyType::UIATLASNAME);
  if (atlas) s.atlasName = controls::AtlasByName(atlas->valStr);
  // For the title a missing atlas key ends the read here, so its name and type stay. GUIInput
  // passes false: with a name key alone it changes spriteName and keeps its atlas.
  if (nameNeedsAtlas && !atlas) return;
  if (const Value* v = Key(info, KeyType::UISPRITENAME)) s.spriteName = v->valStr;
  if (const Value* v = Key(info, KeyType::UISPRITETYPE)) s.type = static_cast<toolkit::Sprite::Type>(v->valInt);
}

}  // namespace

// ---- the two labels ----

void LabelControl::Lookup() {
  if (!label) label = GetComponent<toolkit::Label>();
}

void LabelControl::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  ReadLabel(label.Get(), labBContent, info);
}

CtrlInfo LabelControl::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  SaveLabel(label.Get(), labBContent, info);
  return info;
}

void GUILabel::Awake() { GUIControl::Awake(), Lookup(); }

void GUIUrlLabel::Lookup() {
  // The label handle guards both lookups: while it is bound, the collider is not searched for
  // either.
  if (label) return;
  label = GetComponent<toolkit::Label>();
  collider = GetComponent<toolkit::BoxCollider>();
}
void GUIUrlLabel::Awake() {
  GUIControl::Awake();
  Lookup();
  ChangeColliderSize();
}

void GUIUrlLabel::OnClick() {
  toolkit::Label* l = label.Get();
  if (!l) return;
  // The last touch position is brought into the label's own space, and only its x and y go into
  // the link lookup. An empty result opens nothing.
  glm::vec3 local = l->transform().InverseTransformPoint(toolkit::Touches::lastPosition);
  std::string url = l->GetUrlAtPosition(glm::vec2(local));
  if (!url.empty()) engine::Engine::Current().application().OpenURL(url);
}

void GUIUrlLabel::setText(const std::string& text) {
  if (toolkit::Label* l = label.Get()) l->text = text;
  // Runs after the text is set, since the box is measured from the label's size.
  ChangeColliderSize();
}

void GUIUrlLabel::ChangeColliderSize() {
  toolkit::Label* l = label.Get();
  toolkit::BoxCollider* box = collider.Get();
  if (!l || !box) return;
  glm::ivec2 size = l->Size();
  int w = size.x, h = size.y;
  box->size = {static_cast<float>(w), static_cast<float>(h), 0};
  // Column and row of the pivot: 0 left/top, 1 centre, 2 right/bottom.
  int p = static_cast<int>(l->pivot);
  // Pivots are numbered left to right and then down, three to a row. Pivot 0 on a label of 100 by
  // 31 gives column 0 and row 0, so the centre lands at 50, -15; pivot 5 gives column 2 and row 1,
  // so it lands at -50, 0. The halves are whole numbers: 31 / 2 is 15.
  int col = p % 3, row = p / 3;
  // The box centre is measured from the pivot, so it lies away from the pivot's edge: to the right
  // for a left pivot and, with y pointing up, downwards for a top one.
  int x = col == 0 ? w / 2 : col == 2 ? -(w / 2) : 0;
  int y = row == 0 ? -(h / 2) : row == 2 ? h / 2 : 0;
  box->center = {static_cast<float>(x), static_cast<float>(y), 0};
}

// ---- text entry ----

void GUIInput::Lookup() {
  engine::GameObject& o = gameObject();
  if (!sprite) sprite = o.GetComponentInChildren<toolkit::Sprite>(true);
  if (!label) label = o.GetComponentInChildren<toolkit::Label>(true);
  if (!input) input = o.GetComponentInChildren<toolkit::Input>(true);
  if (!boxCollider) boxCollider = o.GetComponentInChildren<toolkit::BoxCollider>(true);
}
void GUIInput::Awake() { GUIControl::Awake(), Lookup(); }

void GUIInput::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  toolkit::Sprite* s = sprite.Get();
  toolkit::Label* l = label.Get();
  toolkit::Input* in = input.Get();
  if (s) {
    ReadSpriteFace(*s, info, false);
    if (const Value* v = Key(info, KeyType::MOVE)) controls::SetSize(*s, v->valVec);
    if (const Value* v = Key(info, KeyType::UISPRITEDEPTH)) s->depth = v->valInt;
  }
  if (l) {
    if (const Value* v = Key(info, KeyType::UILABELDEPTH)) l->depth = v->valInt;
    if (const Value* v = Key(info, KeyType::UILABELBASEINDEX)) controls::SetLabelStyle(*l, v->valInt);
  }
  if (toolkit::BoxCollider* box = boxCollider.Get()) {
    if (const Value* v = Key(info, KeyType::BOXCENTER)) box->center = v->valVec3;
    if (const Value* v = Key(info, KeyType::BOXSIZE)) box->size = v->valVec3;
  }
  if (in) {
    // INDEX is the input type here, not the number of a text as in the label controls and the
    // title.
    if (const Value* v = Key(info, KeyType::INDEX)) in->inputType = v->valInt;
    if (const Value* v = Key(info, KeyType::INDEX1)) in->characterLimit = v->valInt;
  }
  if (l)
    if (const Value* v = Key(info, KeyType::UILABELMAXWIDTH)) l->maxWidth = v->valInt;
  if (s) {
    // The vector keys belong to different parts in each control: VECTOR3_1 and VECTOR3_2 place and
    // turn the sprite here, while in GUITittle they are the positions of the label and the sprite.
    if (const Value* v = Key(info, KeyType::VECTOR3_1)) s->transform().SetLocalPosition(v->valVec3);
    if (const Value* v = Key(info, KeyType::VECTOR3_2)) s->transform().SetLocalEulerAngles(v->valVec3);
  }
  if (l) {
    if (const Value* v = Key(info, KeyType::VECTOR3_3)) l->transform().SetLocalPosition(v->valVec3);
    if (const Value* v = Key(info, KeyType::VECTOR3_4)) l->transform().SetLocalEulerAngles(v->valVec3);
    SetPivot(*l, Key(info, KeyType::UILABELPIVOT));
  }
  if (in)
    if (const Value* v = Key(info, KeyType::INDEX2)) in->onReturnKey = v->valInt;
}

CtrlInfo GUIInput::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  toolkit::Sprite* s = sprite.Get();
  toolkit::Label* l = label.Get();
  toolkit::Input* in = input.Get();
  if (s) {
    preloads.emplace_back(GUIResType::ATLAS, s->atlasName);
    info.Put(KeyType::UIATLASNAME, s->atlasName);
    info.Put(KeyType::UISPRITENAME, s->spriteName);
    info.Put(KeyType::UISPRITETYPE, static_cast<int32_t>(s->type));
    info.Put(KeyType::UISPRITEDEPTH, s->depth);
    info.Put(KeyType::MOVE, controls::LocalSize(*s));
  }
  if (l) {
    info.Put(KeyType::UILABELDEPTH, l->depth);
    info.Put(KeyType::UILABELBASEINDEX, l->styleIndex);
  }
  if (toolkit::BoxCollider* box = boxCollider.Get()) {
    info.Put(KeyType::BOXCENTER, box->center);
    info.Put(KeyType::BOXSIZE, box->size);
  }
  if (in) {
    info.Put(KeyType::INDEX, in->inputType);
    info.Put(KeyType::INDEX1, in->characterLimit);
  }
  if (l) info.Put(KeyType::UILABELMAXWIDTH, l->maxWidth);
  if (s) {
    info.Put(KeyType::VECTOR3_1, s->transform().localPosition());
    info.Put(KeyType::VECTOR3_2, s->transform().localEulerAngles());
  }
  if (l) {
    info.Put(KeyType::VECTOR3_3, l->transform().localPosition());
    info.Put(KeyType::VECTOR3_4, l->transform().localEulerAngles());
    info.Put(KeyType::UILABELPIVOT, static_cast<int32_t>(l->pivot));
  }
  if (in) info.Put(KeyType::INDEX2, in->onReturnKey);
  return info;
}

void GUIInput::OnInit(engine::GameObject* root) {
  GUIControl::OnInit(root);
  // Empties the label as well as the input, so the field starts blank. None of the keys read in
  // OnLoad above holds text, so no loaded text is lost.
  if (toolkit::Label* l = label.Get()) l->text.clear();
  if (toolkit::Input* in = input.Get()) in->defaultText.clear(), in->value.clear();
}

void GUIInput::OnClear() {
  GUIControl::OnClear();
  // Drops both the default text and the entered value; the label's own text is cleared in OnInit.
  if (toolkit::Input* in = input.Get()) in->defaultText.clear(), in->value.clear();
}

// ---- title ----

void GUITittle::Lookup() {
  engine::GameObject& o = gameObject();
  if (!label) label = o.GetComponentInChildren<toolkit::Label>(false);
  if (!sprite) sprite = o.GetComponentInChildren<toolkit::Sprite>(false);
}
void GUITittle::Awake() {
  GUIControl::Awake();
  Lookup();
  // Runs in Awake alone. A MOVE key read by a later OnLoad sets the sprite's size explicitly.
  if (toolkit::Sprite* s = sprite.Get()) controls::PixelPerfect(*s);
}

void GUITittle::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  toolkit::Label* l = label.Get();
  toolkit::Sprite* s = sprite.Get();
  if (const Value* v = Key(info, KeyType::INDEX)) {
    labBContent = v->valInt;
    // With INDEX 0, labBContent becomes 0 while the label goes on showing the text it had.
    if (l && labBContent >= 1) l->text = controls::UiTextOrNull(labBContent);
  }
  if (l) {
    if (const Value* v = Key(info, KeyType::UILABELDEPTH)) l->depth = v->valInt;
    if (const Value* v = Key(info, KeyType::UILABELBASEINDEX)) controls::SetLabelStyle(*l, v->valInt);
    SetPivot(*l, Key(info, KeyType::UILABELPIVOT));
    if (const Value* v = Key(info, KeyType::VECTOR3_1)) l->transform().SetLocalPosition(v->valVec3);
    if (const Value* v = Key(info, KeyType::UILABELSIZE)) l->fontSize = v->valInt;
  }
  if (s) {
    ReadSpriteFace(*s, info, true);
    if (const Value* v = Key(info, KeyType::UISPRITEDEPTH)) s->depth = v->valInt;
    if (const Value* v = Key(info, KeyType::MOVE)) controls::SetSize(*s, v->valVec);
    SetPivot(*s, Key(info, KeyType::UISPRITEPIVOT));
    if (const Value* v = Key(info, KeyType::VECTOR3_2)) s->transform().SetLocalPosition(v->valVec3);
  }
  if (l)
    if (const Value* v = Key(info, KeyType::UILABELMAXWIDTH)) l->maxWidth = v->valInt;
  if (s) {
    if (const Value* v = Key(info, KeyType::VECTOR3_3)) s->transform().SetLocalEulerAngles(v->valVec3);
    if (const Value* v = Key(info, KeyType::VECTOR3_4)) s->transform().SetLocalScale(v->valVec3);
    if (const Value* v = Key(info, KeyType::COLOR)) s->color = controls::ToColor(v->valColor);
  }
}

CtrlInfo GUITittle::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  toolkit::Label* l = label.Get();
  toolkit::Sprite* s = sprite.Get();
  // Written even when there is no label, so the number survives a load and a save.
  info.Put(KeyType::INDEX, labBContent);
  if (l) {
    info.Put(KeyType::UILABELDEPTH, l->depth);
    info.Put(KeyType::UILABELBASEINDEX, l->styleIndex);
    info.Put(KeyType::UILABELPIVOT, static_cast<int32_t>(l->pivot));
    info.Put(KeyType::VECTOR3_1, l->transform().localPosition());
    info.Put(KeyType::UILABELSIZE, l->fontSize);
    info.Put(KeyType::UILABELMAXWIDTH, l->maxWidth);
  }
  if (s) {
    preloads.emplace_back(GUIResType::ATLAS, s->atlasName);
    info.Put(KeyType::UIATLASNAME, s->atlasName);
    info.Put(KeyType::UISPRITENAME, s->spriteName);
    info.Put(KeyType::UISPRITETYPE, static_cast<int32_t>(s->type));
    info.Put(KeyType::UISPRITEDEPTH, s->depth);
    info.Put(KeyType::MOVE, controls::LocalSize(*s));
    info.Put(KeyType::UISPRITEPIVOT, static_cast<int32_t>(s->pivot));
    info.Put(KeyType::VECTOR3_2, s->transform().localPosition());
    info.Put(KeyType::VECTOR3_3, s->transform().localEulerAngles());
    info.Put(KeyType::VECTOR3_4, s->transform().localScale());
    info.Put(KeyType::COLOR, controls::ToVec(s->color));
  }
  return info;
}

// OnLoad skips absent keys, so without this reset a rotation, pivot or colour from an earlier node
// would show through in the next one. Text, style, depth and the sprite's size are not touched in
// this body.
void GUITittle::OnClear() {
  GUIControl::OnClear();
  transform().SetLocalScale({1, 1, 1});
  if (toolkit::Label* l = label.Get()) {
    // The pivot goes first, so the label ends at the origin whatever the pivot change does to its
    // position.
    l->SetPivot(toolkit::Pivot::Center);
    l->transform().SetLocalPosition({0, 0, 0});
    l->transform().SetLocalEulerAngles({0, 0, 0});
    l->gameObject().SetActive(true);
  }
  if (toolkit::Sprite* s = sprite.Get()) {
    s->gameObject().SetActive(true);
    // Empty braces give the colour's default value, replacing a tint loaded from COLOR.
    s->color = {};
  }
}

}  // namespace ui
