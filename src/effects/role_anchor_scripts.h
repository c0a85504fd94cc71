// Effect pieces that hang themselves on the attacker's anchors, the transformation clip pickers
// and the authoring path of an anchor. The anchor table and outline switch (engine RoleBonePos),
// the face swap, the transformation and air reaction (fight/view/effect_scripts.h) are the
// components the fight itself calls. The attacker of every FindAtkActor is set by the fight right
// after it makes an effect, before any of the effect's components start.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/template_values.h"
#include "fight/view/effect_scripts.h"
#include "fight/view/find_atk_actor.h"

namespace effects {

// Before its first frame: becomes a child of its FindAtkActor's anchor, at local zero.
class ParentBonePos : public engine::Cloneable<ParentBonePos> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("ParentBonePos");
    engine::RefField(f, "fat", fat);
  }
  void Start() override;
  engine::ObjectRef fat;  // the object whose FindAtkActor names the anchor
};

// Moves changeObj onto one of three anchors of the attacker when a clip event asks.
class ChangeBonePos : public engine::Cloneable<ChangeBonePos, fightview::FindAtkActor> {
 public:
  ChangeBonePos();
  void Describe(engine::Fields& f) {
    f.Name("ChangeBonePos");
    engine::RefField(f, "changeObj", changeObj);
    f.Field("bone1", bone1).Field("bone2", bone2).Field("bone3", bone3);
    f.Handles(pos1Obj, pos2Obj, pos3Obj);
  }
  void Start() override;
  void chane1() { MoveTo(pos1Obj); }
  void chane2() { MoveTo(pos2Obj); }
  void chane3() { MoveTo(pos3Obj); }
  void SelfDestroy();
  engine::ObjectRef changeObj;
  int bone1 = 0, bone2 = 0, bone3 = 0;  // FindAtkActor::fromObj values
  engine::Handle<engine::GameObject> pos1Obj, pos2Obj, pos3Obj;

 private:
  void MoveTo(const engine::Handle<engine::GameObject>& anchor);
};

// Puts homeObj on the attacker's anchor (plus offset) and, after startDelay seconds, moves its
// own object there over `time` seconds at an even speed.
class BackToHome : public engine::Cloneable<BackToHome> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("BackToHome").Handle(fat);
    engine::RefField(f, "homeObj", homeObj);
    f.Field("offset", offset).Field("time", time).Field("startDelay", startDelay).Field("startTime", startTime);
    f.Field("homePos", homePos).Field("Speed", Speed);
  }
  void Start() override;
  void Update() override;
  engine::Handle<fightview::FindAtkActor> fat;
  engine::ObjectRef homeObj;
  glm::vec3 offset{0.0f};
  float time = 1, startDelay = 0, startTime = 0;
  glm::vec3 homePos{0.0f};
  float Speed = 1;
};

// The path by which the model root finds this object (its own name last, the root's left out).
class GetBipPos : public engine::Cloneable<GetBipPos> {
 public:
  void Describe(engine::Fields& f) { f.Name("GetBipPos").Field("BipPos", BipPos).Handle(Parent); }
  void Start() override { getPos(); }
  void getPos();
  std::string BipPos;
  engine::Handle<engine::GameObject> Parent;
};

// A transformation whose clip is one of the first three of AniClips, by the attacker's position
// (0 and 3, 1 and 4, 2 and 5) and/or drawn from the whole list.
class HeroChangeBy : public engine::Cloneable<HeroChangeBy, fightview::HeroChangeScale> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("HeroChangeBy");
    engine::RefField(f, "faa", faa);
    engine::ClipListField(f, "AniClips", AniClips);
    f.Field("byPos", byPos).Field("byRand", byRand);
  }
  void Start() override;
  void SetClipByPos();
  void SetClipByRand();
  engine::ObjectRef faa;
  std::vector<std::shared_ptr<const engine::AnimationClip>> AniClips;
  bool byPos = false, byRand = false;
};

// Sets the clip of another HeroChangeScale by the shown combatant's position (0 to 5 only).
class HeroChangeByPos : public engine::Cloneable<HeroChangeByPos> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("HeroChangeByPos");
    engine::RefField(f, "hcs", hcs);
    engine::RefField(f, "faa", faa);
    engine::ClipListField(f, "AniClips", AniClips);
  }
  void Start() override { SetClip(); }
  void SetClip();
  engine::ObjectRef hcs, faa;
  std::vector<std::shared_ptr<const engine::AnimationClip>> AniClips;
};

}  // namespace effects
