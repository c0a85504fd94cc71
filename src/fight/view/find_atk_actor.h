// Small components of fight effects and of the fight window: the anchor finder through which an
// effect finds the attacker's bone it starts from, its two-bone random variant, the attacker's
// face swap, the living
// combatants of the attacker's side, the stage-centring script, the hit hook of a model and the
// formation-skill button.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/bones.h"
#include "engine/object.h"
#include "engine/template_values.h"
#include "resources/change_texture.h"
#include "toolkit/widgets.h"

namespace fight {
struct RecordAttack;
}  // namespace fight

namespace fightview {

class ShowActor;

class FindAtkActor : public engine::Cloneable<FindAtkActor> {
 public:
  enum class fromObj : int {
    self = 0, head, chest, belly, shoulderL, shoulderR, elbowL, elbowR, handL, handR, kneeL, kneeR,
    footL, footR, weapon1, weapon2, weapon3,
  };
  static std::string BoneName(fromObj f);
  // A template gives a bone by its name or its number.
  static void BoneField(engine::Fields& f, std::string_view key, fromObj& bone);

  void Describe(engine::Fields& f);
  void Start() override { SetObj(); }

  // Resolves atkFromObj from the attacker's bone finder, or the attacker's object without one.
  void SetObj();
  void changeface(int type, int time);

  engine::Handle<ShowActor> AtkActorObj;
  engine::Handle<ShowActor> ShowActorObj;
  engine::Handle<engine::RoleBonePos> rbp;
  fromObj RolePosObj = fromObj::self;
  engine::Handle<engine::GameObject> atkFromObj;
};

class FindAtkActorBoneRand : public engine::Cloneable<FindAtkActorBoneRand, FindAtkActor> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("FindAtkActorBoneRand");
    BoneField(f, "RolePosObj1", RolePosObj1);
    BoneField(f, "RolePosObj2", RolePosObj2);
    engine::RefField(f, "fat", fatAt);
    f.Handle(fat);
  }
  void Start() override;
  fromObj RolePosObj1 = fromObj::self;
  fromObj RolePosObj2 = fromObj::self;
  engine::Handle<FindAtkActor> fat;
  // The template's "fat" (an object path); the start takes the finder of its own object.
  engine::ObjectRef fatAt;
};

// An effect's face swap of its attacker: startDelay fixed-rate steps after it starts counting, the
// attacker shows face faceId for changeDuration steps; once per effect.
class ChangeFaceSet : public engine::Cloneable<ChangeFaceSet, FindAtkActor> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("ChangeFaceSet");
    f.Field("faceId", faceId);
    f.Field("startDelay", startDelay);
    f.Field("changeDuration", changeDuration);
  }
  void FixedUpdate() override;
  int faceId = 0;
  int startDelay = 0;
  int changeDuration = 5;
  int startTime = 0;
};

class FindShowActors : public engine::Cloneable<FindShowActors> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("FindShowActors");
    engine::RefField(f, "faa", faaAt);
    f.Handle(faa);
  }
  void Start() override;
  engine::Handle<FindAtkActor> faa;
  // The template's "faa": the object whose anchor finder names the attacker, when faa is unset.
  engine::ObjectRef faaAt;
  // The fight's combatants, never inside an effect's tree: Start fills them again for a copy.
  std::vector<ShowActor*> actorList;
  std::vector<ShowActor*> aliveActorList;
};

class SkillShowPosSet : public engine::Cloneable<SkillShowPosSet> {
 public:
  void Describe(engine::Fields& f) { f.Name("SkillShowPosSet"); }
  void Start() override;
  glm::vec3 pos{0.0f};
};

// The hook a model's tree offers for hits; effect scripts derived from it give it a behaviour.
class DamPlay : public engine::Cloneable<DamPlay> {
 public:
  void Describe(engine::Fields& f) { f.Name("DamPlay"); }
  virtual void PlayDam() {}
};

class FazhenSkill : public engine::Cloneable<FazhenSkill> {
 public:
  // A template names the widgets by their objects' paths below the button.
  void Describe(engine::Fields& f) {
    f.Name("FazhenSkill");
    engine::RefField(f, "rangeValueLab", paths_[0]);
    engine::RefField(f, "skillTexture", paths_[1]);
    engine::RefField(f, "cdLab", paths_[2]);
    engine::RefField(f, "maskSpr", paths_[3]);
    engine::RefField(f, "targetSpr", paths_[4]);
    f.Handles(rangeValueLab, skillTexture, cdLab, maskSpr, targetSpr);
  }
  void SetInfo(int fazhenSkillID);
  void UpdateShowInfo(const fight::RecordAttack& curRecordAttack);
  void SetTargetInfo() {}
  void SetCdTime(int /*cdTime*/) {}

  engine::Handle<toolkit::Label> rangeValueLab;
  engine::Handle<resources::ChangeTexture> skillTexture;
  engine::Handle<toolkit::Label> cdLab;
  engine::Handle<toolkit::Sprite> maskSpr;
  engine::Handle<toolkit::Sprite> targetSpr;

 private:
  // The widgets the template names, taken before the first use (the window sets a button up
  // before it starts).
  void TakeWidgets();
  engine::ObjectRef paths_[5];
};

}  // namespace fightview
