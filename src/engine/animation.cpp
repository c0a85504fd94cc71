/*
 * Steps named clips through time, mixes their curves into component fields and sends the events
 * they pass. Orders such as Play or CrossFade only change states_ and queue_; the work happens in
 * Update, which moves fades, advances the running clips, starts a queued clip if one is due,
 * writes the curves and sends events last. Advance leaves a sample time and weight in the state
 * for WriteCurves to consume, so a clip that ends in between still gets its last values written.
 * The parsing functions at the end build clips from template texts or records.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/text.h"
#include "engine/time.h"

namespace engine {

// States are copied one by one with their time, weight and running flag, so a playing clip runs on
// in the copy independently, while the clip asset stays shared. A null boundClip_ makes the copy's
// first WriteCurves look up targets on its own object.
Animation::Animation(const Animation& o)
    : Cloneable<Animation>(o), clip(o.clip), playAutomatically(o.playAutomatically), queue_(o.queue_) {
  for (const auto& s : o.states_) {
    states_.push_back(std::make_unique<AnimationState>(*s));
    states_.back()->boundClip_ = nullptr;  // the targets were the original's
    states_.back()->channels_.clear();
  }
}

// A known name keeps its state object, so pointers from GetState stay valid and the clip keeps its
// speed, weight and running flag; only the asset, wrap mode and position change. A null clip is
// ignored.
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
  // A plain pointer into the asset that clip_ keeps alive; it is null for a clip that is not a
  // CurveClip, and WriteCurves then skips the state.
  s->curves_ = dynamic_cast<const CurveClip*>(s->clip_.get());
  s->wrapMode = static_cast<WrapMode>(s->clip_->wrapMode);
  s->time = 0;
  s->backwards_ = false;
}

// Destroys the state, so pointers to it from GetState must not be used afterwards.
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

// Only a stopped clip is rewound. One already running keeps its time, so ordering it again each
// frame does not restart it, and a fade goes on from its present weight.
void Animation::StartState(AnimationState& s, float fadeLength) {
  if (!s.enabled) {
    s.time = 0;
    s.fresh_ = true;
    s.backwards_ = false;
    s.reported_ = false;
    s.weight = fadeLength > 0 ? 0.0f : 1.0f;
  }
  s.enabled = true;
  s.completed_ = false;
  s.targetWeight_ = 1;
  // A fade of 0.25 s gives 4 weight units per second; a clip already at weight 0.5 therefore
  // arrives after 0.125 s.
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
  // PlayNow starts the clip without clearing queue_, unlike CrossFade, so entries already waiting
  // still follow.
  if (mode == QueueMode::PlayNow) {
    s->speed = speed;
    StartState(*s, fadeLength);
    return true;
  }
  // The speed waits in the entry because the same clip may still be running at another speed.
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

// Entries in queue_ stay, unlike in Stop without a name, so a waiting clip can start once nothing
// else holds it back.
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

// On equal target weights the clip added first wins, since only a strictly greater weight replaces
// the best.
std::string Animation::current() const {
  const AnimationState* best = nullptr;
  for (const auto& s : states_)
    if (s->enabled && (best == nullptr || s->targetWeight_ > best->targetWeight_)) best = s.get();
  return best != nullptr ? best->name_ : std::string();
}

void Animation::OnEnable() {
  if (playAutomatically && !clip.empty() && !isPlaying()) Play(clip);
}

// Moves one clip by dt, gathers the events passed and records the sample for WriteCurves. It must
// run after the fade step in Update, so that sampleWeight_ holds this frame's weight.
void Animation::Advance(AnimationState& s, float dt) {
  const float len = s.length();
  const float prev = s.time;
  const bool fresh = s.fresh_;  // a clip at its start also fires the events at time 0
  s.fresh_ = false;
  s.time += dt * s.speed;
  s.completed_ = false;
  s.sampled_ = true;
  s.sampleWeight_ = s.weight;  // before an end stops the clip: its last values are due
  // Events are collected straight into this step's list, in the order they are passed.
  const bool hasEvents = s.clip_ && !s.clip_->events.empty();
  // The window leaves out its start and includes its end, so an event lying exactly on a frame
  // boundary fires once, not in both frames.
  auto collect = [&](float from, float to, bool includeFrom) {
    if (!hasEvents) return;
    for (const AnimationEvent& e : s.clip_->events)
      if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) events_.push_back(e);
  };
  // A clip without a length stays in this branch: it never completes or wraps, and the divisions
  // by len below are not reached.
  if (len <= 0 || s.time < len) {
    collect(prev, s.time, fresh);
  } else {
    collect(prev, len, fresh);
    s.completed_ = true;
    switch (s.wrapMode) {
      case WrapMode::Loop:
      case WrapMode::PingPong: {
        // An odd number of whole cycles passed turns a ping-pong clip around.
        if (s.wrapMode == WrapMode::PingPong && std::fmod(std::floor(s.time / len), 2.0f) == 1.0f)
          s.backwards_ = !s.backwards_;
        // With length 1, a step from 0.9 to 1.2 first collects events after 0.9 up to 1, then
        // wraps to 0.2 and collects those from 0 to 0.2.
        s.time = std::fmod(s.time, len);
        collect(0, s.time, true);
        break;
      }
      case WrapMode::ClampForever:
        // The clip stays enabled and is sampled at its end every frame, completing again each
        // time; its end events do not repeat, because the next window starts at len.
        s.time = len;
        break;
      default:
        // A clip that plays once stops here, yet sampled_ and sampleWeight_ are already set, so
        // its values at len are still written this frame. The return keeps sampleTime_ from being
        // overwritten with the reset time.
        s.enabled = false;
        s.time = 0;
        s.weight = 0;
        s.sampleTime_ = len;
        return;
    }
  }
  // Time itself always counts up within a cycle; only the sample is mirrored. With length 2,
  // reaching 2.5 turns the clip around, leaves time at 0.5 and samples at 1.5.
  s.sampleTime_ = s.backwards_ && s.wrapMode == WrapMode::PingPong ? len - s.time : s.time;
}

// Needs curves_ to be set, which WriteCurves checks first. Curves whose target is not found keep
// -1 and are passed over until the state is bound again.
void Animation::Bind(AnimationState& s) {
  s.boundClip_ = s.clip_.get();
  s.channels_.assign(s.curves_->curves.size(), -1);
  for (size_t i = 0; i < s.curves_->curves.size(); ++i) {
    const ClipCurve& curve = s.curves_->curves[i];
    CurveTarget target;
    std::string why;
    if (!target.Bind(gameObject(), curve, why)) {
      if (!curve.reported) {
        curve.reported = true;
        log::Warn("clip '{}' on '{}': curve {}.{} skipped: {}", s.clip_->name(), gameObject().name(), curve.type,
                  curve.field, why);
      }
      continue;
    }
    // Clips driving the same field must share one slot, or their values would overwrite each other
    // instead of being mixed. States hold indexes, not pointers, because channels_ may move when
    // it grows.
    int slot = -1;
    for (size_t c = 0; c < channels_.size() && slot < 0; ++c)
      if (channels_[c].target.alive() && channels_[c].target.SameField(target)) slot = static_cast<int>(c);
    if (slot < 0) {
      // A slot whose field is gone is taken again, so a player fed new targets stays small.
      for (size_t c = 0; c < channels_.size() && slot < 0; ++c)
        if (!channels_[c].target.alive()) slot = static_cast<int>(c);
      if (slot < 0) {
        slot = static_cast<int>(channels_.size());
        channels_.emplace_back();
      }
      // The rest value is read only when the slot is filled; a clip joining later finds the field
      // already animated and must not take that value as rest.
      channels_[slot] = Channel{target, target.Read(), 0, 0};
    }
    s.channels_[i] = slot;
  }
}

void Animation::Report(const AnimationState& s) const {
  std::string fields;
  for (size_t i = 0; i < s.channels_.size(); ++i) {
    if (s.channels_[i] < 0) continue;
    const ClipCurve& c = s.curves_->curves[i];
    fields += fmt::format("{}{}.{} [", fields.empty() ? "" : ", ", c.type, c.field);
    for (size_t k = 0; k < c.curve.keys().size(); ++k)
      fields += fmt::format("{}{:g}", k ? " " : "", c.curve.keys()[k].value);
    fields += "]";
  }
  if (fields.empty()) return;
  const Transform* parent = transform().parent();
  log::Debug("clip '{}' on '{}{}' writes {}", s.name_, parent ? parent->gameObject().name() + "/" : "",
             gameObject().name(), fields);
}

// A first pass drops samples without curves, binds where the clip changed and counts what is due;
// the values are written after that.
void Animation::WriteCurves() {
  AnimationState* only = nullptr;
  int due = 0;
  for (auto& p : states_) {
    AnimationState& s = *p;
    if (!s.sampled_) continue;
    if (!s.curves_ || s.curves_->curves.empty()) {
      s.sampled_ = false;
      continue;
    }
    if (s.boundClip_ != s.clip_.get()) Bind(s);
    if (!s.reported_) {
      s.reported_ = true;
      if (log::DebugEnabled()) Report(s);
    }
    only = &s;
    ++due;
  }
  if (due == 0) return;
  // One clip at full weight (the usual case) writes its values as they are.
  if (due == 1 && only->sampleWeight_ >= 1) {
    // Clearing the flag keeps a clip that has just stopped from being written again next frame.
    only->sampled_ = false;
    const std::vector<ClipCurve>& curves = only->curves_->curves;
    for (size_t i = 0; i < curves.size(); ++i)
      if (const int c = only->channels_[i]; c >= 0)
        if (const CurveTarget& t = channels_[static_cast<size_t>(c)].target; t.alive())
          t.Write(curves[i].curve.Evaluate(only->sampleTime_));
    return;
  }
  // Channels left at weight 0 are skipped below, which is how an undriven field keeps its last
  // value.
  for (Channel& c : channels_) c.weight = c.sum = 0;
  for (auto& p : states_) {
    AnimationState& s = *p;
    if (!s.sampled_) continue;
    s.sampled_ = false;
    const std::vector<ClipCurve>& curves = s.curves_->curves;
    for (size_t i = 0; i < curves.size(); ++i) {
      const int c = s.channels_[i];
      if (c < 0) continue;
      Channel& ch = channels_[static_cast<size_t>(c)];
      ch.weight += s.sampleWeight_;
      ch.sum += s.sampleWeight_ * curves[i].curve.Evaluate(s.sampleTime_);
    }
  }
  for (Channel& c : channels_) {
    if (c.weight <= 0 || !c.target.alive()) continue;
    // Weights 0.75 and 0.25 with values 10 and 20 give 12.5. A lone clip at weight 0.25 with value
    // 20 over a rest of 4 gives 3 + 5 = 8.
    c.target.Write(c.weight >= 1 ? c.sum / c.weight : c.rest * (1 - c.weight) + c.sum);
  }
}

// Starts at most one entry per frame, and the next then waits for that clip to complete. Clips
// fading out have target weight 0 and do not hold up the queue.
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

// A queued clip starts after the advance loop, so its own first step comes in the next frame.
void Animation::Update() {
  const float dt = Time::Current().deltaTime();
  for (size_t i = 0; i < states_.size(); ++i) {
    AnimationState& s = *states_[i];
    if (!s.enabled) continue;
    if (s.fadeSpeed_ > 0) {
      const float step = s.fadeSpeed_ * dt;
      // Landing on the target once it is within one step keeps the weight from overshooting and
      // swinging around it.
      if (std::fabs(s.targetWeight_ - s.weight) <= step) {
        s.weight = s.targetWeight_;
        s.fadeSpeed_ = 0;
        // A clip faded out is skipped before Advance, so it passes no events and writes no curves
        // in this frame.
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
  WriteCurves();
  // Receivers may play, add or remove clips: they run once this player's own step is done.
  if (events_.empty()) return;
  // The list holds copies, so events already passed are still sent if a receiver stops or removes
  // their clip.
  std::vector<AnimationEvent> due = std::move(events_);
  events_.clear();
  for (const AnimationEvent& e : due) {
    MessageArg arg;
    if (!e.stringParameter.empty()) arg = e.stringParameter;
    gameObject().SendMessage(e.functionName, arg);
  }
}

namespace {
// The whole text must be a number: "1.5" passes, while "1.5s" and an empty text fail. The value in
// out counts only when the result is true.
bool Number(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end != nullptr && *end == '\0';
}
}  // namespace

// "run:0.8:2" gives a clip named run, 0.8 long, that loops. Malformed text gives null, and the
// callers report it.
std::shared_ptr<CurveClip> ParseClip(const std::string& text) {
  const auto parts = Split(text, ':');
  float length = 0, wrap = 0;
  if (parts.size() != 3 || parts[0].empty() || !Number(parts[1], length) || !Number(parts[2], wrap)) return nullptr;
  auto clip = std::make_shared<CurveClip>(parts[0]);
  clip->length = length;
  clip->wrapMode = static_cast<int>(wrap);
  return clip;
}

void ClipListField(Fields& f, std::string_view key, std::vector<std::shared_ptr<const AnimationClip>>& clips) {
  TemplateFields* t = f.reading();
  if (t == nullptr) return;
  // The marker tells a key that is absent, which keeps the present list, from one given as an
  // empty list, which clears it.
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

// True means only that the key held a record; clip stays as it was if the record had no name, so
// callers must check it.
bool ClipRecordField(TemplateFields& t, std::string_view key, std::shared_ptr<CurveClip>& clip) {
  if (!t.IsRecord(key)) return false;
  t.GetRecord(key, [&](TemplateFields& r) {
    std::string name;
    r.Get("name", name);
    if (name.empty()) return r.Fail("a clip without its name");
    auto made = std::make_shared<CurveClip>(name);
    ReadClipRecord(r, *made);
    clip = std::move(made);
  });
  return true;
}

void ClipField(Fields& f, std::string_view key, std::shared_ptr<const AnimationClip>& clip) {
  TemplateFields* t = f.reading();
  if (t == nullptr) return;
  if (std::shared_ptr<CurveClip> made; ClipRecordField(*t, key, made)) {
    if (made) clip = std::move(made);
    return;
  }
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
  // Clips stay editable here while curves and events are added by name; the player receives them
  // only at the end, so a bad clip or event text returns before any is added.
  std::map<std::string, std::shared_ptr<CurveClip>, std::less<>> made;
  for (const std::string& c : clips) {
    auto clip = ParseClip(c);
    if (!clip) return f.Fail("clip '" + c + "' is not name:length:wrapMode");
    made[clip->name()] = clip;
  }
  f.GetRecords("curves", [&](TemplateFields& r) {
    std::string name;
    r.Get("clip", name);
    auto it = made.find(name);
    if (it == made.end()) return r.Fail("curve of '" + name + "', which is no listed clip");
    ReadCurveRecord(r, *it->second);
  });
  for (const std::string& e : events) {
    const auto parts = Split(e, ':');
    float time = 0;
    if (parts.size() < 3 || parts.size() > 4 || !made.count(parts[0]) || !Number(parts[1], time))
      return f.Fail("event '" + e + "' is not clip:time:function[:parameter] of a listed clip");
    made[parts[0]]->events.push_back({time, parts[2], parts.size() == 4 ? parts[3] : std::string()});
  }
  // Walking the template's list rather than the map adds clips in listed order instead of by name.
  // For a name listed twice, the later text counts.
  for (const std::string& c : clips) {
    const std::string name = Split(c, ':')[0];
    auto& ev = made[name]->events;
    // Advance collects events in list order, so they must be sorted by time; the stable sort keeps
    // events of equal time in template order.
    std::stable_sort(ev.begin(), ev.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
    AddClip(made[name], name);
  }
}

}  // namespace engine
