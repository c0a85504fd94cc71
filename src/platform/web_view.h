// The in-game web view (announcement page) as a component: margins in screen pixels, the loaded
// address, visibility and the page callbacks. Headless, nothing is drawn; what would be shown is
// kept for the caller and tests.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"

namespace platform {

class WebView : public engine::Cloneable<WebView> {
 public:
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  struct PageCallbacks {
    std::function<void(const std::string&)> loadStart, loadFinish, loadFail;
  };

  void Describe(engine::Fields& f) { f.Name("WebView"); }
  void SetMargins(int left, int top, int right, int bottom) { margins_ = {left, top, right, bottom}; }
  const Margins& margins() const { return margins_; }
  void LoadURL(const std::string& url);
  const std::string& url() const { return url_; }
  void Show() { visible = true; }
  void Hide() { visible = false; }
  bool isVisible() const { return visible; }
  void SetCallbacks(PageCallbacks callbacks) { callbacks_ = std::move(callbacks); }

 private:
  Margins margins_;
  std::string url_;
  bool visible = false;
  PageCallbacks callbacks_;
};

}  // namespace platform
