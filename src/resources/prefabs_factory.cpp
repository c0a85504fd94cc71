/*
 * Loads object templates from bundles, keeps one entry for each kind and name, and prepares copies
 * of them for use. LoadPrefab puts its entry in the map before the load begins, so later requests
 * for that name find it, wait on its state and share the result. Lookups return a template only
 * after its load has succeeded. Entries can be released during a load, so LoadPrefab checks on
 * return that its own is still in the map. The routines that prepare copies likewise check after
 * their waits that the object still exists.
 */
#include "resources/prefabs_factory.h"

#include <charconv>
#include <set>

#include "config/csv_table.h"
#include "config/rows/text_tables.h"
#include "core/look.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "engine/widget_slots.h"
#include "resources/async_loader.h"
#include "resources/change_texture.h"
#include "resources/game_host.h"
#include "resources/texture_factory.h"

namespace resources {

PrefabsFactory& PrefabsFactory::Instance() { return engine::SingleInstance<PrefabsFactory>::Get(); }

PrefabsFactory::PrefabsFactory() {
  for (int i = 0; i < MAX; ++i) loadPath[i] = kFolders[i];
}

void PrefabsFactory::Awake() {
  attached_ = true;
  // The empty deleter means the shared pointer does not own this component, so dropping it deletes
  // nothing.
  engine::SingleInstance<PrefabsFactory>::Set(std::shared_ptr<PrefabsFactory>(this, [](auto*) {}));
}

void PrefabsFactory::OnDestroy() {
  // If another instance has been registered since, it stays registered.
  if (engine::SingleInstance<PrefabsFactory>::Exists() &&
      &engine::SingleInstance<PrefabsFactory>::Get() == this)
    engine::SingleInstance<PrefabsFactory>::Reset();
}

// After Awake the routine runs on this component; an instance that was never attached uses the
// shared routine host instead.
engine::RoutineHandle PrefabsFactory::StartHere(engine::Routine routine) {
  if (attached_) return StartCoroutine(std::move(routine));
  return GameHost::Instance().Start(std::move(routine));
}

// Pass the original name, not a changed one: `hero` gives `Star_hero`, but a second call would
// give `Star_Star_hero`.
std::string PrefabsFactory::ChangeRoleName(std::string_view name) {
  if (name.find("Ferrosa") != std::string_view::npos ||
      name.find("c0000_default_") != std::string_view::npos)
    return "Star_hector";
  return "Star_" + std::string(name);
}

std::string PrefabsFactory::EffectKey(std::string_view name) {
  std::string out;
  for (char c : name)
    if (c != '#') out.push_back(c);
  return ToLower(out);
}

namespace {
bool ValidType(int type) { return type >= 0 && type < PrefabsFactory::MAX; }
}  // namespace

engine::Routine PrefabsFactory::LoadPrefab(CacheType type, std::string name) {
  if (name.empty() || !ValidType(type)) co_return;
  // The entry is stored under the changed name. GetRolePrefab makes the same change, while
  // GetPrefab and CheckPrefab use the name as given.
  if (type == ROLE && core::ChangeGameFlag()) name = ChangeRoleName(name);
  PrefabMap& map = prefabs[type];
  if (auto it = map.find(name); it != map.end()) {
    std::shared_ptr<CachedPre> entry = it->second;
    // Counted before the wait, so a release by another holder meanwhile leaves the entry in the
    // map. The wait also ends when the load fails, so the caller must still look the template up.
    ++entry->count;
    while (entry->state == kCreated || entry->state == kLoading) co_await engine::NextFrame{};
    co_return;
  }
  auto entry = std::make_shared<CachedPre>();
  entry->preload = preloadPres[type].count(name) > 0;
  // Stored before the first wait; otherwise a second request during the load would load the same
  // bundle again.
  map[name] = entry;
  entry->state = kLoading;

  std::shared_ptr<ILoader> loader = AsyncLoader::LoadPrefab(name, loadPath[type]);
  co_await loader->Loading();
  auto* assetLoader = static_cast<AssetLoader*>(loader.get());
  auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(assetLoader->obj);
  if (!tmpl || !tmpl->root()) {
    // A bundle without the asset is not kept.
    if (auto bundle = loader->GetBundle()) bundle->Unload(true);
    entry->state = kFailed;
    // While this load ran, the name may have been released and requested again. That newer entry
    // must stay, so only this one is erased. With it gone, a later request tries the load afresh.
    auto it = map.find(name);
    if (it != map.end() && it->second == entry) map.erase(it);
    co_return;
  }
  if (type == ROLE || type == PET) ApplyRoleTexture(*tmpl->root());
  entry->obj = std::move(tmpl);
  entry->bundle = loader->GetBundle();
  entry->state = kLoaded;
  // Released or dropped by a fight release while loading: nothing can reach the template any
  // more, so its bundle goes now instead of staying loaded for the rest of the run.
  auto it = map.find(name);
  if (it == map.end() || it->second != entry) {
    if (entry->bundle) entry->bundle->Unload(true);
    entry->obj.reset();
    entry->bundle.reset();
    entry->state = kFailed;
  }
}

// Only materials without a main texture are filled, so a model's own textures stay. The shared
// texture is fetched on first need; if that gives nothing, the next model tries again.
void PrefabsFactory::ApplyRoleTexture(engine::GameObject& root) {
  if (!roleTex) roleTex = TextureFactory::Instance().GetTexture("texs/character_color");
  if (!roleTex) return;
  for (auto* c : root.GetComponentsInChildren<engine::Component>(false))
    if (auto* mesh = dynamic_cast<engine::ISkinnedMeshSlot*>(c))
      for (const auto& m : mesh->sharedMaterials())
        if (m && !m->mainTexture) m->mainTexture = roleTex;
}

bool PrefabsFactory::CheckPrefab(CacheType type, std::string_view name) const {
  if (!ValidType(type)) return false;
  auto it = prefabs[type].find(name);
  return it != prefabs[type].end() && it->second->state == kLoaded;
}

engine::GameObject* PrefabsFactory::GetPrefab(CacheType type, std::string_view name) const {
  if (!ValidType(type)) return nullptr;
  auto it = prefabs[type].find(name);
  if (it == prefabs[type].end() || it->second->state != kLoaded || !it->second->obj) return nullptr;
  return it->second->obj->root();
}

engine::GameObject* PrefabsFactory::GetRolePrefab(std::string_view name) const {
  if (core::ChangeGameFlag()) return GetPrefab(ROLE, ChangeRoleName(name));
  return GetPrefab(ROLE, name);
}

engine::GameObject* PrefabsFactory::GetEffectPrefab(std::string_view name) const {
  return GetPrefab(EFFECT, EffectKey(name));
}

void PrefabsFactory::ReleasePrefab(CacheType type, std::string_view name) {
  if (!ValidType(type)) return;
  PrefabMap& map = prefabs[type];
  auto it = map.find(name);
  if (it == map.end()) return;
  // This copy of the pointer keeps the entry alive past the erase, since its bundle is unloaded
  // afterwards.
  std::shared_ptr<CachedPre> entry = it->second;
  // A preloaded entry kept at zero stays at zero.
  if (entry->count > 0) --entry->count;
  // Two loads make the count 2: the first release leaves 1 and keeps the template, the second
  // reaches 0 and drops it with its bundle.
  if (entry->preload || entry->count > 0) return;
  map.erase(it);
  if (entry->bundle) entry->bundle->Unload(true);
}

void PrefabsFactory::ReleaseFightPrefab() {
  // A kind is dropped whole, whatever its counts or preload marks, once it holds at least
  // `threshold` entries: 99 effects stay, 100 all go. A threshold of 0 drops the kind every time.
  for (auto [kind, threshold] : delDic) {
    PrefabMap& map = prefabs[kind];
    if (static_cast<int>(map.size()) < threshold) continue;
    for (auto& [name, entry] : map) {
      if (entry->bundle) entry->bundle->Unload(true);
      else engine::log::Info("bundle is null");
    }
    map.clear();
  }
}

// This only marks the name and loads nothing. LoadPrefab reads the mark when it creates the entry,
// so marking a name already cached does not change its entry.
void PrefabsFactory::PreloadPrefab(CacheType type, std::string name) {
  if (ValidType(type)) preloadPres[type].insert(std::move(name));
}

void PrefabsFactory::AddHeroLoad(std::string name, AddHeroCallBack callBack) {
  addHeroCallBackList.push_back({std::move(name), std::move(callBack)});
}

void PrefabsFactory::Update() {
  if (!addHeroCallBackList.empty() && startLoadHero) StartHere(HeroRoutine());
}

engine::Routine PrefabsFactory::HeroRoutine() {
  // Cleared before the wait, so Update does not start another routine for the same front item
  // while this one loads.
  startLoadHero = false;
  AddHero item = addHeroCallBackList.front();
  if (!CheckPrefab(ROLE, item.name)) co_await LoadPrefab(ROLE, item.name);
  // Called whether or not the load worked, so the callback has to look the model up to know.
  if (item.callback) item.callback(item.name);
  addHeroCallBackList.pop_front();
  startLoadHero = true;
  co_await engine::NextFrame{};
}

namespace {
// The slot types are interfaces, so each component is tested with a cast. The component is
// returned beside its slot for callers that need its handle or its object.
template <class I>
std::vector<std::pair<engine::Component*, I*>> Slots(engine::GameObject& go) {
  std::vector<std::pair<engine::Component*, I*>> out;
  for (auto* c : go.GetComponentsInChildren<engine::Component>(true))
    if (auto* i = dynamic_cast<I*>(c)) out.emplace_back(c, i);
  return out;
}
}  // namespace

engine::Routine PrefabsFactory::PrepareAtlases(engine::GameObject* go) {
  engine::Handle<engine::GameObject> keep(go);
  std::set<std::string> seen;
  TextureFactory& textures = TextureFactory::Instance();
  for (auto [component, sprite] : Slots<engine::ISpriteSlot>(*go)) {
    engine::Handle<engine::Component> alive(component);
    sprite->SetAsyncHide(true);
    std::string atlas = sprite->loadAtlasName();
    // Each atlas is checked once per object, however many sprites use it: ten sprites sharing one
    // atlas cause at most one load.
    if (seen.insert(atlas).second && !textures.CheckAtlas(atlas))
      co_await textures.LoadAtlas(atlas);
    // The object may be gone while its atlas loaded.
    if (!keep) co_return;
    if (!alive) continue;
    sprite->SetAtlas(textures.GetUIAtlas(atlas));
    if (!sprite->loadSpriteName().empty()) sprite->SetSpriteName(sprite->loadSpriteName());
    sprite->RefreshVisibility();
    sprite->SetAsyncHide(false);
  }
}

// The callback comes last, after atlases, texture swaps, labels and animations have been gone
// through. It is not called when `go` is null or is destroyed during the wait.
engine::Routine PrefabsFactory::LoadGUIPrefabAssets(engine::GameObject* go, GoCallback callBack) {
  engine::Handle<engine::GameObject> keep(go);
  if (!go) co_return;
  co_await PrepareAtlases(go);
  if (!keep) co_return;
  for (auto* swap : go->GetComponentsInChildren<ChangeTexture>(true)) swap->CheckLoadTex();
  CheckLabel(go);
  for (auto [component, anim] : Slots<engine::ISpriteAnimationSlot>(*go)) anim->RebuildSpriteList();
  if (callBack) callBack(go);
}

engine::Routine PrefabsFactory::LoadNormalPrefabAssets(engine::GameObject* go, GoCallback callback) {
  engine::Handle<engine::GameObject> keep(go);
  if (!go) co_return;
  co_await PrepareAtlases(go);
  if (keep && callback) callback(go);
}

void PrefabsFactory::InitGUIPrefab(engine::GameObject* go, GoCallback callback) {
  StartHere(LoadGUIPrefabAssets(go, std::move(callback)));
}

void PrefabsFactory::InitNormalPrefab(engine::GameObject* go, GoCallback callback) {
  StartHere(LoadNormalPrefabAssets(go, std::move(callback)));
}

void PrefabsFactory::CheckLabel(engine::GameObject* obj) {
  if (!obj) return;
  for (auto [component, label] : Slots<engine::ILabelSlot>(*obj)) {
    std::string name = ToLower(component->gameObject().name());
    if (!name.starts_with("fontlab_")) continue;
    std::string rest;
    // Every `fontlab_` is taken out, not just the first: `FontLab_12` and `fontlab_fontlab_12`
    // both leave `12`.
    for (size_t at = 0; at < name.size();) {
      if (name.compare(at, 8, "fontlab_") == 0) at += 8;
      else rest.push_back(name[at++]);
    }
    int id = 0;
    // Parsing stops at the first character that is not part of a number, so `12b` would read as
    // 12; comparing `end` with the end of the text rejects it.
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    // A name without a readable id, or an id without a row, keeps the label's text.
    if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size()) continue;
    if (auto row = config::RowById<DataTables::ConfigUIText>(id)) label->SetText(row->text);
  }
}

// ---- loadPrefab ----

void loadPrefab::Start() {
  // Nothing is loaded here: the effect must be in the cache before Start runs, or no copy is made.
  engine::GameObject* effect = PrefabsFactory::Instance().GetEffectPrefab(Path);
  if (!effect) return;
  // A position object already set wins over the path. With neither, the copy stays where
  // Instantiate puts it.
  if (!loadPos && !loadPosPath.empty())
    if (auto* t = transform().Find(loadPosPath)) loadPos = &t->gameObject();
  // The cached template stays in the cache: place a copy of it.
  engine::GameObject* copy = engine::Instantiate(*effect, &gameObject());
  if (!copy) return;
  if (loadPos) copy->transform().SetPosition(loadPos->transform().position());
  prefabObj = copy;
}

}  // namespace resources
