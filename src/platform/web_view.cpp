#include "platform/web_view.h"

#include "engine/log.h"

namespace platform {

void WebView::LoadURL(const std::string& url) {
  url_ = url;
  engine::log::Info("web view: {}", url);
  if (callbacks_.loadStart) callbacks_.loadStart(url);
  // No page is fetched headless: the load ends at once.
  if (callbacks_.loadFinish) callbacks_.loadFinish(url);
}

}  // namespace platform
