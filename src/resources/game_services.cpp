/*
 * Hands the resource layer to the game core through two adapters. One wraps a phased loader; the
 * other passes the core's asset calls on to the template cache, the texture cache and the loader's
 * path functions. The factory builds a new phased loader at each call, each with its own names,
 * phases and counter, while the single asset port works on caches shared by the whole program.
 */
#include "resources/game_services.h"

#include "core/subsystem_ports.h"
#include "engine/single_instance.h"
#include "resources/async_loader.h"
#include "resources/change_preload.h"
#include "resources/load_manager_ex.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"

namespace resources {
namespace {

// The phased loader as the game states see it.
class PhasedLoader final : public core::StateLoader {
 public:
  void Add(core::LoadType type, const std::string& name, int32_t index) override {
    loader_.Add(type, name, index);
  }
  void Loading() override { loader_.Loading(); }
  bool IsComplete() override { return loader_.IsComplete(); }
  float Progress() const override { return loader_.Progress(); }
  void Clear() override { loader_.Clear(); }

 private:
  LoadManagerEx loader_;
};

// The template and texture caches as the game core sees them.
class GameAssets final : public core::AssetPort {
 public:
  void InitPath() override { InitGamePaths(); }
  void AddUpdatedFile(const std::string& path) override { AsyncLoader::AddUpdatedFile(path); }
  // `done` is handed to the preparation routine, which calls it after the waits for atlases and
  // does not call it if the copy is destroyed before then.
  void InitGUIPrefab(engine::GameObject& copy, CopyDone done) override {
    PrefabsFactory::Instance().InitGUIPrefab(&copy, std::move(done));
  }
  void InitNormalPrefab(engine::GameObject& copy, CopyDone done) override {
    PrefabsFactory::Instance().InitNormalPrefab(&copy, std::move(done));
  }
  bool CheckUIPrefab(const std::string& name) override {
    return PrefabsFactory::Instance().CheckPrefab(PrefabsFactory::UIPREFAB, name);
  }
  // Running this for a template already in the cache loads nothing but adds a reference, which
  // needs its own release.
  engine::Routine LoadUIPrefab(std::string name) override {
    return PrefabsFactory::Instance().LoadPrefab(PrefabsFactory::UIPREFAB, std::move(name));
  }
  bool CheckAtlas(const std::string& name) override { return TextureFactory::Instance().CheckAtlas(name); }
  engine::Routine LoadAtlas(std::string name) override { return TextureFactory::Instance().LoadAtlas(std::move(name)); }
  std::shared_ptr<engine::TemplateAsset> GetUIAtlas(const std::string& name) override {
    return TextureFactory::Instance().GetUIAtlas(name);
  }
};

}  // namespace

void InitGamePaths() {
  AsyncLoader::InitPath();
}

void InstallGameServices() {
  core::SetStateLoaderFactory([] { return std::make_shared<PhasedLoader>(); });
  InstallChangeState();

  core::AssetPort::Install(std::make_shared<GameAssets>());
}

}  // namespace resources
