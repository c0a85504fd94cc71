// The red points of the main screen's features: chapter chests, the hero collection, friends,
// the constellation, the open-server days, achievements, the card draw, VIP rewards, the guild
// and the daily tasks. The achievement, VIP and daily-task rules write their own key.
#pragma once

#include <cstdint>
#include <vector>

namespace queries {

bool CheckBoxOpenNew(int32_t chapterid, int32_t boxstate);
bool CheckDungeonUIRedState();
bool CheckRoleBookUIRedState();
bool CheckRoleBookUIHaveAward();
bool CheckFriendUIRedState();
bool CheckFriendAddRedState();
bool CheckLocalFriendAddRedState();
bool CheckOtherFriendAddRedState();
bool CheckConstellationUp();
// The five flags of an open-server day: [0] any page, [1..3] pages 0 to 2 (page 3 never marks).
std::vector<bool> CheckOpenServerRed(int32_t datanum);
std::vector<bool> GetOpenServerDatared(int32_t datanum);
std::vector<bool> SetOpenServerDatared(int32_t datanum);
// Flags of achievement types 1 to 4 and of the point rewards; writes key 16 and IsJudgeAchieveRed.
std::vector<bool> GetAchieveRedPoint();
int32_t GetPointLevel();
int32_t GetAchieveLevel(int32_t point);
std::vector<bool> GetCardRedPoint();
bool CheckVipScoreGet();
void SetVipScore(int32_t score);
bool GuildApplysRedPoint();
bool GuildXianBaoRedPoint();
bool GuildWelfareRedPoint();
bool GuildSkillRedPoint(int32_t id);
bool DailyTaskRedPoint();

}  // namespace queries
