/*
 * Makes textures flicker by jumping between cells of an atlas, on the renderer's own copy of its
 * material. The base class sets the cell size in Start and moves the offset in RandUV, and a Shape
 * value given by each constructor chooses the renderer, the clock and the property name. Step
 * drives the clock from Update or FixedUpdate, calls RandUV when the time is up, and RandUV ends
 * in the AfterJump hook, where subclasses draw new widths, angles or sizes. The last classes stand
 * apart from this chain: they choose a cell once in Start or shake offset and tiling at intervals.
 */
#include "effects/atlas_flicker.h"

#include <algorithm>

#include "engine/object_template.h"
#include "engine/time.h"

namespace effects {

namespace {
// A count of 0 or less is treated as one cell, so the draws always have at least one value to
// choose from.
int AtLeastOne(int n) { return n < 1 ? 1 : n; }
}  // namespace

engine::Renderer* RandomWordsBase::FindRenderer() const {
  switch (shape_.renderer) {
    case Kind::MeshElseParticle: return MeshElseParticle(*this);
    case Kind::MeshOnly: return GetComponent<engine::MeshRenderer>();
    case Kind::Line: return GetComponent<engine::LineRenderer>();
    case Kind::Trail: return GetComponent<engine::TrailRenderer>();
  }
  return nullptr;
}

// StartMore comes last because overrides read the material, as random_words_lighting_L does for
// its tint.
void RandomWordsBase::Start() {
  mater = OwnCopy(FindRenderer());
  UDis = CellSize(UCount);
  VDis = CellSize(VCount);
  if (mater) mater->SetTextureScale(shape_.namesProperty ? TexName : kMainTex, {UDis, VDis});
  StartMore();
}

void RandomWordsBase::RandUV() {
  // The extra columns and rows widen the draw beyond the grid: with 4 columns, 0 to 3 can come up,
  // and 0 to 4 with one extra.
  const int c = Rng().Range(0, AtLeastOne(UCount) + shape_.columnsPastGrid);
  const int r = Rng().Range(0, AtLeastOne(VCount) + shape_.rowsPastGrid);
  if (mater)
    mater->SetTextureOffset(shape_.namesProperty ? TexName : kMainTex,
                            {static_cast<float>(c) * UDis, static_cast<float>(r) * VDis});
  AfterJump();
}

template <class T, class Base>
bool TimedWords<T, Base>::Step(float stepTime) {
  // The unit of RandTime depends on the timer. Ticks adds 1 per step, so 20 jumps on the 20th;
  // GameTime adds seconds. Quotient adds RandTime divided by the step, so 0.25 at 0.02 seconds
  // adds 12.5 and jumps at once, as does any step up to one second with a positive RandTime.
  switch (this->shape_.timer) {
    case RandomWordsBase::Timer::Ticks: startTime += 1; break;
    case RandomWordsBase::Timer::GameTime: startTime += static_cast<T>(stepTime); break;
    case RandomWordsBase::Timer::Quotient:
      // A step of 0, as with stopped time, must not be a divisor, so it adds nothing.
      if (stepTime > 0) startTime += static_cast<T>(static_cast<float>(RandTime) / stepTime);
      break;
    case RandomWordsBase::Timer::None: return false;
  }
  if (startTime < RandTime) return false;
  // What ran past RandTime is dropped and not carried into the next period.
  startTime = 0;
  this->RandUV();
  return true;
}

template <class T, class Base>
void FrameWords<T, Base>::Update() {
  // AfterFrame runs in every frame and is told whether a jump took place. The tick variant below
  // has no such hook.
  AfterFrame(this->Step(engine::Time::Current().deltaTime()));
}

template <class T, class Base>
void TickWords<T, Base>::FixedUpdate() {
  this->Step(engine::Time::Current().fixedDeltaTime());
}

// The member bodies are in this source file, so each pair of types that a class elsewhere builds
// on needs its line here, or the program will not link.
template class TimedWords<float, RandomWordsBase>;
template class TimedWords<int, RandomWordsBase>;
template class TimedWords<float, NamedWords>;
template class TimedWords<int, NamedWords>;
template class FrameWords<float, RandomWordsBase>;
template class FrameWords<float, NamedWords>;
template class TickWords<float, RandomWordsBase>;
template class TickWords<int, RandomWordsBase>;
template class TickWords<int, NamedWords>;

void RandPosLengths::RandPos(engine::Transform& t) const {
  // The place is drawn in whole units from the local origin toward the positive side of each axis.
  const int x = Rng().Range(0, Xlength);
  const int y = Rng().Range(0, Ylength);
  const int z = Rng().Range(0, Zlength);
  t.SetLocalPosition({x, y, z});
}

using W = RandomWordsBase;

// Renderer, timer, names its property, columns and rows past the grid; then RandTime.
random_words::random_words() : Cloneable(Shape{W::Kind::MeshElseParticle, W::Timer::Quotient, false, 0, 0}) {
  RandTime = 0.25f;
}
random_words_2::random_words_2() : Cloneable(Shape{W::Kind::MeshElseParticle, W::Timer::Ticks, false, 1, 1}) {
  // A count of steps because of the Ticks timer; changing the timer means changing this value too.
  RandTime = 20;
}
random_words_Update::random_words_Update()
    : Cloneable(Shape{W::Kind::MeshElseParticle, W::Timer::GameTime, false, 1, 1}) {
  // Seconds here, as GameTime adds the length of the step.
  RandTime = 0.1f;
}
random_words_normal::random_words_normal()
    : Cloneable(Shape{W::Kind::MeshElseParticle, W::Timer::Ticks, true, 0, 1}) {
  RandTime = 20;
}
random_words_mesh::random_words_mesh() : Cloneable(Shape{W::Kind::MeshOnly, W::Timer::Ticks, true, 0, 1}) {
  RandTime = 20;
}
// No RandTime is set, since the None timer leaves Step before reading it.
random_words_mesh_once::random_words_mesh_once()
    : Cloneable(Shape{W::Kind::MeshOnly, W::Timer::None, true, 0, 1}) {}
random_words_normal_line::random_words_normal_line()
    : Cloneable(Shape{W::Kind::Line, W::Timer::Quotient, true, 0, 1}) {
  RandTime = 0.1f;
}
random_words_normal_line_width::random_words_normal_line_width()
    : Cloneable(Shape{W::Kind::Line, W::Timer::Quotient, true, 0, 1}) {
  RandTime = 0.1f;
}
random_words_normal_line_posUpdata::random_words_normal_line_posUpdata()
    : Cloneable(Shape{W::Kind::Line, W::Timer::Ticks, true, 0, 1}) {
  RandTime = 20;
}
random_words_normal_trail::random_words_normal_trail()
    : Cloneable(Shape{W::Kind::Trail, W::Timer::GameTime, true, 0, 1}) {
  RandTime = 0.2f;
}
random_words_lighting::random_words_lighting()
    : Cloneable(Shape{W::Kind::MeshElseParticle, W::Timer::Quotient, true, 0, 1}) {
  RandTime = 0.1f;
}
random_words_lighting_L::random_words_lighting_L()
    : Cloneable(Shape{W::Kind::MeshElseParticle, W::Timer::Quotient, true, 0, 1}) {
  RandTime = 0.2f;
}

// RandUV calls this after moving the offset, so the width changes together with the cell.
void random_words_normal_line_width::AfterJump() {
  widtd = Rng().Range(widthFrom, widthTo);
  if (mesh) mesh->widthMultiplier = widtd;
}

void random_words_normal_line_posUpdata::widthChange() {
  widthNow = Rng().Range(WidthMix, WidthMax);
  if (mesh) mesh->SetWidth(widthNow, widthNow);
}

void random_words_normal_line_posUpdata::posChange() {
  engine::LineRenderer* line = mesh.Get();
  if (!line) return;
  engine::ObjectRef* objs[3] = {&PosObj0, &PosObj1, &PosObj2};
  // Only the points the line has; a missing object leaves its point.
  for (int p = 0; p < 3 && p < line->positionCount(); ++p)
    if (engine::GameObject* o = objs[p]->Get(*this)) line->SetPosition(p, o->transform().position());
}

void random_words_lighting::AfterJump() {
  NowAngle = Rng().Range(-randomRange, randomRange);
  sizeNowX = Rng().Range(sizeFrom, sizeTo);
  sizeNowZ = Rng().Range(sizeFrom, sizeTo);
  posY_Now = Rng().Range(-posRange, posRange);
  posZ_Now = Rng().Range(-posRange, posRange);
  RandAngle();
}

void random_words_lighting::RandAngle() {
  // rotaType picks the axis that gets the drawn angle; the other two keep their values. Outside 0
  // to 2, RotaVector is used as it stands.
  if (rotaType >= 0 && rotaType <= 2) RotaVector[rotaType] = static_cast<float>(NowAngle);
  engine::Transform& t = transform();
  t.SetLocalEulerAngles(RotaVector);
  t.SetLocalScale({sizeNowX, 1, sizeNowZ});
  t.SetLocalPosition({0, posY_Now, posZ_Now});
}

void random_words_lighting_L::StartMore() {
  if (mater) TintColor = mater->GetColor(kTintColor);
  // A period of 0 would divide by zero: the alpha then stays where a jump puts it.
  const float period = RandTime * 0.05f;
  // The alpha's change per second over a twentieth of RandTime. With RandTime 0.2, a StartAlpha of
  // 1 and an EndAlpha of 0, the period is 0.01 and the speed -100.
  ChangeSpeed = period != 0 ? (EndAlpha - StartAlpha) / period : 0;
}

void random_words_lighting_L::AfterJump() {
  NowAngleZ = Rng().Range(-RRangeAngleZ, RRangeAngleZ);
  sizeNowX = Rng().Range(sizeFrom, sizeTo);
  // Width divided by this ratio gives the height: a width of 6 and a ratio of 1.5 give 4. With a
  // nowXYrateH of 0 or more the ratio is at least 1, and the zero check below matters only for
  // negative settings.
  nowXYrateNow = Rng().Range(1.0f, nowXYrateH + 1);
  sizeNowY = nowXYrateNow != 0 ? sizeNowX / nowXYrateNow : sizeNowX;
  RandAngle();
}

void random_words_lighting_L::RandAngle() {
  transform().SetLocalEulerAngles({0, 90, static_cast<float>(NowAngleZ)});
  transform().SetLocalScale({sizeNowX, sizeNowY, 1});
}

void random_words_lighting_L::AfterFrame(bool jumped) {
  // A jump puts the alpha back to StartAlpha, and the same frame already takes its first step
  // toward EndAlpha. The result is held at 0 from below.
  float alpha = jumped ? StartAlpha : TintColor.a;
  alpha += engine::Time::Current().deltaTime() * ChangeSpeed;
  TintColor.a = std::max(alpha, 0.0f);
  if (mater) mater->SetColor(kTintColor, TintColor);
}

// Picks one cell for the object's life. Without a material it leaves before drawing.
void random_uv::Start() {
  meta = OwnCopy(GetComponent<engine::MeshRenderer>());
  if (!meta) return;
  UDis = CellSize(UCount);
  VDis = CellSize(VCount);
  offsetX = Rng().Range(0, AtLeastOne(UCount));
  offsetY = Rng().Range(0, AtLeastOne(VCount));
  WriteOffsetTiling(*meta, uvName, {UDis * static_cast<float>(offsetX), VDis * static_cast<float>(offsetY)},
                    {UDis, VDis});
  // The tiling first, then the offset, as one write each.
}

void random_xXx_uv::Start() { Choose(); }

// The chosen cell is stored in the fields even when there is no material to write to. BeforeOffset
// runs between the tiling and the offset, so a subclass can add its own write to the same
// material.
void random_xXx_uv::Choose() {
  meta = OwnRenderer();
  MaterialPtr own = OwnCopy(meta.Get());
  const GridCell g = ChooseGridCell(U_sum, v_sum);
  newUV_Tilx = g.tiling.x, newUV_Tily = g.tiling.y;
  if (own) own->SetTextureScale(kMainTex, g.tiling);
  newUV_offset = g.cell;
  UMove = g.uMove, VMove = g.vMove;
  if (!own) return;
  BeforeOffset(*own);
  own->SetTextureOffset(kMainTex, {UMove, VMove});
}

void random_xXx_uv_trailRender::Start() {
  // A colour asked for from an empty list: the component does nothing.
  if (setColor && setColorlist.empty()) return;
  // The index has to be drawn before Choose, which reaches BeforeOffset and reads it there. An
  // empty list gets this far only with setColor off, and then the index is not used.
  index_ = static_cast<size_t>(Rng().Range(0, static_cast<int>(setColorlist.size())));
  Choose();
}

void random_xXx_uv_trailRender::BeforeOffset(engine::Material& m) {
  // List colours run from 0 to 255 and the division brings them to 0 to 1, alpha included: 51
  // becomes 0.2.
  if (setColor && index_ < setColorlist.size()) m.SetColor(colorName, setColorlist[index_] / 255.0f);
}

void RandomUVoffset_mesh::Start() {
  mesh = GetComponent<engine::MeshRenderer>();
  mate = OwnCopy(mesh.Get());
}

// The first change comes after fraq seconds, not at the start. A fraq of 0 changes the texture in
// every frame.
void RandomUVoffset_mesh::Update() {
  i += engine::Time::Current().deltaTime();
  if (i < fraq) return;
  i = 0;
  noise();
}

void RandomUVoffset_mesh::noise() {
  offset.x = Rng().Range(-offsetNoiseRange, offsetNoiseRange);
  offset.y = Rng().Range(-offsetNoiseRange, offsetNoiseRange);
  // Both axes share one range but are drawn apart, so the texture can also be stretched.
  tiling.x = Rng().Range(tilingMin, tilingMax);
  tiling.y = Rng().Range(tilingMin, tilingMax);
  if (mate) WriteOffsetTiling(*mate, MateName, offset, tiling);
}

void RegisterAtlasFlickerEffects(engine::ComponentTypes& types) {
  types.Register<random_words>();
  types.Register<random_words_2>();
  types.Register<random_words_Update>();
  types.Register<random_words_normal>();
  types.Register<random_words_mesh>();
  types.Register<random_words_mesh_once>();
  types.Register<random_words_normal_line>();
  types.Register<random_words_normal_line_width>();
  types.Register<random_words_normal_line_posUpdata>();
  types.Register<random_words_normal_trail>();
  types.Register<random_words_lighting>();
  types.Register<random_words_lighting_L>();
  types.Register<random_uv>();
  types.Register<random_xXx_uv>();
  types.Register<random_xXx_uv_trailRender>();
  types.Register<RandomUVoffset_mesh>();
}

}  // namespace effects
