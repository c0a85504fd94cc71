/*
 * Turns client requests into named SDK calls and SDK messages back into callbacks. Each outgoing
 * method hands its arguments to Call, which passes them to the bound SDK; answers come in through
 * the handlers registered in the constructor. Login and init answers go to listener lists, logout
 * and start to single callbacks, and exit quits the application.
 */
#include "platform/nt_module.h"

#include <any>

#include "engine/application.h"
#include "engine/log.h"
#include "platform/channel_sdk.h"

namespace platform {
namespace {

// any_cast matches the exact type, so std::string and const char* are tried in turn; a null
// pointer or another type gives empty text.
std::string TextOf(const engine::MessageArg& arg) {
  if (const auto* s = std::any_cast<std::string>(&arg)) return *s;
  if (const auto* c = std::any_cast<const char*>(&arg)) return *c ? std::string(*c) : std::string();
  return {};
}

}  // namespace

NtModule::NtModule() {
  // Delivery is by name, so these texts must match the SDK's messages exactly.
  RegisterMessage("OnNtApplicationLoaded", &NtModule::OnNtApplicationLoaded);
  RegisterMessage("_OnLogin", &NtModule::_OnLogin);
  RegisterMessage("_OnLogout", &NtModule::_OnLogout);
  RegisterMessage("_OnExit", &NtModule::_OnExit);
  RegisterMessage("_OnStartGame", &NtModule::_OnStartGame);
}

// The SDK class is bound on the first call and kept for the run (ChannelSdk::Bound).
void NtModule::Call(const std::string& method, const std::vector<std::string>& args) {
  ChannelSdk::Bound().CallStatic(method, args);
}

void NtModule::startup(const std::string& jsonOption) { Call("applicationStartup", {jsonOption}); }
void NtModule::login() { Call("authLogin", {"_OnLogin"}); }
void NtModule::EnterGame(const std::string& jsonString) { Call("playerEnterGame", {jsonString}); }
void NtModule::LevelUp(const std::string& jsonString) { Call("playerLevelUp", {jsonString}); }
void NtModule::ChangeName(const std::string& nameString) { Call("onCreateRoleName", {nameString}); }
void NtModule::buyProduct(const std::string& orderSerial) { Call("iapBuyProduct", {orderSerial}); }
void NtModule::buyWebProduct(const std::string& orderSerial) { Call("iapWebBuyProduct", {orderSerial}); }
void NtModule::SendSDKEvent(const std::string& event) { Call("authSendSDKEvent", {event}); }
void NtModule::Logout() { Call("authLoginOut", {}); }
void NtModule::getProductInfo(const std::string& jsonString) {
  Call("iapGetProductInfo", {jsonString, "_OnGetProductInfo"});
}
void NtModule::StartGame() { Call("authStartGame", {}); }
void NtModule::exitDialog() { Call("exitDialog", {}); }

void NtModule::OnNtApplicationLoaded(const engine::MessageArg&) {
  // A copy: a listener may add listeners.
  auto listeners = onInitOK;
  for (auto& l : listeners) l();
}

void NtModule::_OnLogin(const engine::MessageArg& text) {
  // Copied so that a listener calling AddOnLogin cannot invalidate the loop; the added one first
  // hears the next login.
  auto listeners = onLogin;
  const std::string s = TextOf(text);
  for (auto& l : listeners) l(s);
}

void NtModule::_OnLogout(const engine::MessageArg&) { StartCoroutine(LogoutLater()); }

engine::Routine NtModule::LogoutLater() {
  co_await engine::WaitForSeconds{1};
  // Read after the one-second wait, so a callback set or cleared meanwhile counts; calling an
  // empty std::function would throw.
  if (OnLogout) OnLogout();
}

void NtModule::_OnExit(const engine::MessageArg&) { engine::Application::Current().Quit(); }

void NtModule::_OnStartGame(const engine::MessageArg&) {
  if (OnStartGame) OnStartGame();
}

}  // namespace platform
