#include "engine/builtin_resources.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

BuiltinResources& BuiltinResources::Current() { return Engine::Current().resources(); }

void BuiltinResources::RegisterTemplate(std::string path, std::unique_ptr<GameObject> root) {
  if (!root) return;
  if (!root->isTemplate()) {
    log::Error("built-in resource '{}' refused: '{}' is a scene object", path, root->name());
    return;
  }
  templates_[std::move(path)] = std::move(root);
}

void BuiltinResources::RegisterData(std::string path, std::string bytes) {
  data_[std::move(path)] = std::move(bytes);
}

BuiltinResources::Resource BuiltinResources::Load(std::string_view path) const {
  return {LoadTemplate(path), LoadData(path)};
}

const GameObject* BuiltinResources::LoadTemplate(std::string_view path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : it->second.get();
}

std::vector<std::string> BuiltinResources::TemplatePaths(std::string_view prefix) const {
  std::vector<std::string> out;
  for (auto it = templates_.lower_bound(prefix); it != templates_.end() && it->first.starts_with(prefix); ++it)
    out.push_back(it->first);
  return out;
}

const std::string* BuiltinResources::LoadData(std::string_view path) const {
  auto it = data_.find(path);
  return it == data_.end() ? nullptr : &it->second;
}

}  // namespace engine
