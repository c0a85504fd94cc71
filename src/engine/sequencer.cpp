#include "engine/sequencer.h"

#include "engine/time.h"

namespace engine {

void Cutscene::Play() {
  if (!playing_) RunningTime = 0;
  playing_ = true;
  paused_ = false;
}

void Cutscene::Pause() {
  if (playing_) paused_ = true;
}

void Cutscene::Stop() {
  playing_ = false;
  paused_ = false;
  RunningTime = 0;
}

void Cutscene::Update() {
  if (!playing_ || paused_) return;
  RunningTime += Time::Current().deltaTime();
  if (RunningTime < Duration) return;
  RunningTime = Duration;
  playing_ = false;
  // The handler may destroy this sequence's object: nothing of it is read afterwards.
  if (CutsceneFinished) {
    auto done = CutsceneFinished;
    done();
  }
}

}  // namespace engine
