#include "resources/game_services.h"

#include "core/game_hooks.h"
#include "engine/bundle_cache.h"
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

}  // namespace

void InstallGameServices() {
  core::SetStateLoaderFactory([] { return std::make_shared<PhasedLoader>(); });
  InstallChangeState();

  core::GameHooks& hooks = core::GameHooks::Instance();
  hooks.InitPath = [] { AsyncLoader::InitPath(); };
  hooks.AddUpdatedFile = [](const std::string& path) { AsyncLoader::AddUpdatedFile(path); };
  hooks.ReleaseFightPrefab = [] {
    if (engine::SingleInstance<PrefabsFactory>::Exists()) PrefabsFactory::Instance().ReleaseFightPrefab();
  };
  hooks.ClearBundleCache = [] { engine::BundleCache::Current().ClearCache(); };
  hooks.InitGUIPrefab = [](engine::GameObject& copy, std::function<void(engine::GameObject*)> done) {
    PrefabsFactory::Instance().InitGUIPrefab(&copy, std::move(done));
  };
  hooks.InitNormalPrefab = [](engine::GameObject& copy, std::function<void(engine::GameObject*)> done) {
    PrefabsFactory::Instance().InitNormalPrefab(&copy, std::move(done));
  };
  hooks.CheckUIPrefab = [](const std::string& name) {
    return PrefabsFactory::Instance().CheckPrefab(PrefabsFactory::UIPREFAB, name);
  };
  hooks.LoadUIPrefab = [](const std::string& name) {
    return PrefabsFactory::Instance().LoadPrefab(PrefabsFactory::UIPREFAB, name);
  };
  hooks.CheckAtlas = [](const std::string& name) { return TextureFactory::Instance().CheckAtlas(name); };
  hooks.LoadAtlas = [](const std::string& name) { return TextureFactory::Instance().LoadAtlas(name); };
  hooks.GetUIAtlas = [](const std::string& name) { return TextureFactory::Instance().GetUIAtlas(name); };
}

}  // namespace resources
