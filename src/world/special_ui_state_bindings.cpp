// The feature scenes' script surface: the army-group tower controller, the escort camera and
// cart components, and what the hub, the manor record and the store forward to the scenes
// (the escort cart removal, the line-up's row switch, the formation and cart templates shown in
// windows, the manor camera and fields, the Penglai forts).
#include "world/special_ui_state_bindings.h"

#include <climits>
#include <stdexcept>

#include "core/common_fun_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/manor_info.h"
#include "engine/animation.h"
#include "engine/object_template.h"
#include "resources/game_host.h"
#include "resources/prefabs_factory.h"
#include "script/any_value.h"
#include "script/ref.h"
#include "script/class.h"
#include "toolkit/tween.h"
#include "toolkit/widgets.h"
#include "ui/controls/touch_buttons.h"
#include "ui/gui_form.h"
#include "world/army_tower_scene.h"
#include "world/card_draw.h"
#include "world/escort_scene.h"
#include "world/fairyland.h"
#include "world/formation_scene.h"
#include "world/home_lineup.h"
#include "world/manor_scene.h"
#include "world/mini_chat_mgr.h"
#include "world/penglai.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

using resources::PrefabsFactory;
using Obj = engine::Handle<engine::GameObject>;

// `name` is a reference held across a suspension. Both callers await this at once with a string
// that lives in their own coroutine frame, so it outlasts the load; a routine started on its own
// with a temporary string would read a dead reference.
engine::Routine WaitUIPrefab(const std::string& name) {
  auto& cache = PrefabsFactory::Instance();
  if (!cache.CheckPrefab(PrefabsFactory::UIPREFAB, name)) co_await cache.LoadPrefab(PrefabsFactory::UIPREFAB, name);
}

// A copy of the cached UI template `name` at the scene root, or nullptr (logged once).
engine::GameObject* CopyUITemplate(const std::string& name) {
  // Looked up only after WaitUIPrefab has finished; a load that produced nothing shows up here as
  // a null template, and both routines then end without placing anything.
  engine::GameObject* tmpl = PrefabsFactory::Instance().GetGUIPrefab(name);
  if (!tmpl) MissingOnce("UI template " + name);
  return tmpl ? engine::Instantiate(*tmpl) : nullptr;
}

}  // namespace

// The parameters are taken by value because the routine outlives the call that made it. `obj` is a
// handle for the same reason: the window may be destroyed during the load, and the handle then
// reads as empty.
engine::Routine LoadPrefab(std::string fxname, Obj obj) {
  co_await WaitUIPrefab(fxname);
  engine::GameObject* copy = CopyUITemplate(fxname);
  if (!copy) co_return;
  copy->transform().SetPosition(glm::vec3(0.0f));
  auto* mgr = copy->GetComponent<BuzhengMapManager>();
  // Replaces the previous formation scene in the player data, with null if the copy has no
  // manager. As in the BUZHENG state, this comes before ShowTeamInfo.
  if (const auto& game = Database::game) game->buzhengMapInfo = mgr;
  if (mgr) mgr->ShowTeamInfo();
  // Done last, after the copy has been placed and filled. If the parent has gone in the meantime,
  // the copy stays at the scene root.
  if (engine::GameObject* parent = obj.Get()) copy->transform().SetParent(&parent->transform(), true);
}

// Same wait and copy as LoadPrefab, but here the parent comes first, because the pose set below is
// local to it.
engine::Routine LoadYabiaoPrefab(std::string fxname, Obj obj, std::string aniname) {
  co_await WaitUIPrefab(fxname);
  engine::GameObject* copy = CopyUITemplate(fxname);
  if (!copy) co_return;
  if (engine::GameObject* parent = obj.Get()) copy->transform().SetParent(&parent->transform(), true);
  core::CommonFunManager::Instance().ChangeLayerIncludeChildren(copy, int32_t(engine::Layer::GUI), -1);
  // Local values, so they count from the window object: moved down 80 and by -100 in depth, turned
  // half round the vertical axis and doubled in size. Parenting after these lines could change
  // them.
  copy->transform().SetLocalPosition({0, -80, -100});
  copy->transform().SetLocalEulerAngles({0, 180, 0});
  copy->transform().SetLocalScale({2, 2, 2});
  if (auto* anim = copy->GetComponent<engine::Animation>()) {
    // Tested first because the clip name comes from the caller; a name the model lacks leaves the
    // animation as it was.
    if (anim->HasClip(aniname)) anim->Play(aniname);
    // Set on every state and not only on the clip just started, so a clip played later is slow
    // too. The value replaces the speed, where PrepareSceneRole multiplies it.
    for (const auto& s : anim->states()) s->speed = 0.1f;
  }
}

// Returns as soon as the routine is started; the caller can't count on the formation being in the
// window yet when the template still has to load.
void Buzhen(engine::GameObject* obj) { resources::GameHost::Instance().Start(LoadPrefab("buzhengPrefab", obj)); }

void Yabiao(engine::GameObject* obj, const std::string& name, const std::string& aniname) {
  resources::GameHost::Instance().Start(LoadYabiaoPrefab(name, obj, aniname));
}

void ChangeCityRole() {
  if (FTMainCity* city = MainCity()) city->ChangeRole();
}

namespace {

// The widget and window parts the feature scenes' and their windows' templates carry, each
// registered once whoever registers it first.
template <class... T>
void RegisterOnce() {
  // The fold visits the types from left to right. Each T() is a temporary made only to ask for its
  // type name, and a name already registered is skipped, so this can run before or after other
  // code that registers the same parts.
  engine::ComponentTypes& types = engine::ComponentTypes::Instance();
  ((types.Contains(T().TypeName()) ? void() : types.Register<T>()), ...);
}

// A scene component of `obj` by its class name, for the scripts that build and drive the scenes
// they own (the escort map and its carts, the Penglai island, the draw cards and strips).
script::AnyValue SceneComponent(engine::GameObject* obj, const std::string& type) {
  if (!obj) return {};
  // The pointer argument is always null and only carries the type T into the lambda; it is never
  // dereferenced. The script receives a handle and not a raw pointer, so it can hold the result
  // beyond the object's life.
  auto of = [obj]<class T>(T*) -> script::AnyValue {
    T* c = obj->GetComponent<T>();
    return c ? script::AnyValue::Of(engine::Handle<T>(c)) : script::AnyValue();
  };
  // The strings are what scripts pass in, so each has to keep its exact spelling. A new component
  // needs a line here before scripts can fetch it.
  if (type == "DartCameraCtr") return of(static_cast<DartCameraCtr*>(nullptr));
  if (type == "DartPrefab") return of(static_cast<DartPrefab*>(nullptr));
  if (type == "PengLaiManager") return of(static_cast<PengLaiManager*>(nullptr));
  if (type == "DragScreen") return of(static_cast<DragScreen*>(nullptr));
  if (type == "ArmyGTDragCamera") return of(static_cast<ArmyGTDragCamera*>(nullptr));
  if (type == "GetCardAniScripts") return of(static_cast<GetCardAniScripts*>(nullptr));
  if (type == "GetCardMove") return of(static_cast<GetCardMove*>(nullptr));
  if (type == "MiniChatMgr") return of(static_cast<MiniChatMgr*>(nullptr));
  // Only an unknown type name is logged. A known type that the object doesn't carry gives the same
  // empty value silently, so scripts can use the call as a test.
  MissingOnce("scene component type " + type);
  return {};
}

// The keyed table of slot -> model that the scripts hand the tower back. A key that is not a
// whole number or a value that is not a scene object is refused.
std::map<int32_t, Obj> MonstersFrom(const script::Table& t) {
  // Filled completely before it is returned, so a refused table throws before the assignment and
  // the tower keeps its old models. For example, {[1]=a, [2]=b} is accepted, while {[1]=a, x=b}
  // changes nothing.
  std::map<int32_t, Obj> out;
  lua_State* L = t.state();
  if (L == nullptr || !t.IsTable()) throw std::invalid_argument("allmonsters takes a table of slot = model");
  t.Push(L);                       // stack: ... t
  lua_pushnil(L);                  // stack: ... t nil (the first key to ask for)
  bool bad = false;
  while (lua_next(L, -2) != 0) {   // stack: ... t key value
    // lua_isinteger doesn't convert the key, which matters because changing a key in place would
    // confuse lua_next. The range is checked before narrowing: 2147483648 is refused instead of
    // wrapping to a negative slot. The string "2" and the number 2.5 are refused as well.
    const bool slot = lua_isinteger(L, -2) && lua_tointeger(L, -2) >= INT32_MIN && lua_tointeger(L, -2) <= INT32_MAX;
    if (slot && script::Convert<engine::GameObject*>::Is(L, -1))
      out[int32_t(lua_tointeger(L, -2))] = Obj(script::Convert<engine::GameObject*>::Get(L, -1));
    else
      bad = true;
    // Drops the value only; lua_next needs the key left on top to find the next entry.
    lua_pop(L, 1);                 // stack: ... t key
  }
  // lua_next has already popped the last key when it returns 0, so just the pushed table is left
  // to remove.
  lua_pop(L, 1);                   // stack: ...
  // Thrown after the loop and the last pop, so the Lua stack is back at its starting height when
  // the exception leaves. This is why a bad entry only sets a flag.
  if (bad) throw std::invalid_argument("allmonsters takes whole-number slots and scene objects");
  return out;
}

// A copy of a cached map or scene template at the world origin, or nullptr (logged once).
engine::GameObject* PlaceCopy(PrefabsFactory::CacheType cache, const std::string& name) {
  engine::GameObject* tmpl = PrefabsFactory::Instance().GetPrefab(cache, name);
  if (!tmpl) {
    MissingOnce("template " + name);
    return nullptr;
  }
  // The copy isn't stored in any handle here, so the script that asked for it has to keep it and
  // call Destroy on it.
  engine::GameObject* obj = engine::Instantiate(*tmpl);
  if (obj) {
    obj->transform().SetPosition(glm::vec3(0.0f));
    // Takes the template's own name, unlike LoadMap, which has a separate object name for each
    // scene.
    obj->SetName(name);
  }
  return obj;
}

}  // namespace

void RegisterSceneTypes() {
  auto& types = engine::ComponentTypes::Instance();
  // Widget and window parts that other code may register too, hence the check by name. The scene
  // types below are registered without that check.
  RegisterOnce<engine::Camera, toolkit::Tween, toolkit::Sprite, toolkit::Label, toolkit::Table,
               toolkit::SpriteAnimation, ui::GUIForm, ui::MobUIClickButton>();
  types.Register<FTMainCity>();
  types.Register<FairylandMap>();
  types.Register<ArmyGroupMapMag>();
  types.Register<ArmyGTDragCamera>();
  types.Register<BuzhengMapManager>();
  types.Register<DartCameraCtr>();
  types.Register<DartPrefab>();
  types.Register<PengLaiManager>();
  types.Register<DragScreen>();
  types.Register<toolkit::UIBoxCollider>();
  types.Register<ManorManager>();
  types.Register<ManorAniEvent>();
  types.Register<ManorFindWindCar>();
  types.Register<GetCardManager>();
  types.Register<GetCardAniScripts>();
  types.Register<GetCardMove>();
}

void DescribeSceneScripts() {
  // A function-local static is initialised once, so the lambda runs on the first call and later
  // calls skip it. Should a declaration throw, the initialisation doesn't count as done and the
  // next call runs it again.
  static const bool done = [] {
    using T = ArmyGroupTowerMag;
    // `allmonsters` and `hpobjs` are read as copies: a script that edits what it has read must
    // assign it back for the tower to see the change. Assigning replaces the whole collection, and
    // for `allmonsters` it goes through the checks of MonstersFrom.
    script::Class<T>("ArmyGroupTowerMag")
        .static_property("Instance", [] { return T::Instance(); })
        .field("SaveCameraRota", &T::SaveCameraRota)
        .field("MainCameraOffset", &T::MainCameraOffset)
        .field("MainCamerObj", &T::MainCamerObj)
        .field("mapmag", &T::mapmag)
        .field("GUICamera", &T::GUICamera)
        .field("dragUIChildObj", &T::dragUIChildObj)
        .field("zoomValue", &T::zoomValue)
        .field("Rota", &T::Rota)
        .property(
            "allmonsters", [](const T& t) { return t.allmonsters; },
            [](T& t, const script::Table& monsters) { t.allmonsters = MonstersFrom(monsters); })
        .property(
            "hpobjs", [](const T& t) { return t.hpobjs; },
            [](T& t, std::vector<Obj> bars) { t.hpobjs = std::move(bars); })
        .method("SetCamerapos", &T::SetCamerapos)
        .method("AddEnemys", &T::AddEnemys)
        .method("ShowMonsterAtts", &T::ShowMonsterAtts)
        .method("Removeenemy", &T::Removeenemy)
        .method("Refreshallmonster", &T::Refreshallmonster)
        .method("Clearallhps", &T::Clearallhps)
        .method("Addhpobj", [](T& t, engine::GameObject* obj) { t.Addhpobj(obj); })
        .method("OnExit", &T::OnExit)
        .method("SetCameraDargobj", &T::SetCameraDargobj)
        .method("OnDrag", [](T& t, glm::vec2 d) { t.OnDrag(d); });
    script::Class<ArmyGroupMapMag>("ArmyGroupMapMag").base<engine::Component>();

    // The scripts build the escort map, the Penglai island and their carts and forts themselves.
    script::Class<engine::GameObject>("GameObject")
        .static_method("Find", [](std::string path) { return engine::GameObject::Find(path); })
        .method("FindChild",
                [](engine::GameObject& o, std::string path) -> engine::GameObject* {
                  // The path starts at this object, whereas the static Find searches without one.
                  // The lookup yields a transform, so its object is returned, or null when nothing
                  // matches.
                  engine::Transform* t = o.transform().Find(path);
                  return t ? &t->gameObject() : nullptr;
                })
        .method("GetSceneComponent", [](engine::GameObject& o, std::string type) { return SceneComponent(&o, type); })
        .method("Destroy", [](engine::GameObject& o) { engine::Destroy(&o); });
    // The two functions differ only in the cache they search; a name present in the other cache
    // counts as missing.
    script::Class<PrefabsFactory>("PrefabsFactory")
        .static_method("PlaceMap", [](std::string name) { return PlaceCopy(PrefabsFactory::MAPPREFAB, name); })
        .static_method("PlaceScene", [](std::string name) { return PlaceCopy(PrefabsFactory::SCENE, name); });
    script::Class<PengLaiManager>("PengLaiManager")
        .base<engine::Component>()
        .method("OnDrag", [](PengLaiManager& m, glm::vec2 d) { m.OnDrag(d); });
    // "Instance" is evaluated at each read, so a script gets the current camera component and
    // shouldn't assume that an earlier result is still the live one. Writing `CanDrag` and calling
    // SetCanDrag end in the same setter.
    script::Class<ArmyGTDragCamera>("ArmyGTDragCamera")
        .base<engine::Component>()
        .static_property("Instance", [] { return engine::Handle<ArmyGTDragCamera>(ArmyGTDragCamera::Instance()); })
        .property("CanDrag", &ArmyGTDragCamera::CanDrag, &ArmyGTDragCamera::SetCanDrag)
        .method("SetCanDrag", &ArmyGTDragCamera::SetCanDrag);
    // Registered with its drag and click entry points so that a script can pass on input itself.
    // The lambda fixes the drag argument as a two-component vector.
    script::Class<DragScreen>("DragScreen")
        .base<engine::Component>()
        .field("mOnDragObj", &DragScreen::mOnDragObj)
        .method("OnDrag", [](DragScreen& s, glm::vec2 d) { s.OnDrag(d); })
        .method("OnClick", &DragScreen::OnClick);
    script::Class<GetCardAniScripts>("GetCardAniScripts")
        .base<engine::Component>()
        .field("Count", &GetCardAniScripts::Count)
        .method("GetCard", &GetCardAniScripts::GetCard);
    script::Class<GetCardMove>("GetCardMove").base<engine::Component>().field("speed", &GetCardMove::speed);

    using D = DartCameraCtr;
    // The four limits are plain fields, so a script sets them one by one and each write takes
    // effect at once.
    script::Class<D>("DartCameraCtr")
        .base<engine::Component>()
        .field("xMax", &D::xMax)
        .field("xMin", &D::xMin)
        .field("zMax", &D::zMax)
        .field("zMin", &D::zMin)
        .method("OnClick", &D::OnClick)
        .method("OnDragStart", &D::OnDragStart)
        .method("OnDrag", [](D& d, glm::vec2 delta) { d.OnDrag(delta); })
        .method("OnDragEnd", &D::OnDragEnd);
    // Scripts find the method by this string, so "DetroyGam" has to keep its spelling here.
    script::Class<DartPrefab>("DartPrefab")
        .base<engine::Component>()
        .method("DetroyGam", [](DartPrefab& p, engine::GameObject* dart, bool flag) { p.DetroyGam(dart, flag); });

    using H = core::CommonFunManager;
    // The methods below sit on this class only so that scripts can call them there: each ignores
    // the instance it receives and forwards to a free function of this namespace.
    script::Class<H>("CommonFunManager")
        .method("DestroyNowDart",
                [](H&, engine::GameObject* obj, engine::GameObject* dart, bool flag) { DestroyNowDart(obj, dart, flag); })
        .method("ChangeCityRole", [](H&) { ChangeCityRole(); })
        .method("Buzhen", [](H&, engine::GameObject* obj) { Buzhen(obj); })
        // The two routine makers, called from a script, start their routine on the game manager.
        .method("LoadPrefab",
                [](H&, std::string fx, engine::GameObject* obj) {
                  // The raw pointer becomes a handle as the routine is created, before anything
                  // can suspend, so a later destruction of `obj` is noticed.
                  resources::GameHost::Instance().Start(LoadPrefab(std::move(fx), obj));
                })
        .method("LoadYabiaoPrefab",
                [](H&, std::string fx, engine::GameObject* obj, std::string ani) {
                  // Mind the argument order: this takes (template, object, clip), while Yabiao
                  // takes (object, template, clip). Both start the same routine.
                  resources::GameHost::Instance().Start(LoadYabiaoPrefab(std::move(fx), obj, std::move(ani)));
                })
        .method("Yabiao", [](H&, engine::GameObject* obj, std::string name, std::string ani) { Yabiao(obj, name, ani); });

    // The manor record's calls into the shown manor scene (nothing while none is shown).
    script::Class<data::ManorInfo>("ManorInfo")
        .method("SetManorState",
                [](data::ManorInfo&, int32_t state) {
                  if (ManorManager* m = ManorManager::Instance()) {
                    // The camera animation is stopped before the state changes, so a clip begun
                    // under the old state doesn't run on into the new one.
                    m->StopCamAni();
                    m->SetStateValue(state);
                  }
                })
        .method("SetManorCamAni",
                [](data::ManorInfo&, std::string aniname, int32_t theme) {
                  // Does not call StopCamAni first, unlike SetManorState; what happens to a
                  // running clip is left to PlayCamAni.
                  if (ManorManager* m = ManorManager::Instance()) m->PlayCamAni(aniname, theme);
                })
        .method("SetFieldState", [](data::ManorInfo&, int32_t earthid, int32_t state, int32_t plant) {
          if (ManorManager* m = ManorManager::Instance()) m->SetFieldState(earthid, state, plant);
        });
    // Works on the component directly, where ManorInfo above goes through the shown scene.
    // Assigning `State` calls SetStateValue alone, so a script that wants the camera stopped has
    // to call StopCamAni itself.
    script::Class<ManorManager>("ManorManager")
        .base<engine::Component>()
        .static_property("Instance", [] { return engine::Handle<ManorManager>(ManorManager::Instance()); })
        .property("State", [](const ManorManager& m) { return m.State(); },
                  [](ManorManager& m, int32_t v) { m.SetStateValue(v); })
        .method("SetState", &ManorManager::SetState)
        .method("StopCamAni", &ManorManager::StopCamAni)
        .method("PlayCamAni", [](ManorManager& m, std::string a, int32_t t) { m.PlayCamAni(a, t); })
        .method("SetFieldState", &ManorManager::SetFieldState);
    script::Class<ManorFindWindCar>("ManorFindWindCar")
        .base<engine::Component>()
        .static_property("Instance", [] { return engine::Handle<ManorFindWindCar>(ManorFindWindCar::Instance()); })
        .method("SetWindCar", &ManorFindWindCar::SetWindCar);

    // The class serves only as the name under which scripts find these two; the calls inside
    // resolve to this namespace's free functions and touch no Database object.
    script::Class<Database>("Database")
        .static_method("SetFortState", [](bool flag) { SetFortState(flag); })
        .static_method("SetFort", [](bool flag) { SetFort(flag); });
    // The value carries no meaning; it exists so that the static above has something to be
    // initialised with.
    return true;
  }();
  (void)done;
}

}  // namespace world
