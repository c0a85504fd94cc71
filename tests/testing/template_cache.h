// Templates put into the object-template cache as if their bundles had been loaded.
#pragma once

#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/object.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"

namespace testing_support {

// Puts `root` into the cache of `type` under `key`, loaded; returns the template.
inline engine::GameObject* PutTemplate(resources::PrefabsFactory::CacheType type, const std::string& key,
                                       std::unique_ptr<engine::GameObject> root) {
  engine::GameObject* raw = root.get();
  auto entry = std::make_shared<resources::PrefabsFactory::CachedPre>();
  entry->obj = std::make_shared<engine::TemplateAsset>(key, engine::AssetType::Template, std::move(root));
  entry->state = resources::kLoaded;
  resources::PrefabsFactory::Instance().prefabs[type][key] = entry;
  return raw;
}

}  // namespace testing_support
