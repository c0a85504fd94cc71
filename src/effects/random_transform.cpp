/*
 * Draws random angles, positions and scales and writes them to the object's transform. The
 * one-time variants do it in Awake, where some replace the value they find and others add to it or
 * multiply it. randomChangeAngle splits its work: FixedUpdate draws and raises bChange, then
 * Update applies the draw through the virtual Turn until changeTime has passed and lowers the
 * flag. The spawner instead works on copies it makes on its ticks.
 */
#include "effects/random_transform.h"

#include "effects/uv_support.h"
#include "engine/object_template.h"
#include "engine/time.h"

namespace effects {

glm::vec3 Bounds3::Draw() const {
  // Separate statements fix the order in which the generator is used; reordering them would change
  // the results of a given random sequence.
  const float x = Rng().Range(xFrom, xTo);
  const float y = Rng().Range(yFrom, yTo);
  const float z = Rng().Range(zFrom, zTo);
  return {x, y, z};
}

void RandomChangeObjAngles::Awake() {
  transform().SetLocalEulerAngles({Rng().Range(bounds.xFrom, bounds.xTo), 0, 0});
}

void RandomChangeObjAnglesY_normal::Awake() {
  transform().SetLocalEulerAngles({0, Rng().Range(bounds.yFrom, bounds.yTo), 0});
}

void RandomChangeObjAnglesXYZ::Awake() { transform().SetLocalEulerAngles(bounds.Draw()); }

void RandomChangeObjAnglesXYZ_add::Awake() {
  transform().SetLocalEulerAngles(transform().localEulerAngles() + bounds.Draw());
}

void RandomChangeObjPosition::Awake() { transform().SetLocalPosition(bounds.Draw()); }

// Moves along the world axes from the present place, so a turned parent does not turn the offset.
void RandomChangeWorldObjPosition::Awake() { transform().Translate(bounds.Draw(), engine::Space::World); }

void RandomChangeObjPosition_add::Awake() {
  pos = transform().localPosition();
  transform().SetLocalPosition(pos + bounds.Draw());
}

void RandomChangeObjPositionUpdate::Update() {
  const float dt = engine::Time::Current().deltaTime();
  if (dt > 0) StartTime += fraq / dt;  // a frame of no time adds nothing
  if (StartTime < fraq) return;
  StartTime = 0;
  Rand();
}

void RandomChangeObjPositionUpdate::Rand() { transform().SetLocalPosition(bounds.Draw()); }

void RandomChangeObjScale::Awake() { transform().SetLocalScale(glm::vec3(Rng().Range(ScaleFrom, ScaleTo))); }

void RandomChangeObjScaleAdd::Awake() {
  // One factor for the three axes keeps the proportions: (2, 1, 1) at 1.5 becomes (3, 1.5, 1.5).
  scaleV = transform().localScale() * Rng().Range(ScaleFrom, ScaleTo);
  transform().SetLocalScale(scaleV);
}

void RandomChangeObjScaleXYZ::Awake() {
  const float x = Rng().Range(max_X, min_X);
  const float y = Rng().Range(max_Y, min_Y);
  const float z = Rng().Range(max_Z, min_Z);
  transform().SetLocalScale({x, y, z});
}

void randomChangeAngle::FixedUpdate() {
  i += 1;
  // i keeps counting while a change runs, so a delay that has passed by then lets the next draw
  // come on the first tick after the change ends.
  if (i < changeDelay || bChange) return;
  i = 0;
  bChange = true;
  addTime = 0;
  // For the turning variant the quotient is a rate: 90 degrees over 0.5 s gives 180 per second,
  // about 90 in total.
  const Bounds3 b{fromAngles.x, toAngles.x, fromAngles.y, toAngles.y, fromAngles.z, toAngles.z};
  // A change time of 0 holds the drawn angles themselves rather than dividing by zero.
  gotoAngles = b.Draw() / (changeTime != 0 ? changeTime : 1.0f);
}

void randomChangeAngle::Update() {
  if (!bChange) return;
  const float dt = engine::Time::Current().deltaTime();
  // Turning before the time check gives even a changeTime of 0 one frame of effect.
  Turn(dt);
  addTime += dt;
  if (addTime >= changeTime) bChange = false;
}

void randomChangeAngle::Turn(float) { transform().SetEulerAngles(gotoAngles); }

void randomChangeAngleLerp::Turn(float frameTime) { transform().Rotate(gotoAngles * frameTime, engine::Space::Self); }

void random_rota_size_bytimes::FixedUpdate() {
  addtime += 1;
  // With cycle 20 and addcycle 100, copies come on ticks 20, 40, 60 and 80; tick 100 already stops
  // here.
  if (addtime >= addcycle) return;
  time += 1;
  if (time < cycle) return;
  time = 0;
  engine::GameObject* original = trail.Get(*this);
  if (!original) return;
  engine::GameObject* copy = engine::Instantiate(*original, &gameObject());
  if (!copy) return;
  copy->SetActive(true);
  copy->transform().SetLocalPosition(glm::vec3(0.0f));
  // The removal is delayed, so the copy is still there for Rand to shape.
  engine::Destroy(copy, 0.9f);
  Rand(*copy);
}

void random_rota_size_bytimes::Rand(engine::GameObject& copy) {
  RotaNow = Rng().Range(RotaMax, RotaMin);
  LocalRotaNow.z = static_cast<float>(RotaNow);
  SizeNow = Rng().Range(SizeMax, SizeMin);
  // x is not written here and keeps its initial 1, so the copy stretches on y and z alone.
  LocalSizeNow.y = LocalSizeNow.z = SizeNow;
  copy.transform().SetLocalScale(LocalSizeNow);
  copy.transform().SetLocalEulerAngles(LocalRotaNow);
}

void RegisterRandomTransformEffects(engine::ComponentTypes& types) {
  types.Register<RandomChangeObjAngles>();
  types.Register<RandomChangeObjAnglesY_normal>();
  types.Register<RandomChangeObjAnglesXYZ>();
  types.Register<RandomChangeObjAnglesXYZ_add>();
  types.Register<RandomChangeObjPosition>();
  types.Register<RandomChangeObjPosition_add>();
  types.Register<RandomChangeWorldObjPosition>();
  types.Register<RandomChangeObjPositionUpdate>();
  types.Register<RandomChangeObjScale>();
  types.Register<RandomChangeObjScaleAdd>();
  types.Register<RandomChangeObjScaleXYZ>();
  types.Register<randomChangeAngle>();
  types.Register<randomChangeAngleLerp>();
  types.Register<random_rota_size_bytimes>();
}

}  // namespace effects
