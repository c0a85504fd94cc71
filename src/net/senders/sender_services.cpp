/*
 * Answers the senders' questions from the hooks in SenderServices, with a fallback for each hook
 * that is empty. Every function tests its hook before the call, because calling an empty
 * std::function throws. The device and version questions fall back to the current engine, and to
 * an empty string or 0 when there is none. Nothing is cached here, so a hook installed later takes
 * effect on the next call.
 */
#include "net/senders/sender_services.h"

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/preferences.h"

namespace net::services {
namespace {

// The platform names a build carries until its game manager sets them.
constexpr const char* kTestPlatform = "TestPF";

}  // namespace

std::string LoginUrl(const SenderServices& s) {
  if (s.loginUrl) return s.loginUrl();
  // An empty address is still returned after the warning, so the caller has to cope with it.
  engine::log::Warn("no login server address installed");
  return {};
}

std::string PlatFromName(const SenderServices& s) { return s.platFromName ? s.platFromName() : kTestPlatform; }

std::string CheckPlatFromName(const SenderServices& s) {
  return s.checkPlatFromName ? s.checkPlatFromName() : kTestPlatform;
}

std::string SdkOther(const SenderServices& s) { return s.sdkOther ? s.sdkOther() : std::string(); }

std::string DeviceModel(const SenderServices& s) {
  if (s.deviceModel) return s.deviceModel();
  // The engine may not exist yet or any more, hence the null test before its application is used.
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->application().deviceModel() : std::string();
}

std::string DeviceUniqueIdentifier(const SenderServices& s) {
  if (s.deviceUniqueIdentifier) return s.deviceUniqueIdentifier();
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->application().deviceUniqueIdentifier() : std::string();
}

int32_t StoredVersion(const SenderServices& s) {
  if (s.storedVersion) return s.storedVersion();
  engine::Engine* e = engine::Engine::CurrentOrNull();
  // 0 means either that no engine is running or that the preference is absent; the caller cannot
  // tell the two apart.
  return e ? e->preferences().GetInt("Version", 0) : 0;
}

void OpenWindow(const SenderServices& s, const std::string& name, bool top, bool cache) {
  if (s.openWindow) {
    s.openWindow(name, top, cache);
  } else {
    engine::log::Info("OpenWindow {}: no window manager installed", name);
  }
}

void UseVitItem(const SenderServices& s) {
  if (s.useVitItem) {
    s.useVitItem();
  } else {
    engine::log::Info("UseVitItem: no stamina offer installed");
  }
}

std::vector<std::shared_ptr<fight::RecordTurn>> SendRecord(const SenderServices& s) {
  if (s.sendRecord) return s.sendRecord();
  engine::log::Warn("no fight presentation installed: the end-fight record is empty");
  return {};
}

std::vector<fight::UseSkillInfo> SkillRecord(const SenderServices& s) {
  // Without the hook the list is empty and, unlike for SendRecord, nothing is logged.
  return s.skillRecord ? s.skillRecord() : std::vector<fight::UseSkillInfo>{};
}

}  // namespace net::services
