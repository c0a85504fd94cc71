/*
 * Shows the nine-node fairyland map with its models, roads and draggable camera. Awake resolves
 * the scene objects, indexes the roads by line number and links the nodes, and only then
 * InitialModel fills them from the player's fairyland data. A node holds either a placeholder or
 * the first hero of its opponent, and each new model replaces the last through SaveModel. Opponent
 * models that are not cached arrive later through a coroutine. Update turns pointer drags into
 * bounded camera moves and tells the home window about them.
 */
#include "world/fairyland.h"

#include <algorithm>
#include <charconv>

#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "engine/engine.h"
#include "engine/pointer.h"
#include "resources/prefabs_factory.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

constexpr const char* kHomeUI = "FairylandUI_HomeUI";

// leftobj, rightobj, leftline, rightline of nodes 1..9.
constexpr int32_t kNodeTable[FairylandMap::kNodes][4] = {
    {2, 4, 11, 12},  {3, 5, 21, 22},   {-1, 6, -1, 32},  {5, 7, 41, 42},   {6, 8, 51, 52},
    {-1, 9, -1, 62}, {8, -1, 71, -1}, {9, -1, 81, -1}, {-1, -1, -1, -1}};

std::shared_ptr<data::FairylandInfo> Info() {
  const auto& game = Database::game;
  return game ? game->fairylandInfo : nullptr;
}

bool InFairyland() {
  core::GameManager* gm = core::GameManager::Instance();
  // AddModel asks this after a load, because the player may have left the map by then.
  return gm && gm->CurStateIs(core::GameStatus::SPECIALUI) && gm->nowspecialUI() == core::SpecialUIs::FAIRYLAND;
}

void ShowRoad(engine::GameObject* road, bool show) {
  if (road) road->SetActive(show);
}

void TellHome() {
  if (data::Windows().IsWindowOpen(kHomeUI)) data::Windows().CallFound(kHomeUI, "SetPos", {});
}

engine::Routine LoadThenAdd(engine::Handle<FairylandMap> map, std::string name, int32_t node) {
  // Holds a handle and not a pointer, as the map can be destroyed during the load.
  co_await LoadRole(name);
  if (FairylandMap* m = map.Get()) m->AddModel(name, node);
}

}  // namespace

// ---- one node ----

void ModelInfo::SetState(FairylandMap& map, int32_t value) {
  // State 0 hides both roads and state 1 shows the way onward; another value is stored but leaves
  // the roads as they are.
  state = value;
  engine::GameObject* right = leftline != -1 ? map.Road(leftline) : nullptr;
  engine::GameObject* down = rightline != -1 ? map.Road(rightline) : nullptr;
  if (state == 0) {
    ShowRoad(right, false);
    ShowRoad(down, false);
  } else if (state == 1) {
    if (map.Fought(leftobj)) {
      ShowRoad(right, true);
      ShowRoad(down, false);
    } else {
      ShowRoad(down, true);
      ShowRoad(right, !map.Fought(rightobj));
    }
  }
}

void ModelInfo::SaveModel(engine::GameObject* obj) {
  // Handing in the object already held keeps it; any other model is destroyed, so a node never
  // shows two.
  if (engine::GameObject* old = hero.Get(); old && old != obj) engine::Destroy(old);
  hero = obj;
}

// ---- the map ----

bool FairylandMap::Fought(int32_t id) const {
  auto info = Info();
  // The `id > 0` test makes the table's -1 for "no neighbour" count as not fought.
  return id > 0 && info && info->fight.count(id) > 0;
}

engine::GameObject* FairylandMap::Road(int32_t line) const {
  auto it = roadlines.find(line);
  return it == roadlines.end() ? nullptr : it->second.Get();
}

engine::Transform* FairylandMap::Anchor(int32_t node) const {
  const size_t i = static_cast<size_t>(node - 1);
  // Nodes count from 1 and `pos` from 0. The `node >= 1` test comes first because node 0 would
  // wrap to a huge index.
  engine::GameObject* a = node >= 1 && i < pos.size() ? pos[i].Get() : nullptr;
  engine::Transform* t = a ? &a->transform() : nullptr;
  if (!t) MissingOnce("fairyland anchor " + std::to_string(node));
  return t;
}

FairylandMap::FairylandMap() { RegisterMessage("OnDrag", &FairylandMap::OnDragMessage); }

void FairylandMap::OnDragMessage(const engine::MessageArg& arg) {
  if (const auto* d = std::any_cast<glm::vec2>(&arg)) OnDrag(*d);
}

void FairylandMap::Awake() {
  instance_ = this;
  engine::GameObject& self = gameObject();
  ResolvePaths(self, posPaths, pos);
  ResolvePaths(self, roadPaths, roads);
  ResolvePath(self, initobjPath, initobj);
  ResolvePath(self, cameraMovePath, cameraMove);
  // Gives each node its slot before anything indexes `hero` by node - 1.
  hero.assign(kNodes, ModelInfo{});
  xMax = 5, xMin = -5, zMax = 5, zMin = -6;
  for (const auto& r : roads) {
    engine::GameObject* road = r.Get();
    if (!road) continue;
    const std::string& name = road->name();
    int32_t line = 0;
    const char* begin = name.data() + std::min<size_t>(4, name.size());
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(begin, end, line);
    if (ec != std::errc() || ptr != end || name.size() <= 4) {
      MissingOnce("road line number in " + name);
      continue;
    }
    roadlines[line] = r;
  }
  for (int i = 0; i < kNodes; ++i) {
    ModelInfo& n = hero[static_cast<size_t>(i)];
    n.id = i + 1;
    n.leftobj = kNodeTable[i][0];
    n.rightobj = kNodeTable[i][1];
    n.leftline = kNodeTable[i][2];
    n.rightline = kNodeTable[i][3];
    // Needs `roadlines` to be filled, since SetState finds the roads there; this hides all linked
    // roads before the real states are set.
    n.SetState(*this, 0);
  }
  InitialModel();
}

void FairylandMap::ShowOpponent(int32_t node) {
  auto info = Info();
  std::shared_ptr<data::FairylandOppoInfo> oppo;
  if (info)
    if (auto it = info->oppo.find(node); it != info->oppo.end()) oppo = it->second;
  // A node without an opponent or heroes keeps whatever model it has.
  if (!oppo || oppo->heros.empty()) {
    MissingOnce("fairyland opponent of node " + std::to_string(node));
    return;
  }
  AddShowModel(oppo->heros.front(), node);
}

void FairylandMap::InitialModel() {
  auto info = Info();
  for (int32_t id = 1; id <= kNodes; ++id) {
    if (id == 1) {
      // Node 1 stays empty until opponent data exists. Then it shows its opponent, or the
      // placeholder when there is no hero or the first hero id is 0.
      if (info && !info->oppo.empty()) {
        auto it = info->oppo.find(1);
        const bool shown = it != info->oppo.end() && it->second && !it->second->heros.empty() &&
                           it->second->heros.front() != 0;
        if (shown) {
          ShowOpponent(1);
        } else {
          AddShowModel(initobj.Get(), 1);
        }
      }
    } else if (Fought(id)) {
      ShowOpponent(id);
    } else {
      AddShowModel(initobj.Get(), id);
    }
    // Fought looks at the whole fight list, so the roads come out right even for neighbours this
    // loop has not reached yet.
    hero[static_cast<size_t>(id - 1)].SetState(*this, Fought(id) ? 1 : 0);
  }
  SetHeroModel();
}

void FairylandMap::SetHeroModel() {
  auto info = Info();
  // The last key of `fight`, the highest fought node, decides which opponents are revealed next; 0
  // stands for none.
  const int32_t a = info && !info->fight.empty() ? info->fight.rbegin()->first : 0;
  if (a < 1 || a > 8) return;
  // The nodes lie in rows of three, so 3 and 6 have no right neighbour. Node 4 reveals 5 and 7,
  // node 3 only 6, and node 7 only 8, as 10 is past the last node.
  if (a != 3 && a != 6) ChangeModel(a + 1);
  if (a + 3 <= kNodes) ChangeModel(a + 3);
}

void FairylandMap::ChangeModel(int32_t id) { ShowOpponent(id); }

void FairylandMap::AddShowModel(int32_t modelID, int32_t node) {
  const std::string name = HeroModelName(modelID);
  // A cached model is placed within this call; otherwise the node keeps its present model until
  // the load is done.
  if (resources::PrefabsFactory::Instance().CheckPrefab(resources::PrefabsFactory::ROLE, name)) {
    AddModel(name, node);
  } else {
    StartCoroutine(LoadThenAdd(engine::Handle<FairylandMap>(this), name, node));
  }
}

void FairylandMap::AddModel(const std::string& modelName, int32_t node) {
  engine::GameObject* tmpl = CachedRole(modelName);
  if (!tmpl || !InFairyland()) return;
  engine::Transform* anchor = Anchor(node);
  if (!anchor) return;
  // The model hangs under the map, not the anchor: it takes the anchor's x and z and a fixed
  // height of 2.2.
  engine::GameObject* model = engine::Instantiate(*tmpl, &gameObject());
  if (!model) return;
  engine::Transform& t = model->transform();
  t.SetLocalEulerAngles({0, 180, 0});
  const glm::vec3 at = anchor->position();
  t.SetLocalPosition({at.x, 2.2f, at.z});
  core::CommonFunManager::Instance().ChangeLayerIncludeChildren(model, int32_t(engine::Layer::GROUND), -1);
  t.SetLocalScale({1.2f, 1.2f, 1.2f});
  PrepareSceneRole(*model);
  hero[static_cast<size_t>(node - 1)].SaveModel(model);
}

void FairylandMap::AddShowModel(engine::GameObject* obj, int32_t node) {
  engine::Transform* anchor = Anchor(node);
  if (!obj) {
    MissingOnce("fairyland placeholder template");
    return;
  }
  if (!anchor) return;
  // The placeholder, unlike an opponent's model, is a child of the anchor and sits at its origin.
  engine::GameObject* model = engine::Instantiate(*obj, &anchor->gameObject());
  if (!model) return;
  engine::Transform& t = model->transform();
  t.SetLocalScale(modelScale);
  t.SetLocalEulerAngles({0, 180, 0});
  t.SetLocalPosition(glm::vec3(0.0f));
  LightRoleRenderers(*model, core::CommonFunManager::ShowRoleLightPos[0]);
  hero[static_cast<size_t>(node - 1)].SaveModel(model);
}

void FairylandMap::DestroyRoleObj(engine::GameObject* roleObj) {
  if (roleObj) engine::Destroy(roleObj);
}

void FairylandMap::SetCamerapos() {
  core::GameManager* gm = core::GameManager::Instance();
  GUICamera = gm ? gm->guiCamera : engine::Handle<engine::Camera>();
  if (engine::GameObject* rig = cameraMove.Get()) {
    // Puts the rig back to its starting offset and rotation; the home window is told even when the
    // rig is missing.
    rig->transform().SetLocalPosition(MainCameraOffset);
    rig->transform().SetLocalEulerAngles(SaveCameraRota);
  } else {
    MissingOnce("fairyland camera rig");
  }
  TellHome();
}

void FairylandMap::OnDrag(const glm::vec2& vec) {
  vecPos = {vec.x, vec.y, 0};
  first = second;
  Fla = true;
}

void FairylandMap::ReadPointer() {
  const auto& game = Database::game;
  // While a tip is shown the events are not read, so dragging over it leaves the map still.
  if (game && game->IsShowTip) return;
  for (const engine::GuiEvent& ev : engine::Pointer::Instance().Events()) {
    // The press sets the starting point, so the first drag step does not measure from where the
    // last drag ended.
    if (ev.type == engine::GuiEventType::MouseDown) first = ev.mousePosition;
    // Any event other than a drag cancels a pending step, so the last event read decides whether
    // Update moves the rig.
    if (ev.type != engine::GuiEventType::MouseDrag) {
      Fla = false;
      continue;
    }
    second = ev.mousePosition;
    vecPos = {second.x - first.x, second.y - first.y, 0};
    first = second;
    Fla = true;
  }
}

void FairylandMap::Update() {
  ReadPointer();
  if (!Fla) return;
  // No pointer event comes with every frame here: a drag step moves the rig once, or a finger
  // held still after a drag would carry it on to the bounds.
  Fla = false;
  engine::GameObject* rig = cameraMove.Get();
  if (!rig) return;
  glm::vec3 p = rig->transform().position();
  // Each step is a twentieth of the pixels dragged, clamped to the bounds: from x = 4.8 a drag of
  // -10 gives 5.3, which becomes 5. The z line adds where x subtracts.
  p.x = std::max(std::min(p.x - 0.05f * vecPos.x, float(xMax)), float(xMin));
  p.z = std::max(std::min(p.z + 0.05f * vecPos.y, float(zMax)), float(zMin));
  rig->transform().SetPosition(p);
  TellHome();
}

}  // namespace world
