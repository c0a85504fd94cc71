// Frame time of one engine run. Scaled time follows the time scale (0 freezes it, 2 doubles it);
// unscaled and real time ignore it. All values are seconds. The engine advances it, once a frame,
// by the frame driver's delta (real clock or simulated).
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float kDefaultFixedDeltaTime = 0.05f;
  static constexpr int kDefaultTargetFrameRate = 30;
  // A frame longer than this (a stall, a debugger) counts as this long for scaled time and fixed
  // steps, so one hitch cannot start a burst of hundreds of fixed steps.
  static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;
  static constexpr int kMaxFixedStepsPerFrame = 1000;

  // The time of the live engine (Engine::Current().time()).
  static Time& Current();

  // Scaled delta of this frame; inside a fixed step it is the fixed delta.
  float deltaTime() const;
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  // Scaled time up to and including this frame; inside a fixed step the time of that step.
  float time() const;
  // Scaled time of this frame, also inside fixed steps (what timed waits and delays count on).
  double timeAsDouble() const { return time_; }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  double unscaledTimeAsDouble() const { return unscaledTime_; }
  // Time since the engine started on the driver's clock (real or simulated), as of this frame.
  float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
  double realtimeAsDouble() const { return realtime_; }
  // Frames begun so far; the first frame is frame 1 (0 before any frame).
  int64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  // Negative values are refused (kept at 0).
  void SetTimeScale(float scale);
  float fixedDeltaTime() const { return fixedDelta_; }
  // Values <= 0 are refused (logged, unchanged).
  void SetFixedDeltaTime(float seconds);
  float maximumDeltaTime() const { return maxDelta_; }
  void SetMaximumDeltaTime(float seconds);
  // Frames per second the real-clock driver sleeps to; <= 0 means uncapped. Also the frame length
  // of Engine::RunFor on the simulated clock.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  bool inFixedTimeStep() const { return inFixed_; }

 private:
  friend class Engine;
  // Starts a frame of `unscaled` seconds; returns the number of fixed steps now due.
  int BeginFrame(double unscaled);
  void BeginFixedStep();
  void EndFixedStep();
  // The real-clock driver sets real time from its clock; otherwise frames advance it.
  void SetRealtime(double seconds) {
    realClock_ = true;
    realtime_ = seconds;
  }

  double unscaledDelta_ = 0;
  double scaledDelta_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  double realtime_ = 0;
  int64_t frameCount_ = 0;
  float timeScale_ = 1;
  float fixedDelta_ = kDefaultFixedDeltaTime;
  float maxDelta_ = kDefaultMaximumDeltaTime;
  int targetFrameRate_ = kDefaultTargetFrameRate;
  bool inFixed_ = false;
  bool realClock_ = false;
};

}  // namespace engine
