#include "engine/assets.h"

#include "engine/widget_slots.h"

#include <stb_image.h>

#include <cstring>
#include <limits>

namespace engine {

namespace {
constexpr std::string_view kTypeNames[] = {"", "template", "texture", "atlas", "material",
                                           "sound", "clip", "scene"};
}

std::string_view AssetTypeName(AssetType type) {
  auto i = static_cast<size_t>(type);
  return i < std::size(kTypeNames) ? kTypeNames[i] : std::string_view();
}

bool ParseAssetType(std::string_view text, AssetType& out) {
  for (size_t i = 1; i < std::size(kTypeNames); ++i)
    if (kTypeNames[i] == text) {
      out = static_cast<AssetType>(i);
      return true;
    }
  return false;
}

Texture::Texture(std::string name, int width, int height)
    : Asset(std::move(name), AssetType::Texture),
      width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

bool Texture::LoadImage(std::string_view encoded, std::string& error) {
  if (encoded.empty() || encoded.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "image is empty or too large";
    return false;
  }
  int w = 0, h = 0, n = 0;
  auto* bytes = reinterpret_cast<const stbi_uc*>(encoded.data());
  int len = static_cast<int>(encoded.size());
  // Refuse huge images before decoding: the header alone tells the size.
  if (!stbi_info_from_memory(bytes, len, &w, &h, &n)) {
    error = std::string("image does not decode: ") + stbi_failure_reason();
    return false;
  }
  if (static_cast<int64_t>(w) * h > (int64_t{1} << 26)) {
    error = "image larger than 64 megapixels";
    return false;
  }
  stbi_uc* data = stbi_load_from_memory(bytes, len, &w, &h, &n, 4);
  if (!data) {
    error = std::string("image does not decode: ") + stbi_failure_reason();
    return false;
  }
  width_ = w;
  height_ = h;
  channels_ = n;
  pixels_.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

std::shared_ptr<Texture> Texture::Decode(std::string name, std::string_view encoded,
                                         std::string& error) {
  auto tex = std::make_shared<Texture>(std::move(name), 0, 0);
  if (!tex->LoadImage(encoded, error)) return nullptr;
  return tex;
}

void Texture::Destroy() {
  Asset::Destroy();
  pixels_.clear();
  pixels_.shrink_to_fit();
}

const SpriteRect* SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = sprites.find(name);
  return it == sprites.end() ? nullptr : &it->second;
}

std::shared_ptr<Material> Material::Copy() const {
  auto m = std::make_shared<Material>(name());
  m->shader = shader;
  m->mainTexture = mainTexture;
  m->color = color;
  m->vectors = vectors;
  return m;
}

glm::vec4 Material::GetVector(std::string_view name) const {
  auto it = vectors.find(name);
  return it == vectors.end() ? glm::vec4(0.0f) : it->second;
}

SpriteAtlas* AtlasOf(const std::shared_ptr<TemplateAsset>& atlas) {
  if (!atlas || !atlas->root()) return nullptr;
  return atlas->root()->GetComponent<SpriteAtlas>();
}

void TemplateAsset::Destroy() {
  Asset::Destroy();
  root_.reset();
}

}  // namespace engine
