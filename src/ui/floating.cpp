/*
 * Runs queued notes, fixed notes, a rolling strip and a flickering texture.
 * FloatingManager::FixedUpdate takes strings from strList one per interval, has Create turn them
 * into notes and puts these in fadeInQueue; Update then steps them every frame through
 * stopShowQueue and fadeOutQueue until they are destroyed. Fixed notes skip those queues: they
 * wait in infoList until their alpha has run out. The lists hold handles, so a note destroyed
 * elsewhere reads as empty and is passed over.
 */
#include "ui/floating.h"

#include <algorithm>

#include "engine/builtin_resources.h"
#include "engine/random.h"
#include "engine/renderers.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "ui/ui_assets.h"

namespace ui {
namespace {

// The background's atlas comes through the texture cache: loaded and waited for unless the cache
// holds it, then the sprite takes the cached atlas (none when the load failed) and its sprite.
engine::Routine DressBackground(engine::Handle<toolkit::Sprite> sprite, std::string atlas, std::string spriteName) {
  if (!Assets().CheckAtlas(atlas)) co_await Assets().LoadAtlas(atlas);
  // The sprite is looked up only after the wait, because it may have been destroyed while the
  // atlas was loading.
  toolkit::Sprite* s = sprite.Get();
  if (!s) co_return;
  s->atlasName = Assets().AtlasHeld(atlas) ? atlas : std::string();
  s->spriteName = std::move(spriteName);
}

}  // namespace

toolkit::Label* FloatingInfo::Label() {
  if (!label) label = engine::Handle<toolkit::Label>(gameObject().GetComponentInChildren<toolkit::Label>(true));
  return label.Get();
}

void FloatingInfo::Start() {
  if (!sprite) sprite = engine::Handle<toolkit::Sprite>(gameObject().GetComponentInChildren<toolkit::Sprite>(true));
  Label();
  StartCoroutine(DressBackground(sprite, atlasName, spriteName));
}

// alltime must not be zero. Reset(2, 50) gives transSpeed 0.5 and moveSpeed 25; in FixedOut the
// note then holds for about 2 seconds and fades over 2 more, since fixTime and alpha both run down
// from 1 at transSpeed.
void FloatingInfo::Reset(float alltime, float moveSize) {
  alpha = 1;
  fixTime = 1;
  transSpeed = 1 / alltime;
  moveSpeed = moveSize / alltime;
}

// Clearing delay gives the new phase its full time. At transSpeed 4 a fade takes 0.25 seconds.
// StopShow and FadeOut leave moveSpeed alone, so a note keeps the speed it had.
void FloatingInfo::SetState(FloatingState s) {
  state = s;
  delay = 0;
  switch (s) {
    case FloatingState::FadeIn: alpha = 0, transSpeed = 4, moveSpeed = 0; break;
    case FloatingState::StopShow: alpha = 1, transSpeed = 4; break;
    case FloatingState::FadeOut: alpha = 1, transSpeed = 4; break;
    case FloatingState::FixedOut: alpha = 1, fixTime = 1; break;
  }
  SetAlpha(alpha);
}

void FloatingInfo::SetAlpha(float a) {
  // Only the drawn value is clamped; the alpha field itself may run below 0 or above 1.
  float c = std::clamp(a, 0.0f, 1.0f);
  if (toolkit::Sprite* s = sprite.Get()) s->color.a = c;
  if (toolkit::Label* l = Label()) l->color.a = c;
}

bool FloatingInfo::isOutOfTime(float delta, float limit) {
  // The limit is tested before the time is added, so the ending call neither moves nor fades the
  // note. With steps of 0.2 and a limit of 0.5, delay goes 0.2, 0.4, 0.6 and the fourth call
  // returns true, as do later ones until SetState clears delay.
  if (delay > limit) return true;
  delay += delta;
  float dt = delta;
  auto move = [&] { transform().Translate({0, dt * moveSpeed, 0}, engine::Space::World); };
  switch (state) {
    case FloatingState::FixedOut:
      if (fixTime > 0) {
        fixTime -= dt * transSpeed;
      } else {
        alpha -= dt * transSpeed;
        SetAlpha(alpha);
      }
      break;
    case FloatingState::FadeOut:
      alpha -= dt * transSpeed;
      SetAlpha(alpha);
      move();
      break;
    case FloatingState::FadeIn:
      alpha += dt * transSpeed;
      SetAlpha(alpha);
      move();
      break;
    case FloatingState::StopShow:
      move();
      break;
  }
  return false;
}

void FloatingManager::Awake() {
  engine::BuiltinResources& res = engine::BuiltinResources::Current();
  tmpl = res.LoadTemplate("FixedPrefabs/FloatingInfo");
  fixTmpl = res.LoadTemplate("FixedPrefabs/FixFloatingInfo");
}

FloatingInfo* FloatingManager::Create(const std::string& info, bool addToFixed) {
  const engine::GameObject* t = addToFixed ? fixTmpl : tmpl;
  if (!t) return nullptr;
  engine::GameObject* obj = engine::Instantiate(*t, &gameObject());
  FloatingInfo* note = obj ? obj->GetComponent<FloatingInfo>() : nullptr;
  if (!note) return nullptr;
  if (toolkit::Label* l = note->Label()) l->text = info;
  if (addToFixed) infoList.emplace_front(note);
  return note;
}

void FloatingManager::Update() {
  float dt = engine::Time::Current().deltaTime();
  auto stepAll = [&](List& list, float limit, bool setSpeedFirst, bool setSpeedAfter) {
    bool any = false;
    for (auto& h : list) {
      FloatingInfo* n = h.Get();
      if (!n) continue;
      if (setSpeedFirst) n->moveSpeed = speed;
      any |= n->isOutOfTime(dt, limit);
      if (setSpeedAfter) n->moveSpeed = speed;
    }
    return any;
  };
  // New notes enter at the front, so the back is the oldest. At most one note leaves a queue per
  // frame; others past their limit report true again in the next.
  auto takeOldest = [](List& list) -> FloatingInfo* {
    while (!list.empty()) {
      engine::Handle<FloatingInfo> h = list.back();
      list.pop_back();
      if (h) return h.Get();
    }
    return nullptr;
  };
  if (stepAll(fadeInQueue, fadeInTime, true, false))
    if (FloatingInfo* n = takeOldest(fadeInQueue)) {
      n->SetState(FloatingState::StopShow);
      stopShowQueue.emplace_front(n);
    }
  if (stepAll(stopShowQueue, stopShowTime, false, true))
    if (FloatingInfo* n = takeOldest(stopShowQueue)) {
      n->SetState(FloatingState::FadeOut);
      if (n->moveSpeed <= 0) n->moveSpeed = 100;
      fadeOutQueue.emplace_front(n);
    }
  if (stepAll(fadeOutQueue, fadeOutTime, false, false))
    if (FloatingInfo* n = takeOldest(fadeOutQueue)) engine::DestroyImmediate(&n->gameObject());
  stepAll(infoList, 5, false, false);
}

void FloatingManager::FixedUpdate() {
  while (!infoList.empty() && !infoList.front()) infoList.pop_front();
  if (!infoList.empty() && infoList.front()->alpha <= 0) {
    engine::GameObject* obj = &infoList.front()->gameObject();
    infoList.pop_front();
    engine::DestroyImmediate(obj);
  }
  if (next > 0) {
    next -= engine::Time::Current().fixedDeltaTime();
  } else if (strList.empty()) {
    speed = 0;
  } else {
    std::string text = std::move(strList.front());
    strList.pop_front();
    FloatingInfo* note = Create(text, false);
    // Set before the null check, so a failed Create also uses up its interval, and its text is
    // dropped. numPerSec 10 gives 0.1 seconds; it must be above 0.
    next = 1 / numPerSec;
    if (!note) return;
    note->SetState(FloatingState::FadeIn);
    while (!fadeInQueue.empty() && !fadeInQueue.front()) fadeInQueue.pop_front();
    if (!fadeInQueue.empty()) {
      // The new note starts 30 below the youngest one still fading in, and the column rises 15 per
      // interval: with next at 0.1, speed is 150. The note joins the queue last, since front()
      // must still be the previous one here.
      glm::vec3 p = note->transform().position();
      p.y = fadeInQueue.front()->transform().position().y - 30;
      note->transform().SetPosition(p);
      speed = 15 / next;
    }
    fadeInQueue.emplace_front(note);
  }
}

toolkit::Label* RollingInfo::Label() {
  if (!label) label = engine::Handle<toolkit::Label>(gameObject().GetComponentInChildren<toolkit::Label>(true));
  return label.Get();
}

void RollingInfo::Start() {
  if (!sprite) sprite = engine::Handle<toolkit::Sprite>(gameObject().GetComponentInChildren<toolkit::Sprite>(true));
  Label();
  StartCoroutine(DressBackground(sprite, atlasName, spriteName));
}

void RollingInfo::AddText(std::string text) {
  infoList.push_back(std::move(text));
  // An empty info means that nothing is showing, so the text starts at once; otherwise it waits
  // for Update.
  if (info.empty()) {
    std::string first = std::move(infoList.front());
    infoList.pop_front();
    SetText(std::move(first));
  }
}

void RollingInfo::SetText(std::string text) {
  info = std::move(text);
  toolkit::Label* l = Label();
  if (l) {
    l->text = info;
    // The text goes in before Size() is read, for the width to be that of the new line. A width of
    // 200 gives endX -560, and Update moves on when x falls below -760.
    endX = -360.0f - static_cast<float>(l->Size().x);
    glm::vec3 p = l->transform().localPosition();
    l->transform().SetLocalPosition({startX, p.y, p.z});
  }
  gameObject().SetActive(true);
}

void RollingInfo::Update() {
  toolkit::Label* l = Label();
  if (info.empty() || !l) return;
  engine::Transform& t = l->transform();
  glm::vec3 p = t.localPosition();
  p.x -= engine::Time::Current().deltaTime() * moveSpeed;
  t.SetLocalPosition(p);
  if (p.x + static_cast<float>(l->Size().x) < endX) {
    if (infoList.empty()) {
      // Clearing info marks the strip idle, so the next AddText goes to SetText, which activates
      // the object again.
      info.clear();
      t.SetLocalPosition({startX, p.y, p.z});
      gameObject().SetActive(false);
    } else {
      std::string nextText = std::move(infoList.front());
      infoList.pop_front();
      SetText(std::move(nextText));
    }
  }
}

// The column step is 0.05 whatever the number of columns.
float WordsChangeBar::RandomColumn() const {
  return static_cast<float>(engine::Random::Current().Range(0, std::max(UCount, 1))) * 0.05f;
}

void WordsChangeBar::Apply() {
  if (!mater) return;
  // A template with no columns shows the whole strip rather than dividing by zero.
  float scale = 1.0f / static_cast<float>(std::max(UCount, 1));
  mater->SetVector("_MainTex_ST", {scale, 1, UVOffset.x, UVOffset.y});
}

void WordsChangeBar::Start() {
  if (auto* r = GetComponent<engine::Renderer>()) mater = r->material();
  UVOffset = {RandomColumn(), 1};
  Apply();
}

void WordsChangeBar::FixedUpdate() {
  if (++UStartTime >= URandTime) {
    UStartTime = 0;
    UVOffset.x = RandomColumn();
    Apply();
  }
  if (++VStartTime >= VRandTime) {
    VStartTime = 0;
    // From the starting 1, steps of 0.05 reach 0 after about 20 changes, or 400 fixed steps at
    // VRandTime 20; the clamp then holds it there.
    UVOffset.y = std::max(0.0f, UVOffset.y - AddSpeed);
    Apply();
  }
}

}  // namespace ui
