/*
 * Gives asset types their names, decodes images into four-byte pixels, and answers lookups in
 * atlases and materials. An encoded image first passes ReadImageHeader, which checks its length,
 * header, PNG chunks and the size limits from Settings, and only then reaches the full decode in
 * LoadImage. Lookups answer an unknown name with a default or nullptr and add nothing, except
 * Slot, which creates the entry. Destroy releases the bulky content while the asset object lives
 * on for those who still hold it.
 */
#include "engine/assets.h"

#include "engine/settings.h"
#include "engine/widget_slots.h"

#include <fmt/format.h>

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {

namespace {
// The position of a name is the numeric value of its AssetType, so the order must not change.
constexpr std::string_view kTypeNames[] = {"", "template", "texture", "atlas", "material",
                                           "sound", "clip", "scene"};
}

std::string_view AssetTypeName(AssetType type) {
  auto i = static_cast<size_t>(type);
  // A value outside the table gives an empty name instead of reading past its end.
  return i < std::size(kTypeNames) ? kTypeNames[i] : std::string_view();
}

bool ParseAssetType(std::string_view text, AssetType& out) {
  // Starts at 1 so that empty text does not match the unnamed row 0.
  for (size_t i = 1; i < std::size(kTypeNames); ++i)
    if (kTypeNames[i] == text) {
      out = static_cast<AssetType>(i);
      return true;
    }
  return false;
}

// Negative sizes become 0, and pixels start as zero bytes, four to a pixel: 2 x 3 makes 24 bytes.
Texture::Texture(std::string name, int width, int height)
    : Asset(std::move(name), AssetType::Texture),
      width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

namespace {

uint32_t BigEndian32(const unsigned char* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// A PNG whose chunks all lie inside the file, or a clear error. The decoder sizes its buffer from
// a chunk's announced length: a few bytes announcing a gigabyte would have it ask for that much.
bool PngChunksFit(std::string_view encoded, std::string& error) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // Other formats pass unchecked here and are left to the decoder.
  if (encoded.substr(0, kSignature.size()) != kSignature) return true;  // not a PNG
  const auto* bytes = reinterpret_cast<const unsigned char*>(encoded.data());
  size_t at = kSignature.size();
  // `at` never passes the end, so the subtraction cannot wrap. Fewer than 8 remaining bytes cannot
  // hold a length and a type, and they end the walk without an error.
  while (encoded.size() - at >= 8) {
    const uint32_t length = BigEndian32(bytes + at);
    const std::string_view type = encoded.substr(at + 4, 4);
    const size_t left = encoded.size() - at - 8;
    if (length > left) {
      error = fmt::format("image is damaged: a chunk announces {} bytes, {} are left", length, left);
      return false;
    }
    // The decoder copies into a buffer it has not made yet when the first pixel chunk is empty.
    if (type == "IDAT" && length == 0) {
      error = "image is damaged: an empty pixel chunk";
      return false;
    }
    if (type == "IEND") break;
    // The CRC step is capped by what is left. With length 13 and 15 bytes left it adds 8 + 13 + 2
    // and lands exactly on the end.
    at += 8 + size_t{length} + std::min<size_t>(4, left - length);  // the CRC
  }
  return true;
}

}  // namespace

bool ReadImageHeader(std::string_view encoded, int& width, int& height, std::string& error) {
  // The decoder takes the length as an int, so a longer input must be refused before the cast.
  if (encoded.empty() || encoded.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "image is empty or too large";
    return false;
  }
  int n = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                             static_cast<int>(encoded.size()), &width, &height, &n)) {
    error = std::string("image does not decode: ") + stbi_failure_reason();
    return false;
  }
  // Must come before any full decode, which is the step that allocates by the announced chunk
  // length.
  if (!PngChunksFit(encoded, error)) return false;
  const EngineSettings& limits = Settings();
  // On this failure width and height already hold the image's size, so callers must go by the
  // return value.
  if (width <= 0 || height <= 0 || width > limits.max_image_width ||
      height > limits.max_image_height) {
    error = fmt::format("image of {} x {} is larger than {} x {}", width, height,
                        limits.max_image_width, limits.max_image_height);
    return false;
  }
  return true;
}

bool Texture::LoadImage(std::string_view encoded, std::string& error) {
  int w = 0, h = 0, n = 0;
  // The header alone tells the size: huge images are refused before decoding.
  if (!ReadImageHeader(encoded, w, h, error)) return false;
  // The last argument asks for four channels whatever the file holds, while n receives the file's
  // own count. channels_ can therefore be 3 although pixels_ has four bytes per pixel.
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                                        static_cast<int>(encoded.size()), &w, &h, &n, 4);
  if (!data) {
    error = std::string("image does not decode: ") + stbi_failure_reason();
    return false;
  }
  // Members change only after the decode has succeeded, so a failed load leaves the earlier
  // picture in place.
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

// width_ and height_ keep their values, so they do not tell whether pixels are still present.
void Texture::Destroy() {
  Asset::Destroy();
  pixels_.clear();
  pixels_.shrink_to_fit();
}

// The pointer leads into the atlas's own map and must not be used after the atlas is gone.
const SpriteRect* SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = sprites.find(name);
  return it == sprites.end() ? nullptr : &it->second;
}

// Textures are shared with the original, not duplicated, while numbers and vectors become
// independent. A field added to Material must be added here too, or copies will lose it.
std::shared_ptr<Material> Material::Copy() const {
  auto m = std::make_shared<Material>(name());
  m->shader = shader;
  m->mainTexture = mainTexture;
  m->color = color;
  m->vectors = vectors;
  m->floats = floats;
  m->textures = textures;
  return m;
}

float Material::GetFloat(std::string_view name) const {
  auto it = floats.find(name);
  return it == floats.end() ? 0.0f : it->second;
}

// An unknown name gets a default slot that stays in the map, so code that only reads should use
// FindTexture.
Material::TextureSlot& Material::Slot(const std::string& name) {
  auto it = textures.find(name);  // found without building a key: no allocation once present
  return it != textures.end() ? it->second : textures[name];
}

const Material::TextureSlot* Material::FindTexture(std::string_view name) const {
  auto it = textures.find(name);
  return it == textures.end() ? nullptr : &it->second;
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
  const TextureSlot* t = FindTexture(name);
  return t ? t->offset : glm::vec2(0.0f);
}

// A missing slot gives scale 1, as GetTextureOffset gives offset 0, so an unset texture is neither
// stretched nor shifted.
glm::vec2 Material::GetTextureScale(std::string_view name) const {
  const TextureSlot* t = FindTexture(name);
  return t ? t->scale : glm::vec2(1.0f);
}

glm::vec4 Material::GetVector(std::string_view name) const {
  auto it = vectors.find(name);
  return it == vectors.end() ? glm::vec4(0.0f) : it->second;
}

// A destroyed TemplateAsset has no root and gives nullptr. The component returned belongs to the
// root, so the caller must keep the asset alive while using it.
SpriteAtlas* AtlasOf(const std::shared_ptr<TemplateAsset>& atlas) {
  if (!atlas || !atlas->root()) return nullptr;
  return atlas->root()->GetComponent<SpriteAtlas>();
}

void TemplateAsset::Destroy() {
  Asset::Destroy();
  root_.reset();
}

}  // namespace engine
