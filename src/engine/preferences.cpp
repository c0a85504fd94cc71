/*
 * Answers every read from the map values_ and mirrors each change into a SQLite table. The
 * constructor loads the rows; setters and deletes change the map first and then call WriteThrough,
 * which writes one statement or falls back to Repair, a rewrite of the table from the map. Failed
 * and Broken flag the file for that rewrite, and a failure closes the handle, so a null db_ means
 * that changes live in memory until a repair succeeds.
 */
#include "engine/preferences.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Kinds as stored in the "kind" column; the order of Preferences::Value.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// Owns one prepared statement for a scope. When preparing fails, stmt stays null, which ok()
// reports and sqlite3_finalize accepts.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return stmt != nullptr; }
};

// Extended result codes carry the primary code in their low byte: 267 & 0xff = 11, which is
// SQLITE_CORRUPT.
bool IsCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

Preferences::Preferences(fs::path dbFile) : file_(std::move(dbFile)) {
  std::error_code ec;
  // Asked before Open, which creates the file.
  bool existed = fs::exists(file_, ec);
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (Open(true) && !existed)
    log::Info("Preferences: no database at {} yet; starting empty", file_.string());
}

Preferences::~Preferences() { Close(); }

Preferences& Preferences::Current() { return Engine::Current().preferences(); }

bool Preferences::Open(bool load) {
  Close();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_ = db;  // a failed open still hands back a handle that must be closed
  if (rc != SQLITE_OK) {
    // The message belongs to the handle, so it has to be logged before Close.
    Broken(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    corrupt_ = IsCorruption(rc);
    Close();
    return false;
  }
  // SQLite opens files lazily, so one that is not a database may pass the open above and fail only
  // at these statements. Exec has already logged and closed by the time it returns false.
  if (!Exec("PRAGMA synchronous=FULL") ||
      !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
            "NULL, value)")) {
    return false;
  }
  // Read everything at once: a damaged page shows now, not in the middle of a later write.
  Statement read(db_, "SELECT key, kind, value FROM prefs");
  std::map<std::string, Value, std::less<>> loaded;
  // A failed prepare puts its error code into step, so it skips the loop and ends in the same
  // failure branch as a failed read.
  int step = read.ok() ? sqlite3_step(read.stmt) : sqlite3_errcode(db_);
  while (step == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(read.stmt, 0));
    // The byte count is taken after the text call, which may convert the value, and it keeps any
    // zero bytes inside the key.
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(read.stmt, 0)));
    switch (sqlite3_column_int(read.stmt, 1)) {
      case kInt: {
        sqlite3_int64 v = sqlite3_column_int64(read.stmt, 2);
        // SQLite integers have 64 bits; a row holding 3000000000 is left out rather than
        // truncated.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
          loaded[key] = static_cast<int>(v);
        break;
      }
      case kFloat:
        // SQLite stores NaN as NULL.
        loaded[key] = sqlite3_column_type(read.stmt, 2) == SQLITE_NULL
                          ? std::numeric_limits<float>::quiet_NaN()
                          : static_cast<float>(sqlite3_column_double(read.stmt, 2));
        break;
      case kString: {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(read.stmt, 2));
        loaded[key] =
            std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(read.stmt, 2)));
        break;
      }
      default:
        break;  // a kind this client does not know: not ours to interpret
    }
    step = sqlite3_step(read.stmt);
  }
  // Rows gathered before an error are dropped with the local map, so a damaged file is never taken
  // in by halves.
  if (step != SQLITE_DONE) {
    Failed(step);
    return false;
  }
  // Repair passes false: merging the rows there would bring back keys that were deleted in memory
  // while the file could not be written.
  if (load) {
    for (auto& [key, value] : loaded) values_.try_emplace(key, std::move(value));
  }
  return true;
}

void Preferences::Close() {
  // Failed can run while a caller's Statement is still alive; sqlite3_close_v2 then puts off the
  // real close until that statement is finalized.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Preferences::Exec(const char* sql) {
  char* message = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  sqlite3_free(message);  // the same text stays readable through sqlite3_errmsg
  if (rc == SQLITE_OK) return true;
  Failed(rc);
  return false;
}

// Needs an open db_, and reads the error code and message from it before closing. corrupt_ is only
// raised here, so an earlier finding of damage is kept.
void Preferences::Failed(int code) {
  if (IsCorruption(code) || IsCorruption(sqlite3_extended_errcode(db_))) corrupt_ = true;
  Broken(sqlite3_errmsg(db_));
  Close();
}

// The rewrite flag is set even when the log line is suppressed. A successful Repair clears
// failureLogged_, so the next spell of trouble is logged again.
void Preferences::Broken(std::string_view what) {
  needsRewrite_ = true;
  if (failureLogged_) return;
  failureLogged_ = true;
  log::Warn(
      "Preferences: database {} is unusable ({}); keeping preferences in memory until it "
      "can be rewritten",
      file_.string(), what);
}

bool Preferences::Repair() {
  // A second try follows only when the first found the file damaged and so removed it.
  bool written = false;
  for (int attempt = 0; attempt < 2 && !written; ++attempt) {
    if (corrupt_) {
      // Nothing in a damaged file can be trusted; start it again from what is in memory.
      std::error_code ec;
      fs::remove(file_, ec);
      fs::path journal = file_;
      journal += "-journal";
      // A rollback journal left behind could be played into the new file of the same name.
      fs::remove(journal, ec);
      corrupt_ = false;
    }
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    // A failing step closes the handle, and the && chain keeps later steps off the null db_. The
    // delete and the inserts share one transaction, so an interrupted rewrite leaves the old rows
    // in place.
    written = Open(false) && Exec("BEGIN IMMEDIATE") && Exec("DELETE FROM prefs");
    for (auto it = values_.begin(); written && it != values_.end(); ++it) {
      written = WriteValue(it->first, it->second);
    }
    written = written && Exec("COMMIT");
    // Other failures, such as a full disk or a lock, are not cured by recreating the file, so
    // there is no second try.
    if (!written && !corrupt_) break;
  }
  if (!written) return false;
  needsRewrite_ = false;
  if (failureLogged_) log::Info("Preferences: rewrote {}", file_.string());
  failureLogged_ = false;
  return true;
}

bool Preferences::WriteValue(const std::string& key, const Value& value) {
  Statement put(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
  if (!put.ok()) {
    Failed(sqlite3_errcode(db_));  // closing rolls back an open transaction
    return false;
  }
  sqlite3_bind_text(put.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  // The variant index is the stored kind, so a float is written as 1, which is kFloat. Reordering
  // the alternatives of Value would make existing files read back wrongly.
  sqlite3_bind_int(put.stmt, 2, static_cast<int>(value.index()));
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int64(put.stmt, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    // Each finite float fits a double exactly, so narrowing it on load returns the same value.
    sqlite3_bind_double(put.stmt, 3, static_cast<double>(*f));
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text(put.stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  int rc = sqlite3_step(put.stmt);
  if (rc == SQLITE_DONE) return true;
  Failed(rc);
  return false;
}

// The map decides what is written: a key found there is inserted or replaced, and a key missing
// from it is deleted from the table. Callers must therefore change values_ first.
bool Preferences::WriteThrough(const std::string* key) {
  if (db_ && !needsRewrite_) {
    bool written;
    if (!key) {
      written = Exec("DELETE FROM prefs");
    } else if (auto it = values_.find(*key); it != values_.end()) {
      written = WriteValue(*key, it->second);
    } else {
      Statement del(db_, "DELETE FROM prefs WHERE key = ?1");
      // Holds the prepare error in case del is not ok; otherwise the step result replaces it.
      int rc = sqlite3_errcode(db_);
      if (del.ok()) {
        sqlite3_bind_text(del.stmt, 1, key->data(), static_cast<int>(key->size()),
                          SQLITE_TRANSIENT);
        rc = sqlite3_step(del.stmt);
      }
      written = rc == SQLITE_DONE;
      if (!written) Failed(rc);
    }
    if (written) return true;
  }
  // The change is in memory only: rewrite the file now rather than wait for a Save.
  needsRewrite_ = true;
  return Repair();
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

template <class T>
static const T* Find(
    const std::map<std::string, std::variant<int, float, std::string>, std::less<>>& values,
    std::string_view key) {
  auto it = values.find(key);
  // Both a missing key and a value of another kind give nullptr, so the getters need one check for
  // their default.
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const int* v = Find<int>(values_, key);
  return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Find<float>(values_, key);
  return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(values_, key);
  return v ? *v : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

template <class T>
void Preferences::Set(std::string_view key, T value) {
  std::string k(key);
  // Replaces the kind as well as the value: SetInt on a key that held a string makes it an int.
  values_.insert_or_assign(k, Value(std::move(value)));
  WriteThrough(&k);
}

void Preferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // Deleting an unknown key costs no disk write.
  if (it == values_.end()) return;
  std::string k = it->first;
  values_.erase(it);
  WriteThrough(&k);
}

void Preferences::DeleteAll() {
  values_.clear();
  WriteThrough(nullptr);
}

bool Preferences::Save() {
  if (db_ && !needsRewrite_) return true;  // every change is already committed
  return Repair();
}

}  // namespace engine
