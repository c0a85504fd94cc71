/*
 * Supplies the small shared steps that response handlers call: text lookup, toasts and boxes,
 * window calls, award shows, red points and game-state changes. The functions hold no state of
 * their own; they act through singletons such as WindowCalls and GameManager, or through the
 * session in Database::game, looked up at the moment of the call. When a row, the session or the
 * manager is absent, the lookup steps log it and answer null, empty or 0, so a handler has to test
 * what it gets back before using it.
 */
#include "handlers/handler_steps.h"
#include "handlers/scene_port.h"

#include <utility>
#include <vector>

#include "config/award_ids.h"
#include "config/csv_table.h"
#include "config/rows/text_tables.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "data/database.h"
#include "data/game_data.h"
#include "net/tcp_connect.h"
#include "queries/event_book.h"
#include "queries/red_point_keys.h"

namespace handlers {
// The pointer is borrowed from Database::game, so use it within the handler and do not store it.
data::GameData* Session(std::string_view handler) {
  if (!Database::game) engine::log::Warn("{}: reply skipped, no session", handler);
  return Database::game.get();
}

bool Failed(const std::string& result) {
  if (result.empty()) return false;
  WindowCalls::Instance().ShowNote(result);
  return true;
}

bool FailedInBox(const std::string& result) {
  if (result.empty()) return false;
  WindowCalls::Instance().MessageBox(MsgBoxStyle::EMPTY, result, "", {});
  return true;
}

std::string TextOf(int32_t textId) {
  auto row = config::CSVTable<int32_t, DataTables::ConfigText>::Instance().getDataById(textId);
  if (!row) {
    engine::log::Warn("ConfigText has no row {}", textId);
    return {};
  }
  // The condition groups as (flag && Changetip not empty), so a row with an empty Changetip still
  // yields its normal text while the flag is on.
  return core::ChangeGameFlag() && !row->Changetip.empty() ? row->Changetip : row->text;
}

int32_t GlobalParam(int32_t id) {
  auto row = config::CSVTable<int32_t, DataTables::ConfigGlobal>::Instance().getDataById(id);
  if (!row) {
    engine::log::Warn("ConfigGlobal has no row {}", id);
    // The caller cannot tell a missing row from a row whose param is 0, except by the log.
    return 0;
  }
  return row->param;
}

void ShowTextNote(int32_t textId) {
  std::string text = TextOf(textId);
  if (!text.empty()) WindowCalls::Instance().ShowNote(text);
}

void ShowTextNote(int32_t textId, const std::string& value) {
  std::string text = TextOf(textId);
  // The 3 is the length of "{0}": "Need {0} more" with "5" becomes "Need 5 more". A text without
  // the mark is shown unchanged, and a "{0}" inside the value is not expanded again.
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  if (!text.empty()) WindowCalls::Instance().ShowNote(text);
}

void CallOpen(const std::string& window, const std::string& function, ScriptArgs args) {
  auto& windows = WindowCalls::Instance();
  if (windows.IsWindowOpen(window)) windows.CallFound(window, function, args);
}

void CallFound(const std::string& window, const std::string& function, ScriptArgs args) {
  WindowCalls::Instance().CallFound(window, function, args);
}

void OpenWithCall(const std::string& window, const std::string& function, ScriptArgs args) {
  // The call happens after loading, when this function has returned, so the callback owns the
  // arguments. It answers with a copy of them and never with nothing, so the call is not skipped
  // for want of arguments.
  WindowCalls::Instance().OpenWithCall(window, function,
                                       [args = std::move(args)]() -> std::optional<ScriptArgs> { return args; });
}

void OpenWithCallAtLoad(const std::string& window, const std::string& function, WindowCalls::ArgsAtLoad args) {
  WindowCalls::Instance().OpenWithCall(window, function, std::move(args));
}

void OpenWindow(const std::string& window) { WindowCalls::Instance().OpenWindow(window); }

void Close(const std::string& window) { WindowCalls::Instance().CloseWindow(window); }

void Sound(const std::string& key) { WindowCalls::Instance().PlaySound(key); }

void ShowAwards(const google::protobuf::RepeatedPtrField<protobuf::IntIntEntry>& entries) {
  std::vector<std::pair<int32_t, int32_t>> terms;
  terms.reserve(size_t(entries.size()));
  for (const auto& e : entries) terms.emplace_back(e.key(), e.value());
  // An empty list opens no award show at all.
  if (!terms.empty()) WindowCalls::Instance().ShowAward(terms);
}

void ShowAwardUseIntIntEntry(google::protobuf::RepeatedPtrField<protobuf::IntIntEntry>& entries) {
  // The caller's message is changed, so a handler that needs the original ids must read them
  // before this step.
  for (auto& e : entries) config::ToShownAwardId(e);
  ShowAwards(entries);
}

void RefreshRedPoints() {
  // The recompute runs even while MainBtnUI is closed, and before the call, so that ShowRedPoint
  // runs after the states are renewed.
  queries::RefreshRedStateDic();
  CallOpen("MainBtnUI", "ShowRedPoint");
}

void SetEventBook(data::GameData& game, int slot, int32_t count, bool flag) {
  if (!game.EventBookinfo->Set(slot, count, flag)) {
    engine::log::Warn("event book has no slot {}", slot);
    return;
  }
  queries::ReceiveEventsHomeRequest();
}

core::GameManager* Manager(const char* what) {
  core::GameManager* gm = core::GameManager::Instance();
  if (!gm) engine::log::Debug("{}: no game manager", what);
  return gm;
}

void SendSDKEvent(const std::string& name) {
  if (core::GameManager* gm = Manager("SendSDKEvent")) gm->SendSDKEvent(name);
}

void SendEnterGame(const std::string& type) {
  if (core::GameManager* gm = Manager("SendEnterGame")) gm->SendEnterGame(type);
}

void ChangeThroughChange(core::GameStatus next) {
  if (core::GameManager* gm = Manager("ChangeState")) {
    // The target is stored first, because ChangeState is told only CHANGE and learns nothing here
    // of where to go next.
    gm->SetChangeStateNext(next);
    gm->ChangeState(core::GameStatus::CHANGE);
  }
}

void ChangeToFeatureScene(int32_t scene) {
  if (core::GameManager* gm = Manager("ChangeState")) {
    gm->SetChangeStateNextByIndex(static_cast<int32_t>(core::GameStatus::SPECIALUI), scene);
    gm->ChangeState(core::GameStatus::CHANGE);
  }
}

bool InState(core::GameStatus state) {
  const core::GameManager* gm = core::GameManager::Instance();
  // Without a game manager the answer is false for every state, and nothing is logged.
  return gm && gm->CurStateIs(state);
}

void DisconnectServer() {
  // Asks for the instance directly instead of through Manager, since a missing manager is an
  // expected case here with its own fallback.
  if (core::GameManager* gm = core::GameManager::Instance())
    gm->DisconnectServer();
  else
    net::TcpConnect::Instance().DropConnect();
}

void BackToLogin() {
  if (core::GameManager* gm = Manager("backToLogin")) gm->backToLogin();
}

void RebuildCityHeroes() {
  if (Scenes().MainCityExists()) Scenes().MainCityCreateHero();
}

}  // namespace handlers
