// The development server's account file: hashed passwords, bound names, kept across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "accounts.h"

namespace {

namespace fs = std::filesystem;
using devserver::Accounts;
using devserver::Check;

TEST(DevserverAccounts, PasswordsAreCheckedByHashAndNamesNeverBecomeSql) {
  const fs::path file = fs::temp_directory_path() / ("devserver-accounts-" + std::to_string(::getpid()) + ".db");
  fs::remove(file);
  const std::string odd = "x'); DROP TABLE accounts; --";
  {
    Accounts accounts(file.string(), 1000);
    EXPECT_TRUE(accounts.Register("ann", "Secret-Pass-1"));
    EXPECT_FALSE(accounts.Register("ann", "other"));
    EXPECT_FALSE(accounts.Register("", "pw"));
    EXPECT_TRUE(accounts.Register(odd, "pw"));
    EXPECT_EQ(accounts.Verify("ann", "Secret-Pass-1"), Check::Ok);
    EXPECT_EQ(accounts.Verify("ann", "secret-pass-1"), Check::WrongPassword);
    EXPECT_EQ(accounts.Verify("nobody", "Secret-Pass-1"), Check::UnknownAccount);
    EXPECT_EQ(accounts.Verify(odd, "pw"), Check::Ok);
    auto c = accounts.Create("ann", 1, "Ann", 2);
    ASSERT_TRUE(c);
    EXPECT_FALSE(accounts.Create("ann", 1, "Ann2", 2));  // one character per area
    EXPECT_FALSE(accounts.Create(odd, 1, "Ann", 1));     // names are unique
  }
  Accounts reopened(file.string(), 1000);
  EXPECT_EQ(reopened.Verify("ann", "Secret-Pass-1"), Check::Ok);
  ASSERT_EQ(reopened.CharactersOf("ann").size(), 1u);
  EXPECT_EQ(reopened.CharactersOf("ann")[0].name, "Ann");
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes.find("Secret-Pass-1"), std::string::npos);
  fs::remove(file);
}

}  // namespace
