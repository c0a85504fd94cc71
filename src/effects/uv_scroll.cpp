/*
 * Scrolls textures by writing offsets, or a packed tiling-and-offset vector, into materials. Start
 * generally fetches the material and the values it holds, and later steps change those values and
 * write them back. The Scroll methods derive the offset from a coordinate, so the same place gives
 * the same picture, whereas the UVoffset classes add a step per update and caustics_offset walks
 * through the cells of a grid. CopyUVToV4 differs in that it writes once, into the shared
 * material.
 */
#include "effects/uv_scroll.h"

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/time.h"
#include "fight/view/fight_renderer.h"

namespace effects {

namespace {

// These strings are shader property names, so their spelling has to match the shader exactly.
const std::string kAlphaTex = "_AlphakTex";
const std::string kTexTrans = "_TexTrans";

// coordinate ÷ divisor into `out` when the flag is set and the divisor is not 0.
void Quotient(bool flag, float coordinate, float divisor, float& out) {
  // The result is assigned, not added: coordinate 50 over divisor 200 gives 0.25 however often it
  // runs. In the other cases out keeps its value.
  if (flag && divisor != 0) out = coordinate / divisor;
}

}  // namespace

void UVMove::Start() {
  mMoveMate = OwnCopy(MeshInTree(*this));
  // Scroll writes both components back, so the material's own offset is read first; an axis whose
  // flag is off then keeps it.
  if (mMoveMate) UVChange = mMoveMate->GetTextureOffset(kMainTex);
}

void UVMove::Scroll(float coordinate) {
  Quotient(changex, coordinate, DivU(), UVChange.x);
  Quotient(changey, coordinate, DivV(), UVChange.y);
  if (mMoveMate) mMoveMate->SetTextureOffset(kMainTex, UVChange);
}

void UVMoveAlpha::Start() {
  mMoveMate = OwnCopy(MeshInTree(*this));
  if (!mMoveMate) return;
  UVChange = mMoveMate->GetTextureOffset(kMainTex);
  UVChangeAlpha = mMoveMate->GetTextureOffset(kAlphaTex);
}

void UVMoveAlpha::Scroll(float coordinate) {
  // One divisor serves both maps, so they move together: coordinate 30 with ChangeSpeed 120 puts
  // both x offsets at 0.25. A larger ChangeSpeed means a slower scroll.
  Quotient(changex, coordinate, ChangeSpeed, UVChange.x);
  Quotient(changex, coordinate, ChangeSpeed, UVChangeAlpha.x);
  Quotient(changey, coordinate, ChangeSpeed, UVChange.y);
  Quotient(changey, coordinate, ChangeSpeed, UVChangeAlpha.y);
  if (!mMoveMate) return;
  mMoveMate->SetTextureOffset(kMainTex, UVChange);
  mMoveMate->SetTextureOffset(kAlphaTex, UVChangeAlpha);
}

void UVMoveMapAlpha::Start() {
  mMoveMate = OwnCopy(MeshInTree(*this));
  if (mMoveMate) UVChange = mMoveMate->GetVector(kTexTrans);
}

void UVMoveMapAlpha::Scroll(float coordinate) {
  // The vector holds tiling in x and y and offset in z and w, the layout CopyUVToV4 writes, so
  // scrolling must leave x and y alone.
  Quotient(changex, coordinate, ChangeSpeed, UVChange.z);
  Quotient(changey, coordinate, ChangeSpeed, UVChange.w);
  if (mMoveMate) mMoveMate->SetVector(kTexTrans, UVChange);
}

void UVMove_byCamera::Start() {
  mMoveMate = OwnCopy(MeshInTree(*this));
  if (mMoveMate) UVChange = mMoveMate->GetTextureOffset(kMainTex);
}

void UVMove_byCamera::Update() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || !mMoveMate) return;
  // The offset follows the camera's x relative to this object: camera at 130, object at 30 and
  // ChangeSpeed 400 give 0.25. The camera is fetched every frame, so a change of main camera is
  // picked up.
  Quotient(true, cam->transform().position().x - transform().position().x, ChangeSpeed, UVChange.x);
  mMoveMate->SetTextureOffset(kMainTex, UVChange);
}

// Takes over just the x of the camera root. False tells the caller that there is no fight camera
// and the object was not moved.
bool FollowFightCamera(engine::Transform& t) {
  engine::GameObject* root = fightview::FightRenderer::Instance().MainCameraRoot;
  if (!root) return false;
  glm::vec3 p = t.position();
  p.x = root->transform().position().x;
  t.SetPosition(p);
  return true;
}

void UVoffsetMeshRender::StartFrom(MaterialPtr m) {
  meta = std::move(m);
  if (meta) offset = meta->GetTextureOffset(kMainTex);
}

void UVoffsetMeshRender::Start() {
  auto* r = GetComponent<engine::MeshRenderer>();
  if (!r || !r->sharedMaterial) return;
  // A new copy shown as the shared material of this renderer only.
  r->sharedMaterial = r->sharedMaterial->Copy();
  StartFrom(r->sharedMaterial);
}

void UVoffsetMeshRender::Update() {
  // The step is per update and not scaled by frame time: 0.01 at 60 updates a second scrolls 0.6
  // of the texture each second.
  offset.x += offsetSpeedU;
  offset.y += offsetSpeedV;
  if (meta) meta->SetTextureOffset(texName, offset);
}

void UVoffsetLineRender::Start() {
  auto* line = GetComponent<engine::LineRenderer>();
  MaterialPtr own = OwnCopy(line);
  if (!own) return;
  meta = own->Copy();
  // The line must show the very copy kept in meta, or the offsets written later would not be seen.
  // Unlike StartFrom, this start leaves offset at its field value.
  line->SetMaterial(meta);
}

void MapUVChange::Start() {
  engine::MeshRenderer* r = MeshInTree(*this);
  MaterialPtr own = OwnCopy(r);
  if (!own) return;
  mMoveMate = own->Copy();
  // start_ keeps the first value so that Update can tell when something has changed UVChange.
  UVChange = start_ = mMoveMate->GetVector(kTexTrans);
  r->SetMaterial(mMoveMate);
}

void MapUVChange::Update() {
  if (!mMoveMate) return;
  mMoveMate->SetVector(kTexTrans, UVChange);
  // Reports once, at the first change. The debug check comes before the flag is set, so switching
  // debug output on later still yields the message.
  if (!reported_ && UVChange != start_ && engine::log::DebugEnabled()) {
    reported_ = true;
    engine::log::Debug("MapUVChange on '{}' writes its animated _TexTrans ({:g}, {:g}, {:g}, {:g})", gameObject().name(),
                       UVChange.x, UVChange.y, UVChange.z, UVChange.w);
  }
}

void CopyUVToV4::Start() {
  auto* r = GetComponent<engine::MeshRenderer>();
  if (!r || !r->sharedMaterial) return;
  // Held before material() is called, because that call may leave the renderer on a copy of its
  // own.
  MaterialPtr shared = r->sharedMaterial;
  MaterialPtr own = r->material();
  const glm::vec2 tiling = own->GetTextureScale(kMainTex), off = own->GetTextureOffset(kMainTex);
  // Tiling (2, 1) with offset (0.5, 0) becomes (2, 1, 0.5, 0).
  shared->SetVector(kTexTrans, {tiling.x, tiling.y, off.x, off.y});
  // Back to the shared material: every renderer that shares it sees the vector.
  r->sharedMaterial = shared;
}

void caustics_offset::Start() {
  // A renderer that is already set is kept; an empty path means the one on this object.
  if (!render) render = renderRef.path().empty() ? GetComponent<engine::MeshRenderer>()
                                                 : renderRef.GetComponent<engine::MeshRenderer>(*this);
}

void caustics_offset::Update() {
  savedT += engine::Time::Current().deltaTime();
  // speed is a wait in seconds, not a rate: 0.1 allows at most ten steps a second, and a long
  // frame still makes one step.
  if (savedT < speed) return;
  savedT = 0;
  savedX += 1;
  // Splits below 1 count as 1, which keeps the remainder and the division below from dividing by
  // zero.
  const int u = splitU < 1 ? 1 : splitU, v = splitV < 1 ? 1 : splitV;
  const float column = static_cast<float>(savedX % v), row = static_cast<float>(savedX / u);
  if (MaterialPtr m = OwnCopy(render.Get())) {
    const glm::vec4 p = m->GetVector(paramName);
    // x and y hold the size of a cell. In a 4 by 4 grid with cells of 0.25, step 6 is column 2,
    // row 1, and gives the offset (0.5, 0.25).
    m->SetVector(paramName, {p.x, p.y, column * p.x, row * p.y});
  }
  // The reset follows the write, so step 16 of a 4 by 4 grid is still shown, at offset (0, 1). On
  // a repeating texture that is cell 0, and the next step goes on with cell 1.
  if (savedX >= u * v) savedX = 0;
}

void RegisterUVScrollEffects(engine::ComponentTypes& types) {
  types.Register<UVMove>();
  types.Register<UVMove1>();
  types.Register<UVMoveAlpha>();
  types.Register<UVMoveMapAlpha>();
  types.Register<UVMove_byCamera>();
  types.Register<GroundUVMove>();
  types.Register<GroundUVMove1>();
  types.Register<GroundUVMoveAlpha>();
  types.Register<GroundUVMoveMapAlpha>();
  types.Register<UVoffsetMeshRender>();
  types.Register<UVoffsetMeshRender_noInst>();
  types.Register<UVoffsetParticle>();
  types.Register<UVoffsetSkinMeshRender>();
  types.Register<UVoffsetLineRender>();
  types.Register<MapUVChange>();
  types.Register<CopyUVToV4>();
  types.Register<caustics_offset>();
}

}  // namespace effects
