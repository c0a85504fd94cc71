/*
 * Loads a batch of assets side by side and ends once all of its loadable entries are accounted
 * for. LoadAndWait asks the matching cache first; on a miss it starts a one-asset routine on the
 * game host and goes on with the next entry. Those routines share one counter with the waiting
 * routine and raise it when their cache load ends, without looking at whether the asset arrived.
 */
#include "resources/resource_factory.h"

#include "resources/game_host.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"

namespace resources {

namespace {
TextureFactory& Tex() { return TextureFactory::Instance(); }
PrefabsFactory& Pre() { return PrefabsFactory::Instance(); }
}  // namespace

engine::Routine ResourceFactory::LoadImage(std::string name, Count count) {
  // With false, the cache would return at once for an image that another caller is still loading,
  // and the counter would rise too early.
  co_await Tex().LoadImage(name, true);
  ++count->count;
}
engine::Routine ResourceFactory::LoadAtlas(std::string name, Count count) {
  co_await Tex().LoadAtlas(name);
  ++count->count;
}
engine::Routine ResourceFactory::LoadPackTex(std::string name, Count count) {
  co_await Tex().LoadPackedTex(name);
  ++count->count;
}
engine::Routine ResourceFactory::LoadSound(std::string name, Count count) {
  co_await Tex().LoadAudioClip(name);
  ++count->count;
}
engine::Routine ResourceFactory::LoadAnimation(std::string name, Count count) {
  co_await Tex().LoadAnimationClip(name);
  ++count->count;
}
engine::Routine ResourceFactory::LoadPrefab(std::string name, Count count) {
  co_await Pre().LoadPrefab(PrefabsFactory::UIPREFAB, name);
  ++count->count;
}
engine::Routine ResourceFactory::LoadEffect(std::string name, Count count) {
  co_await Pre().LoadPrefab(PrefabsFactory::UIEFFECTPREFAB, name);
  ++count->count;
}

engine::Routine ResourceFactory::LoadAndWait(std::vector<ResInfo> resList) {
  // Shared ownership keeps the counter alive for the started routines even if this routine is
  // destroyed before they end.
  auto count = std::make_shared<ResCount>();
  int32_t expected = 0;
  GameHost& host = GameHost::Instance();
  for (const ResInfo& res : resList) {
    const std::string& n = res.name;
    bool loaded = false;
    engine::Routine (*load)(std::string, Count) = nullptr;
    switch (res.type) {
      case IMAGE: loaded = Tex().CheckImage(n), load = LoadImage; break;
      case ATLAS: loaded = Tex().CheckAtlas(n), load = LoadAtlas; break;
      case PREFAB: loaded = Pre().CheckPrefab(PrefabsFactory::UIPREFAB, n), load = LoadPrefab; break;
      case SOUND: loaded = Tex().CheckAudioClip(n), load = LoadSound; break;
      case PACKTEX: loaded = Tex().CheckPackedTex(n), load = LoadPackTex; break;
      case EFFECT:
        loaded = Pre().CheckPrefab(PrefabsFactory::UIEFFECTPREFAB, n), load = LoadEffect;
        break;
      case ANIMATION: loaded = Tex().CheckAnimationClip(n), load = LoadAnimation; break;
      default: continue;  // never counted, so not waited for either
    }
    ++expected;
    // A successful check already took the reference, so no load is needed. With one cached image,
    // one uncached sound and one SCRIPT entry, expected is 2, the counter starts at 1 and the
    // sound's routine brings it to 2.
    if (loaded) ++count->count;
    else host.Start(load(n, count));
  }
  while (count->count < expected) co_await engine::NextFrame{};
}

}  // namespace resources
