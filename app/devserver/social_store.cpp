/*
 * Maps each social operation to a few bound SQL statements over one SQLite connection, db_, which
 * the constructor opens and the destructor closes. Operations that change several tables run
 * inside InTransaction, and most rules are kept by the WHERE clauses and table keys, with the
 * changed-row count telling whether an operation took effect. GrantStart and AddHolding open no
 * transaction of their own, so mail rewards, starting gold and field upgrades can share the
 * caller's. SetStartGold and SetManorStart matter only until a player's holdings or manor are
 * first touched, so they belong before play begins.
 */
#include "social_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "sql_statement.h"

namespace devserver {
namespace {

// Counts only for players who have no field rows yet; raising it adds nothing to manors already
// made.
constexpr int32_t kStartFields = 4;

// Runs at each opening, so it must stay repeatable. IF NOT EXISTS leaves an existing table as it
// is: a column added here does not reach files that already have the table. The keys carry rules
// the methods lean on: pid alone as key of guild_members allows one guild per player, friends
// holds a row for each direction, and crop 0 in manor_fields means an empty field.
const char* kSchema =
    "CREATE TABLE IF NOT EXISTS mails(id INTEGER PRIMARY KEY, pid INTEGER NOT NULL, sender_pid INTEGER NOT NULL,"
    " sender TEXT NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL, created INTEGER NOT NULL,"
    " opened INTEGER NOT NULL DEFAULT 0, taken INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS mail_rewards(mail INTEGER NOT NULL, seq INTEGER NOT NULL, item INTEGER NOT NULL,"
    " count INTEGER NOT NULL, PRIMARY KEY(mail, seq));"
    "CREATE TABLE IF NOT EXISTS friends(pid INTEGER NOT NULL, other INTEGER NOT NULL, PRIMARY KEY(pid, other));"
    "CREATE TABLE IF NOT EXISTS friend_applies(applicant INTEGER NOT NULL, target INTEGER NOT NULL,"
    " PRIMARY KEY(applicant, target));"
    "CREATE TABLE IF NOT EXISTS guilds(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, master INTEGER NOT NULL,"
    " icon INTEGER NOT NULL, frame INTEGER NOT NULL, notice TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS guild_members(pid INTEGER PRIMARY KEY, guild INTEGER NOT NULL, job INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS guild_applies(pid INTEGER NOT NULL, guild INTEGER NOT NULL, PRIMARY KEY(pid, guild));"
    "CREATE TABLE IF NOT EXISTS guild_logs(id INTEGER PRIMARY KEY, guild INTEGER NOT NULL, stamp INTEGER NOT NULL,"
    " info TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS manor_fields(pid INTEGER NOT NULL, field INTEGER NOT NULL, level INTEGER NOT NULL,"
    " crop INTEGER NOT NULL, harvest_at INTEGER NOT NULL, PRIMARY KEY(pid, field));"
    "CREATE TABLE IF NOT EXISTS manor_stock(pid INTEGER NOT NULL, crop INTEGER NOT NULL, amount INTEGER NOT NULL,"
    " PRIMARY KEY(pid, crop));"
    "CREATE TABLE IF NOT EXISTS holdings(pid INTEGER NOT NULL, item INTEGER NOT NULL, amount INTEGER NOT NULL,"
    " PRIMARY KEY(pid, item));"
    "CREATE TABLE IF NOT EXISTS holdings_granted(pid INTEGER PRIMARY KEY);"
    "CREATE INDEX IF NOT EXISTS mails_by_sender ON mails(sender_pid, created);";

// Steps a statement that is already bound to its end, keeping the first column. Values are
// narrowed to 32 bits, which suits player, guild and crop ids but not the 64-bit mail ids.
std::vector<int32_t> Ints(Statement& s) {
  std::vector<int32_t> out;
  while (s.Step()) out.push_back(int32_t(s.Int(0)));
  return out;
}

// The first column of the rows the query of one key selects.
std::vector<int32_t> IdsOf(sqlite3* db, const char* sql, int64_t key) {
  Statement s(db, sql);
  s.Bind(1, key);
  return Ints(s);
}

// Changed rows of the last statement.
bool Changed(sqlite3* db) { return sqlite3_changes(db) > 0; }

// A change of two keys; whether it changed a row.
bool Change(sqlite3* db, const char* sql, int64_t a, int64_t b) {
  // The keys go by placeholder number, not by their place in the text, so callers pass them in the
  // order of ?1 and ?2.
  Statement(db, sql).Bind(1, a).Bind(2, b).Exec();
  return Changed(db);
}

// Runs `body` in one transaction: all of it is written, or (on a throw) none.
template <class F>
auto InTransaction(sqlite3* db, F&& body) {
  // IMMEDIATE takes the write lock at the start, so what the body reads cannot be changed by
  // another connection before it writes. SQLite does not nest BEGIN, so a body must not call a
  // method that opens its own transaction.
  ExecScript(db, "BEGIN IMMEDIATE", "social records");
  try {
    // The body has to return a value, which is why some end in a bare "return true". Returning
    // false or nothing still commits; only a throw undoes the writes.
    auto result = body();
    ExecScript(db, "COMMIT", "social records");
    return result;
  } catch (...) {
    // Called directly with its result ignored, so that a failing rollback cannot replace the
    // exception being passed on.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Reads columns by position, so it depends on the order in kGuildColumns and on the member order
// of Guild; the three change together.
Guild ReadGuild(const Statement& s) {
  return {int32_t(s.Int(0)), s.Text(1), int32_t(s.Int(2)), int32_t(s.Int(3)), int32_t(s.Int(4)), s.Text(5)};
}
// Ends in a space so that a WHERE or ORDER BY clause can be appended directly.
constexpr const char* kGuildColumns = "SELECT id, name, master, icon, frame, notice FROM guilds ";

}  // namespace

SocialStore::SocialStore(const std::string& file) {
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and its message belongs to that
    // handle. The text is therefore copied before the close; a null handle means there was no
    // memory for one, and closing null does nothing.
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open social records in " + file + ": " + why);
  }
  // Waits up to a second for a lock held by another connection before a statement fails as busy.
  sqlite3_busy_timeout(db_, 1000);
  try {
    ExecScript(db_, kSchema, "social records in " + file);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the handle is closed
    // here.
    sqlite3_close(db_);
    throw;
  }
}

SocialStore::~SocialStore() { sqlite3_close(db_); }

// ---- mail ----

int64_t SocialStore::SendMail(int32_t pid, int32_t from, const std::string& sender, const std::string& title,
                              const std::string& content, int64_t created, const std::vector<Reward>& rewards) {
  return InTransaction(db_, [&] {
    Statement(db_,
              "INSERT INTO mails(pid, sender_pid, sender, title, content, created) VALUES(?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, int64_t{pid})
        .Bind(2, int64_t{from})
        .Bind(3, sender)
        .Bind(4, title)
        .Bind(5, content)
        .Bind(6, created)
        .Exec();
    // Read before the rewards go in, because each of those inserts sets the last row id anew.
    const int64_t id = sqlite3_last_insert_rowid(db_);
    // The position serves as seq, which keeps the order of the rewards and lets one mail carry the
    // same item twice.
    for (size_t i = 0; i < rewards.size(); ++i)
      Statement(db_, "INSERT INTO mail_rewards(mail, seq, item, count) VALUES(?1, ?2, ?3, ?4)")
          .Bind(1, id)
          .Bind(2, int64_t(i))
          .Bind(3, int64_t{rewards[i].first})
          .Bind(4, int64_t{rewards[i].second})
          .Exec();
    return id;
  });
}

std::vector<Mail> SocialStore::MailsOf(int32_t pid, int32_t newest) const {
  std::vector<Mail> out;
  // The inner query picks the newest and the outer one puts them back in ascending order: of ids
  // 3, 5, 8 and 9 with newest 2, the inner gives 9, 8 and the result is 8, 9. A newest of zero or
  // less becomes LIMIT -1, which SQLite reads as no limit.
  Statement s(db_,
              "SELECT * FROM (SELECT id, pid, sender_pid, sender, title, content, created, opened, taken FROM mails"
              " WHERE pid = ?1 ORDER BY id DESC LIMIT ?2) ORDER BY id");
  s.Bind(1, int64_t{pid}).Bind(2, int64_t{newest > 0 ? newest : -1});
  while (s.Step())
    out.push_back({s.Int(0), int32_t(s.Int(1)), int32_t(s.Int(2)), s.Text(3), s.Text(4), s.Text(5), s.Int(6),
                   s.Int(7) != 0, s.Int(8) != 0, {}});
  for (auto& mail : out) {
    Statement r(db_, "SELECT item, count FROM mail_rewards WHERE mail = ?1 ORDER BY seq");
    r.Bind(1, mail.id);
    while (r.Step()) mail.rewards.emplace_back(int32_t(r.Int(0)), int32_t(r.Int(1)));
  }
  return out;
}

int32_t SocialStore::MailCount(int32_t pid) const {
  Statement s(db_, "SELECT COUNT(*) FROM mails WHERE pid = ?1");
  s.Bind(1, int64_t{pid});
  return s.Step() ? int32_t(s.Int(0)) : 0;
}

int32_t SocialStore::UnopenedFrom(int32_t pid, int32_t from) const {
  // Mails whose rewards were taken do not count either, since TakeMails marks them opened as well.
  Statement s(db_, "SELECT COUNT(*) FROM mails WHERE pid = ?1 AND sender_pid = ?2 AND opened = 0");
  s.Bind(1, int64_t{pid}).Bind(2, int64_t{from});
  return s.Step() ? int32_t(s.Int(0)) : 0;
}

int32_t SocialStore::SentSince(int32_t from, int64_t since) const {
  // Served by the index mails_by_sender, which holds the sender first and then the creation time.
  Statement s(db_, "SELECT COUNT(*) FROM mails WHERE sender_pid = ?1 AND created >= ?2");
  s.Bind(1, int64_t{from}).Bind(2, since);
  return s.Step() ? int32_t(s.Int(0)) : 0;
}

std::vector<int64_t> SocialStore::OpenMails(int32_t pid, const std::vector<int64_t>& ids) {
  std::vector<int64_t> out;
  for (int64_t id : ids) {
    // A mail that was already opened still matches and is answered again; an unknown id or another
    // player's mail is dropped.
    if (Change(db_, "UPDATE mails SET opened = 1 WHERE id = ?1 AND pid = ?2", id, int64_t{pid})) out.push_back(id);
  }
  return out;
}

std::vector<int64_t> SocialStore::DeleteMails(int32_t pid, const std::vector<int64_t>& ids) {
  return InTransaction(db_, [&] {
    std::vector<int64_t> out;
    for (int64_t id : ids) {
      Statement(db_, "DELETE FROM mails WHERE id = ?1 AND pid = ?2").Bind(1, id).Bind(2, int64_t{pid}).Exec();
      // Asked before the rewards are deleted, since that statement would overwrite the count. It
      // also keeps the rewards of another player's mail untouched, and makes an id given twice
      // appear once in the answer.
      if (!Changed(db_)) continue;
      // SQLite may give the id of a deleted newest mail to the next one, so rewards left behind
      // would collide with or attach to a later mail. Rewards not yet taken are lost with the
      // mail.
      Statement(db_, "DELETE FROM mail_rewards WHERE mail = ?1").Bind(1, id).Exec();
      out.push_back(id);
    }
    return out;
  });
}

Take SocialStore::TakeMails(int32_t pid, const std::vector<int64_t>& ids) {
  return InTransaction(db_, [&] {
    Take take;
    for (int64_t id : ids) {
      // The mark and the payment are one step: a mail marked taken pays no more.
      if (!Change(db_, "UPDATE mails SET taken = 1, opened = 1 WHERE id = ?1 AND pid = ?2 AND taken = 0", id,
                  int64_t{pid})) {
        // The update changes nothing both for a mail already taken and for one that is not the
        // player's; this query tells them apart, and only the first sets the flag. With ids 7, 7
        // the first pass pays and the second sets alreadyTaken.
        Statement owned(db_, "SELECT 1 FROM mails WHERE id = ?1 AND pid = ?2");
        owned.Bind(1, id).Bind(2, int64_t{pid});
        if (owned.Step()) take.alreadyTaken = true;
        continue;
      }
      // A mail without rewards is marked and listed here too; it just adds nothing to paid.
      take.taken.push_back(id);
      Statement r(db_, "SELECT item, count FROM mail_rewards WHERE mail = ?1 ORDER BY seq");
      r.Bind(1, id);
      while (r.Step()) take.paid.emplace_back(int32_t(r.Int(0)), int32_t(r.Int(1)));
    }
    // Delivered in the transaction of the mark: a crash leaves both or neither.
    if (!take.taken.empty()) GrantStart(pid);
    // Entries for the same item add up in the holdings row. A count of zero or less is skipped
    // because AddHolding would treat a negative one as a withdrawal.
    for (const auto& [item, count] : take.paid)
      if (count > 0) AddHolding(pid, item, count);
    return take;
  });
}

// ---- holdings ----

void SocialStore::GrantStart(int32_t pid) {
  // The row in holdings_granted is the mark that the start was given, and only its first insert
  // changes a row. The mark is set even when startGold_ is 0, so gold configured later does not
  // reach this player. Runs in the caller's transaction, so that mark and gold are written
  // together.
  Statement(db_, "INSERT OR IGNORE INTO holdings_granted(pid) VALUES(?1)").Bind(1, int64_t{pid}).Exec();
  if (Changed(db_) && startGold_ > 0) AddHolding(pid, goldItem_, startGold_);
}

// Adding creates the row when needed and otherwise sums.
bool SocialStore::AddHolding(int32_t pid, int32_t item, int64_t amount) {
  if (amount >= 0) {
    Statement(db_,
              "INSERT INTO holdings(pid, item, amount) VALUES(?1, ?2, ?3)"
              " ON CONFLICT(pid, item) DO UPDATE SET amount = amount + excluded.amount")
        .Bind(1, int64_t{pid})
        .Bind(2, int64_t{item})
        .Bind(3, amount)
        .Exec();
    return true;
  }
  // The check and the withdrawal are one statement, so the balance cannot move between them. With
  // 50 held, -80 matches no row and gives false, while -50 leaves a row of 0. A player without a
  // row for the item gets false too.
  Statement(db_, "UPDATE holdings SET amount = amount + ?3 WHERE pid = ?1 AND item = ?2 AND amount + ?3 >= 0")
      .Bind(1, int64_t{pid})
      .Bind(2, int64_t{item})
      .Bind(3, amount)
      .Exec();
  return Changed(db_);
}

std::vector<int64_t> SocialStore::Holdings(int32_t pid, int32_t first, int32_t count) {
  // Reading may write: the first look at a player's holdings grants the starting gold, so this
  // must not be called inside another transaction.
  InTransaction(db_, [&] {
    GrantStart(pid);
    return true;
  });
  // Items without a row stay 0. With first 1001 and count 3, item 1003 lands at position 2. A
  // negative count gives an empty list, and the range below then matches no row.
  std::vector<int64_t> out(size_t(std::max(count, 0)), 0);
  Statement s(db_, "SELECT item, amount FROM holdings WHERE pid = ?1 AND item >= ?2 AND item < ?3");
  // The end is computed in 64 bits, so a range near the top of int32_t does not overflow.
  s.Bind(1, int64_t{pid}).Bind(2, int64_t{first}).Bind(3, int64_t{first} + count);
  while (s.Step()) out[size_t(s.Int(0) - first)] = s.Int(1);
  return out;
}

int64_t SocialStore::Holding(int32_t pid, int32_t item) {
  // As in Holdings, the starting gold is granted before the first read, or a new player would
  // appear to hold none.
  InTransaction(db_, [&] {
    GrantStart(pid);
    return true;
  });
  Statement s(db_, "SELECT amount FROM holdings WHERE pid = ?1 AND item = ?2");
  s.Bind(1, int64_t{pid}).Bind(2, int64_t{item});
  return s.Step() ? s.Int(0) : 0;
}

// ---- friends ----

bool SocialStore::AreFriends(int32_t a, int32_t b) const {
  // One direction is enough to ask for, since Accept writes both rows and Unfriend deletes both.
  Statement s(db_, "SELECT 1 FROM friends WHERE pid = ?1 AND other = ?2");
  s.Bind(1, int64_t{a}).Bind(2, int64_t{b});
  return s.Step();
}

bool SocialStore::Apply(int32_t from, int32_t to) {
  // An application already waiting the other way is no obstacle; Accept clears both. A repeat of
  // the same one is turned away by the table's key.
  if (from == to || AreFriends(from, to)) return false;
  return Statement(db_, "INSERT INTO friend_applies(applicant, target) VALUES(?1, ?2)")
      .Bind(1, int64_t{from})
      .Bind(2, int64_t{to})
      .Exec();
}

bool SocialStore::Accept(int32_t pid, int32_t from) {
  return InTransaction(db_, [&] {
    // Deleting the application is also the proof that it existed, so no friendship arises without
    // one.
    if (!Change(db_, "DELETE FROM friend_applies WHERE applicant = ?1 AND target = ?2", int64_t{from},
                int64_t{pid}))
      return false;
    // An application the other way is answered too.
    Statement(db_, "DELETE FROM friend_applies WHERE applicant = ?1 AND target = ?2")
        .Bind(1, int64_t{pid})
        .Bind(2, int64_t{from})
        .Exec();
    // When 7 accepts 3, this writes (7, 3) and (3, 7), so that FriendsOf finds the friendship from
    // either side by pid alone.
    for (auto [a, b] : {std::pair{pid, from}, std::pair{from, pid}})
      Statement(db_, "INSERT OR IGNORE INTO friends(pid, other) VALUES(?1, ?2)")
          .Bind(1, int64_t{a})
          .Bind(2, int64_t{b})
          .Exec();
    return true;
  });
}

bool SocialStore::Refuse(int32_t pid, int32_t from) {
  // The applicant is bound first, so the arguments swap places. An application from `pid` to
  // `from` stays.
  return Change(db_, "DELETE FROM friend_applies WHERE applicant = ?1 AND target = ?2", int64_t{from}, int64_t{pid});
}

bool SocialStore::Unfriend(int32_t pid, int32_t other) {
  return InTransaction(db_, [&] {
    // Takes both directions in one statement, so a friendship is not left half removed.
    return Change(db_, "DELETE FROM friends WHERE (pid = ?1 AND other = ?2) OR (pid = ?2 AND other = ?1)",
                  int64_t{pid}, int64_t{other});
  });
}

std::vector<int32_t> SocialStore::FriendsOf(int32_t pid) const {
  return IdsOf(db_, "SELECT other FROM friends WHERE pid = ?1 ORDER BY other", pid);
}

std::vector<int32_t> SocialStore::ApplicantsTo(int32_t pid) const {
  return IdsOf(db_, "SELECT applicant FROM friend_applies WHERE target = ?1 ORDER BY applicant", pid);
}

// ---- guilds ----

std::optional<Guild> SocialStore::CreateGuild(int32_t master, const std::string& name, int32_t icon, int32_t frame) {
  if (name.empty() || MemberOf(master)) return std::nullopt;
  return InTransaction(db_, [&]() -> std::optional<Guild> {
    const bool added = Statement(db_, "INSERT INTO guilds(name, master, icon, frame) VALUES(?1, ?2, ?3, ?4)")
                           .Bind(1, name)
                           .Bind(2, int64_t{master})
                           .Bind(3, int64_t{icon})
                           .Bind(4, int64_t{frame})
                           .Exec();
    // A taken name breaks the UNIQUE rule on guilds.name; the insert then adds nothing and the
    // transaction ends without changes.
    if (!added) return std::nullopt;
    // Read before the member is inserted: pid is the row id of guild_members, so afterwards this
    // would return the master's pid.
    const int32_t id = int32_t(sqlite3_last_insert_rowid(db_));
    Statement(db_, "INSERT INTO guild_members(pid, guild, job) VALUES(?1, ?2, ?3)")
        .Bind(1, int64_t{master})
        .Bind(2, int64_t{id})
        .Bind(3, int64_t{kMasterJob})
        .Exec();
    // A member cannot be admitted elsewhere, so the founder's waiting applications are dropped.
    Statement(db_, "DELETE FROM guild_applies WHERE pid = ?1").Bind(1, int64_t{master}).Exec();
    // Read back from the table so that the answer includes the notice's default.
    return GuildById(id);
  });
}

std::optional<Guild> SocialStore::GuildById(int32_t id) const {
  Statement s(db_, (std::string(kGuildColumns) + "WHERE id = ?1").c_str());
  s.Bind(1, int64_t{id});
  if (!s.Step()) return std::nullopt;
  return ReadGuild(s);
}

std::vector<Guild> SocialStore::Guilds(int32_t offset, int32_t count) const {
  // Ordering by id keeps pages steady: a new guild normally gets the highest id and shows up at
  // the end.
  Statement s(db_, (std::string(kGuildColumns) + "ORDER BY id LIMIT ?1 OFFSET ?2").c_str());
  s.Bind(1, int64_t{count}).Bind(2, int64_t{offset});
  std::vector<Guild> out;
  while (s.Step()) out.push_back(ReadGuild(s));
  return out;
}

int32_t SocialStore::GuildCount() const {
  Statement s(db_, "SELECT COUNT(*) FROM guilds");
  return s.Step() ? int32_t(s.Int(0)) : 0;
}

std::optional<Member> SocialStore::MemberOf(int32_t pid) const {
  Statement s(db_, "SELECT pid, guild, job FROM guild_members WHERE pid = ?1");
  s.Bind(1, int64_t{pid});
  if (!s.Step()) return std::nullopt;
  return Member{int32_t(s.Int(0)), int32_t(s.Int(1)), int32_t(s.Int(2))};
}

std::vector<Member> SocialStore::Members(int32_t guild) const {
  // Lower job numbers come first, which puts the master (1) ahead of members (5). LeaveGuild
  // relies on this order to choose a successor.
  Statement s(db_, "SELECT pid, guild, job FROM guild_members WHERE guild = ?1 ORDER BY job, pid");
  s.Bind(1, int64_t{guild});
  std::vector<Member> out;
  while (s.Step()) out.push_back({int32_t(s.Int(0)), int32_t(s.Int(1)), int32_t(s.Int(2))});
  return out;
}

bool SocialStore::ApplyGuild(int32_t pid, int32_t guild) {
  // A player may apply to several guilds at once; only a second application to the same one meets
  // the key.
  if (MemberOf(pid) || !GuildById(guild)) return false;
  return Statement(db_, "INSERT INTO guild_applies(pid, guild) VALUES(?1, ?2)")
      .Bind(1, int64_t{pid})
      .Bind(2, int64_t{guild})
      .Exec();
}

bool SocialStore::CancelGuildApply(int32_t pid, int32_t guild) {
  return Change(db_, "DELETE FROM guild_applies WHERE pid = ?1 AND guild = ?2", int64_t{pid}, int64_t{guild});
}

std::vector<int32_t> SocialStore::GuildAppliesOf(int32_t pid) const {
  return IdsOf(db_, "SELECT guild FROM guild_applies WHERE pid = ?1 ORDER BY guild", pid);
}

std::vector<int32_t> SocialStore::GuildApplicants(int32_t guild) const {
  return IdsOf(db_, "SELECT pid FROM guild_applies WHERE guild = ?1 ORDER BY pid", guild);
}

bool SocialStore::AdmitToGuild(int32_t guild, int32_t pid) {
  return InTransaction(db_, [&] {
    // Checked inside the transaction, so a player who applied to two guilds cannot be admitted to
    // both. The application stays in place in this case.
    if (MemberOf(pid)) return false;
    if (!Change(db_, "DELETE FROM guild_applies WHERE pid = ?1 AND guild = ?2", int64_t{pid}, int64_t{guild}))
      return false;
    // Comes after the delete for this guild, whose changed row shows that the player did apply
    // here; this wider one would hide that.
    Statement(db_, "DELETE FROM guild_applies WHERE pid = ?1").Bind(1, int64_t{pid}).Exec();
    return Statement(db_, "INSERT INTO guild_members(pid, guild, job) VALUES(?1, ?2, ?3)")
        .Bind(1, int64_t{pid})
        .Bind(2, int64_t{guild})
        .Bind(3, int64_t{kMemberJob})
        .Exec();
  });
}

// Refusing and cancelling remove the same row; note that the two methods take guild and player in
// opposite order.
bool SocialStore::RefuseGuildApply(int32_t guild, int32_t pid) { return CancelGuildApply(pid, guild); }

bool SocialStore::LeaveGuild(int32_t pid) {
  return InTransaction(db_, [&] {
    auto member = MemberOf(pid);
    if (!member) return false;
    Statement(db_, "DELETE FROM guild_members WHERE pid = ?1").Bind(1, int64_t{pid}).Exec();
    // Read after the member's row is gone, so it holds only those who stay. If master 4 leaves
    // members 9 and 12, the list is 9, 12 and 9 takes over.
    auto rest = Members(member->guild);
    // Applications and logs go with the guild, because SQLite may give its id to a later guild,
    // which would inherit them.
    if (rest.empty()) {
      for (const char* sql : {"DELETE FROM guilds WHERE id = ?1", "DELETE FROM guild_applies WHERE guild = ?1",
                              "DELETE FROM guild_logs WHERE guild = ?1"})
        Statement(db_, sql).Bind(1, int64_t{member->guild}).Exec();
    } else if (member->job == kMasterJob) {
      // The longest-standing seat (the first by office, then id) takes the guild over.
      Statement(db_, "UPDATE guild_members SET job = ?1 WHERE pid = ?2")
          .Bind(1, int64_t{kMasterJob})
          .Bind(2, int64_t{rest.front().pid})
          .Exec();
      // The master is recorded both as the member's job and in guilds.master, so both change in
      // the same transaction.
      Statement(db_, "UPDATE guilds SET master = ?1 WHERE id = ?2")
          .Bind(1, int64_t{rest.front().pid})
          .Bind(2, int64_t{member->guild})
          .Exec();
    }
    return true;
  });
}

void SocialStore::AddGuildLog(int32_t guild, int64_t stamp, const std::string& info) {
  Statement(db_, "INSERT INTO guild_logs(guild, stamp, info) VALUES(?1, ?2, ?3)")
      .Bind(1, int64_t{guild})
      .Bind(2, stamp)
      .Bind(3, info)
      .Exec();
}

std::vector<std::pair<int64_t, std::string>> SocialStore::GuildLogs(int32_t guild) const {
  // Ordered by id, that is by writing, so entries with equal stamps keep their sequence.
  Statement s(db_, "SELECT stamp, info FROM guild_logs WHERE guild = ?1 ORDER BY id");
  s.Bind(1, int64_t{guild});
  std::vector<std::pair<int64_t, std::string>> out;
  while (s.Step()) out.emplace_back(s.Int(0), s.Text(1));
  return out;
}

// ---- manor ----

std::vector<Field> SocialStore::FieldsOf(int32_t pid) {
  auto read = [&] {
    Statement s(db_, "SELECT field, level, crop, harvest_at FROM manor_fields WHERE pid = ?1 ORDER BY field");
    s.Bind(1, int64_t{pid});
    std::vector<Field> out;
    while (s.Step()) out.push_back({int32_t(s.Int(0)), int32_t(s.Int(1)), int32_t(s.Int(2)), s.Int(3)});
    return out;
  };
  auto fields = read();
  // Once the manor exists, the call ends here without writing.
  if (!fields.empty()) return fields;
  // OR IGNORE keeps rows that another connection may have made since the read. Field 0 gets
  // harvest time 1, which has passed on any clock beyond the first millisecond yet differs from
  // the 0 of an empty field. The values are bound by number, so ?5 standing ahead of ?3 in the
  // text does no harm.
  InTransaction(db_, [&] {
    for (int32_t i = 0; i < kStartFields; ++i)
      Statement(db_,
                "INSERT OR IGNORE INTO manor_fields(pid, field, level, crop, harvest_at) VALUES(?1, ?2, ?5, ?3, ?4)")
          .Bind(1, int64_t{pid})
          .Bind(2, int64_t{i})
          .Bind(5, int64_t{startLevel_})
          .Bind(3, int64_t{i == 0 ? startCrop_ : 0})
          .Bind(4, int64_t{i == 0 ? 1 : 0})
          .Exec();
    return true;
  });
  return read();
}

SocialStore::LevelUp SocialStore::LevelField(int32_t pid, int32_t index, int32_t level, int64_t cost) {
  // Makes the fields if needed. It stands outside the transaction below because it may open one
  // itself.
  FieldsOf(pid);
  return InTransaction(db_, [&] {
    GrantStart(pid);
    // Matching on the expected level makes a repeated request harmless: of two asking to raise
    // level 2, the first sets 3 and the second finds no level 2.
    Statement(db_, "UPDATE manor_fields SET level = level + 1 WHERE pid = ?1 AND field = ?2 AND level = ?3")
        .Bind(1, int64_t{pid})
        .Bind(2, int64_t{index})
        .Bind(3, int64_t{level})
        .Exec();
    // Covers both an index the player does not have and a field that is at another level.
    if (!Changed(db_)) return LevelUp::NoField;
    // A cost of zero or less is free. The shortfall is answered by a normal return, which commits,
    // so the raised level has to be put back by hand.
    if (cost > 0 && !AddHolding(pid, goldItem_, -cost)) {
      // Not paid: the level goes back within the same transaction.
      Statement(db_, "UPDATE manor_fields SET level = ?3 WHERE pid = ?1 AND field = ?2")
          .Bind(1, int64_t{pid})
          .Bind(2, int64_t{index})
          .Bind(3, int64_t{level})
          .Exec();
      return LevelUp::NoGold;
    }
    return LevelUp::Done;
  });
}

bool SocialStore::Plant(int32_t pid, int32_t index, int32_t crop, int64_t harvestAt) {
  FieldsOf(pid);
  // Only an empty field takes a crop; a ripe one must be harvested first. An unknown index matches
  // nothing and gives false as well.
  Statement(db_, "UPDATE manor_fields SET crop = ?3, harvest_at = ?4 WHERE pid = ?1 AND field = ?2 AND crop = 0")
      .Bind(1, int64_t{pid})
      .Bind(2, int64_t{index})
      .Bind(3, int64_t{crop})
      .Bind(4, harvestAt)
      .Exec();
  return Changed(db_);
}

std::vector<int32_t> SocialStore::Harvest(int32_t pid, int64_t now, int32_t yield) {
  return InTransaction(db_, [&] {
    // The crops are read before the update wipes them. Both statements use the same condition and
    // the same `now` under the write lock, so they cover the same fields.
    Statement s(db_, "SELECT crop FROM manor_fields WHERE pid = ?1 AND crop != 0 AND harvest_at <= ?2 ORDER BY field");
    s.Bind(1, int64_t{pid}).Bind(2, now);
    auto crops = Ints(s);
    Statement(db_, "UPDATE manor_fields SET crop = 0, harvest_at = 0 WHERE pid = ?1 AND crop != 0 AND harvest_at <= ?2")
        .Bind(1, int64_t{pid})
        .Bind(2, now)
        .Exec();
    // Each field adds its own yield: crops 3, 3 and 5 with a yield of 10 store 20 of crop 3 and 10
    // of crop 5, and the answer lists 3, 3, 5.
    for (int32_t crop : crops)
      Statement(db_,
                "INSERT INTO manor_stock(pid, crop, amount) VALUES(?1, ?2, ?3)"
                " ON CONFLICT(pid, crop) DO UPDATE SET amount = amount + excluded.amount")
          .Bind(1, int64_t{pid})
          .Bind(2, int64_t{crop})
          .Bind(3, int64_t{yield})
          .Exec();
    return crops;
  });
}

int64_t SocialStore::Stock(int32_t pid, int32_t crop) const {
  Statement s(db_, "SELECT amount FROM manor_stock WHERE pid = ?1 AND crop = ?2");
  s.Bind(1, int64_t{pid}).Bind(2, int64_t{crop});
  // No row means that this crop has not been harvested yet, answered as 0.
  return s.Step() ? s.Int(0) : 0;
}

}  // namespace devserver
