// A window port for tests: writes the kinds of window calls a test asks for as lines ("open X",
// "close X", "call W.F 1 2" with the integer arguments, "recordclear", "record X", "note X",
// "box X"), runs open callbacks at once, keeps message boxes with their callbacks and the
// award lines.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/window_port.h"

namespace testing_support {

class WindowRecorder : public data::WindowPort {
 public:
  using data::WindowPort::CloseWindow;
  using data::WindowPort::OpenWindow;

  // `kinds`: the line kinds to write, separated by spaces ("open close call").
  WindowRecorder(std::vector<std::string>& log, const std::string& kinds) : log_(log) {
    std::istringstream in(kinds);
    for (std::string k; in >> k;) kinds_.insert(k);
  }
  // Installs a recorder as the window port and returns it.
  static std::shared_ptr<WindowRecorder> Install(std::vector<std::string>& log, const std::string& kinds) {
    auto r = std::make_shared<WindowRecorder>(log, kinds);
    data::WindowPort::Install(r);
    return r;
  }

  struct Box {
    data::MsgBoxStyle style;
    std::string content;
    std::function<void(int32_t)> callback;
  };

  void OpenWindow(const std::string& name, bool, std::function<void()> onOpen) override {
    Write("open", name);
    if (onOpen) onOpen();
  }
  void OpenWithCall(const std::string& window, const std::string& function, ArgsAtLoad args) override {
    OpenWindow(window, false, {});
    if (args)
      if (auto a = args()) CallFound(window, function, *a);
  }
  void CloseWindow(const std::string& name, bool) override { Write("close", name); }
  bool CallFound(const std::string& window, const std::string& function, const data::ScriptArgs& args) override {
    std::string line = window + "." + function;
    for (const auto& a : args) {
      if (const auto* i = std::get_if<int32_t>(&a)) line += " " + std::to_string(*i);
      if (const auto* l = std::get_if<int64_t>(&a)) line += " " + std::to_string(*l);
    }
    Write("call", line);
    if (onCall) onCall(window, function, args);
    return true;
  }
  void RecordClear() override {
    if (kinds_.count("recordclear")) log_.push_back("recordclear");
  }
  void OpenRecord(const std::string& name) override { Write("record", name); }
  void ShowNote(const std::string& text) override { Write("note", text); }
  void MessageBox(data::MsgBoxStyle style, const std::string& content, const std::string&,
                  std::function<void(int32_t)> callback) override {
    Write("box", content);
    boxes.push_back({style, content, std::move(callback)});
  }
  // Every award line shown, in order; the same for cost lines.
  void ShowAward(const std::vector<std::pair<int32_t, int32_t>>& list) override {
    awards.insert(awards.end(), list.begin(), list.end());
  }
  void ShowCost(const std::vector<std::pair<int32_t, int32_t>>& list) override {
    costs.insert(costs.end(), list.begin(), list.end());
  }
  std::string NowOpenUI() override { return topWindow; }
  bool IsWindowOpen(const std::string& name) override { return isOpen && isOpen(name); }
  data::GuiSize Size() override { return size; }

  std::function<bool(const std::string&)> isOpen;
  std::function<void(const std::string&, const std::string&, const data::ScriptArgs&)> onCall;
  data::GuiSize size;
  std::vector<Box> boxes;
  std::vector<std::pair<int32_t, int32_t>> awards;
  std::vector<std::pair<int32_t, int32_t>> costs;
  std::string topWindow;

 private:
  void Write(const char* kind, const std::string& what) {
    if (kinds_.count(kind)) log_.push_back(std::string(kind) + " " + what);
  }
  std::vector<std::string>& log_;
  std::set<std::string> kinds_;
};

}  // namespace testing_support
