#include "accounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

namespace devserver {
namespace {

using Bytes = BlobBytes;

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;


Bytes Random(size_t n) {
  Bytes out(n);
  if (RAND_bytes(out.data(), int(n)) != 1) throw std::runtime_error("no random bytes");
  return out;
}

Bytes Hash(const std::string& password, const Bytes& salt, int iterations) {
  Bytes out(kHashBytes);
  if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), salt.data(), int(salt.size()), iterations,
                        EVP_sha256(), kHashBytes, out.data()) != 1)
    throw std::runtime_error("password hash failed");
  return out;
}

Character ReadCharacter(const Statement& s) {
  return {int32_t(s.Int(0)), s.Text(1), int32_t(s.Int(2)), s.Text(3), int32_t(s.Int(4)), int32_t(s.Int(5))};
}

constexpr const char* kCharacterColumns = "SELECT pid, account, area, name, role, level FROM characters ";

}  // namespace

std::string RandomHex(size_t bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char b : Random(bytes)) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

Accounts::Accounts(const std::string& file, int iterations) : iterations_(iterations) {
  // A new file is the owner's alone (SQLite gives its journals the file's permissions).
  if (const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open accounts file " + file + ": " + why);
  }
  const char* schema =
      "CREATE TABLE IF NOT EXISTS accounts(name TEXT PRIMARY KEY, salt BLOB NOT NULL, hash BLOB NOT NULL);"
      "CREATE TABLE IF NOT EXISTS characters(pid INTEGER PRIMARY KEY, account TEXT NOT NULL, area INTEGER NOT NULL,"
      " name TEXT NOT NULL UNIQUE, role INTEGER NOT NULL, level INTEGER NOT NULL, UNIQUE(account, area));";
  try {
    ExecScript(db_, schema, "accounts file " + file);
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

Accounts::~Accounts() { sqlite3_close(db_); }

bool Accounts::Register(const std::string& account, const std::string& password) {
  if (account.empty()) return false;
  const Bytes salt = NewSalt();
  return Insert(account, salt, HashOf(password, salt, iterations_));
}

Check Accounts::Verify(const std::string& account, const std::string& password) const {
  const std::optional<Stored> stored = StoredOf(account);
  if (!stored) return Check::UnknownAccount;
  return Matches(stored->hash, HashOf(password, stored->salt, iterations_)) ? Check::Ok : Check::WrongPassword;
}

std::optional<Accounts::Stored> Accounts::StoredOf(const std::string& account) const {
  Statement s(db_, "SELECT salt, hash FROM accounts WHERE name = ?1");
  s.Bind(1, account);
  if (!s.Step()) return std::nullopt;
  return Stored{s.Blob(0), s.Blob(1)};
}

bool Accounts::Insert(const std::string& account, const BlobBytes& salt, const BlobBytes& hash) {
  if (account.empty()) return false;
  return Statement(db_, "INSERT INTO accounts(name, salt, hash) VALUES(?1, ?2, ?3)")
      .Bind(1, account)
      .Bind(2, salt)
      .Bind(3, hash)
      .Exec();
}

BlobBytes Accounts::NewSalt() { return Random(kSaltBytes); }

BlobBytes Accounts::HashOf(const std::string& password, const BlobBytes& salt, int iterations) {
  return Hash(password, salt, iterations);
}

bool Accounts::Matches(const BlobBytes& stored, const BlobBytes& given) {
  return stored.size() == given.size() && CRYPTO_memcmp(stored.data(), given.data(), given.size()) == 0;
}

bool Accounts::Exists(const std::string& account) const {
  Statement s(db_, "SELECT 1 FROM accounts WHERE name = ?1");
  s.Bind(1, account);
  return s.Step();
}

std::optional<Character> Accounts::CharacterOf(const std::string& account, int32_t area) const {
  Statement s(db_, (std::string(kCharacterColumns) + "WHERE account = ?1 AND area = ?2").c_str());
  s.Bind(1, account).Bind(2, int64_t{area});
  if (!s.Step()) return std::nullopt;
  return ReadCharacter(s);
}

std::optional<Character> Accounts::CharacterById(int32_t pid) const {
  Statement s(db_, (std::string(kCharacterColumns) + "WHERE pid = ?1").c_str());
  s.Bind(1, int64_t{pid});
  if (!s.Step()) return std::nullopt;
  return ReadCharacter(s);
}

std::optional<Character> Accounts::CharacterByName(const std::string& name) const {
  Statement s(db_, (std::string(kCharacterColumns) + "WHERE name = ?1").c_str());
  s.Bind(1, name);
  if (!s.Step()) return std::nullopt;
  return ReadCharacter(s);
}

std::vector<Character> Accounts::CharactersOf(const std::string& account) const {
  Statement s(db_, (std::string(kCharacterColumns) + "WHERE account = ?1 ORDER BY area").c_str());
  s.Bind(1, account);
  std::vector<Character> out;
  while (s.Step()) out.push_back(ReadCharacter(s));
  return out;
}

std::optional<Character> Accounts::Create(const std::string& account, int32_t area, const std::string& name,
                                          int32_t role) {
  if (name.empty()) return std::nullopt;
  int64_t pid = 100001;
  {
    Statement s(db_, "SELECT MAX(pid) FROM characters");
    if (s.Step() && s.Int(0) >= pid) pid = s.Int(0) + 1;
  }
  const bool added = Statement(db_,
                               "INSERT INTO characters(pid, account, area, name, role, level) "
                               "VALUES(?1, ?2, ?3, ?4, ?5, 1)")
                         .Bind(1, pid)
                         .Bind(2, account)
                         .Bind(3, int64_t{area})
                         .Bind(4, name)
                         .Bind(5, int64_t{role})
                         .Exec();
  if (!added) return std::nullopt;
  return CharacterById(int32_t(pid));
}

}  // namespace devserver
