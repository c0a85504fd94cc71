/*
 * Decides which activities show a red point. ActivitylookRed finds a rule by each record's type
 * and writes 1 or 0 into its state; many rules light on a claimable step or on an activity not yet
 * looked at. Except for type 28, a nonzero state is kept from pass to pass, so it must be set back
 * to 0 before the rule runs again. SetActivityMainRed judges nothing: it gathers the stored states
 * into the main red point, so it shows what the last pass and the setters left.
 */
#include "queries/activity_red_points.h"

#include <map>

#include "data/activity_info.h"
#include "queries/query_support.h"
#include "queries/red_point_keys.h"

namespace queries {

namespace {

using data::ActivityInfo;
using data::pb::PBAchieveItem;
using Rule = bool (*)(const std::string&);

constexpr int32_t kBoxKeyItem = 11708;

// Null covers a missing game, an unknown id and an empty record alike, so the rules need one
// check.
ActivityInfo* Activity(const std::string& id) {
  data::GameData* game = Game();
  if (!game) return nullptr;
  auto& map = game->activityinfo->allActivityInfodic;
  auto it = map.find(id);
  return it == map.end() ? nullptr : it->second.get();
}

template <class Step>
bool AnyStep(const ActivityInfo& a, Step step) {
  if (a.achieve)
    for (const PBAchieveItem& item : *a.achieve)
      if (step(item)) return true;
  return false;
}

// complete works as a flag here: only exactly 1 counts.
bool Claimable(const PBAchieveItem& s) { return s.complete() == 1 && s.receive() != 1; }
// complete works as a count here: with complete 3 and receive 1 a claim remains, while Claimable
// would say no.
bool ClaimableAgain(const PBAchieveItem& s) { return s.receive() < s.complete(); }
// Goals may pass the 32-bit range: compared as 64-bit values.
bool GoalReached(const PBAchieveItem& s) { return int64_t(s.complete()) >= s.limit() && s.receive() == 0; }

// A reward-step rule: a step that can be claimed, else an activity not yet looked at.
template <bool (*Step)(const PBAchieveItem&)>
bool StepRule(const std::string& id) {
  // A record without an achieve list has no claimable step and depends on islook alone.
  const ActivityInfo* a = Activity(id);
  return a && (AnyStep(*a, Step) || !a->islook);
}

// A notice-only rule: an activity not yet looked at.
bool Unseen(const std::string& id) {
  const ActivityInfo* a = Activity(id);
  return a && !a->islook;
}

int32_t MonthCard() {
  data::GameData* game = Game();
  return game ? game->VipInfo->month : 0;
}

const auto& Props() { return BagMap(&data::BagInfo::allPropInfo); }

struct TypeRule {
  Rule rule;
  // False keeps a type out of the pass's return value, though its state is still written.
  bool counted;  // answers the pass
};

// The rule of each activity type; others are never judged.
const std::map<int32_t, TypeRule>& TypeRules() {
  static const std::map<int32_t, TypeRule> rules{
      {1, {GetEverydaySinglePay, true}}, {2, {GetTotalPay, true}},       {3, {GetTotalCost, true}},
      {4, {CheckChallengeUIRed, true}},  {5, {GetSevenDaysPay, true}},   {6, {GetPayDouble, true}},
      {7, {GetArenaDouble, true}},       {8, {GetWBossDouble, true}},    {9, {GetRoseDouble, true}},
      {10, {GetGoldDunDouble, true}},    {11, {GetGuildHalf, true}},     {14, {CheckMoheRed, true}},
      {15, {CheckDialRed, true}},        {17, {GetEverydayCost, true}},  {18, {CheckBuyMonthCard, true}},
      {19, {CheckSuSuRed, true}},        {20, {CheckJewBox, true}},      {22, {GetEverydayPay, true}},
      {23, {IsCanActivityGOD, true}},    {25, {IsCanExchange, true}},    {28, {GetEverydayPurchasing, false}},
  };
  return rules;
}

}  // namespace

bool ActivitylookRed() {
  data::GameData* game = Game();
  if (!game) return false;
  bool any = false;
  for (const auto& [key, a] : game->activityinfo->allActivityInfodic) {
    if (!a) continue;
    auto it = TypeRules().find(a->type);
    if (it == TypeRules().end()) continue;
    const TypeRule& r = it->second;
    // Type 28 is judged on every pass; the others only while unjudged.
    if (!r.counted || a->state == 0) a->state = r.rule(a->Key()) ? 1 : 0;
    // A state kept from an earlier pass counts too, not just one judged now.
    if (r.counted && a->state == 1) any = true;
  }
  return any;
}

bool GetEverydaySinglePay(const std::string& id) { return StepRule<ClaimableAgain>(id); }
bool GetTotalPay(const std::string& id) { return StepRule<Claimable>(id); }
bool GetTotalCost(const std::string& id) { return StepRule<Claimable>(id); }
bool CheckChallengeUIRed(const std::string& id) { return StepRule<Claimable>(id); }
bool GetSevenDaysPay(const std::string& id) { return StepRule<Claimable>(id); }
bool GetEverydayPay(const std::string& id) { return StepRule<Claimable>(id); }
bool GetEverydayCost(const std::string& id) { return StepRule<Claimable>(id); }
bool IsCanActivityGOD(const std::string& id) { return StepRule<GoalReached>(id); }

bool IsCanExchange(const std::string& id) {
  const ActivityInfo* a = Activity(id);
  if (!a) return false;
  if (a->exchange)
    for (const auto& offer : *a->exchange) {
      // A buy above 0 caps the exchanges: with buy 2 and receive 2 the offer is used up, while buy
      // 0 sets no cap.
      if (offer.buy() > 0 && offer.receive() >= offer.buy()) continue;
      // Without this, an offer with no costs would pass as covered, since the loop below would
      // find nothing missing.
      if (offer.costs_size() == 0) continue;
      bool covered = true;
      for (const auto& cost : offer.costs()) {
        auto prop = Find(Props(), cost.key());
        covered = covered && prop && prop->num() >= cost.value();
      }
      if (covered) return true;
    }
  return !a->islook;
}

bool CheckSuSuRed(const std::string& id) {
  const ActivityInfo* a = Activity(id);
  if (!a) return false;
  if (AnyStep(*a, Claimable)) return true;
  // A month value above 3 silences only the notice; a claimable step has already returned true.
  return MonthCard() > 3 ? false : !a->islook;
}

bool CheckBuyMonthCard(const std::string& id) { return Unseen(id) && MonthCard() <= 2; }
bool CheckJewBox(const std::string& id) { return Unseen(id); }
bool GetPayDouble(const std::string& id) { return Unseen(id); }
bool GetArenaDouble(const std::string& id) { return Unseen(id); }
bool GetWBossDouble(const std::string& id) { return Unseen(id); }
bool GetRoseDouble(const std::string& id) { return Unseen(id); }
bool GetGoldDunDouble(const std::string& id) { return Unseen(id); }
bool GetGuildHalf(const std::string& id) { return Unseen(id); }
bool GetEverydayPurchasing(const std::string& id) { return Unseen(id); }

bool CheckMoheRed(const std::string& iid) {
  const ActivityInfo* a = Activity(iid);
  int32_t limit = 0, item = 0;
  if (!a || !data::GlobalParam(40001, limit) || !data::GlobalParam(40002, item)) return false;
  // With limit 5, value 4 leaves 1 and can light the point, while value 5 leaves 0 and cannot. The
  // bag must also have an entry for the item.
  return int64_t(limit) - a->value >= 1 && Props().count(item) != 0;
}

bool CheckDialRed(const std::string&) {
  data::GameData* game = Game();
  // One flag serves the whole game, so the id plays no part.
  return game && game->dialRed;
}

bool CheckHongjunBoxRed(const std::string& id) {
  const ActivityInfo* a = Activity(id);
  int32_t first = 0, second = 0;
  if (!a || !data::GlobalParam(40101, first) || !data::GlobalParam(40102, second)) return false;
  const auto n = static_cast<int32_t>(static_cast<uint32_t>(a->value));  // the counter's low 32 bits
  // With second 1 and first 5, n 0 lights without a key, n 3 only with a key in the bag, and n 5
  // not at all.
  if (n < second) return true;
  auto key = Find(Props(), kBoxKeyItem);
  return key && n < first && key->num() > 0;
}

void SetActivityRed(const std::string& id, int32_t typenum) {
  // 0 lets the next pass judge again and 1 counts as lit; another value does not count as lit and,
  // except for type 28, also stops the judging.
  if (ActivityInfo* a = Activity(id)) a->state = typenum;
}

void SetActivityLook(const std::string& id, bool type) {
  // Only the look flag changes here; apart from type 28, a state already at 1 stays lit until it
  // is set to 0.
  if (ActivityInfo* a = Activity(id)) a->islook = type;
}

void SetActivityMainRed() {
  data::GameData* game = Game();
  if (!game) return;
  bool any = false;
  // Counts a record of any type at 1, including type 28, which the pass leaves out of its own
  // answer.
  for (const auto& [key, a] : game->activityinfo->allActivityInfodic) any = any || (a && a->state == 1);
  SetRed(red::kActivities, any);
}

void SetDailyBoonred(int32_t boonnum, int32_t type) {
  data::GameData* game = Game();
  if (!game) return;
  // An unknown boonnum is ignored; no record is created for it.
  if (auto daily = Find(game->activityDailyInfo->DailyActivityInfodic, boonnum)) daily->state = type;
}

}  // namespace queries
