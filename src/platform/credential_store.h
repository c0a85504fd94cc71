// The platform's protected store for login secrets. Remembered passwords live here and nowhere
// else: never in the stored preferences, never in a log line. A store that cannot be reached
// keeps nothing and finds nothing, so callers fall back to "no password remembered".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // Whether secrets can be kept at all (a desktop without a keyring answers false).
  virtual bool Available() = 0;
  // Keeps `secret` under `account`, replacing an earlier one; false when nothing was kept.
  virtual bool Store(std::string_view account, std::string_view secret) = 0;
  // The secret kept under `account`, or nothing.
  virtual std::optional<std::string> Lookup(std::string_view account) = 0;
  // Forgets the secret of `account`; true when one was there.
  virtual bool Remove(std::string_view account) = 0;
};

// Keeps secrets for the life of the object only; for tests and for builds without a keyring
// that still want the session to work the same way.
class MemoryCredentialStore : public CredentialStore {
 public:
  bool Available() override { return available_; }
  bool Store(std::string_view account, std::string_view secret) override;
  std::optional<std::string> Lookup(std::string_view account) override;
  bool Remove(std::string_view account) override;
  // Simulates a store that went away: nothing kept, nothing found.
  void SetAvailable(bool available) { available_ = available; }
  size_t Size() const { return secrets_.size(); }

 private:
  bool available_ = true;
  std::unordered_map<std::string, std::string> secrets_;
};

// The desktop keyring through the Secret Service (libsecret). Reachability is probed once, on
// first use, and only when a session bus is configured, so a headless machine never starts a
// bus or a keyring of its own.
std::unique_ptr<CredentialStore> MakeSecretServiceStore();
// True when this build has the Secret Service implementation compiled in.
bool HasSecretServiceSupport();

// The process-wide store used by remembered logins: the Secret Service store by default.
CredentialStore& Credentials();
// Replaces the process-wide store (tests install a MemoryCredentialStore); null restores the
// default.
void SetCredentials(std::shared_ptr<CredentialStore> store);

}  // namespace platform
