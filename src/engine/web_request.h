// Web requests: downloads of package addresses ("jar:file://<dataPath>!/assets/<file>"), local
// files ("file:///abs/path") and http/https addresses. Nothing blocks a frame: WebRequests::Poll,
// called once a frame by the engine, drives libcurl's multi interface without waiting and
// completes local reads. A request is done once, with either its body or an error text.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/async_operation.h"

namespace engine {

class Application;

class WebRequest : public AsyncOperation {
 public:
  const std::string& url() const { return url_; }
  bool IsDone() const override { return done_; }
  // Downloaded share of the expected size (0 while unknown); 1 once done, also after an error.
  float Progress() const override;
  // Empty on success.
  const std::string& error() const { return error_; }
  bool ok() const { return done_ && error_.empty(); }
  // HTTP status for http addresses (0 when no answer came); 200 for a local read that worked.
  long responseCode() const { return responseCode_; }
  // The body as bytes (also kept for a non-2xx answer).
  const std::string& bytes() const { return body_; }
  const std::string& text() const { return body_; }
  size_t bytesDownloaded() const { return body_.size(); }

  explicit WebRequest(std::string url) : url_(std::move(url)) {}

 private:
  friend class WebRequests;
  struct Transfer;
  void Finish(std::string error);

  std::string url_;
  std::string body_;
  std::string error_;
  long responseCode_ = 0;
  long long expectedBytes_ = -1;  // -1 while unknown
  bool done_ = false;
};

class WebRequests {
 public:
  static constexpr size_t kDefaultMaxResponseBytes = size_t{64} << 20;

  explicit WebRequests(const Application& app);
  // Requests still running end with an error.
  ~WebRequests();
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;

  // The web requests of the live engine (Engine::Current().webRequests()).
  static WebRequests& Current();

  // Starts a GET. Local reads and address errors complete on the next Poll, never inside Get.
  std::shared_ptr<WebRequest> Get(std::string url);
  // Completes due local reads and moves the network transfers on without waiting.
  void Poll();
  // Synchronous form for package and file addresses: the returned request is already done
  // (an http address is refused with an error).
  std::shared_ptr<WebRequest> ReadNow(std::string url);

  // A body larger than this ends the request with an error and stops the transfer.
  void SetMaxResponseBytes(size_t bytes) { maxBytes_ = bytes; }
  size_t maxResponseBytes() const { return maxBytes_; }
  // Connecting may take this long (default 10 s).
  void SetConnectTimeout(std::chrono::milliseconds t) { connectTimeout_ = t; }
  // A whole transfer may take this long; 0 means no limit (the default, patch files are large).
  void SetTimeout(std::chrono::milliseconds t) { timeout_ = t; }
  // A transfer that receives nothing for this long ends with an error (default 30 s).
  void SetStallTimeout(std::chrono::milliseconds t) { stallTimeout_ = t; }

  // Requests not yet done.
  size_t pendingCount() const { return local_.size() + transfers_.size(); }

 private:
  void ReadLocal(WebRequest& request);
  void StartTransfer(const std::shared_ptr<WebRequest>& request);
  void CollectFinished();

  const Application& app_;
  void* multi_ = nullptr;  // CURLM*
  std::vector<std::shared_ptr<WebRequest>> local_;
  std::vector<std::unique_ptr<WebRequest::Transfer>> transfers_;
  size_t maxBytes_ = kDefaultMaxResponseBytes;
  std::chrono::milliseconds connectTimeout_{10000};
  std::chrono::milliseconds timeout_{0};
  std::chrono::milliseconds stallTimeout_{30000};
};

}  // namespace engine
