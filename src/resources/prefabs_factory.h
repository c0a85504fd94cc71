// The object template cache: window templates, UI effects, role and pet models, effects, maps,
// scenes, cutscene objects and hero sound objects, each loaded once from its bundle, shared,
// counted by reference and dropped with its bundle at the last release or after a fight. It also
// queues hero model loads one at a time and prepares freshly made UI objects (their atlases,
// swapped pictures and fixed label texts).
//
// Use: when CheckPrefab is false run LoadPrefab to its end; then look up and instantiate. Only
// LoadPrefab counts a reference.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/asset_bundle.h"
#include "engine/assets.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace resources {

class PrefabsFactory : public engine::Component {
 public:
  enum CacheType : int {
    PREFAB = 0,
    UIPREFAB = 1,
    SCENE = 2,
    MODEL = 3,
    ROLE = 4,
    EFFECT = 5,
    MOVIE = 6,
    MAPPREFAB = 7,
    UIEFFECTPREFAB = 8,
    PET = 9,
    HEROSOUND = 10,
    MAX = 11,
  };
  static constexpr const char* kFolders[MAX] = {
      "Prefabs/", "GUI/prefabs/", "Scene/", "Models/", "Role/",       "Effect/",
      "CG/",      "Map/",         "UIEffect/", "Pet/", "GUI/uisound/"};

  struct CachedPre {
    std::shared_ptr<engine::TemplateAsset> obj;  // none until loaded
    int count = 1;
    int state = 0;  // EntryState
    bool preload = false;
    std::shared_ptr<engine::AssetBundle> bundle;  // none until loaded
  };
  using AddHeroCallBack = std::function<void(const std::string& modelName)>;
  struct AddHero {
    std::string name;
    AddHeroCallBack callback;
  };
  using PrefabMap = std::map<std::string, std::shared_ptr<CachedPre>, std::less<>>;
  using GoCallback = std::function<void(engine::GameObject* go)>;

  static PrefabsFactory& Instance();
  PrefabsFactory();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  engine::Routine LoadPrefab(CacheType type, std::string name);
  bool CheckPrefab(CacheType type, std::string_view name) const;
  // The template (instantiate it; never change it); nullptr when absent or not loaded.
  engine::GameObject* GetPrefab(CacheType type, std::string_view name) const;
  void ReleasePrefab(CacheType type, std::string_view name);
  void ReleaseFightPrefab();
  void PreloadPrefab(CacheType type, std::string name);
  void AddHeroLoad(std::string name, AddHeroCallBack callBack);

  engine::GameObject* GetNormalPrefab(std::string_view name) const { return GetPrefab(PREFAB, name); }
  engine::GameObject* GetGUIPrefab(std::string_view name) const { return GetPrefab(UIPREFAB, name); }
  engine::GameObject* GetScenePrefab(std::string_view name) const { return GetPrefab(SCENE, name); }
  engine::GameObject* GetModelPrefab(std::string_view name) const { return GetPrefab(MODEL, name); }
  engine::GameObject* GetRolePrefab(std::string_view name) const;
  engine::GameObject* GetEffectPrefab(std::string_view name) const;
  engine::GameObject* GetMoviePrefab(std::string_view name) const { return GetPrefab(MOVIE, name); }
  engine::GameObject* GetMapPrefab(std::string_view name) const { return GetPrefab(MAPPREFAB, name); }
  engine::GameObject* GetUIEffectPrefab(std::string_view name) const {
    return GetPrefab(UIEFFECTPREFAB, name);
  }
  engine::GameObject* GetPetPrefab(std::string_view name) const { return GetPrefab(PET, name); }
  engine::GameObject* GetHeroSound(std::string_view name) const { return GetPrefab(HEROSOUND, name); }

  // Prepares an object instantiated from a UI template: atlases of its sprites, its texture
  // swaps, its fixed label texts, its sprite animations; then calls `callBack` with it.
  void InitGUIPrefab(engine::GameObject* go, GoCallback callback);
  engine::Routine LoadGUIPrefabAssets(engine::GameObject* go, GoCallback callBack);
  void InitNormalPrefab(engine::GameObject* go, GoCallback callback);
  engine::Routine LoadNormalPrefabAssets(engine::GameObject* go, GoCallback callback);
  // Labels named "fontlab_" + id take the text of that UI text row.
  void CheckLabel(engine::GameObject* obj);

  // The alternate look's name of a role model.
  static std::string ChangeRoleName(std::string_view name);
  // "#" removed, then lower-cased: the key of an effect.
  static std::string EffectKey(std::string_view name);

  std::shared_ptr<engine::Texture> roleTex;
  // Fight-release thresholds, in release order.
  std::array<std::pair<CacheType, int>, 6> delDic{
      {{EFFECT, 100}, {MOVIE, 0}, {SCENE, 0}, {MAPPREFAB, 0}, {MODEL, 0}, {ROLE, 50}}};
  std::array<PrefabMap, MAX> prefabs;
  std::array<std::set<std::string, std::less<>>, MAX> preloadPres;
  std::array<std::string, MAX> loadPath;
  std::deque<AddHero> addHeroCallBackList;
  bool startLoadHero = true;

  engine::RoutineHandle StartHere(engine::Routine routine);

 private:
  engine::Routine HeroRoutine();
  engine::Routine PrepareAtlases(engine::GameObject* go);
  void ApplyRoleTexture(engine::GameObject& root);
  bool attached_ = false;
};

// Places the cached effect named by `Path` under its own object at the position of `loadPos`.
class loadPrefab : public engine::Cloneable<loadPrefab> {
 public:
  std::string Path;
  std::string loadPosPath;  // the object whose position is used, as a path below this object
  engine::Handle<engine::GameObject> loadPos;
  engine::Handle<engine::GameObject> prefabObj;
  void Start() override;
  void Describe(engine::Fields& f) {
    f.Name("loadPrefab").Handles(loadPos, prefabObj);
    f.Field("Path", Path);
    f.Field("loadPos", loadPosPath);
  }
};

}  // namespace resources
