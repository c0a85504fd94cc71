#include "handlers/window_calls.h"

#include "data/fight_state.h"

#include "engine/log.h"
#include "engine/single_instance.h"
#include "script/convert.h"
#include "script/message.h"
#include "script/ref.h"

namespace handlers {
namespace {

// Until the window manager is installed: nothing is open, nothing is shown.
class NoWindows final : public WindowCalls {
 public:
  bool IsWindowOpen(const std::string&) override { return false; }
  bool CallFound(const std::string& window, const std::string& function, const ScriptArgs&) override {
    engine::log::Debug("no window manager: {}.{} not called", window, function);
    return false;
  }
  void OpenWindow(const std::string& name) override { engine::log::Debug("no window manager: {} not opened", name); }
  void OpenWithCall(const std::string& window, const std::string&, ArgsAtLoad) override { OpenWindow(window); }
  void CloseWindow(const std::string&) override {}
  bool GetOpenState(const std::string&) override { return false; }
  void OpenRecord(const std::string&) override {}
  void ClosePickerOver(const std::string&, const std::string&, bool) override {}
  void ShowNote(const std::string& text) override { engine::log::Debug("no window manager: note {}", text); }
  void MessageBox(MsgBoxStyle, const std::string& content, const std::string&,
                  std::function<void(int32_t)>) override {
    engine::log::Debug("no window manager: message box {}", content);
  }
  void ShowAward(const std::vector<std::pair<int32_t, int32_t>>&) override {}
  void PlaySound(const std::string&) override {}
};

struct Slot {
  std::shared_ptr<WindowCalls> calls;
};

}  // namespace

WindowCalls& WindowCalls::Instance() {
  auto& slot = engine::SingleInstance<Slot>::Get();
  if (!slot.calls) slot.calls = std::make_shared<NoWindows>();
  return *slot.calls;
}

void WindowCalls::Install(std::shared_ptr<WindowCalls> calls) {
  engine::SingleInstance<Slot>::Get().calls = std::move(calls);
}

std::vector<script::Ref> ToScriptRefs(lua_State* L, const ScriptArgs& args) {
  std::vector<script::Ref> refs;
  refs.reserve(args.size());
  for (const auto& arg : args) {
    std::visit(
        [L](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, MessagePtr>) {
            script::PushMessage(L, v);  // stack: +1 message object
          } else if constexpr (std::is_same_v<V, TableOf>) {
            if (v.message)
              script::PushMessageTable(L, v.message);  // stack: +1 table of its fields
            else
              lua_createtable(L, 0, 0);  // stack: +1 empty table
          } else if constexpr (std::is_same_v<V, Messages>) {
            lua_createtable(L, int(v.size()), 0);  // stack: +1 array
            for (size_t i = 0; i < v.size(); ++i) {
              script::PushMessage(L, v[i]);            // stack: +2
              lua_rawseti(L, -2, lua_Integer(i + 1));  // stack: +1
            }
          } else {
            script::Push(L, v);  // stack: +1 plain value
          }
        },
        arg);
    refs.push_back(script::Ref::Pop(L));  // stack: back as it was; the registry holds the value
  }
  return refs;
}

}  // namespace handlers
