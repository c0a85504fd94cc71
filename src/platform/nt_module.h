// The channel SDK bridge: the scene component on the object "NtModule" that calls the SDK's static
// methods and turns the SDK's answer messages into the client's events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace platform {

class NtModule : public engine::Described<NtModule> {
 public:
  using PLogin = std::function<void(const std::string& jsonString)>;
  using PInitOK = std::function<void()>;
  using PStartGame = std::function<void()>;
  using PLogout = std::function<void()>;

  NtModule();
  void Describe(engine::Fields& f) { f.Name("NtModule"); }

  // Events (listener lists) and single callbacks.
  void AddOnLogin(PLogin listener) { onLogin.push_back(std::move(listener)); }
  void AddOnInitOK(PInitOK listener) { onInitOK.push_back(std::move(listener)); }
  bool HasLoginListener() const { return !onLogin.empty(); }
  PStartGame OnStartGame;
  PLogout OnLogout;

  // ---- calls into the SDK ----
  void startup(const std::string& jsonOption);
  void login();
  void EnterGame(const std::string& jsonString);
  void LevelUp(const std::string& jsonString);
  void ChangeName(const std::string& nameString);
  void buyProduct(const std::string& orderSerial);
  void buyWebProduct(const std::string& orderSerial);
  void SendSDKEvent(const std::string& event);
  void Logout();
  void getProductInfo(const std::string& jsonString);
  void StartGame();
  static void exitDialog();

  // ---- answers from the SDK (engine messages with one text) ----
  void OnNtApplicationLoaded(const engine::MessageArg& text);
  void _OnLogin(const engine::MessageArg& text);
  void _OnLogout(const engine::MessageArg& text);
  void _OnExit(const engine::MessageArg& text);
  void _OnStartGame(const engine::MessageArg& text);

 private:
  static void Call(const std::string& method, const std::vector<std::string>& args);
  engine::Routine LogoutLater();

  std::vector<PLogin> onLogin;
  std::vector<PInitOK> onInitOK;
};

}  // namespace platform
