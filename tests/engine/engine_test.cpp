// The frame order, fixed steps, the simulated and real clocks, and the engine's services.
#include "engine/engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/asset_bundle.h"
#include "engine/builtin_resources.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/web_request.h"

namespace engine {
namespace {

// These tests drive whole Engine instances with chosen frame lengths and check phase order, key
// presses, clocks, random ranges, built-in resources and services. In the frame-order test,
// components and a coroutine append to the vector behind g_order, so one list shows how the phases
// interleave. Components reach the running engine through Current() accessors, and
// GameObject::Create is called while an Engine is alive. Tests that need files build a temporary
// folder of their own and remove it at the end.
std::vector<std::string>* g_order = nullptr;

struct Phases : Component {
  void Start() override { g_order->push_back("start " + gameObject().name()); }
  void FixedUpdate() override { g_order->push_back("fixed"); }
  void Update() override {
    g_order->push_back("update");
    // Runs once, on the component whose flag the test cleared. The new object keeps the default of
    // true, so it does not spawn another in turn.
    if (!spawned) {
      spawned = true;
      GameObject::Create("spawned")->AddComponent<Phases>();
      // Takes effect late in the frame: "destroy" is logged after the late updates and the
      // routine, not in the middle of the update phase.
      Destroy(victim);
    }
  }
  void LateUpdate() override { g_order->push_back("late"); }
  bool spawned = true;
  GameObject* victim = nullptr;
};

struct Noisy : Component {
  void OnDestroy() override { g_order->push_back("destroy"); }
};

Routine Tick() {
  for (;;) {
    // Waiting comes first, so starting the routine logs nothing. After that it adds one entry per
    // frame, following the late updates.
    co_await NextFrame{};
    g_order->push_back("routine");
  }
}

TEST(FrameOrder, PhasesRunInTheWrittenOrder) {
  // Lives outside the engine's block so that callbacks made while the engine is torn down still
  // have a list to write to. g_order is cleared after that block for the same reason.
  std::vector<std::string> order;
  g_order = &order;
  {
    Engine engine;
    GameObject* main = GameObject::Create("main");
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Noisy>();
    auto* p = main->AddComponent<Phases>();
    p->spawned = false;
    p->victim = victim;
    main->StartCoroutine(Tick());

    // 0.12 s of scaled time at 0.05 s a step: two fixed steps now, 0.02 s carried over.
    engine.StepFrame(0.12f);
    EXPECT_EQ(order, (std::vector<std::string>{"start main", "fixed", "fixed", "update", "late",
                                               "routine", "destroy", "start spawned"}));
    order.clear();
    // 0.02 s left over plus 0.03 s makes one full step. "fixed" shows up twice because main and
    // spawned both run it.
    engine.StepFrame(0.03f);  // 0.05 s carried: one step for each of the two
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "fixed", "update", "update", "late",
                                               "late", "routine"}));
    order.clear();
    // Scaled time stops, so no fixed step falls due, yet updates and routines go on and the frame
    // is still counted.
    engine.time().SetTimeScale(0);
    engine.StepFrame(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "update", "late", "late", "routine"}))
        << "no fixed steps while time is frozen";
    EXPECT_EQ(engine.time().frameCount(), 3);
    order.clear();
  }
  g_order = nullptr;
}

// A reported press is down for every step of the one frame after it, including a press
// reported while a frame runs.
struct KeyWatch : Component {
  void FixedUpdate() override { seen.push_back("fixed " + Down()); }
  void Update() override {
    seen.push_back("update " + Down());
    // Pressed in the middle of a frame, the key must not show in this frame's late step. It is
    // down from the next frame on.
    if (pressInUpdate) Engine::Current().keys().Press(KeyCode::KeypadPlus), pressInUpdate = false;
  }
  void LateUpdate() override { seen.push_back("late " + Down()); }
  static std::string Down() {
    const Keys& k = Engine::Current().keys();
    return std::string(k.GetKeyDown(KeyCode::KeypadMinus) ? "-" : "") + (k.GetKeyDown(KeyCode::KeypadPlus) ? "+" : "");
  }
  std::vector<std::string> seen;
  bool pressInUpdate = false;
};

TEST(FrameKeys, APressIsDownForExactlyTheNextFrame) {
  Engine engine;
  auto* w = GameObject::Create("keys")->AddComponent<KeyWatch>();
  engine.StepFrame(0.01f);  // starts the watcher
  // Drops the entries of the starting frame, so that the list begins with the frame after the
  // presses.
  w->seen.clear();
  engine.keys().Press(KeyCode::KeypadMinus);
  // A repeated press before the frame merges with the first; it does not keep the key down for a
  // second frame.
  engine.keys().Press(KeyCode::KeypadMinus);
  EXPECT_FALSE(engine.keys().GetKeyDown(KeyCode::KeypadMinus)) << "not before its frame";
  w->pressInUpdate = true;
  // With 0.01 s carried over, 0.06 s yields one fixed step. The two short frames after it bring
  // the remainder to about 0.03 s, so neither has a "fixed" entry.
  engine.StepFrame(0.05f);
  engine.StepFrame(0.01f);
  engine.StepFrame(0.01f);
  EXPECT_EQ(w->seen, (std::vector<std::string>{"fixed -", "update -", "late -", "update +", "late +", "update ",
                                               "late "}));
}

TEST(FrameClock, TimeValuesFollowScaleClampAndFixedSteps) {
  Engine engine;
  Time& t = engine.time();
  EXPECT_FLOAT_EQ(t.fixedDeltaTime(), 0.05f);
  EXPECT_EQ(t.targetFrameRate(), 30);

  struct Probe : Component {
    void FixedUpdate() override {
      // Inside a fixed step, deltaTime reads as the step length of 0.05 s, not the 0.15 s of the
      // surrounding frame.
      fixedDelta = Time::Current().deltaTime();
      ++fixed;
    }
    float fixedDelta = 0;
    int fixed = 0;
  };
  auto* probe = GameObject::Create("p")->AddComponent<Probe>();

  t.SetTimeScale(1.5f);
  engine.StepFrame(0.1f);
  EXPECT_FLOAT_EQ(t.deltaTime(), 0.15f);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(t.time(), 0.15f);
  EXPECT_FLOAT_EQ(t.unscaledTime(), 0.1f);
  // 0.1 s at scale 1.5 is 0.15 s of scaled time, which makes three steps of 0.05 s.
  EXPECT_EQ(probe->fixed, 3);
  EXPECT_FLOAT_EQ(probe->fixedDelta, 0.05f);

  // A hitch counts as the maximum delta for scaled time; unscaled time takes it whole.
  t.SetTimeScale(1);
  engine.StepFrame(10.0f);
  EXPECT_FLOAT_EQ(t.deltaTime(), Time::kDefaultMaximumDeltaTime);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 10.0f);
  EXPECT_FLOAT_EQ(t.realtimeSinceStartup(), 10.1f);
  // The six new steps come from the clamped delta. The full 10 s would have required 200 steps in
  // a single frame.
  EXPECT_EQ(probe->fixed, 3 + 6);

  log::Capture capture;
  // A zero step length is refused and the previous value stays, while a negative scale is clamped
  // to 0.
  t.SetFixedDeltaTime(0);
  t.SetTimeScale(-1);
  EXPECT_FLOAT_EQ(t.fixedDeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(t.timeScale(), 0);
}

TEST(FrameClock, SimulatedRunsAreDeterministic) {
  Engine engine;
  engine.RunFor(1.0f);
  // One second at the default target of 30 frames per second.
  EXPECT_EQ(engine.time().frameCount(), 30);
  EXPECT_NEAR(engine.time().timeAsDouble(), 1.0, 1e-6);

  int frames = 0;
  // The condition is tested before each frame. It turns true on its sixth call, after five frames,
  // so the count goes from 30 to 35.
  EXPECT_TRUE(engine.RunUntil([&] { return ++frames > 5; }, 100, 0.01f));
  EXPECT_EQ(engine.time().frameCount(), 35);
  // Gives up after three frames and reports that the condition was not met.
  EXPECT_FALSE(engine.RunUntil([] { return false; }, 3, 0.01f));
}

TEST(FrameClock, RealClockStopsAtItsBoundsOrOnQuit) {
  Engine engine;
  engine.time().SetTargetFrameRate(0);  // uncapped keeps the test quick
  EXPECT_EQ(engine.RunRealtime(5, 0), 5);
  EXPECT_GT(engine.time().realtimeSinceStartup(), 0.0f);

  struct Quitter : Component {
    void Update() override {
      if (Time::Current().frameCount() == 8) Engine::Current().Quit();
    }
  };
  GameObject::Create("q")->AddComponent<Quitter>();
  // Zero means no bound here, so just Quit ends the run. Five frames have already been counted, so
  // frames 6, 7 and 8 run, and the frame that calls Quit is included in the result.
  EXPECT_EQ(engine.RunRealtime(0, 0), 3);
}

TEST(Random, RangesAndSeeds) {
  Random r(42);
  // The second bound is excluded in either direction: (0, 2) gives 0 or 1, and (5, 2) gives 3 to
  // 5. Equal bounds return that value. The last case spans the whole int range, whose width does
  // not fit in an int; its minimum is written as a subtraction because 2147483648 is not an int
  // literal.
  struct Case {
    int a, b, lo, hi;
  };
  for (const Case& c : {Case{3, 3, 3, 3}, Case{0, 2, 0, 1}, Case{5, 2, 3, 5},
                        Case{-2147483647 - 1, 2147483647, -2147483647 - 1, 2147483646}}) {
    for (int i = 0; i < 200; ++i) {
      int v = r.Range(c.a, c.b);
      ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
      ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
    }
  }
  // Reversed bounds reach both ends of (b, a].
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 200; ++i) {
    int v = r.Range(5, 2);
    sawLow |= v == 3;
    sawHigh |= v == 5;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  for (int i = 0; i < 200; ++i) {
    // The float overload accepts reversed bounds too, and here both ends are allowed.
    float f = r.Range(2.0f, -1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 2.0f);
    float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
  // Equal seeds must produce equal sequences.
  Random a(7), b(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(BuiltinResources, TemplatesAndDataByPath) {
  Engine engine;
  auto tpl = GameObject::CreateTemplate("UIMask");
  tpl->CreateChild("Shade");
  engine.resources().RegisterTemplate("Prefabs/UIMask", std::move(tpl));
  engine.resources().RegisterData("Font/FontColor", "bytes");

  const GameObject* mask = BuiltinResources::Current().LoadTemplate("Prefabs/UIMask");
  ASSERT_NE(mask, nullptr);
  GameObject* copy = Instantiate(*mask);
  EXPECT_EQ(copy->transform().childCount(), 1);
  EXPECT_FALSE(copy->isTemplate());
  EXPECT_EQ(*engine.resources().Load("Font/FontColor").data, "bytes");
  // Paths are case-sensitive, so the lower-case spelling finds nothing.
  EXPECT_FALSE(engine.resources().Load("Prefabs/uimask"));
  EXPECT_FALSE(engine.resources().Load("Update/UpdateUI"));
}

// The sound assets of a folder's bundles become "Sound/" + their names; other assets, other files
// and a bundle that cannot be read stay out, the last with an error line.
TEST(BuiltinResources, SoundBundlesOfAFolderAreTheBuiltInSounds) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("rpg-engine-test-sounds-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The stream is a temporary, so the file is flushed and closed by the end of the statement,
  // before the folder is read.
  auto write = [&](const char* file, const std::string& bytes) { std::ofstream(folder / file, std::ios::binary) << bytes; };
  write("tinkle.vessek", WriteBundle({{"tinkle", AssetType::Sound, R"({"length": 0.6, "frequency": 22050, "channels": 1})"},
                                      {"shine", AssetType::Template, R"({"name": "shine"})"}}));
  write("buttonclick.vessek", WriteBundle({{"buttonClick", AssetType::Sound, R"({"length": 0.2})"}}));
  write("broken.vessek", "VSSK but nothing after");
  // The content is a valid bundle; the file is passed over because of its extension.
  write("notes.txt", WriteBundle({{"hidden", AssetType::Sound, R"({"length": 1})"}}));
  Engine engine;
  log::Capture log;
  EXPECT_EQ(engine.resources().RegisterSoundBundles(folder), 2);
  std::shared_ptr<AudioClip> tinkle = engine.resources().LoadAudioClip("Sound/tinkle");
  ASSERT_TRUE(tinkle);
  EXPECT_FLOAT_EQ(tinkle->length, 0.6f);
  EXPECT_EQ(tinkle->frequency, 22050);
  // The path uses the asset's name inside the bundle, "buttonClick", and not the file name, which
  // is all lower case.
  EXPECT_TRUE(engine.resources().Load("Sound/buttonClick"));
  EXPECT_FALSE(engine.resources().Load("Sound/shine"));
  EXPECT_FALSE(engine.resources().Load("Sound/hidden"));
  EXPECT_TRUE(log.Contains("broken.vessek left out"));
  EXPECT_EQ(engine.resources().RegisterSoundBundles(folder / "none"), 0) << "no folder, no sounds";
  std::filesystem::remove_all(folder);
}

TEST(EngineServices, PreferencesLiveInThePersistentFolder) {
  std::string folder;
  {
    Engine engine;
    // Copied out because the check after the block needs the path when the engine no longer
    // exists.
    folder = engine.options().persistentDataFolder;
    ASSERT_FALSE(folder.empty());
    engine.preferences().SetInt("Version", 7);
    // The file is there right after SetInt, with no separate save call.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / kPreferencesFile));
    EXPECT_EQ(engine.application().persistentDataDir(), std::filesystem::path(folder));
  }
  EXPECT_FALSE(std::filesystem::exists(folder)) << "a temporary folder goes with its engine";
}

// The pointers are used after the routine resumes in a later frame, so their targets must outlive
// it. A failed download is written into the text, which makes its error show up in the final
// comparison.
Routine ReadFromPackage(std::string* text, bool* done) {
  auto request = WebRequests::Current().Get(Application::Current().PackageUrl("readIP.txt"));
  co_await request;
  *text = request->ok() ? request->text() : "error: " + request->error();
  *done = true;
}

TEST(EngineServices, RoutineWaitsForAPackageDownloadPolledByTheFrames) {
  std::filesystem::path package = std::filesystem::temp_directory_path() /
                                  ("rpg-engine-test-pkg-" + std::to_string(::getpid()));
  std::filesystem::create_directories(package);
  { std::ofstream(package / "readIP.txt") << "PlatformType\tabc\n"; }
  std::string text;
  bool done = false;
  {
    EngineOptions options;
    options.packageFolder = package.string();
    Engine engine(options);
    // The routine has no result to return, so it reports through text and done, which are declared
    // outside the engine's block.
    GameObject::Create("GameManager")->StartCoroutine(ReadFromPackage(&text, &done));
    EXPECT_FALSE(done) << "a download never completes inside the call that starts it";
    // Allows at most 30 frames, so a download that never finishes fails the test instead of
    // hanging it.
    EXPECT_TRUE(engine.RunUntil([&] { return done; }, 30, 1.0f / 30));
  }
  EXPECT_EQ(text, "PlatformType\tabc\n");
  std::filesystem::remove_all(package);
}

}  // namespace
}  // namespace engine
