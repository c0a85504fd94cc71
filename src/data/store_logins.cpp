// The remembered-login passthroughs: each call works on a fresh UserInfo over the engine's
// stored preferences and the platform's credential store.
#include "data/store.h"
#include "data/user_info.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/credential_store.h"

namespace data::store {

namespace {
// Without a live engine there are no stored preferences: nothing is remembered.
template <class F, class R>
R WithUserInfo(F&& fn, R fallback) {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return fallback;
  UserInfo info(engine->preferences(), platform::Credentials());
  return fn(info);
}
}  // namespace

std::vector<std::string> GetUser(const std::string& name, const std::string& password) {
  return WithUserInfo([&](UserInfo& u) { return u.GetUserInfo(name, password); },
                      std::vector<std::string>{});
}
std::vector<std::string> GetList() {
  return WithUserInfo([](UserInfo& u) { return u.PlayerTolist(); }, std::vector<std::string>{});
}
void DeleteName(const std::string& name) {
  WithUserInfo([&](UserInfo& u) { return u.DeleteName(name), 0; }, 0);
}
bool NameisRegisted(const std::string& name) {
  return WithUserInfo([&](UserInfo& u) { return u.NameisRegisted(name); }, false);
}
std::string GetLastLoginName() {
  return WithUserInfo([](UserInfo& u) { return u.GetLastLoginName(); }, std::string());
}
void SaveLastLoginName(const std::string& name, const std::string& password) {
  WithUserInfo([&](UserInfo& u) { return u.SaveLastLoginName(name, password), 0; }, 0);
}

}  // namespace data::store
