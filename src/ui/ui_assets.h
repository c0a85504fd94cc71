// The raw file reads and the asset caches the windows and controls load through. The installed
// one reads the resource loaders and caches; tests install their own (package files in memory,
// nothing cached).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async_operation.h"
#include "ui/fast_gui.h"
#include "ui/ui_services.h"

namespace engine {
class GameObject;
class TemplateAsset;
}

namespace ui {

class UiAssets {
 public:
  virtual ~UiAssets() = default;

  // Reads a raw file by its path below the resource roots ("GUI/data/DB_X.bytes"): the update
  // folder's copy once patched, else the package's.
  virtual std::shared_ptr<DataLoad> LoadData(const std::string& path);

  // Texture cache (images, atlases, sounds, packed textures, animations): the check counts a
  // reference when the asset is held; the batch loads the entries and ends when all have ended.
  virtual bool TextureCheck(GUIResType type, const std::string& name);
  virtual std::shared_ptr<engine::AsyncOperation> LoadBatch(const std::vector<GUILoadInfo>& batch);
  virtual void TextureRelease(GUIResType type, const std::string& name);

  // Object template cache by kind (1 UI templates, 8 UI effect templates).
  virtual bool PrefabCheck(int kind, const std::string& name);
  virtual std::shared_ptr<engine::AsyncOperation> PrefabLoad(int kind, const std::string& name);
  virtual const engine::GameObject* PrefabGet(int kind, const std::string& name);
  virtual void PrefabRelease(int kind, const std::string& name);
  // Prepares a fresh UI object's widgets (atlases, swapped pictures, fixed label texts).
  virtual std::shared_ptr<engine::AsyncOperation> PrepareGuiPrefab(engine::GameObject& obj);

  // The controls' lookups that load nothing, checks (counting a reference when held; true for an
  // empty picture name) and loads.
  virtual bool AtlasHeld(const std::string& atlas);
  // The held atlas object of that name (its sprites' pixel sizes), nullptr when not held.
  virtual std::shared_ptr<engine::TemplateAsset> HeldAtlas(const std::string& atlas);
  virtual bool TextureHeld(const std::string& name);
  virtual bool PackedHeld(const std::string& name);
  virtual bool AudioClipHeld(const std::string& name);
  virtual bool CheckAtlas(const std::string& atlas);
  virtual std::shared_ptr<engine::AsyncOperation> LoadAtlas(const std::string& atlas);
  virtual bool CheckImage(const std::string& name);
  virtual std::shared_ptr<engine::AsyncOperation> LoadTexture(const std::string& name);
  virtual bool CheckPackedTex(const std::string& name);
  virtual std::shared_ptr<engine::AsyncOperation> LoadPackedTex(const std::string& name);

  static UiAssets& Instance();
  // nullptr: the resource loaders' again.
  static void Install(std::shared_ptr<UiAssets> assets);
};

inline UiAssets& Assets() { return UiAssets::Instance(); }

}  // namespace ui
