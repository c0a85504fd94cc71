// The development server's rules against hostile requests: what a mailbox holds and a sender
// may send, which tutorial steps may be saved, which crops may be planted and what a field's
// level-up costs, all read from the package's tables (the same ones the client plays with).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

// Refusals the client shows.
inline constexpr const char* kBadName = "name refused";
inline constexpr const char* kMailboxFull = "mailbox full";
inline constexpr const char* kTooManyMails = "too many mails sent";
inline constexpr const char* kAlreadyApplied = "already applied";
inline constexpr const char* kUnknownGuide = "no such guide step";
inline constexpr const char* kUnknownCrop = "no such crop";
inline constexpr const char* kTopLevel = "field at its top level";
inline constexpr const char* kNoGold = "not enough gold";

// A mailbox lists at most this many mails (the newest); a player's mail is refused once the
// box holds that many, or the sender has this many unopened mails in it, or the sender has
// sent the day's number.
inline constexpr int32_t kMailboxSize = 100;
inline constexpr int32_t kUnopenedPerSender = 20;
inline constexpr int32_t kMailsPerSenderPerDay = 50;
inline constexpr int64_t kDayMs = 24 * 3600 * 1000;
// A guild log reply holds at most this many of the newest entries.
inline constexpr size_t kGuildLogPage = 100;

// The currency that pays a field's level-up, and what a character starts with.
inline constexpr int32_t kGoldItem = 1001;
inline constexpr int64_t kStartGold = 1000;

// Reads the tables the rules need from the package, each unless it already has rows (in process
// with a client, the tables are the client's).
void LoadRuleTables(const std::string& packageFolder);

// Whether `step` may be saved over `stored`: a group of the guide table or the group one of its
// rows saves, at or after the stored one.
bool GuideStepAllowed(int32_t stored, int32_t step);

// A crop of the crop table.
bool CropListed(int32_t crop);
// The gold a field of `level` costs to level up; nothing when the level table has no row for
// the level or none for the next.
std::optional<int64_t> LevelUpCost(int32_t level);
// What a new manor starts with: the lowest field level and crop of the tables (1 without them).
int32_t FirstFieldLevel();
int32_t FirstCrop();

}  // namespace devserver
