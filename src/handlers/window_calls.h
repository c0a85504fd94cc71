// What the handlers need of the window manager: the open test, script calls on a window found by
// name, opening a window with a call once it has loaded, closing, notes, message boxes, the award
// lines and UI sounds. The window manager installs its implementation at start-up; until then
// nothing is open and every call is dropped with a debug line.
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

struct lua_State;

namespace data {
struct ArenaFightResult;
}

namespace script {
class Ref;
}

namespace handlers {

using MessagePtr = std::shared_ptr<const google::protobuf::Message>;

// A script table made of a message (LuaPlusManager.ToTable): its fields by name.
struct TableOf {
  MessagePtr message;
};

// A list of (item id, count) pairs, as a script array of IntIntTerm objects.
using Terms = std::vector<DataTables::IntIntTerm>;

// A wire list of numbers, as a script array of copies (as every wire list reaches scripts).
using Ints = std::vector<int32_t>;
using Longs = std::vector<int64_t>;

// A wire list of records, as a script array of message objects shared with the reply.
using Messages = std::vector<MessagePtr>;

// A damage table by configuration id, as a keyed script table in the map's order.
using Damages = tsl::ordered_map<int32_t, int64_t>;

// The replay holder, as the script object of the record (shared, not copied).
using ReplayHolder = std::shared_ptr<data::ArenaFightResult>;

// One argument of a window's script function, after the script object itself.
using ScriptArg =
    std::variant<int32_t, int64_t, bool, std::string, MessagePtr, TableOf, Terms, Ints, Longs, Messages, Damages,
                 ReplayHolder>;
using ScriptArgs = std::vector<ScriptArg>;

// The arguments as script values, in order (messages as message objects, TableOf as tables).
std::vector<script::Ref> ToScriptRefs(lua_State* L, const ScriptArgs& args);

// MsgBoxStyle values the handlers use.
enum class MsgBoxStyle : int32_t { EMPTY = 0, OK = 1 };

class WindowCalls {
 public:
  virtual ~WindowCalls() = default;

  // The window exists, has finished loading and is not hidden.
  virtual bool IsWindowOpen(const std::string& name) = 0;
  // Calls the function of the window found by name (hidden or cached windows included); false,
  // with nothing called, without such a window or before it has a script object.
  virtual bool CallFound(const std::string& window, const std::string& function, const ScriptArgs& args) = 0;
  // Opens the window on top, not cached (an open or loading one is taken as it is).
  virtual void OpenWindow(const std::string& name) = 0;
  // Opens it as OpenWindow does and stores a callback that, once the window has loaded (at once
  // when it has), takes the arguments from `args` and calls `function` with them; `args` may
  // answer nothing, and then nothing is called. A later callback replaces one still waiting.
  using ArgsAtLoad = std::function<std::optional<ScriptArgs>()>;
  virtual void OpenWithCall(const std::string& window, const std::string& function, ArgsAtLoad args) = 0;
  // Closes and unloads it; nothing when there is none.
  virtual void CloseWindow(const std::string& name) = 0;
  // GUIWindow.GetOpenState of the window found by name: it has been opened and not closed
  // since; false without such a window.
  virtual bool GetOpenState(const std::string& name) = 0;
  // GUIManager.OpenRecord: back navigation from that window.
  virtual void OpenRecord(const std::string& name) = 0;
  // Closes a picker opened over an information window: when the back-navigation list holds
  // more than one record and the one before the newest is `info`, that record is dropped (and,
  // with `showAll`, every open window is shown again); then back navigation runs from `picker`,
  // and `picker` is closed and unloaded.
  virtual void ClosePickerOver(const std::string& picker, const std::string& info, bool showAll = false) = 0;
  virtual void ShowNote(const std::string& text) = 0;
  // The callback gets the pressed button when the box closes; it may be empty.
  virtual void MessageBox(MsgBoxStyle style, const std::string& content, const std::string& title,
                          std::function<void(int32_t button)> callback) = 0;
  // One floating line per (item id, count) pair; an empty list shows nothing.
  virtual void ShowAward(const std::vector<std::pair<int32_t, int32_t>>& awards) = 0;
  // CommonFunManager.AudioMusicSoud: the UI sound of that key, once.
  virtual void PlaySound(const std::string& key) = 0;

  // The installed implementation (one that answers "nothing open" when none is installed).
  static WindowCalls& Instance();
  static void Install(std::shared_ptr<WindowCalls> calls);
};

}  // namespace handlers
