// Asset bundles: one file "<lower-cased name>.vessek" holding named assets behind an index.
//
//   "VSSK" | u16 format (1) | u16 0 | u32 count | count entries | payloads
//   entry: u8 asset type | u16 name length | name | u32 offset | u32 size  (offset from file start)
//
// All numbers little-endian. Payloads by type: template and scene, the template's JSON text; texture,
// the encoded image; atlas, JSON {"texture": <texture entry of the same bundle>, "sprites":
// {name: [x, y, w, h]}}; material, JSON {"shader", "texture", "color": [r, g, b, a]}; sound, JSON
// {"length", "frequency", "channels"}; clip, the JSON clip record of clip_curves.h ("length",
// "wrapMode", "frameRate", "events", "curves").
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/async_operation.h"

namespace engine {

inline constexpr const char* kBundleExtension = ".vessek";

struct BundleEntry {
  std::string name;
  AssetType type = AssetType::Template;
  uint32_t offset = 0;
  uint32_t size = 0;
};

// Reads and checks the index: every entry names a known type and lies inside the file.
bool ParseBundleIndex(std::string_view bytes, std::vector<BundleEntry>& entries,
                      std::string& error);

struct BundleSource {
  std::string name;
  AssetType type;
  std::string payload;
};
// The bytes of a bundle file holding these assets, in this order.
std::string WriteBundle(const std::vector<BundleSource>& assets);

class AssetBundle;

// An asynchronous load of one named asset or of all assets; done at the engine's next poll.
class AssetBundleRequest : public AsyncOperation {
 public:
  bool IsDone() const override { return done_; }
  float Progress() const override { return done_ ? 1.0f : 0.0f; }
  // The asset asked for (nullptr when absent or it did not load).
  const AssetPtr& asset() const { return asset_; }
  // Every asset of the bundle that loaded, in index order.
  const std::vector<AssetPtr>& allAssets() const { return all_; }

 private:
  friend class AssetBundle;
  friend class BundleCache;
  std::shared_ptr<AssetBundle> bundle_;
  std::string name_;
  std::optional<AssetType> type_;
  bool all_requested_ = false;
  bool done_ = false;
  AssetPtr asset_;
  std::vector<AssetPtr> all_;
  void Run();
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  // A bundle over the bytes of a bundle file; nullptr with `error` set when the index is bad.
  static std::shared_ptr<AssetBundle> FromBytes(std::string address, std::string bytes,
                                                std::string& error);

  const std::string& address() const { return address_; }
  const std::vector<BundleEntry>& entries() const { return entries_; }
  bool Contains(std::string_view name) const;
  bool unloaded() const { return unloaded_; }

  // Synchronous: the asset of that name (of that type when given). An asset already loaded from
  // this bundle is answered again. nullptr when absent, unloaded or it does not decode (logged).
  AssetPtr LoadAsset(std::string_view name, std::optional<AssetType> type = std::nullopt);
  std::vector<AssetPtr> LoadAllAssets();
  // Asynchronous forms, completed by the live engine's bundle cache on its next poll.
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string name,
                                                     std::optional<AssetType> type = std::nullopt);
  std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync();

  // Drops the bundle's bytes; with `unloadAllLoadedObjects` every asset loaded from it is
  // destroyed too (its users then see it destroyed).
  void Unload(bool unloadAllLoadedObjects);

 private:
  AssetPtr Decode(const BundleEntry& entry);
  std::string address_;
  std::string bytes_;
  std::vector<BundleEntry> entries_;
  std::vector<std::pair<size_t, std::weak_ptr<Asset>>> loaded_;  // entry index, asset
  bool unloaded_ = false;
};

}  // namespace engine
