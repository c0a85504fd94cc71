/*
 * Fetches bundles from disk or over a web request, and finishes them only inside Poll.
 * LoadFromCacheOrDownload picks the source and queues the fetch, then Poll hands each ready one to
 * Complete, which fills in the bundle or the error, and marks it done. The cache and the caller
 * share the fetch object, so a caller just watches it while Poll keeps being called. The
 * WebRequests reference must outlive the cache.
 */
#include "engine/bundle_cache.h"

#include "engine/durable_file.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/web_request.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// The result names folders on disk, so changing the constants would orphan copies already stored.
// The cast to an unsigned byte gives the same hash whether char is signed or not.
uint64_t Fnv1a(std::string_view s) {
  uint64_t h = 1469598103934665603ull;
  for (char c : s) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ull;
  }
  return h;
}
constexpr size_t kMaxBundleBytes = size_t{512} << 20;

// Written durably beside and renamed, so a crash never leaves a half copy under the final name.
void Store(const fs::path& stored, const std::string& bytes) {
  // A folder that cannot be made shows up as a failed write below. That is only a warning, as the
  // fetch builds its bundle from memory.
  std::error_code ec;
  fs::create_directories(stored.parent_path(), ec);
  std::string error;
  if (!WriteFileDurably(stored, bytes, error)) log::Warn("bundle cache: cannot store {}: {}", stored.string(), error);
}
}  // namespace

// A failed fetch also reports 1 once done; a stored copy has no request and stays at 0 until Poll
// completes it.
float BundleFetch::Progress() const {
  if (done_) return 1.0f;
  return request_ ? request_->Progress() : 0.0f;
}

BundleCache::BundleCache(WebRequests& requests, fs::path storeDir)
    : requests_(requests), storeDir_(std::move(storeDir)) {}

BundleCache& BundleCache::Current() { return Engine::Current().bundles(); }

fs::path BundleCache::StoredPath(const std::string& url, uint32_t version) const {
  // Versions of one address share a folder, as files "3" and "4" plus the extension, and storing a
  // new one leaves the older in place.
  return storeDir_ / fmt::format("{:016x}", Fnv1a(url)) / (std::to_string(version) + kBundleExtension);
}

bool BundleCache::IsStored(const std::string& url, uint32_t version) const {
  std::error_code ec;
  return fs::is_regular_file(StoredPath(url, version), ec);
}

bool BundleCache::ClearCache() {
  std::error_code ec;
  // A folder that does not exist is no error, so clearing an empty cache answers true.
  fs::remove_all(storeDir_, ec);
  return !ec;
}

std::shared_ptr<BundleFetch> BundleCache::LoadFromCacheOrDownload(std::string url,
                                                                   uint32_t version) {
  auto f = std::make_shared<BundleFetch>();
  // `url` is moved from here, so the lines below read f->url_.
  f->url_ = std::move(url);
  f->version_ = version;
  // A stored copy is read at the next poll, like every other fetch.
  if (IsStored(f->url_, version)) f->fromStore_ = true;
  else f->request_ = requests_.Get(f->url_);
  fetches_.push_back(f);
  return f;
}

void BundleCache::Queue(std::shared_ptr<AssetBundleRequest> request) {
  loads_.push_back(std::move(request));
}

void BundleCache::Complete(BundleFetch& f) {
  std::string bytes;
  fs::path stored = StoredPath(f.url_, f.version_);
  if (f.fromStore_) {
    if (!ReadFileBytes(stored, kMaxBundleBytes, bytes, f.error_)) {
      f.error_ = "stored bundle " + f.url_ + ": " + f.error_;
      return;
    }
  } else if (!f.request_->ok()) {
    f.error_ = f.request_->error().empty() ? "download failed" : f.request_->error();
    return;
  } else {
    bytes = f.request_->bytes();
  }
  f.request_.reset();
  if (!f.fromStore_) {
    std::vector<BundleEntry> entries;
    // Only bytes whose index parses reach the disk; the entries themselves are not used. This has
    // to come before `bytes` is moved into the bundle.
    if (ParseBundleIndex(bytes, entries, f.error_)) Store(stored, bytes);
  }
  f.bundle_ = AssetBundle::FromBytes(f.url_, std::move(bytes), f.error_);
  // A damaged stored copy must not answer again: the next fetch downloads.
  if (!f.bundle_ && f.fromStore_) {
    std::error_code ec;
    fs::remove(stored, ec);
  }
}

void BundleCache::Poll() {
  // Loads queued during this poll wait for the next one.
  auto loads = std::move(loads_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  loads_.clear();
  for (auto& r : loads) r->Run();
  for (size_t i = 0; i < fetches_.size();) {
    BundleFetch& f = *fetches_[i];
    if (!f.fromStore_ && !f.request_->IsDone()) {
      ++i;
      continue;
    }
    // done_ is set after Complete, so a fetch that reads as done already has its result. Erasing
    // shifts the next fetch into slot i, which is why i does not advance here.
    Complete(f);
    f.request_.reset();
    f.done_ = true;
    fetches_.erase(fetches_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace engine
