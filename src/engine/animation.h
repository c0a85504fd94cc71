// The clip player of models: named clips advanced on scaled time; a clip that does not loop ends
// at its length and the queued ones follow.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"

namespace engine {

// One named clip of a player.
struct AnimationState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float speed = 1;
  float time = 0;  // seconds into the clip
  bool playing = false;
  float length() const { return clip ? clip->length : 0; }
  bool loops() const { return clip && (clip->wrapMode == 2 || clip->wrapMode == 4 || clip->wrapMode == 8); }
};

class Animation : public Cloneable<Animation> {
 public:
  std::string TypeName() const override { return "Animation"; }
  void Start() override;
  void Update() override;

  // Adds (or replaces) the clip under `name`; states keep the order they were added in.
  void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
  AnimationState* GetState(std::string_view name);
  bool HasClip(std::string_view name) const;
  // Stops the others and plays `name` from its start; false (nothing changes) without that clip.
  bool Play(std::string_view name);
  bool Play() { return Play(clip); }
  // A headless cross-fade is an immediate switch.
  bool CrossFade(std::string_view name) { return Play(name); }
  // Plays `name` once every clip playing now has ended (at once when none plays).
  void CrossFadeQueued(std::string_view name);
  void Stop();
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;
  // The clip playing now, or "".
  std::string current() const;

  std::vector<AnimationState> states;
  std::string clip;  // the default clip
  bool playAutomatically = true;

 private:
  std::deque<std::string> queued_;
};

}  // namespace engine
