/*
 * Runs downloads and local reads in two lanes that meet in Poll. Get puts an http or https address
 * on libcurl's multi handle and any other address on the local_ list, so the request it returns is
 * still pending. Poll, which must be called repeatedly, reads the waiting local files, lets
 * libcurl move its transfers on and collects the finished ones. A request that could not start
 * also waits in local_, with its error already set. Requests are shared with the caller, so they
 * stay readable after this code has dropped them.
 */
#include "engine/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

namespace {

constexpr std::string_view kFilePrefix = "file://";

bool IsHttp(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

// libcurl wants one global initialisation per process, before any handle.
void EnsureCurl() {
  // The static runs its initialiser once and keeps the result: a failed start is not tried again,
  // only logged again by each later call.
  static const bool initialised = [] {
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  }();
  if (!initialised) log::Error("WebRequests: libcurl failed to initialise");
}

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

}  // namespace

// What libcurl's callbacks need for one download. libcurl holds raw pointers to it, so it lives on
// the heap and keeps its address while transfers_ grows. Its share of the request keeps the body
// alive even if the caller drops the request.
struct WebRequest::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  size_t maxBytes = 0;
  bool overCap = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // The handle must already be off the multi handle here. It is freed before the members go, so
  // errorText outlives its use by libcurl.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }

  std::string CapError() const {
    return "response larger than " + std::to_string(maxBytes) + " bytes";
  }

  static size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string& body = t->request->body_;
    // Compares with the room left, so no sum can overflow, and std::min keeps the subtraction from
    // wrapping. With a cap of 100 and 90 bytes held, 10 more fit and 11 stop the transfer.
    if (n > t->maxBytes - std::min(body.size(), t->maxBytes)) {
      // Remembered because libcurl will report only a failed write; CollectFinished turns the flag
      // into the size error.
      t->overCap = true;
      return CURL_WRITEFUNC_ERROR;
    }
    body.append(data, n);
    return n;
  }

  static int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // libcurl passes 0 while the size is unknown; expectedBytes_ then stays at -1 and Progress at
    // 0.
    if (total > 0) {
      t->request->expectedBytes_ = total;
      // An announced size over the cap ends the transfer before the body arrives.
      if (static_cast<unsigned long long>(total) > t->maxBytes) {
        t->overCap = true;
        // Any value but 0 makes libcurl abort the transfer.
        return 1;
      }
    }
    return 0;
  }
};

float WebRequest::Progress() const {
  if (done_) return 1.0f;
  if (expectedBytes_ <= 0) return 0.0f;
  double share = static_cast<double>(body_.size()) / static_cast<double>(expectedBytes_);
  // Capped because the body can outgrow the announced size; 250 of 1000 bytes gives 0.25.
  return static_cast<float>(std::min(share, 1.0));
}

// An empty error means success, since ok() tests for just that.
void WebRequest::Finish(std::string error) {
  error_ = std::move(error);
  done_ = true;
}

WebRequests::WebRequests(const Application& app) : app_(app) {
  EnsureCurl();
  // May be null on failure; StartTransfer checks for it and fails each request instead.
  multi_ = curl_multi_init();
}

WebRequests::~WebRequests() {
  for (auto& t : transfers_) {
    // Order matters: handles leave the multi handle first, transfers_.clear() then frees them, and
    // the multi handle goes last.
    curl_multi_remove_handle(Multi(multi_), t->easy);
    t->request->Finish("request aborted: the engine is shutting down");
  }
  transfers_.clear();
  for (auto& r : local_) r->Finish("request aborted: the engine is shutting down");
  local_.clear();
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

WebRequests& WebRequests::Current() { return Engine::Current().webRequests(); }

std::shared_ptr<WebRequest> WebRequests::Get(std::string url) {
  auto request = std::make_shared<WebRequest>(std::move(url));
  if (IsHttp(request->url())) {
    StartTransfer(request);
  } else {
    local_.push_back(request);  // read on the next Poll, like every other completion
  }
  return request;
}

std::shared_ptr<WebRequest> WebRequests::ReadNow(std::string url) {
  auto request = std::make_shared<WebRequest>(std::move(url));
  if (IsHttp(request->url())) {
    // Refused because a transfer only advances through Poll, so it could not be done on return.
    request->Finish("a synchronous read needs a package or file address: " + request->url());
  } else {
    ReadLocal(*request);
  }
  return request;
}

// Finishes the request on every path, with an error or with the body and status 200.
void WebRequests::ReadLocal(WebRequest& request) {
  std::string_view url = request.url();
  std::filesystem::path file;
  if (Application::IsPackageUrl(url)) {
    std::optional<std::filesystem::path> resolved = app_.ResolvePackageUrl(url);
    if (!resolved) {
      request.Finish("address is not a file of this package: " + request.url());
      return;
    }
    file = *resolved;
  } else if (url.starts_with(kFilePrefix)) {
    file = std::filesystem::path(std::string(url.substr(kFilePrefix.size())));
    if (!file.is_absolute()) {
      request.Finish("file address without an absolute path: " + request.url());
      return;
    }
  } else {
    request.Finish("unsupported address: " + request.url());
    return;
  }
  std::string error;
  // Uses the cap in force at the time of reading, while a transfer keeps the cap it started with.
  if (!ReadFileBytes(file, maxBytes_, request.body_, error)) {
    request.Finish(std::move(error));
    return;
  }
  request.responseCode_ = 200;
  request.expectedBytes_ = static_cast<long long>(request.body_.size());
  request.Finish({});
}

void WebRequests::StartTransfer(const std::shared_ptr<WebRequest>& request) {
  auto t = std::make_unique<WebRequest::Transfer>();
  t->request = request;
  t->maxBytes = maxBytes_;
  t->easy = multi_ ? curl_easy_init() : nullptr;
  if (!t->easy) {
    // Completes on the next Poll like any other failure.
    request->error_ = "cannot start a transfer (libcurl unavailable)";
    local_.push_back(request);
    return;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, request->url().c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequest::Transfer::OnData);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &WebRequest::Transfer::OnProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  // Without this libcurl never calls OnProgress, and neither the expected size nor the early size
  // check would work.
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  // A redirect must not turn an http download into a local file read or another protocol.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  // The limit is a signed 64-bit value, so a larger cap is cut to INT64_MAX rather than turning
  // negative.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(std::min<unsigned long long>(maxBytes_, INT64_MAX)));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count()));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
  if (stallTimeout_.count() > 0) {
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // libcurl counts this in whole seconds, so milliseconds are rounded up: 1500 gives 2, 30000
    // gives 30.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME,
                     std::max(1L, static_cast<long>((stallTimeout_.count() + 999) / 1000)));
  }
  CURLMcode mc = curl_multi_add_handle(Multi(multi_), e);
  if (mc != CURLM_OK) {
    request->error_ = std::string("cannot start a transfer: ") + curl_multi_strerror(mc);
    local_.push_back(request);
    // Returning destroys the Transfer and with it the easy handle, which never joined the multi
    // handle.
    return;
  }
  transfers_.push_back(std::move(t));
}

void WebRequests::Poll() {
  if (!local_.empty()) {
    std::vector<std::shared_ptr<WebRequest>> due;
    // Takes the whole list first, so local_ is already empty while its requests are completed.
    due.swap(local_);
    for (auto& r : due) {
      if (!r->error_.empty()) {
        r->Finish(r->error_);  // failed to start; its error was set then
      } else {
        ReadLocal(*r);
      }
    }
  }
  // Also keeps a null multi handle away from libcurl, as no transfer is ever stored without one.
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  CollectFinished();
}

void WebRequests::CollectFinished() {
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    // Copied now because the message does not survive the removal of its handle below.
    CURLcode code = msg->data.result;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [easy](const auto& t) { return t->easy == easy; });
    curl_multi_remove_handle(Multi(multi_), easy);
    if (it == transfers_.end()) continue;
    // Ownership moves to this loop pass, so the easy handle stays valid for curl_easy_getinfo and
    // is freed at the end of the pass.
    std::unique_ptr<WebRequest::Transfer> t = std::move(*it);
    transfers_.erase(it);
    WebRequest& r = *t->request;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    r.responseCode_ = status;
    std::string error;
    // Tested before the general failure, since a stop by our own callbacks also arrives as an
    // error code. The partial body is dropped and its memory released.
    if (t->overCap || code == CURLE_FILESIZE_EXCEEDED) {
      error = t->CapError();
      r.body_.clear();
      r.body_.shrink_to_fit();
    } else if (code != CURLE_OK) {
      // The buffer has the more specific text but can be empty; the generic text for the code then
      // stands in.
      error = t->errorText[0] ? std::string(t->errorText) : std::string(curl_easy_strerror(code));
    } else if (status < 200 || status > 299) {
      error = "HTTP error " + std::to_string(status);
    }
    r.Finish(std::move(error));
  }
}

}  // namespace engine
