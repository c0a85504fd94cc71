/*
 * Collects a fight map's anchors by the names of its child objects and hands them out as plain
 * pointers. startLoad publishes the map as Instance(), then FindGameObject walks RolePosPrefab and
 * passes each wave's set to ReadSet. FindElevatorObj and CheckScene depend on sceneLoad and
 * SceneObj, so they come after those are set. CheckScene also has MapMove gather its layers, which
 * then follow the main camera in each frame.
 */
#include "fight/view/map_manager.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <span>
#include <string>

#include "core/scene_load.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/renderers.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"

namespace fightview {

namespace {

// A name's place in these tables is its enum value, so "LocalBorn" must stay second to read as 1.
// Change a table and its enum together.
constexpr std::string_view kRunIntoSceneTypes[] = {"RunIntoScene", "LocalBorn", "ElevatorBorn", "RunIntoScenePlayAnim"};
constexpr std::string_view kTransTypes[] = {"PlayAnim", "ElevatorMoveBridge", "ElevatorMoveTogether", "NotMove", "AutoMove"};
// None is -1, which an enumeration read from 0 cannot give: a slot without an elevator leaves it out.
constexpr std::string_view kElevators[] = {"Elevator0", "Elevator1", "Elevator2"};

template <class E>
void EnumField(engine::TemplateFields& t, std::string_view key, E& value, std::span<const std::string_view> names) {
  // The member's present value goes in first, so a key that leaves v untouched keeps the default
  // from the struct.
  int v = static_cast<int>(value);
  t.GetEnum(key, v, names);
  value = static_cast<E>(v);
}

void ReadTransInfo(engine::TemplateFields& t, MapManagerTransInfo& info) {
  // ClipField takes a Fields, so the record's reader is wrapped in one; both read the same record.
  engine::Fields clips(t);
  EnumField(t, "_0_runIntoSceneType", info._0_runIntoSceneType, kRunIntoSceneTypes);
  EnumField(t, "elevator0", info.elevator0, kElevators);
  engine::ClipField(clips, "TransAnimClip0", info.TransAnimClip0);
  EnumField(t, "_1_TransType1", info._1_TransType1, kTransTypes);
  EnumField(t, "elevator1", info.elevator1, kElevators);
  engine::ClipField(clips, "TransAnimClip1", info.TransAnimClip1);
  EnumField(t, "_2_TransType2", info._2_TransType2, kTransTypes);
  EnumField(t, "elevator2", info.elevator2, kElevators);
  engine::ClipField(clips, "TransAnimClip2", info.TransAnimClip2);
}

}  // namespace

void MapManager::Describe(engine::Fields& f) {
  f.Name("MapManager");
  f.Field("resetCameraRotation", resetCameraRotation);
  f.Field("lockCameraRotation", lockCameraRotation);
  // The transition record is taken only when a template is being read; otherwise reading() gives
  // null and the record is passed over.
  if (engine::TemplateFields* t = f.reading())
    t->GetRecord("mapManagerTransInfo", [this](engine::TemplateFields& r) { ReadTransInfo(r, mapManagerTransInfo); });
  // The raw pointers this class holds are all passed to f here or below. A new pointer member
  // needs its entry too.
  auto anchors = [&f](Anchors6& six) {
    for (engine::Transform*& t : six) f.Handle(t);
  };
  for (Anchors6& six : MyposTransformList) anchors(six);
  for (Anchors6& six : EnemyposTransformList) anchors(six);
  for (Anchors6* six : {&StartPos, &TranslatePos0, &TranslatePos1, &TranslatePos2}) anchors(*six);
  f.Handles(CameraPosArr, CameraTransPos0, CameraTransPos1, CameraTransPos2, TransPoint1, TransPoint2,
            MyTeamCenterArr, EnmemyTeamCenterArr, MyteamFont, EnemyteamFont, RoleManagerMoveRootStartPos);
  f.Handles(mapManagerTransInfo.ElevatorObj0, mapManagerTransInfo.ElevatorObj1, mapManagerTransInfo.ElevatorObj2);
  f.Handles(SceneObj, sceneLoad, setExScene, root, RolePosPrefab);
}

// Null until a map calls startLoad; after that it refers to the map that called it last.
engine::Handle<MapManager> MapManager::instance_;

namespace {

// substr cuts to the shorter length, so a name shorter than the prefix compares unequal and does
// not throw.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The decimal number after `prefix`; -1 when there is none.
int NumberAfter(std::string_view name, std::string_view prefix) {
  // The name must already start with the prefix, as the callers check; substr throws when the name
  // is shorter than that.
  std::string_view rest = name.substr(prefix.size());
  int v = -1;
  auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
  // The whole rest has to be a number: "myPos_3" gives 3, while "myPos_" and "myPos_3b" give -1,
  // which Put then ignores.
  if (ec != std::errc() || ptr != rest.data() + rest.size()) return -1;
  return v;
}

// Anchor K (1 to 6) into its slot; other numbers are ignored.
void Put(Anchors6& slots, int k, engine::Transform* t) {
  // Two children with the same number share a slot, and the later one stays.
  if (k >= 1 && k <= 6) slots[static_cast<size_t>(k - 1)] = t;
}

// The children of a default layout instantiated under `parent` at local zero.
engine::Transform* LayoutUnder(engine::Transform& parent, std::string_view templateName) {
  // The "rolePos" and "startPos" layouts come from the map cache.
  const engine::GameObject* tpl = resources::PrefabsFactory::Instance().GetMapPrefab(templateName);
  // Callers test for null before they walk the children, so a missing layout leaves its anchors
  // empty and loading goes on.
  if (tpl == nullptr) {
    engine::log::Error("Fight map: no \"{}\" layout", templateName);
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*tpl, &parent.gameObject());
  go->transform().SetLocalPosition(glm::vec3(0));
  return &go->transform();
}

// Layer meshes made without a texture of their own show the shared character colours.
template <class R>
void FillMainTextures(engine::GameObject& root, const std::shared_ptr<engine::Texture>& tex) {
  // The texture goes into the shared material, so other renderers that use the same material get
  // it too. A material that already has a texture keeps it.
  for (R* r : root.GetComponentsInChildren<R>(true))
    if (r->sharedMaterial && !r->sharedMaterial->mainTexture) r->sharedMaterial->mainTexture = tex;
}

}  // namespace

void MapManager::Awake() {
  if (root == nullptr) root = transform().FindChild("root");
}

// Falls back to a child named "Scene" when Awake found no "root". A hit is remembered; a miss is
// searched for again on the next call.
engine::Transform* MapManager::Root() {
  if (root == nullptr) root = transform().FindChild("Scene");
  return root;
}

// Call it once per map, because the position and front lists are appended to. The camera and
// centre lists are set to three null slots first, so a wave without such a child reads as null.
bool MapManager::startLoad() {
  instance_ = this;
  CameraPosArr.assign(3, nullptr);
  MyTeamCenterArr.assign(3, nullptr);
  EnmemyTeamCenterArr.assign(3, nullptr);
  return FindGameObject();
}

// Index is the wave counted from 0. The children may come in any order, since each is placed by
// its name; a number without a child leaves null in its slot.
void MapManager::ReadSet(engine::Transform& set, int index) {
  Anchors6 mine{}, enemy{};
  engine::Transform* from = &set;
  // A set with children of its own uses those; only an empty one gets the default layout.
  if (set.childCount() == 0) from = LayoutUnder(set, "rolePos");
  // Camera points and team centres have room for three waves. A fourth set still adds its
  // positions and front lines, but its camera point and centres are dropped.
  const bool slot = index >= 0 && index < 3;
  for (int i = 0; from != nullptr && i < from->childCount(); ++i) {
    engine::Transform* c = from->GetChild(i);
    const std::string& n = c->gameObject().name();
    if (StartsWith(n, "myPos_")) {
      Put(mine, NumberAfter(n, "myPos_"), c);
    } else if (StartsWith(n, "enemyPos_")) {
      Put(enemy, NumberAfter(n, "enemyPos_"), c);
    } else if (n == "myFront") {
      MyteamFont.push_back(c);
    } else if (n == "enemyFront") {
      EnemyteamFont.push_back(c);
    } else if (n == "myTeamCenter") {
      if (slot) MyTeamCenterArr[static_cast<size_t>(index)] = c;
    } else if (n == "enemyTeamCenter") {
      if (slot) EnmemyTeamCenterArr[static_cast<size_t>(index)] = c;
    } else if (StartsWith(n, "cameraPos")) {
      if (slot) CameraPosArr[static_cast<size_t>(index)] = c;
    }
  }
  // Sets out of order would index past the lists; keep them in reading order instead.
  const size_t at = index < 0 ? MyposTransformList.size()
                              : std::min(static_cast<size_t>(index), MyposTransformList.size());
  // A negative index turns into a huge unsigned number here, so a badly named set is reported as
  // well and goes to the end.
  if (static_cast<size_t>(index) != at) engine::log::Warn("Fight map: anchor set {} out of order", index + 1);
  // Inserting can also mend the order. For rolePos_1, rolePos_3, rolePos_2, the third set goes to
  // place 1 with a warning, then the second goes in at place 1 and pushes it to 2. Both lists use
  // the same place, so one index gives the own and enemy anchors of one wave.
  MyposTransformList.insert(MyposTransformList.begin() + static_cast<std::ptrdiff_t>(at), mine);
  EnemyposTransformList.insert(EnemyposTransformList.begin() + static_cast<std::ptrdiff_t>(at), enemy);
}

bool MapManager::FindGameObject() {
  RolePosPrefab = transform().FindChild("RolePosPrefab");
  // The one failure that stops loading; other missing pieces only leave null entries.
  if (RolePosPrefab == nullptr) {
    engine::log::Error("Fight map {} has no RolePosPrefab", gameObject().name());
    return false;
  }
  RolePosPrefab->gameObject().SetActive(true);
  for (int i = 0; i < RolePosPrefab->childCount(); ++i) {
    engine::Transform* c = RolePosPrefab->GetChild(i);
    const std::string& n = c->gameObject().name();
    if (StartsWith(n, "rolePos_")) {
      // Names count from 1 and lists from 0: "rolePos_1" is index 0. A name without a valid number
      // gives -2.
      ReadSet(*c, NumberAfter(n, "rolePos_") - 1);
    } else if (StartsWith(n, "StartPos")) {
      StartPos = Anchors6{};
      // The start area uses the default layout, whether or not the object has children of its own.
      engine::Transform* area = LayoutUnder(*c, "startPos");
      for (int j = 0; area != nullptr && j < area->childCount(); ++j) {
        engine::Transform* a = area->GetChild(j);
        const std::string& an = a->gameObject().name();
        if (StartsWith(an, "startPos_")) Put(StartPos, NumberAfter(an, "startPos_"), a);
        else if (an == "RoleManagerMoveRootStartPos") RoleManagerMoveRootStartPos = a;
      }
    } else if (StartsWith(n, "TransPos")) {
      const int t = NumberAfter(n, "TransPos");
      Anchors6 anchors{};
      engine::Transform* camera = nullptr;
      engine::Transform* point = nullptr;
      for (int j = 0; j < c->childCount(); ++j) {
        engine::Transform* a = c->GetChild(j);
        const std::string& an = a->gameObject().name();
        if (StartsWith(an, "translatePos_")) Put(anchors, NumberAfter(an, "translatePos_"), a);
        else if (StartsWith(an, "CameraTransPos")) camera = a;
        else if (StartsWith(an, "TransPoint")) point = a;
      }
      // Only numbers 0 to 2 are kept. A transition without a camera or point child stores null,
      // and a point under TransPos0 is dropped, as there is no member for it.
      if (t == 2) {
        TransPoint2 = point, TranslatePos2 = anchors, CameraTransPos2 = camera;
      } else if (t == 1) {
        TransPoint1 = point, TranslatePos1 = anchors, CameraTransPos1 = camera;
      } else if (t == 0) {
        TranslatePos0 = anchors, CameraTransPos0 = camera;
      }
    }
  }
  // The anchors stay in use as positions after their parent is switched off, so it must not be
  // destroyed while the lists are read.
  RolePosPrefab->gameObject().SetActive(false);
  return true;
}

// Turns the elevator numbers from the template into the scene's objects. It does nothing until
// sceneLoad is set.
void MapManager::FindElevatorObj() {
  if (sceneLoad == nullptr) return;
  MapManagerTransInfo& ti = mapManagerTransInfo;
  auto pick = [&](ElevatorIndex idx, engine::Transform*& out) {
    const int i = static_cast<int>(idx);
    // None is -1, so such a slot is left as it is, without a warning.
    if (i < 0) return;
    engine::GameObject* elevator = sceneLoad->Elevator(static_cast<size_t>(i));
    if (elevator == nullptr) {
      engine::log::Warn("Fight map: the scene has no elevator {}", i);
      return;
    }
    out = &elevator->transform();
  };
  pick(ti.elevator0, ti.ElevatorObj0);
  pick(ti.elevator1, ti.ElevatorObj1);
  pick(ti.elevator2, ti.ElevatorObj2);
}

void SetExScene::Switch(bool extra) {
  auto resolve = [this](std::string& path, engine::Handle<engine::GameObject>& out) {
    if (path.empty()) return;
    if (engine::Transform* t = transform().Find(path)) out = engine::Handle<engine::GameObject>(&t->gameObject());
    else engine::log::Warn("SetExScene on {}: no object '{}' below it", gameObject().name(), path);
    // Cleared whether or not the object was found, so the search and its warning happen once.
    path.clear();
  };
  resolve(hidePath, HideObj);
  resolve(showPath, ShowObj);
  // The two objects get opposite states: extra true shows ShowObj and hides HideObj, false does
  // the reverse. One that was not found is skipped, and the other still switches.
  if (engine::GameObject* g = ShowObj.Get()) g->SetActive(extra);
  if (engine::GameObject* g = HideObj.Get()) g->SetActive(!extra);
}

void MapManager::CheckScene() {
  // SetExScene is looked for on the scene object itself, MapMove anywhere in the map's hierarchy.
  if (SceneObj != nullptr) setExScene = SceneObj->GetComponent<SetExScene>();
  if (MapMove* move = gameObject().GetComponentInChildren<MapMove>()) move->SetMapMove();
}

void MapMove::SetMapMove() {
  // The template cache keeps the texture once it is loaded, as it does for role models.
  std::shared_ptr<engine::Texture>& tex = resources::PrefabsFactory::Instance().roleTex;
  if (!tex) tex = resources::TextureFactory::Instance().GetTexture("texs/character_color");
  if (tex) {
    FillMainTextures<engine::MeshRenderer>(gameObject(), tex);
    FillMainTextures<engine::SkinnedMeshRenderer>(gameObject(), tex);
  }
  // Emptied first, so a repeated call lists each layer once.
  MoveObjList.clear();
  engine::Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& c = t.GetChild(i)->gameObject();
    const std::string& n = c.name();
    if (!StartsWith(n, "Layer_")) continue;
    // "Layer_<n>_<speed>": the third part is the speed.
    const size_t a = n.find('_');
    // In "Layer_2_0.5" the underscores are at 5 and 7, so the speed is read from position 8 and
    // gives 0.5.
    const size_t b = n.find('_', a + 1);
    if (b == std::string::npos) {
      engine::log::Warn("Fight map: layer {} has no speed", n);
      continue;
    }
    // strtof gives 0 for text that is not a number, and such a layer is then held at x 0.
    MoveObjList.push_back({&c, std::strtof(n.c_str() + b + 1, nullptr)});
  }
}

void MapMove::Update() {
  engine::Camera* cam = engine::Camera::main();
  if (cam == nullptr) return;
  const float x = cam->transform().position().x;
  for (SceneMoveInfo& l : MoveObjList) {
    glm::vec3 p = l.Obj->transform().position();
    // The position is worked out afresh from the camera, so no error builds up over frames. With
    // the camera at x 12, speed 0.5 puts the layer at 6 and speed 1 moves it along with the
    // camera. The layer's own x from the map is replaced; y and z stay.
    p.x = x * l.moveSpeed;
    l.Obj->transform().SetPosition(p);
  }
}

}  // namespace fightview
