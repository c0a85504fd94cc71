// Components that decide which clips their clip players play, in what order, for how long and
// how fast: the stepped move-and-clip sequence with camera-rig shakes (charactar_AniPlay), fixed
// and random clip players, speed setters, the fight's role-clip trigger, the slowed showcase, a
// switch that follows a clip, the hit hook that clones an object and the map re-check. Whole-number
// delays count fixed-rate ticks; counters rest once nothing more can happen.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/curve.h"
#include "engine/renderers.h"
#include "engine/template_values.h"
#include "fight/view/find_atk_actor.h"

namespace effects {

enum class AniEnmu : int { AniEnmu_Move = 0, AniEnmu_Ani = 1 };

// One step of a charactar_AniPlay.
struct AniInfo {
  AniInfo();
  void Describe(engine::Fields& f);
  int time = 0;
  std::string aniName;
  glm::vec3 startPos{0.0f};
  glm::vec3 endPos{0.0f};
  glm::vec3 StartRota{0, 0, -15};
  glm::vec3 ChangeRota{0.0f};
  float RotaSpeed = 1;
  float speed = 0;
  bool bCurve = false;
  engine::Curve MoveCurve;
  float CurveRunTime = 0;
  AniEnmu aniType = AniEnmu::AniEnmu_Move;
  float aniSpeed = 1;
  std::shared_ptr<const engine::AnimationClip> ShakeAni;
  int ShakeTime = 0;
};

class charactar_AniPlay : public engine::Cloneable<charactar_AniPlay> {
 public:
  void Describe(engine::Fields& f);
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void RunNext();
  void AddShake();
  // The current step, or nullptr before the first and after the last.
  AniInfo* nowPlay() { return state >= 0 && state < static_cast<int>(PlayAni.size()) ? &PlayAni[static_cast<size_t>(state)] : nullptr; }

  engine::ObjectRef Ani;  // the object whose clip player plays the steps' clips and is turned
  std::vector<AniInfo> PlayAni;
  engine::Handle<engine::Animation> ShakeAni;
  int state = -1;
  int startTime = 0;
  int ShakeAddTime = 0;
};

struct ModelAniInfo {
  void Describe(engine::Fields& f) { f.Field("AniName", AniName).Field("PlayTime", PlayTime).Field("PlaySpeed", PlaySpeed); }
  std::string AniName;
  int PlayTime = 0;
  float PlaySpeed = 1;
};

struct SetAniInfo {
  void Describe(engine::Fields& f) { f.Field("speed", speed).Field("AniName", AniName); }
  float speed = 1;
  std::string AniName;
};

// Plays the first listed clip, queues the others behind it, every clip at PlaySpeed.
class PlayAni : public engine::Cloneable<PlayAni> {
 public:
  void Describe(engine::Fields& f) { f.Name("PlayAni").Field("aniList", aniList).Handle(ani).Field("PlaySpeed", PlaySpeed); }
  void Start() override;
  std::vector<std::string> aniList;
  engine::Handle<engine::Animation> ani;
  float PlaySpeed = 1;
};

// Plays each entry for its PlayTime ticks, then the next, and stops counting after the last.
class PlayModelAni : public engine::Cloneable<PlayModelAni> {
 public:
  void Describe(engine::Fields& f);
  void Start() override;
  void FixedUpdate() override;
  void PlayAni();
  std::vector<ModelAniInfo> aniList;
  engine::Handle<engine::Animation> ani;
  int NowInfo = 0;
  std::string NowAni;
  int NowTime = 0;
  bool bPlay = false;
};

// One of three clips by the shown combatant's position (left, middle, right; mirrored for 6 to 11).
class playAniByPos : public engine::Cloneable<playAniByPos> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("playAniByPos");
    engine::RefField(f, "faa", faa);
    engine::RefField(f, "Ani", Ani);
    f.Field("aniL", aniL).Field("aniM", aniM).Field("aniR", aniR);
  }
  void Start() override;
  engine::ObjectRef faa, Ani;
  std::string aniL, aniM, aniR;
};

// Every [minTime, maxTime) ticks: back to the start, a new random offset and size, the clip again.
class PlayRandAni : public engine::Cloneable<PlayRandAni> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("PlayRandAni").Field("minTime", minTime).Field("maxTime", maxTime);
    engine::RefField(f, "playAni", playAni);
    f.Field("minDisY", minDisY).Field("maxDisY", maxDisY).Field("minDisZ", minDisZ).Field("maxDisZ", maxDisZ);
    f.Field("miniScale", miniScale).Field("maxScale", maxScale);
  }
  void Start() override;
  void FixedUpdate() override;
  int minTime = 0, maxTime = 0;
  engine::ObjectRef playAni;
  float minDisY = 0, maxDisY = 0, minDisZ = 0, maxDisZ = 0, miniScale = 1, maxScale = 1;
  int playTime = 0, addTime = 0;
  glm::vec3 startpos{0.0f}, pos{0.0f}, startSize{1.0f}, size{1.0f};

 private:
  void Place();
};

class playRandAniClip : public engine::Cloneable<playRandAniClip> {
 public:
  void Describe(engine::Fields& f) { f.Name("playRandAniClip").Handle(ani).Field("aniClips", aniClips); }
  void Start() override;
  engine::Handle<engine::Animation> ani;
  std::vector<std::string> aniClips;
};

class random_time_playAni : public engine::Cloneable<random_time_playAni> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("random_time_playAni").Field("aniName", aniName);
    engine::RefListField(f, "AniObj", AniObj);
    f.Field("MinDelay", MinDelay).Field("MaxDelay", MaxDelay).Field("i", i).Field("Delay", Delay);
  }
  void Start() override;
  void FixedUpdate() override;
  std::string aniName;
  std::vector<engine::ObjectRef> AniObj;
  int MinDelay = 0, MaxDelay = 0, i = 0, Delay = 0;
};

class randomAniSpeed : public engine::Cloneable<randomAniSpeed> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("randomAniSpeed").Handle(ani).Field("PlaySpeed", PlaySpeed);
    f.Field("PlaySpeedMin", PlaySpeedMin).Field("PlaySpeedMax", PlaySpeedMax);
  }
  void Start() override;
  engine::Handle<engine::Animation> ani;
  float PlaySpeed = 1, PlaySpeedMin = 0, PlaySpeedMax = 0;
};

class AniPlay_GameSpeed : public engine::Cloneable<AniPlay_GameSpeed> {
 public:
  void Describe(engine::Fields& f) { f.Name("AniPlay_GameSpeed").Field("animationSpeed", animationSpeed); }
  void Start() override;
  float animationSpeed = 0.5f;
};

class FBX_AniClipSpeed : public engine::Cloneable<FBX_AniClipSpeed> {
 public:
  void Describe(engine::Fields& f);
  void Start() override;
  std::vector<SetAniInfo> Anis;
};

// Marks a role model that a RoleAniSpeedSlower slows.
class RoleObjc : public engine::Cloneable<RoleObjc> {
 public:
  void Describe(engine::Fields& f) { f.Name("RoleObjc"); }
};

// A showcase of role models: detail groups off, a shadow under each direct child, marked models
// at half speed playing "stand01".
class RoleAniSpeedSlower : public engine::Cloneable<RoleAniSpeedSlower> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("RoleAniSpeedSlower");
    engine::RefField(f, "shadowObj", shadowObj);
    f.Handles(RoleObjCList, lodList, RoleObj, AllRoleAnis);
  }
  void Start() override;
  engine::ObjectRef shadowObj;
  std::vector<engine::Handle<RoleObjc>> RoleObjCList;
  std::vector<engine::Handle<engine::LODGroup>> lodList;
  std::vector<engine::Handle<engine::GameObject>> RoleObj;
  std::vector<engine::Handle<engine::Animation>> AllRoleAnis;
};

// Delay ticks after it starts counting, the attacker's or the shown combatant's role clip player
// cross-fades to aniName (and, with loopPlay, again every tick for loopPlayTime ticks).
class roleAniPlay : public engine::Cloneable<roleAniPlay> {
 public:
  enum class ActorSelection : int { AtkActorObj = 0, ShowActorObj = 1 };
  void Describe(engine::Fields& f) {
    f.Name("roleAniPlay");
    engine::RefField(f, "fat", fat);
    f.Field("roleSelect", roleSelect_).Field("Delay", Delay).Field("aniName", aniName);
    f.Field("loopPlay", loopPlay).Field("loopPlayTime", loopPlayTime);
  }
  void Start() override { play = true; }
  void FixedUpdate() override;
  ActorSelection roleSelect() const { return static_cast<ActorSelection>(roleSelect_); }
  engine::ObjectRef fat;
  int Delay = 0;
  std::string aniName = "stand";
  bool loopPlay = false;
  int loopPlayTime = 10;
  int start = 0, start2 = 0;
  bool play = false;

 private:
  int roleSelect_ = 0;
};

// Obj1 shows (and Obj2 hides) while the clip aniClipName1 plays, and the reverse.
class AniClipPlayingTestOpen : public engine::Cloneable<AniClipPlayingTestOpen> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("AniClipPlayingTestOpen").Handle(Ani).Field("aniClipName1", aniClipName1);
    engine::RefListField(f, "Obj1", Obj1);
    engine::RefListField(f, "Obj2", Obj2);
    f.Field("open", open);
  }
  void Start() override;
  void FixedUpdate() override;
  engine::Handle<engine::Animation> Ani;
  std::string aniClipName1;
  std::vector<engine::ObjectRef> Obj1, Obj2;
  bool open = false;
};

// On each hit of the combatant: one more shown clone of OpenObj under its own object.
class SetActiveByAniClip : public engine::Cloneable<SetActiveByAniClip, fightview::DamPlay> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("SetActiveByAniClip");
    engine::RefField(f, "OpenObj", OpenObj);
    f.Handle(copyObj);
  }
  void PlayDam() override;
  engine::ObjectRef OpenObj;
  engine::Handle<engine::GameObject> copyObj;
};

// When its clips set bChange: the fight map picks up its extra-scene script again.
class ChangeLayerSpeed : public engine::Cloneable<ChangeLayerSpeed> {
 public:
  void Describe(engine::Fields& f) { f.Name("ChangeLayerSpeed").Field("bChange", bChange); }
  void Update() override;
  bool bChange = false;
};

// Holds a clip name and a target object for the template; no behaviour of its own.
class AnimationReversePlay : public engine::Cloneable<AnimationReversePlay> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("AnimationReversePlay").Field("AniName", _aniName);
    engine::RefField(f, "AniObj", _aniObj);
  }
  const std::string& AniName() const { return _aniName; }
  void SetAniName(std::string name) { _aniName = std::move(name); }
  engine::GameObject* AniObj() { return _aniObj.Get(*this); }
  void SetAniObj(engine::GameObject* obj) { _aniObj = engine::ObjectRef(obj); }

 private:
  std::string _aniName;
  engine::ObjectRef _aniObj;
};

}  // namespace effects
