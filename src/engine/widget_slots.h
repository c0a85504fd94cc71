// What the asset caches need of the UI widgets, as interfaces a widget class also implements.
// The caches find them among an object's components (GetComponentsInChildren<ISpriteSlot>(true)),
// so they work with any widget set that implements them.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/handle.h"

namespace engine {

// A texture widget: its colour, main texture and material.
class ITextureSlot {
 public:
  virtual ~ITextureSlot() = default;
  virtual void SetColor(const glm::vec4& color) = 0;
  virtual void SetMainTexture(std::shared_ptr<Texture> texture) = 0;
  virtual std::shared_ptr<Material> material() const = 0;
  virtual void SetMaterial(std::shared_ptr<Material> material) = 0;
};

// A sprite widget that loads its atlas by name while hidden.
class ISpriteSlot {
 public:
  virtual ~ISpriteSlot() = default;
  virtual const std::string& loadAtlasName() const = 0;
  virtual const std::string& loadSpriteName() const = 0;
  // Keeps the widget hidden while set.
  virtual void SetAsyncHide(bool hide) = 0;
  // The atlas object (it carries a SpriteAtlas); nullptr clears it.
  virtual void SetAtlas(std::shared_ptr<TemplateAsset> atlas) = 0;
  virtual void SetSpriteName(const std::string& sprite) = 0;
  // Sizes the widget to its sprite's pixel size.
  virtual void MakePixelPerfect() = 0;
  virtual void RefreshVisibility() = 0;
};

class ILabelSlot {
 public:
  virtual ~ILabelSlot() = default;
  virtual void SetText(const std::string& text) = 0;
};

class ISpriteAnimationSlot {
 public:
  virtual ~ISpriteAnimationSlot() = default;
  // Rebuilds the frame list from the sprite's current atlas.
  virtual void RebuildSpriteList() = 0;
};

// A skinned mesh renderer's shared materials (the template's own, shared by every instance).
class ISkinnedMeshSlot {
 public:
  virtual ~ISkinnedMeshSlot() = default;
  virtual std::vector<std::shared_ptr<Material>> sharedMaterials() const = 0;
};

// The atlas component of an atlas object, or nullptr (also once the atlas is destroyed).
SpriteAtlas* AtlasOf(const std::shared_ptr<TemplateAsset>& atlas);

}  // namespace engine
