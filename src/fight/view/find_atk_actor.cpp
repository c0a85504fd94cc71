#include "fight/view/find_atk_actor.h"

#include "config/rows/skill_tables.h"
#include "engine/random.h"
#include "fight/fight_tables.h"
#include "records/record.h"
#include "fight/view/fight_renderer.h"

namespace fightview {

void FindAtkActor::Describe(engine::Fields& f) {
  f.Name("FindAtkActor").Handles(AtkActorObj, ShowActorObj, rbp, atkFromObj);
}

std::string FindAtkActor::BoneName(fromObj f) {
  const auto i = static_cast<size_t>(f);
  return i < engine::RoleBonePos::kNames.size() ? std::string(engine::RoleBonePos::kNames[i]) : std::string("self");
}

void FindAtkActor::SetObj() {
  ShowActor* atk = AtkActorObj.Get();
  if (atk == nullptr) return;
  engine::RoleBonePos* bones =
      atk->ModelParent != nullptr ? atk->ModelParent->GetComponentInChildren<engine::RoleBonePos>(true) : nullptr;
  rbp = engine::Handle<engine::RoleBonePos>(bones);
  engine::Transform* bone = bones != nullptr ? bones->getBonePos(BoneName(RolePosObj)) : nullptr;
  engine::GameObject* at = bone != nullptr ? &bone->gameObject() : nullptr;
  // A model without a bone finder (or without its "self" anchor) anchors to the attacker.
  atkFromObj = engine::Handle<engine::GameObject>(at != nullptr ? at : &atk->gameObject());
}

void FindAtkActor::changeface(int type, int time) {
  if (ShowActor* atk = AtkActorObj.Get()) atk->ChangeRoleFace(type, time);
}

void FindAtkActorBoneRand::Start() {
  SetObj();
  fat = engine::Handle<FindAtkActor>(GetComponent<FindAtkActor>());
  RolePosObj = engine::Random::Current().Range(0, 2) == 0 ? RolePosObj1 : RolePosObj2;
}

void ChangeFaceSet::FixedUpdate() {
  if (startTime == startDelay) changeface(faceId, changeDuration);
  ++startTime;
}

void FindShowActors::Start() {
  FightRenderer& fr = FightRenderer::Instance();
  ShowActor* atk = faa ? faa->AtkActorObj.Get() : nullptr;
  actorList = atk != nullptr && atk->isMine ? fr.attackActors : fr.defendActors;
  aliveActorList.clear();
  for (ShowActor* a : actorList)
    if (a != nullptr && !a->isDie) aliveActorList.push_back(a);
}

void SkillShowPosSet::Start() {
  const glm::vec3 w = transform().position();
  pos = {0, w.y, w.z};
  transform().SetPosition(pos);
}

void FazhenSkill::SetInfo(int fazhenSkillID) {
  auto row = fight::tables::Skill(fazhenSkillID);
  if (!row) return;
  if (rangeValueLab) rangeValueLab->text = std::to_string(row->energyCost);
  if (skillTexture) StartCoroutine(skillTexture->ChangeTextures(row->icon));
  if (cdLab) cdLab->gameObject().SetActive(false);
  if (maskSpr) maskSpr->gameObject().SetActive(false);
}

void FazhenSkill::UpdateShowInfo(const fight::RecordAttack& curRecordAttack) {
  const int64_t left = curRecordAttack.last;
  if (left <= 0) {
    if (maskSpr && maskSpr->gameObject().activeSelf()) maskSpr->gameObject().SetActive(false);
    if (cdLab) cdLab->text.clear();
    return;
  }
  if (maskSpr) maskSpr->gameObject().SetActive(true);
  if (cdLab) {
    cdLab->gameObject().SetActive(true);
    cdLab->text = std::to_string(left);
  }
}

}  // namespace fightview
