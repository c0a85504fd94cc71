// The owning context of one engine run: the scene, time, deferred routines, the random source,
// built-in resources, the application facts, stored preferences and web requests, and the frame
// driver. Construct one per run (the client) or per test; the newest live Engine is Current(),
// and destroying it restores the one before (so nothing leaks between tests).
//
// One frame, always in this order:
//   0. key presses reported since the last frame become this frame's
//   1. poll async services (web requests, then bundle fetches and asset loads)
//   2. pending starts of objects created between frames
//   3. due fixed steps: as many FixedUpdate passes as whole fixed deltas of scaled time have
//      accumulated (none while the time scale is 0)
//   4. Update
//   5. LateUpdate, then the render step (cameras hand their images to their image effects)
//   6. routines (resume those whose wait is over)
//   7. end-of-frame destroys (Destroy, and delayed destroys that are due)
//   8. pending starts: components created during this frame start here, before their first Update
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/builtin_resources.h"
#include "engine/keys.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace engine {

class Application;
class Preferences;
class WebRequests;
class BundleCache;
class Rendering;

struct EngineOptions {
  // Folder of the package (the read-only assets shipped with the client).
  std::string packageFolder;
  // Folder for files the client writes (preferences database, patches); created if missing.
  // Empty: a fresh temporary folder, removed with the engine (what tests want).
  std::string persistentDataFolder;
  uint32_t randomSeed = 5489u;
  // The other application facts (device model, editor flag, screen, reachability); its two
  // folders are ignored in favour of the fields above.
  ApplicationOptions device;
};

// The preferences database inside the persistent data folder.
inline constexpr const char* kPreferencesFile = "preferences.db";

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The live engine; aborts with an error line when there is none.
  static Engine& Current();
  static Engine* CurrentOrNull();

  const EngineOptions& options() const { return options_; }
  Scene& scene() { return *scene_; }
  Time& time() { return time_; }
  Keys& keys() { return keys_; }
  Routines& routines() { return *routines_; }
  Random& random() { return random_; }
  BuiltinResources& resources() { return *resources_; }
  Application& application();
  Preferences& preferences();
  WebRequests& webRequests();
  // Bundles fetched by address and version; stored copies under "bundlecache/" of the
  // persistent data folder.
  BundleCache& bundles();
  // Render textures, shaders, the blit log, the scene's light and fog settings.
  Rendering& rendering();

  // Simulated clock: one frame of `unscaledDelta` seconds, deterministic.
  void StepFrame(float unscaledDelta);
  void RunFrames(int frames, float unscaledDelta);
  // Frames of 1 / targetFrameRate seconds (30 per second by default) until `seconds` have passed.
  void RunFor(float seconds);
  // Steps frames until `done` answers true (checked before each frame); false if `maxFrames`
  // frames ran first.
  bool RunUntil(const std::function<bool()>& done, int maxFrames, float unscaledDelta);

  // Real clock (the client): frames on the wall clock, sleeping to the target frame rate, until
  // Quit() or a bound is reached (maxFrames <= 0 or maxSeconds <= 0: no bound of that kind).
  // Returns the number of frames run.
  int64_t RunRealtime(int64_t maxFrames, double maxSeconds);
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  void Frame(double unscaledDelta);

  EngineOptions options_;
  Engine* previous_ = nullptr;
  std::string tempFolder_;  // made for an empty persistentDataFolder; removed at the end
  Time time_;
  Keys keys_;
  Random random_;
  std::unique_ptr<Routines> routines_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<BuiltinResources> resources_;
  std::unique_ptr<Application> application_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<WebRequests> webRequests_;
  std::unique_ptr<BundleCache> bundles_;
  std::unique_ptr<Rendering> rendering_;
  bool quitRequested_ = false;
};

}  // namespace engine
