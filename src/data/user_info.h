// Remembered logins. Account names live in the stored preferences ("LoginIn", one "<name>@" key
// per account, "LASTLOGIN"); passwords only in the platform's protected credential store, so a
// password never reaches a preference or a log line. Each call works on a fresh UserInfo: the
// state is in the preferences, not in the object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Preferences;
}

namespace platform {
class CredentialStore;
}

namespace data {

class UserInfo {
 public:
  UserInfo(engine::Preferences& prefs, platform::CredentialStore& credentials)
      : prefs_(prefs), credentials_(credentials) {}

  // The pair text "<name>@<password>" of the given values, in a list of one; an account not yet
  // remembered is remembered (its stored password is kept when it already was).
  std::vector<std::string> GetUserInfo(std::string_view name, std::string_view password);
  // "<name>@<name>@<stored password>" for each remembered account, in first-remembered order.
  std::vector<std::string> PlayerTolist();
  // Forgets the account: its key, its stored password, its place in "LoginIn" and "LASTLOGIN"
  // when that names it.
  void DeleteName(std::string_view name);
  bool NameisRegisted(std::string_view name);
  // The pair text of the last login with its stored password, or "".
  std::string GetLastLoginName();
  void SaveLastLoginName(std::string_view name, std::string_view password);

  void SaveUserInfoDate(std::string_view name, std::string_view password);
  void SaveNameDate(std::string_view name);

  std::vector<std::string> list;

  // "LoginIn" holds names each preceded by "?"; a name's own "?" and "%" are written as "%3F"
  // and "%25" so that it splits back into exactly that name. Other names are stored unchanged.
  static std::string EscapeName(std::string_view name);
  static std::string UnescapeName(std::string_view stored);
  // The names of a "LoginIn" text, unescaped, empty parts dropped.
  static std::vector<std::string> SplitNames(std::string_view stored);

 private:
  std::string StoredPassword(const std::string& name);
  void Remember(const std::string& name, std::string_view password);

  engine::Preferences& prefs_;
  platform::CredentialStore& credentials_;
};

}  // namespace data
