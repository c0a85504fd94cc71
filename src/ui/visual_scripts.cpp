/*
 * Runs the small visual components of templates and the lookup of label styles. The components
 * take their widget in Start or Awake; the scrolling, jumping and cycling ones then work on their
 * own copy of the UV rectangle or word position and write it to the widget, changing no widget
 * when none was found. Label styles go another way: ApplyLabelStyle gets the shared manager, asks
 * it for a model label and copies that label's look.
 */
#include "ui/visual_scripts.h"

#include "engine/builtin_resources.h"
#include "engine/random.h"
#include "engine/time.h"

namespace ui {

void UItextureUVoffset::Start() {
  if (!TEX) TEX = engine::Handle<toolkit::Texture>(GetComponent<toolkit::Texture>());
  if (toolkit::Texture* t = TEX.Get()) {
    uvset = {t->uvRect.x, t->uvRect.y};
    wh = {t->width, t->height};
    rect = t->uvRect;
  }
}

void UItextureUVoffset::Update() {
  toolkit::Texture* t = TEX.Get();
  if (!t) return;
  float dt = engine::Time::Current().deltaTime();
  rect.x += offsetSpeed.x * dt;
  rect.y += offsetSpeed.y * dt;
  t->uvRect = rect;
}

void UItextureUVoffsetNolerp::Start() {
  if (!TEX) TEX = engine::Handle<toolkit::Texture>(GetComponent<toolkit::Texture>());
  if (toolkit::Texture* t = TEX.Get()) rect = t->uvRect;
}

void UItextureUVoffsetNolerp::randuv() {
  if (transU) rect.x = engine::Random::Current().Range(TransMin, TransMax);
  if (transV) rect.y = engine::Random::Current().Range(TransMin, TransMax);
}

void UItextureUVoffsetNolerp::Update() {
  timeStart += engine::Time::Current().deltaTime();
  // The time past fraq is dropped at the jump: with fraq 0.2 and frames of 0.15 s it jumps at 0.30
  // and counts again from 0.
  if (timeStart < fraq) return;
  randuv();
  if (toolkit::Texture* t = TEX.Get()) t->uvRect = rect;
  timeStart = 0;
}

void label_ANI::Start() {
  ANILabel = engine::Handle<toolkit::Label>(GetComponent<toolkit::Label>());
}

void label_ANI::FixedUpdate() {
  if (words.empty()) return;
  // Counts fixed steps, not seconds: with delayTime 3 the text changes on every third step. N
  // moves before the text is set, so with two or more words the first one shown is words[1], and
  // words[0] comes after the wrap.
  if (++i < delayTime) return;
  if (++N >= static_cast<int>(words.size())) N = 0;
  if (toolkit::Label* l = ANILabel.Get()) l->text = words[N];
  i = 0;
}

void FontMove::Awake() {
  if (!mLab) mLab = paths_[0].GetComponent<toolkit::Label>(*this);
  if (!mSpr) mSpr = paths_[1].GetComponent<toolkit::Sprite>(*this);
  // Tries the handle, then the template's path, then the named child; a missing player leaves that
  // clip unstarted.
  auto start = [this](engine::Handle<engine::Animation>& anim, engine::ObjectRef& at, const char* child,
                      const char* clip) {
    if (!anim) anim = at.GetComponent<engine::Animation>(*this);
    if (!anim)
      if (engine::Transform* c = transform().FindChild(child))
        anim = engine::Handle<engine::Animation>(c->gameObject().GetComponent<engine::Animation>());
    if (engine::Animation* a = anim.Get()) a->Play(clip);
  };
  start(SpriteAnim, paths_[2], "SpriteAnim", "nor_L_Sprite");
  start(LabelAnim, paths_[3], "LabelAnim", "nor_L_Label");
}

void FontColorManager::ReadLabs(engine::TemplateFields& t) {
  t.GetRecords("Labs", [this](engine::TemplateFields& record) {
    FontColor c;
    record.Get("ColorName", c.ColorName);
    record.Get("Label", c.path);
    Labs.push_back(std::move(c));
  });
}

const toolkit::Label* FontColorManager::Style(int index) {
  if (index < 1 || index > static_cast<int>(Labs.size())) return nullptr;
  FontColor& c = Labs[index - 1];
  // Looked up on first use; a lookup that fails leaves the handle empty and is tried again next
  // time.
  if (!c.Label && !c.path.empty()) {
    engine::ObjectRef at = engine::ObjectRef::AtPath(c.path);
    c.Label = engine::Handle<toolkit::Label>(at.GetComponent<toolkit::Label>(*this));
  }
  return c.Label.Get();
}

FontColorManager* GetFontColorManager() {
  static engine::Handle<FontColorManager> kept;
  // An empty handle, as after a missing template, makes the next call look again.
  if (!kept) {
    if (const engine::GameObject* t = engine::BuiltinResources::Current().LoadTemplate("Font/FontColor"))
      kept = engine::Handle<FontColorManager>(
          const_cast<engine::GameObject*>(t)->GetComponent<FontColorManager>());
  }
  return kept.Get();
}

bool ApplyLabelStyle(toolkit::Label& label, int index) {
  FontColorManager* m = GetFontColorManager();
  const toolkit::Label* style = m ? m->Style(index) : nullptr;
  if (!style) return false;
  label.ApplyStyle(*style);
  return true;
}

}  // namespace ui
