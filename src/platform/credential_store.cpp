/*
 * Keeps secrets in a map that an availability flag can shut off, and holds the process-wide store,
 * created on first use.
 */
#include "platform/credential_store.h"

namespace platform {

bool MemoryCredentialStore::Store(std::string_view account, std::string_view secret) {
  // Going unavailable hides entries without erasing them: they are found again once the flag
  // returns.
  if (!available_) return false;
  secrets_[std::string(account)] = std::string(secret);
  return true;
}

std::optional<std::string> MemoryCredentialStore::Lookup(std::string_view account) {
  if (!available_) return std::nullopt;
  auto it = secrets_.find(std::string(account));
  if (it == secrets_.end()) return std::nullopt;
  return it->second;
}

bool MemoryCredentialStore::Remove(std::string_view account) {
  if (!available_) return false;
  return secrets_.erase(std::string(account)) > 0;
}

namespace {
std::shared_ptr<CredentialStore>& Current() {
  static std::shared_ptr<CredentialStore> store;
  return store;
}
}  // namespace

CredentialStore& Credentials() {
  auto& store = Current();
  // A null slot, at start or after SetCredentials(nullptr), gets a fresh default store here.
  if (!store) store = MakeSecretServiceStore();
  return *store;
}

void SetCredentials(std::shared_ptr<CredentialStore> store) { Current() = std::move(store); }

}  // namespace platform
