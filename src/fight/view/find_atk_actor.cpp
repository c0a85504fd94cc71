/*
 * Resolves which bone or object of the attacker an effect starts from, and runs small effect and
 * button components. An anchor finder needs its attacker handle set before Start, because SetObj
 * reads it, asks the model's bone finder for the bone and stores the result in atkFromObj. The
 * face swap counts fixed steps and acts through the inherited changeface, while the combatant
 * finder reaches the attacker through another finder to choose a side. The button fills its widget
 * handles on demand, whichever of its two entry points runs first.
 */
#include "fight/view/find_atk_actor.h"

#include <span>

#include "config/rows/skill_tables.h"
#include "engine/object_template.h"
#include "engine/random.h"
#include "fight/fight_tables.h"
#include "records/record.h"
#include "fight/view/fight_renderer.h"

namespace fightview {

void FindAtkActor::Describe(engine::Fields& f) {
  f.Name("FindAtkActor");
  BoneField(f, "RolePosObj", RolePosObj);
  f.Handles(AtkActorObj, ShowActorObj, rbp, atkFromObj);
}

void FindAtkActor::BoneField(engine::Fields& f, std::string_view key, fromObj& bone) {
  engine::TemplateFields* t = f.reading();
  if (t == nullptr) return;
  // The bone names up to weapon3 are the enumeration's; headUp is the bone finder's alone.
  static constexpr auto kBones = std::span(engine::RoleBonePos::kNames).first<static_cast<size_t>(fromObj::weapon3) + 1>();
  int value = static_cast<int>(bone);
  t->GetEnum(key, value, kBones);
  bone = static_cast<fromObj>(value);
}

// A number outside the name table gives "self"; that covers negative ones too, since the cast to
// size_t makes them huge.
std::string FindAtkActor::BoneName(fromObj f) {
  const auto i = static_cast<size_t>(f);
  return i < engine::RoleBonePos::kNames.size() ? std::string(engine::RoleBonePos::kNames[i]) : std::string("self");
}

void FindAtkActor::SetObj() {
  ShowActor* atk = AtkActorObj.Get();
  // With no attacker, rbp and atkFromObj keep their earlier values.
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
  // SetObj runs before the draw, so atkFromObj still reflects the earlier RolePosObj; the drawn
  // bone counts from the next SetObj.
  SetObj();
  fat = engine::Handle<FindAtkActor>(GetComponent<FindAtkActor>());
  RolePosObj = engine::Random::Current().Range(0, 2) == 0 ? RolePosObj1 : RolePosObj2;
}

void ChangeFaceSet::FixedUpdate() {
  // The equality test fires once as the counter climbs from 0: startDelay 0 acts on the first
  // step, 3 on the fourth.
  if (startTime == startDelay) changeface(faceId, changeDuration);
  ++startTime;
}

void FindShowActors::Start() {
  if (!faa)
    if (auto* named = faaAt.GetComponent<FindAtkActor>(*this)) faa = engine::Handle<FindAtkActor>(named);
  FightRenderer& fr = FightRenderer::Instance();
  ShowActor* atk = faa ? faa->AtkActorObj.Get() : nullptr;
  // Without an attacker the defenders are taken.
  actorList = atk != nullptr && atk->isMine ? fr.attackActors : fr.defendActors;
  // The list is a snapshot: a combatant that dies after Start stays in it.
  aliveActorList.clear();
  for (ShowActor* a : actorList)
    if (a != nullptr && !a->isDie) aliveActorList.push_back(a);
}

void SkillShowPosSet::Start() {
  const glm::vec3 w = transform().position();
  // Only x is dropped: (4, 1, 7) becomes (0, 1, 7).
  pos = {0, w.y, w.z};
  transform().SetPosition(pos);
}

void FazhenSkill::TakeWidgets() {
  if (!rangeValueLab) rangeValueLab = paths_[0].GetComponent<toolkit::Label>(*this);
  if (!skillTexture) skillTexture = paths_[1].GetComponent<resources::ChangeTexture>(*this);
  if (!cdLab) cdLab = paths_[2].GetComponent<toolkit::Label>(*this);
  if (!maskSpr) maskSpr = paths_[3].GetComponent<toolkit::Sprite>(*this);
  if (!targetSpr) targetSpr = paths_[4].GetComponent<toolkit::Sprite>(*this);
}

void FazhenSkill::SetInfo(int fazhenSkillID) {
  TakeWidgets();
  auto row = fight::tables::Skill(fazhenSkillID);
  if (!row) return;
  if (rangeValueLab) rangeValueLab->text = std::to_string(row->energyCost);
  if (skillTexture) StartCoroutine(skillTexture->ChangeTextures(row->icon));
  if (cdLab) cdLab->gameObject().SetActive(false);
  if (maskSpr) maskSpr->gameObject().SetActive(false);
}

void FazhenSkill::UpdateShowInfo(const fight::RecordAttack& curRecordAttack) {
  TakeWidgets();
  const int64_t left = curRecordAttack.last;
  if (left <= 0) {
    if (maskSpr && maskSpr->gameObject().activeSelf()) maskSpr->gameObject().SetActive(false);
    if (cdLab) cdLab->text.clear();
    return;
  }
  if (maskSpr) maskSpr->gameObject().SetActive(true);
  if (cdLab) {
    // SetInfo switched the label off, so setting the text alone would show nothing.
    cdLab->gameObject().SetActive(true);
    cdLab->text = std::to_string(left);
  }
}

}  // namespace fightview
