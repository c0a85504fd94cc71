// Assets for windows run alone: layouts from the package's files, nothing cached (pictures and
// atlases are not held; batch loads end at once), no templates. A test changes one answer by
// setting that member.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "ui/ui_assets.h"

namespace ui::testing {

class FakeAssets : public UiAssets {
 public:
  // Installs fresh fake assets and returns them.
  static std::shared_ptr<FakeAssets> Install() {
    auto fake = std::make_shared<FakeAssets>();
    UiAssets::Install(fake);
    return fake;
  }

  using Op = std::shared_ptr<engine::AsyncOperation>;
  static Op Done() { return std::make_shared<DoneOperation>(); }

  std::function<std::shared_ptr<DataLoad>(const std::string&)> loadData = [](const std::string& path) {
    auto load = std::make_shared<DataLoad>();
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) load->bytes = e->application().ReadPackageFile(path);
    load->done = true;
    return load;
  };
  std::function<bool(GUIResType, const std::string&)> textureCheck = [](GUIResType, const std::string&) { return true; };
  std::function<Op(const std::vector<GUILoadInfo>&)> loadBatch = [](const std::vector<GUILoadInfo>&) { return Done(); };
  std::function<bool(const std::string&)> atlasHeld = [](const std::string&) { return false; };
  std::function<std::shared_ptr<engine::TemplateAsset>(const std::string&)> heldAtlas = [](const std::string&) {
    return std::shared_ptr<engine::TemplateAsset>();
  };
  std::function<bool(const std::string&)> textureHeld = [](const std::string&) { return false; };
  std::function<bool(const std::string&)> packedHeld = [](const std::string&) { return false; };
  std::function<bool(const std::string&)> audioClipHeld = [](const std::string&) { return false; };
  std::function<bool(const std::string&)> checkAtlas = [](const std::string&) { return false; };
  std::function<Op(const std::string&)> loadAtlas = [](const std::string&) { return Done(); };
  std::function<bool(const std::string&)> checkImage = [](const std::string& n) { return n.empty(); };
  std::function<Op(const std::string&)> loadTexture = [](const std::string&) { return Done(); };

  std::shared_ptr<DataLoad> LoadData(const std::string& path) override { return loadData(path); }
  bool TextureCheck(GUIResType type, const std::string& name) override { return textureCheck(type, name); }
  Op LoadBatch(const std::vector<GUILoadInfo>& batch) override { return loadBatch(batch); }
  void TextureRelease(GUIResType, const std::string&) override {}
  bool PrefabCheck(int, const std::string&) override { return false; }
  Op PrefabLoad(int, const std::string&) override { return Done(); }
  const engine::GameObject* PrefabGet(int, const std::string&) override { return nullptr; }
  void PrefabRelease(int, const std::string&) override {}
  Op PrepareGuiPrefab(engine::GameObject&) override { return Done(); }
  bool AtlasHeld(const std::string& atlas) override { return atlasHeld(atlas); }
  std::shared_ptr<engine::TemplateAsset> HeldAtlas(const std::string& atlas) override { return heldAtlas(atlas); }
  bool TextureHeld(const std::string& name) override { return textureHeld(name); }
  bool PackedHeld(const std::string& name) override { return packedHeld(name); }
  bool AudioClipHeld(const std::string& name) override { return audioClipHeld(name); }
  bool CheckAtlas(const std::string& atlas) override { return checkAtlas(atlas); }
  Op LoadAtlas(const std::string& atlas) override { return loadAtlas(atlas); }
  bool CheckImage(const std::string& name) override { return checkImage(name); }
  Op LoadTexture(const std::string& name) override { return loadTexture(name); }
  bool CheckPackedTex(const std::string&) override { return false; }
  Op LoadPackedTex(const std::string&) override { return Done(); }
};

}  // namespace ui::testing
