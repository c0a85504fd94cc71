// The end test after each shown step, the gold-coin count, and the condition test of skill
// events.
#include "core/game_manager.h"
#include "engine/log.h"
#include "fight/fight_manager.h"

namespace fight {

namespace {

constexpr int32_t kPrologueType = 22;
// Used by CheckEnd in place of a ConfigPlay row, which this fight type never looks up.
constexpr int32_t kPrologueRoundLimit = 20;

// The scripts' quit flag and the fight-log switch live on the game manager; a fight without one
// (tests, tools) has neither.
bool TakeQuit() {
  core::GameManager* gm = core::GameManager::Instance();
  if (gm == nullptr || !gm->quitFight) return false;
  // Cleared as it is read, so one quit request ends one fight and not the next as well.
  gm->quitFight = false;
  return true;
}

bool FightLogOn() {
  core::GameManager* gm = core::GameManager::Instance();
  return gm != nullptr && gm->ShowFightData;
}

// Turns the first parameter of a CHECK_RESIST condition into an attribute id. The -1 for any other
// number makes that condition fail.
int32_t ResistanceOf(int32_t which) {
  switch (which) {
    case 0: return FightValue::RAGE_RESIST;
    case 1: return FightValue::CHAOS_RESIST;
    case 2: return FightValue::SILENT_RESIST;
    case 3: return FightValue::FROZE_RESIST;
    case 4: return FightValue::STUN_RESIST;
    case 5: return FightValue::BURN_RESIST;
    case 6: return FightValue::POISON_RESIST;
    default: return -1;
  }
}

// A combatant without a status buffer counts as carrying nothing; a set-up that stopped early
// leaves one like that.
size_t Carries(const FightRole& role, int32_t buffId) {
  return role.statusBuffer ? role.statusBuffer->CountOf(buffId) : 0;
}
// CheckSccess passes kind 0 for buffs, 1 for debuffs and 2 for both together.
int32_t BuffCount(const FightRole& role, int32_t kind) {
  return role.statusBuffer ? role.statusBuffer->GetBuffCount(kind) : 0;
}

// Kept out of line so that the end test, run after each step, does not carry the logging code. The
// caller's limit stays 0, so any round from 1 on is over it.
[[gnu::noinline, gnu::cold]] void NoRoundLimit(int32_t fightType) {
  engine::log::Error("Fight: no ConfigPlay row {} for the round limit; the fight ends as lost", fightType);
}

}  // namespace

// True when no attacker stands. Empty slots are passed over, so a team without combatants also
// counts as over.
bool FightManager::CheckOver() const {
  for (const RolePtr& r : attackers->team) {
    if (r && r->curHP > 0) return false;
  }
  return true;
}

// Inline into the end test, its one caller: the common answer needs no call.
[[gnu::always_inline]] inline bool FightManager::StandingHolds() const {
  const Standing& s = standing_;
  // The saved count is good only while no combatant has crossed between standing and down since it
  // was taken, which the change counter shows.
  if (!s.known || s.lifeChanges != HitPoints::LifeChanges()) return false;
  // One test for all twelve slots, whichever teams hold them now: a slot taken over by another
  // combatant differs here, and a combatant made where a former one lay has moved the count.
  uintptr_t differs = 0;
#pragma GCC unroll 6
  for (size_t i = 0; i < size_t(FightTeam::TeamCount); ++i) {
    // XOR gives 0 only for equal pointers, and OR keeps any difference. Two empty slots match.
    // Attackers are saved in slots 0-5, defenders in 6-11.
    differs |= reinterpret_cast<uintptr_t>(attackers->team[i].get()) ^ reinterpret_cast<uintptr_t>(s.slots[i]);
    differs |= reinterpret_cast<uintptr_t>(defenders->team[i].get()) ^
               reinterpret_cast<uintptr_t>(s.slots[i + FightTeam::TeamCount]);
  }
  return differs == 0;
}

// Refreshes the saved count that StandingHolds checks. Slots, counts and the change counter must
// be written together, or a later test would accept numbers that belong to other combatants.
void FightManager::CountStanding() {
  Standing& s = standing_;
  // Read before counting: a crossing while counting makes the next test count again.
  s.lifeChanges = HitPoints::LifeChanges();
  // Counted without a branch per combatant: who is down changes from count to count.
  int32_t fails = 0, alive = 0, enemies = 0;
  for (size_t i = 0; i < size_t(FightTeam::TeamCount); ++i) {
    const FightRole* role = attackers->team[i].get();
    s.slots[i] = role;
    if (!role) continue;
    // 1 when standing, 0 when down. Four attackers with one down give alive 3 and fails 1; empty
    // slots count in neither.
    const int32_t up = role->curHP > 0;
    alive += up;
    fails += 1 - up;
  }
  for (size_t i = 0; i < size_t(FightTeam::TeamCount); ++i) {
    const FightRole* role = defenders->team[i].get();
    s.slots[i + FightTeam::TeamCount] = role;
    if (role) enemies += role->curHP > 0;
  }
  s.fails = fails;
  s.alive = alive;
  s.enemies = enemies;
  s.known = true;
}

// Brings in the side's next waiting team, if it has one, and turns the defeat or win into NEXT.
// This holds for whatever caused the FAIL, the round limit included. The saved standing needs no
// reset, because StandingHolds notices the new team's pointers.
FightResult FightManager::Decided(FightResult result) {
  if (result == FightResult::FAIL && !attackerList.empty()) {
    // The shared pointer is copied before the erase, so the team stays alive when its list entry
    // goes.
    attackers = attackerList.front();
    attackerList.erase(attackerList.begin());
    result = FightResult::NEXT;
  } else if (result == FightResult::WIN && !defenderList.empty()) {
    defenders = defenderList.front();
    defenderList.erase(defenderList.begin());
    result = FightResult::NEXT;
  }
  if (FightLogOn()) engine::log::Info("FightResult:{}", FightResultName(result));
  return result;
}

FightResult FightManager::CheckEnd() {
  if (TakeQuit()) {
    // An abandoned fight ends at once and is reported lost, whatever a previous fight's check
    // left in the record.
    fightInfo->isWin = false;
    fightInfo->winState = 0;
    // Leaves before Decided, so no waiting team is brought in. The outcome stands in fightInfo,
    // not in the returned value.
    return FightResult::WIN;
  }
  data::FightInfo& info = *fightInfo;
  if (!StandingHolds()) CountStanding();
  info.failCount = standing_.fails;
  FightResult result = FightResult::NONE;
  // Defenders are tested first: if both sides are down, the attackers win.
  if (standing_.enemies == 0) {
    result = FightResult::WIN;
  } else if (standing_.alive == 0) {
    result = FightResult::FAIL;
  }

  int32_t limit = 0;
  if (info.fightTypeIndex == kPrologueType) {
    limit = kPrologueRoundLimit;
    // All three counters must have reached 2. This overrides the standing, even a win found above.
    if (turn >= 2 && round >= 2 && count >= 2) result = FightResult::FAIL;
  } else if (const auto* play = tables::Find<DataTables::ConfigPlay>(info.fightTypeIndex)) {
    limit = play->maxBout;
  } else {
    NoRoundLimit(info.fightTypeIndex);
  }
  // The limit is the last round allowed: with 20, round 20 is still played and round 21 is lost,
  // even with every defender down.
  if (round > limit) result = FightResult::FAIL;
  // Last of the overrides, so it beats every result above; Decided can still turn it into NEXT.
  if (abandoned_) result = FightResult::FAIL;
  if (result != FightResult::NONE) result = Decided(result);
  info.turnCount = round;
  // Only a final WIN is recorded as won; NEXT and NONE leave false and 0.
  info.isWin = result == FightResult::WIN;
  info.winState = result == FightResult::WIN ? 1 : 0;
  return result;
}

void FightManager::CheckGoldCoinInfo(FightResult state) {
  GoldDungeonFightInfo& gold = *goldDungeonFightInfo;
  gold.defeatBigMonster = false;
  int32_t n = 0;
  for (const RolePtr& r : defenders->team) {
    // Only fallen defenders of the team now in place are counted.
    if (!r || r->curHP > 0) continue;
    const int32_t id = r->monsterData ? r->monsterData->id : r->roleID;
    // Tested first, so when both ids are the same every fallen one counts as little and
    // defeatBigMonster stays false.
    if (id == gold.littleMonsterID) {
      ++n;
    } else if (id == gold.bigMonsterID) {
      gold.defeatBigMonster = true;
    }
  }
  // With equal ids, a win takes one off the count for the big monster: six fallen give 5.
  if (state == FightResult::WIN && gold.littleMonsterID == gold.bigMonsterID) --n;
  gold.defeatlittleMonsterCount = n;
}

// Tells whether a skill event may go on: every condition must hold, and an empty list passes.
// Conditions are tested in order up to the first failure.
bool FightManager::CheckSccess(const DataTables::ConfigSkillEvent& skillevent, bool success, FightRole& target,
                               const std::optional<AtkResult>& beforeResult, FightRole& atkRole) {
  for (size_t k = 0; k < skillevent.condition.size(); ++k) {
    // Each condition owns two parameters: condition 0 uses entries 0 and 1, condition 1 uses 2 and
    // 3.
    const int32_t p1 = At(skillevent.condParam, 2 * k);
    const int32_t p2 = At(skillevent.condParam, 2 * k + 1);
    bool holds = false;
    switch (static_cast<EventGoOnType>(skillevent.condition[k])) {
      case EventGoOnType::ALWAYS: holds = true; break;
      // Both life tests include the bound, so a rate equal to p1 passes LIFE_HIGH and LIFE_LOW
      // alike.
      case EventGoOnType::LIFE_HIGH: holds = target.HpRate() >= p1; break;
      case EventGoOnType::LIFE_LOW: holds = target.HpRate() <= p1; break;
      case EventGoOnType::BUFF: holds = target.HasBuff(static_cast<BuffEffectType>(p1)); break;
      case EventGoOnType::ALL_BUFF_NUM: holds = BuffCount(target, 2) >= p1; break;
      case EventGoOnType::BUFF_NUM: holds = BuffCount(target, 0) >= p1; break;
      case EventGoOnType::DEBUFF_NUM: holds = BuffCount(target, 1) >= p1; break;
      case EventGoOnType::SAME_BUFF_NUM: holds = int64_t(Carries(target, p1)) >= p2; break;
      case EventGoOnType::BEFORE_EVENT_RESULT:
        holds = (p1 == I(AtkGoOnType::SUCCEED) && success) || (p1 == I(AtkGoOnType::FAIL) && !success);
        break;
      case EventGoOnType::BEFORE_ATK_RESULT:
        // Without an earlier attack result the condition fails, even for the "not hit" case.
        if (beforeResult) {
          switch (p1) {
            case 0: holds = beforeResult->kill; break;
            case 3: holds = beforeResult->critical; break;
            case 4: holds = !beforeResult->hit; break;
            case 5: holds = beforeResult->block; break;
            case 6: holds = beforeResult->hit; break;
            default: holds = false; break;
          }
        }
        break;
      case EventGoOnType::TARGET_LEVEL: holds = target.level >= p1; break;
      case EventGoOnType::SAME_BUFF_LOW_NUM: {
        const int64_t n = int64_t(Carries(target, p1));
        // Needs at least one, unlike MY_SAME_BUFF_LOW_NUM below, which also passes with none.
        holds = n >= 1 && n <= p2;
        break;
      }
      case EventGoOnType::CHECK_RESIST: {
        const int32_t attr = ResistanceOf(p1);
        // Leaves before the draw, so an unknown resistance does not advance the fight's random
        // sequence.
        if (attr < 0) break;
        const int32_t r = random.NextInt(10000);
        // The resistance lowers the chance: p2 of 3000 against a resistance of 1000 holds for
        // draws below 2000.
        holds = r < WrapSub64(p2, target.GetFinalValue(attr));
        break;
      }
      case EventGoOnType::HAVE_BUFF_ATK: holds = Carries(atkRole, p1) >= 1; break;
      // p1 of 1 picks odd rounds, 0 even ones.
      case EventGoOnType::TURN_NUM: holds = round % 2 == p1; break;
      case EventGoOnType::TURN_OVER_NUM: holds = round >= p1; break;
      case EventGoOnType::MY_SAME_BUFF_HIGH_NUM: holds = int64_t(Carries(atkRole, p1)) >= p2; break;
      case EventGoOnType::MY_SAME_BUFF_LOW_NUM: holds = int64_t(Carries(atkRole, p1)) <= p2; break;
      case EventGoOnType::TARGET_ENEMY: holds = target.isMine != atkRole.isMine; break;
      // Compares sides, not combatants, so any ally of the attacker passes too.
      case EventGoOnType::TARGET_SELF: holds = target.isMine == atkRole.isMine; break;
      default: holds = false; break;
    }
    // Stopping here also skips the random draws of later CHECK_RESIST conditions, so the order of
    // conditions affects the draws that follow.
    if (!holds) return false;
  }
  return true;
}

}  // namespace fight
