/*
 * Varies how effects look as they appear: random tints and sizes, a flickering bolt line, a
 * pulsing glow, and helpers that copy or size objects. A tint goes from a drawn index through
 * ColourAt, which turns an unusable index into nullptr, to Tint, which writes the renderer's
 * material. randomColorBase draws the static colIndex in Awake and randomColorAll reads it in
 * Start, so the draw has to come first. The two lights fetch their material in Start and count
 * ticks in FixedUpdate.
 */
#include "effects/random_colour.h"

#include <cmath>

#include "engine/object_template.h"
#include "engine/single_instance.h"
#include "engine/time.h"

namespace effects {

int randomColorBase::colIndex = 0;
namespace {
const engine::ResetWithInstances resetColIndex([] { randomColorBase::colIndex = 0; });

// The colour at `index`, nullptr past the list.
const glm::vec4* ColourAt(const std::vector<glm::vec4>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

int DrawIndex(const std::vector<glm::vec4>& list) { return Rng().Range(0, static_cast<int>(list.size())); }

void Tint(engine::Renderer* r, const glm::vec4& c) {
  if (MaterialPtr m = OwnCopy(r)) m->SetColor(kTintColor, c);
}

}  // namespace

void Random_color::Start() {
  const int index = DrawIndex(colorSet);
  mesh = GetComponent<engine::MeshRenderer>();
  if (const glm::vec4* c = ColourAt(colorSet, index)) Tint(mesh.Get(), *c);
}

void Random_colorMult::Start() {
  const glm::vec4* c = ColourAt(colorSet, DrawIndex(colorSet));
  if (!c) return;
  for (engine::ObjectRef& r : mesh) Tint(r.GetComponent<engine::MeshRenderer>(*this), *c);
}

void randomColorBase::Awake() { colIndex = DrawIndex(colorSet); }

void randomColorAll::Start() {
  // The index may come from a draw over another component's list: index 4 with three colours here
  // gives nullptr, and nothing is tinted.
  const glm::vec4* c = ColourAt(colorSet, colIndex);
  if (!c) return;
  for (engine::ObjectRef& r : mesh) Tint(r.GetComponent<engine::MeshRenderer>(*this), *c);
  for (engine::ObjectRef& r : lines) Tint(r.GetComponent<engine::LineRenderer>(*this), *c);
  for (engine::ObjectRef& r : pars) Tint(r.GetComponent<engine::Renderer>(*this), *c);
}

void RandomSizeMeteor::Start() {
  size = Rng().Range(MinSize, MaxSize);
  for (engine::ObjectRef& r : Objs)
    if (engine::GameObject* o = r.Get(*this)) o->transform().SetLocalScale(o->transform().localScale() * size);
  for (engine::ObjectRef& r : Particles)
    if (auto* p = r.GetComponent<engine::ParticleSystem>(*this)) p->startSizeMultiplier *= size;
  // The width takes the size twice: a multiplier of 2 at size 1.5 becomes 4.5, where a scale of 2
  // becomes 3.
  for (engine::ObjectRef& r : Trail)
    if (auto* t = r.GetComponent<engine::TrailRenderer>(*this)) t->widthMultiplier = t->widthMultiplier * size * size;
}

void targetLighting::Start() {
  mate = OwnCopy(Line.GetComponent<engine::LineRenderer>(*this));
  change();
}

void targetLighting::change() {
  WidthNow = Rng().Range(WidthMin, WidthMax);
  if (auto* l = Line.GetComponent<engine::LineRenderer>(*this)) l->SetWidth(WidthNow, WidthNow);
  const int k = Rng().Range(0, static_cast<int>(endObj.size()));
  // With no end objects this is null, and Update leaves the line's points alone until a later
  // strike finds one.
  tempEndObj = static_cast<size_t>(k) < endObj.size() ? endObj[static_cast<size_t>(k)].Get(*this) : nullptr;
}

void targetLighting::Update() {
  auto* l = Line.GetComponent<engine::LineRenderer>(*this);
  engine::GameObject* from = startObj.Get(*this);
  if (!l || !from || !tempEndObj) return;
  // Points 0 and 1 are written below, so the line must already have both; it is not lengthened
  // here.
  if (l->positionCount() > 1) {
    l->SetPosition(0, from->transform().position());
    l->SetPosition(1, tempEndObj->transform().position());
  }
}

void targetLighting::FixedUpdate() {
  i += 1;
  float alpha = 0.7f;
  if (i < time) {
    // i is at least 1, so time is above 1 here and cannot be a zero divisor. With time 5 the alpha
    // is 0.5 at i = 1 and 0.1 at i = 3; the fifth tick brings 0.7 and a new strike.
    alpha = 0.7f - static_cast<float>(i) / static_cast<float>(time);
  } else {
    i = 0;
    change();
  }
  color.a = alpha;
  if (!mate) return;
  mate->SetColor(kTintColor, color);
  UDis = CellSize(UCount);
  VDis = CellSize(VCount);
  mate->SetTextureScale(kMainTex, {UDis, VDis});
  // The bound is held at 1 or more, so a count of 0 still leaves a range to draw from.
  const int c = Rng().Range(0, UCount < 1 ? 1 : UCount);
  const int r = Rng().Range(0, VCount < 1 ? 1 : VCount);
  mate->SetTextureOffset(kMainTex, {static_cast<float>(c) * UDis, static_cast<float>(r) * VDis});
}

void cloudLight::Start() {
  mater = OwnCopy(mesh.GetComponent<engine::MeshRenderer>(*this));
  if (mater) TintColor = mater->GetColor(kTintColor);
}

void cloudLight::FixedUpdate() {
  startTime += 1;
  if (startTime < RandTime) return;
  startTime = 0;
  // Until this first runs lightPowerR is 0, which makes Update hold the alpha at 0.
  RamdomValue();
  valueToObject();
}

void cloudLight::RamdomValue() {
  widthR = Rng().Range(widthFrom, widthTo);
  lengthR = Rng().Range(lengthFrom, lengthTo);
  angleR = Rng().Range(angleXfrom, angleXto);
  lightPowerR = Rng().Range(lightPowerL, lightPowerH);
}

void cloudLight::valueToObject() {
  transform().SetLocalScale({1, lengthR, widthR});
  transform().SetLocalEulerAngles({angleR, 0, 0});
}

void cloudLight::Update() {
  float a = TintColor.a;
  const float d = Speed * engine::Time::Current().deltaTime();
  if (bAdd) {
    a += d;
    // A lower peak drawn during the rise cuts the alpha down to it on the next frame and starts
    // the fall.
    if (a > lightPowerR) a = lightPowerR, bAdd = false;
  } else {
    a -= d;
    if (a < 0) a = 0, bAdd = true;
  }
  TintColor.a = a;
  if (mater) mater->SetColor(kTintColor, TintColor);
}

void copyOBJ::Start() {
  engine::GameObject* original = CopyObj.Get(*this);
  if (!original) return;
  for (int n = 0; n < Num; ++n) {
    engine::GameObject* copy = engine::Instantiate(*original);
    if (!copy) continue;
    // The position and angles below are relative to the parent, so the parent is set first.
    copy->transform().SetParent(&transform(), true);
    copy->transform().SetLocalPosition(glm::vec3(0.0f));
    copy->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  }
}

void SetMesh::Update() {
  if (!bCheck) return;
  bCheck = false;
  checkSize();
}

void SetMesh::checkSize() {
  auto* r = GetComponent<engine::MeshRenderer>();
  if (!r || !r->sharedMaterial) return;
  // A tiling of 0.125 gives 12.5 and so a scale of 12; 0.375 gives 37.5 and so 38.
  const glm::vec2 t = r->sharedMaterial->GetTextureScale(kMainTex);
  // nearbyint rounds a half to the even neighbour in the default rounding mode.
  transform().SetLocalScale({std::nearbyint(t.x * 100), 1, std::nearbyint(t.y * 100)});
}

void RegisterRandomColourEffects(engine::ComponentTypes& types) {
  types.Register<Random_color>();
  types.Register<Random_colorMult>();
  types.Register<randomColorBase>();
  types.Register<randomColorAll>();
  types.Register<RandomSizeMeteor>();
  types.Register<targetLighting>();
  types.Register<cloudLight>();
  types.Register<copyOBJ>();
  types.Register<SetMesh>();
  types.Register<LightAngles>();
  types.Register<MeshColor>();
}

}  // namespace effects
