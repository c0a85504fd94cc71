// Assets that bundles hold: object templates, textures, sprite atlases, materials, sound clips,
// animation clips and scenes. Assets are shared: whoever uses one keeps a shared pointer, so an
// asset destroyed by its cache or by an unloaded bundle stays valid memory for its last users and
// only reads as destroyed (its template and pixels are gone, its facts stay).
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

enum class AssetType : uint8_t {
  Template = 1,   // an object tree
  Texture = 2,    // an encoded image
  Atlas = 3,      // a texture of the same bundle and named sprite rectangles
  Material = 4,
  Sound = 5,
  Clip = 6,       // an animation clip
  Scene = 7,      // an object tree loaded as a scene
};
// "template", "texture", ...; nothing for an unknown value.
std::string_view AssetTypeName(AssetType type);
bool ParseAssetType(std::string_view text, AssetType& out);

class Asset {
 public:
  Asset(std::string name, AssetType type) : name_(std::move(name)), type_(type) {}
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  const std::string& name() const { return name_; }
  AssetType type() const { return type_; }
  bool destroyed() const { return destroyed_; }
  // Drops what the asset holds (template tree, pixels); later users see it destroyed.
  virtual void Destroy() { destroyed_ = true; }

 private:
  std::string name_;
  AssetType type_;
  bool destroyed_ = false;
};
using AssetPtr = std::shared_ptr<Asset>;

// The size an encoded image's header announces; false with `error` set when it does not read or
// is past the size bound of the settings.
bool ReadImageHeader(std::string_view encoded, int& width, int& height, std::string& error);

class Texture : public Asset {
 public:
  // A blank texture of that size (4 channels).
  Texture(std::string name, int width, int height);
  // Decodes an encoded PNG image; false with `error` set when it does not decode.
  // The texture then takes the image's own size; one past the size bound is refused unread.
  bool LoadImage(std::string_view encoded, std::string& error);
  static std::shared_ptr<Texture> Decode(std::string name, std::string_view encoded,
                                         std::string& error);

  int width() const { return width_; }
  int height() const { return height_; }
  // Channels of the decoded image (1 grey, 2 grey+alpha, 3 RGB, 4 RGBA); pixels are RGBA.
  int channels() const { return channels_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  void Destroy() override;

 private:
  int width_ = 0;
  int height_ = 0;
  int channels_ = 4;
  std::vector<uint8_t> pixels_;
};

struct SpriteRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const SpriteRect&, const SpriteRect&) = default;
};

// The sprite atlas of the UI widgets: a texture and named rectangles on it. An atlas asset is an
// object named like the atlas that carries this component.
class SpriteAtlas : public Cloneable<SpriteAtlas> {
 public:
  std::shared_ptr<Texture> texture;
  std::map<std::string, SpriteRect, std::less<>> sprites;
  const SpriteRect* GetSprite(std::string_view name) const;
  void Describe(Fields& f) { f.Name("SpriteAtlas"); }
};

class RenderTexture;

class Material : public Asset {
 public:
  explicit Material(std::string name) : Asset(std::move(name), AssetType::Material) {}
  // A new material with this one's settings (a widget's own copy).
  std::shared_ptr<Material> Copy() const;
  std::string shader;
  std::shared_ptr<Texture> mainTexture;
  glm::vec4 color{1.0f};
  // Named vector and colour properties the shaders read ("_LightPos", "_Color", ...).
  std::map<std::string, glm::vec4, std::less<>> vectors;
  // Named float properties.
  std::map<std::string, float, std::less<>> floats;
  // A texture property: what it samples and the shift (offset) and scale (tiling) of its
  // coordinates, U first.
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<RenderTexture> renderTexture;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
  };
  std::map<std::string, TextureSlot, std::less<>> textures;

  bool HasProperty(std::string_view name) const {
    return vectors.find(name) != vectors.end() || floats.find(name) != floats.end() ||
           textures.find(name) != textures.end();
  }
  void SetVector(const std::string& name, const glm::vec4& v) { vectors[name] = v; }
  // (0, 0, 0, 0) when the material has no such property.
  glm::vec4 GetVector(std::string_view name) const;
  // Colours are vector properties.
  void SetColor(const std::string& name, const glm::vec4& c) { SetVector(name, c); }
  glm::vec4 GetColor(std::string_view name) const { return GetVector(name); }
  void SetFloat(const std::string& name, float v) { floats[name] = v; }
  // 0 when the material has no such property.
  float GetFloat(std::string_view name) const;
  // Offset (0, 0) and scale (1, 1) for a texture property the material does not have yet.
  void SetTextureOffset(const std::string& name, const glm::vec2& offset) { Slot(name).offset = offset; }
  void SetTextureScale(const std::string& name, const glm::vec2& scale) { Slot(name).scale = scale; }
  glm::vec2 GetTextureOffset(std::string_view name) const;
  glm::vec2 GetTextureScale(std::string_view name) const;
  void SetTexture(const std::string& name, std::shared_ptr<RenderTexture> texture) {
    Slot(name).renderTexture = std::move(texture);
  }
  const TextureSlot* FindTexture(std::string_view name) const;

 private:
  TextureSlot& Slot(const std::string& name);
};

class AudioClip : public Asset {
 public:
  explicit AudioClip(std::string name) : Asset(std::move(name), AssetType::Sound) {}
  float length = 0;  // seconds
  int frequency = 44100;
  int channels = 1;
};

// A clip event: when a playing clip's time passes `time`, the player's object receives the
// message `functionName` (with `stringParameter` when it is not empty).
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
};

class AnimationClip : public Asset {
 public:
  explicit AnimationClip(std::string name) : Asset(std::move(name), AssetType::Clip) {}
  float length = 0;  // seconds
  int wrapMode = 0;  // 0 default, 1 once, 2 loop, 4 ping-pong, 8 clamp forever
  float frameRate = 30;
  std::vector<AnimationEvent> events;  // in time order
};

// An object template (also an atlas's object and a scene's tree). Instantiate copies `root`.
class TemplateAsset : public Asset {
 public:
  TemplateAsset(std::string name, AssetType type, std::unique_ptr<GameObject> root)
      : Asset(std::move(name), type), root_(std::move(root)) {}
  // nullptr once destroyed.
  GameObject* root() const { return root_.get(); }
  void Destroy() override;

 private:
  std::unique_ptr<GameObject> root_;
};

}  // namespace engine
