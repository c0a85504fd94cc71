// The cutscene sequencer as data: a sequence runs for its length on scaled time while playing and
// not paused, and reports once when it reaches its end. Actor track groups name the objects its
// tracks animate; nothing is animated here.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

namespace engine {

class ActorTrackGroup : public Cloneable<ActorTrackGroup> {
 public:
  Handle<GameObject> Actor;
  void Describe(Fields& f) { f.Name("ActorTrackGroup").Handle(Actor); }
};

class MultiActorTrackGroup : public Cloneable<MultiActorTrackGroup> {
 public:
  std::vector<Handle<GameObject>> Actors;
  void Describe(Fields& f) { f.Name("MultiActorTrackGroup").Handle(Actors); }
};

class Cutscene : public Cloneable<Cutscene> {
 public:
  float Duration = 0;  // seconds
  float RunningTime = 0;
  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  void Play();
  void Pause();
  void Stop();
  void Update() override;
  // Called once each time the sequence reaches its end; not on Stop.
  std::function<void()> CutsceneFinished;
  void Describe(Fields& f) { f.Name("Cutscene").Field("Duration", Duration); }

 private:
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace engine
