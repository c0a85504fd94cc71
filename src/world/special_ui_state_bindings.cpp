// The feature scenes' script surface: the army-group tower controller, the escort camera and
// cart components, and what the hub, the manor record and the store forward to the scenes
// (the escort cart removal, the line-up's row switch, the formation and cart templates shown in
// windows, the manor camera and fields, the Penglai forts).
#include "world/special_ui_state_bindings.h"

#include "core/common_fun_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/manor_info.h"
#include "engine/animation.h"
#include "engine/object_template.h"
#include "resources/game_host.h"
#include "resources/prefabs_factory.h"
#include "script/class.h"
#include "world/army_tower_scene.h"
#include "world/card_draw.h"
#include "world/escort_scene.h"
#include "world/fairyland.h"
#include "world/formation_scene.h"
#include "world/home_lineup.h"
#include "world/manor_scene.h"
#include "world/penglai.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

using resources::PrefabsFactory;
using Obj = engine::Handle<engine::GameObject>;

engine::Routine WaitUIPrefab(const std::string& name) {
  auto& cache = PrefabsFactory::Instance();
  if (!cache.CheckPrefab(PrefabsFactory::UIPREFAB, name)) co_await cache.LoadPrefab(PrefabsFactory::UIPREFAB, name);
}

// A copy of the cached UI template `name` at the scene root, or nullptr (logged once).
engine::GameObject* CopyUITemplate(const std::string& name) {
  engine::GameObject* tmpl = PrefabsFactory::Instance().GetGUIPrefab(name);
  if (!tmpl) MissingOnce("UI template " + name);
  return tmpl ? engine::Instantiate(*tmpl) : nullptr;
}

}  // namespace

engine::Routine LoadPrefab(std::string fxname, Obj obj) {
  co_await WaitUIPrefab(fxname);
  engine::GameObject* copy = CopyUITemplate(fxname);
  if (!copy) co_return;
  copy->transform().SetPosition(glm::vec3(0.0f));
  auto* mgr = copy->GetComponent<BuzhengMapManager>();
  if (const auto& game = Database::game) game->buzhengMapInfo = mgr;
  if (mgr) mgr->ShowTeamInfo();
  if (engine::GameObject* parent = obj.Get()) copy->transform().SetParent(&parent->transform(), true);
}

engine::Routine LoadYabiaoPrefab(std::string fxname, Obj obj, std::string aniname) {
  co_await WaitUIPrefab(fxname);
  engine::GameObject* copy = CopyUITemplate(fxname);
  if (!copy) co_return;
  if (engine::GameObject* parent = obj.Get()) copy->transform().SetParent(&parent->transform(), true);
  core::CommonFunManager::Instance().ChangeLayerIncludeChildren(copy, int32_t(engine::Layer::GUI), -1);
  copy->transform().SetLocalPosition({0, -80, -100});
  copy->transform().SetLocalEulerAngles({0, 180, 0});
  copy->transform().SetLocalScale({2, 2, 2});
  if (auto* anim = copy->GetComponent<engine::Animation>()) {
    if (anim->HasClip(aniname)) anim->Play(aniname);
    for (const auto& s : anim->states()) s->speed = 0.1f;
  }
}

void Buzhen(engine::GameObject* obj) { resources::GameHost::Instance().Start(LoadPrefab("buzhengPrefab", obj)); }

void Yabiao(engine::GameObject* obj, const std::string& name, const std::string& aniname) {
  resources::GameHost::Instance().Start(LoadYabiaoPrefab(name, obj, aniname));
}

void ChangeCityRole() {
  if (FTMainCity* city = MainCity()) city->ChangeRole();
}

void RegisterSceneTypes() {
  auto& types = engine::ComponentTypes::Instance();
  types.Register<FTMainCity>();
  types.Register<FairylandMap>();
  types.Register<ArmyGroupMapMag>();
  types.Register<ArmyGTDragCamera>();
  types.Register<BuzhengMapManager>();
  types.Register<DartCameraCtr>();
  types.Register<DartPrefab>();
  types.Register<PengLaiManager>();
  types.Register<DragScreen>();
  types.Register<ManorManager>();
  types.Register<ManorAniEvent>();
  types.Register<ManorFindWindCar>();
  types.Register<GetCardManager>();
  types.Register<GetCardAniScripts>();
  types.Register<GetCardMove>();
}

void DescribeSceneScripts() {
  static const bool done = [] {
    using T = ArmyGroupTowerMag;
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
        .property("allmonsters", [](const T& t) {
          std::map<int32_t, Obj> out(t.allmonsters.begin(), t.allmonsters.end());
          return out;
        })
        .property("hpobjs", [](const T& t) { return t.hpobjs; })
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

    using D = DartCameraCtr;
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
    script::Class<DartPrefab>("DartPrefab")
        .base<engine::Component>()
        .method("DetroyGam", [](DartPrefab& p, engine::GameObject* dart, bool flag) { p.DetroyGam(dart, flag); });

    using H = core::CommonFunManager;
    script::Class<H>("CommonFunManager")
        .method("DestroyNowDart",
                [](H&, engine::GameObject* obj, engine::GameObject* dart, bool flag) { DestroyNowDart(obj, dart, flag); })
        .method("ChangeCityRole", [](H&) { ChangeCityRole(); })
        .method("Buzhen", [](H&, engine::GameObject* obj) { Buzhen(obj); })
        // The two routine makers, called from a script, start their routine on the game manager.
        .method("LoadPrefab",
                [](H&, std::string fx, engine::GameObject* obj) {
                  resources::GameHost::Instance().Start(LoadPrefab(std::move(fx), obj));
                })
        .method("LoadYabiaoPrefab",
                [](H&, std::string fx, engine::GameObject* obj, std::string ani) {
                  resources::GameHost::Instance().Start(LoadYabiaoPrefab(std::move(fx), obj, std::move(ani)));
                })
        .method("Yabiao", [](H&, engine::GameObject* obj, std::string name, std::string ani) { Yabiao(obj, name, ani); });

    // The manor record's calls into the shown manor scene (nothing while none is shown).
    script::Class<data::ManorInfo>("ManorInfo")
        .method("SetManorState",
                [](data::ManorInfo&, int32_t state) {
                  if (ManorManager* m = ManorManager::Instance()) {
                    m->StopCamAni();
                    m->SetStateValue(state);
                  }
                })
        .method("SetManorCamAni",
                [](data::ManorInfo&, std::string aniname, int32_t theme) {
                  if (ManorManager* m = ManorManager::Instance()) m->PlayCamAni(aniname, theme);
                })
        .method("SetFieldState", [](data::ManorInfo&, int32_t earthid, int32_t state, int32_t plant) {
          if (ManorManager* m = ManorManager::Instance()) m->SetFieldState(earthid, state, plant);
        });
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

    script::Class<Database>("Database")
        .static_method("SetFortState", [](bool flag) { SetFortState(flag); })
        .static_method("SetFort", [](bool flag) { SetFort(flag); });
    return true;
  }();
  (void)done;
}

}  // namespace world
