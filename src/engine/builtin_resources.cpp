/*
 * Keeps templates, data blobs and sound clips in three separate maps, so one path may name an
 * entry in each, and Load gathers whatever the three hold. The Register calls fill the maps, with
 * RegisterSoundBundles feeding RegisterClip from bundle files. Templates and data are lent as raw
 * pointers that the registry still owns, while clips are handed out as shared pointers.
 */
#include "engine/builtin_resources.h"

#include <algorithm>
#include <system_error>

#include "engine/application.h"
#include "engine/asset_bundle.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

BuiltinResources& BuiltinResources::Current() { return Engine::Current().resources(); }

void BuiltinResources::RegisterTemplate(std::string path, std::unique_ptr<GameObject> root) {
  // A null tree is ignored and does not clear an earlier entry.
  if (!root) return;
  if (!root->isTemplate()) {
    log::Error("built-in resource '{}' refused: '{}' is a scene object", path, root->name());
    return;
  }
  // Replacing an entry destroys the old tree, so pointers LoadTemplate gave for it end here.
  templates_[std::move(path)] = std::move(root);
}

void BuiltinResources::RegisterData(std::string path, std::string bytes) {
  data_[std::move(path)] = std::move(bytes);
}

void BuiltinResources::RegisterClip(std::string path, std::shared_ptr<AudioClip> clip) {
  if (clip) clips_[std::move(path)] = std::move(clip);
}

int BuiltinResources::RegisterSoundBundles(const std::filesystem::path& folder) {
  // Sound bundles hold a few bytes of clip facts each; anything larger is no sound bundle.
  constexpr size_t kMaxBundleBytes = 1u << 20;
  // With the error code, a missing folder gives an empty walk and the count 0 instead of an
  // exception.
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == kBundleExtension) files.push_back(entry.path());
  // One order on every file system, so a clip named twice always ends as the same one.
  std::sort(files.begin(), files.end());
  // Counts registrations: a name found in two bundles adds 2, though the later clip replaces the
  // earlier one.
  int count = 0;
  for (const auto& file : files) {
    std::string bytes, error;
    std::shared_ptr<AssetBundle> bundle;
    if (ReadFileBytes(file, kMaxBundleBytes, bytes, error))
      bundle = AssetBundle::FromBytes(file.string(), std::move(bytes), error);
    // Covers both failures, an unreadable file and bytes that make no bundle; `error` comes from
    // whichever step failed.
    if (!bundle) {
      log::Error("built-in sounds: {} left out: {}", file.string(), error);
      continue;
    }
    for (const BundleEntry& e : bundle->entries()) {
      if (e.type != AssetType::Sound) continue;
      if (auto clip = std::dynamic_pointer_cast<AudioClip>(bundle->LoadAsset(e.name, AssetType::Sound))) {
        RegisterClip("Sound/" + e.name, std::move(clip));
        ++count;
      }
    }
    // The clips registered above outlive the bundle object through the registry's shared pointers.
    bundle->Unload(false);
  }
  return count;
}

BuiltinResources::Resource BuiltinResources::Load(std::string_view path) const {
  return {LoadTemplate(path), LoadData(path), LoadAudioClip(path)};
}

std::shared_ptr<AudioClip> BuiltinResources::LoadAudioClip(std::string_view path) const {
  auto it = clips_.find(path);
  return it == clips_.end() ? nullptr : it->second;
}

const GameObject* BuiltinResources::LoadTemplate(std::string_view path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : it->second.get();
}

std::vector<std::string> BuiltinResources::TemplatePaths(std::string_view prefix) const {
  std::vector<std::string> out;
  // The map is sorted, so matching paths lie side by side: "Prefabs/" starts at "Prefabs/UIMask"
  // and stops at "Update/UpdateUI". An empty prefix lists every template.
  for (auto it = templates_.lower_bound(prefix); it != templates_.end() && it->first.starts_with(prefix); ++it)
    out.push_back(it->first);
  return out;
}

// An empty blob still gives a pointer; only a missing path gives nullptr. Registering the path
// again changes the string behind a pointer already handed out.
const std::string* BuiltinResources::LoadData(std::string_view path) const {
  auto it = data_.find(path);
  return it == data_.end() ? nullptr : &it->second;
}

}  // namespace engine
