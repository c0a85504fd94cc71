#include "engine/animation.h"

#include "engine/time.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
  if (AnimationState* s = GetState(name)) {
    s->clip = std::move(c);
    return;
  }
  AnimationState s;
  s.name = name;
  s.clip = std::move(c);
  states.push_back(std::move(s));
}

AnimationState* Animation::GetState(std::string_view name) {
  for (AnimationState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animation::HasClip(std::string_view name) const {
  for (const AnimationState& s : states)
    if (s.name == name) return true;
  return false;
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = GetState(name);
  if (!target) return false;
  for (AnimationState& s : states) s.playing = false;
  queued_.clear();
  target->playing = true;
  target->time = 0;
  return true;
}

void Animation::CrossFadeQueued(std::string_view name) {
  if (!HasClip(name)) return;
  if (!isPlaying()) {
    Play(name);
    return;
  }
  queued_.emplace_back(name);
}

void Animation::Stop() {
  for (AnimationState& s : states) s.playing = false;
  queued_.clear();
}

bool Animation::IsPlaying(std::string_view name) const {
  for (const AnimationState& s : states)
    if (s.name == name) return s.playing;
  return false;
}

bool Animation::isPlaying() const {
  for (const AnimationState& s : states)
    if (s.playing) return true;
  return false;
}

std::string Animation::current() const {
  for (const AnimationState& s : states)
    if (s.playing) return s.name;
  return {};
}

void Animation::Start() {
  if (playAutomatically && !clip.empty() && !isPlaying()) Play(clip);
}

void Animation::Update() {
  float dt = Time::Current().deltaTime();
  bool ended = false;
  for (AnimationState& s : states) {
    if (!s.playing) continue;
    s.time += dt * s.speed;
    if (!s.loops() && s.time >= s.length()) {
      s.playing = false;
      ended = true;
    }
  }
  if (!ended || isPlaying() || queued_.empty()) return;
  std::string next = std::move(queued_.front());
  queued_.pop_front();
  std::deque<std::string> rest = std::move(queued_);
  Play(next);
  queued_ = std::move(rest);
}

}  // namespace engine
