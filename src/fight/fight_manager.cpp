#include "fight/fight_manager.h"

#include "core/common_fun_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/single_instance.h"
#include "fight/fight_setup.h"

namespace fight {

FightManager& FightManager::Instance() { return engine::SingleInstance<FightManager>::Get(); }

void FightManager::ResetForTests() { engine::SingleInstance<FightManager>::Reset(); }

namespace {
// The engine's own random integer in [0, 10000000); the start-fight reply re-seeds anyway, so
// without a running engine (tools, tests) the generator starts from 0.
uint64_t InitialSeed() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? uint64_t(e->random().Range(0, 10000000)) : 0;
}
}  // namespace

// No fight computes while a manager is made, so no caller holds an old generation's plan.
FightManager::FightManager() : random(InitialSeed()) { plans_->DropRetired(); }

// ---- FightTeam ----

const RolePtr& FightTeam::Next() {
  // The cursor runs one past the last slot, and once more on the way out: an exhausted team's
  // cursor ends at 8 and moves on by 2 per further call, as the server's does.
  do {
    const RolePtr& role = GetRole(currIndex);
    ++currIndex;
    if (role && role->curHP > 0) return role;
  } while (currIndex <= TeamCount);
  ++currIndex;
  return kNone;
}

const RolePtr& FightTeam::FormationTarget() {
  for (int tries = 0; tries < 7; ++tries) {
    if (currForIndex >= TeamCount) currForIndex = 0;
    const RolePtr& role = GetRole(currForIndex);
    ++currForIndex;
    if (role && role->curHP > 0) return role;
  }
  return kNone;
}

// The team's fight is its formation role's: only a team with one casts formation skills.
void FightTeam::addUseSkillRecord(int32_t skillid) {
  if (formationRole) formationRole->Fight().AddUseSkillRecord(skillid);
}

void FightTeam::AutoSkill() {
  if (!formationRole) return;
  const RolePtr& none = kNone;
  if (useFormationId > 0 && formationRole->SetEventGroup(useFormationId, UseTime::ACTIVE, none)) {
    addUseSkillRecord(useFormationId);
    useFormationId = 0;
    return;
  }
  if (!autoUseSkill) return;
  for (int32_t id : skillList) {
    const int32_t state = formationRole->CheckUseFormationType(id);
    if (state == 2) continue;
    if (state == 1) return;
    if (formationRole->SetEventGroup(id, UseTime::ACTIVE, none)) addUseSkillRecord(id);
    return;
  }
}

// ---- FightManager: steps ----

void FightManager::StartFight() {
  Contain([this] { StartWave(); });
}

void FightManager::StartWave() {
  SelFirstAtk();
  attackers->currForIndex = 0;
  defenders->currForIndex = 0;
  OpenRound();
  CheckEventGroup(UseTime::BATTLE_START);
  CheckEventGroup(UseTime::ROUND_START);
  if (attackers->formationRole) attackers->formationRole->atkRole = defenders->FormationTarget();
  if (defenders->formationRole) defenders->formationRole->atkRole = attackers->FormationTarget();
  ClearAllCD();
  useFormation = false;
  if (turn == 1) {
    IsAutoFight = core::CommonFunManager::Instance().GetAutoFightState();
    attackers->autoUseSkill = IsAutoFight;
  }
}

std::shared_ptr<RecordRound> FightManager::GetNormailFightRecordRound(int32_t) {
  OpenRound();
  Contain([this] { NextStep(); });
  return recordRound;
}

FightManager::StepResult FightManager::Step() {
  // The round is shared straight into the result, not through a returned copy.
  OpenRound();
  Contain([this] { NextStep(); });
  StepResult out{recordRound, FightResult::NONE, nullptr};
  out.result = CheckEnd();
  if (out.result == FightResult::NEXT) [[unlikely]] {
    SetNewTurn();
    const bool heal = HealsBetweenWaves(static_cast<data::FightType>(fightInfo->fightTypeIndex));
    for (const RolePtr& a : attackers->team) {
      if (a && a->curHP > 0) {
        a->InitRoleAttr();
        if (heal) a->AddTurnHp();
      }
    }
    StartFight();
    out.waveStart = recordRound;
  }
  return out;
}

void FightManager::NextStep() {
  if (attackers->currIndex >= 6 && defenders->currIndex >= 6) {
    SelFirstAtk();
    CheckEventGroup(UseTime::ROUND_END);
    RoundEndBuffCheck();
    ClearAllCD();
    count = 0;
    round = WrapAdd32(round, 1);
    AddNewRecord(0, RecordType::ROUND_CHANGE, round, 0);
    CheckEventGroup(UseTime::ROUND_START);
    if (round == 3) CheckEventGroup(UseTime::ROUND3);
    if (onRoundChanged) onRoundChanged(turn, round);
    return;
  }
  const bool action = (count <= 0 && round < 2) || (count % 2 != 0) || useFormation;
  if (!action) {
    UseAutoFormationSkill();
    useFormation = true;
    return;
  }
  useFormation = false;
  count = WrapAdd32(count, 1);
  if (curTeam) {
    curRole = curTeam->Next();
  } else {
    curRole = nullptr;
  }
  // Only this step sets curRole; it holds the share the step's calls need.
  FightRole* const role = curRole.get();
  if (!role) {
    SwitchTeam();
    return;
  }
  counterRole = nullptr;
  if (role->StartRound()) {
    role->SetAtk();
  } else if (!role->HasBuff(BuffEffectType::NORAGE)) {
    role->ChangeRage(tables::Global(tables::kRageWhenNotActing));
  }
  if (counterRole && counterRole->curHP > 0 && !counterRole->HasBuff(BuffEffectType::STUN) &&
      !counterRole->HasBuff(BuffEffectType::FROZE)) {
    RolePtr striker = counterRole;
    striker->SetEventGroup(striker->norAtkID, UseTime::ACTIVE, curRole);
  }
  counterRole = nullptr;
  role->EndRound();
  FightTeam* acted = curTeam.get();
  SwitchTeam();
  if (acted && acted->formationRole && curTeam) SelFormationTarget(acted->formationRole, *curTeam);
}

void FightManager::SetNewTurn() {
  turn = WrapAdd32(turn, 1);
  defenders->formationRole = NewFormationRole(setup::kEnemyFormationPos, false);
  count = 0;
  round = 1;
}

void FightManager::setNextTurn() {
  count = 0;
  round = 1;
  turn = WrapAdd32(turn, 1);
}

RolePtr FightManager::NewFormationRole(int32_t position, bool isMine) {
  auto role = std::make_shared<FightRole>(*this);
  role->SetRole(setup::kFormationHero, position, isMine);
  role->rage = tables::Global(tables::kFormationStartRage);
  return role;
}

void FightManager::SelFirstAtk() {
  curTeam = attackers;
  attackers->currIndex = 0;
  defenders->currIndex = 0;
}

void FightManager::SelFormationTarget(const RolePtr& formationRole, FightTeam& TargetTeam) {
  if (formationRole) formationRole->atkRole = TargetTeam.FormationTarget();
}

void FightManager::UseAutoFormationSkill() {
  FightTeam* first = curTeam ? curTeam.get() : attackers.get();
  FightTeam* second = first == attackers.get() ? defenders.get() : attackers.get();
  first->AutoSkill();
  second->AutoSkill();
}

void FightManager::RoundEndBuffCheck() {
  for (FightTeam* side : {attackers.get(), defenders.get()}) {
    for (const RolePtr& role : side->team) {
      if (!role || role->curHP <= 0) continue;
      role->Trigger(BuffEffectType::CHANGE_VALUE, 2);
      role->RemoveBuffsAt(BuffDelType::SKILL_END);
    }
  }
}

void FightManager::ClearAllCD() {
  for (FightTeam* side : {attackers.get(), defenders.get()}) {
    for (const RolePtr& role : side->team) {
      if (!role || role->curHP <= 0) continue;
      // Zeroed, not cleared: the counts of the same few skills come back every round, and an
      // entry at 0 reads as no use.
      for (auto& [id, used] : role->skillRoundCount) used = 0;
      for (auto& [id, left] : role->skillCDTime) {
        if (left < 1) continue;
        --left;
        role->Record(RecordType::CD_CHANGE, -1, left);
      }
    }
    if (const RolePtr& f = side->formationRole) {
      for (auto& [id, left] : f->skillCDTime) {
        if (left < 1) continue;
        --left;
        f->Record(RecordType::CD_CHANGE, id, left);
      }
    }
  }
}

bool FightManager::AddUseFormation(int32_t useid) {
  const auto& list = attackers->skillList;
  if (std::find(list.begin(), list.end(), useid) == list.end()) return false;
  if (!attackers->formationRole || !attackers->formationRole->CheckUseFormation(useid)) return false;
  attackers->useFormationId = useid;
  return true;
}

// ---- event groups ----

void FightManager::CheckEventGroup(UseTime type) {
  for (FightTeam* side : {attackers.get(), defenders.get()}) {
    for (size_t i = 0; i < side->team.size(); ++i) {
      FightRole* role = side->team[i].get();
      if (role && role->curHP > 0) role->CheckEventGroup(type);
    }
  }
}

void FightManager::CheckTeamEventGroup(UseTime type, const FightRole& member, AtkTarget target) {
  FightTeam* team = GetTargetTeam(member, I(target));
  if (!team) return;
  for (size_t i = 0; i < team->team.size(); ++i) {
    FightRole* role = team->team[i].get();
    if (role && role != &member && role->curHP > 0) role->CheckEventGroup(type);
  }
}

// ---- records and energy ----

void FightManager::AddUseSkillRecord(int32_t skillid) {
  // A fight uses formation skills a few dozen times: room for them at once rather than by
  // doubling from one.
  if (useSkillList.capacity() == 0) useSkillList.reserve(64);
  useSkillList.push_back(UseSkillInfo{skillid, turn, round, count});
}

void FightManager::Abandon(const char* why) {
  if (!abandoned_) engine::log::Error("Fight abandoned: {} (wave {}, round {}, step {})", why, turn, round, count);
  abandoned_ = true;
  if (computing_ > 0) throw Abandonment{};
}

}  // namespace fight
