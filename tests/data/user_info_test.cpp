/*
 * Checks how data::UserInfo remembers accounts, with names in a preferences file and passwords in
 * a credential store. The steps build a new UserInfo through Fresh, so what one call leaves for
 * the next must have gone through prefs_ or store_, which the fixture holds for the length of a
 * test. The tests then look behind the class, at the raw preference keys, the store and the bytes
 * on disk.
 */
#include "data/user_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/preferences.h"
#include "platform/credential_store.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class UserInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so two tests do not share a directory; whatever an
    // earlier run left there is removed before the preferences open.
    dir_ = fs::temp_directory_path() /
           ("user_info_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    prefs_ = std::make_unique<engine::Preferences>(dir_ / "prefs.db");
  }
  void TearDown() override {
    // The preferences are closed first, so nothing holds or writes their files while the directory
    // is being removed.
    prefs_.reset();
    fs::remove_all(dir_);
  }

  data::UserInfo Fresh() { return data::UserInfo(*prefs_, store_); }

  // Every byte the preferences keep on disk, to prove a secret never reached them.
  std::string StoredBytes() {
    // Saving first brings values still in memory to disk; without it, a search for a password
    // could miss one that is about to be written.
    prefs_->Save();
    std::string all;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      std::ifstream in(entry.path(), std::ios::binary);
      all.append(std::istreambuf_iterator<char>(in), {});
    }
    return all;
  }

  fs::path dir_;
  std::unique_ptr<engine::Preferences> prefs_;
  platform::MemoryCredentialStore store_;
};

TEST_F(UserInfoTest, RemembersEachAccountOnceInFirstOrderWithPasswordsOnlyInTheStore) {
  Fresh().GetUserInfo("alice", "pw-alice-1");
  Fresh().GetUserInfo("bob", "pw-bob-1");
  // The caller gets back the password just typed, while the store keeps the first one, as the list
  // further down shows.
  EXPECT_EQ(Fresh().GetUserInfo("alice", "pw-alice-2"), Strings{"alice@pw-alice-2"});
  Fresh().SaveLastLoginName("bob", "pw-bob-1");

  // The list puts a question mark before each name, in the order first seen. The second login of
  // alice adds nothing.
  EXPECT_EQ(prefs_->GetString("LoginIn"), "?alice?bob");
  EXPECT_EQ(prefs_->GetString("alice@"), "alice");
  EXPECT_EQ(prefs_->GetString("bob@"), "bob");
  EXPECT_EQ(prefs_->GetString("LASTLOGIN"), "bob");
  // A remembered account keeps its stored password when a new one is typed.
  EXPECT_EQ(Fresh().PlayerTolist(), (Strings{"alice@alice@pw-alice-1", "bob@bob@pw-bob-1"}));
  EXPECT_EQ(Fresh().GetLastLoginName(), "bob@pw-bob-1");

  std::string disk = StoredBytes();
  for (const char* secret : {"pw-alice-1", "pw-alice-2", "pw-bob-1"})
    EXPECT_EQ(disk.find(secret), std::string::npos) << secret;
}

TEST_F(UserInfoTest, DeletingForgetsTheAccountButKeepsItsNameInTheLoginList) {
  Fresh().GetUserInfo("alice", "a");
  Fresh().GetUserInfo("bob", "b");
  Fresh().SaveLastLoginName("bob", "b");
  Fresh().DeleteName("bob");

  EXPECT_EQ(Fresh().PlayerTolist(), Strings{"alice@alice@a"});
  EXPECT_FALSE(prefs_->HasKey("bob@"));
  EXPECT_EQ(store_.Lookup("bob"), std::nullopt);
  // The name list and the last login stay as they were: the name still counts as registered.
  EXPECT_EQ(prefs_->GetString("LoginIn"), "?alice?bob");
  EXPECT_TRUE(Fresh().NameisRegisted("bob"));
  EXPECT_TRUE(Fresh().NameisRegisted("alice"));
  EXPECT_EQ(prefs_->GetString("LASTLOGIN"), "bob");
  // The last login still names bob, but his password is gone from the store, so nothing follows
  // the at sign.
  EXPECT_EQ(Fresh().GetLastLoginName(), "bob@");

  // Remembering it again lists it in its first place, once.
  Fresh().GetUserInfo("bob", "b2");
  EXPECT_EQ(prefs_->GetString("LoginIn"), "?alice?bob");
  EXPECT_EQ(Fresh().PlayerTolist(), (Strings{"alice@alice@a", "bob@bob@b2"}));
}

// A question mark inside a name must not split it: a?b would otherwise register a, which is
// checked to be absent. The name 100%3F already looks escaped and still has to come back as typed.
TEST_F(UserInfoTest, NamesWithTheListSeparatorStayWhole) {
  Fresh().GetUserInfo("a?b", "x");
  Fresh().GetUserInfo("b", "y");
  Fresh().GetUserInfo("100%3F", "z");
  EXPECT_TRUE(Fresh().NameisRegisted("a?b"));
  EXPECT_TRUE(Fresh().NameisRegisted("100%3F"));
  EXPECT_FALSE(Fresh().NameisRegisted("a"));
  EXPECT_EQ(Fresh().PlayerTolist(), (Strings{"a?b@a?b@x", "b@b@y", "100%3F@100%3F@z"}));
  Fresh().DeleteName("a?b");
  EXPECT_EQ(Fresh().PlayerTolist(), (Strings{"b@b@y", "100%3F@100%3F@z"}));
}

TEST_F(UserInfoTest, WithoutAReachableStoreNamesAreKeptAndPasswordsAreNot) {
  store_.SetAvailable(false);
  EXPECT_EQ(Fresh().GetUserInfo("alice", "secret"), Strings{"alice@secret"});
  Fresh().SaveLastLoginName("alice", "secret");
  EXPECT_EQ(Fresh().PlayerTolist(), Strings{"alice@alice@"});
  EXPECT_EQ(Fresh().GetLastLoginName(), "alice@");
  store_.SetAvailable(true);
  // Nothing was held back for later: once the store is reachable again it is still empty.
  EXPECT_EQ(store_.Size(), 0u);
  EXPECT_EQ(StoredBytes().find("secret"), std::string::npos);
}

TEST_F(UserInfoTest, NoNameStoresNothing) {
  EXPECT_TRUE(Fresh().GetUserInfo("", "pw").empty());
  EXPECT_FALSE(prefs_->HasKey("LoginIn"));
  EXPECT_EQ(Fresh().GetLastLoginName(), "");
  EXPECT_TRUE(Fresh().PlayerTolist().empty());
}

TEST(UserInfoNames, EscapingRoundTripsAndLeavesPlainNamesAlone) {
  // The percent sign has to be escaped as well. Otherwise a name typed as %3F would come back as a
  // question mark.
  for (std::string name : {"plain", "a?b", "%", "%3F", "??", "x%25y"}) {
    EXPECT_EQ(data::UserInfo::UnescapeName(data::UserInfo::EscapeName(name)), name);
    EXPECT_EQ(data::UserInfo::EscapeName(name).find('?'), std::string::npos);
  }
  EXPECT_EQ(data::UserInfo::EscapeName("plain"), "plain");
  // Splitting drops the empty pieces at both ends and unescapes after the split, so b%3Fc stays
  // one name and becomes b?c.
  EXPECT_EQ(data::UserInfo::SplitNames("?a?b%3Fc?"), (Strings{"a", "b?c"}));
}

}  // namespace
