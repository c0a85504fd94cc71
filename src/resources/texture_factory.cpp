/*
 * Keeps five maps of reference-counted assets by name and fills them from bundles. The public
 * loaders pass a Kind record with the map, folder and failure rule to one shared Load, and the
 * checks, lookups and releases work on the same maps. An entry is put into its map before its
 * fetch begins, so a load of the same name in the meantime joins it instead of fetching twice.
 * AddTexLoad adds a queue of callbacks for textures, and FormBgLoad uses the cache to dress a
 * sprite widget.
 */
#include "resources/texture_factory.h"

#include "engine/bundle_cache.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "resources/async_loader.h"
#include "resources/game_host.h"

namespace resources {

// The loaders fill this by position, so a change in the order of the fields must be made in all of
// their lists too.
template <class T>
struct TextureFactory::Kind {
  Map<T>* map;
  const std::set<std::string, std::less<>>* preload;  // none for sounds and clips
  const char* folder;
  bool takeFirst;            // the first asset of the bundle, else the asset called `name`
  // When this is false, a failed entry stays in the map as kFailed, and later loads of that name
  // end without another fetch.
  bool removeOnFail;         // textures, atlases and packed textures leave the map at once
  bool emptyNameEnds;        // textures and images
};

TextureFactory& TextureFactory::Instance() {
  return engine::SingleInstance<TextureFactory>::Get();
}

void TextureFactory::Awake() {
  attached_ = true;
  // The scene object owns the component; the slot only points at it.
  engine::SingleInstance<TextureFactory>::Set(std::shared_ptr<TextureFactory>(this, [](auto*) {}));
}

// Another cache may have registered since, so the slot is cleared only if it still points here.
// Exists comes first because Get would make a cache where there is none.
void TextureFactory::OnDestroy() {
  if (engine::SingleInstance<TextureFactory>::Exists() &&
      &engine::SingleInstance<TextureFactory>::Get() == this)
    engine::SingleInstance<TextureFactory>::Reset();
}

engine::RoutineHandle TextureFactory::StartHere(engine::Routine routine) {
  if (attached_) return StartCoroutine(std::move(routine));
  return GameHost::Instance().Start(std::move(routine));
}

template <class T>
bool TextureFactory::Check(Map<T>& map, std::string_view name) {
  auto it = map.find(name);
  // An entry that is still loading or has failed is a miss, and no reference is taken on it.
  if (it == map.end() || it->second->state != kLoaded) return false;
  ++it->second->count;
  return true;
}

bool TextureFactory::CheckImage(std::string_view name) {
  return name.empty() || Check(textures, name);
}
bool TextureFactory::CheckAtlas(std::string_view name) {
  return name.empty() || Check(atlases, name);
}
bool TextureFactory::CheckPackedTex(std::string_view name) { return Check(packedtexs, name); }
bool TextureFactory::CheckAudioClip(std::string_view name) { return Check(soundclips, name); }
bool TextureFactory::CheckAnimationClip(std::string_view name) {
  return Check(animationclips, name);
}

// The record and the name are taken by value: the routine keeps its own copies across the waits,
// while the loaders' temporaries are long gone.
template <class T>
engine::Routine TextureFactory::Load(Kind<T> kind, std::string name, bool wait) {
  if (kind.emptyNameEnds && name.empty()) co_return;
  Map<T>& map = *kind.map;
  if (auto it = map.find(name); it != map.end()) {
    std::shared_ptr<Cached<T>> entry = it->second;
    // Counted before the wait, so that another user's release in the meantime does not drop the
    // entry. The wait ends on failure as well; the caller learns the outcome from the lookup.
    ++entry->count;
    if (!wait) co_return;
    while (entry->state == kCreated || entry->state == kLoading) co_await engine::NextFrame{};
    co_return;
  }
  // A new entry starts with a count of 1, which is this caller's reference.
  auto entry = std::make_shared<Cached<T>>();
  entry->preload = kind.preload && kind.preload->count(name) > 0;
  map[name] = entry;
  entry->state = kLoading;
  auto fail = [&] {
    entry->state = kFailed;
    if (!kind.removeOnFail) return;
    auto it = map.find(name);
    // While this routine waited, a release may have removed the entry and a later load may have
    // put a new one under the same name; that one must stay.
    if (it != map.end() && it->second == entry) map.erase(it);
  };

  // Only the address is lower-cased. The map key and the asset asked for inside the bundle keep
  // the spelling of the name, so "Icon" is fetched as "icon" but cached and looked up as "Icon".
  std::string address = AsyncLoader::BundleAddress(kind.folder, ToLower(name) + engine::kBundleExtension);
  if (address.empty()) {
    engine::log::Error("asset name '{}' refused: its path leaves its root", name);
    fail();
    co_return;
  }
  auto fetch = engine::BundleCache::Current().LoadFromCacheOrDownload(
      address, GameHost::NewVersion());
  co_await fetch;
  if (!fetch->error().empty() || !fetch->bundle()) {
    if (!fetch->error().empty()) engine::log::Error("{}", fetch->error());
    fail();
    co_return;
  }
  std::shared_ptr<engine::AssetBundle> bundle = fetch->bundle();
  engine::AssetPtr asset;
  if (kind.takeFirst) {
    auto request = bundle->LoadAllAssetsAsync();
    co_await request;
    if (!request->allAssets().empty()) asset = request->allAssets().front();
  } else {
    auto request = bundle->LoadAssetAsync(name);
    co_await request;
    asset = request->asset();
  }
  // With false, the bundle goes but the asset taken from it stays usable for the steps below.
  bundle->Unload(false);
  // The cast gives null for a missing asset and for one of another type, so both end in the
  // failure branch.
  std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
  if constexpr (std::is_same_v<T, engine::TemplateAsset>) {
    // An atlas is the object called `name` carrying a sprite atlas.
    if (typed && !engine::AtlasOf(typed)) {
      engine::log::Error("[AtlasLoadErr] {} isdone: {}  Type:{}", typed->name(), true,
                         engine::AssetTypeName(typed->type()));
      typed.reset();
    }
  }
  if (!typed) {
    fail();
    co_return;
  }
  // The asset is set before the state, since checks and lookups take kLoaded to mean that it is
  // there.
  entry->asset = std::move(typed);
  entry->state = kLoaded;
}

engine::Routine TextureFactory::LoadTexture(std::string name, bool wait) {
  // A texture is the first asset of its bundle, whatever that asset is called. An empty name ends
  // the load without an entry, which matches CheckImage.
  return Load<engine::Texture>({&textures, &preloadTexs, "GUI/", true, true, true}, std::move(name),
                               wait);
}
engine::Routine TextureFactory::LoadImage(std::string name, bool wait) {
  return LoadTexture(std::move(name), wait);
}
engine::Routine TextureFactory::LoadAtlas(std::string name) {
  return Load<engine::TemplateAsset>({&atlases, &preloadAtlases, "GUI/atlas/", false, true, false},
                                     std::move(name), true);
}
engine::Routine TextureFactory::LoadPackedTex(std::string name) {
  return Load<engine::Material>({&packedtexs, &preloadPTexs, "GUI/texs/", false, true, false},
                                std::move(name), true);
}
engine::Routine TextureFactory::LoadAudioClip(std::string name) {
  return Load<engine::AudioClip>({&soundclips, nullptr, "Sound/", false, false, false},
                                 std::move(name), true);
}
engine::Routine TextureFactory::LoadAnimationClip(std::string name) {
  return Load<engine::AnimationClip>(
      {&animationclips, nullptr, "AnimationCommon/", false, false, false}, std::move(name), true);
}

namespace {
// A lookup takes no reference. The caller must already hold one from a check or a load, or a
// release elsewhere may destroy the asset while it is in use.
template <class M>
auto Lookup(const M& map, std::string_view name) -> decltype(map.begin()->second->asset) {
  auto it = map.find(name);
  if (it == map.end() || it->second->state != kLoaded) return nullptr;
  return it->second->asset;
}
}  // namespace

std::shared_ptr<engine::Texture> TextureFactory::GetTexture(std::string_view name) const {
  return Lookup(textures, name);
}
std::shared_ptr<engine::TemplateAsset> TextureFactory::GetUIAtlas(std::string_view name) const {
  return Lookup(atlases, name);
}
std::shared_ptr<engine::Material> TextureFactory::GetPackedTexture(std::string_view name) const {
  return Lookup(packedtexs, name);
}
std::shared_ptr<engine::AudioClip> TextureFactory::GetAudioClip(std::string_view name) const {
  return Lookup(soundclips, name);
}
std::shared_ptr<engine::AnimationClip> TextureFactory::GetAnimationClip(
    std::string_view name) const {
  return Lookup(animationclips, name);
}

// With a count of 2, the first release leaves 1 and the second removes the entry and destroys its
// asset. A preloaded entry stays in the map at 0 instead, and the next check raises it to 1
// without a fetch.
template <class T>
void TextureFactory::Release(Map<T>& map, std::string_view name, bool preloadTest) {
  auto it = map.find(name);
  if (it == map.end()) return;
  std::shared_ptr<Cached<T>> entry = it->second;
  // A preloaded entry kept at zero stays at zero.
  if (entry->count > 0) --entry->count;
  if ((preloadTest && entry->preload) || entry->count > 0) return;
  // Removed before the asset is destroyed, so a lookup can no longer find it; the local pointer
  // keeps the entry alive until the end.
  map.erase(it);
  if (entry->asset) entry->asset->Destroy();
}

void TextureFactory::ReleaseTexture(std::string_view name) { Release(textures, name, true); }
void TextureFactory::ReleaseAtlas(std::string_view name) { Release(atlases, name, true); }
void TextureFactory::ReleasePackedTex(std::string_view name) { Release(packedtexs, name, true); }
void TextureFactory::ReleaseSound(std::string_view name) { Release(soundclips, name, false); }

engine::Routine TextureFactory::RunTexLoad(std::string name) {
  co_await LoadTexture(name, true);
  auto it = callbackList.find(name);
  if (it == callbackList.end()) co_return;
  // Callbacks may add more for this name: call the ones listed now.
  std::vector<AddTexCallBack> calls = std::move(it->second);
  // A moved-from vector may hold anything. It must be empty here, because AddTexLoad starts a new
  // load only when its callback is the first in the list.
  it->second.clear();
  for (auto& call : calls)
    if (call) call(name);
}

void TextureFactory::AddTexLoad(const std::string& name, AddTexCallBack callback) {
  if (CheckImage(name)) {
    if (callback) callback(name);
    return;
  }
  auto& list = callbackList[name];
  list.push_back(std::move(callback));
  // Later callbacks for the name just join the list while the first one's load is running.
  if (list.size() == 1) StartHere(RunTexLoad(name));
}

// ---- FormBgLoad ----

void FormBgLoad::Start() { StartCoroutine(Run()); }

engine::Routine FormBgLoad::Run() {
  std::string atlasName = NeedLoadAtlasName;
  TextureFactory& cache = TextureFactory::Instance();
  co_await cache.LoadAtlas(atlasName);
  // Taken after the wait: a named sprite's object may be gone by then.
  engine::ISpriteSlot* target = sprite.GetComponent<engine::ISpriteSlot>(*this);
  // The widget's own object is used only when no path was given; a path that leads nowhere ends
  // the routine without a change.
  if (!target && sprite.path().empty()) target = GetComponent<engine::ISpriteSlot>();
  if (!target) co_return;
  target->SetAtlas(cache.GetUIAtlas(atlasName));
  target->SetSpriteName(SpriteName);
  target->MakePixelPerfect();
}

}  // namespace resources
