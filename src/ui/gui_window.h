// The window manager's record of one window: it loads the layout in a deferred routine, makes the
// form, layers it in its level, fires the open callbacks, and shows, hides, closes and unloads it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "script/ref.h"
#include "ui/gui_form.h"

namespace ui {

class GUIWindow : public std::enable_shared_from_this<GUIWindow> {
 public:
  using WindowOpenCallback = std::function<void(const std::shared_ptr<GUIWindow>&)>;

  // Loads window cfgFile under root and opens it.
  static engine::Routine Loading(std::shared_ptr<GUIWindow> self, std::string cfgFile,
                                 engine::Handle<engine::GameObject> root);
  // Builds window cfgFile under root and leaves it hidden (the layout is read from its file).
  static engine::Routine Init(std::shared_ptr<GUIWindow> self, std::string cfgFile,
                              engine::Handle<engine::GameObject> root);

  void Open();
  void SetOpen();
  void SetWindowDepth(bool add);
  void SetSortOrder();
  void SetRecord();
  void Close();
  void Unload();
  void Show();
  void Hide();
  bool IsShow() const;
  bool IsHide() const;
  bool IsClosed() const { return !opened; }
  bool IsLoading() const { return loading; }
  bool GetOpenState() const { return opened; }
  void SetCallback(WindowOpenCallback cb);
  void SetluaCallback(script::Function fn);
  void UseCallBack();
  LuaPlusBehaviour* GetLua();
  script::Table GetLuaObject();
  std::string name() const;
  GUIForm* form() const { return formCtrl.Get(); }

  engine::Handle<engine::GameObject> formObj;
  engine::Handle<engine::GameObject> bgObj;
  engine::Handle<GUIForm> formCtrl;
  bool isCached = false;
  bool isOpen = false;
  engine::Handle<LuaPlusBehaviour> luaBvh;
  bool loading = false;
  bool opened = false;
  // The layout could not be read or built: the window was never made and is left closed.
  bool failed = false;
  // Unload ran: nothing may touch the form any more.
  bool unloaded = false;
  WindowOpenCallback callback;
  script::Function luacallback;
  int guiLevelDepth = 100;
  int guiDepth = 20;
  int guiSortOrderDepth = 1;

 private:
  // Steps shared by Loading and Init: bytes, form, background, record kind, the form's load.
  static engine::Routine Build(std::shared_ptr<GUIWindow> self, std::string cfgFile,
                               engine::Handle<engine::GameObject> root, bool useCache);
  // Ends the load; `why` is logged at `level` (Off: not at all).
  void Fail(const std::string& key, const std::string& why,
            engine::log::Level level = engine::log::Level::Error);
  bool built_ = false;
};

}  // namespace ui
