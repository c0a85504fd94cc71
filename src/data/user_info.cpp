/*
 * Keeps a roster of accounts spread over two stores that are joined by the account name. The
 * preferences hold the roster text, one marker key per account and the last login, while passwords
 * go through the credential store. A name is in the player list only while its marker key exists,
 * and the roster text just supplies the order. Methods that write preferences save them before
 * returning.
 */
#include "data/user_info.h"

#include "engine/preferences.h"
#include "platform/credential_store.h"

namespace data {

namespace {
const char* const kNameList = "LoginIn";
const char* const kLastLogin = "LASTLOGIN";

// The trailing "@" keeps an account called "LoginIn" from overwriting the roster entry of that
// name.
std::string AccountKey(std::string_view name) { return std::string(name) + "@"; }
}  // namespace

std::string UserInfo::EscapeName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    // "%" has to be escaped along with "?", or a name that really contains "%3F" would come back
    // with a "?". Example: "a?b%" is stored as "a%3Fb%25".
    if (c == '%')
      out += "%25";
    else if (c == '?')
      out += "%3F";
    else
      out += c;
  }
  return out;
}

std::string UserInfo::UnescapeName(std::string_view stored) {
  std::string out;
  out.reserve(stored.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    // Decoding is a single pass, so "%253F" gives "%3F" and is not decoded again. A "%" that
    // starts neither code, or stands too near the end, is copied as it is.
    if (stored[i] == '%' && i + 2 < stored.size()) {
      std::string_view code = stored.substr(i + 1, 2);
      if (code == "25" || code == "3F" || code == "3f") {
        out += code == "25" ? '%' : '?';
        i += 2;
        continue;
      }
    }
    out += stored[i];
  }
  return out;
}

std::vector<std::string> UserInfo::SplitNames(std::string_view stored) {
  std::vector<std::string> names;
  size_t start = 0;
  // For "?A?B" the part before the first "?" is empty and dropped, then A and B follow. At the end
  // of the text, start becomes size + 1, which ends the loop.
  while (start <= stored.size()) {
    size_t end = stored.find('?', start);
    if (end == std::string_view::npos) end = stored.size();
    if (end > start) names.push_back(UnescapeName(stored.substr(start, end - start)));
    start = end + 1;
  }
  return names;
}

std::string UserInfo::StoredPassword(const std::string& name) {
  return credentials_.Lookup(name).value_or(std::string());
}

void UserInfo::Remember(const std::string& name, std::string_view password) {
  // An unreachable store keeps nothing; the account name is still remembered.
  credentials_.Store(name, password);
}

std::vector<std::string> UserInfo::GetUserInfo(std::string_view name, std::string_view password) {
  list.clear();
  if (name.empty()) return list;
  // The marker key decides, not the roster, so a deleted account is written again here. For an
  // account that has its key, the given password goes into the result but not into the store.
  if (!prefs_.HasKey(AccountKey(name))) {
    SaveUserInfoDate(name, password);
    SaveNameDate(name);
  }
  list.push_back(std::string(name) + "@" + std::string(password));
  return list;
}

void UserInfo::SaveUserInfoDate(std::string_view name, std::string_view password) {
  std::string account(name);
  prefs_.SetString(AccountKey(account), account);
  Remember(account, password);
  prefs_.Save();
}

void UserInfo::SaveNameDate(std::string_view name) {
  std::string stored = prefs_.GetString(kNameList, "");
  // Compares unescaped names. A name already listed keeps its old place, also when a deleted
  // account is added again.
  for (const auto& part : SplitNames(stored))
    if (part == name) return;
  prefs_.SetString(kNameList, stored + "?" + EscapeName(name));
  prefs_.Save();
}

std::vector<std::string> UserInfo::PlayerTolist() {
  list.clear();
  for (const auto& name : SplitNames(prefs_.GetString(kNameList, ""))) {
    // Skips names whose account was deleted, since their roster entry remains.
    if (!prefs_.HasKey(AccountKey(name))) continue;
    list.push_back(name + "@" + name + "@" + StoredPassword(name));
  }
  return list;
}

void UserInfo::DeleteName(std::string_view name) {
  std::string account(name);
  if (prefs_.HasKey(AccountKey(account))) {
    prefs_.DeleteKey(AccountKey(account));
    credentials_.Remove(account);
    prefs_.Save();
  }
  // Names are never taken out of the name list: the name still counts as registered.
}

bool UserInfo::NameisRegisted(std::string_view name) {
  for (const auto& part : SplitNames(prefs_.GetString(kNameList, "")))
    if (part == name) return true;
  return false;
}

void UserInfo::SaveLastLoginName(std::string_view name, std::string_view password) {
  std::string account(name);
  prefs_.SetString(kLastLogin, account);
  // Uses the same credential entry as the account list, so this also changes the password
  // PlayerTolist returns for that name.
  Remember(account, password);
  prefs_.Save();
}

std::string UserInfo::GetLastLoginName() {
  if (!prefs_.HasKey(kLastLogin)) return "";
  std::string name = prefs_.GetString(kLastLogin, "");
  return name + "@" + StoredPassword(name);
}

}  // namespace data
