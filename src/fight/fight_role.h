// One combatant: a hero or monster in a slot, or a team's formation role whose rage is the team
// energy. It holds the attribute store, HP and rage with the records their changes write, its
// turn steps, and the skill interpreter that runs its skills' event groups and events.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "fight/fight_tables.h"
#include "records/fight_types.h"
#include "records/record.h"
#include "fight/row_plans.h"
#include "fight/small_map.h"
#include "fight/status_buffer.h"

namespace core {
struct TestRoleInfo;
enum class GameSceneType : int32_t;
}  // namespace core

namespace data {
enum class FightType : int32_t;
}  // namespace data
namespace protobuf {
class PBPositionInfo;
class PBFightRole;
}  // namespace protobuf

namespace fight {

class FightManager;
class FightRole;
using RolePtr = std::shared_ptr<FightRole>;
using RoleList = std::vector<RolePtr>;

// A combatant's HP, read as a plain integer. Who is still standing changes far less often than
// the end test asks after it (every step): only when some HP crosses zero or a combatant is
// made. Both are counted here, so that the test may keep its counts while the count has not
// moved; every write goes through the assignment, wherever it comes from.
class HitPoints {
 public:
  HitPoints() noexcept { Moved(); }
  HitPoints(const HitPoints& other) noexcept : value_(other.value_) { Moved(); }
  HitPoints& operator=(const HitPoints& other) noexcept { return *this = other.value_; }
  HitPoints& operator=(int64_t value) noexcept {
    if ((value > 0) != (value_ > 0)) Moved();
    value_ = value;
    return *this;
  }
  operator int64_t() const noexcept { return value_; }

  // Rises with every crossing of zero and every new combatant.
  static uint64_t LifeChanges() noexcept { return lifeChanges_; }

 private:
  static void Moved() noexcept { ++lifeChanges_; }
  inline static uint64_t lifeChanges_ = 0;
  int64_t value_ = 0;
};

// A combatant's passive skill ids, read like a vector. The use times ask what the passives
// answer to a dozen times per event; that is worked out once per content, which the version
// tells apart: every change goes through a member that moves it.
class PassiveList {
 public:
  using Ids = SmallVector<int32_t, 4>;
  using value_type = int32_t;
  using const_iterator = Ids::const_iterator;
  using iterator = const_iterator;

  PassiveList() = default;
  PassiveList(const PassiveList& other) : ids_(other.ids_) {}
  // Takes the ids, not the version: the version tells this list's contents apart.
  PassiveList& operator=(const PassiveList& other) {
    if (this != &other) Changed().ids_ = other.ids_;
    return *this;
  }
  PassiveList& operator=(std::initializer_list<int32_t> ids) {
    Changed().ids_ = ids;
    return *this;
  }
  void push_back(int32_t id) { Changed().ids_.push_back(id); }
  template <class It>
  void assign(It first, It last) {
    Changed().ids_.assign(first, last);
  }
  template <class It>
  void insert(const_iterator pos, It first, It last) {
    Changed().ids_.insert(pos, first, last);
  }
  void clear() { Changed().ids_.clear(); }

  int32_t operator[](size_t i) const { return ids_[i]; }
  const_iterator begin() const { return ids_.begin(); }
  const_iterator end() const { return ids_.end(); }
  size_t size() const { return ids_.size(); }
  bool empty() const { return ids_.empty(); }
  uint64_t Version() const { return version_; }

  friend bool operator==(const PassiveList& a, const PassiveList& b) { return a.ids_ == b.ids_; }
  friend bool operator==(const PassiveList& a, const std::vector<int32_t>& b) { return a.ids_ == b; }

 private:
  PassiveList& Changed() {
    ++version_;
    return *this;
  }
  // In place: making a combatant costs no allocation for its few passives.
  Ids ids_;
  uint64_t version_ = 0;
};

// The outcome of one applied effect, handed down an event chain.
struct AtkResult {
  bool hit = true;
  bool critical = false;
  bool block = false;
  bool kill = false;
};

class FightRole : public std::enable_shared_from_this<FightRole> {
 public:
  // A combatant of `fight`, whose records, generator and teams it uses.
  explicit FightRole(FightManager& fight);
  FightRole(const FightRole&) = delete;
  FightRole& operator=(const FightRole&) = delete;

  // ---- attribute store ----
  // The value with the HPVALUE buffs' bonus; inline, so that a read of a fixed attribute (a
  // dozen per hit) comes down to the bonus test and one or two cells.
  int64_t GetFinalValue(int32_t type) {
    int64_t bonus = 0;
    TriggerParam(BuffEffectType::HPVALUE, bonus, type);
    return ValueWithBonus(type, bonus);
  }
  // GetFinalValue's answer for a bonus of `bonus`; with 0, the read of a bearer that never had
  // an HPVALUE buff, which runs nothing.
  int64_t ValueWithBonus(int32_t type, int64_t bonus) const {
    if (type == FightValue::HEALTH) return curHP;
    if (type == 0 || (type >= 2 && type <= 6)) {
      return WrapAdd64(WrapAdd64(MulRate(basicVals[size_t(type)], rateVals[size_t(type)]), addedVals[size_t(type)]),
                       bonus);
    }
    if (type >= 7 && type <= 41) return WrapAdd64(int64_t(basicVals[size_t(type)]) + addedVals[size_t(type)], bonus);
    if (type >= 301 && type <= 307) return WrapAdd64(exVals[size_t(type - 300)], bonus);
    return -1;
  }
  int64_t GetValue(int32_t type) const;
  void SetValue(int32_t type, int64_t val);
  void AddValue(int32_t type, int32_t val);
  bool changeHP(int64_t change, bool isCri);
  void ChangeRage(int32_t change);
  bool die() const { return curHP <= 0; }
  // Inline: every target choice asks it of each slot. The fields first: one down, or of the
  // chooser's side (whom hiding does not hide from), needs no buff looked up.
  bool isCanChoose(const FightRole* chooser) const {
    if (curHP <= 0) return false;
    if (chooser && chooser->isMine == isMine) return true;
    return !HasBuff(BuffEffectType::HIDE) || (chooser && chooser->HasBuff(BuffEffectType::NOHIDE));
  }
  int32_t InitRoleAttr();
  int64_t AddTurnHp();
  bool CheckUseFormation(int32_t skillId) const;
  int32_t CheckUseFormationType(int32_t skillId) const;

  // ---- turn steps ----
  bool StartRound();
  void SetAtk();
  void EndRound();
  // Runs the passives that answer to `type`, then the buffs' extra skills of that time.
  void CheckEventGroup(UseTime type) {
    const int32_t t = I(type);
    const bool noPassive = t >= 0 && t < 64 && ((PassiveTimes() >> t) & 1) == 0;
    if (noPassive && !HasBuff(BuffEffectType::EXSKILL)) return;
    RunEventGroup(type, noPassive);
  }

  // ---- skills ----
  bool SetEventGroup(int32_t skillId, UseTime condition, const RolePtr& selTarget) {
    // Most starts are refused at their first tests (a passive of another time, a rage skill
    // short of rage, no skill in the slot); those are answered here, without entering the
    // computation. A missing row of another id still enters, for its warning.
    const SkillPlan& plan = plans_->Skill(skillId);
    if (plan.row ? Refused(plan, condition) : skillId == 0) return false;
    return EnterEventGroup(plan, skillId, selTarget);
  }
  // `result` by reference: an optional built byte by byte just before the call and passed by
  // value is read back as one word, which waits for the stores.
  // Runs `group`'s chain of `skill` from step `index` on, with the outcome of the step before.
  void SetEvent(const SkillPlan& skill, const GroupPlan& group, size_t index, bool success,
                const std::optional<AtkResult>& result, FightRole* groupTarget, FightRole* beforeTarget);
  // Applies one event's effect to `target`; an effect with an outcome writes it into `out`
  // (left empty by the others).
  void SetEventEffect(const DataTables::ConfigSkill& skillInfo, const DataTables::ConfigSkillEvent& skillevent,
                      FightRole* target, std::optional<AtkResult>& out);
  bool setPerHP(int64_t change, bool isCri);

  // ---- damage and healing ----
  void DamSkillFun(FightRole& target, const DataTables::ConfigSkill& skillInfo,
                   const DataTables::ConfigSkillEvent& effect, AtkResult& result);
  void CureSkillFun(FightRole& target, const DataTables::ConfigSkill& skillInfo,
                    const DataTables::ConfigSkillEvent& effect, AtkResult& result);

  // ---- set-up from table rows (the formation role, monsters, recorded monsters) ----
  void SetRole(int32_t id, int32_t pos, bool isMine);
  // A combatant of the table lists: an own hero with the current team's server values, or an
  // enemy monster (a hero row in the show modes); an id below 1 gives a placeholder without HP
  // or buff store.
  void SetRolePVE(int32_t roleid, int32_t pos, bool isMine, int32_t index);
  void SetMonsterData(int32_t id);
  void SetMonsterPassiveList();
  void SetPassiveSkill(const std::vector<int32_t>& skills);
  void SetMonsterInfo(const RecordRole& recordRole, bool ismine);
  // A replayed combatant from its record; false (logged, slot left empty) for an unknown role.
  bool SetRolePVP(const RecordRole& recordRole, bool ismine);
  // The ore replay's choice between a player's and a monster group's record.
  bool SetRoleInfo(data::FightType type, const RecordRole& recordRole, bool ismine);

  // ---- set-up from the player's data and from hero rows (fight_setup_player.cpp,
  // fight_role_setup.cpp). Missing data the set-up cannot do without abandons the fight. ----
  void SetMyTeamRoleInfo(const protobuf::PBPositionInfo& pbpi, int32_t pos, bool isMine);
  void SetRoleJewel(const std::vector<int32_t>& jewels);
  void SetRolePet(const std::vector<int32_t>& pets);
  void SetRoleInfo(data::FightType type, int32_t id, int32_t pos, bool ismine, int32_t index = 0);
  void SetHeroData(int32_t id);
  void SetRoleFairyLand(int32_t id, const protobuf::PBFightRole& fightRole, int32_t pos, bool isMine,
                        int32_t index = 0);

  // ---- set-up from a designer record (fight_designer_setup.cpp) ----
  // The show mode decides where the normal and rage skills come from.
  void SetRole(const core::TestRoleInfo& role, bool isMine, core::GameSceneType showType);

  // Buff helpers that read a missing buff store (placeholders) as carrying nothing.
  bool HasBuff(BuffEffectType type) const { return statusBuffer && statusBuffer->hasBuffType(type); }
  // False when no buff of `type` was ever filed here: asking after it runs nothing.
  bool MayHaveBuff(BuffEffectType type) const { return statusBuffer && statusBuffer->BuffEffects().MayHave(I(type)); }
  // The trigger with a value the buffs work on (damage, rates, a remembered position).
  bool TriggerParam(BuffEffectType type, int64_t& param, int64_t exparam = 0) {
    return statusBuffer && statusBuffer->OnTrigger(type, param, exparam);
  }
  bool Trigger(BuffEffectType type, int64_t exparam = 0) {
    int64_t p = 0;
    return TriggerParam(type, p, exparam);
  }
  void RemoveBuffsAt(BuffDelType type) {
    if (statusBuffer) statusBuffer->OnRemove(type);
  }
  // From the fight's pool, like the buffs it will hold.
  void CreateStatusBuffer();

  // curHP * 10000 / maxHP, 0 for a combatant without maximum HP.
  int64_t HpRate() const { return DivTruncOrZero64(WrapMul64(curHP, 10000), maxHP); }
  // The key of the damage tables: hero row id, else monster row id, else 0.
  int32_t DamageKey() const;
  // Writes one event about this combatant into the step's open round, if any. Inline: rage,
  // HP and buff changes write one each, from every file of the fight.
  void Record(RecordType type, int64_t delta, int64_t last = 0) const {
    if (RecordRound* round = openRound_->get()) round->attacks.emplace_back(position, type, delta, last);
  }

  // ---- fields, in the order the records and snapshots know them ----
  int32_t rage = 0;
  int32_t initRange = 0;
  int64_t maxHP = 0;
  HitPoints curHP;
  int32_t level = 0;
  bool isMine = false;
  int32_t contac = 0;
  int32_t position = 0;
  int32_t norAtkID = 0;
  int32_t skillAtkID = 0;
  int32_t jewelAtkID = 0;
  PassiveList passiveList;
  // Per skill id, in id order; a combatant has a few skills.
  SmallMap<int32_t, int32_t, 8> skillRoundCount;
  SmallMap<int32_t, int32_t, 8> skillCDTime;
  // Weak: the last attacker, or a formation role's target, may belong to a team already gone.
  std::weak_ptr<FightRole> atkRole;
  std::shared_ptr<const DataTables::ConfigHero> roleData;
  std::shared_ptr<const DataTables::ConfigHeroAttr> roleAttr;
  std::shared_ptr<const DataTables::ConfigMonster> monsterData;
  std::shared_ptr<const DataTables::ConfigMonsterAttr> monsterAttr;
  int32_t maxRage = 0;
  int32_t redRage = 0;
  int32_t redRageDam = 0;
  int32_t camp = 0;
  int32_t classes = 0;
  int32_t resID = 0;
  int32_t roleID = 0;
  bool isHero = true;
  // Weak for the same reason as atkRole; the entries are locked when the targets are used.
  std::vector<std::weak_ptr<FightRole>> pubTargetList;
  // The shared attack event of the skill running last: its round and index there.
  struct SharedEvent {
    const RecordRound* round = nullptr;
    uint32_t index = 0;
    // The event while `open` is still its round (a skill runs within one step's round).
    RecordAttack* Get(RecordRound* open) const {
      return open && open == round && index < open->attacks.size() ? &open->attacks[index] : nullptr;
    }
  };
  SharedEvent showra;
  int32_t scale = 10000;
  std::shared_ptr<StatusBuffer> statusBuffer;
  std::array<int32_t, 42> basicVals{};
  std::array<int32_t, 7> rateVals{};
  std::array<int32_t, 42> addedVals{};
  // Attributes 300-307.
  std::array<int32_t, 8> exVals{};

  FightManager& Fight() const { return *fight_; }

 private:
  // `skill` is the plan of `skillId`, without a row when the id has none. With a row, the
  // start has passed Refused for its use time.
  bool StartSkill(const SkillPlan& skill, int32_t skillId, const RolePtr& selTarget);
  bool EnterEventGroup(const SkillPlan& skill, int32_t skillId, const RolePtr& selTarget);
  // The start's first tests, which change nothing: true when the start would be refused by
  // them (a missing row is not asked here, so that the start warns of it).
  bool Refused(const SkillPlan& skill, UseTime condition) const {
    if (condition != UseTime::ANYTIME && I(condition) != skill.condition) return true;
    const int32_t type = skill.type;
    return type >= 1 && type <= 3 && (rage < skill.minRage || rage >= skill.maxRage);
  }
  void KillStep(std::optional<AtkResult>& out);
  // A bit per use time some passive answers to (every bit for a missing row, which is still
  // started for its warning), for the passives and the table generation it was worked out
  // from. Use times are asked after a dozen times per event, and most have no passive.
  uint64_t PassiveTimes() {
    const PassiveTimesMemo& m = passiveTimes_;
    if (m.stamp == Stamp()) [[likely]] return m.times;
    return WorkOutPassiveTimes();
  }
  // Both counts only rise and every change moves one of them, so their sum tells each state
  // of the passives and the tables apart with one comparison.
  uint64_t Stamp() const { return passiveList.Version() + config::RowsGeneration(); }
  uint64_t WorkOutPassiveTimes();
  void RunEventGroup(UseTime type, bool noPassive);
  struct PassiveTimesMemo {
    // No stamp is 0: the generation starts at 1.
    uint64_t stamp = 0;
    uint64_t times = 0;
  };
  PassiveTimesMemo passiveTimes_;
  FightManager* fight_;
  // The fight's plans, asked at every skill start.
  RowPlans* plans_;
  // The fight's open round (its recordRound), which the records go to.
  const std::shared_ptr<RecordRound>* openRound_;
};

}  // namespace fight
