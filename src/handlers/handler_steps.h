// The steps every response handler is made of, in the order a handler applies them: decode, the
// result test, state writes, window calls, sounds, the award show, red points, event-book
// counters, follow-up requests, SDK reports and the state change. A handler uses the steps it
// needs; handlers that decide nothing are rows of data over them (handler_table.h).
#pragma once

#include <google/protobuf/repeated_field.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/game_status.h"
#include "engine/log.h"
#include "handlers/window_calls.h"
#include "net/messages/message_codec.h"
#include "net/messages/net_message.h"

namespace core {
class GameManager;
}
namespace data {
class GameData;
}
namespace protobuf {
class IntIntEntry;
}

namespace handlers {

// 1. The body decoded as M, or nothing (logged) when it is not an M: the handler then stops
// before touching any state.
template <class M>
std::shared_ptr<M> Decode(const net::NetMessage& msg, std::string_view handler) {
  try {
    return msg.To<M>();
  } catch (const net::MessageDecodeError& e) {
    engine::log::Warn("{}: reply skipped, {}", handler, e.what());
    return nullptr;
  }
}

// The logged-in player's state, or nothing (logged) when a reply comes without a session.
data::GameData* Session(std::string_view handler);

// 2. The result test: a `result` that is not exactly "" is shown as a toast and true is returned
// (the handler stops). Blanks count as text.
bool Failed(const std::string& result);
// The same with a message box of style EMPTY, no title, instead of the toast.
bool FailedInBox(const std::string& result);
// The text of a ConfigText row (its `Changetip` while the alternate look is on), or nothing
// (logged) without such a row.
std::string TextOf(int32_t textId);
// The `param` of a ConfigGlobal row, 0 (logged) without such a row.
int32_t GlobalParam(int32_t id);
// A toast with the text of a ConfigText row.
void ShowTextNote(int32_t textId);
// The same with the text's first "{0}" replaced by `value`.
void ShowTextNote(int32_t textId, const std::string& value);

// 4. Window calls. Under the open test: only while the window is open.
void CallOpen(const std::string& window, const std::string& function, ScriptArgs args = {});
// Found: on the window found by name, hidden or cached too; skipped when there is none.
void CallFound(const std::string& window, const std::string& function, ScriptArgs args = {});
// 5. Opens the window (top, not cached) with a callback that makes the call once it has loaded.
void OpenWithCall(const std::string& window, const std::string& function, ScriptArgs args = {});
// The same with arguments read when the window has loaded; nothing is called when they answer
// nothing.
void OpenWithCallAtLoad(const std::string& window, const std::string& function, WindowCalls::ArgsAtLoad args);
void OpenWindow(const std::string& window);
// 6. Closes and unloads.
void Close(const std::string& window);
// 7. The UI sound of `key`, once.
void Sound(const std::string& key);
// 8. The common award show: one (item id, count) pair per entry, in order.
void ShowAwards(const google::protobuf::RepeatedPtrField<protobuf::IntIntEntry>& entries);
// The same after rewriting, in the entries themselves, the ids 1 to 501 and 2 to 502.
void ShowAwardUseIntIntEntry(google::protobuf::RepeatedPtrField<protobuf::IntIntEntry>& entries);
// 9. Recomputes every red point, then "MainBtnUI": "ShowRedPoint".
void RefreshRedPoints();
// 10. One event-book slot's count and flag, then the main screen's event list is rebuilt. A slot
// outside the book changes nothing.
void SetEventBook(data::GameData& game, int slot, int32_t count, bool flag);
// The game manager, or nothing (a debug line naming `what`) before it exists.
core::GameManager* Manager(const char* what);
// 12. SDK reports.
void SendSDKEvent(const std::string& name);
void SendEnterGame(const std::string& type);
// 13. Makes `next` the state after CHANGE and switches to CHANGE.
void ChangeThroughChange(core::GameStatus next);
// The same into SPECIALUI showing feature scene `scene`.
void ChangeToFeatureScene(int32_t scene);
// Whether the current game state is `state`.
bool InState(core::GameStatus state);
// GameManager.DisconnectServer; without a game manager the connection is dropped here.
void DisconnectServer();
// GameManager.backToLogin.
void BackToLogin();
// FTMainCity.CreateHero when the main city exists: its line-up models follow the current team.
void RebuildCityHeroes();

}  // namespace handlers
