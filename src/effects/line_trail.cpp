/*
 * Moves the points of line renderers and draws random widths, lifetimes and scales for lines and
 * trails. The scripts share one pattern: Awake or Start finds the renderer, sets its point count
 * and remembers rest values, then Update or FixedUpdate computes new positions and hands them to
 * SetPoint. That order matters, because SetPoint drops a write to a point the line does not yet
 * have. Scripts that aim at combatants copy the living ones into LivingActors once and keep only
 * indices afterwards. The trail scripts at the end either draw a value once in Awake or redraw it
 * from a timer in Update.
 */
#include "effects/line_trail.h"

#include "engine/object_template.h"
#include "engine/time.h"
#include "fight/view/show_actor.h"

namespace effects {

namespace {

float FrameTime() { return engine::Time::Current().deltaTime(); }

glm::vec3 WorldOf(engine::GameObject* o) { return o->transform().position(); }

// A draw between -h and h on each axis, x first.
glm::vec3 Jitter(const glm::vec3& h) {
  const float x = Rng().Range(h.x, -h.x);
  const float y = Rng().Range(h.y, -h.y);
  const float z = Rng().Range(h.z, -h.z);
  return {x, y, z};
}

// fraqTime ÷ frame time into the accumulator (a frame of no time adds nothing); true when due.
bool QuotientDue(float& accumulator, float period) {
  const float dt = FrameTime();
  if (dt > 0) accumulator += period / dt;
  return accumulator >= period;
}

}  // namespace

void SetPoint(engine::LineRenderer& line, int index, const glm::vec3& p) {
  if (index >= 0 && index < line.positionCount()) line.SetPosition(index, p);
}

void lineRenderPosUpData::Awake() {
  line = GetComponent<engine::LineRenderer>();
  actor = GetComponent<fightview::FindAtkActor>();
  if (line) {
    line->rendererEnabled = true;
    line->SetPositionCount(posNum);
  }
  if (actor && actor->AtkActorObj) {
    // SetObj runs before atkFromObj is read, so the anchor is taken after whatever SetObj does.
    // Without an attacker object the posObjEnd from the template stays in use.
    actor->SetObj();
    posObjEnd = engine::ObjectRef(actor->atkFromObj.Get());
  }
}

// Only x and y get noise. With ends at x 100 and 300 and noisePower 30, the middle lands between
// 170 and 230. With offsetZ the averaged z is replaced by the fixed Z2.
void lineRenderPosUpData::MidPointPos(const glm::vec3& s, const glm::vec3& e) {
  MidP = (s + e) * 0.5f;
  MidP.x += Rng().Range(noisePower, -noisePower);
  MidP.y += Rng().Range(noisePower, -noisePower);
  if (offsetZ) MidP.z = static_cast<float>(Z2);
}

void lineRenderPosUpData::Update() {
  engine::GameObject* from = posObjStart.Get(*this);
  engine::GameObject* to = posObjEnd.Get(*this);
  // Returning here also skips the timer below, so lineTime counts only frames in which both ends
  // exist.
  if (!from || !to) return;
  glm::vec3 s = WorldOf(from), e = WorldOf(to);
  if (offsetZ) s.z = static_cast<float>(Z0), e.z = static_cast<float>(Z1);
  MidPointPos(WorldOf(from), WorldOf(to));
  if (line) {
    SetPoint(*line, 0, s);
    SetPoint(*line, 1, MidP);
    // The end is written last. With posNum 3 the three writes go to points 0, 1 and 2; with posNum
    // 2 the end falls on point 1 and replaces the middle.
    SetPoint(*line, posNum - 1, e);
  }
  startTime += FrameTime();
  if (startTime >= lineTime && line) line->rendererEnabled = false;
}

void LivingActors::Take(const std::vector<fightview::ShowActor*>& alive) {
  actors.assign(alive.begin(), alive.end());
}

// Slots are not removed when a combatant goes, so an index drawn earlier keeps meaning the same
// combatant or yields nullptr. The negative test comes before the cast, which would turn -1 into a
// huge size.
engine::GameObject* LivingActors::At(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= actors.size()) return nullptr;
  fightview::ShowActor* a = actors[static_cast<size_t>(index)].Get();
  return a ? &a->gameObject() : nullptr;
}

// With an empty list, At() turns down whatever index comes out of this, so callers need no check
// of their own.
int LivingActors::Draw() const { return Rng().Range(0, static_cast<int>(actors.size())); }

void LineTarget::Start() {
  // The base Start comes first because aliveActorList is read right after it, and randIndex()
  // needs the list that Take() has filled.
  FindShowActors::Start();
  living_.Take(aliveActorList);
  randIndex();
  for (engine::ObjectRef* r : {&line1, &line2})
    if (auto* l = r->GetComponent<engine::LineRenderer>(*this)) l->SetPositionCount(2);
  Show(false);
}

// The draws are independent, so both lines may pick the same combatant. Start calls this once and
// the targets then stay fixed.
void LineTarget::randIndex() {
  pos1A = living_.Draw();
  pos2A = living_.Draw();
}

void LineTarget::Show(bool shown) {
  for (engine::ObjectRef* r : {&line1, &line2})
    if (engine::GameObject* o = r->Get(*this)) o->SetActive(shown);
}

void LineTarget::Update() {
  if (ended_) return;
  // This tests the time before the current frame is added. With delay 1 and frames of 0.5, the
  // second Update brings start to 1.0 and writes the points while the lines are still hidden; the
  // third shows them, already in place.
  if (!shown_ && start >= delay) Show(shown_ = true);
  start += FrameTime();
  if (start >= delay && start < delay + duration) {
    const struct {
      engine::ObjectRef& line;
      engine::ObjectRef& from;
      int target;
    } pairs[] = {{line1, startObj1, pos1A}, {line2, startObj2, pos2A}};
    for (const auto& p : pairs) {
      auto* l = p.line.GetComponent<engine::LineRenderer>(*this);
      engine::GameObject* from = p.from.Get(*this);
      engine::GameObject* to = living_.At(p.target);
      if (!l || !from || !to) continue;
      SetPoint(*l, 0, WorldOf(from));
      SetPoint(*l, 1, WorldOf(to));
    }
  }
  // With delay 1 and duration 1, the lines go dark in the Update that brings start to 2. ended_
  // then makes later Updates return at once.
  if (start >= delay + duration) {
    ended_ = true;
    Show(false);
  }
}

void LineEach::Start() {
  FindShowActors::Start();
  living_.Take(aliveActorList);
  randIndex();
  for (engine::ObjectRef* r : {&line1, &line2})
    if (auto* l = r->GetComponent<engine::LineRenderer>(*this)) l->SetPositionCount(2);
}

void LineEach::randIndex() {
  pos1A = living_.Draw();
  pos1B = living_.Draw();
  pos2A = living_.Draw();
  pos2B = living_.Draw();
}

void LineEach::Update() {
  // At most ten draws in all; after the tenth an equal pair is used as it is.
  for (int draws = 1; draws <= 10; ++draws) {
    // All four indices are drawn again even when only one pair was equal. The limit on draws ends
    // the loop when the list is too small to give two different indices.
    randIndex();
    if (pos1A != pos1B && pos2A != pos2B) break;
  }
  const struct {
    engine::ObjectRef& line;
    int a, b;
  } pairs[] = {{line1, pos1A, pos1B}, {line2, pos2A, pos2B}};
  for (const auto& p : pairs) {
    auto* l = p.line.GetComponent<engine::LineRenderer>(*this);
    engine::GameObject* a = living_.At(p.a);
    engine::GameObject* b = living_.At(p.b);
    if (!l || !a || !b) continue;
    SetPoint(*l, 0, WorldOf(a));
    SetPoint(*l, 1, WorldOf(b));
  }
}

void lineRenderLighting::Awake() {
  line = GetComponent<engine::LineRenderer>();
  if (line) {
    line->SetPositionCount(4);
    // FixedUpdate adds noise to this stored width, not to the current one, so the changes do not
    // add up. The same holds for the two stored positions below.
    widthOrgin = line->widthMultiplier;
  }
  if (engine::GameObject* o = OBJ2.Get(*this)) OBJ2OrginPos = WorldOf(o);
  if (engine::GameObject* o = OBJ3.Get(*this)) OBJ3OrginPos = WorldOf(o);
}

void lineRenderLighting::rand() {
  NoisePos = Jitter(glm::vec3(NoiseZise));
  widthNoise = Rng().Range(widthNoiseZise, -widthNoiseZise);
}

void lineRenderLighting::FixedUpdate() {
  i += 1;
  // With freq 3, two ticks return here and the third redraws the bolt; with freq 0 or 1 every tick
  // does.
  if (i < freq) return;
  i = 0;
  const struct {
    engine::ObjectRef& obj;
    glm::vec3 origin;
    int point;
  } inner[] = {{OBJ2, OBJ2OrginPos, 1}, {OBJ3, OBJ3OrginPos, 2}};
  for (const auto& in : inner) {
    // Each inner point gets its own offset. rand() also redraws widthNoise, so the width applied
    // at the end comes from the second pass; 1 with noise 0.2 gives 0.8 to 1.2.
    rand();
    engine::GameObject* o = in.obj.Get(*this);
    if (!o) continue;
    // The origin is a world position taken in Awake, so the inner objects stay around that place
    // even if their parent moves. They move even when there is no line.
    o->transform().SetPosition(in.origin + NoisePos);
    if (line) SetPoint(*line, in.point, WorldOf(o));
  }
  if (!line) return;
  if (engine::GameObject* o = startOBJ.Get(*this)) SetPoint(*line, 0, WorldOf(o));
  if (engine::GameObject* o = EndOBJ.Get(*this)) SetPoint(*line, 3, WorldOf(o));
  line->widthMultiplier = widthOrgin + widthNoise;
}

void LineRenderLightingUpdate::Awake() {
  if (auto* l = line.GetComponent<engine::LineRenderer>(*this)) l->SetPositionCount(3);
  if (engine::GameObject* o = startPosOBJ.Get(*this)) defaultStartObjPos = o->transform().localPosition();
  if (engine::GameObject* o = endPosOBJ.Get(*this)) defaultEndObjPos = o->transform().localPosition();
}

// Ends are offset from their stored local positions, so they follow a moving parent and do not
// drift. A missing end keeps its last startPos or endPos, which still enters the midpoint.
void LineRenderLightingUpdate::setPos() {
  if (engine::GameObject* o = startPosOBJ.Get(*this)) {
    o->transform().SetLocalPosition(defaultStartObjPos + Jitter(noiseStart));
    startPos = WorldOf(o);
  }
  if (engine::GameObject* o = endPosOBJ.Get(*this)) {
    o->transform().SetLocalPosition(defaultEndObjPos + Jitter(noiseEnd));
    endPos = WorldOf(o);
  }
  midPos = (startPos + endPos) * 0.5f;
  // Integer bounds give whole steps: a middle at x 50 with noiseMid 50 ends up within 0 to 100.
  for (int axis = 0; axis < 3; ++axis) midPos[axis] += static_cast<float>(Rng().Range(-noiseMid, noiseMid));
  width = Rng().Range(widthFrom, widthTo);
}

void LineRenderLightingUpdate::Update() {
  startTime += FrameTime();
  if (startTime < changeFreq) return;
  setPos();
  if (auto* l = line.GetComponent<engine::LineRenderer>(*this)) {
    SetPoint(*l, 0, startPos);
    SetPoint(*l, 1, midPos);
    SetPoint(*l, 2, endPos);
    l->widthMultiplier = static_cast<float>(width);
  }
  // The surplus is dropped. With changeFreq 0.1 and frames of 0.06, the bolt changes at 0.12,
  // every second frame; with changeFreq 0 it changes every frame.
  startTime = 0;
}

// The point count is not set here, so the line must already have two points. If one end is
// missing, the other is still updated.
void LineRenderPointPos::Update() {
  auto* l = line.GetComponent<engine::LineRenderer>(*this);
  if (!l) return;
  if (engine::GameObject* o = startPosOBJ.Get(*this)) SetPoint(*l, 0, WorldOf(o));
  if (engine::GameObject* o = endPosOBJ.Get(*this)) SetPoint(*l, 1, WorldOf(o));
}

void LineRendererOrderSet::Awake() {
  line = GetComponent<engine::LineRenderer>();
  if (line) line->sortingOrder = orderNum;
}

void trailRender_SizeRandom::Awake() {
  size = Rng().Range(sizeMax, sizeMin);
  if (auto* t = GetComponent<engine::TrailRenderer>()) t->widthMultiplier = size;
}

void trailRender_TimeRandom::Awake() {
  Time = Rng().Range(TimeMax, TimeMin);
  if (auto* t = GetComponent<engine::TrailRenderer>()) t->time = Time;
}

void Random_ghostStartSize::Awake() {
  ghostTrail = GetComponent<engine::TrailRenderer>();
  StartSizeNow = Rng().Range(StartSizeMax, StartSizeMini);
  timeNow = Rng().Range(timeMax, timeMini);
  if (!ghostTrail) return;
  ghostTrail->startWidth = static_cast<float>(StartSizeNow);
  ghostTrail->time = timeNow;
}

// One Rate scales both the object and the trail, which keeps their proportions: at 0.5, a scale of
// 2 becomes 1 and a start width of 10 becomes 5.
void random_TrailMesh::Awake() {
  Rate = Rng().Range(MaxRate, MinRate);
  if (engine::GameObject* o = obj.Get(*this)) o->transform().SetLocalScale(o->transform().localScale() * Rate);
  if (auto* t = trail.GetComponent<engine::TrailRenderer>(*this)) t->startWidth *= Rate;
}

void trailRender_SizeRandom_updata::Update() {
  time += FrameTime();
  // Until changeTime has passed once, the trail keeps the width it came with.
  if (time < changeTime) return;
  time = 0;
  rand();
}

void trailRender_SizeRandom_updata::rand() {
  size = Rng().Range(sizeMax, sizeMin);
  if (auto* t = trail.GetComponent<engine::TrailRenderer>(*this)) t->widthMultiplier = static_cast<float>(size);
}

void random_trailRender_TimeUpdate::Update() {
  if (!QuotientDue(startTime, fraqTime)) return;
  rand();
  startTime = 0;
}

void random_trailRender_TimeUpdate::rand() {
  length = Rng().Range(lengthFrom, lengthTo);
  if (trail) trail->time = length;
}

void random_trailRender_widthUpdate::Update() {
  if (!QuotientDue(startTime, fraqTime)) return;
  rand();
  startTime = 0;
}

void random_trailRender_widthUpdate::rand() {
  widtch = Rng().Range(WidthFrom, WidthTo);
  if (trail) trail->widthMultiplier = widtch;
}

// A new script class needs its own line here to be known to the registry.
void RegisterLineTrailEffects(engine::ComponentTypes& types) {
  types.Register<lineRenderPosUpData>();
  types.Register<LineTarget>();
  types.Register<LineEach>();
  types.Register<lineRenderLighting>();
  types.Register<LineRenderLightingUpdate>();
  types.Register<LineRenderPointPos>();
  types.Register<LineRendererOrderSet>();
  types.Register<trailRender_SizeRandom>();
  types.Register<trailRender_TimeRandom>();
  types.Register<Random_ghostStartSize>();
  types.Register<random_TrailMesh>();
  types.Register<trailRender_SizeRandom_updata>();
  types.Register<random_trailRender_TimeUpdate>();
  types.Register<random_trailRender_widthUpdate>();
}

}  // namespace effects
