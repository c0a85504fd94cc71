// Built-in resources: named templates and data blobs that ship inside the client
// ("Update/UpdateUI", "Prefabs/UIMask", "Font/FontColor", ...). The subsystems that own them
// register them at start-up; Load finds them by exact path or returns nothing. The interface sounds
// ("Sound/" + name) are the sound assets of the bundles in the package's "Sound/" folder.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"

namespace engine {

class BuiltinResources {
 public:
  // The registry of the live engine (Engine::Current().resources()).
  static BuiltinResources& Current();

  BuiltinResources() = default;
  BuiltinResources(const BuiltinResources&) = delete;
  BuiltinResources& operator=(const BuiltinResources&) = delete;

  // Registers a template tree (from GameObject::CreateTemplate) under `path`, replacing an
  // earlier entry of that path. Scene objects are refused (logged).
  void RegisterTemplate(std::string path, std::unique_ptr<GameObject> root);
  void RegisterData(std::string path, std::string bytes);
  void RegisterClip(std::string path, std::shared_ptr<AudioClip> clip);
  // Every sound asset of the bundle files in `folder` becomes the clip "Sound/" + its name. A
  // bundle that cannot be read is logged and left out. Returns the number of clips registered.
  int RegisterSoundBundles(const std::filesystem::path& folder);

  struct Resource {
    const GameObject* object = nullptr;  // a template; copy it with Instantiate
    const std::string* data = nullptr;
    std::shared_ptr<AudioClip> clip;
    explicit operator bool() const { return object || data || clip; }
  };
  Resource Load(std::string_view path) const;
  const GameObject* LoadTemplate(std::string_view path) const;
  const std::string* LoadData(std::string_view path) const;
  std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path) const;
  // The paths of the templates that start with `prefix`, in path order.
  std::vector<std::string> TemplatePaths(std::string_view prefix) const;
  bool Contains(std::string_view path) const { return static_cast<bool>(Load(path)); }

 private:
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates_;
  std::map<std::string, std::string, std::less<>> data_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace engine
