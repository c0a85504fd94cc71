/*
 * Runs named loads phase by phase and tells when the last has finished. Each load becomes an entry
 * whose routine raises one counter shared by all phases, and that counter is compared with the
 * phase sizes to decide when the next phase may begin. Nothing advances by itself: Loading starts
 * phase 0, and repeated IsComplete calls start the later ones. Add the loads before calling
 * Loading, because a phase starts its entries once, when its turn comes.
 */
#include "resources/load_manager_ex.h"

#include "core/game_manager.h"
#include "data/database.h"
#include "data/window_port.h"
#include "engine/log.h"
#include "resources/async_loader.h"
#include "resources/game_host.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"

namespace resources {

namespace {

using Count = std::shared_ptr<LoadManagerEx::LoadCount>;


engine::Routine LoadTableRoutine(std::string name, Count count) {
  auto loader = AsyncLoader::LoadData(name, "GUI/DataTable/", ".bytes");
  co_await loader->Loading();
  if (auto bytes = loader->ToData()) {
    // The span is a view of the buffer behind `bytes`, not a copy, so it is valid no longer than
    // that buffer.
    std::span<uint8_t> span(reinterpret_cast<uint8_t*>(bytes->data()), bytes->size());
    Database::LoadTable(name, span);
  } else {
    engine::log::Error("TABLE:{} not read", name);
  }
  ++count->count;
}

// A template already loaded is left alone and gains no reference here. One still loading goes
// through LoadPrefab, which adds a reference and waits for it.
engine::Routine PrefabRoutine(PrefabsFactory::CacheType type, std::string name, Count count) {
  PrefabsFactory& cache = PrefabsFactory::Instance();
  if (!cache.CheckPrefab(type, name)) co_await cache.LoadPrefab(type, name);
  ++count->count;
}

// The entry's name is replaced by its cache key before the load, so `#Fire_01` is stored as
// `fire_01`. GetEffectPrefab looks effects up by that key and would not find one stored under the
// raw name.
engine::Routine EffectRoutine(LoadManagerEx::LoadInfo* info, Count count) {
  info->name = PrefabsFactory::EffectKey(info->name);
  return PrefabRoutine(PrefabsFactory::EFFECT, info->name, std::move(count));
}

using CheckFn = bool (TextureFactory::*)(std::string_view);
using LoadFn = engine::Routine (TextureFactory::*)(std::string);

// A null `check` marks a kind without a test for being loaded, such as music; its load function is
// then run every time.
engine::Routine TextureRoutine(CheckFn check, LoadFn load, std::string name, Count count) {
  TextureFactory& cache = TextureFactory::Instance();
  if (!check || !(cache.*check)(name)) co_await (cache.*load)(name);
  ++count->count;
}

engine::Routine ImageRoutine(std::string name, Count count) {
  TextureFactory& cache = TextureFactory::Instance();
  if (!cache.CheckImage(name)) co_await cache.LoadImage(name, true);
  ++count->count;
}

// The city is added beside what is already in the scene. Without a game manager there is no city
// object to ask about, so the scene is loaded.
engine::Routine MainCityRoutine(std::string name, Count count) {
  const core::GameManager* gm = core::GameManager::Instance();
  const bool cityLoaded = gm && gm->CitySceneObj();
  if (!cityLoaded) {
    co_await engine::NextFrame{};
    co_await GameHost::Instance().LoadScene(name, true);
  }
  ++count->count;
}

engine::Routine InitUIRoutine(std::string name, Count count) {
  co_await data::Windows().InitUI(name);
  ++count->count;
}

engine::Routine InitPreRoutine(std::string name, Count count) {
  PrefabsFactory& cache = PrefabsFactory::Instance();
  // There is no CheckPrefab first, so a pooled item takes a reference to its template even when it
  // is already cached.
  co_await cache.LoadPrefab(PrefabsFactory::UIPREFAB, name);
  engine::GameObject* tmpl = cache.GetPrefab(PrefabsFactory::UIPREFAB, name);
  data::WindowPort& windows = data::Windows();
  // A template that failed to load has nothing to copy; the entry still counts.
  if (tmpl) {
    int n = windows.CatchPreCount(name);
    for (int i = 0; i < n; ++i)
      if (engine::GameObject* copy = engine::Instantiate(*tmpl)) windows.AddGridObj(*tmpl, copy);
  } else {
    engine::log::Error("pooled item {} did not load", name);
  }
  ++count->count;
}

// One entry class serves all kinds: the stored callable is the load, and it gets the entry itself
// so that it can read the name or, for effects, rewrite it.
template <class F>
struct FnEntry : LoadManagerEx::LoadInfo {
  FnEntry(std::string name, Count count, F f) : LoadInfo(std::move(name), std::move(count)), f(f) {}
  engine::Routine OnLoad() override { return f(this); }
  F f;
};
template <class F>
std::shared_ptr<LoadManagerEx::LoadInfo> Make(const std::string& name, const Count& count, F f) {
  return std::make_shared<FnEntry<F>>(name, count, f);
}

// Making an entry starts nothing; the work begins with OnLoad. The null result for a kind without
// a load is what LoadManagerEx::Add tests.
std::shared_ptr<LoadManagerEx::LoadInfo> MakeEntry(LoadType type, const std::string& name,
                                                   const Count& count) {
  using P = PrefabsFactory;
  using T = TextureFactory;
  // The outer lambdas borrow `name` and `count` and run only within this call. The inner ones are
  // kept in the entry, so they capture by value.
  auto prefab = [&](P::CacheType kind) {
    return Make(name, count, [kind](LoadManagerEx::LoadInfo* e) {
      return PrefabRoutine(kind, e->name, e->count);
    });
  };
  auto texture = [&](CheckFn check, LoadFn load) {
    return Make(name, count, [check, load](LoadManagerEx::LoadInfo* e) {
      return TextureRoutine(check, load, e->name, e->count);
    });
  };
  switch (type) {
    case LoadType::TABLE:
      return Make(name, count, [](auto* e) { return LoadTableRoutine(e->name, e->count); });
    case LoadType::GUI: return prefab(P::UIPREFAB);
    case LoadType::PREFAB: return prefab(P::PREFAB);
    case LoadType::ATLAS: return texture(&T::CheckAtlas, &T::LoadAtlas);
    case LoadType::TEXTURE: return texture(&T::CheckPackedTex, &T::LoadPackedTex);
    case LoadType::IMAGE:
      return Make(name, count, [](auto* e) { return ImageRoutine(e->name, e->count); });
    case LoadType::SCENE: return prefab(P::SCENE);
    case LoadType::MODEL: return prefab(P::MODEL);
    case LoadType::ROLE: return prefab(P::ROLE);
    case LoadType::EFFECT:
      return Make(name, count, [](auto* e) { return EffectRoutine(e, e->count); });
    case LoadType::MAPPREFAB: return prefab(P::MAPPREFAB);
    case LoadType::MAINCITY:
      return Make(name, count, [](auto* e) { return MainCityRoutine(e->name, e->count); });
    case LoadType::Music: return texture(nullptr, &T::LoadAudioClip);
    case LoadType::Movie: return prefab(P::MOVIE);
    case LoadType::InitUI:
      return Make(name, count, [](auto* e) { return InitUIRoutine(e->name, e->count); });
    case LoadType::InitPre:
      return Make(name, count, [](auto* e) { return InitPreRoutine(e->name, e->count); });
    case LoadType::Animation: return texture(nullptr, &T::LoadAnimationClip);
    case LoadType::OTHER: break;
  }
  return nullptr;
}

}  // namespace

void LoadManagerEx::LoadList::Add(LoadType type, const std::string& name) {
  if (auto entry = MakeEntry(type, name, loadcount)) loadList.push_back(std::move(entry));
}

void LoadManagerEx::LoadList::Loading() {
  // Entries keep themselves alive through their routine's parameters, not through this list.
  for (auto& entry : loadList) GameHost::Instance().Start(entry->OnLoad());
}

// The counter covers all phases, so `prev` is the number of entries in the earlier ones. With
// phases of 3 and 2 entries, the second is done at 3 + 2 = 5.
bool LoadManagerEx::LoadList::IsComplete(int prev) const {
  return loadcount->count >= prev + static_cast<int>(loadList.size());
}

// Phase 0 exists from the start, so Loading can index it even when nothing was added.
LoadManagerEx::LoadManagerEx() : count(std::make_shared<LoadCount>()) {
  loadList.emplace_back(0, count);
}

void LoadManagerEx::Add(LoadType type, const std::string& name, int index) {
  if (index < 0 || index >= kMaxPhases) {
    engine::log::Error("LoadManagerEx: phase {} refused for {}", index, name);
    return;
  }
  // This entry only tests the kind and is dropped. The test must come before the key is stored: a
  // key without an entry would keep the counter below the number of keys forever.
  if (!MakeEntry(type, name, count)) {
    engine::log::Error("LoadManagerEx: kind {} has no load; {} refused", static_cast<int>(type), name);
    return;
  }
  // The kind is part of the key but the phase is not: one name can be loaded as two kinds, while
  // the same load added to phase 0 and then to phase 2 stays in phase 0 alone.
  std::string key = std::to_string(static_cast<int>(type)) + ":" + name;
  if (!nameList.insert(key).second) return;
  // Skipped phases are created empty: index 3 with only phase 0 present adds phases 1, 2 and 3. An
  // empty phase is passed at the next poll that reaches it.
  while (static_cast<int>(loadList.size()) <= index)
    loadList.emplace_back(static_cast<int>(loadList.size()), count);
  loadList[index].Add(type, name);
}

void LoadManagerEx::Loading() {
  count->count = 0;
  currentIndex = 0;
  loadList[0].Loading();
}

bool LoadManagerEx::IsComplete() {
  // With no keys this is 0 >= 0, so an empty loader is complete at once.
  if (count->count >= static_cast<int>(nameList.size())) return true;
  if (currentIndex < 0 || currentIndex >= static_cast<int>(loadList.size())) return false;
  int prev = 0;
  for (int i = 0; i < currentIndex; ++i) prev += static_cast<int>(loadList[i].loadList.size());
  if (!loadList[currentIndex].IsComplete(prev)) return false;
  // At most one phase starts per call, and the answer is still false, so the new phase is judged
  // at the next poll.
  if (currentIndex + 1 < static_cast<int>(loadList.size())) {
    ++currentIndex;
    loadList[currentIndex].Loading();
  }
  return false;
}

float LoadManagerEx::Progress() const {
  // Avoids a division by zero; nothing to load counts as finished.
  if (nameList.size() < 1) return 1.0f;
  return static_cast<float>(count->count) / static_cast<float>(nameList.size());
}

void LoadManagerEx::Clear() {
  // The phases stay in the list, emptied, so phase 0 is still there for the next Loading.
  for (auto& phase : loadList) phase.Clear();
  nameList.clear();
  count->count = 0;
}

}  // namespace resources
