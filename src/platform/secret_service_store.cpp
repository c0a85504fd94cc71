// Secret Service implementation of the credential store. Secrets are kept under a schema of our
// own with one attribute, the account name; the keyring encrypts them at rest.
#include "platform/credential_store.h"

#include <cstdlib>
#include <filesystem>

#include "engine/log.h"

#ifdef RPG_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace platform {

#ifdef RPG_HAVE_LIBSECRET
namespace {

// Lookups and removals match on this schema name as well as the account, so changing the name
// leaves earlier secrets unfound. The null entry ends the attribute list.
const SecretSchema* LoginSchema() {
  static const SecretSchema schema = {
      "org.rpgclient.RememberedLogin",
      SECRET_SCHEMA_NONE,
      {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

// A session bus must already exist: without one, GDBus would try to launch a bus itself.
bool SessionBusConfigured() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // An empty variable counts as unset, and the check moves on to a file named "bus" in the runtime
  // directory.
  if (address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  std::error_code ec;
  // The error_code overload makes a failed check answer false instead of throwing.
  return std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

// Every operation passes through Available first, so a failed probe keeps later calls away from
// the keyring. The libsecret calls block until done, and Finish then turns the outcome into a
// result and frees the error.
class SecretServiceStore : public CredentialStore {
 public:
  bool Available() override {
    if (!probed_) {
      // Set before probing, so a failed probe is final for this object: a keyring started later is
      // not noticed.
      probed_ = true;
      available_ = Probe();
    }
    return available_;
  }

  bool Store(std::string_view account, std::string_view secret) override {
    if (!Available()) return false;
    // Owned copies, because a string_view need not end in a null character and libsecret takes C
    // strings.
    std::string name(account), value(secret);
    std::string label = "Remembered login " + name;
    GError* error = nullptr;
    // The last null ends the variable list of attribute names and values.
    gboolean ok = secret_password_store_sync(LoginSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                             value.c_str(), nullptr, &error, "account", name.c_str(),
                                             nullptr);
    return Finish(ok, error, "store");
  }

  std::optional<std::string> Lookup(std::string_view account) override {
    if (!Available()) return std::nullopt;
    std::string name(account);
    GError* error = nullptr;
    gchar* found =
        secret_password_lookup_sync(LoginSchema(), nullptr, &error, "account", name.c_str(), nullptr);
    // A missing entry comes back as null with no error, so true is passed here and the null check
    // gives the empty result without a warning.
    if (!Finish(true, error, "lookup") || !found) return std::nullopt;
    std::string value(found);
    // The returned text belongs to the caller and is released with libsecret's own function once
    // copied.
    secret_password_free(found);
    return value;
  }

  bool Remove(std::string_view account) override {
    if (!Available()) return false;
    std::string name(account);
    GError* error = nullptr;
    gboolean removed =
        secret_password_clear_sync(LoginSchema(), nullptr, &error, "account", name.c_str(), nullptr);
    // False without an error means nothing matched the account, so no warning is logged.
    return Finish(removed, error, "remove");
  }

 private:
  static bool Probe() {
    if (!SessionBusConfigured()) return false;
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (error) {
      engine::log::Warn("Credential store unreachable: {}", error->message);
      g_error_free(error);
      return false;
    }
    // The probe only needs to know that the service answers, so its reference is given up.
    if (service) g_object_unref(service);
    return service != nullptr;
  }

  // Logs the failure (never the secret) and reports whether the call did its work.
  static bool Finish(gboolean ok, GError* error, const char* what) {
    if (error) {
      engine::log::Warn("Credential store {} failed: {}", what, error->message);
      g_error_free(error);
      return false;
    }
    return ok != FALSE;
  }

  bool probed_ = false;
  bool available_ = false;
};

}  // namespace

std::unique_ptr<CredentialStore> MakeSecretServiceStore() {
  return std::make_unique<SecretServiceStore>();
}
bool HasSecretServiceSupport() { return true; }

#else

namespace {
// Built without libsecret: no protected store, so nothing is ever kept.
class NoStore : public CredentialStore {
 public:
  bool Available() override { return false; }
  bool Store(std::string_view, std::string_view) override { return false; }
  std::optional<std::string> Lookup(std::string_view) override { return std::nullopt; }
  bool Remove(std::string_view) override { return false; }
};
}  // namespace

std::unique_ptr<CredentialStore> MakeSecretServiceStore() { return std::make_unique<NoStore>(); }
bool HasSecretServiceSupport() { return false; }

#endif

}  // namespace platform
