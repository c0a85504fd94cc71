// The development server's social records in the accounts' SQLite file: mails with their rewards
// (taken once), friends and friend applications, guilds with members, applications and logs, and
// manor fields with their harvest times. Every value is bound; every operation names the acting
// player, and answers only for that player's own records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace devserver {

using Reward = std::pair<int32_t, int32_t>;  // item id, count

struct Mail {
  int64_t id = 0;
  int32_t pid = 0;  // the owner
  int32_t from = 0;
  std::string sender;
  std::string title;
  std::string content;
  int64_t created = 0;
  bool opened = false;
  bool taken = false;
  std::vector<Reward> rewards;
};

// What a take of rewards did: the mails newly taken and what they paid, and whether an asked
// mail had been taken before.
struct Take {
  std::vector<int64_t> taken;
  std::vector<Reward> paid;
  bool alreadyTaken = false;
};

struct Guild {
  int32_t id = 0;
  std::string name;
  int32_t master = 0;
  int32_t icon = 0;
  int32_t frame = 0;
  std::string notice;
};

struct Member {
  int32_t pid = 0;
  int32_t guild = 0;
  int32_t job = 0;
};

struct Field {
  int32_t index = 0;
  int32_t level = 1;
  int32_t crop = 0;
  int64_t harvestAt = 0;  // ms of the server's clock; 0 with nothing planted
};

// Guild offices: the master and the members.
inline constexpr int32_t kMasterJob = 1;
inline constexpr int32_t kMemberJob = 5;

class SocialStore {
 public:
  // Opens the social tables in the file (creating them); throws std::runtime_error when it cannot.
  explicit SocialStore(const std::string& file);
  ~SocialStore();
  SocialStore(const SocialStore&) = delete;
  SocialStore& operator=(const SocialStore&) = delete;

  // ---- mail ----
  int64_t SendMail(int32_t pid, int32_t from, const std::string& sender, const std::string& title,
                   const std::string& content, int64_t created, const std::vector<Reward>& rewards);
  // The player's mails in id order; with `newest`, only that many of the newest.
  std::vector<Mail> MailsOf(int32_t pid, int32_t newest = 0) const;
  int32_t MailCount(int32_t pid) const;
  // The mails from `from` in the box of `pid` not yet opened.
  int32_t UnopenedFrom(int32_t pid, int32_t from) const;
  // The mails `from` has sent (to anyone) created at or after `since`.
  int32_t SentSince(int32_t from, int64_t since) const;
  // The ids among `ids` that are the player's own mails, marked opened / deleted.
  std::vector<int64_t> OpenMails(int32_t pid, const std::vector<int64_t>& ids);
  std::vector<int64_t> DeleteMails(int32_t pid, const std::vector<int64_t>& ids);
  // Takes the rewards of the player's own untaken mails among `ids`; each mail pays once, into
  // the player's holdings, in the transaction that marks it taken.
  Take TakeMails(int32_t pid, const std::vector<int64_t>& ids);

  // ---- holdings ----
  // What the player holds of an item; a character starts with `startGold` of `goldItem`.
  int64_t Holding(int32_t pid, int32_t item);
  // What the player holds of items `first` to `first + count - 1`, by position.
  std::vector<int64_t> Holdings(int32_t pid, int32_t first, int32_t count);
  void SetStartGold(int32_t goldItem, int64_t startGold) {
    goldItem_ = goldItem;
    startGold_ = startGold;
  }

  // ---- friends ----
  // An application from `from` to `to`; false when they are friends or it is already there.
  bool Apply(int32_t from, int32_t to);
  // `pid` accepts the application of `from`: both become friends; false without the application.
  bool Accept(int32_t pid, int32_t from);
  bool Refuse(int32_t pid, int32_t from);
  bool Unfriend(int32_t pid, int32_t other);
  bool AreFriends(int32_t a, int32_t b) const;
  std::vector<int32_t> FriendsOf(int32_t pid) const;
  // Those who applied to `pid`.
  std::vector<int32_t> ApplicantsTo(int32_t pid) const;

  // ---- guilds ----
  // A new guild with `master` as its master; nothing when the name is taken or empty, or the
  // master is in a guild already.
  std::optional<Guild> CreateGuild(int32_t master, const std::string& name, int32_t icon, int32_t frame);
  std::optional<Guild> GuildById(int32_t id) const;
  std::vector<Guild> Guilds(int32_t offset, int32_t count) const;
  int32_t GuildCount() const;
  std::optional<Member> MemberOf(int32_t pid) const;
  std::vector<Member> Members(int32_t guild) const;
  bool ApplyGuild(int32_t pid, int32_t guild);
  bool CancelGuildApply(int32_t pid, int32_t guild);
  std::vector<int32_t> GuildAppliesOf(int32_t pid) const;
  std::vector<int32_t> GuildApplicants(int32_t guild) const;
  // The applicant joins the guild (leaving every other application); false without an application
  // or when the applicant joined a guild meanwhile.
  bool AdmitToGuild(int32_t guild, int32_t pid);
  bool RefuseGuildApply(int32_t guild, int32_t pid);
  // Leaves the guild; a master leaving the last seat closes the guild.
  bool LeaveGuild(int32_t pid);
  void AddGuildLog(int32_t guild, int64_t stamp, const std::string& info);
  std::vector<std::pair<int64_t, std::string>> GuildLogs(int32_t guild) const;

  // ---- manor ----
  // The player's fields, made (four, level 1) on the first look: the first holds a ripe crop, the
  // others are empty.
  std::vector<Field> FieldsOf(int32_t pid);
  // The level and crop a new manor's fields start with (the first field holds the crop ripe).
  void SetManorStart(int32_t level, int32_t crop) {
    startLevel_ = level;
    startCrop_ = crop;
  }
  // Raises the field from `level` by one and pays `cost` of the gold item, in one transaction.
  enum class LevelUp { Done, NoField, NoGold };
  LevelUp LevelField(int32_t pid, int32_t index, int32_t level, int64_t cost);
  bool Plant(int32_t pid, int32_t index, int32_t crop, int64_t harvestAt);
  // Empties the player's fields whose harvest time has come by `now` and stores `yield` of each
  // of their crops with the player, in one transaction; the crops.
  std::vector<int32_t> Harvest(int32_t pid, int64_t now, int32_t yield);
  // How much of `crop` the player's harvests have stored.
  int64_t Stock(int32_t pid, int32_t crop) const;

 private:
  // Adds `amount` (negative: takes) of the item; false, with nothing changed, when it would go
  // below zero. Inside the caller's transaction.
  bool AddHolding(int32_t pid, int32_t item, int64_t amount);
  void GrantStart(int32_t pid);

  sqlite3* db_ = nullptr;
  int32_t startLevel_ = 1;
  int32_t startCrop_ = 1;
  int32_t goldItem_ = 1001;
  int64_t startGold_ = 0;
};

}  // namespace devserver
