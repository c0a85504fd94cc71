// Resource paths and raw loaders. Every file the client reads at run time ships in the package;
// once a patch has replaced it, a newer copy lies in the update folder. AsyncLoader decides which
// one a load reads (by the bare file name, and only when the update folder holds the file) and
// makes the loader objects that do the reading.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/asset_bundle.h"
#include "engine/assets.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace resources {

// The text after the last "/" (all of it without one; empty when it ends in "/").
std::string BareName(std::string_view path);
std::string ToLower(std::string_view text);
// True when a relative path stays inside its root: not absolute, no ".." part, no backslash.
bool StaysInRoot(std::string_view relative);

class ILoader {
 public:
  virtual ~ILoader() = default;
  // Performs the load; the caller runs it (or waits on it) to its end.
  virtual engine::Routine Loading() = 0;
  // A new scene instance of the loaded object; nullptr when it is not a scene object.
  virtual engine::GameObject* Instantiate() { return nullptr; }
  virtual engine::GameObject* GetObject() const { return nullptr; }
  virtual std::shared_ptr<engine::AssetBundle> GetBundle() const { return nullptr; }
};

class DataLoader : public ILoader {
 public:
  DataLoader(std::string filename, bool update) : filename(std::move(filename)), update(update) {}
  std::shared_ptr<std::string> data;  // none until loaded
  std::string filename;               // the full address
  bool update;                        // read from the update folder

  engine::Routine Loading() override;
  std::shared_ptr<std::string> SyncLoad();
  std::shared_ptr<std::string> ToData() const { return data; }
  // A texture decoded from `data` (it takes the image's own size); nullptr when it does not decode.
  std::shared_ptr<engine::Texture> ToTexture(int width, int height) const;

 private:
  friend class AsyncLoader;
  bool ReadUpdated();
  bool refused_ = false;  // the path would leave its root
};

class AssetLoader : public ILoader {
 public:
  AssetLoader(std::string name, std::string filename)
      : name(std::move(name)), filename(std::move(filename)) {}
  engine::AssetPtr obj;                         // none until loaded
  std::string name;                             // the asset's name inside the bundle
  std::string filename;                         // the bundle's full address
  std::shared_ptr<engine::AssetBundle> bundle;  // none until fetched

  engine::Routine Loading() override;
  engine::GameObject* Instantiate() override;
  engine::GameObject* GetObject() const override;
  std::shared_ptr<engine::AssetBundle> GetBundle() const override { return bundle; }
  std::shared_ptr<engine::Texture> ToTexture() const {
    return std::dynamic_pointer_cast<engine::Texture>(obj);
  }

 private:
  friend class AsyncLoader;
  bool refused_ = false;
};

class PrefabLoader : public ILoader {
 public:
  PrefabLoader(std::string name, bool isRes) : name(std::move(name)), isRes(isRes) {}
  const engine::GameObject* obj = nullptr;
  std::string name;  // built-in resource name
  bool isRes;

  engine::Routine Loading() override;
  engine::GameObject* Instantiate() override;
  engine::GameObject* GetObject() const override { return const_cast<engine::GameObject*>(obj); }
};

class ImageLoader : public ILoader {
 public:
  explicit ImageLoader(std::string filename) : filename(std::move(filename)) {}
  std::shared_ptr<engine::Texture> image;
  std::string filename;

  engine::Routine Loading() override;
  std::shared_ptr<engine::Texture> ToTexture() const { return image; }
};

class AsyncLoader {
 public:
  AsyncLoader() = delete;

  static inline std::string UPDATE_PATH;
  static inline std::string ASSETS_PATH;
  static inline std::string TABLE_PATH;

  // Sets the three roots from the live engine's application.
  static void InitPath();
  static void AddUpdatedFile(std::string_view filename);
  static bool IsFileUpdated(std::string_view filename);
  // Whether a load of `relative` (below a root) reads the update folder: its name is marked as
  // updated and the update folder holds it; otherwise the package's copy is read.
  static bool FromUpdateFolder(std::string_view relative);
  static const std::set<std::string, std::less<>>& updatedFiles() { return UpdatedFiles(); }
  // Forgets the roots and the updated files (tests).
  static void ResetForTests();

  static std::shared_ptr<DataLoader> LoadData(std::string_view filename, std::string_view dir,
                                              std::string_view type);
  static std::shared_ptr<DataLoader> LoadTableData(std::string_view filename, std::string_view dir,
                                                   std::string_view type);
  static std::shared_ptr<AssetLoader> LoadAsset(std::string_view name, std::string_view dir);
  static std::shared_ptr<ILoader> LoadPrefab(std::string_view name, std::string_view dir);
  static std::shared_ptr<AssetLoader> LoadTexture(std::string_view name);
  static std::shared_ptr<ImageLoader> LoadImage(std::string_view filename);

  // Makes the table store read its files ("GUI/DataTable/<name>.bytes") through LoadData, so
  // patched tables come from the update folder.
  static void InstallTableReader();

  // The address of a bundle `name` + ".vessek" in `dir` by the updated-file test (the caches
  // build theirs this way); empty when the path would leave its root.
  static std::string BundleAddress(std::string_view dir, std::string_view bundleFile);

 private:
  static std::set<std::string, std::less<>>& UpdatedFiles();
};

}  // namespace resources
