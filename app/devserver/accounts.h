// The development server's accounts and characters, kept in one SQLite file. Passwords are
// stored only as salted PBKDF2-HMAC-SHA256 hashes; nothing reads a password back. Every
// statement binds its values, so account names and passwords never become SQL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sql_statement.h"

struct sqlite3;

namespace devserver {

struct Character {
  int32_t pid = 0;
  std::string account;
  int32_t area = 0;
  std::string name;
  int32_t role = 0;
  int32_t level = 1;
};

enum class Check { Ok, UnknownAccount, WrongPassword };

class Accounts {
 public:
  // Opens (creating when missing, readable by its owner only) the file; throws std::runtime_error when it cannot.
  // `iterations` is the PBKDF2 work factor.
  explicit Accounts(const std::string& file, int iterations = 100000);
  ~Accounts();
  Accounts(const Accounts&) = delete;
  Accounts& operator=(const Accounts&) = delete;

  // False when the name is taken or empty.
  bool Register(const std::string& account, const std::string& password);
  Check Verify(const std::string& account, const std::string& password) const;
  bool Exists(const std::string& account) const;

  // The parts of Register and Verify that touch the file, so that the hash between them can be
  // computed off the serving thread.
  struct Stored {
    BlobBytes salt;
    BlobBytes hash;
  };
  // The account's salt and hash, or nothing for an unknown account.
  std::optional<Stored> StoredOf(const std::string& account) const;
  // False when the name is taken or empty.
  bool Insert(const std::string& account, const BlobBytes& salt, const BlobBytes& hash);
  int Iterations() const { return iterations_; }
  static BlobBytes NewSalt();
  // The PBKDF2-HMAC-SHA256 hash; pure, safe on any thread.
  static BlobBytes HashOf(const std::string& password, const BlobBytes& salt, int iterations);
  // Whether a computed hash is the stored one (in constant time).
  static bool Matches(const BlobBytes& stored, const BlobBytes& given);

  // The account's character in the area, or nothing.
  std::optional<Character> CharacterOf(const std::string& account, int32_t area) const;
  std::optional<Character> CharacterById(int32_t pid) const;
  std::optional<Character> CharacterByName(const std::string& name) const;
  std::vector<Character> CharactersOf(const std::string& account) const;
  // A new character; nothing when the account already has one in the area or the name is taken.
  std::optional<Character> Create(const std::string& account, int32_t area, const std::string& name, int32_t role);

 private:
  sqlite3* db_ = nullptr;
  int iterations_;
};

// Random bytes as lower-case hex (OpenSSL's generator); throws when it fails.
std::string RandomHex(size_t bytes);

}  // namespace devserver
