/*
 * Moves effect objects between the attacker's anchor and a target, and times their destruction.
 * The projectile components read their placed position as the target in Start, jump to the anchor
 * or marker, and derive a speed from distance and duration; Update then steps towards the goal
 * without overshooting. The beam instead rewrites its two line ends at each fixed step.
 * Formation-skill bullets share one static start marker, which must be set before a bullet's Start
 * reads it.
 */
#include "fight/view/fly_obj.h"

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/vector_math.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/show_actor.h"

namespace fightview {

void attackdEffect::Describe(engine::Fields& f) { f.Name("attackdEffect").Handle(showActor); }

namespace {

float Dt() { return engine::Time::Current().deltaTime(); }

// The attacker's anchor of an effect object, through its anchor finder.
engine::Transform* AnchorOf(engine::GameObject& g) { return FightRenderer::Instance().services().AttackAnchor(g); }

float Spread(float noise) {
  // Returning before the draw leaves the random sequence untouched when there is no noise.
  if (noise == 0) return 0;
  return engine::Engine::Current().random().Range(-noise, noise);
}

}  // namespace

void p2pBullet::Start() {
  if (!endObj) endObj = endAt.Get(*this);
  if (!line) line = lineAt.GetComponent<LineRenderer>(*this);
  if (!launchFX) launchFX = launchAt.Get(*this);
  if (LineRenderer* l = line.Get()) {
    // FixedUpdate writes points 0 and 1 and skips the line if it has fewer than two.
    l->SetPositionCount(2);
    l->widthMultiplier += Spread(widthNoise);
  }
  // Resolved again: a random-bone finder picks its bone at its own start.
  if (engine::Transform* a = FightRenderer::Instance().services().ResolveAttackAnchor(gameObject()))
    startObj = &a->gameObject();
  if (engine::GameObject* fx = launchFX.Get()) {
    // Under the effect root the launch effect no longer moves or dies with the beam; its own timer
    // ends it, 20 giving 2 seconds.
    if (engine::GameObject* root = FightRenderer::Instance().EffectManager()) fx->transform().SetParent(&root->transform());
    engine::Destroy(fx, static_cast<float>(launchFXTime) / 10.0f);
  }
}

void p2pBullet::FixedUpdate() {
  engine::GameObject* s = startObj.Get();
  if (LineRenderer* l = line.Get(); l != nullptr && l->positions.size() >= 2) {
    if (s != nullptr) l->positions[0] = s->transform().position();
    if (engine::GameObject* e = endObj.Get()) l->positions[1] = e->transform().position();
  }
  ++startTime;
  // The counter has already been raised here, so a launchFXTime of 20 makes the effect follow on
  // steps 1 to 19.
  if (startTime < launchFXTime && s != nullptr)
    if (engine::GameObject* fx = launchFX.Get()) fx->transform().SetPosition(s->transform().position());
}

void RanBullet::SetDestory(float setSpeed) {
  speed = setSpeed;
  bSet = true;
  // The delay is in tenths of a second: 15 destroys the bullet after 1.5 seconds.
  engine::Destroy(&gameObject(), static_cast<float>(delay) * 0.1f);
}

void RanBullet::Update() {
  if (bSet) transform().SetPosition(transform().position() + transform().forward() * (speed * Dt()));
}

void GoToTarget::Start() {
  engine::Transform& t = transform();
  // The placed position is the destination, so it must be saved before the object jumps to the
  // anchor.
  homePos = t.position();
  ShowActor* atk = FightRenderer::Instance().services().AttackActorOf(gameObject());
  // For an attacker of the other side x and z flip and height stays: (1, 2, 3) becomes (-1, 2,
  // -3).
  if (atk != nullptr && !atk->isMine) offsetStart = {-offsetStart.x, offsetStart.y, -offsetStart.z};
  if (engine::Transform* a = AnchorOf(gameObject())) t.SetPosition(a->position() + offsetStart);
  // A distance of 10 with time 2 gives speed 5; a time of 0 or less gives 0 and avoids the
  // division.
  Speed = time > 0 ? engine::vec::Distance(t.position(), homePos) / time : 0;
  if (EnableLookAt)
    if (ShowActor* target = FightRenderer::Instance().services().TargetActorOf(gameObject()))
      t.LookAt(target->transform());
}

void GoToTarget::Update() {
  engine::Transform& t = transform();
  t.SetPosition(engine::vec::MoveTowards(t.position(), homePos, Speed * Dt()));
  if (!destroyAsked_) {
    destroyAsked_ = true;  // the first request decides
    engine::Destroy(&gameObject(), time);
  }
}

void GoStandToTarget::Start() {
  engine::Transform& t = transform();
  // Saved before the move to the anchor below, which overwrites the placed position.
  TargetPos = t.position();
  engine::Transform* anchor = AnchorOf(gameObject());
  const glm::vec3 from = anchor != nullptr ? anchor->position() : t.position();
  // Both leave from the attacker's anchor; only the pause point differs.
  t.SetPosition(from);
  if (stand_) {
    t.SetLocalPosition(t.localPosition() + standPosLocal);
    // standPos comes in as an offset and becomes a world point here, so a second Start on the same
    // object would add the base twice.
    standPos += t.position();
  } else {
    standPos += TargetPos;
  }
  standPos += glm::vec3(Spread(standPosNoise.x), Spread(standPosNoise.y), Spread(standPosNoise.z));
  Speed1 = flyDuration1 > 0 ? engine::vec::Distance(standPos, from) / flyDuration1 : 0;
  Speed2 = flyDuration2 > 0 ? engine::vec::Distance(standPos, TargetPos) / flyDuration2 : 0;
}

void GoStandToTarget::Update() {
  const float dt = Dt();
  startTime += dt;
  const float t = startTime, d = startDelay, f1 = flyDuration1, s = standDuration, f2 = flyDuration2;
  engine::Transform& tr = transform();
  // With the default durations the first leg runs until 0.5 s, the pause until 1.5 s and the
  // second leg until 2 s. The object is then destroyed at 2 s, or at 2.5 s when stand_ is false.
  if (t >= d && t < d + f1) tr.SetPosition(engine::vec::MoveTowards(tr.position(), standPos, Speed1 * dt));
  else if (t > d + f1 + s && t < d + f1 + s + f2) tr.SetPosition(engine::vec::MoveTowards(tr.position(), TargetPos, Speed2 * dt));
  const float end = d + f1 + s + f2 + (stand_ ? 0.0f : 0.5f);
  if (t >= end && !gameObject().destroyPending()) engine::Destroy(&gameObject());
  // On the target itself there is no direction to look in, hence the comparison first.
  if (stand_ && !engine::vec::Equal(tr.position(), TargetPos)) tr.LookAt(TargetPos);
}

// One handle serves every bullet, and each marker that wakes replaces it, even with an empty one.
engine::Handle<engine::GameObject>& gotoTarget_goskill::goskillStartObj() {
  static engine::Handle<engine::GameObject> start;
  return start;
}

void gotoTarget_goskill::Awake() {
  if (!obj) obj = engine::Handle<engine::GameObject>(objAt.Get(*this));
  goskillStartObj() = obj;
}

void gotoTarget_goskillFly::Start() {
  if (!bullet) bullet = engine::Handle<engine::GameObject>(bulletAt.Get(*this));
  engine::GameObject* b = bullet.Get();
  if (b == nullptr) return;
  b->SetActive(false);
  // The goal is this component's own position, not the bullet's, and is read before the bullet is
  // moved.
  targetPos = transform().position();
  if (engine::GameObject* s = gotoTarget_goskill::goskillStartObj().Get()) b->transform().SetPosition(s->transform().position());
  b->SetActive(true);
  speed = time > 0 ? engine::vec::Distance(b->transform().position(), targetPos) / time : 0;
}

void gotoTarget_goskillFly::Update() {
  engine::GameObject* b = bullet.Get();
  if (b == nullptr) return;
  startPos = b->transform().position();
  b->transform().SetPosition(engine::vec::MoveTowards(startPos, targetPos, speed * Dt()));
  if (!engine::vec::Equal(b->transform().position(), targetPos)) b->transform().LookAt(targetPos);
  // startPos is the position before this step, so the bullet rests on the target until the next
  // Update, which destroys it. After that the null check above ends the work.
  if (engine::vec::Equal(startPos, targetPos)) engine::DestroyImmediate(b);
}

void attackdEffect::SetStart(const glm::vec3& pos) {
  transform().SetLocalPosition(pos);
  engine::Destroy(&gameObject(), 5.0f);
}

void attackdEffect::SetStart(const glm::vec3& pos, float destroyTime) {
  transform().SetPosition(pos);
  engine::Destroy(&gameObject(), destroyTime / 10.0f);
}

// Unlike the other two overloads, this one schedules no destruction; it only stores the count and
// leaves the object inactive.
void attackdEffect::SetStart(const glm::vec3& pos, int destroyTime, ShowActor* sa) {
  showActor = sa;
  transform().SetPosition(pos);
  timeCount = destroyTime;
  startTime = true;
  gameObject().SetActive(false);
}

}  // namespace fightview
