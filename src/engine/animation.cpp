#include "engine/animation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/object_template.h"
#include "engine/text.h"
#include "engine/time.h"

namespace engine {

Animation::Animation(const Animation& o)
    : Cloneable<Animation>(o), clip(o.clip), playAutomatically(o.playAutomatically), queue_(o.queue_) {
  for (const auto& s : o.states_) states_.push_back(std::make_unique<AnimationState>(*s));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> c, std::string name) {
  if (!c) return;
  if (name.empty()) name = c->name();
  AnimationState* s = GetState(name);
  if (s == nullptr) {
    states_.push_back(std::make_unique<AnimationState>());
    s = states_.back().get();
    s->name_ = name;
  }
  s->clip_ = std::move(c);
  s->wrapMode = static_cast<WrapMode>(s->clip_->wrapMode);
  s->time = 0;
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(states_, [&](const auto& s) { return s->name_ == name; });
  std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
}

AnimationState* Animation::GetState(std::string_view name) {
  for (auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

const AnimationState* Animation::GetState(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

void Animation::StartState(AnimationState& s, float fadeLength) {
  if (!s.enabled) {
    s.time = 0;
    s.fresh_ = true;
    s.weight = fadeLength > 0 ? 0.0f : 1.0f;
  }
  s.enabled = true;
  s.completed_ = false;
  s.targetWeight_ = 1;
  s.fadeSpeed_ = fadeLength > 0 ? 1.0f / fadeLength : 0.0f;
  if (fadeLength <= 0) s.weight = 1;
  for (auto& o : states_) {
    if (o.get() == &s || !o->enabled) continue;
    if (fadeLength > 0) {
      o->targetWeight_ = 0;
      o->fadeSpeed_ = 1.0f / fadeLength;
    } else {
      o->enabled = false;
      o->time = 0;
      o->weight = 0;
    }
  }
}

bool Animation::Play(std::string_view name) {
  AnimationState* s = GetState(name);
  if (s == nullptr) return false;
  queue_.clear();
  StartState(*s, 0);
  return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
  AnimationState* s = GetState(name);
  if (s == nullptr) return false;
  queue_.clear();
  StartState(*s, fadeLength);
  return true;
}

bool Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode mode, float speed) {
  AnimationState* s = GetState(name);
  if (s == nullptr) return false;
  if (mode == QueueMode::PlayNow) {
    s->speed = speed;
    StartState(*s, fadeLength);
    return true;
  }
  queue_.push_back({std::string(name), fadeLength, speed, false});
  return true;
}

bool Animation::PlayQueued(std::string_view name, QueueMode mode, float speed) {
  AnimationState* s = GetState(name);
  if (s == nullptr) return false;
  if (mode == QueueMode::PlayNow) {
    s->speed = speed;
    StartState(*s, 0);
    return true;
  }
  queue_.push_back({std::string(name), 0, speed, true});
  return true;
}

void Animation::Stop() {
  queue_.clear();
  for (auto& s : states_) s->enabled = false, s->time = 0, s->weight = 0, s->fadeSpeed_ = 0;
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) s->enabled = false, s->time = 0, s->weight = 0, s->fadeSpeed_ = 0;
}

bool Animation::isPlaying() const {
  for (const auto& s : states_)
    if (s->enabled) return true;
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = GetState(name);
  return s != nullptr && s->enabled;
}

std::string Animation::current() const {
  const AnimationState* best = nullptr;
  for (const auto& s : states_)
    if (s->enabled && (best == nullptr || s->targetWeight_ > best->targetWeight_)) best = s.get();
  return best != nullptr ? best->name_ : std::string();
}

void Animation::OnEnable() {
  if (playAutomatically && !clip.empty() && !isPlaying()) Play(clip);
}

void Animation::Advance(AnimationState& s, float dt) {
  const float len = s.length();
  const float prev = s.time;
  const bool fresh = s.fresh_;  // a clip at its start also fires the events at time 0
  s.fresh_ = false;
  s.time += dt * s.speed;
  s.completed_ = false;
  std::vector<const AnimationEvent*> due;
  auto collect = [&](float from, float to, bool includeFrom) {
    if (!s.clip_) return;
    for (const AnimationEvent& e : s.clip_->events)
      if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) due.push_back(&e);
  };
  if (len <= 0 || s.time < len) {
    collect(prev, s.time, fresh);
  } else {
    collect(prev, len, fresh);
    s.completed_ = true;
    switch (s.wrapMode) {
      case WrapMode::Loop:
      case WrapMode::PingPong:
        s.time = std::fmod(s.time, len);
        collect(0, s.time, true);
        break;
      case WrapMode::ClampForever:
        s.time = len;
        break;
      default:
        s.enabled = false;
        s.time = 0;
        s.weight = 0;
        break;
    }
  }
  for (const AnimationEvent* e : due) events_.push_back(*e);
}

void Animation::StartDueQueued() {
  if (queue_.empty()) return;
  for (const auto& s : states_)
    if (s->enabled && s->targetWeight_ > 0 && !s->completed_) return;
  Queued q = queue_.front();
  queue_.erase(queue_.begin());
  AnimationState* s = GetState(q.name);
  if (s == nullptr) return;
  s->speed = q.speed;
  if (s->enabled && s->completed_) s->enabled = false;  // a finished clip queued after itself restarts
  StartState(*s, q.play ? 0 : q.fade);
}

void Animation::Update() {
  const float dt = Time::Current().deltaTime();
  for (size_t i = 0; i < states_.size(); ++i) {
    AnimationState& s = *states_[i];
    if (!s.enabled) continue;
    if (s.fadeSpeed_ > 0) {
      const float step = s.fadeSpeed_ * dt;
      if (std::fabs(s.targetWeight_ - s.weight) <= step) {
        s.weight = s.targetWeight_;
        s.fadeSpeed_ = 0;
        if (s.targetWeight_ == 0) {
          s.enabled = false;
          s.time = 0;
          continue;
        }
      } else {
        s.weight += s.targetWeight_ > s.weight ? step : -step;
      }
    }
    Advance(s, dt);
  }
  StartDueQueued();
  // Receivers may play, add or remove clips: they run once this player's own step is done.
  std::vector<AnimationEvent> due = std::move(events_);
  events_.clear();
  for (const AnimationEvent& e : due) {
    MessageArg arg;
    if (!e.stringParameter.empty()) arg = e.stringParameter;
    gameObject().SendMessage(e.functionName, arg);
  }
}

namespace {
bool Number(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end != nullptr && *end == '\0';
}
}  // namespace

std::shared_ptr<AnimationClip> ParseClip(const std::string& text) {
  const auto parts = Split(text, ':');
  float length = 0, wrap = 0;
  if (parts.size() != 3 || parts[0].empty() || !Number(parts[1], length) || !Number(parts[2], wrap)) return nullptr;
  auto clip = std::make_shared<AnimationClip>(parts[0]);
  clip->length = length;
  clip->wrapMode = static_cast<int>(wrap);
  return clip;
}

void ClipListField(Fields& f, std::string_view key, std::vector<std::shared_ptr<const AnimationClip>>& clips) {
  TemplateFields* t = f.reading();
  if (t == nullptr) return;
  std::vector<std::string> texts{"\x01"};
  t->Get(key, texts);
  if (texts.size() == 1 && texts[0] == "\x01") return;  // not in the template
  clips.clear();
  for (const std::string& c : texts) {
    auto clip = ParseClip(c);
    if (!clip) return t->Fail("clip '" + c + "' is not name:length:wrapMode");
    clips.push_back(std::move(clip));
  }
}

void ClipField(Fields& f, std::string_view key, std::shared_ptr<const AnimationClip>& clip) {
  TemplateFields* t = f.reading();
  if (t == nullptr) return;
  std::string text = "\x01";
  t->Get(key, text);
  if (text == "\x01") return;
  auto made = ParseClip(text);
  if (!made) return t->Fail("clip '" + text + "' is not name:length:wrapMode");
  clip = std::move(made);
}

void Animation::ReadClips(TemplateFields& f) {
  std::vector<std::string> clips, events;
  f.Get("clips", clips);
  f.Get("events", events);
  std::map<std::string, std::shared_ptr<AnimationClip>> made;
  for (const std::string& c : clips) {
    auto clip = ParseClip(c);
    if (!clip) return f.Fail("clip '" + c + "' is not name:length:wrapMode");
    made[clip->name()] = clip;
  }
  for (const std::string& e : events) {
    const auto parts = Split(e, ':');
    float time = 0;
    if (parts.size() < 3 || parts.size() > 4 || !made.count(parts[0]) || !Number(parts[1], time))
      return f.Fail("event '" + e + "' is not clip:time:function[:parameter] of a listed clip");
    made[parts[0]]->events.push_back({time, parts[2], parts.size() == 4 ? parts[3] : std::string()});
  }
  for (const std::string& c : clips) {
    const std::string name = Split(c, ':')[0];
    auto& ev = made[name]->events;
    std::stable_sort(ev.begin(), ev.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
    AddClip(made[name], name);
  }
}

}  // namespace engine
