// The bundle cache: bundles fetched by (address, version). A fetch answers the stored copy of
// that address and version under the persistent data folder, or downloads the address (package,
// file or http, through the web requests), checks it and stores it, so a newer version downloads
// again. It also completes the bundles' asynchronous asset loads, once a frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset_bundle.h"
#include "engine/async_operation.h"

namespace engine {

class WebRequests;
class WebRequest;

class BundleFetch : public AsyncOperation {
 public:
  bool IsDone() const override { return done_; }
  float Progress() const override;
  // Empty on success.
  const std::string& error() const { return error_; }
  const std::shared_ptr<AssetBundle>& bundle() const { return bundle_; }
  const std::string& url() const { return url_; }
  // True when the stored copy answered (nothing was downloaded).
  bool fromStore() const { return fromStore_; }

 private:
  friend class BundleCache;
  std::string url_;
  uint32_t version_ = 0;
  std::shared_ptr<WebRequest> request_;
  std::shared_ptr<AssetBundle> bundle_;
  std::string error_;
  bool fromStore_ = false;
  bool done_ = false;
};

class BundleCache {
 public:
  // The engine's store, below the persistent data folder.
  static constexpr const char* kStoreFolder = "bundlecache";

  BundleCache(WebRequests& requests, std::filesystem::path storeDir);
  static BundleCache& Current();

  std::shared_ptr<BundleFetch> LoadFromCacheOrDownload(std::string url, uint32_t version);
  // The stored copy's file for that address and version (it may not exist).
  std::filesystem::path StoredPath(const std::string& url, uint32_t version) const;
  bool IsStored(const std::string& url, uint32_t version) const;
  // Removes every stored copy; false when the folder could not be removed.
  bool ClearCache();

  // Completes the fetches whose download ended and the queued asset loads (the engine's frame).
  void Poll();
  void Queue(std::shared_ptr<AssetBundleRequest> request);
  size_t pendingCount() const { return fetches_.size() + loads_.size(); }

 private:
  void Complete(BundleFetch& fetch);
  WebRequests& requests_;
  std::filesystem::path storeDir_;
  std::vector<std::shared_ptr<BundleFetch>> fetches_;
  std::vector<std::shared_ptr<AssetBundleRequest>> loads_;
};

}  // namespace engine
