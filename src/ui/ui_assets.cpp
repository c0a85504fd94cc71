/*
 * Answers the windows' asset requests from the resource loaders and caches. The calls are thin: a
 * kind is translated where needed, then the prefab, texture or raw file side does the work.
 * Checks, lookups and releases return their result directly, while cache loads become routines
 * that Run starts and hands back as operations to wait on. Raw files are the exception, read
 * before LoadData returns. A caller checks first and loads when the check fails, as the check
 * itself takes a reference on a held asset.
 */
#include "ui/ui_assets.h"

#include <utility>

#include "engine/routine.h"
#include "engine/port_default.h"
#include "resources/async_loader.h"
#include "resources/game_host.h"
#include "resources/prefabs_factory.h"
#include "resources/resource_factory.h"
#include "resources/texture_factory.h"

namespace ui {
namespace {

using resources::PrefabsFactory;
using resources::TextureFactory;

// A cache routine seen by the window code as an operation that ends with it.
class RoutineOperation final : public engine::AsyncOperation {
 public:
  explicit RoutineOperation(engine::RoutineHandle handle) : handle_(std::move(handle)) {}
  bool IsDone() const override { return handle_.IsDone(); }
  // There is no fraction to report: the progress jumps from 0 to 1 when the routine ends.
  float Progress() const override { return IsDone() ? 1.0f : 0.0f; }

 private:
  engine::RoutineHandle handle_;
};

// The routine is started on the resources' host rather than on the asking window, and it is
// started here, before anyone waits on the result.
std::shared_ptr<engine::AsyncOperation> Run(engine::Routine routine) {
  return std::make_shared<RoutineOperation>(resources::GameHost::Instance().Start(std::move(routine)));
}

// The window kinds 1 and 8 are the cache's UI and UI effect templates; nothing else is asked.
PrefabsFactory::CacheType CacheOf(int kind) {
  // Any kind other than the effect one falls back to the UI templates, so an unknown number looks
  // in that cache instead of failing.
  return kind == PrefabsFactory::UIEFFECTPREFAB ? PrefabsFactory::UIEFFECTPREFAB : PrefabsFactory::UIPREFAB;
}

// Layout preload kinds share their numbers with the loaders' kinds.
resources::GUIResType ResTypeOf(GUIResType type) { return static_cast<resources::GUIResType>(type); }

TextureFactory& Tex() { return TextureFactory::Instance(); }

}  // namespace

UiAssets& UiAssets::Instance() { return engine::PortSlot<UiAssets>::Get(); }

void UiAssets::Install(std::shared_ptr<UiAssets> assets) { engine::PortSlot<UiAssets>::Put(std::move(assets)); }

std::shared_ptr<DataLoad> UiAssets::LoadData(const std::string& path) {
  auto load = std::make_shared<DataLoad>();
  // The folder keeps its trailing slash: "GUI/data/DB_X.bytes" gives "GUI/data/". A path without a
  // slash gives an empty folder.
  std::string::size_type slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  auto loader = resources::AsyncLoader::LoadData(resources::BareName(path), dir, "");
  // The read finishes here, so done is set even when nothing was found; the caller tells a missing
  // file by bytes staying unset.
  if (std::shared_ptr<std::string> bytes = loader->SyncLoad()) load->bytes = std::move(*bytes);
  load->done = true;
  return load;
}

bool UiAssets::TextureCheck(GUIResType type, const std::string& name) {
  switch (type) {
    case GUIResType::IMAGE: return Tex().CheckImage(name);
    case GUIResType::ATLAS: return Tex().CheckAtlas(name);
    case GUIResType::SOUND: return Tex().CheckAudioClip(name);
    case GUIResType::PACKTEX: return Tex().CheckPackedTex(name);
    case GUIResType::ANIMATION: return Tex().CheckAnimationClip(name);
    default: return true;  // not this cache's kind: nothing to load
  }
}

// The entries are copied into the loader's own list, so the caller's batch need not outlive the
// call.
std::shared_ptr<engine::AsyncOperation> UiAssets::LoadBatch(const std::vector<GUILoadInfo>& batch) {
  std::vector<resources::ResInfo> list;
  list.reserve(batch.size());
  for (const GUILoadInfo& e : batch) list.emplace_back(ResTypeOf(e.type), e.name);
  return Run(resources::ResourceFactory::LoadAndWait(std::move(list)));
}

void UiAssets::TextureRelease(GUIResType type, const std::string& name) {
  switch (type) {
    case GUIResType::IMAGE: Tex().ReleaseTexture(name); break;
    case GUIResType::ATLAS: Tex().ReleaseAtlas(name); break;
    case GUIResType::SOUND: Tex().ReleaseSound(name); break;
    case GUIResType::PACKTEX: Tex().ReleasePackedTex(name); break;
    default: break;
  }
}

bool UiAssets::PrefabCheck(int kind, const std::string& name) {
  return PrefabsFactory::Instance().CheckPrefab(CacheOf(kind), name);
}
std::shared_ptr<engine::AsyncOperation> UiAssets::PrefabLoad(int kind, const std::string& name) {
  return Run(PrefabsFactory::Instance().LoadPrefab(CacheOf(kind), name));
}
const engine::GameObject* UiAssets::PrefabGet(int kind, const std::string& name) {
  return PrefabsFactory::Instance().GetPrefab(CacheOf(kind), name);
}
// The kind picks the cache, so a release has to give the same kind as the check or load did.
void UiAssets::PrefabRelease(int kind, const std::string& name) {
  PrefabsFactory::Instance().ReleasePrefab(CacheOf(kind), name);
}
// The routine works on the passed object through its address, not on a copy.
std::shared_ptr<engine::AsyncOperation> UiAssets::PrepareGuiPrefab(engine::GameObject& obj) {
  return Run(PrefabsFactory::Instance().LoadGUIPrefabAssets(&obj, nullptr));
}

// Held means the cache's lookup finds an object now; no load is started and, unlike CheckAtlas,
// this is not the call that takes a reference.
bool UiAssets::AtlasHeld(const std::string& atlas) { return Tex().GetUIAtlas(atlas) != nullptr; }
std::shared_ptr<engine::TemplateAsset> UiAssets::HeldAtlas(const std::string& atlas) {
  return Tex().GetUIAtlas(atlas);
}
bool UiAssets::TextureHeld(const std::string& name) { return Tex().GetTexture(name) != nullptr; }
bool UiAssets::PackedHeld(const std::string& name) { return Tex().GetPackedTexture(name) != nullptr; }
bool UiAssets::AudioClipHeld(const std::string& name) { return Tex().GetAudioClip(name) != nullptr; }
bool UiAssets::CheckAtlas(const std::string& atlas) { return Tex().CheckAtlas(atlas); }
std::shared_ptr<engine::AsyncOperation> UiAssets::LoadAtlas(const std::string& atlas) { return Run(Tex().LoadAtlas(atlas)); }
bool UiAssets::CheckImage(const std::string& name) { return Tex().CheckImage(name); }
std::shared_ptr<engine::AsyncOperation> UiAssets::LoadTexture(const std::string& name) {
  return Run(Tex().LoadTexture(name, true));
}
bool UiAssets::CheckPackedTex(const std::string& name) { return Tex().CheckPackedTex(name); }
std::shared_ptr<engine::AsyncOperation> UiAssets::LoadPackedTex(const std::string& name) {
  return Run(Tex().LoadPackedTex(name));
}

}  // namespace ui
