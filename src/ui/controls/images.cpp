/*
 * Moves settings between layout data and the widgets behind the display controls. OnLoad runs the
 * base step, finds the widget and applies the keys that are present; OnSave, where a control has
 * one, writes the same keys back, so a key changed in one must change in the other. OnClear resets
 * values that a later layout might leave out. Picture changes asked for by scripts go through
 * routines that wait for the asset cache and then look the control up again through a handle, as
 * it may be gone by then.
 */
#include "ui/controls/images.h"

#include "core/common_fun_manager.h"
#include "data/store.h"
#include "data/data_manager.h"
#include "engine/builtin_resources.h"
#include "engine/engine.h"
#include "engine/rendering.h"
#include "ui/controls/control_keys.h"
#include "ui/ui_assets.h"
#include "ui/ui_services.h"

namespace ui {

using controls::Key;

namespace {
// The name when the cache holds it (`held` answers), else none.
template <class Held>
std::string IfHeld(Held held, const std::string& name) {
  // `held` is a pointer to a UiAssets query method, so one helper serves textures, packed
  // materials and audio clips.
  return (Assets().*held)(name) ? name : std::string();
}
// The shader's name when the renderer knows it, else none.
std::string KnownShader(const std::string& name) {
  // Also gives none while no engine exists, so a layout can be loaded without a renderer.
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e && e->rendering().FindShader(name) ? name : std::string();
}
// The called method hands back a name, not a yes or no, and callers use that result as the picture
// to load.
std::string IconName(const std::string& name) { return core::CommonFunManager::Instance().IsIconToChange(name); }
}  // namespace

// ---- image ----

void GUIImage::Lookup() {
  // A handle that is already set stays. Both Awake and OnLoad call this, so the order in which
  // they run does not matter.
  if (!texture) texture = GetComponent<toolkit::Texture>();
}

void GUIImage::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  // Read before the picture, because it decides whether the IMAGE name means a material or a
  // texture and whether the TEXT shader applies.
  if (const Value* v = Key(info, KeyType::PACKEDTEX)) packed = v->valBool;
  toolkit::Texture* t = texture.Get();
  if (!t) return;
  if (const Value* v = Key(info, KeyType::IMAGE)) {
    imageFile = v->valStr;
    if (packed) {
      // Drops the plain texture of an earlier load, so that only the material supplies the
      // picture.
      t->mainTexture.clear();
      t->materialName = IfHeld(&UiAssets::PackedHeld, imageFile);
    } else {
      t->mainTexture = IfHeld(&UiAssets::TextureHeld, imageFile);
    }
  }
  controls::SetSize(*t, info.size);
  if (const Value* v = Key(info, KeyType::LEVEL)) t->depth = v->valInt;
  // The range is checked before the cast, as a number outside the enum would otherwise be stored
  // as a pivot. The position is set afterwards, so the layout's own value is the one that stays.
  if (const Value* v = Key(info, KeyType::PIVOT); v && controls::ValidPivot(v->valInt))
    t->SetPivotKeepingRect(static_cast<toolkit::Pivot>(v->valInt));
  if (const Value* v = Key(info, KeyType::VECTOR3_1)) transform().SetLocalPosition(v->valVec3);
  if (const Value* v = Key(info, KeyType::VECTOR3_2)) transform().SetLocalScale(v->valVec3);
  if (const Value* v = Key(info, KeyType::COLOR)) t->color = controls::ToColor(v->valColor);
  if (const Value* v = Key(info, KeyType::TEXT); v && !packed) t->shader = KnownShader(v->valStr);
  const Value* m1 = Key(info, KeyType::MOVE1);
  const Value* m2 = Key(info, KeyType::MOVE2);
  // Unlike the other keys, missing ones reset the value: without both halves the rect returns to
  // the whole texture. MOVE1 (0.5, 0) with MOVE2 (0.5, 1) gives (0.5, 0, 0.5, 1).
  t->uvRect = m1 && m2 ? glm::vec4(m1->valVec.x, m1->valVec.y, m2->valVec.x, m2->valVec.y) : glm::vec4(0, 0, 1, 1);
}

// The material, colour and scale are reset because OnLoad sets them only when the layout has their
// keys.
void GUIImage::OnClear() {
  GUIControl::OnClear();
  if (toolkit::Texture* t = texture.Get()) {
    t->materialName.clear();
    t->color = {};
  }
  transform().SetLocalScale({1, 1, 1});
}

// The mapped name is stored before the routine starts, so ReChange can ask for the same picture
// again.
void GUIImage::ChangeTextureValue(const std::string& imagineName) {
  changeImageName = IconName(imagineName);
  UiServices::StartShared(ChangeTextures(changeImageName));
}

void GUIImage::ChangeTextureValueById(int imageID) {
  // The item's icon (the store's icon name by id range), not its display name.
  std::string name = data::store::GetItemName(imageID);
  // An item's icon passes through the same mapping as a picture given by name, so ReChange treats
  // both alike.
  changeImageName = IconName(name);
  UiServices::StartShared(ChangeTextures(changeImageName));
}

engine::Routine GUIImage::ChangeTextures(std::string name) {
  // The routine runs on a shared host and can outlive this image. After the wait only `me` may be
  // used, since `this` may point to a destroyed object.
  engine::Handle<GUIImage> self(this);
  if (!Assets().CheckImage(name)) co_await Assets().LoadTexture(name);
  GUIImage* me = self.Get();
  if (!me) co_return;
  // If the load did not bring the texture into the cache, the name is cleared and the old picture
  // does not stay.
  if (toolkit::Texture* t = me->texture.Get()) t->mainTexture = IfHeld(&UiAssets::TextureHeld, name);
}

// The name is used as given, without the icon mapping, and is not kept in changeImageName, so
// ReChange does not repeat a material change.
void GUIImage::ChangeMatValue(const std::string& imagineName) {
  UiServices::StartShared(ChangeMat(imagineName));
}

engine::Routine GUIImage::ChangeMat(std::string name) {
  // As in ChangeTextures, the handle tells after the wait whether the image still exists.
  engine::Handle<GUIImage> self(this);
  if (!Assets().CheckPackedTex(name)) co_await Assets().LoadPackedTex(name);
  GUIImage* me = self.Get();
  if (!me) co_return;
  if (toolkit::Texture* t = me->texture.Get()) t->materialName = IfHeld(&UiAssets::PackedHeld, name);
}

void GUIImage::ReChange() {
  // Does nothing until a picture was asked for by name or id. The stored name is already mapped
  // and is not mapped again.
  if (!changeImageName.empty()) UiServices::StartShared(ChangeTextures(changeImageName));
}

// ---- sprite ----

void GUISprite::Lookup() {
  if (!sprite) sprite = GetComponent<toolkit::Sprite>();
}

void GUISprite::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  toolkit::Sprite* s = sprite.Get();
  if (!s) return;
  // The sprite's name and first type key count only together with an atlas; the keys below are
  // read on their own.
  if (const Value* a = Key(info, KeyType::UIATLASNAME)) {
    s->atlasName = controls::AtlasByName(a->valStr);
    if (const Value* v = Key(info, KeyType::UISPRITENAME)) s->spriteName = v->valStr;
    if (const Value* v = Key(info, KeyType::UISPRITETYPE)) s->type = static_cast<toolkit::Sprite::Type>(v->valInt);
  }
  if (const Value* v = Key(info, KeyType::UISPRITEDEPTH)) s->depth = v->valInt;
  if (const Value* v = Key(info, KeyType::MOVE)) controls::SetSize(*s, v->valVec);
  if (const Value* v = Key(info, KeyType::UISPRITEPIVOT); v && controls::ValidPivot(v->valInt))
    s->SetPivot(static_cast<toolkit::Pivot>(v->valInt));  // the plain store: the sprite stays put
  // VECTOR3_1 is the scale here, while for images and panels it is the position.
  if (const Value* v = Key(info, KeyType::VECTOR3_1)) transform().SetLocalScale(v->valVec3);
  if (const Value* v = Key(info, KeyType::COLOR)) s->color = controls::ToColor(v->valColor);
  // Comes after UISPRITETYPE and wins over it. It also works in a layout without an atlas; OnSave
  // writes the same type under both keys.
  if (const Value* v = Key(info, KeyType::UISPRITETYPE1)) s->type = static_cast<toolkit::Sprite::Type>(v->valInt);
  if (const Value* v = Key(info, KeyType::SPRITEFILLDIR))
    s->fillDirection = static_cast<toolkit::Sprite::FillDirection>(v->valInt);
  if (const Value* v = Key(info, KeyType::APPLYGRA)) s->applyGradient = v->valBool;
  // Tests the sprite's own flag and not the key, so a template with its gradient on takes the
  // colours even when APPLYGRA is missing.
  if (s->applyGradient) {
    if (const Value* v = Key(info, KeyType::COLORGRATOP)) s->gradientTop = controls::ToColor(v->valColor);
    if (const Value* v = Key(info, KeyType::COLORGRABOT)) s->gradientBottom = controls::ToColor(v->valColor);
  }
}

CtrlInfo GUISprite::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  toolkit::Sprite* s = sprite.Get();
  if (!s) return info;
  // The atlas goes into the preload list as well as into the control's own keys.
  preloads.emplace_back(GUIResType::ATLAS, s->atlasName);
  info.Put(KeyType::UIATLASNAME, s->atlasName);
  info.Put(KeyType::UISPRITENAME, s->spriteName);
  info.Put(KeyType::UISPRITETYPE, static_cast<int32_t>(s->type));
  info.Put(KeyType::UISPRITEDEPTH, s->depth);
  info.Put(KeyType::MOVE, controls::LocalSize(*s));
  info.Put(KeyType::UISPRITEPIVOT, static_cast<int32_t>(s->pivot));
  info.Put(KeyType::VECTOR3_1, transform().localScale());
  info.Put(KeyType::COLOR, controls::ToVec(s->color));
  info.Put(KeyType::UISPRITETYPE1, static_cast<int32_t>(s->type));
  info.Put(KeyType::SPRITEFILLDIR, static_cast<int32_t>(s->fillDirection));
  info.Put(KeyType::APPLYGRA, s->applyGradient);
  if (s->applyGradient) {
    info.Put(KeyType::COLORGRATOP, controls::ToVec(s->gradientTop));
    info.Put(KeyType::COLORGRABOT, controls::ToVec(s->gradientBottom));
  }
  return info;
}

void GUISprite::OnClear() {
  GUIControl::OnClear();
  transform().SetLocalScale({1, 1, 1});
  // A layout without APPLYGRA would otherwise inherit the gradient of the previous one.
  if (toolkit::Sprite* s = sprite.Get()) s->applyGradient = false;
}

// ---- panel ----

void GUIPanel::Lookup() {
  // Soft clipping is forced only when the panel is first found here. A panel the template had
  // already set keeps its clipping mode, and CLIPTYPE in OnLoad can still change either.
  if (panel) return;
  panel = GetComponent<toolkit::Panel>();
  if (toolkit::Panel* p = panel.Get()) p->clipping = toolkit::Panel::Clipping::SoftClip;
}

void GUIPanel::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  toolkit::Panel* p = panel.Get();
  if (!p) return;
  if (const Value* v = Key(info, KeyType::CLIPTYPE)) p->clipping = static_cast<toolkit::Panel::Clipping>(v->valInt);
  if (const Value* v = Key(info, KeyType::PANELDEPTH)) p->depth = v->valInt;
  const Value* centre = Key(info, KeyType::MOVE);
  const Value* size = Key(info, KeyType::MOVE1);
  // The region is centre x, centre y, width, height, and is replaced only when both halves are
  // present. MOVE (0, -20) with MOVE1 (400, 300) gives (0, -20, 400, 300); OnSave splits it the
  // same way.
  if (centre && size) p->clipRegion = {centre->valVec.x, centre->valVec.y, size->valVec.x, size->valVec.y};
  if (const Value* v = Key(info, KeyType::VECTOR3_1)) transform().SetLocalPosition(v->valVec3);
  if (const Value* v = Key(info, KeyType::VECTOR3_2)) transform().SetLocalScale(v->valVec3);
  if (const Value* v = Key(info, KeyType::INDEX1)) p->sortingOrder = v->valInt;
}

CtrlInfo GUIPanel::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  toolkit::Panel* p = panel.Get();
  if (!p) return info;
  info.Put(KeyType::CLIPTYPE, static_cast<int32_t>(p->clipping));
  info.Put(KeyType::PANELDEPTH, p->depth);
  info.Put(KeyType::MOVE, glm::vec2(p->clipRegion.x, p->clipRegion.y));
  info.Put(KeyType::MOVE1, glm::vec2(p->clipRegion.z, p->clipRegion.w));
  info.Put(KeyType::VECTOR3_1, transform().localPosition());
  info.Put(KeyType::VECTOR3_2, transform().localScale());
  info.Put(KeyType::INDEX1, p->sortingOrder);
  return info;
}

void GUIPanel::OnClear() {
  GUIControl::OnClear();
  // Resets the draw order only; the clipping mode and region stay until a layout sets them.
  if (toolkit::Panel* p = panel.Get()) p->depth = 0, p->sortingOrder = 0;
}

// ---- progress bar ----

void GUIPlan::Lookup() {
  // The last sprites named "bg" and "plan" win over what the template set.
  if (looked_) return;
  // Set before the search, so a bar without these sprites is not searched again on each call.
  looked_ = true;
  for (toolkit::Sprite* s : gameObject().GetComponentsInChildren<toolkit::Sprite>(true)) {
    if (s->gameObject().name() == "bg") bgSprite = s;
    if (s->gameObject().name() == "plan") filledSprite = s;
  }
  // The label follows the opposite rule to the sprites: one set by the template is kept.
  if (!planLabel) planLabel = gameObject().GetComponentInChildren<toolkit::Label>(true);
}

// Scales the fill along x: 0.25 shows a quarter of its width, while 1 and 1.7 both show it full.
// Only the upper end is capped.
void GUIPlan::ChangePlan(float plan) {
  if (toolkit::Sprite* f = filledSprite.Get())
    f->transform().SetLocalScale(plan < 1 ? glm::vec3(plan, 1, 1) : glm::vec3(1, 1, 1));
}

void GUIPlan::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  toolkit::Sprite* bg = bgSprite.Get();
  toolkit::Sprite* fill = filledSprite.Get();
  // The background's atlas key opens the whole sprite group: without it no sprite setting is read.
  // The label's keys stand apart.
  if (const Value* a = Key(info, KeyType::UIATLASNAME)) {
    if (bg) bg->atlasName = controls::AtlasByName(a->valStr);
    const Value* a1 = Key(info, KeyType::UIATLASNAME1);
    // A missing second atlas clears the fill's atlas; it does not fall back to the background's.
    if (fill) fill->atlasName = a1 ? controls::AtlasByName(a1->valStr) : std::string();
    if (const Value* v = Key(info, KeyType::UISPRITENAME); v && bg) bg->spriteName = v->valStr;
    if (const Value* v = Key(info, KeyType::UISPRITENAME1); v && fill) fill->spriteName = v->valStr;
    if (const Value* v = Key(info, KeyType::UISPRITEDEPTH); v && bg) bg->depth = v->valInt;
    if (const Value* v = Key(info, KeyType::UISPRITEDEPTH1); v && fill) fill->depth = v->valInt;
    // Takes the fill's type although the key has no 1 at its end; the name and depth keys without
    // the 1 belong to the background.
    if (const Value* v = Key(info, KeyType::UISPRITETYPE); v && fill)
      fill->type = static_cast<toolkit::Sprite::Type>(v->valInt);
    if (const Value* v = Key(info, KeyType::VECTOR3_1); v && fill) fill->transform().SetLocalPosition(v->valVec3);
    if (const Value* v = Key(info, KeyType::MOVE); v && bg) controls::SetSize(*bg, v->valVec);
    if (const Value* v = Key(info, KeyType::MOVE1); v && fill) controls::SetSize(*fill, v->valVec);
  }
  if (toolkit::Label* l = planLabel.Get()) {
    if (const Value* v = Key(info, KeyType::UILABELDEPTH)) l->depth = v->valInt;
    if (const Value* v = Key(info, KeyType::UILABELBASEINDEX)) controls::SetLabelStyle(*l, v->valInt);
  }
}

CtrlInfo GUIPlan::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  toolkit::Sprite* bg = bgSprite.Get();
  toolkit::Sprite* fill = filledSprite.Get();
  // Both sprites must exist, since the keys describe them as a pair. With one missing, only the
  // label's keys are saved.
  if (bg && fill) {
    info.Put(KeyType::UIATLASNAME, bg->atlasName);
    info.Put(KeyType::UIATLASNAME1, fill->atlasName);
    info.Put(KeyType::UISPRITENAME, bg->spriteName);
    info.Put(KeyType::UISPRITEDEPTH, bg->depth);
    info.Put(KeyType::MOVE, controls::LocalSize(*bg));
    info.Put(KeyType::VECTOR3_1, fill->transform().localPosition());
    info.Put(KeyType::UISPRITENAME1, fill->spriteName);
    info.Put(KeyType::UISPRITEDEPTH1, fill->depth);
    info.Put(KeyType::UISPRITETYPE, static_cast<int32_t>(fill->type));
    info.Put(KeyType::MOVE1, controls::LocalSize(*fill));
  }
  if (toolkit::Label* l = planLabel.Get()) {
    info.Put(KeyType::UILABELDEPTH, l->depth);
    info.Put(KeyType::UILABELBASEINDEX, l->styleIndex);
  }
  return info;
}

// ---- anchor ----

void GUIAnchor::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  // Sides run from 0 to 8. A 9 or a negative number is ignored and the anchor keeps its side.
  if (const Value* v = Key(info, KeyType::INDEX3); v && v->valInt >= 0 && v->valInt <= 8)
    if (toolkit::Anchor* a = anchor.Get()) a->side = static_cast<toolkit::Anchor::Side>(v->valInt);
}

CtrlInfo GUIAnchor::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  if (toolkit::Anchor* a = anchor.Get()) info.Put(KeyType::INDEX3, static_cast<int32_t>(a->side));
  return info;
}

void GUIAnchor::OnClear() {
  GUIControl::OnClear();
  // Looks the camera up by tag again, so a reused anchor does not depend on the object found
  // earlier.
  if (toolkit::Anchor* a = anchor.Get()) a->uiCamera = engine::GameObject::FindWithTag("GuiCamera");
}

// ---- container ----

void GUIClearChild::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  engine::Transform& t = transform();
  if (const Value* v = Key(info, KeyType::VECTOR3_1)) t.SetLocalPosition(v->valVec3);
  // The second vector is the rotation in Euler angles here, and the scale moves to the third;
  // panels and images keep their scale in the second.
  if (const Value* v = Key(info, KeyType::VECTOR3_2)) t.SetLocalEulerAngles(v->valVec3);
  if (const Value* v = Key(info, KeyType::VECTOR3_3)) t.SetLocalScale(v->valVec3);
}

CtrlInfo GUIClearChild::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  engine::Transform& t = transform();
  info.Put(KeyType::VECTOR3_1, t.localPosition());
  info.Put(KeyType::VECTOR3_2, t.localEulerAngles());
  info.Put(KeyType::VECTOR3_3, t.localScale());
  return info;
}

void GUIClearChild::OnClear() {
  GUIControl::OnClear();
  engine::Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) engine::Destroy(&t.GetChild(i)->gameObject());
}

// ---- sound ----

void GUISound::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  // This control has no Awake of its own, so the handle is filled here unless it was already set.
  if (!audio) audio = GetComponent<toolkit::AudioSource>();
  toolkit::AudioSource* a = audio.Get();
  if (const Value* v = Key(info, KeyType::TEXT); v && a) {
    const std::string path = "Sound/" + v->valStr;
    // Loaded here to learn whether the clip exists and how long it is. The source keeps only the
    // path, or an empty path and length 0 when there is no such clip.
    std::shared_ptr<engine::AudioClip> clip = engine::BuiltinResources::Current().LoadAudioClip(path);
    a->clip = clip ? path : std::string();
    a->clipLength = clip ? clip->length : 0.0f;
  }
}

CtrlInfo GUISound::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  toolkit::AudioSource* a = audio.Get();
  if (a && !a->clip.empty()) {
    // "Sound/click" becomes "click", and OnLoad puts the folder back. Without a slash rfind gives
    // npos, and npos + 1 wraps to 0, which keeps the whole name.
    std::string name = a->clip.substr(a->clip.rfind('/') + 1);
    preloads.emplace_back(GUIResType::SOUND, name);
    info.Put(KeyType::TEXT, name);
  }
  return info;
}

void GUISound::PlaySound() {
  toolkit::AudioSource* a = audio.Get();
  if (!a || !toolkit::SoundSwitch::On()) return;
  // Stopping first makes a sound that is still playing start from its beginning.
  a->Stop();
  a->Play();
}

void GUISound::PlayMusicClip(const std::string& clipName) {
  // Only a clip the cache already holds can play, as nothing is loaded here. For another name the
  // method returns before Stop, so what is playing goes on.
  audClip = IfHeld(&UiAssets::AudioClipHeld, clipName);
  toolkit::AudioSource* a = audio.Get();
  if (!a || audClip.empty() || !toolkit::SoundSwitch::On()) return;
  a->Stop();
  a->clip = audClip;
  a->Play();
  audClip.clear();
}

}  // namespace ui
