// The window layer as the layers below it see it: open, close, call a window's script function,
// show a note, an award line or a message box. The window layer sits above every folder that asks
// for it, so it is reached through this one interface; the client installs the real one at start.
// Until then every call is skipped (the first use logs once) and every question answers "no".
#pragma once

#include <google/protobuf/message.h>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "config/cells.h"
#include "engine/routine.h"

namespace engine {
class GameObject;
}

namespace DataTables {
struct ConfigSkill;
}

namespace data {

struct ArenaFightResult;
struct ChatInfo;
struct HitMiceRankInfo;

using MessagePtr = std::shared_ptr<const google::protobuf::Message>;

// A script table made of a message (its fields by name).
struct TableOf {
  MessagePtr message;
};

// A repeated field of a message, as the list object a script reads at `message.field`: the
// message's own list, not a copy.
struct ListOf {
  MessagePtr message;
  std::string field;
};

// A list of (item id, count) pairs, as a script array of IntIntTerm objects.
using Terms = std::vector<DataTables::IntIntTerm>;
// A wire list of numbers, as a script array of copies.
using Ints = std::vector<int32_t>;
using Longs = std::vector<int64_t>;
// A new list of numbers made for the call, as a list object (0-based, `Count`) rather than a copy.
using IntsObject = std::shared_ptr<std::vector<int32_t>>;
// A wire list of records, as a script array of message objects shared with the reply.
using Messages = std::vector<MessagePtr>;
// A damage table by configuration id, as a keyed script table in the map's order.
using Damages = tsl::ordered_map<int32_t, int64_t>;
// The replay holder, as the script object of the record (shared, not copied).
using ReplayHolder = std::shared_ptr<ArenaFightResult>;
// Chat lines, as a script array of the store's ChatInfo objects (shared, not copied).
using Chats = std::vector<std::shared_ptr<ChatInfo>>;
// The mole ranking with its awards, as a script array of the records (shared, not copied).
using MiceRanks = std::vector<std::shared_ptr<HitMiceRankInfo>>;
// A skill row, as the script object of its columns.
using SkillRow = std::shared_ptr<const DataTables::ConfigSkill>;

// One argument of a window's script function, after the script object itself.
using ScriptArg =
    std::variant<int32_t, int64_t, double, bool, std::string, MessagePtr, TableOf, ListOf, Terms, Ints, Longs, IntsObject, Messages, Damages,
                 ReplayHolder, Chats, MiceRanks, SkillRow>;
using ScriptArgs = std::vector<ScriptArg>;

// The message box's styles (which buttons it shows).
enum class MsgBoxStyle : int32_t { EMPTY = 0, OK = 1, CANCEL = 2, SELECT = 3, CHECK = 7 };

// The window manager's size facts.
struct GuiSize {
  float scale = 1.0f;
  float width = 0.0f;
  float height = 0.0f;
};

class WindowPort {
 public:
  virtual ~WindowPort() = default;

  // ---- the window layer's start ----
  // Brings the window manager up on the object "GUIManager" (which it may replace).
  virtual void CreateGUIManager(engine::GameObject& placeholder);
  virtual GuiSize Size();
  // The windows and list items the loading state builds ahead.
  virtual std::vector<std::string> CatchUIList();
  virtual std::vector<std::string> CatchPre();
  // Appends `button` (made a radio button when it is none) to the radio group of `group`.
  virtual void AddRadioButton(engine::GameObject& group, engine::GameObject& button);
  // Builds the window `name` hidden into the cache of built windows (the loading state's InitUI).
  virtual engine::Routine InitUI(const std::string& name);
  // How many pooled copies of the list-item template `name` to make ahead.
  virtual int CatchPreCount(const std::string& name);
  // Keeps the inactive `copy` of `tmpl` in the list-item pool, keyed by the template (the copy
  // alone would not say where it belongs); without a pool the copy is destroyed.
  virtual void AddGridObj(const engine::GameObject& tmpl, engine::GameObject* copy);

  // ---- open and close ----
  // The window exists, has finished loading and is not hidden.
  virtual bool IsWindowOpen(const std::string& name);
  // It is still loading.
  virtual bool IsWindowOpening(const std::string& name);
  // It has been opened and not closed since; false without such a window.
  virtual bool GetOpenState(const std::string& name);
  // The window manager has a window of that name (loading, hidden or cached included).
  virtual bool FindWindow(const std::string& name);
  // Opens the window on top (an open or loading one is taken as it is); `cached` keeps it in the
  // window cache; `onOpen` runs once it has finished opening.
  virtual void OpenWindow(const std::string& name, bool cached, std::function<void()> onOpen);
  void OpenWindow(const std::string& name) { OpenWindow(name, false, {}); }
  // As OpenWindow, with `onFail` run instead of `onOpen` when the window cannot open (its layout
  // fails to load, or there is no window manager). A port that cannot tell opens as OpenWindow.
  virtual void OpenWindowOrFail(const std::string& name, bool cached, std::function<void()> onOpen,
                                std::function<void()> onFail);
  // Opens it and stores a callback that, once the window has loaded (at once when it has), takes
  // the arguments from `args` and calls `function` with them; `args` may answer nothing, and then
  // nothing is called. A later callback replaces one still waiting.
  using ArgsAtLoad = std::function<std::optional<ScriptArgs>()>;
  virtual void OpenWithCall(const std::string& window, const std::string& function, ArgsAtLoad args);
  // Closes it (and unloads it); nothing when there is none.
  virtual void CloseWindow(const std::string& name, bool unload);
  void CloseWindow(const std::string& name) { CloseWindow(name, true); }
  // Hides / shows an existing window; nothing when it does not exist.
  virtual void HideWindow(const std::string& name);
  virtual void ShowWindow(const std::string& name);
  virtual void CloseAllUI();
  // The name of the window last opened on top (`nowOpenUI`); empty when none is.
  virtual std::string NowOpenUI();
  // Back navigation: forgets every record, or goes back from that window.
  virtual void RecordClear();
  virtual void OpenRecord(const std::string& name);
  // Drops the newest record of that window wherever it stands in the list (none: nothing).
  virtual void DropNewestRecord(const std::string& name);
  // Drops the newest record when it is that window's (an empty list shows the main screen).
  virtual void DeleteRecord(const std::string& name);
  // Closes a picker opened over an information window: when the back-navigation list holds more
  // than one record and the one before the newest is `info`, that record is dropped (and, with
  // `showAll`, every open window is shown again); then back navigation runs from `picker`, and
  // `picker` is closed and unloaded.
  virtual void ClosePickerOver(const std::string& picker, const std::string& info, bool showAll = false);

  // ---- calls ----
  // Calls the function of the window found by name (hidden or cached windows included); false,
  // with nothing called, without such a window or before it has a script object.
  virtual bool CallFound(const std::string& window, const std::string& function, const ScriptArgs& args);

  // ---- notes, awards, boxes, sounds ----
  virtual void ShowNote(const std::string& text);
  // One floating line per (item id, count) pair; an empty list shows nothing.
  virtual void ShowAward(const std::vector<std::pair<int32_t, int32_t>>& awards);
  // The same as cost lines.
  virtual void ShowCost(const std::vector<std::pair<int32_t, int32_t>>& costs);
  // The callback gets the pressed button type when the box closes; it may be empty.
  virtual void MessageBox(MsgBoxStyle style, const std::string& content, const std::string& title,
                          std::function<void(int32_t button)> callback);
  virtual void HideMessageBox();
  // The open step of the one message box ("MessageBoxUI").
  virtual void InitMessageBox();
  // The UI sound of that key, once.
  virtual void PlaySound(const std::string& key);
  // One more line of the rolling notice at the top of the screen.
  virtual void AddRollingText(const std::string& text);

  // The installed window layer (the skipping default when none is).
  static WindowPort& Instance();
  static void Install(std::shared_ptr<WindowPort> windows);
  // The default again (tests).
  static void Reset() { Install(nullptr); }

 protected:
  // The skipping default's line: the first call of an empty port is logged, once.
  void Skipped(const char* what, const std::string& name);

 private:
  bool logged_ = false;
};

inline WindowPort& Windows() { return WindowPort::Instance(); }

}  // namespace data
