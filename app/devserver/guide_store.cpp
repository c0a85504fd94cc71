/*
 * Keeps one row per pid in a SQLite table and prepares a statement for each read or write; the
 * connection lives from constructor to destructor.
 */
#include "guide_store.h"

#include <sqlite3.h>

#include <stdexcept>

#include "sql_statement.h"

namespace devserver {

GuideStore::GuideStore(const std::string& file) {
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // A failed sqlite3_open can still leave a handle to release, and closing null does nothing.
    // The message is copied first because it belongs to the handle.
    sqlite3_close(db_);
    throw std::runtime_error("cannot open guide records " + file + ": " + why);
  }
  try {
    // A lock held by another connection is waited out for up to a second before a statement fails
    // as busy.
    sqlite3_busy_timeout(db_, 1000);
    ExecScript(db_, "CREATE TABLE IF NOT EXISTS guides(pid INTEGER PRIMARY KEY, guide INTEGER NOT NULL);",
               "guide records " + file);
  } catch (...) {
    // The destructor does not run when the constructor throws, so the handle is released here.
    sqlite3_close(db_);
    throw;
  }
}

GuideStore::~GuideStore() { sqlite3_close(db_); }

int32_t GuideStore::GuideOf(int32_t pid) const {
  Statement s(db_, "SELECT guide FROM guides WHERE pid = ?1");
  s.Bind(1, int64_t{pid});
  return s.Step() ? int32_t(s.Int(0)) : kFirstGuide;
}

void GuideStore::Save(int32_t pid, int32_t guide) {
  Statement(db_, "INSERT INTO guides(pid, guide) VALUES(?1, ?2) ON CONFLICT(pid) DO UPDATE SET guide = excluded.guide")
      .Bind(1, int64_t{pid})
      .Bind(2, int64_t{guide})
      .Exec();
}

}  // namespace devserver
