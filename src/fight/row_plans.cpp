/*
 * Builds skill and buff plans from the table rows and keeps them by id until the rows' generation
 * changes. Get answers from a small slot array; on a miss Remember retires outdated plans, finds
 * or builds the wanted one and refills the slot. Retired plans stay allocated until DropRetired,
 * so references handed out before a change remain valid until then.
 */
#include "fight/row_plans.h"

#include "fight/fight_tables.h"
#include "records/fight_types.h"

namespace fight {

namespace {

// An empty condition list counts as unconditional; a missing event does not.
bool Unconditional(const DataTables::ConfigSkillEvent* event) {
  if (!event) return false;
  for (int32_t condition : event->condition) {
    if (condition != I(EventGoOnType::ALWAYS)) return false;
  }
  return true;
}

void Build(SkillPlan& plan, int32_t id) {
  const auto* row = tables::Find<DataTables::ConfigSkill>(id);
  plan.row = row;
  if (!row) return;
  plan.condition = row->condition;
  plan.type = row->type;
  plan.minRage = row->minRage;
  plan.maxRage = row->maxRage;
  plan.execMax = row->execMax;
  plan.energyCost = row->energyCost;
  plan.coldDown = row->coldDown;
  plan.probability = row->probability;
  plan.changeRage = row->changeRage;
  plan.runsWhileDown = row->condition == I(UseTime::SELF_DIE);
  // Offsets, not pointers, because `plan.steps` may reallocate while it grows. Groups of 2 and 3
  // entries start at 0 and 2.
  std::vector<size_t> firstSteps;
  for (size_t i = 0; i < row->events.size(); ++i) {
    const auto* group = tables::Find<DataTables::ConfigSkillEventGroup>(row->events[i]);
    // A missing group still uses up its place: if the first is missing, the next one found has
    // index 1.
    if (!group) continue;
    firstSteps.push_back(plan.steps.size());
    for (const DataTables::IntIntTerm& entry : group->nextEvent) {
      const auto* event = tables::Find<DataTables::ConfigSkillEvent>(entry.value);
      ChainStep step{entry.key, event, Unconditional(event)};
      if (event) {
        step.targetChoose = event->targetChoose;
        step.targetCamp = event->targetCamp;
        step.targetParam = event->targetParam;
        step.effectType = event->effectType;
        step.probability = event->probability;
      }
      plan.steps.push_back(step);
    }
    // A chain ends at its first missing event.
    size_t stepCount = 0;
    while (stepCount < group->nextEvent.size() && plan.steps[firstSteps.back() + stepCount].event) ++stepCount;
    // With events found, missing, found, the step count is 1, though all three steps are stored.
    plan.groups.push_back({group, i, nullptr, stepCount, group->probability, group->targetCamp,
                           group->targetChoose, group->targetParam, group->setTarget, group->showTarget,
                           group->publicTarget});
  }
  // The steps are all in place now; their addresses stay.
  for (size_t g = 0; g < plan.groups.size(); ++g) plan.groups[g].steps = plan.steps.data() + firstSteps[g];
}

void Build(BuffPlan& plan, int32_t id) {
  const auto* row = tables::Find<DataTables::ConfigBuff>(id);
  plan.row = row;
  if (!row) return;
  for (int32_t effId : row->fxId) {
    if (const auto* eff = tables::Find<DataTables::ConfigBuffEffect>(effId)) plan.effects.push_back({effId, eff});
  }
}

// Only the owning pointers move; each plan keeps its address.
template <class Plan>
void MoveOut(std::unordered_map<int32_t, std::unique_ptr<Plan>>& byId, std::vector<std::unique_ptr<Plan>>& retired) {
  for (auto& [id, plan] : byId) retired.push_back(std::move(plan));
  byId.clear();
}

}  // namespace

RowPlans& RowPlans::Instance() {
  static RowPlans plans;
  return plans;
}

void RowPlans::DropRetired() {
  retiredSkills_.clear();
  retiredBuffs_.clear();
}

void RowPlans::Retire() {
  MoveOut(skills_.byId, retiredSkills_);
  MoveOut(buffs_.byId, retiredBuffs_);
  // Once the generation is updated below, Get would accept a slot left pointing at a retired plan.
  for (auto& slot : skills_.slots) slot = {};
  for (auto& slot : buffs_.slots) slot = {};
  generation_ = config::RowsGeneration();
}

template <class Plan>
const Plan& RowPlans::Remember(Memo<Plan>& memo, int32_t id) {
  if (generation_ != config::RowsGeneration()) Retire();
  // Null for a new id. An id without a row gets a plan too, so its absence is also remembered.
  std::unique_ptr<Plan>& kept = memo.byId[id];
  if (!kept) {
    kept = std::make_unique<Plan>();
    // If a lookup in here changes the generation, the next Get sees the mismatch and this plan is
    // retired.
    Build(*kept, id);
  }
  // Ids sharing a slot replace each other there; the displaced plan stays in `byId`.
  memo.slots[Memo<Plan>::Index(id)] = {id, kept.get()};
  return *kept;
}

// Get, in the header, calls Remember, whose body is only here, so both versions are instantiated
// explicitly.
template const SkillPlan& RowPlans::Remember(Memo<SkillPlan>&, int32_t);
template const BuffPlan& RowPlans::Remember(Memo<BuffPlan>&, int32_t);

}  // namespace fight
