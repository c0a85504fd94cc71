/*
 * Builds the services of one run, drives them frame by frame and takes them down in dependency
 * order. The simulated and the wall-clock drivers all go through Frame, so tests and the client
 * share one step order and differ only in where the delta comes from. Preferences, web requests,
 * bundles and rendering are made on first use, and Frame skips those it polls or renders while
 * they do not exist. A chain of previous engines, together with a scope guard around frames and
 * teardown, decides which engine static lookups find.
 */
#include "engine/engine.h"

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/application.h"
#include "engine/bundle_cache.h"
#include "engine/log.h"
#include "engine/rendering.h"
#include "engine/preferences.h"
#include "engine/web_request.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

// Makes the engine the live one for the length of a call (an older engine stepped by a test
// while a newer one lives).
class CurrentScope {
 public:
  explicit CurrentScope(Engine* e) : saved_(g_current) { g_current = e; }
  ~CurrentScope() { g_current = saved_; }

 private:
  Engine* saved_;
};
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.randomSeed) {
  previous_ = g_current;
  g_current = this;
  if (options_.persistentDataFolder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "rpg-engine-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so the pattern holds the real path afterwards.
    // Only a folder made here is noted in tempFolder_, and a folder named by the caller is
    // therefore never removed by the destructor.
    if (mkdtemp(pattern.data())) {
      tempFolder_ = pattern;
      options_.persistentDataFolder = pattern;
    } else {
      log::Error("no temporary data folder could be made");
    }
  } else {
    std::error_code ec;
    std::filesystem::create_directories(options_.persistentDataFolder, ec);
    if (ec)
      log::Error("persistent data folder '{}' cannot be made: {}", options_.persistentDataFolder,
                 ec.message());
  }
  ApplicationOptions app = options_.device;
  app.packageDir = options_.packageFolder;
  app.persistentDataDir = options_.persistentDataFolder;
  application_ = std::make_unique<Application>(app);
  // The scene is built on the routines, so they are made first and, in the destructor, released
  // after it.
  routines_ = std::make_unique<Routines>(time_);
  scene_ = std::make_unique<Scene>(*routines_, time_);
  resources_ = std::make_unique<BuiltinResources>();
}

Engine::~Engine() {
  {
    CurrentScope scope(this);
    // Routines first (their frames may hold scene objects), then the scene, whose OnDestroy
    // steps may still use every service.
    routines_->Clear();
    scene_->Clear();
    resources_.reset();
    // Drops whatever was started since the first Clear, while the scene was being emptied.
    routines_->Clear();
    // The cache was built on the web requests, so it goes before them.
    bundles_.reset();
    webRequests_.reset();
    preferences_.reset();
  }
  scene_.reset();
  routines_.reset();
  application_.reset();
  if (g_current == this) g_current = previous_;
  if (!tempFolder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempFolder_, ec);
  }
}

Engine& Engine::Current() {
  if (!g_current) {
    log::Error("no engine is running");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

Application& Engine::application() { return *application_; }

Preferences& Engine::preferences() {
  if (!preferences_)
    preferences_ = std::make_unique<Preferences>(
        std::filesystem::path(options_.persistentDataFolder) / kPreferencesFile);
  return *preferences_;
}

WebRequests& Engine::webRequests() {
  if (!webRequests_) webRequests_ = std::make_unique<WebRequests>(*application_);
  return *webRequests_;
}

// Asking for the bundles also creates the web requests if nothing has used them yet.
BundleCache& Engine::bundles() {
  if (!bundles_)
    bundles_ = std::make_unique<BundleCache>(
        webRequests(), std::filesystem::path(options_.persistentDataFolder) / BundleCache::kStoreFolder);
  return *bundles_;
}

Rendering& Engine::rendering() {
  if (!rendering_)
    rendering_ = std::make_unique<Rendering>(application().screenWidth(), application().screenHeight());
  return *rendering_;
}

void Engine::Frame(double unscaledDelta) {
  CurrentScope scope(this);
  int fixedSteps = time_.BeginFrame(unscaledDelta);
  keys_.BeginFrame();
  if (webRequests_) webRequests_->Poll();
  if (bundles_) bundles_->Poll();
  scene_->RunPendingStarts();
  for (int i = 0; i < fixedSteps; ++i) {
    time_.BeginFixedStep();
    scene_->RunFixedUpdate();
    time_.EndFixedStep();
  }
  scene_->RunUpdate();
  scene_->RunLateUpdate();
  if (rendering_) rendering_->RenderCameras();
  routines_->Step();
  scene_->RunDestroys();
  scene_->RunPendingStarts();
  scene_->ReleaseDestroyed();
}

void Engine::StepFrame(float unscaledDelta) { Frame(unscaledDelta); }

void Engine::RunFrames(int frames, float unscaledDelta) {
  for (int i = 0; i < frames; ++i) Frame(unscaledDelta);
}

void Engine::RunFor(float seconds) {
  int fps = time_.targetFrameRate() > 0 ? time_.targetFrameRate() : Time::kDefaultTargetFrameRate;
  // The small allowance keeps float noise from adding a frame: 0.1f * 30 is about 3.00000004,
  // which would round up to 4, but less 1e-6 it gives 3. A real remainder still counts as a whole
  // frame, so 0.11 seconds at 30 per second runs 4.
  double frames = std::ceil(static_cast<double>(seconds) * fps - 1e-6);
  for (int64_t i = 0; i < static_cast<int64_t>(frames); ++i) Frame(1.0 / fps);
}

bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames, float unscaledDelta) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame(unscaledDelta);
  }
  // Looks once more, because the last frame may have met the condition.
  return done();
}

int64_t Engine::RunRealtime(int64_t maxFrames, double maxSeconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const double startRealtime = time_.realtimeAsDouble();
  Clock::time_point last = start;
  int64_t frames = 0;
  while (!quitRequested_ && !application_->quitRequested()) {
    if (maxFrames > 0 && frames >= maxFrames) break;
    Clock::time_point now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - start).count();
    if (maxSeconds > 0 && elapsed >= maxSeconds) break;
    // Set from the total elapsed time rather than by adding up deltas, so rounding errors do not
    // pile up over a long run.
    time_.SetRealtime(startRealtime + elapsed);
    Frame(std::chrono::duration<double>(now - last).count());
    last = now;
    ++frames;
    int fps = time_.targetFrameRate();
    if (fps > 0) {
      // Counted from the start of this frame, so the frame's own work is part of its period. At 50
      // frames per second, 5 ms of work leaves about 15 ms of sleep, and a frame that took over 20
      // ms does not sleep.
      auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(next);
    }
  }
  return frames;
}

}  // namespace engine
