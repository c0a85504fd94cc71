/*
 * Exercises the credential stores through the same few calls in three setups: an in-memory store
 * that a test can make unreachable, the secret service store with the session bus variables unset,
 * and the store that Credentials() hands out. The environment and that last store belong to the
 * whole process, so the tests that change them also undo the change before they end.
 */
#include "platform/credential_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(MemoryCredentialStore, KeepsReplacesAndForgetsPerAccount) {
  platform::MemoryCredentialStore store;
  EXPECT_TRUE(store.Store("alice", "one"));
  EXPECT_TRUE(store.Store("bob", "two"));
  EXPECT_TRUE(store.Store("alice", "three"));
  EXPECT_EQ(store.Lookup("alice"), "three");
  EXPECT_EQ(store.Lookup("bob"), "two");
  EXPECT_TRUE(store.Remove("alice"));
  EXPECT_FALSE(store.Remove("alice"));
  EXPECT_EQ(store.Lookup("alice"), std::nullopt);
  EXPECT_EQ(store.Size(), 1u);
}

TEST(MemoryCredentialStore, UnreachableStoreKeepsAndFindsNothing) {
  platform::MemoryCredentialStore store;
  store.Store("alice", "kept");
  store.SetAvailable(false);
  EXPECT_FALSE(store.Store("bob", "lost"));
  EXPECT_EQ(store.Lookup("alice"), std::nullopt);
  store.SetAvailable(true);
  EXPECT_EQ(store.Lookup("bob"), std::nullopt);
  EXPECT_EQ(store.Lookup("alice"), "kept");
}

// Restores an environment variable when the test ends.
class ScopedUnset {
 public:
  explicit ScopedUnset(const char* name) : name_(name) {
    // The value is copied before unsetenv, since the pointer from getenv need not stay valid after
    // it. A variable that was not set leaves old_ empty, and the destructor then leaves it unset.
    if (const char* v = std::getenv(name)) old_ = v;
    unsetenv(name);
  }
  ~ScopedUnset() {
    if (old_) setenv(name_, old_->c_str(), 1);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SecretServiceStore, WithoutSessionBusStoresNothingAndStartsNoBus) {
  ScopedUnset bus("DBUS_SESSION_BUS_ADDRESS");
  ScopedUnset runtime("XDG_RUNTIME_DIR");
  auto store = platform::MakeSecretServiceStore();
  EXPECT_FALSE(store->Available());
  EXPECT_FALSE(store->Store("alice", "secret"));
  EXPECT_EQ(store->Lookup("alice"), std::nullopt);
  EXPECT_FALSE(store->Remove("alice"));
}

TEST(Credentials, ProcessStoreCanBeReplacedAndRestored) {
  auto memory = std::make_shared<platform::MemoryCredentialStore>();
  platform::SetCredentials(memory);
  platform::Credentials().Store("alice", "pw");
  EXPECT_EQ(memory->Lookup("alice"), "pw");
  platform::SetCredentials(nullptr);
  EXPECT_NE(&platform::Credentials(), memory.get());
}

}  // namespace
