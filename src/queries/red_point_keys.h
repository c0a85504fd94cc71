// The red-point table's keys that the rules and handlers write, the refresh pass over the main
// screen's keys, and the small checks that pass calls. Every key lives in
// `GameData.RedStateDic`; the server's notice may raise any key, and a key it raises stays up
// through the pass while its flag on `GameData` (IsJudgeVipRed, IsJudgeFriendRed) is set.
#pragma once

#include <cstdint>

namespace data {
class GameData;
}

namespace queries {

namespace red {
constexpr int32_t kRoleBook = 0;
constexpr int32_t kLineup = 1;
constexpr int32_t kConstellation = 3;
constexpr int32_t kFormation = 4;
constexpr int32_t kFriends = 5;
constexpr int32_t kCardDraw = 6;
constexpr int32_t kDailyActivity = 7;
constexpr int32_t kDailyTask = 8;
constexpr int32_t kGemInlay = 9;
constexpr int32_t kDungeonChests = 10;
constexpr int32_t kOpenServer = 11;
constexpr int32_t kGuideTasks = 12;
constexpr int32_t kVip = 13;
constexpr int32_t kTitles = 15;
constexpr int32_t kAchievements = 16;
constexpr int32_t kGuild = 18;
constexpr int32_t kManorWish = 19;
constexpr int32_t kActivities = 20;
constexpr int32_t kSummary = 21;
constexpr int32_t kPetPack = 22;
constexpr int32_t kJewels = 30;
constexpr int32_t kEquipLevel = 38;
}  // namespace red

// Writes a key of the session's table (nothing before the first login).
void SetRed(int32_t key, bool value);
bool IsRed(const data::GameData& game, int32_t key);

void RefreshRedStateDic();
bool FaZhenRedPoint();
bool ShowTitleRed();
bool CheckPetPackRed();
int32_t GetRankRewardid(int32_t rankid, int32_t index, int32_t type);

}  // namespace queries
