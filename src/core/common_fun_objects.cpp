// Scene-object utilities for scripts: template copies whose atlases load in the background,
// layer moves of whole trees, sprite names and colours, destroying objects, the screen ratio and
// the alternate look's model and icon mapping. Deferred routines run on the game manager's
// object, so they outlive the window or control that asked.
#include <algorithm>
#include <charconv>
#include <set>

#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "core/subsystem_ports.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/renderers.h"
#include "engine/widget_slots.h"
#include "toolkit/widgets.h"

namespace core {
namespace {

constexpr int kSkillBlack = 15, kPlayer = 12, kEffect = 13, kEffect2 = 16, kGui = 8, kCGStory = 21;

// Starts `routine` on the game manager; without one it cannot outlive its caller and is dropped.
void StartOnGameManager(engine::Routine routine, const char* what) {
  if (GameManager* gm = GameManager::Instance())
    gm->StartCoroutine(std::move(routine));
  else
    engine::log::Warn("{}: no game manager to run on", what);
}

// Every component of the tree (inactive ones included) that implements I.
template <class I>
std::vector<std::pair<engine::Component*, I*>> Slots(engine::GameObject& go, bool includeInactive) {
  std::vector<std::pair<engine::Component*, I*>> out;
  for (auto* c : go.GetComponentsInChildren<engine::Component>(includeInactive))
    if (auto* i = dynamic_cast<I*>(c)) out.emplace_back(c, i);
  return out;
}

// An effect stays an effect between the two modes. Asked for 15, an object on 13 goes to 16 and
// one on 12 goes to 15; asked for 12, 16 returns to 13 and 15 to 12. A different target is taken
// as it is, for effects too: once an effect has been moved to 8, a later request for 12 gives 12
// and no longer 13.
int TargetLayer(int current, int layer) {
  if (layer == kSkillBlack) return current == kEffect || current == kEffect2 ? kEffect2 : kSkillBlack;
  if (layer == kPlayer) return current == kEffect2 || current == kEffect ? kEffect : kPlayer;
  return layer;
}

}  // namespace

// ---- template copies ----

engine::GameObject* CommonFunManager::CreatePrefab(engine::GameObject* go, engine::GameObject* parent,
                                                   CopyCallback callback) {
  // A null template or a failed copy gives null, and the callback is then never handed on.
  if (go == nullptr) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*go, parent);
  if (copy == nullptr) return nullptr;
  copy->SetActive(true);
  // The copy is already under its parent here, so zero means the parent's origin, whatever
  // position the template had.
  copy->transform().SetLocalPosition(glm::vec3(0));
  Assets().InitGUIPrefab(*copy, std::move(callback));
  return copy;
}

// Works on the given object itself. Nothing is copied and no callback is attached, unlike in
// InitNormalPrefabHaveParent.
void CommonFunManager::InitNormalPrefab(engine::GameObject* go) {
  if (go) Assets().InitNormalPrefab(*go, CopyCallback());
}

engine::GameObject* CommonFunManager::InitNormalPrefabHaveParent(engine::GameObject* go, engine::GameObject* parent,
                                                                 CopyCallback callback) {
  if (go == nullptr) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*go);
  if (copy == nullptr) return nullptr;
  // The copy is made first and attached afterwards. With no parent it gets a null transform as
  // parent, and the zero position below is then not relative to another object.
  copy->transform().SetParent(parent ? &parent->transform() : nullptr, true);
  copy->transform().SetLocalPosition(glm::vec3(0));
  copy->SetActive(true);
  Assets().InitNormalPrefab(*copy, std::move(callback));
  return copy;
}

std::vector<engine::GameObject*> CommonFunManager::CreatePrefabEx(engine::GameObject* obj,
                                                                  const std::vector<std::string>& name,
                                                                  BatchCallback callback) {
  // The routine below is started with id 1 and gives up on its first step unless loadId holds that
  // same value, so loadId has to be back at 1 before the start.
  loadId = 0;
  std::vector<engine::GameObject*> copies;
  // The caller gets plain pointers at once, while the routine gets handles, because a copy may be
  // destroyed before its atlases have arrived.
  std::vector<engine::Handle<engine::GameObject>> handles;
  if (obj != nullptr)
    for (size_t i = 0; i < name.size(); ++i) {
      // Only the number of names counts here: three names give three copies of the same template.
      // A failed copy stays in the list as null, so the result still has one entry per name.
      copies.push_back(engine::Instantiate(*obj));
      handles.emplace_back(copies.back());
    }
  loadId = 1;
  // With a null template the routine still starts, finds no copies and ends without calling the
  // callback.
  StartOnGameManager(AsyncInitPrefabEx(std::move(handles), std::move(callback), 1), "CreatePrefabEx");
  return copies;
}

// The handles and the callback are taken by value because the routine goes on after CreatePrefabEx
// has returned.
engine::Routine CommonFunManager::AsyncInitPrefabEx(std::vector<engine::Handle<engine::GameObject>> gos,
                                                    BatchCallback callback, int32_t id) {
  if (id != loadId) co_return;
  AssetPort& assets = Assets();
  std::set<std::string> atlases;  // one load per atlas for the whole batch
  // Numbers the copies that were finished, starting at 1, not their places in the batch. If the
  // second of three copies is destroyed early, the callback sees 1 for the first copy and 2 for
  // the third.
  int32_t counter = 1;
  for (const auto& handle : gos) {
    engine::GameObject* copy = handle.Get();
    if (copy == nullptr) continue;
    for (auto [component, sprite] : Slots<engine::ISpriteSlot>(*copy, true)) {
      // The wait below may outlast the component, and the plain sprite pointer says nothing about
      // that. This handle is what tells whether the pointer may still be used.
      engine::Handle<engine::Component> alive(component);
      // Hides the sprite until its atlas is set. The matching call with false comes last, after
      // atlas, name and visibility are in place.
      sprite->SetAsyncHide(true);
      // Copied to a local string so that the name survives the wait even if the sprite does not.
      const std::string atlas = sprite->loadAtlasName();
      // The name is entered first, so a later sprite with the same atlas skips the load. That
      // sprite is reached only after the wait has ended, since the routine handles sprites one
      // after another.
      if (atlases.insert(atlas).second && !assets.CheckAtlas(atlas)) co_await assets.LoadAtlas(atlas);
      // The copy or the sprite may be gone while the atlas loaded.
      if (!alive) continue;
      sprite->SetAtlas(assets.GetUIAtlas(atlas));
      // An empty stored name leaves the sprite name as it is. The name is set after the atlas it
      // is meant to be found in.
      if (!sprite->loadSpriteName().empty()) sprite->SetSpriteName(sprite->loadSpriteName());
      sprite->RefreshVisibility();
      sprite->SetAsyncHide(false);
    }
    // Looked up again because the copy may have been destroyed during one of the waits above;
    // without this the layer change and the callback would use a dead pointer.
    copy = handle.Get();
    if (copy == nullptr) continue;
    copy->SetLayer(kGui);
    if (callback) callback(counter, copy);
    ++counter;
  }
}

// LoadPre takes its name by value, so the caller's string may go away while the load is still
// running.
void CommonFunManager::LoadGuidPre(const std::string& preName) { StartOnGameManager(LoadPre(preName), "LoadGuidPre"); }

engine::Routine CommonFunManager::LoadPre(std::string preName) {
  // The UI copies go to the cache's UI kind; a cached template counts a reference.
  if (!Assets().CheckUIPrefab(preName)) co_await Assets().LoadUIPrefab(preName);
}

// ---- layers, sprites and colours ----

// Effects keep an effect layer while actors move between the normal and the darkened layers.
void CommonFunManager::ChangeLayerIncludeChildren(engine::GameObject* obj, int32_t layer, int32_t nLayer) {
  if (obj == nullptr) return;
  // An object already on nLayer keeps its layer and its anchor, but its children are still visited
  // below.
  if (obj->layer() != nLayer) {
    obj->SetLayer(TargetLayer(obj->layer(), layer));
    // For this layer the object's anchor is also tied to the first camera whose object is named
    // "CGUICam". Without such a camera the anchor keeps the one it had.
    if (layer == kCGStory)
      if (auto* anchor = obj->GetComponent<toolkit::Anchor>())
        for (engine::Camera* cam : engine::Camera::allCameras())
          if (cam->gameObject().name() == "CGUICam") {
            anchor->uiCamera = engine::Handle<engine::GameObject>(&cam->gameObject());
            break;
          }
  }
  engine::Transform& t = obj->transform();
  // The requested layer is passed down, not the one the parent ended on, so each child is judged
  // by its own current layer.
  for (int i = 0; i < t.childCount(); ++i) ChangeLayerIncludeChildren(&t.GetChild(i)->gameObject(), layer, nLayer);
}

void CommonFunManager::ChangeUISprite(const std::string& spriteName, toolkit::Sprite* sprite, bool isSnap) {
  if (sprite == nullptr) return;
  sprite->SetSpriteName(spriteName);
  if (isSnap) sprite->MakePixelPerfect();
}

engine::Routine CommonFunManager::ChangeSprite(std::string spriteName, engine::Handle<toolkit::Sprite> sprite,
                                               bool isSnap) {
  // The sprite is looked up only after this wait. If it has been destroyed by then, the handle
  // gives null and ChangeUISprite does nothing.
  co_await engine::NextFrame{};
  ChangeUISprite(spriteName, sprite.Get(), isSnap);
  co_await engine::NextFrame{};
}

void CommonFunManager::SetHeroCamp(int32_t campId, toolkit::Sprite* sprite) {
  // The sign is checked before the cast to size_t, where a negative id would become a huge index.
  // An id outside the list leaves the sprite unchanged.
  if (sprite && campId >= 0 && size_t(campId) < CampSpriteName.size()) sprite->SetSpriteName(CampSpriteName[size_t(campId)]);
}

void CommonFunManager::SetHeroClasses(int32_t classid, toolkit::Sprite* sprite) {
  if (sprite && classid >= 0 && size_t(classid) < ClassesSpriteName.size())
    sprite->SetSpriteName(ClassesSpriteName[size_t(classid)]);
}

void CommonFunManager::SetColor(engine::GameObject* obj) {
  if (obj == nullptr) return;
  for (toolkit::Widget* w : obj->GetComponentsInChildren<toolkit::Widget>(false)) {
    const bool kind = dynamic_cast<toolkit::Sprite*>(w) || dynamic_cast<toolkit::Label*>(w) ||
                      dynamic_cast<toolkit::Texture*>(w);
    // Alpha is written as well, so a half-faded widget turns fully opaque black. Disabled widgets
    // and other widget kinds keep their colour.
    if (kind && w->enabled()) w->color = toolkit::Color{0, 0, 0, 1};
  }
}

void CommonFunManager::ChangeAniState(engine::GameObject* obj) {
  if (obj == nullptr) return;
  auto found = Slots<engine::ISpriteAnimationSlot>(*obj, false);
  // Only the first sprite animation found among the active objects is switched off; further ones
  // in the tree keep running.
  if (!found.empty()) found.front().first->SetEnabled(false);
}

void CommonFunManager::SetAnimationSpeed(engine::GameObject* obj) {
  if (obj == nullptr) return;
  auto* anim = obj->GetComponent<engine::Animation>();
  if (anim == nullptr) {
    engine::log::Error("{} not have Animation Component!", obj->name());
    return;
  }
  // Multiplies the present speed, so calls add up: with a constant of 2, two calls make a state
  // four times as fast. SetAniAndSpeed sets an absolute speed instead.
  for (const auto& state : anim->states()) state->speed *= animationSpeedConstant;
}

void CommonFunManager::SetAniAndSpeed(engine::GameObject* obj, const std::string& aniName, float speed) {
  if (obj == nullptr) return;
  auto* anim = obj->GetComponentInChildren<engine::Animation>();
  if (anim == nullptr) return;
  // The queued play takes the current speed; the loop below sets every state's speed anyway.
  if (anim->HasClip(aniName)) anim->PlayQueued(aniName, engine::QueueMode::PlayNow, speed);
  for (const auto& state : anim->states()) state->speed = speed;
}

void CommonFunManager::PlayAnim(engine::GameObject* obj, const std::string& animName) {
  auto* anim = obj ? obj->GetComponent<engine::Animation>() : nullptr;
  if (anim == nullptr) return;
  anim->Stop();
  anim->Play(animName);
}

void CommonFunManager::SkillShowPlayAni(engine::GameObject* obj, bool isme) {
  if (auto* anim = obj ? obj->GetComponent<engine::Animation>() : nullptr)
    anim->Play(isme ? "ShowHeroSkillAniL" : "ShowHeroSkillAniR");
}

void CommonFunManager::SetMeshRender(engine::GameObject* obj) {
  if (obj == nullptr) return;
  for (auto* r : obj->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false))
    if (r->enabled()) r->sortingOrder = 0;
}

void CommonFunManager::ChangeTittleInfo(int32_t id, engine::GameObject* obj) {
  // The head title lives with the controls, above this layer; it receives the id by message.
  if (obj) obj->SendMessage("loadTitle", engine::MessageArg(int(id)));
}

// Measures the GUI camera's view in world units and gives width, height and their ratio. The list
// has three entries even without a camera, so callers may index it directly.
std::vector<float> CommonFunManager::GetScreenSize() const {
  GameManager* gm = GameManager::Instance();
  const engine::Camera* cam = gm ? gm->guiCamera.Get() : nullptr;
  if (cam == nullptr) {
    engine::log::Warn("GetScreenSize: no GUI camera");
    return {0, 0, 0};
  }
  const glm::vec3 p = cam->gameObject().transform().position();
  // Viewport point (1, 1) is the upper right corner, taken at the camera's distance from z = 0.
  // Its offset from the camera is half the view: a camera at (0, 0, -10) with the corner at (8,
  // 4.5) gives 16 by 9.
  const glm::vec3 c = cam->ViewportToWorldPoint({1, 1, std::abs(p.z)});
  const float width = 2 * (c.x - p.x), height = 2 * (c.y - p.y);
  return {width, height, height != 0 ? width / height : 0};
}

void CommonFunManager::SetScViewClipping(engine::GameObject* obj) {
  auto* view = obj ? obj->GetComponent<toolkit::ScrollView>() : nullptr;
  auto* panel = view ? view->gameObject().GetComponent<toolkit::Panel>() : nullptr;
  if (panel == nullptr) return;
  const std::vector<float> size = GetScreenSize();
  // The extra 10 units make the region slightly larger than the view, so a 16 by 9 view gives 26
  // by 19. Without a GUI camera both sizes are 0 and the region is 10 by 10.
  panel->clipRegion = glm::vec4(0, 0, size[0] + 10, size[1] + 10);
}

void CommonFunManager::CheckLuaPlus(engine::GameObject* obj) {
  if (obj) ScriptBridge().AwakeScriptObject(*obj);
}

void CommonFunManager::DelObject(engine::GameObject* obj, int32_t time) {
  if (obj) engine::Destroy(obj, float(std::max(time, 0)));
}

void CommonFunManager::DelChildren(engine::GameObject* obj) {
  if (obj == nullptr) return;
  engine::Transform& t = obj->transform();
  // Counting upwards needs Destroy to leave the children attached during the loop. If a child left
  // the list at once, each step would skip its neighbour.
  for (int i = 0; i < t.childCount(); ++i) engine::Destroy(&t.GetChild(i)->gameObject());
}

std::vector<float> CommonFunManager::GetResolutionRatio() const {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (e == nullptr) return {0, 0, 0};
  const int a = e->application().screenWidth(), b = e->application().screenHeight();
  // The larger side always comes first, so 1080 x 1920 and 1920 x 1080 both give 1920, 1080 and
  // about 1.78.
  const float larger = float(std::max(a, b)), smaller = float(std::min(a, b));
  return {larger, smaller, smaller > 0 ? larger / smaller : 0};
}

int32_t CommonFunManager::IsPlayerModelToChange(int32_t roleid) const {
  // With the flag set, the whole range shares one model: 20057 becomes 20001, while 20100 stays as
  // it is.
  return ChangeGameFlag() && roleid >= 20000 && roleid <= 20099 ? 20001 : roleid;
}

// Rewrites icon paths only while the flag is set. "heroicon/20045" becomes "heroicon/Star_20001",
// "heroicon/30012" becomes "heroicon/Star_30012", and an equipIcon path gets "_s" at its end.
std::string CommonFunManager::IsIconToChange(const std::string& icon) const {
  if (!ChangeGameFlag()) return icon;
  if (icon.find("heroicon") != std::string::npos || icon.find("heroIcon") != std::string::npos) {
    std::string out = icon;
    int id = 0;
    // A path too short for the id, or whose characters 9 to 13 are no number, keeps its id.
    if (icon.size() >= 14) {
      // "heroicon/" is nine characters long, so the five-digit id starts at index 9. The offset
      // counts from the start of the string, wherever the folder name was found.
      const char* first = icon.data() + 9;
      auto [end, ec] = std::from_chars(first, first + 5, id);
      // The end check demands that all five characters were read, so "2004x" is not taken as 2004.
      // A match replaces the whole path, including anything after the id.
      if (ec == std::errc() && end == first + 5 && id >= 20000 && id <= 20099) out = "heroicon/20001";
    }
    // Inserting beyond the end of a string throws, so a bare "heroicon" with its eight characters
    // is returned unchanged.
    if (out.size() >= 9) out.insert(9, "Star_");
    return out;
  }
  if (icon.find("equipIcon") != std::string::npos) return icon + "_s";
  return icon;
}

}  // namespace core
