// A copy of a fight object points its looked-up parts at its own tree.
#include <gtest/gtest.h>

#include "core/scene_load.h"
#include "engine/engine.h"
#include "fight/view/fight_ui.h"
#include "fight/view/find_atk_actor.h"
#include "fight/view/fly_obj.h"
#include "fight/view/hp_bar_manager.h"
#include "fight/view/map_manager.h"
#include "fight/view/show_actor.h"
#include "testing/copy_check.h"

namespace fightview {
namespace {

using ::testing::CopyCase;
using ::testing::Members;

// Builds a row by hand for members that a plain pointer to member can't name: a field inside a
// nested struct, an entry of a list, or a value behind an accessor. The build function gets the
// root and a part, and returns the component it put on the root with its references set to the
// part. The targets function reads the same references back from whichever component it is given.
CopyCase Custom(std::string name, std::function<engine::Component*(engine::GameObject&, engine::GameObject&)> build,
                std::function<std::vector<const engine::Tracked*>(const engine::Component&)> targets) {
  return {std::move(name), std::move(build), std::move(targets)};
}

// The engine is declared before the rows, so it is created first and destroyed last, and is there
// whenever a row builds its objects.
TEST(FightCopiesTest, CopiesPointTheirLookedUpMembersIntoThemselves) {
  engine::Engine engine;
  const CopyCase rows[] = {
      Members<ShowActor>("ShowActor", &ShowActor::ModelParent, &ShowActor::RoleAni, &ShowActor::hpBarTransform,
                         &ShowActor::shadowObj, &ShowActor::runStandFX, &ShowActor::changeface, &ShowActor::damPlay),
      Members<FindAtkActor>("FindAtkActor", &FindAtkActor::AtkActorObj, &FindAtkActor::ShowActorObj,
                            &FindAtkActor::rbp),
      Members<FindAtkActorBoneRand>("FindAtkActorBoneRand", &FindAtkActorBoneRand::fat),
      Members<attackdEffect>("attackdEffect", &attackdEffect::showActor),
      Members<FightUI>("FightUI", &FightUI::fazhenSkillDic),
      Members<MapManager>("MapManager", &MapManager::MyposTransformList, &MapManager::EnemyposTransformList,
                          &MapManager::StartPos, &MapManager::TranslatePos0, &MapManager::TranslatePos1,
                          &MapManager::TranslatePos2, &MapManager::CameraPosArr, &MapManager::CameraTransPos0,
                          &MapManager::CameraTransPos1, &MapManager::CameraTransPos2, &MapManager::TransPoint1,
                          &MapManager::TransPoint2, &MapManager::MyTeamCenterArr, &MapManager::EnmemyTeamCenterArr,
                          &MapManager::MyteamFont, &MapManager::EnemyteamFont,
                          &MapManager::RoleManagerMoveRootStartPos, &MapManager::SceneObj, &MapManager::sceneLoad,
                          &MapManager::setExScene, &MapManager::root, &MapManager::RolePosPrefab),
      Custom(
          "MapManager elevators",
          [](engine::GameObject& root, engine::GameObject& part) {
            auto* m = root.AddComponent<MapManager>();
            // Both fields get the same transform, and the row below reads each one back, so a copy
            // that redirects just one of the two is still caught.
            m->mapManagerTransInfo.ElevatorObj0 = m->mapManagerTransInfo.ElevatorObj2 = &part.transform();
            return m;
          },
          [](const engine::Component& c) {
            const auto& info = static_cast<const MapManager&>(c).mapManagerTransInfo;
            // The transforms are followed to their game objects, because the row compares tracked
            // objects rather than the transforms stored in the struct.
            return std::vector<const engine::Tracked*>{&info.ElevatorObj0->gameObject(),
                                                       &info.ElevatorObj2->gameObject()};
          }),
      Custom(
          "MapMove",
          [](engine::GameObject& root, engine::GameObject& part) {
            auto* m = root.AddComponent<MapMove>();
            // The pointer sits in a struct inside a list, so it can be redirected only by going
            // through the entries, not by treating the member as one reference.
            m->MoveObjList = {{&part, 1.0f}};
            return m;
          },
          [](const engine::Component& c) {
            // A copy that lost its entry makes at(0) throw, where plain indexing would read past
            // the end of an empty list.
            return std::vector<const engine::Tracked*>{static_cast<const MapMove&>(c).MoveObjList.at(0).Obj};
          }),
      Custom(
          "HpBarManager",
          [](engine::GameObject& root, engine::GameObject& part) {
            auto* bar = root.AddComponent<HpBarManager>();
            auto* cam = part.AddComponent<engine::Camera>();
            // One camera is passed for both camera arguments, and the targets then look at MainCam
            // and GUICam separately, next to the transform.
            bar->setPos(&part.transform(), cam, cam);
            return bar;
          },
          [](const engine::Component& c) {
            const auto& bar = static_cast<const HpBarManager&>(c);
            return std::vector<const engine::Tracked*>{&bar.posTransform()->gameObject(), bar.MainCam.Get(),
                                                       bar.GUICam.Get()};
          }),
  };
  // The rows run through one shared check, so covering another component takes a new row and no
  // new test body.
  for (const auto& row : rows) ::testing::ExpectCopyPointsIntoItself(row);
}

// The buff manager points at its actor and keeps that actor's buff objects: a copy starts its own.
TEST(FightCopiesTest, ACopiedActorDoesNotShareTheOriginalsBuffs) {
  engine::Engine engine;
  auto tpl = engine::GameObject::CreateTemplate("Actor");
  auto* actor = tpl->AddComponent<ShowActor>();
  // The manager refers back to its actor. If a copy took over this shared pointer, two actors
  // would use one manager whose showActor still named the first.
  actor->buffManager = std::make_shared<BuffManager>(actor);
  auto holder = engine::GameObject::CreateTemplate("Holder");
  auto* copy = engine::Instantiate(*tpl, holder.get())->GetComponent<ShowActor>();
  // The field is left null, not filled with a fresh manager, so code that works with a copied
  // actor must give it a manager before using its buffs.
  EXPECT_EQ(copy->buffManager, nullptr);
  // Copying must not disturb the source either: its manager is still there and still names the
  // source actor.
  EXPECT_EQ(actor->buffManager->showActor.Get(), actor);
}

}  // namespace
}  // namespace fightview
