/*
 * Ties effect pieces to the attacker's anchors, picks transformation clips by a combatant's
 * position number and records where an object sits in its model. The setup runs in Start and reads
 * the attacker through a FindAtkActor, which therefore has to be filled in before that. Afterwards
 * BackToHome moves its object frame by frame, while ChangeBonePos waits for messages. A missing
 * FindAtkActor or attacker anchor ends the setup step early.
 */
#include "effects/role_anchor_scripts.h"

#include "engine/object_template.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/vector_math.h"
#include "fight/view/show_actor.h"

namespace effects {

namespace {

fightview::FindAtkActor* Finder(engine::ObjectRef& ref, const engine::Component& owner) {
  return ref.GetComponent<fightview::FindAtkActor>(owner);
}

// Clip 0, 1 or 2 of the list by a position's remainder of three.
void PickByThree(const std::vector<std::shared_ptr<const engine::AnimationClip>>& clips, int position,
                 std::shared_ptr<const engine::AnimationClip>& out) {
  // Position 4 gives clip 1. With a list of two clips, position 5 asks for clip 2 and leaves out
  // as it was.
  const size_t pick = static_cast<size_t>(position % 3);
  if (pick < clips.size()) out = clips[pick];
}

}  // namespace

void ParentBonePos::Start() {
  fightview::FindAtkActor* f = Finder(fat, *this);
  engine::GameObject* anchor = f != nullptr ? f->atkFromObj.Get() : nullptr;
  if (anchor == nullptr) return;
  transform().SetParent(&anchor->transform(), true);
  transform().SetLocalPosition(glm::vec3(0.0f));
}

ChangeBonePos::ChangeBonePos() {
  RegisterMessage("chane1", &ChangeBonePos::chane1);
  RegisterMessage("chane2", &ChangeBonePos::chane2);
  RegisterMessage("chane3", &ChangeBonePos::chane3);
  RegisterMessage("SelfDestroy", &ChangeBonePos::SelfDestroy);
}

void ChangeBonePos::Start() {
  // The base start runs before the inherited rbp is read. Without a bone table the three anchors
  // stay empty and the chane messages move nothing.
  FindAtkActor::Start();
  engine::RoleBonePos* bones = rbp.Get();
  if (bones == nullptr) return;
  auto anchor = [&](int bone) {
    return engine::Handle<engine::GameObject>(&bones->getBonePos(BoneName(static_cast<fromObj>(bone)))->gameObject());
  };
  pos1Obj = anchor(bone1);
  pos2Obj = anchor(bone2);
  pos3Obj = anchor(bone3);
}

void ChangeBonePos::MoveTo(const engine::Handle<engine::GameObject>& anchor) {
  engine::GameObject* obj = changeObj.Get(*this);
  engine::GameObject* to = anchor.Get();
  if (obj == nullptr || to == nullptr) return;
  obj->transform().SetParent(&to->transform(), true);
  obj->transform().SetLocalPosition(glm::vec3(0.0f));
}

// Destroys changeObj, not the object that carries this component, unless changeObj names that one.
void ChangeBonePos::SelfDestroy() {
  if (engine::GameObject* obj = changeObj.Get(*this)) engine::Destroy(obj);
}

void BackToHome::Start() {
  fat = engine::Handle<fightview::FindAtkActor>(GetComponent<fightview::FindAtkActor>());
  engine::GameObject* home = homeObj.Get(*this);
  engine::GameObject* anchor = fat ? fat->atkFromObj.Get() : nullptr;
  if (home == nullptr || anchor == nullptr) return;
  home->transform().SetPosition(anchor->transform().position());
  home->transform().SetRotation(anchor->transform().rotation());
  // The offset is added in the space of home's parent, after the world placement, so a turned or
  // scaled parent turns or scales it too.
  home->transform().SetLocalPosition(home->transform().localPosition() + offset);
  // A snapshot in world space, taken once the offset is in: an attacker who moves later does not
  // shift the goal. From 10 units away with a time of 2, Speed becomes 5 units per second.
  homePos = home->transform().position();
  // A time of 0 or less leaves an empty window: the piece stays where it is.
  Speed = time > 0 ? glm::distance(transform().position(), homePos) / time : 0;
}

void BackToHome::Update() {
  const float dt = engine::Time::Current().deltaTime();
  startTime += dt;
  // With startDelay 1 and time 2 the object moves while startTime is from 1 up to, but not
  // including, 3.
  if (startTime < startDelay || startTime >= startDelay + time) return;
  transform().SetPosition(engine::vec::MoveTowards(transform().position(), homePos, Speed * dt));
}

void GetBipPos::getPos() {
  engine::Transform* p = transform().parent();
  BipPos = gameObject().name();
  // Stops at the topmost object, which goes into Parent and not into the path: for c in
  // root/a/b/c, BipPos is "a/b/c". An object without a parent gets its own name and an empty
  // Parent.
  while (p != nullptr && p->parent() != nullptr) {
    BipPos = p->gameObject().name() + "/" + BipPos;
    p = p->parent();
  }
  Parent = engine::Handle<engine::GameObject>(p != nullptr ? &p->gameObject() : nullptr);
}

void HeroChangeBy::Start() {
  // The order matters when both flags are set: the random draw comes second and replaces the clip
  // chosen by position.
  if (byPos) SetClipByPos();
  if (byRand) SetClipByRand();
}

void HeroChangeBy::SetClipByPos() {
  fightview::FindAtkActor* f = Finder(faa, *this);
  const fightview::ShowActor* atk = f != nullptr ? f->AtkActorObj.Get() : nullptr;
  if (atk == nullptr) return;
  // Higher ids wrap round: 10 gives 4, which PickByThree turns into clip 1. A negative remainder
  // keeps the current clip.
  const int rest = atk->TmpID % 6;
  if (rest >= 0) PickByThree(AniClips, rest, changeAnimClip);
}

void HeroChangeBy::SetClipByRand() {
  if (AniClips.empty()) return;
  changeAnimClip = AniClips[static_cast<size_t>(engine::Random::Current().Range(0, static_cast<int>(AniClips.size())))];
}

void HeroChangeByPos::SetClip() {
  auto* target = hcs.GetComponent<fightview::HeroChangeScale>(*this);
  fightview::FindAtkActor* f = Finder(faa, *this);
  const fightview::ShowActor* shown = f != nullptr ? f->ShowActorObj.Get() : nullptr;
  // Ids outside 0 to 5 are refused here, not wrapped as in SetClipByPos. The clip goes into the
  // component found through hcs, so this object needs no HeroChangeScale of its own.
  if (target == nullptr || shown == nullptr || shown->TmpID < 0 || shown->TmpID > 5) return;
  PickByThree(AniClips, shown->TmpID, target->changeAnimClip);
}

void RegisterRoleAnchorEffects(engine::ComponentTypes& types) {
  types.Register<ParentBonePos>();
  types.Register<ChangeBonePos>();
  types.Register<BackToHome>();
  types.Register<GetBipPos>();
  types.Register<HeroChangeBy>();
  types.Register<HeroChangeByPos>();
}

}  // namespace effects
