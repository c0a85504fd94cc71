// The clip player: named clips with lengths, wrap modes and speeds, played, cross-faded and
// queued on scaled time. Nothing is drawn; what the game reads back is which clip runs, how far
// it is, and the clip events, which call receivers of the object's components by name
// (SendMessage) when a clip's time passes them.
//
// What stays true:
//   - a clip advances only in the component's Update, by the frame's scaled time times its speed;
//     a time scale of 0 freezes every clip;
//   - a fade moves the faded-in clip's weight to 1 and every other running clip's to 0 over the
//     fade length; a clip whose weight reaches 0 stops;
//   - a queued clip starts once every clip running when it is due has completed (a clip that
//     plays once completes at its end and stops, a looping one completes at the end of its
//     current cycle, a clamped one when it reaches its end); Play, CrossFade and Stop drop
//     queued clips that have not started, so a new order is never followed by an old follow-up;
//   - each frame, after the clips advanced, every curve of every clip that advanced is evaluated
//     at its clip's time (ping-pong running back on odd cycles, a clip that ended at its end) and
//     the values meant for one field are mixed by the clips' weights: a total weight of 1 or more
//     is normalised, a smaller one blends from the field's rest value (its value when a curve
//     first wrote it) so that a clip fading in starts from the field's own value. A field no
//     advancing clip drives keeps its last value. Curve targets are found once per clip (a
//     missing object, component or field is skipped and logged once per curve); the frame
//     itself allocates nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/clip_curves.h"
#include "engine/object.h"

namespace engine {

enum class WrapMode : int { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
enum class QueueMode : int { CompleteOthers = 0, PlayNow = 2 };

// One clip as the player holds it: its own time, speed, weight and wrap mode.
class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
  float length() const { return clip_ ? clip_->length : 0.0f; }
  float time = 0;
  float speed = 1;
  float weight = 0;
  WrapMode wrapMode = WrapMode::Default;
  bool enabled = false;  // playing

 private:
  friend class Animation;
  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  float targetWeight_ = 0;
  float fadeSpeed_ = 0;  // weight per second; 0: no fade running
  bool completed_ = false;  // reached its end (or a cycle's end) in the last advance
  bool fresh_ = false;      // started and not yet advanced: events at time 0 are due
  bool backwards_ = false;  // a ping-pong clip on its way back
  bool sampled_ = false;    // advanced this frame: its curves are due at sampleTime_
  bool reported_ = false;   // its debug line since it started was written
  float sampleTime_ = 0;
  float sampleWeight_ = 0;
  const CurveClip* curves_ = nullptr;        // the clip as one with curves, if it is one
  const AnimationClip* boundClip_ = nullptr;  // the clip `channels_` were found for
  std::vector<int> channels_;                 // per curve: the player's channel, -1 skipped
};

class Animation : public Cloneable<Animation> {
 public:
  Animation() = default;
  Animation(const Animation& o);
  // A template gives the default clip, the flag, and its clips and their events as texts:
  // "clips": ["name:length:wrapMode"], "events": ["clip:time:function[:parameter]"], and the
  // clips' curves as records: "curves": [{"clip": "name", "path", "type", "field", "keys"}]
  // (clip_curves.h).
  void Describe(Fields& f) {
    f.Name("Animation");
    f.Field("clip", clip);
    f.Field("playAutomatically", playAutomatically);
    if (TemplateFields* t = f.reading()) ReadClips(*t);
  }

  // The default clip's name; played on enable when playAutomatically is set.
  std::string clip;
  bool playAutomatically = true;

  // Adds (or replaces) a clip under `name`; a clip without a name keeps the asset's name.
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  bool HasClip(std::string_view name) const { return GetState(name) != nullptr; }
  AnimationState* GetState(std::string_view name);
  const AnimationState* GetState(std::string_view name) const;

  // Plays the clip at full weight from its start and stops every other; false (nothing
  // changes) when there is no such clip.
  bool Play(std::string_view name);
  bool Play() { return Play(clip); }
  // Fades the clip in over `fadeLength` seconds and the others out.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  // Queues the clip to be cross-faded in (or, PlayNow, at once) after the running ones;
  // `speed` becomes the clip's speed when the queued play starts. False when there is no such
  // clip.
  bool CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                       QueueMode mode = QueueMode::CompleteOthers, float speed = 1.0f);
  bool PlayQueued(std::string_view name, QueueMode mode = QueueMode::CompleteOthers, float speed = 1.0f);
  void Stop();
  void Stop(std::string_view name);

  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  size_t queuedCount() const { return queue_.size(); }
  // Every clip's state, in the order the clips were added.
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }
  // The running clip with the highest target weight (the one faded in last), or empty.
  std::string current() const;

  void OnEnable() override;
  void Update() override;

 private:
  void ReadClips(TemplateFields& f);
  struct Queued {
    std::string name;
    float fade = 0;
    float speed = 1;
    bool play = false;  // PlayQueued rather than CrossFadeQueued
  };
  void StartState(AnimationState& s, float fadeLength);
  void Advance(AnimationState& s, float dt);
  void StartDueQueued();
  // Mixes and writes the curves of the clips that advanced this frame.
  void WriteCurves();
  void Bind(AnimationState& s);
  void Report(const AnimationState& s) const;

  // One animated field and this frame's mix of the values meant for it.
  struct Channel {
    CurveTarget target;
    float rest = 0;
    float weight = 0;
    float sum = 0;
  };
  std::vector<Channel> channels_;  // never copied: a copy finds its own
  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<Queued> queue_;
  std::vector<AnimationEvent> events_;  // passed in this step, sent at its end
};

// A clip given in a component's template field as "name:length:wrapMode" (as a clip player
// lists its clips) or, with curves and events, as a clip record with its "name"
// (clip_curves.h); a list field gives several texts. A malformed clip fails the read.
void ClipField(Fields& f, std::string_view key, std::shared_ptr<const AnimationClip>& clip);
// The record form alone: false (nothing read) when `key` is not a record; a bad one fails `t`.
bool ClipRecordField(TemplateFields& t, std::string_view key, std::shared_ptr<CurveClip>& clip);
void ClipListField(Fields& f, std::string_view key, std::vector<std::shared_ptr<const AnimationClip>>& clips);

}  // namespace engine
