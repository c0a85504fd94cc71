// An engine over the sample package with the resource layer's roots set, widgets that record
// what the caches give them, and helpers to place bundles in the update folder.
#pragma once

#include "testing/sample_types.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/asset_bundle.h"
#include "engine/bundle_cache.h"
#include "engine/web_request.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/single_instance.h"
#include "engine/widget_slots.h"
#include "resources/async_loader.h"
#include "resources/component_types.h"
#include "resources/game_host.h"

namespace resources::testing {

namespace fs = std::filesystem;
// Gives each test a fresh engine that reads bundles from the samples folder and writes to its own
// data folder. A test places bundles with PutUpdated, starts a cache's routine with Start or
// RunToEnd, and lets RunUntil step frames until the routine is done. The caches then fill the test
// widgets through the engine's slot interfaces, and the test reads the result from their plain
// fields. Instances and loader state are shared by the process, so the fixture resets them after
// each test.
inline const fs::path kPackage = fs::path(RPG_SOURCE_DIR) / "samples/package";

// `atlasName` and `spriteName` are what a template asks for, under the keys "atlas" and "sprite";
// `atlas` and `shownSprite` are what was set later. Keeping them apart shows whether a sprite was
// really filled.
struct TestSprite : engine::Cloneable<TestSprite>, engine::ISpriteSlot {
  void Describe(engine::Fields& f) { f.Name("TestSprite").Field("atlas", atlasName).Field("sprite", spriteName); }
  std::string atlasName, spriteName, shownSprite;
  std::shared_ptr<engine::TemplateAsset> atlas;
  bool hidden = false, pixelPerfect = false;
  int refreshes = 0;
  const std::string& loadAtlasName() const override { return atlasName; }
  const std::string& loadSpriteName() const override { return spriteName; }
  void SetAsyncHide(bool hide) override { hidden = hide; }
  void SetAtlas(std::shared_ptr<engine::TemplateAsset> a) override { atlas = std::move(a); }
  void SetSpriteName(const std::string& s) override { shownSprite = s; }
  void MakePixelPerfect() override { pixelPerfect = true; }
  void RefreshVisibility() override { ++refreshes; }
};

struct TestTexture : engine::Cloneable<TestTexture>, engine::ITextureSlot {
  void Describe(engine::Fields& f) { f.Name("TestTexture"); }
  glm::vec4 color{1.0f};
  std::shared_ptr<engine::Texture> mainTexture;
  std::shared_ptr<engine::Material> mat;
  void SetColor(const glm::vec4& c) override { color = c; }
  void SetMainTexture(std::shared_ptr<engine::Texture> t) override { mainTexture = std::move(t); }
  std::shared_ptr<engine::Material> material() const override { return mat; }
  void SetMaterial(std::shared_ptr<engine::Material> m) override { mat = std::move(m); }
};

struct TestLabel : engine::Cloneable<TestLabel>, engine::ILabelSlot {
  void Describe(engine::Fields& f) { f.Name("TestLabel").Field("text", text); }
  std::string text;
  void SetText(const std::string& t) override { text = t; }
};

class ResourceTest : public ::testing::Test {
 protected:
  // The engine member is built before this body runs. The types must be registered before a
  // template naming them is read, or the read fails with an unknown component type.
  ResourceTest() : engine(Options()) {
    RegisterComponentTypes();
    testing_support::RegisterSampleComponentTypes();
    auto& types = engine::ComponentTypes::Instance();
    types.Register<TestSprite>();
    types.Register<TestTexture>();
    types.Register<TestLabel>();
    AsyncLoader::InitPath();
  }
  // This body runs before the engine member is destroyed, so the instances are reset while their
  // engine still exists.
  ~ResourceTest() override {
    engine::ResetAllInstancesForTests();
    AsyncLoader::ResetForTests();
  }
  static engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.packageFolder = kPackage.string();
    return o;
  }
  const fs::path& persistent() { return engine.application().persistentDataDir(); }

  // Writes a bundle into the update folder and marks its file name updated.
  void PutUpdated(const std::string& rel, const std::vector<engine::BundleSource>& assets) {
    PutUpdatedBytes(rel, engine::WriteBundle(assets));
  }
  void PutUpdatedBytes(const std::string& rel, const std::string& bytes) {
    fs::path file = persistent() / rel;
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // name is marked as updated.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    AsyncLoader::AddUpdatedFile(rel);
  }
  static engine::BundleSource TemplateSource(const std::string& asset, const std::string& json) {
    return {asset, engine::AssetType::Template, json};
  }

  // The routine runs at once up to its first wait; tests rely on this when they check IsDone right
  // after the call.
  engine::RoutineHandle Start(engine::Routine r) { return GameHost::Instance().Start(std::move(r)); }
  // Runs frames until `done`; false when it never came.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
    return engine.RunUntil(
        [&] {
          // Simulated frames take almost no real time, so without this pause all of them could
          // pass before a pending request is answered.
          if (engine.webRequests().pendingCount() > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
          return done();
        },
        maxFrames, 1.0f / 30);
  }
  bool RunToEnd(engine::Routine r) {
    auto h = Start(std::move(r));
    return RunUntil([&] { return h.IsDone(); });
  }

  engine::Engine engine;
};

}  // namespace resources::testing
