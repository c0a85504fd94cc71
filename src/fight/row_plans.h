// A skill's and a buff's rows looked up once. A fight runs the same few dozen skills and buffs
// hundreds of times; each run used to look up every group, event and effect row of them by id
// again. A plan holds those rows (missing ones left out, so callers skip them as before) until
// any table changes. The plans outlive the fight, so that the next one finds them made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "config/csv_table.h"
#include "config/rows/skill_tables.h"

namespace fight {

// One entry of a group's event chain: how the chain goes on, and the event's row (null: the
// chain ends there, and the group's step count stops before it).
struct ChainStep {
  int32_t goOn = 0;
  const DataTables::ConfigSkillEvent* event = nullptr;
  // The event's conditions always hold (most events have none), so they need no test.
  bool unconditional = false;
  // Copies of the event's fields every run reads, beside the chain: the row is reached only
  // for the effect itself.
  int32_t targetChoose = 0;
  int32_t targetCamp = 0;
  int32_t targetParam = 0;
  int32_t effectType = 0;
  int32_t probability = 0;
};

// A group the skill names and the tables have.
struct GroupPlan {
  const DataTables::ConfigSkillEventGroup* row = nullptr;
  // Its place in the skill's list: the first place also draws the skill's own chance.
  size_t index = 0;
  const ChainStep* steps = nullptr;
  // The steps up to the first whose event the tables lack: the chain ends there.
  size_t stepCount = 0;
  // Copies of the row's fields, read at every run.
  int32_t probability = 0;
  int32_t targetCamp = 0;
  int32_t targetChoose = 0;
  int32_t targetParam = 0;
  int32_t setTarget = 0;
  int32_t showTarget = 0;
  int32_t publicTarget = 0;
};

struct SkillPlan {
  // Null for an id without a row.
  const DataTables::ConfigSkill* row = nullptr;
  // Copies of the fields every start is tested on first, kept together: most starts are
  // refused by them and go no further into the row.
  int32_t condition = 0;
  int32_t type = 0;
  int32_t minRage = 0;
  int32_t maxRage = 0;
  // The fields a start that passed those tests reads, copied the same way.
  int32_t execMax = 0;
  int32_t energyCost = 0;
  int32_t coldDown = 0;
  int32_t probability = 0;
  int32_t changeRage = 0;
  // Its events still run while the caster is down (a skill started by the caster's death).
  bool runsWhileDown = false;
  std::vector<GroupPlan> groups;
  std::vector<ChainStep> steps;
};

// An effect the buff names and the tables have, with the id its values are kept under.
struct BuffEffectPlan {
  int32_t id = 0;
  const DataTables::ConfigBuffEffect* row = nullptr;
};

struct BuffPlan {
  // Null for an id without a row.
  const DataTables::ConfigBuff* row = nullptr;
  std::vector<BuffEffectPlan> effects;
};

class RowPlans {
 public:
  static RowPlans& Instance();

  const SkillPlan& Skill(int32_t id) { return Get(skills_, id); }
  const BuffPlan& Buff(int32_t id) { return Get(buffs_, id); }
  // Frees the plans of earlier generations; only while no fight computes.
  void DropRetired();

 private:
  template <class Plan>
  struct Memo {
    struct Slot {
      int32_t id = 0;
      const Plan* plan = nullptr;
    };
    static constexpr int kBits = 8;
    static uint32_t Index(int32_t id) { return (uint32_t(id) * 2654435769u) >> (32 - kBits); }
    Slot slots[1u << kBits];
    std::unordered_map<int32_t, std::unique_ptr<Plan>> byId;
  };

  template <class Plan>
  const Plan& Get(Memo<Plan>& memo, int32_t id) {
    const auto& slot = memo.slots[Memo<Plan>::Index(id)];
    if (generation_ == config::RowsGeneration() && slot.plan && slot.id == id) [[likely]] return *slot.plan;
    return Remember(memo, id);
  }
  template <class Plan>
  [[gnu::noinline]] const Plan& Remember(Memo<Plan>& memo, int32_t id);
  void Retire();

  uint64_t generation_ = 0;
  Memo<SkillPlan> skills_;
  Memo<BuffPlan> buffs_;
  // Plans of earlier generations. A table made on its first use inside a step changes the
  // generation while callers up the stack still walk their plans, so those stay until a new
  // fight manager is made.
  std::vector<std::unique_ptr<SkillPlan>> retiredSkills_;
  std::vector<std::unique_ptr<BuffPlan>> retiredBuffs_;
};

}  // namespace fight
