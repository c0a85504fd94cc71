// The cache of assets that are not object templates: textures, sprite atlases, packed textures
// (materials), sound clips and animation clips. Each lives alone in a bundle named after it; the
// cache fetches the bundle, takes its asset, unloads the bundle at once and keeps the asset,
// counted by reference, until its last user releases it.
//
// Use: check; when false run the load to its end; then look up. A true check counts a reference,
// every load counts one; each user releases once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/template_values.h"
#include "engine/widget_slots.h"

namespace resources {

// Entry states, shared with the object template cache.
enum EntryState : int { kCreated = 0, kLoading = 1, kLoaded = 2, kFailed = 3 };

class TextureFactory : public engine::Component {
 public:
  template <class T>
  struct Cached {
    std::shared_ptr<T> asset;
    int count = 1;
    int state = kCreated;
    bool preload = false;
  };
  using CachedTex = Cached<engine::Texture>;
  using CachedAtlas = Cached<engine::TemplateAsset>;  // the atlas's object
  using PackedTex = Cached<engine::Material>;
  using CachedSound = Cached<engine::AudioClip>;
  using CachedAnimation = Cached<engine::AnimationClip>;
  using AddTexCallBack = std::function<void(const std::string& name)>;

  template <class T>
  using Map = std::map<std::string, std::shared_ptr<Cached<T>>, std::less<>>;

  // The registered cache; a free-standing one is made when none was added to a scene object.
  static TextureFactory& Instance();

  void Awake() override;
  void OnDestroy() override;

  // Checks: true when the name is loaded, and then the count goes up by 1.
  bool CheckImage(std::string_view name);  // also true, without counting, for ""
  bool CheckAtlas(std::string_view name);  // also true for ""
  bool CheckPackedTex(std::string_view name);
  bool CheckAudioClip(std::string_view name);
  bool CheckAnimationClip(std::string_view name);

  engine::Routine LoadTexture(std::string name, bool wait);
  engine::Routine LoadImage(std::string name, bool wait);
  engine::Routine LoadAtlas(std::string name);
  engine::Routine LoadPackedTex(std::string name);
  engine::Routine LoadAudioClip(std::string name);
  engine::Routine LoadAnimationClip(std::string name);

  std::shared_ptr<engine::Texture> GetTexture(std::string_view name) const;
  // The atlas object; engine::AtlasOf gives its SpriteAtlas.
  std::shared_ptr<engine::TemplateAsset> GetUIAtlas(std::string_view name) const;
  std::shared_ptr<engine::Material> GetPackedTexture(std::string_view name) const;
  std::shared_ptr<engine::AudioClip> GetAudioClip(std::string_view name) const;
  std::shared_ptr<engine::AnimationClip> GetAnimationClip(std::string_view name) const;

  void ReleaseTexture(std::string_view name);
  void ReleaseAtlas(std::string_view name);
  void ReleasePackedTex(std::string_view name);
  void ReleaseSound(std::string_view name);

  void PreloadTexture(std::string name) { preloadTexs.insert(std::move(name)); }
  void PreloadAtlas(std::string name) { preloadAtlases.insert(std::move(name)); }
  void PreloadPackedTexture(std::string name) { preloadPTexs.insert(std::move(name)); }

  void AddTexLoad(const std::string& name, AddTexCallBack callback);

  Map<engine::Texture> textures;
  Map<engine::TemplateAsset> atlases;
  Map<engine::Material> packedtexs;
  Map<engine::AudioClip> soundclips;
  Map<engine::AnimationClip> animationclips;
  std::set<std::string, std::less<>> preloadTexs, preloadAtlases, preloadPTexs;
  std::map<std::string, std::vector<AddTexCallBack>, std::less<>> callbackList;

  // Starts a routine on this cache's object, or on the game manager's when it has none.
  engine::RoutineHandle StartHere(engine::Routine routine);

 private:
  template <class T>
  struct Kind;
  template <class T>
  engine::Routine Load(Kind<T> kind, std::string name, bool wait);
  template <class T>
  bool Check(Map<T>& map, std::string_view name);
  template <class T>
  void Release(Map<T>& map, std::string_view name, bool preloadTest);
  engine::Routine RunTexLoad(std::string name);
  bool attached_ = false;
};

// Gives a sprite widget the atlas sprite named by its fields when it starts: the one on the
// object the template names by its path (`sprite`), else the one on its own object.
class FormBgLoad : public engine::Cloneable<FormBgLoad> {
 public:
  std::string NeedLoadAtlasName;
  std::string SpriteName;
  engine::ObjectRef sprite;
  void Start() override;
  void Describe(engine::Fields& f) {
    f.Name("FormBgLoad");
    f.Field("NeedLoadAtlasName", NeedLoadAtlasName);
    f.Field("SpriteName", SpriteName);
    engine::RefField(f, "sprite", sprite);
  }

 private:
  engine::Routine Run();
};

}  // namespace resources
