// Flying objects of the attack shows: the record with which a show moves a projectile to its
// target, and the components that effect templates carry to move themselves between attacker
// and target (beams, one-leg and two-leg projectiles, bullets that fly on, formation-skill
// bullets, timed impact effects). All motion is on scaled time: it follows the fight speed and
// stops while the fight is paused. The attacker's anchor comes from the effect's anchor finder
// through the show services; without one, a component starts from where it was placed.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/renderers.h"
#include "engine/template_values.h"

namespace fightview {

class ShowActor;

// A projectile moved by the attack show; `obj` is emptied once it has arrived.
struct FlyObjInstance {
  engine::Handle<engine::GameObject> obj;
  glm::vec3 endPos{0.0f};
  bool moveEnd = false;
  float moveSpeed = 0;
  engine::Handle<ShowActor> targetShowActor;
};

using engine::LineRenderer;

// A beam from the attacker's anchor to an end object, with a launch effect that follows the
// start for `launchFXTime` fixed-rate steps and lives as many tenths of a second.
class p2pBullet : public engine::Cloneable<p2pBullet> {
 public:
  engine::Handle<engine::GameObject> startObj;
  engine::Handle<engine::GameObject> endObj;
  engine::Handle<LineRenderer> line;
  float widthNoise = 30;
  engine::Handle<engine::GameObject> launchFX;
  int launchFXTime = 20;
  int startTime = 0;
  void Start() override;
  void FixedUpdate() override;
  // A template names the end, the line's object and the launch effect by path.
  void Describe(engine::Fields& f) {
    f.Name("p2pBullet").Field("widthNoise", widthNoise).Field("launchFXTime", launchFXTime);
    engine::RefField(f, "endObj", endAt);
    engine::RefField(f, "line", lineAt);
    engine::RefField(f, "launchFX", launchAt);
    f.Handles(startObj, endObj, line, launchFX);
  }
  engine::ObjectRef endAt, lineAt, launchAt;
};

// A bullet that flies on along its forward axis once it has hit, for `delay` tenths of a second.
class RanBullet : public engine::Cloneable<RanBullet> {
 public:
  int delay = 0;
  bool bSet = false;
  float speed = 0;
  void SetDestory(float setSpeed);
  void Update() override;
  void Describe(engine::Fields& f) { f.Name("RanBullet").Field("delay", delay); }
};

// One-leg projectile: from the attacker's anchor (plus an offset, mirrored for the other side)
// to where it was placed, in `time` seconds; then it is destroyed.
class GoToTarget : public engine::Cloneable<GoToTarget> {
 public:
  glm::vec3 homePos{0.0f};
  float time = 1;
  float TimeStart = 0;
  float Speed = 1;
  glm::vec3 offsetStart{0.0f};
  bool EnableLookAt = false;
  bool FinishSelfDestroy = false;
  void Start() override;
  void Update() override;
  void Describe(engine::Fields& f) {
    f.Name("GoToTarget").Field("time", time).Field("offsetStart", offsetStart);
    f.Field("EnableLookAt", EnableLookAt).Field("FinishSelfDestroy", FinishSelfDestroy);
  }

 private:
  bool destroyAsked_ = false;
};

// Two-leg projectile: to a pause point (beside the attacker for GoStandToTarget, beside the
// target for GoStayToTarget), a pause, then to the target; destroyed when the legs are done
// (GoStayToTarget half a second later).
class GoStandToTarget : public engine::Cloneable<GoStandToTarget> {
 public:
  glm::vec3 TargetPos{0.0f};
  float Speed1 = 1;
  float Speed2 = 1;
  glm::vec3 standPos{0.0f};
  glm::vec3 standPosLocal{0.0f};
  glm::vec3 standPosNoise{0.0f};
  float startDelay = 0;
  float flyDuration1 = 0.5f;
  float standDuration = 1;
  float flyDuration2 = 0.5f;
  float startTime = 0;
  void Start() override;
  void Update() override;
  // GoStayToTarget's templates name the pause fields by its own names.
  void Describe(engine::Fields& f) {
    f.Name("GoStandToTarget");
    f.Field(stand_ ? "standPos" : "stayPos", standPos).Field(stand_ ? "standPosNoise" : "stayPosNoise", standPosNoise);
    if (stand_) f.Field("standPosLocal", standPosLocal);
    f.Field("startDelay", startDelay).Field("flyDuration1", flyDuration1);
    f.Field(stand_ ? "standDuration" : "stayDuration", standDuration).Field("flyDuration2", flyDuration2);
  }

 protected:
  // false: GoStayToTarget's rules.
  bool stand_ = true;
};

// Its pause offset `stayPos`, spread `stayPosNoise` and pause `stayDuration` are the fields
// standPos, standPosNoise and standDuration; standPosLocal is not used.
class GoStayToTarget : public engine::Cloneable<GoStayToTarget, GoStandToTarget> {
 public:
  GoStayToTarget() { stand_ = false; }
  void Describe(engine::Fields& f) { f.Name("GoStayToTarget"); }
};

// The start marker of formation-skill bullets: the last one created is where they start. A
// template names the marker by path.
class gotoTarget_goskill : public engine::Cloneable<gotoTarget_goskill> {
 public:
  engine::Handle<engine::GameObject> obj;
  static engine::Handle<engine::GameObject>& goskillStartObj();
  void Awake() override;
  void Describe(engine::Fields& f) {
    f.Name("gotoTarget_goskill");
    engine::RefField(f, "obj", objAt);
    f.Handle(obj);
  }
  engine::ObjectRef objAt;
};

// A formation-skill bullet: from the start marker to where it was placed in `time` seconds.
class gotoTarget_goskillFly : public engine::Cloneable<gotoTarget_goskillFly> {
 public:
  glm::vec3 startPos{0.0f};
  glm::vec3 targetPos{0.0f};
  engine::Handle<engine::GameObject> bullet;
  float time = 0.25f;
  float speed = 0;
  void Start() override;
  void Update() override;
  // A template names the bullet by path.
  void Describe(engine::Fields& f) {
    f.Name("gotoTarget_goskillFly").Field("time", time);
    engine::RefField(f, "bullet", bulletAt);
    f.Handle(bullet);
  }
  engine::ObjectRef bulletAt;
};

// A timed impact effect (and the lock marker's timer).
class attackdEffect : public engine::Cloneable<attackdEffect> {
 public:
  engine::Handle<ShowActor> showActor;
  bool startTime = false;
  int timeCount = 0;
  int timeIndex = 0;
  // Local position; destroyed 5 s later.
  void SetStart(const glm::vec3& pos);
  // World position; destroyed destroyTime / 10 s later.
  void SetStart(const glm::vec3& pos, float destroyTime);
  // Keeps the combatant, world position, and deactivates the object.
  void SetStart(const glm::vec3& pos, int destroyTime, ShowActor* sa);
  void Describe(engine::Fields& f);
};

}  // namespace fightview
