// Event playback by record type, and the end-fight records of what was shown.
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "core/common_fun_manager.h"
#include "fight/fight_tables.h"
#include "records/fight_types.h"
#include "fight/view/fight_info.h"
#include "fight/view/fight_renderer.h"
#include "engine/log.h"
#include "proto/Common.pb.h"

namespace fightview {

using fight::RecordAttack;
using fight::RecordType;

namespace {
// The values are the skill table's types and index kNames below. 5 has no enumerator here, but it
// lies between JEWELDI and JEWELHUANG and is handled by that range test in PlayCurRecordAttack.
enum SkillType { AWAKE = 0, NORMAL = 1, RAGESKILL = 2, JEWELTIAN = 3, JEWELDI = 4, JEWELHUANG = 6, FORMATION = 7 };

std::string SkillTypeName(int type) {
  static constexpr const char* kNames[] = {"AWAKE",   "NORMAL",    "RAGESKILL",  "JEWELTIAN",
                                           "JEWELDI", "JEWELXUAN", "JEWELHUANG", "FORMATION"};
  // A type outside the table is printed as its number: 4 gives "JEWELDI", 9 gives "9".
  return type >= 0 && type < 8 ? kNames[type] : std::to_string(type);
}

// "<head><delta>. 最终值为<last>", the shape of the value-change lines.
std::string ChangeLine(const char* head, const RecordAttack& a) {
  // With the head "血量变化:", a delta of -120 and a last value of 880 the line reads "血量变化:-120.
  // 最终值为880".
  return fmt::format("{}{}. 最终值为{}", head, a.delta, a.last);
}
}

// Gives nullptr for a position without an entry, and uses find so that asking does not add one.
// Targets are looked up this way too, so a target list can hold null entries.
ShowActor* FightRenderer::GetActorById(int id) const {
  auto it = allActorDic.find(id);
  return it == allActorDic.end() ? nullptr : it->second;
}

void FightRenderer::StartAttack(int skillId, ShowActor* actor, std::vector<ShowActor*> targets) {
  // Only one attack is shown at a time. One that arrives during a show waits in the single slot
  // nextRecordInfo, where a further one would replace it; StartParked takes it from there when the
  // show reports idle.
  if (showAnim.over) {
    showAnim.InitInfo(skillId, actor, std::move(targets), [this] { CheckNextRecordAttackCallBack(); });
  } else {
    nextRecordInfo = NextRecordInfo{skillId, actor, std::move(targets)};
  }
  // Set in both cases, because Update steps the show only in the Fight state.
  curFightState = CurrentFightState::Fight;
}

void FightRenderer::StartParked() {
  if (!nextRecordInfo) return;
  // The slot is emptied before InitInfo runs, so an attack parked from within that call would not
  // be wiped out.
  NextRecordInfo n = std::move(*nextRecordInfo);
  nextRecordInfo.reset();
  showAnim.InitInfo(n.configskill, n.showactor, std::move(n.defactors), [this] { CheckNextRecordAttackCallBack(); });
}

// Plays one event. Each path must lead to one CheckNextRecordAttackCallBack, at once or when the
// attack's show ends, since that call removes the event and starts the next; a path without it
// would stall the round. Events that start no show therefore run through in one go, each from
// within the last.
void FightRenderer::PlayCurRecordAttack(const RecordAttack& a) {
  const auto type = static_cast<RecordType>(a.type);
  // A round change belongs to nobody, so its position is not looked up.
  ShowActor* actor = type == RecordType::ROUND_CHANGE ? nullptr : GetActorById(a.position);
  std::vector<ShowActor*> targets;
  if (type != RecordType::ROUND_CHANGE)
    for (uint8_t d : a.defender) targets.push_back(GetActorById(d));
  // Events for a position that holds nobody are skipped, except those the window takes.
  auto skip = [&](const char* why) {
    engine::log::Warn("Fight show: {} event of position {} skipped: {}", fight::RecordTypeName(a.type), a.position, why);
    // A skipped event is still taken off the list, so bad data costs one event and not the round.
    CheckNextRecordAttackCallBack();
  };
  switch (type) {
    case RecordType::ATK: {
      auto s = fight::tables::Skill(static_cast<int32_t>(a.delta));
      // For an attack, delta carries the skill's id.
      if (!s) return skip("no such skill");
      if (actor == nullptr) return skip("nobody there");
      Log(fmt::format("攻击类型:{},技能id:{},攻击角色:{},队伍:{},位置:{}", SkillTypeName(s->type), s->id,
                      actor->gameObject().name(), actor->isMine, actor->TmpID));
      // Types 4 to 6 only flash on the actor's bar; there is no attack to wait for, so the next
      // event follows at once.
      if (s->type >= JEWELDI && s->type <= JEWELHUANG) {
        auto it = AllHpBarInfoDic.find(a.position);
        if (it != AllHpBarInfoDic.end()) it->second->ShowJewelSkill(s->id);
        return CheckNextRecordAttackCallBack();
      }
      // What gets past this line is NORMAL, RAGESKILL, JEWELTIAN or FORMATION.
      if (s->type == AWAKE || s->type > FORMATION || s->type < 0) return CheckNextRecordAttackCallBack();
      const int skillId = s->id;
      if (s->type == FORMATION) Log(fmt::format("释放上帝技能：{} showAnim.over:{}", a.delta, showAnim.over));
      if (s->type == RAGESKILL && !s->showTex.empty()) {
        // Must be stored before UseSkill brings up the picture: the attack starts only when
        // SetFightShowState(false) ends the show state and runs it. Until then the event stays at
        // the head of the list. The targets are captured by value because this call ends first.
        ShowCallBack = [this, skillId, actor, targets] { StartAttack(skillId, actor, targets); };
        core::CommonFunManager::Instance().UseSkill(*s, actor->isMine);
        return;
      }
      return StartAttack(skillId, actor, std::move(targets));
    }
    case RecordType::ADD_BUFF:
    case RecordType::DEL_BUFF: {
      // For both buff events, delta carries the buff's id.
      auto b = fight::tables::Buff(static_cast<int32_t>(a.delta));
      if (!b) return skip("no such buff");
      if (actor == nullptr) return skip("nobody there");
      const bool add = type == RecordType::ADD_BUFF;
      Log(fmt::format("pos: {}{}{}. 最终值为{}{}{}", a.position, add ? " ,增加buff:" : "删除buff:", a.delta, a.last,
                      add ? " buff名称" : " buff名", b->name));
      if (add && !b->name.empty()) actor->AddRecordAttack(a);
      // Stays 0 when the buff has no effect or the effect has no row, and the actor's pose and
      // flags are then left alone.
      int frozen = 0;
      if (b->effect > 0)
        if (auto e = fight::tables::Row<DataTables::ConfigEffectTable>(b->effect)) frozen = e->isFrozen;
      if (add && b->effect > 0) {
        // Value 2 stuns and value 1 freezes. Each sets its own flag and clears the other, so the
        // later of two such buffs decides the pose.
        if (frozen == 2) actor->PlayAnim("stun"), actor->isSwim = true, actor->isForzen = false;
        else if (frozen == 1) actor->PlayAnim(""), actor->isForzen = true, actor->isSwim = false;
        actor->SetBuff(true, static_cast<int>(a.delta), *b);
      } else if (!add) {
        // Removal clears only the flag that belongs to this buff's effect. SetBuff(false) is
        // called even for a buff without an effect, whereas adding calls it only with one.
        if (b->effect > 0 && frozen == 1) actor->PlayAnim("stand"), actor->isForzen = false;
        if (b->effect > 0 && frozen == 2) actor->PlayAnim("stand"), actor->isSwim = false;
        actor->SetBuff(false, static_cast<int>(a.delta), *b);
      }
      return CheckNextRecordAttackCallBack();
    }
    case RecordType::HP_CHANGE:
    case RecordType::HP_CRICHANGE:
    case RecordType::ATKSTATE:
      if (actor == nullptr) return skip("nobody there");
      if (type == RecordType::HP_CHANGE) Log(ChangeLine("血量变化:", a));
      actor->AddRecordAttack(a);
      return CheckNextRecordAttackCallBack();
    case RecordType::RAGE_CHANGE: {
      Log(ChangeLine("CastDynamicShadow:", a));
      auto it = AllHpBarInfoDic.find(a.position);
      if (it != AllHpBarInfoDic.end()) {
        it->second->UpdatePower(a.delta, a.last);
        // Small changes also go to the actor: a delta of 50 or -99 does, 100 or -100 only moves
        // the bar.
        if (std::llabs(a.delta) < 100 && actor != nullptr) actor->AddRecordAttack(a);
      } else if (a.position == myTeamFazhenSkillPosition) {
        // The team's energy has no bar among the actors, so the window gets the final value, not
        // the change.
        FightInfo::SetTeamRange(a.last);
      }
      return CheckNextRecordAttackCallBack();
    }
    case RecordType::ROUND_CHANGE:
      Log(ChangeLine("回合数变化:", a));
      FightInfo::SetRoundNum(a.delta);
      return CheckNextRecordAttackCallBack();
    case RecordType::CD_CHANGE:
      if (a.position == myTeamFazhenSkillPosition) FightInfo::UpdateGoldSkillInfo(a);
      return CheckNextRecordAttackCallBack();
  }
  // Each case above returns, so only a type value without a case gets here.
  skip("unknown type");
}

// Unlike PlayCurRecordAttack this never advances the event list and skips what it cannot show
// without a warning; the caller has to walk the events itself.
void FightRenderer::PlayFirstFightRecordAttack(const RecordAttack& a) {
  const auto type = static_cast<RecordType>(a.type);
  ShowActor* actor = GetActorById(a.position);
  if (actor == nullptr) return;
  if (type == RecordType::ATK) {
    auto s = fight::tables::Skill(static_cast<int32_t>(a.delta));
    if (s && s->group > 0 && s->type >= JEWELDI && s->type <= JEWELHUANG)
      if (auto it = AllHpBarInfoDic.find(a.position); it != AllHpBarInfoDic.end() && it->second)
        it->second->ShowJewelSkill(s->id);
  } else if (type == RecordType::ADD_BUFF) {
    auto b = fight::tables::Buff(static_cast<int32_t>(a.delta));
    if (!b) return;
    if (!b->name.empty()) actor->AddRecordAttack(a);
    // Sets the buff without the stun or freeze pose and flags that normal playback would apply.
    if (fight::tables::Row<DataTables::ConfigEffectTable>(b->effect)) actor->SetBuff(true, static_cast<int>(a.delta), *b);
  }
}

void FightRenderer::GetSendRecord(protobuf::PBRecordInfo& out) const {
  out.Clear();
  for (const auto& t : sendRecordTurn) {
    protobuf::PBRecordTurn* pt = out.add_turnlist();
    // A missing wave still leaves an empty entry, so entry i of the message stays wave i of
    // sendRecordTurn; GetSendRecordCreatePlayerFight depends on that. Missing rounds are left out
    // altogether.
    if (!t) continue;
    for (const auto& r : t->rounds) {
      if (!r) continue;
      protobuf::PBRecordRound* pr = pt->add_rounds();
      for (const fight::RecordAttack& a : r->attacks) fight::ToProto(a, *pr->add_attacks());
    }
  }
}

void FightRenderer::GetSkillRecord(std::vector<protobuf::PBUseSkillInfo>& out) const {
  out.clear();
  for (const fight::UseSkillInfo& u : sendSkillRecord) fight::ToProto(u, out.emplace_back());
}

void FightRenderer::GetSendRecordCreatePlayerFight(protobuf::PBRecordInfo& out) const {
  // Has to run first: it clears the message and creates the entries that the loop below fetches by
  // index.
  GetSendRecord(out);
  for (size_t i = 0; i < sendRecordTurn.size(); ++i) {
    protobuf::PBRecordTurn* pt = out.mutable_turnlist(static_cast<int>(i));
    auto add = [](const std::vector<fight::RecordRole>& roles, auto* list) {
      for (const fight::RecordRole& r : roles) {
        // Position 99 is still sent, 100 and above are not.
        if (r.position > 99) continue;
        protobuf::PBRecordRole* pr = list->Add();
        pr->set_roleid(r.roleId);
        pr->set_position(r.position);
        pr->set_initrage(r.initRage);
        pr->set_inithp(r.initHP);
        pr->set_fullhp(r.fullHP);
      }
    };
    if (!sendRecordTurn[i]) continue;
    add(sendRecordTurn[i]->attacker, pt->mutable_attacker());
    add(sendRecordTurn[i]->defender, pt->mutable_defender());
  }
}

}  // namespace fightview
