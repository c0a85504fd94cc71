/*
 * Drives the card-draw scene in three independent parts. The manager resolves its scene links in
 * Awake, moves the camera by jump or by clip, and hands the effect load to the game host. Each
 * card builds its face names and material in Awake, pushes its colours to that material in Update,
 * and changes faces through a routine that may wait for a texture. The strips scroll by frame time
 * and jump back at their limit. Both routines hold handles and look their owner up again once the
 * load is done.
 */
#include "world/card_draw.h"

#include <algorithm>

#include "data/database.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "engine/time.h"
#include "resources/game_host.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

// The name is taken by value, so the routine's own frame keeps it alive while the load is
// suspended.
engine::Routine LoadGetFX(engine::Handle<GetCardManager> self, std::string fxname) {
  auto& cache = resources::PrefabsFactory::Instance();
  if (!cache.CheckPrefab(resources::PrefabsFactory::UIPREFAB, fxname))
    co_await cache.LoadPrefab(resources::PrefabsFactory::UIPREFAB, fxname);
  // The handle is resolved only after the wait, because the manager can be destroyed while the
  // prefab loads.
  GetCardManager* mgr = self.Get();
  if (!mgr) co_return;
  engine::GameObject* tmpl = cache.GetGUIPrefab(fxname);
  engine::GameObject* anchor = mgr->GetFXPos.Get();
  if (!tmpl || !anchor) {
    MissingOnce(tmpl ? "card-draw effect anchor" : "UI template " + fxname);
    co_return;
  }
  engine::GameObject* fx = engine::Instantiate(*tmpl);
  if (!fx) co_return;
  mgr->getFX = fx;
  fx->transform().SetParent(&anchor->transform(), true);
  anchor->transform().SetLocalPosition(glm::vec3(0.0f));
}

engine::Routine ChangeTextures(engine::Handle<GetCardAniScripts> card, std::string imagineName) {
  auto& cache = resources::TextureFactory::Instance();
  if (!cache.CheckImage(imagineName)) co_await cache.LoadTexture(imagineName, true);
  GetCardAniScripts* c = card.Get();
  if (!c) co_return;
  // Reached without a material when Awake found none to copy. One is made here, from the
  // renderer's if it has one by now, and later changes reuse it.
  if (!c->mata) {
    engine::MeshRenderer* r = c->mes.Get();
    c->mata = r && r->sharedMaterial ? r->sharedMaterial->Copy() : std::make_shared<engine::Material>("card");
    if (r) r->sharedMaterial = c->mata;
  }
  c->mata->mainTexture = cache.GetTexture(imagineName);
}

}  // namespace

// ---- the scene controller ----

void GetCardManager::Awake() {
  instance_ = this;
  engine::GameObject& self = gameObject();
  ResolvePath(self, fxPosPath, GetFXPos);
  ResolvePath(self, cameraPath, CameraObj);
  ResolvePath(self, startPath, CameraPosStart);
  ResolvePath(self, endPath, CameraPosEnd);
  ResolvePath(self, animPath, CameraMoveAnim);
}

void GetCardManager::SetCameraPos(int32_t state) {
  engine::GameObject* cam = CameraObj.Get();
  // Zero picks the start stop and any other value the end stop.
  engine::GameObject* stop = state != 0 ? CameraPosEnd.Get() : CameraPosStart.Get();
  if (!cam || !stop) {
    MissingOnce(cam ? "card-draw camera stop" : "card-draw camera");
    return;
  }
  cam->transform().SetPosition(stop->transform().position());
}

void GetCardManager::PlayCameraClip(const std::string& clip) {
  engine::Animation* anim = CameraMoveAnim.Get();
  if (!anim || !anim->Play(clip)) MissingOnce("card-draw camera clip " + clip);
}

void GetCardManager::StartCameraMove() { PlayCameraClip("GetCardMoveAnimIn"); }
void GetCardManager::StartCameraMoveOut() { PlayCameraClip("GetCardMoveAnimOut"); }

void GetCardManager::CreateEffect() {
  resources::GameHost::Instance().Start(LoadGetFX(engine::Handle<GetCardManager>(this), getFXName));
  engine::log::Debug("{}", getFXName);
}

// ---- one card ----

GetCardAniScripts::GetCardAniScripts() {
  RegisterMessage("CardChangeTexture", &GetCardAniScripts::CardChangeTexture);
  RegisterMessage("GetCard", &GetCardAniScripts::GetCard);
}

void GetCardAniScripts::Awake() {
  // Index 0 holds picture 1 and index 6 picture 7, so dTexture[0] is "texs/d1" and gTexture[6] is
  // "texs/g7".
  for (int i = 0; i < 7; ++i) {
    const std::string n = std::to_string(i + 1);
    dTexture[size_t(i)] = "texs/d" + n;
    zTexture[size_t(i)] = "texs/z" + n;
    gTexture[size_t(i)] = "texs/g" + n;
  }
  ResolvePath(gameObject(), mesPath, mes);
  engine::MeshRenderer* r = mes.Get();
  if (r && r->sharedMaterial) {
    mata = r->sharedMaterial->Copy();
    r->sharedMaterial = mata;
  } else {
    MissingOnce("card-draw card face on " + gameObject().name());
  }
}

void GetCardAniScripts::Update() {
  // The colours are written again on each update, so a new addColor or MainColor shows without a
  // further call; clearing change freezes the last ones.
  if (!change || !mata) return;
  mata->vectors[color1] = addColor;
  mata->vectors[color2] = MainColor;
}

const std::array<std::string, 7>* GetCardAniScripts::FaceSet() const {
  const auto& game = Database::game;
  // Without game data the index counts as 0, which has no set. The callers then leave the face as
  // it is.
  switch (game ? game->CardIndex : 0) {
    case 1: return &dTexture;
    case 2: return &zTexture;
    case 3: return &gTexture;
    default: return nullptr;
  }
}

void GetCardAniScripts::CardChangeTexture() {
  if (const auto* set = FaceSet()) ChangeTextureValue((*set)[0]);
}

void GetCardAniScripts::GetCard() {
  // The clamp keeps the lookup inside the seven names, since Count is public and could hold any
  // value.
  if (const auto* set = FaceSet()) ChangeTextureValue((*set)[size_t(std::clamp(Count, 0, 6))]);
  // Count runs 0 to 6 and back to 0: the seventh call shows picture 7 and the eighth picture 1. It
  // advances even when there is no set.
  Count = Count >= 6 ? 0 : Count + 1;
}

void GetCardAniScripts::ChangeTextureValue(const std::string& image) {
  resources::GameHost::Instance().Start(ChangeTextures(engine::Handle<GetCardAniScripts>(this), image));
}

// ---- a scrolling strip ----

void GetCardMove::Awake() { ResolvePaths(gameObject(), objPaths, obj); }

void GetCardMove::Update() {
  const float dt = engine::Time::Current().deltaTime();
  for (const auto& h : obj) {
    engine::GameObject* o = h.Get();
    if (!o) continue;
    engine::Transform& t = o->transform();
    const float x = t.position().x;
    // The sign of targetPos.x tells the direction of travel. With a limit of 10, an object at 10.2
    // jumps to starPos and still takes this frame's step from there; with a limit of -10 the jump
    // comes at -10 or below.
    if ((targetPos.x > 0 && x >= targetPos.x) || (targetPos.x <= 0 && x <= targetPos.x)) t.SetPosition(starPos);
    t.Translate({speed * dt, 0, 0}, engine::Space::Self);
  }
}

}  // namespace world
