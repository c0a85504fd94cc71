// Stored preferences: named int, float and string values kept in one SQLite database. Every
// change is written through at once (synchronous=FULL), so a crash after it loses nothing. A value
// keeps its kind: GetInt on a key that holds a string answers the default.
//
// A missing, unreadable or corrupt database is never fatal: the store starts empty with one log
// line, and the next write or Save recreates the file from what is in memory.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

class Preferences {
 public:
  explicit Preferences(std::filesystem::path dbFile);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // The preferences of the live engine (Engine::Current().preferences()).
  static Preferences& Current();

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Makes sure everything is on disk; repairs a broken database. False when it cannot.
  bool Save();

  const std::filesystem::path& file() const { return file_; }
  // False while the database could not be opened or written (values live in memory only).
  bool healthy() const { return db_ != nullptr; }

 private:
  using Value = std::variant<int, float, std::string>;

  // Opens the file and checks every row; `load` takes the rows in (values in memory win).
  bool Open(bool load);
  void Close();
  // Rewrites the whole file from memory, recreating it when it is damaged.
  bool Repair();
  bool WriteValue(const std::string& key, const Value& value);
  // Writes one key's change (nullptr: everything was deleted), or repairs when the file is broken.
  bool WriteThrough(const std::string* key);
  bool Exec(const char* sql);
  // A statement failed with `code`: note damage, log, close.
  void Failed(int code);
  void Broken(std::string_view what);
  template <class T>
  void Set(std::string_view key, T value);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  bool needsRewrite_ = false;   // memory holds changes the file lacks
  bool corrupt_ = false;        // the file is damaged and must be recreated
  bool failureLogged_ = false;  // one line per spell of trouble
};

}  // namespace engine
