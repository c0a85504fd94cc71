// The timed activities' red points: a rule per activity type judges a record's `state`, the pass
// applies them to every record, and the scripts' setters of activity and daily-activity states.
// Activities are keyed "<aid>_<plan>".
#pragma once

#include <cstdint>
#include <string>

namespace queries {

bool ActivitylookRed();

bool GetEverydaySinglePay(const std::string& id);
bool GetTotalPay(const std::string& id);
bool GetTotalCost(const std::string& id);
bool CheckChallengeUIRed(const std::string& id);
bool GetSevenDaysPay(const std::string& id);
bool GetEverydayPay(const std::string& id);
bool GetEverydayCost(const std::string& id);
bool IsCanActivityGOD(const std::string& id);
bool IsCanExchange(const std::string& id);
bool CheckSuSuRed(const std::string& id);
bool CheckBuyMonthCard(const std::string& id);
bool CheckJewBox(const std::string& id);
bool GetPayDouble(const std::string& id);
bool GetArenaDouble(const std::string& id);
bool GetWBossDouble(const std::string& id);
bool GetRoseDouble(const std::string& id);
bool GetGoldDunDouble(const std::string& id);
bool GetGuildHalf(const std::string& id);
bool GetEverydayPurchasing(const std::string& id);
bool CheckMoheRed(const std::string& iid);
bool CheckDialRed(const std::string& iid);
bool CheckHongjunBoxRed(const std::string& id);

void SetActivityRed(const std::string& id, int32_t typenum);
void SetActivityLook(const std::string& id, bool type);
void SetActivityMainRed();
void SetDailyBoonred(int32_t boonnum, int32_t type);

}  // namespace queries
