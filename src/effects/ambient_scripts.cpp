/*
 * Runs small ambient behaviours as engine components, each a machine of its own that shares little
 * with the others beyond the helpers at the top. Where a class has a Start, it must run before the
 * steps, since it fills the handles, sums and first draws they read. Update moves things by frame
 * time, while FixedUpdate counts ticks for stays, bursts and fades. The two creatures pass control
 * between these steps through a state number, so a step acts only in the states it owns. The grab
 * classes do their work once, in Start. References may resolve to nothing, and the null checks
 * then skip that part.
 */
#include "effects/ambient_scripts.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/object_template.h"
#include "engine/random.h"
#include "engine/time.h"

namespace effects {

namespace {

// Code reached from Update uses FrameTime and code in FixedUpdate uses TickLength, which keeps
// speeds per second in both.
float FrameTime() { return engine::Time::Current().deltaTime(); }
float TickLength() { return engine::Time::Current().fixedDeltaTime(); }
engine::Random& Rng() { return engine::Random::Current(); }

// The reference is resolved on behalf of the owner component. Every caller tests the result for
// null before using it.
engine::Animation* Player(engine::ObjectRef& ref, const engine::Component& owner) {
  return ref.GetComponent<engine::Animation>(owner);
}

engine::GameObject* MainCameraObject() {
  engine::Camera* c = engine::Camera::main();
  return c != nullptr ? &c->gameObject() : nullptr;
}

// A float cut toward zero to a whole number, within int range.
int Whole(float v) {
  // Casting NaN, an infinity or a float beyond int range to int is undefined behaviour, so the
  // first two become 0 and the rest is clamped. 7.9 gives 7 and -7.9 gives -7.
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -2.0e9f, 2.0e9f));
}

// The renderer's own copy of its material; nullptr without one.
std::shared_ptr<engine::Material> OwnCopy(engine::Renderer* r) { return r != nullptr ? r->material() : nullptr; }

}  // namespace

// ---- LalabyAI ----

int LalabyAI::Weight(int i) const { return i < static_cast<int>(ActPer.size()) ? ActPer[static_cast<size_t>(i)] : 0; }
// A short list gives 0 here, which lets Start and Next ask for fixed indexes without looking at
// the list's size.
int LalabyAI::AtkWeight(int i) const { return i < static_cast<int>(AtkPer.size()) ? AtkPer[static_cast<size_t>(i)] : 0; }

void LalabyAI::Show(engine::ObjectRef& ref, bool on) {
  if (engine::GameObject* g = ref.Get(*this)) g->SetActive(on);
}

void LalabyAI::PlayOn(engine::ObjectRef& ref, const char* clip) {
  engine::Animation* a = Player(ref, *this);
  if (a == nullptr) return;
  if (clip != nullptr) a->Play(clip);
  else a->Play();
}

// The order matters: Next plays on ActorAni and draws against AllPer and AllAtkPer, so the handle
// and both sums must be ready before the first call. The sums are not refreshed later, so a change
// to the weights at run time would also need new sums.
void LalabyAI::Start() {
  if (engine::GameObject* actor = Actor.Get(*this))
    ActorAni = engine::Handle<engine::Animation>(actor->GetComponentInChildren<engine::Animation>());
  AllPer = Weight(0) + Weight(1) + Weight(2) + Weight(3);
  AllAtkPer = AtkWeight(0) + AtkWeight(1) + AtkWeight(2);
  Next();
  if (engine::GameObject* atk3 = Atk3Ani.Get(*this)) OwnCopy(atk3->GetComponent<engine::MeshRenderer>());
}

void LalabyAI::Next() {
  // Props of the previous action are stopped and hidden first, whatever it was, so each branch
  // below only has to turn on what it needs.
  for (engine::ObjectRef* a : {&QuakeAni1, &QuakeAni3, &laserAni})
    if (engine::Animation* p = Player(*a, *this)) p->Stop();
  for (engine::ObjectRef* o : {&laser, &laserA, &laserB, &Flag1, &Flag2}) Show(*o, false);
  engine::Animation* actorAni = ActorAni.Get();
  auto play = [&](const std::string& clip) {
    if (actorAni != nullptr) actorAni->Play(clip);
  };
  engine::GameObject* actor = Actor.Get(*this);
  // One draw is compared with running sums of the weights. With ActPer 10, 50, 30, 10 the sum is
  // 100: 0 to 9 stands, 10 to 59 runs, 60 to 89 attacks and the rest idles. A weight of 0 makes
  // its band empty.
  const int r = Rng().Range(0, AllPer);
  if (r < Weight(0)) {
    state = 0;
    play("stand");
    startTime = 0;
  } else if (r < Weight(0) + Weight(1)) {
    play("run");
    if (actor != nullptr) {
      engine::Transform& t = actor->transform();
      // The heading changes only when the last run ended outside the limits; inside them the actor
      // keeps the way it faced. Update moves it along its own z axis, so this turn is what brings
      // it back.
      if (t.localPosition().z > MaxDis) {
        t.SetLocalEulerAngles({0, 180, 0});
        // The mirrored x scale and the half turn together take a point (1, 0, 1) to (1, 0, -1):
        // forward is reversed, while the side that faced +x still does.
        t.SetLocalScale({-1, 1, 1});
      } else if (t.localPosition().z < MinDis) {
        t.SetLocalEulerAngles({0, 0, 0});
        t.SetLocalScale({1, 1, 1});
      }
    }
    PlayOn(QuakeAni1, "earthquake_2");
    PlayOn(QuakeAni3, "earthquake_1");
    state = 1;
  } else if (r < Weight(0) + Weight(1) + Weight(2)) {
    // A second draw picks the attack in the same way. With AtkPer 50, 30, 20, a draw of 60 is past
    // 50 but below 80, so attack 2 is chosen.
    const int c = Rng().Range(0, AllAtkPer);
    startTime = 0;
    int attack = 3;
    if (c < AtkWeight(0)) {
      Show(Flag1, true);
      attack = 1;
    } else if (c < AtkWeight(0) + AtkWeight(1)) {
      Show(Flag2, true);
      PlayOn(QuakeAni1, "earthquake_4");
      PlayOn(QuakeAni3, "earthquake_3");
      attack = 2;
    } else {
      Show(laser, true);
      // The comparison is exact and matches the zero angles that the run branch sets for the
      // unturned heading. A turned actor, or none, gets laserB.
      const bool facingZero = actor != nullptr && actor->transform().localEulerAngles() == glm::vec3(0.0f);
      Show(facingZero ? laserA : laserB, true);
      PlayOn(QuakeAni3, "earthquake_5");
      PlayOn(Atk3Ani, nullptr);
      PlayOn(laserAni, nullptr);
    }
    atktype = attack;
    // The clip name is built from the number, so attack 2 plays "att02". Update waits for this
    // clip to end.
    play("att0" + std::to_string(attack));
    state = 2;
  } else {
    play("idle");
    state = 3;
  }
}

// Attack and idle last as long as the actor's clip plays, so their clips must end by themselves to
// let the machine move on. Without an Animation the test holds at once, and a new action is drawn
// in each frame until a stand or a run comes up. A run ends on the first frame past either limit.
void LalabyAI::Update() {
  if (state == 2 || state == 3) {
    engine::Animation* a = ActorAni.Get();
    if (a == nullptr || !a->isPlaying()) Next();
  } else if (state == 1) {
    engine::GameObject* actor = Actor.Get(*this);
    if (actor == nullptr) return;
    actor->transform().Translate({0, 0, runSpeed * FrameTime()}, engine::Space::Self);
    const float z = actor->transform().localPosition().z;
    if (z > MaxDis || z < MinDis) Next();
  }
}

void LalabyAI::FixedUpdate() {
  if (state != 0) return;
  // The count starts at 0 and must exceed standTime: with 50, the stand ends on the 51st tick.
  if (++startTime > standTime) Next();
}

// ---- MonkeyAI ----

void MonkeyAI::Start() {
  Ani = engine::Handle<engine::Animation>(GetComponentInChildren<engine::Animation>());
  // The starting x is kept as a whole number and later serves as an offset from the camera, not as
  // a fixed place in the world.
  StartPos = Whole(transform().position().x);
  if (engine::Animation* a = Ani.Get()) a->Play("stand01");
  // The orthographic size is half the view's height, so this is the full height in whole units.
  // Without a main camera it stays 0.
  if (engine::Camera* c = engine::Camera::main()) width = 2 * Whole(c->orthographicSize);
}

// The stay is counted after its check, so that the first walk (StayTime 0) starts on the second tick.
void MonkeyAI::FixedUpdate() {
  if (state != 0) return;
  // With a StayTime of 20 the count climbs from 0 to 21 over 21 ticks, and the walk starts on the
  // 22nd.
  if (startTime <= StayTime) {
    ++startTime;
    return;
  }
  state = 1;
  startTime = 0;
  engine::GameObject* cam = MainCameraObject();
  const int camX = cam != nullptr ? Whole(cam->transform().position().x) : 0;
  // The home point moves with the camera. With the camera at 1000, a width of 640 and a StartPos
  // of 700, it lies at 1060.
  const float edge = static_cast<float>(camX - width + StartPos);
  const float x = transform().position().x;
  if (x > edge) {
    transform().SetLocalEulerAngles({0, 180, 0});
    transform().SetLocalScale({-1, 1, 1});
    // The target is drawn on the far side of the home point, so each walk crosses or reaches it
    // and the next one turns back. In the example above, a creature at 1100 gets a target from 860
    // up to 1060. Exactly on the home point neither branch runs, and the old heading and target
    // stay.
    TargetPos = camX - width + Rng().Range(StartPos - MoveDis, StartPos);
    bLeft = true;
  } else if (x < edge) {
    transform().SetLocalEulerAngles({0, 0, 0});
    transform().SetLocalScale({1, 1, 1});
    TargetPos = camX - width + Rng().Range(StartPos, StartPos + MoveDis);
    bLeft = false;
  }
  if (engine::Animation* a = Ani.Get()) a->Play("run00");
}

void MonkeyAI::Update() {
  if (state != 1) return;
  // It faces left by its turn of 180 degrees, so its own x axis is the way it walks.
  transform().Translate({static_cast<float>(MoveSpeed) * FrameTime(), 0, 0}, engine::Space::Self);
  const float x = transform().position().x;
  // The test depends on the heading because a frame's step can jump over the target; equality
  // would miss it.
  if ((bLeft && x < static_cast<float>(TargetPos)) || (!bLeft && x > static_cast<float>(TargetPos))) {
    state = 0;
    if (engine::Animation* a = Ani.Get()) a->Play("stand01");
    StayTime = Rng().Range(StayTimeFrom, StayTimeTo);
  }
}

// ---- people ----

void people::Start() {
  // The type is fixed for the object's life: 1 swings and 0 bobs. MoveSpeed and Height then change
  // their units with it, degrees for a swing and distance for a bob.
  type = Rng().Range(0, 2);
  if (type == 1) {
    MoveSpeed = Rng().Range(MinRotaSpeed, MaxRotaSpeed);
    Height = Rng().Range(MinRotaEuler, MaxRotaEuler);
  } else {
    MoveSpeed = Rng().Range(MinTransSpeed, MaxTransSpeed);
    Height = Rng().Range(MinTransHeight, MaxTransHeight);
  }
}

// Both motions reverse by flipping the sign of MoveSpeed. The flip also asks for the direction
// that leads outward, so a figure still past its limit on the next frame does not flip again and
// get stuck there.
void people::Update() {
  const float step = static_cast<float>(MoveSpeed) * FrameTime();
  if (type == 0) {
    transform().Translate({0, step, 0}, engine::Space::Self);
    const float y = transform().localPosition().y;
    if ((MoveSpeed >= 1 && y > static_cast<float>(Height)) || (MoveSpeed < 0 && y < -static_cast<float>(Height)))
      MoveSpeed = -MoveSpeed;
    return;
  }
  transform().Rotate({step, 0, 0}, engine::Space::Self);
  const float a = transform().localEulerAngles().x;
  // Angles are read as 0 to 360, so a swing below zero shows up near 360. With a Height of 45, the
  // free range is 0 to 45 and 315 to 360; 50 reverses a positive speed and 310 a negative one.
  if (a <= static_cast<float>(Height) || a >= 360.0f - static_cast<float>(Height)) return;
  if ((MoveSpeed >= 1 && a < 180) || (MoveSpeed < 0 && a > 180)) MoveSpeed = -MoveSpeed;
}

// ---- GhostFly ----

void GhostFly::Resize() {
  const float r = Rng().Range(SizeMin, SizeMax);
  // Only y and z follow the draw, with y at 0.4 of z: a draw of 2 gives the scale 1, 0.8, 2.
  transform().SetLocalScale({1, 0.4f * r, r});
}

void GhostFly::Start() {
  RotaSpeed = Rng().Range(RotaSpeedMin, RotaSpeedMax);
  Resize();
}

// Rota holds the degrees still to turn, with the sign as direction, and each step takes it toward
// zero. At 150 degrees per second and frames of 0.02 seconds a step is 3, so a Rota of 90 lasts 30
// frames. Reaching or crossing zero gives a new size and a new turn; as Rota starts at 0, the
// first frame already does so.
void GhostFly::Update() {
  const float step = (Rota <= 0 ? -1.0f : 1.0f) * RotaSpeed * FrameTime();
  transform().Rotate({step, step, 0}, engine::Space::Self);
  const float before = Rota;
  Rota -= step;
  if ((before > 0 && Rota <= 0) || (before <= 0 && Rota >= 0)) {
    Resize();
    Rota = Rng().Range(RotaMin, RotaMax);
  }
}

// ---- broomMove ----

void broomMove::Start() {
  PosStart = transform().localPosition();
  // Only the height is taken from the start position. change() draws x and z, so the broom wanders
  // in a level plane.
  PosNow.y = PosStart.y;
}

void broomMove::change() {
  if (!move) {
    PosNow.x = static_cast<float>(Rng().Range(MinPosX, MaxPosX));
    PosNow.z = static_cast<float>(Rng().Range(MinPosZ, MaxPosZ));
    move = true;
  }
  // The broom covers a share of the remaining way per frame, so it slows as it nears the target.
  // With speed 2 and a frame of 0.02 seconds the share is 0.04, and a distance of 100 becomes 96.
  // The upper clamp stops a long frame from overshooting.
  const float k = std::clamp(FrameTime() * speed, 0.0f, 1.0f);
  const glm::vec3 at = transform().localPosition();
  transform().SetLocalPosition(at + (PosNow - at) * k);
  // A share of the rest does not bring it exactly onto the target, so within 5 units counts as
  // arrived and the next call draws a new place.
  if (glm::distance(transform().localPosition(), PosNow) < 5) move = false;
}

// ---- ball_feeler ----

void ball_feeler::random() {
  changTime = Rng().Range(changTimeFrom, changTimeTo);
  AngleXNow = Rng().Range(AngleXFrom, AngleXTo);
  LengthNow = Rng().Range(LengthFrom, LengthTo);
  WidthNow = Rng().Range(WidthFrom, WidthTo);
}

void ball_feeler::setValue() {
  // The drawn angle is added to the angles saved in Start, not to the current ones, so repeated
  // draws do not add up.
  transform().SetLocalEulerAngles(localEulerAngles + glm::vec3(AngleXNow, 0, 0));
  transform().SetLocalScale({1, WidthNow, LengthNow});
}

void ball_feeler::Start() {
  if (engine::GameObject* m = mesh.Get(*this)) {
    Mate = OwnCopy(m->GetComponent<engine::MeshRenderer>());
    // The first cycle begins with the material's own alpha; later cycles begin at 1.
    if (Mate) MateColor = Mate->GetColor("_TintColor");
  }
  localEulerAngles = transform().localEulerAngles();
  offect.x = -1;
  random();
  setValue();
}

// One cycle lasts changTime ticks: the texture slides in from an offset of -1, and the second half
// fades the alpha. With a changTime of 40, the fade runs from tick 20 to tick 39, and tick 40
// starts over with a new pose. Without a material the pose still changes.
void ball_feeler::FixedUpdate() {
  ++TimeNow;
  if (TimeNow >= changTime) {
    TimeNow = 0;
    MateColor.a = 1;
    if (Mate) Mate->SetColor("_TintColor", MateColor);
    offect.x = -1;
    if (Mate) Mate->SetTextureOffset("_MainTex", {-1, offect.y});
    random();
    setValue();
  }
  if (TimeNow >= changTime / 2) {
    MateColor.a -= TickLength() * AlphaChangeSpeed;
    if (Mate) Mate->SetColor("_TintColor", MateColor);
  }
  // The offset stops at 0, which ends the slide. At a speed of 1 and ticks of 0.02 seconds that
  // takes 50 ticks.
  offect.x = std::min(0.0f, offect.x + TickLength() * UhangeSpeed);
  if (Mate) Mate->SetTextureOffset("_MainTex", offect);
}

// ---- BossMove ----

void BossMove::FixedUpdate() {
  engine::Animation* boss = Player(BossActor, *this);
  if (boss == nullptr) return;
  const bool running = boss->IsPlaying("run00");
  // Acting only on a change means the companions get one Play or Stop per switch and not one in
  // every tick.
  if (running == bMove) return;
  bMove = running;
  for (engine::ObjectRef& r : Playani)
    if (engine::Animation* a = Player(r, *this)) running ? (void)a->Play() : a->Stop();
}

// ---- BreakGuid ----

void BreakGuid::PlayBoth(bool restart) {
  for (engine::ObjectRef* r : {&PlayAni, &PlayAni2})
    if (engine::Animation* a = Player(*r, *this)) {
      if (restart) a->Stop();
      a->Play();
    }
}

void BreakGuid::Start() {
  PlayBoth(false);
  if (!PlayTime.empty()) AllCount = PlayTime[0];
}

// AllCount is the tick of the next burst, built up from the gaps in PlayTime. With gaps 10 and 5,
// the bursts come on ticks 11 and 16, and the second also restarts the chain and both clips. The
// count must exceed AllCount, so even a gap of 0 leaves one tick between bursts.
void BreakGuid::FixedUpdate() {
  if (PlayTime.empty() || ++StartTime <= AllCount) return;
  // PlayTime sets the length of the chain. If Part is shorter, the extra gaps pass without a
  // burst; extra parts are not played.
  if (Count < static_cast<int>(Part.size()))
    if (auto* p = Part[static_cast<size_t>(Count)].GetComponent<engine::ParticleSystem>(*this)) p->Play();
  ++Count;
  if (Count >= static_cast<int>(PlayTime.size())) {
    StartTime = 0;
    Count = 0;
    AllCount = PlayTime[0];
    PlayBoth(true);
  } else {
    AllCount += PlayTime[static_cast<size_t>(Count)];
  }
}

// ---- bridges ----

void BridgeMove::Start() {
  MyPos = transform().localPosition();
  CamObj = engine::Handle<engine::GameObject>(MainCameraObject());
}

void BridgeMove::Update() {
  engine::Transform* parent = transform().parent();
  engine::GameObject* cam = CamObj.Get();
  // mMoveType is used below as an index into a vector, so values outside 0 to 2 must stop here.
  if (parent == nullptr || cam == nullptr || mMoveType < 0 || mMoveType > 2) return;
  ParentPos = parent->position();
  // The distance is measured from the parent, because this object's own position already contains
  // the shift and would feed back into it.
  const float d = cam->transform().position().x - ParentPos.x;
  float v = 0;
  // The shift runs against the camera and is held at MaxX beyond MaxDis. With the defaults, a
  // camera 128 to the right gives -128 / 256 * 0.04 = -0.02. The check for a MaxDis of 0 avoids
  // dividing zero by zero.
  if (d > MaxDis) v = -MaxX;
  else if (-d > MaxDis) v = MaxX;
  else if (MaxDis != 0) v = -d / MaxDis * MaxX;
  MyPos[mMoveType] = v;
  transform().SetLocalPosition(MyPos);
}

void BridgeMove1::Start() { CamObj = engine::Handle<engine::GameObject>(MainCameraObject()); }

void BridgeMove1::Update() {
  engine::GameObject* cam = CamObj.Get();
  if (cam == nullptr) return;
  const float camX = cam->transform().position().x;
  for (engine::ObjectRef& r : ChildObjs) {
    engine::GameObject* g = r.Get(*this);
    if (g == nullptr) continue;
    const float d = camX - g->transform().position().x;
    // Here each child is measured by its own place. With the defaults, a distance of 128 gives
    // -128 / 512 * 0.08 = -0.02. The slope meets both end values when MinX is the negative of
    // MaxX.
    float v = 0;
    if (d > MaxDis) v = MinX;
    else if (-d > MaxDis) v = MaxX;
    else if (MaxDis != 0) v = -d / (2 * MaxDis) * (MaxX - MinX);
    glm::vec3 p = g->transform().localPosition();
    p.x = v;
    g->transform().SetLocalPosition(p);
  }
}

// ---- the cat's grab ----

void cat_grabs::Start() {
  engine::GameObject* grab = GrabObject.Get(*this);
  engine::GameObject* root = Root.Get(*this);
  for (int n = 0; n < Num && grab != nullptr; ++n) {
    trailTime = Rng().Range(trailTimeMin, trailTimeMax);
    // The draw runs from trailStartWidthMax up to trailStartWidthMin, so the Max field holds the
    // low end; the defaults are 20 and 50.
    trailStartWidth = Rng().Range(trailStartWidthMax, trailStartWidthMin);
    Xnow = Rng().Range(Xfrom, Xto);
    Ynow = Rng().Range(Yfrom, Yto);
    Znow = Rng().Range(Zfrom, Zto);
    engine::GameObject* copy = engine::Instantiate(*grab, transform().position(), transform().rotation());
    if (copy == nullptr) continue;
    // The parent is set before the local position, so the drawn place counts from the root.
    if (root != nullptr) copy->transform().SetParent(&root->transform(), true);
    copy->transform().SetLocalPosition({Xnow, Ynow, Znow});
    auto* trail = copy->GetComponent<engine::TrailRenderer>();
    if (trail == nullptr) continue;
    trail->time = trailTime;
    trail->widthMultiplier = static_cast<float>(trailStartWidth);
    std::shared_ptr<engine::Material> m = OwnCopy(trail);
    if (m && !Colors.empty())
      m->SetColor(ColorName, Colors[static_cast<size_t>(Rng().Range(0, static_cast<int>(Colors.size())))]);
  }
}

void CatChangeColor::Start() {
  // An empty list must leave before the draw, which indexes into it.
  if (Colors.empty()) return;
  // The colour is drawn once, so the outlines and the line match.
  const glm::vec4 c = Colors[static_cast<size_t>(Rng().Range(0, static_cast<int>(Colors.size())))];
  for (engine::ObjectRef& r : OutLines)
    if (auto m = OwnCopy(r.GetComponent<engine::MeshRenderer>(*this))) m->SetColor("_Color", c);
  if (auto m = OwnCopy(Line.GetComponent<engine::LineRenderer>(*this))) m->SetColor("_TintColor", c);
}

// Draws a line from this object to a point set by the bone above the father object. For "Bip001 L
// Foot" at the origin with height 30, ZOffSet 10 and a positive x scale, the end is (10, -30, 0).
// A hand sends it upward, the right side or a mirrored scale swaps the x shift, and another name
// leaves both ends together.
void catgrab_status::Start() {
  auto* line = GetComponent<engine::LineRenderer>();
  if (line == nullptr) return;
  engine::GameObject* father = fatherObj.Get(*this);
  engine::Transform* grandpa = father != nullptr ? father->transform().parent() : nullptr;
  const std::string part = grandpa != nullptr ? grandpa->gameObject().name() : std::string();
  const float fxobjX = transform().lossyScale().x;
  const glm::vec3 p = transform().position();
  glm::vec3 q = p;
  const bool foot = part == "Bip001 L Foot" || part == "Bip001 R Foot";
  const bool hand = part == "Bip001 L Hand" || part == "Bip001 R Hand";
  if (foot) q.y -= static_cast<float>(height);
  if (hand) q.y += static_cast<float>(height);
  if (foot || hand) {
    const bool left = part == "Bip001 L Foot" || part == "Bip001 L Hand";
    const float shift = static_cast<float>(ZOffSet);
    if (fxobjX < 0) q.x += left ? -shift : shift;
    else if (fxobjX > 0) q.x += left ? shift : -shift;
  }
  // The line needs two points before index 1 can be written.
  if (line->positionCount() < 2) line->SetPositionCount(2);
  line->SetPosition(0, p);
  line->SetPosition(1, q);
  width = Rng().Range(widthfrom, widthto);
  line->SetWidth(static_cast<float>(width), static_cast<float>(width));
}

void RegisterAmbientEffects(engine::ComponentTypes& types) {
  types.Register<LalabyAI>();
  types.Register<MonkeyAI>();
  types.Register<people>();
  types.Register<GhostFly>();
  types.Register<broomMove>();
  types.Register<ball_feeler>();
  types.Register<BossMove>();
  types.Register<BreakGuid>();
  types.Register<BridgeMove>();
  types.Register<BridgeMove1>();
  types.Register<cat_grabs>();
  types.Register<CatChangeColor>();
  types.Register<catgrab_status>();
  types.Register<cat_grab_trim>();
}

}  // namespace effects
