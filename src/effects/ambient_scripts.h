// The little life that scene and effect templates bring along: a creature with a weighted
// stand / run / attack / idle machine and its quake, flag and laser props (LalabyAI), a strolling
// creature, bobbing and swinging figures, tumbling ghosts, a wandering broom, stretching feelers,
// companion clips of a running boss, a timed chain of bursts, bridge parallax and the pieces of
// a cat's grab effect. No other code calls them; each runs from its own engine steps with its
// template's values and skips what a missing reference would need.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "effects/rotation_scripts.h"
#include "engine/animation.h"
#include "engine/renderers.h"
#include "engine/template_values.h"

namespace effects {

// The state number is 0 for stand, 1 for run, 2 for attack and 3 for idle. FixedUpdate ends a
// stand, Update ends the other three, and both do so by calling Next.
class LalabyAI : public engine::Cloneable<LalabyAI> {
 public:
  // Lists what a template can set. Working values such as state, startTime and the two sums are
  // left out, as Start and Next produce them.
  void Describe(engine::Fields& f) {
    f.Name("LalabyAI").Field("ActPer", ActPer).Field("AtkPer", AtkPer);
    engine::RefField(f, "Actor", Actor);
    f.Field("MaxDis", MaxDis).Field("MinDis", MinDis).Field("standTime", standTime).Field("runSpeed", runSpeed);
    engine::RefField(f, "laser", laser);
    engine::RefField(f, "laserA", laserA);
    engine::RefField(f, "laserB", laserB);
    engine::RefField(f, "laserAni", laserAni);
    engine::RefField(f, "Flag1", Flag1);
    engine::RefField(f, "Flag2", Flag2);
    engine::RefField(f, "Atk3Ani", Atk3Ani);
    engine::RefField(f, "QuakeAni1", QuakeAni1);
    engine::RefField(f, "QuakeAni3", QuakeAni3);
    f.Handle(ActorAni);
  }
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  // The next action, drawn by the weights.
  void Next();

  std::vector<int> ActPer;  // weights of stand, run, attack, idle (missing ones weigh 0)
  std::vector<int> AtkPer;  // weights of attack 1, 2, 3
  engine::ObjectRef Actor;
  // Limits of the actor's local z. MinDis must lie below MaxDis, or a run would end on its first
  // frame.
  float MaxDis = 0, MinDis = 0;
  // In fixed ticks, not seconds.
  int standTime = 0;
  float runSpeed = 10;
  engine::ObjectRef laser, laserA, laserB, laserAni, Flag1, Flag2, Atk3Ani, QuakeAni1, QuakeAni3;
  engine::Handle<engine::Animation> ActorAni;
  // Counts ticks of the current stand; Next sets it back to 0 when a stand begins.
  int startTime = 0;
  int atktype = 1;
  int state = 0;
  // Sums of the weights, taken once in Start, and the upper ends of the two draws in Next.
  int AllPer = 0, AllAtkPer = 0;

 private:
  int Weight(int i) const;
  int AtkWeight(int i) const;
  void Show(engine::ObjectRef& ref, bool on);
  void PlayOn(engine::ObjectRef& ref, const char* clip);  // nullptr: the default clip
};

// State 0 stays and state 1 walks. FixedUpdate turns a stay into a walk and Update turns it back,
// so only one of them acts at a time.
class MonkeyAI : public engine::Cloneable<MonkeyAI> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("MonkeyAI").Handle(Ani).Field("MoveDis", MoveDis).Field("MoveSpeed", MoveSpeed);
    f.Field("StayTimeFrom", StayTimeFrom).Field("StayTimeTo", StayTimeTo);
  }
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  engine::Handle<engine::Animation> Ani;
  // MoveDis is the farthest a target may lie from the home point, MoveSpeed is in units per second
  // and the stay limits are in ticks.
  int MoveDis = 200, MoveSpeed = 300, StayTimeFrom = 0, StayTimeTo = 20;
  // TargetPos is a world x, while StartPos is added to the camera's x to find the home point.
  int StayTime = 0, StartPos = 0, TargetPos = 0, state = 0, startTime = 0, width = 0;
  bool bLeft = false;
};

// One class holds two motions, and the draw in Start decides which set of limits applies: the
// Trans fields for bobbing, the Rota fields for swinging.
class people : public engine::Cloneable<people> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("people").Field("MinTransSpeed", MinTransSpeed).Field("MaxTransSpeed", MaxTransSpeed);
    f.Field("MinTransHeight", MinTransHeight).Field("MaxTransHeight", MaxTransHeight);
    f.Field("MinRotaSpeed", MinRotaSpeed).Field("MaxRotaSpeed", MaxRotaSpeed);
    f.Field("MinRotaEuler", MinRotaEuler).Field("MaxRotaEuler", MaxRotaEuler);
  }
  void Start() override;
  void Update() override;
  int MinTransSpeed = 100, MaxTransSpeed = 200, MinTransHeight = 100, MaxTransHeight = 200;
  int MinRotaSpeed = 100, MaxRotaSpeed = 200, MinRotaEuler = 45, MaxRotaEuler = 60;
  // The sign of MoveSpeed is the current direction. Height is the limit on both sides of zero, so
  // it has to be positive.
  int type = 0, MoveSpeed = 100, Height = 100;
};

class GhostFly : public engine::Cloneable<GhostFly> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("GhostFly").Field("SizeMin", SizeMin).Field("SizeMax", SizeMax).Field("RotaMin", RotaMin);
    f.Field("RotaMax", RotaMax).Field("RotaSpeedMin", RotaSpeedMin).Field("RotaSpeedMax", RotaSpeedMax);
  }
  void Start() override;
  void Update() override;
  // RotaMin and RotaMax bound the length of one turn in degrees, where a negative draw turns the
  // other way. The speeds are in degrees per second.
  float SizeMin = 1, SizeMax = 2, RotaMin = -180, RotaMax = 180, RotaSpeedMin = 100, RotaSpeedMax = 200;
  // RotaSpeed is drawn once in Start; Rota is drawn anew after each finished turn.
  float RotaSpeed = 0, Rota = 0;

 private:
  void Resize();
};

class broomMove : public engine::Cloneable<broomMove> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("broomMove").Field("MinPosX", MinPosX).Field("MaxPosX", MaxPosX).Field("MinPosZ", MinPosZ);
    f.Field("MaxPosZ", MaxPosZ).Field("speed", speed);
  }
  void Start() override;
  void Update() override { change(); }
  void change();
  // Bounds of the target in the parent's space, since change() works on the local position.
  int MinPosX = 0, MaxPosX = 0, MinPosZ = 0, MaxPosZ = 0;
  float speed = 0;
  // PosNow is the target being approached, not the present position.
  glm::vec3 PosStart{0.0f}, PosNow{0.0f};
  // True while a target is being approached; false makes the next change() draw one.
  bool move = false;
};

class ball_feeler : public engine::Cloneable<ball_feeler> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("ball_feeler").Field("changTimeFrom", changTimeFrom).Field("changTimeTo", changTimeTo);
    f.Field("AngleXFrom", AngleXFrom).Field("AngleXTo", AngleXTo).Field("LengthFrom", LengthFrom);
    f.Field("LengthTo", LengthTo).Field("WidthFrom", WidthFrom).Field("WidthTo", WidthTo);
    engine::RefField(f, "mesh", mesh);
    f.Field("AlphaChangeSpeed", AlphaChangeSpeed).Field("UhangeSpeed", UhangeSpeed);
  }
  void Start() override;
  void FixedUpdate() override;
  void random();
  void setValue();
  // Limits of a cycle's length in fixed ticks.
  int changTimeFrom = 0, changTimeTo = 0;
  float AngleXFrom = 0, AngleXTo = 0, LengthFrom = 0, LengthTo = 0, WidthFrom = 0, WidthTo = 0;
  engine::ObjectRef mesh;  // the object of the mesh renderer
  float AlphaChangeSpeed = 1, UhangeSpeed = 1;
  // TimeNow counts up to changTime, and both start over together at a new cycle.
  int changTime = 0, TimeNow = 0;
  float AngleXNow = 0, LengthNow = 0, WidthNow = 0;
  // This object's own copy of the material, so fading one feeler leaves others with the same
  // material as they are. Empty when the mesh object or its renderer is missing.
  std::shared_ptr<engine::Material> Mate;
  // Kept here and written back whole, so the fade changes alpha and keeps the tint read in Start.
  glm::vec4 MateColor{1.0f};
  glm::vec2 offect{0.0f};
  // The resting angles saved in Start, to which each drawn angle is added.
  glm::vec3 localEulerAngles{0.0f};
};

class BossMove : public engine::Cloneable<BossMove> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("BossMove");
    engine::RefField(f, "BossActor", BossActor);
    engine::RefListField(f, "Playani", Playani);
    f.Field("bMove", bMove);
  }
  void FixedUpdate() override;
  engine::ObjectRef BossActor;
  std::vector<engine::ObjectRef> Playani;
  // The running state last passed on to the companions. A template value of true leaves them alone
  // until the boss is first found not running.
  bool bMove = false;
};

class BreakGuid : public engine::Cloneable<BreakGuid> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("BreakGuid");
    engine::RefListField(f, "Part", Part);
    f.Field("PlayTime", PlayTime);
    engine::RefField(f, "PlayAni", PlayAni);
    engine::RefField(f, "PlayAni2", PlayAni2);
  }
  void Start() override;
  void FixedUpdate() override;
  std::vector<engine::ObjectRef> Part;  // objects of the particle systems
  // Gaps in ticks from one burst to the next, the first counted from the start of the chain. An
  // empty list switches the chain off.
  std::vector<int> PlayTime;
  engine::ObjectRef PlayAni, PlayAni2;
  // StartTime is the tick within the chain, AllCount the tick to pass next and Count the index of
  // the next burst.
  int StartTime = 0, AllCount = 0, Count = 0;

 private:
  void PlayBoth(bool restart);
};

class BridgeMove : public engine::Cloneable<BridgeMove> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("BridgeMove").Field("MaxDis", MaxDis).Field("MaxX", MaxX).Field("mMoveType", mMoveType);
    f.Handle(CamObj);
  }
  void Start() override;
  void Update() override;
  // MaxDis is the camera distance at which the shift reaches its full size, MaxX.
  float MaxDis = 256, MaxX = 0.04f;
  int mMoveType = 0;  // a MoveType
  // MyPos keeps the two axes that are not moved at the place they had in Start.
  glm::vec3 ParentPos{0.0f}, MyPos{0.0f};
  engine::Handle<engine::GameObject> CamObj;
};

// Unlike BridgeMove, it moves a list of other objects, always along x, and gives the two sides
// separate limits.
class BridgeMove1 : public engine::Cloneable<BridgeMove1> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("BridgeMove1").Field("MaxDis", MaxDis).Field("MaxX", MaxX).Field("MinX", MinX);
    engine::RefListField(f, "ChildObjs", ChildObjs);
    f.Handle(CamObj);
  }
  void Start() override;
  void Update() override;
  float MaxDis = 256, MaxX = 0.04f, MinX = -0.04f;
  std::vector<engine::ObjectRef> ChildObjs;
  engine::Handle<engine::GameObject> CamObj;
};

// The From and To fields bound each copy's place. The fields ending in "now", with trailTime and
// trailStartWidth, hold the draws of the latest copy only.
class cat_grabs : public engine::Cloneable<cat_grabs> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("cat_grabs");
    engine::RefField(f, "GrabObject", GrabObject);
    engine::RefField(f, "Root", Root);
    f.Field("ColorName", ColorName);
    engine::ColorListField(f, "Colors", Colors);
    f.Field("Num", Num).Field("Xfrom", Xfrom).Field("Xto", Xto).Field("Yfrom", Yfrom).Field("Yto", Yto);
    f.Field("Zfrom", Zfrom).Field("Zto", Zto).Field("trailTimeMax", trailTimeMax).Field("trailTimeMin", trailTimeMin);
    f.Field("trailStartWidthMax", trailStartWidthMax).Field("trailStartWidthMin", trailStartWidthMin);
  }
  void Start() override;
  engine::ObjectRef GrabObject, Root;
  std::string ColorName;
  std::vector<glm::vec4> Colors;
  int Num = 1;
  float Xfrom = 0, Xto = 0, Yfrom = 0, Yto = 0, Zfrom = 0, Zto = 0, trailTimeMax = 0.6f, trailTimeMin = 0.3f;
  int trailStartWidthMax = 20, trailStartWidthMin = 50;
  float Xnow = 0, Ynow = 0, Znow = 0, trailTime = 0;
  int trailStartWidth = 0;
};

// The mesh outlines take the colour through "_Color" and the line through "_TintColor", so the
// materials must have those properties.
class CatChangeColor : public engine::Cloneable<CatChangeColor> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("CatChangeColor");
    engine::ColorListField(f, "Colors", Colors);
    engine::RefListField(f, "OutLines", OutLines);
    engine::RefField(f, "Line", Line);
  }
  void Start() override;
  std::vector<glm::vec4> Colors;
  std::vector<engine::ObjectRef> OutLines;  // objects of the mesh renderers
  engine::ObjectRef Line;                   // object of the line renderer
};

class catgrab_status : public engine::Cloneable<catgrab_status> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("catgrab_status");
    engine::RefField(f, "fatherObj", fatherObj);
    f.Field("height", height).Field("ZOffSet", ZOffSet).Field("widthfrom", widthfrom).Field("widthto", widthto);
  }
  void Start() override;
  engine::ObjectRef fatherObj;
  // height is the vertical reach of the line. ZOffSet, despite its letter, shifts the end along x.
  int height = 0, ZOffSet = 0, widthfrom = 0, widthto = 0;
  int width = 0;
};

class cat_grab_trim : public engine::Cloneable<cat_grab_trim> {
 public:
  void Describe(engine::Fields& f) { f.Name("cat_grab_trim").Field("Rota", Rota); }
  // Sets world angles once, so a turned parent does not change the result at that moment.
  void Start() override { transform().SetEulerAngles(Rota); }
  glm::vec3 Rota{0.0f};
};

}  // namespace effects
