/*
 * A number stepper: four buttons add or take away one or a larger step, and a label shows the
 * count. Lookup finds the parts by their object names, and the same button names tell Step what to
 * do. Step changes the count, tells the bound script or the message target, clamps and shows the
 * number, then lets an open shop or flower window refresh. Buttons and Captions return the parts
 * in one fixed order that indexes the key tables of OnLoad and OnSave, so these have to change
 * together.
 */
#include "ui/controls/spin.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/common_fun_manager.h"
#include "ui/controls/control_keys.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"
#include "ui/ui_services.h"

namespace ui {

using controls::Key;

namespace {
void OnMessage(GUISpin& s, const engine::MessageArg& arg, bool over) {
  // A message that holds no object pointer becomes a null object instead of a thrown exception;
  // Step reads null as no button and adds nothing to the count.
  auto* const* obj = std::any_cast<engine::GameObject*>(&arg);
  if (over)
    s.OnPressOver(obj ? *obj : nullptr);
  else
    s.OnPress(obj ? *obj : nullptr);
}
// The caption's number without its sign; nothing when it is not a decimal integer.
std::optional<int> Amount(const toolkit::Label* l, char sign) {
  if (!l) return std::nullopt;
  std::string t = l->text;
  // The sign has to go first: from_chars rejects a leading '+', and it would read "-10" as -10,
  // which Step would subtract and so add ten. "+10" and "-10" both give 10.
  std::erase(t, sign);
  int n = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  // The whole text must be one number that fits an int: "12x", an empty caption and an overflow
  // all give nothing.
  if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return n;
}
void Pivot(toolkit::Widget* w, const Value* v) {
  if (w && v && controls::ValidPivot(v->valInt)) w->SetPivotKeepingRect(static_cast<toolkit::Pivot>(v->valInt));
}
}  // namespace

GUISpin::GUISpin() {
  type = GUIType::GUI_SPIN;
  RegisterMessage("OnPress", &GUISpin::PressMessage);
  RegisterMessage("OnPressOver", &GUISpin::PressOverMessage);
}

void GUISpin::PressMessage(const engine::MessageArg& a) { OnMessage(*this, a, false); }
void GUISpin::PressOverMessage(const engine::MessageArg& a) { OnMessage(*this, a, true); }

void GUISpin::Lookup() {
  const std::pair<const char*, engine::Handle<toolkit::Sprite>*> sprites[] = {
      {"bg", &bgSprite}, {"addOne", &addOneSp}, {"addTen", &addTenSp}, {"subOne", &subOneSp}, {"subTen", &subTenSp}};
  const std::pair<const char*, engine::Handle<toolkit::Label>*> labels[] = {
      {"num", &numLabel}, {"addOnelabel", &addOneLb}, {"addTenlabel", &addTenLb},
      {"subOnelabel", &subOneLb}, {"subTenlabel", &subTenLb}};
  // The first widget with the right name and kind wins: a label named "bg" fails the cast and
  // leaves the field empty for a later sprite. Linked fields are skipped, so OnLoad can run this
  // again after Awake.
  for (toolkit::Widget* w : gameObject().GetComponentsInChildren<toolkit::Widget>(false)) {
    const std::string& n = w->gameObject().name();
    for (auto& [name, field] : sprites)
      if (n == name && !*field) *field = dynamic_cast<toolkit::Sprite*>(w);
    for (auto& [name, field] : labels)
      if (n == name && !*field) *field = dynamic_cast<toolkit::Label*>(w);
  }
}

void GUISpin::Awake() {
  GUIControl::Awake();
  count = 1;
  Lookup();
  if (toolkit::Label* l = numLabel.Get()) l->text = "1";
}

std::array<toolkit::Sprite*, 4> GUISpin::Buttons() const {
  // Index order is add one, add ten, subtract one, subtract ten; Captions has the same.
  return {addOneSp.Get(), addTenSp.Get(), subOneSp.Get(), subTenSp.Get()};
}
std::array<toolkit::Label*, 4> GUISpin::Captions() const {
  return {addOneLb.Get(), addTenLb.Get(), subOneLb.Get(), subTenLb.Get()};
}

void GUISpin::Step(engine::GameObject* obj, bool over) {
  const std::string name = obj ? obj->name() : std::string();
  // The ten buttons step by what their captions say: "+50" adds 50, and a caption without a
  // readable number changes nothing.
  if (name == "addOne") count += 1;
  else if (name == "subOne") count -= 1;
  else if (name == "addTen") count += Amount(addTenLb.Get(), '+').value_or(0);
  else if (name == "subTen") count -= Amount(subTenLb.Get(), '-').value_or(0);
  engine::Handle<engine::GameObject> self(&gameObject());
  // The handler runs before the clamp: from 5, a "-10" caption gives -5 here, and 0 is stored and
  // shown only afterwards. A count that the script itself sets is clamped and shown the same way.
  if (onclick.luaObject.Valid()) SafeCall(onclick, self);
  else if (engine::GameObject* t = messageTarget.Get()) t->SendMessage(messageHandler, engine::MessageArg(self.Get()));
  // The handler may have destroyed this control, so no member is touched before this test.
  if (!self) return;
  if (count < 1) count = 0;
  if (toolkit::Label* l = numLabel.Get()) l->text = std::to_string(count);
  if (GUIManager* m = GUIManager::Instance()) {
    auto call = [m](const char* win, const char* fn) {
      // The result says whether the window is open, not whether the function ran, so SendFlowerUI
      // is tried only while BuyItemUI is closed. Both calls come after the label is written, so
      // their scripts can read the new number.
      if (!m->IsWindowOpen(win)) return false;
      if (auto w = m->FindWindow(win))
        if (auto* lua = w->GetLua()) SafeCall(lua->GetFunction(fn));
      return true;
    };
    if (!call("BuyItemUI", "RefreshCoin")) call("SendFlowerUI", "ShowSendFlowerCount");
  }
  if (over)
    core::CommonFunManager::Instance().AudioMusicSoud("buttonClick");
}

void GUISpin::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  auto buttons = Buttons();
  // Without this atlas key the buttons keep everything they have, sizes and places included. With
  // it, a missing depth or type becomes 0 and a missing sprite name empty, while missing sizes,
  // pivots and places change nothing.
  if (const Value* atlas = Key(info, KeyType::UIATLASNAME1)) {
    auto str = [&](KeyType k) { const Value* v = Key(info, k); return v ? v->valStr : std::string(); };
    auto num = [&](KeyType k) { const Value* v = Key(info, k); return v ? v->valInt : 0; };
    // Both ten buttons take UISPRITENAME2, so index 1 and index 3 share one sprite name.
    const std::string names[4] = {str(KeyType::UISPRITENAME1), str(KeyType::UISPRITENAME2),
                                  str(KeyType::UISPRITENAME3), str(KeyType::UISPRITENAME2)};
    const KeyType sizes[4] = {KeyType::MOVE1, KeyType::MOVE2, KeyType::MOVE3, KeyType::MOVE4};
    const KeyType pivots[4] = {KeyType::UISPRITEPIVOT1, KeyType::UISPRITEPIVOT2, KeyType::UISPRITEPIVOT3,
                               KeyType::UISPRITEPIVOT4};
    const KeyType places[4] = {KeyType::VECTOR3_2, KeyType::VECTOR3_3, KeyType::VECTOR3_4, KeyType::VECTOR3_5};
    for (int i = 0; i < 4; ++i) {
      toolkit::Sprite* s = buttons[i];
      if (!s) continue;
      s->atlasName = controls::AtlasByName(atlas->valStr);
      s->spriteName = names[i];
      s->depth = num(KeyType::UISPRITEDEPTH1);
      s->type = static_cast<toolkit::Sprite::Type>(num(KeyType::UISPRITETYPE1));
      // Runs before the saved size so that the size from the keys has the last word; likewise the
      // place follows the pivot change, which may move the widget.
      controls::PixelPerfect(*s);
      if (const Value* v = Key(info, sizes[i])) controls::SetSize(*s, v->valVec);
      Pivot(s, Key(info, pivots[i]));
      if (const Value* v = Key(info, places[i])) s->transform().SetLocalPosition(v->valVec3);
    }
  }
  if (toolkit::Sprite* bg = bgSprite.Get())
    if (const Value* atlas = Key(info, KeyType::UIATLASNAME)) {
      bg->atlasName = controls::AtlasByName(atlas->valStr);
      if (const Value* v = Key(info, KeyType::UISPRITENAME)) bg->spriteName = v->valStr;
      if (const Value* v = Key(info, KeyType::UISPRITETYPE)) bg->type = static_cast<toolkit::Sprite::Type>(v->valInt);
      if (const Value* v = Key(info, KeyType::UISPRITEDEPTH)) bg->depth = v->valInt;
      if (const Value* v = Key(info, KeyType::MOVE)) controls::SetSize(*bg, v->valVec);
      Pivot(bg, Key(info, KeyType::UISPRITEPIVOT));
      if (const Value* v = Key(info, KeyType::VECTOR3_1)) bg->transform().SetLocalPosition(v->valVec3);
      if (const Value* v = Key(info, KeyType::COLOR)) bg->color = controls::ToColor(v->valColor);
    }
  auto caps = Captions();
  toolkit::Label* all[5] = {numLabel.Get(), caps[0], caps[1], caps[2], caps[3]};
  const KeyType places[5] = {KeyType::VECTOR3_6, KeyType::VECTOR3_7, KeyType::VECTOR3_8, KeyType::VECTOR3_9,
                             KeyType::VECTOR3_10};
  const KeyType pivots[5] = {KeyType::UILABELPIVOT, KeyType::UILABELPIVOT1, KeyType::UILABELPIVOT2,
                             KeyType::UILABELPIVOT3, KeyType::UILABELPIVOT4};
  for (int i = 0; i < 5; ++i) {
    toolkit::Label* l = all[i];
    if (!l) continue;
    if (const Value* v = Key(info, places[i])) l->transform().SetLocalPosition(v->valVec3);
    if (const Value* v = Key(info, i == 0 ? KeyType::UILABELDEPTH : KeyType::UILABELDEPTH1)) l->depth = v->valInt;
    Pivot(l, Key(info, pivots[i]));
    // Indexes 1 and 3 are the one-step captions, 2 and 4 the ten-step ones, and each pair shares a
    // style and a visibility key: i = 3, subOne, reads UILABELBASEINDEX1 and SHOW1.
    KeyType style = i == 0 ? KeyType::UILABELBASEINDEX : (i % 2 ? KeyType::UILABELBASEINDEX1 : KeyType::UILABELBASEINDEX2);
    if (const Value* v = Key(info, style)) controls::SetLabelStyle(*l, v->valInt);
    if (i > 0)
      if (const Value* v = Key(info, i % 2 ? KeyType::SHOW1 : KeyType::SHOW2)) l->gameObject().SetActive(v->valBool);
  }
}

CtrlInfo GUISpin::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  toolkit::Sprite* bg = bgSprite.Get();
  auto b = Buttons();
  auto c = Captions();
  toolkit::Label* num = numLabel.Get();
  // The code below dereferences the parts unchecked, so all ten have to be there.
  if (!bg || !num || std::find(b.begin(), b.end(), nullptr) != b.end() ||
      std::find(c.begin(), c.end(), nullptr) != c.end())
    return info;  // a template without all its parts writes only the base's node
  preloads.emplace_back(GUIResType::ATLAS, bg->atlasName);
  preloads.emplace_back(GUIResType::ATLAS, b[0]->atlasName);
  info.Put(KeyType::UIATLASNAME, bg->atlasName);
  // Atlas, type and depth are saved from addOne alone, since OnLoad gives them to all four
  // buttons; size, pivot and place are saved for each.
  info.Put(KeyType::UIATLASNAME1, b[0]->atlasName);
  info.Put(KeyType::UISPRITENAME, bg->spriteName);
  info.Put(KeyType::UISPRITENAME1, b[0]->spriteName);
  info.Put(KeyType::UISPRITENAME2, b[1]->spriteName);
  info.Put(KeyType::UISPRITENAME3, b[2]->spriteName);
  info.Put(KeyType::UISPRITETYPE, static_cast<int32_t>(bg->type));
  info.Put(KeyType::UISPRITETYPE1, static_cast<int32_t>(b[0]->type));
  info.Put(KeyType::UISPRITEDEPTH, bg->depth);
  info.Put(KeyType::UISPRITEDEPTH1, b[0]->depth);
  info.Put(KeyType::MOVE, controls::LocalSize(*bg));
  const KeyType sizes[4] = {KeyType::MOVE1, KeyType::MOVE2, KeyType::MOVE3, KeyType::MOVE4};
  for (int i = 0; i < 4; ++i) info.Put(sizes[i], controls::LocalSize(*b[i]));
  info.Put(KeyType::UISPRITEPIVOT, static_cast<int32_t>(bg->pivot));
  const KeyType pivots[4] = {KeyType::UISPRITEPIVOT1, KeyType::UISPRITEPIVOT2, KeyType::UISPRITEPIVOT3,
                             KeyType::UISPRITEPIVOT4};
  for (int i = 0; i < 4; ++i) info.Put(pivots[i], static_cast<int32_t>(b[i]->pivot));
  info.Put(KeyType::VECTOR3_1, bg->transform().localPosition());
  const KeyType places[4] = {KeyType::VECTOR3_2, KeyType::VECTOR3_3, KeyType::VECTOR3_4, KeyType::VECTOR3_5};
  for (int i = 0; i < 4; ++i) info.Put(places[i], b[i]->transform().localPosition());
  info.Put(KeyType::COLOR, controls::ToVec(bg->color));
  toolkit::Label* all[5] = {num, c[0], c[1], c[2], c[3]};
  const KeyType lplaces[5] = {KeyType::VECTOR3_6, KeyType::VECTOR3_7, KeyType::VECTOR3_8, KeyType::VECTOR3_9,
                              KeyType::VECTOR3_10};
  for (int i = 0; i < 5; ++i) info.Put(lplaces[i], all[i]->transform().localPosition());
  info.Put(KeyType::UILABELDEPTH, num->depth);
  // addOne supplies the depth for all captions; style and visibility come from addOne and addTen,
  // one for each pair that OnLoad fills.
  info.Put(KeyType::UILABELDEPTH1, c[0]->depth);
  const KeyType lpivots[5] = {KeyType::UILABELPIVOT, KeyType::UILABELPIVOT1, KeyType::UILABELPIVOT2,
                              KeyType::UILABELPIVOT3, KeyType::UILABELPIVOT4};
  for (int i = 0; i < 5; ++i) info.Put(lpivots[i], static_cast<int32_t>(all[i]->pivot));
  info.Put(KeyType::UILABELBASEINDEX, num->styleIndex);
  info.Put(KeyType::UILABELBASEINDEX1, c[0]->styleIndex);
  info.Put(KeyType::UILABELBASEINDEX2, c[1]->styleIndex);
  info.Put(KeyType::SHOW1, c[0]->gameObject().activeSelf());
  info.Put(KeyType::SHOW2, c[1]->gameObject().activeSelf());
  return info;
}

void GUISpin::OnClear() {
  GUIControl::OnClear();
  // An emptied ten caption also stops its button: Amount finds no number, and Step changes the
  // count by 0 until the caption has one again.
  for (auto* h : {&numLabel, &addOneLb, &addTenLb, &subOneLb, &subTenLb})
    if (toolkit::Label* l = h->Get()) l->text.clear();
  count = 0;
}

}  // namespace ui
