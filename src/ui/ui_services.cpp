/*
 * Passes the window code's requests to the game manager, looked up afresh on each call, and falls
 * back to a fixed answer or does nothing when there is none.
 */
#include "ui/ui_services.h"

#include "core/game_manager.h"
#include "core/game_state.h"
#include "engine/engine.h"
#include "net/tcp_connect.h"
#include "ui/gui_manager.h"

namespace ui {

engine::RoutineHandle UiServices::StartShared(engine::Routine routine) {
  engine::Component* host = core::GameManager::Instance();
  // One of the two managers has to exist by now, as the host is used without a further check.
  if (!host) host = GUIManager::Instance();
  return host->StartCoroutine(std::move(routine));
}

void UiServices::SendSdkEvent(const std::string& name) {
  if (core::GameManager* gm = core::GameManager::Instance()) gm->SendSDKEvent(name);
}

bool UiServices::ConnectionWorking() {
  if (!core::GameManager::Instance()) return true;
  return net::TcpConnect::Instance().CurNetState() == net::NetState::WORKING;
}

int UiServices::CurrentStateType() {
  core::GameManager* gm = core::GameManager::Instance();
  if (!gm) return static_cast<int>(core::GameStatus::HOME);
  core::GameState* cur = gm->CurState();
  return cur ? static_cast<int>(cur->type()) : -1;
}

void UiServices::ChangeToHome() {
  if (core::GameManager* gm = core::GameManager::Instance()) {
    // HOME is stored as the next state before CHANGE is entered, so it is there to be found.
    gm->SetChangeStateNext(core::GameStatus::HOME);
    gm->ChangeState(core::GameStatus::CHANGE);
  }
}

}  // namespace ui
