// Turning a wave's record roles into shown combatants on the map's anchors.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "config/rows/hero_tables.h"
#include "config/rows/skill_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/animation.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/bones.h"
#include "fight/fight_tables.h"
#include "fight/view/find_atk_actor.h"
#include "fight/view/show_clips.h"
#include "fight/view/fight_renderer.h"
#include "resources/game_asset_services.h"
#include "resources/prefabs_factory.h"

namespace fightview {

namespace {

// A resource id of 1 or more picks the model directly; otherwise the role id does, through the
// hero or the monster templates.
const engine::GameObject* DefaultModel(int resourceId, int roleId) {
  if (resourceId >= 1) return resources::GameAssetServices::GetModelResource(resourceId);
  return FightRenderer::CheckHeroOrMonster(roleId) ? resources::GameAssetServices::GetModelPrefab(roleId)
                                                   : resources::GameAssetServices::GetMonsterPrefab(roleId);
}

void SetLayerIncludeChildren(engine::GameObject& g, engine::Layer layer) {
  g.SetLayer(layer);
  for (int i = 0; i < g.transform().childCount(); ++i)
    SetLayerIncludeChildren(g.transform().GetChild(i)->gameObject(), layer);
}

// A missing anchor leaves the object where it is, so callers can pass the result of Slot
// unchecked.
void PlaceAt(engine::GameObject& g, const engine::Transform* anchor) {
  if (anchor == nullptr) return;
  g.transform().SetPosition(anchor->position());
  g.transform().SetRotation(anchor->rotation());
}

// The ";"-separated bone names of an effect row.
std::vector<std::string> SplitNames(const std::string& text) {
  // "a;b" gives two names, and text without a separator gives one. The result is never empty, so
  // the bone loop in DoCreateEnemyEffect runs at least once.
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find(';', from)) != std::string::npos; from = at + 1) out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

const engine::Transform* Slot(const std::vector<Anchors6>& sets, size_t set, int p) {
  // A place outside 0 to 5 has no anchor. A set number past the end falls back to the last set:
  // set 3 of 2 sets uses index 1.
  if (sets.empty() || p < 0 || p > 5) return nullptr;
  return sets[std::min(set, sets.size() - 1)][static_cast<size_t>(p)];
}

}  // namespace

// Has to run before AddActorNew or AddActor, which return null without RoleManager. The two team
// roots hang below the move root, so its clips carry the player's team, while enemies stay
// directly under RoleManager.
void FightRenderer::CreateStageRoots() {
  RoleManager = engine::GameObject::Create("RoleManager");
  RoleManagerMoveRoot = RoleManager->CreateChild("RoleManagerMoveRoot");
  // The map's entrance and transition clips play on the move root.
  RoleManagerMoveRootAnimation = RoleManagerMoveRoot->AddComponent<engine::Animation>();
  myTeamFrontRoot = RoleManagerMoveRoot->CreateChild("myTeamFrontRoot");
  myTeamBackRoot = RoleManagerMoveRoot->CreateChild("myTeamBackRoot");
  HpBarRoot = engine::GameObject::Create("HpBarManager");
  HpBarRoot->transform().SetPosition(glm::vec3(0, 0, -340));
  HpBarRoot->transform().SetLocalScale(glm::vec3(0.7f));
}

engine::GameObject* FightRenderer::CreateModelParent(engine::GameObject* parent) {
  // The template is looked up until it is found and then kept. Without it a bare object takes its
  // place, so callers get a parent either way.
  if (ModelParent == nullptr) ModelParent = resources::PrefabsFactory::Instance().GetNormalPrefab("ModelParent");
  engine::GameObject* mp = ModelParent != nullptr ? engine::Instantiate(*ModelParent, parent)
                                                  : engine::GameObject::Create("ModelParent", parent);
  mp->transform().SetLocalPosition(glm::vec3(0));
  mp->transform().SetLocalScale(glm::vec3(1));
  return mp;
}

// Plays an appearance for either side: one entry of the resource's bornList is drawn, its value
// names the clip and its key the effect row. The clip starts first, so a missing effect row or
// template costs just the effect. The model and its marked parts must already be set up, as
// AddActorNew does.
void FightRenderer::DoCreateEnemyEffect(ShowActor& sa, int resourceID) {
  constexpr int kStandOnly = 20503;
  if (resourceID == kStandOnly) {
    sa.PlayAnim("stand");
    return;
  }
  auto res = fight::tables::Row<DataTables::ConfigRoleResourceTable>(resourceID);
  if (!res || res->bornList.empty()) return;
  // The engine's general random source: the fight's seeded draws must not move.
  const auto& born = res->bornList[size_t(engine::Engine::Current().random().Range(0, int(res->bornList.size())))];
  DoAnimCross(sa.RoleAni, born.value, 1);
  // These keys mean a clip without an effect.
  if (born.key == 0 || born.key == -1) return;
  auto fx = fight::tables::Row<DataTables::ConfigEffectTable>(born.key);
  if (!fx) return;
  const engine::GameObject* tpl = resources::PrefabsFactory::Instance().GetEffectPrefab(fx->name);
  if (tpl == nullptr) {
    Log("Fight show: appearance effect " + fx->name + " is not loaded; skipped");
    return;
  }
  engine::GameObject* effect = engine::Instantiate(*tpl);
  if (fx->hasAnim == 1) {
    // Parts are reset before the effect drives them, so that nothing of an earlier animation is
    // left in the new one.
    ResetRoleMetaAnimOnly(&sa);
    DoRoleMeshAnim(effect, &sa);
  }
  for (FindAtkActor* f : effect->GetComponentsInChildren<FindAtkActor>(true)) {
    // The combatant is handed over before SetObj is called.
    f->AtkActorObj = engine::Handle<ShowActor>(&sa);
    f->SetObj();
  }
  // The transformation clip goes to the player on ModelParent and the air reaction to the role's
  // own player. HeroChangeScale accepts null for either and skips that half.
  if (fx->modelScale == 1 && sa.ModelParent != nullptr) {
    if (auto* change = effect->GetComponentInChildren<HeroChangeScale>(true))
      change->SetAnimation(sa.ModelParent->GetComponent<engine::Animation>(), sa.RoleAni);
  }
  engine::Transform& t = effect->transform();
  if (fx->effectInitPos == 1) {
    // The same effect moves from bone to bone: the last name decides where it stays.
    engine::RoleBonePos* bones =
        sa.ModelParent != nullptr ? sa.ModelParent->GetComponentInChildren<engine::RoleBonePos>(true) : nullptr;
    for (const std::string& name : SplitNames(fx->createEffectPos)) {
      engine::Transform* bone = bones != nullptr ? bones->getBonePos(name) : nullptr;
      // A bone that is not found is replaced by the combatant's root.
      t.SetParent(bone != nullptr ? bone : &sa.transform(), false);
      // Zeroed on each pass, so an offset applied at the previous bone does not add up with the
      // next one.
      t.SetLocalPosition(glm::vec3(0));
      setBoneOffset(effect, fx->boneOffset, sa.isMine);
      t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
  } else if (fx->effectInitPos == 0 && sa.ModelParent != nullptr) {
    // Init position 0 hangs the effect on ModelParent; values other than 0 and 1 leave it
    // unparented where the template puts it.
    t.SetParent(&sa.ModelParent->transform(), false);
    t.SetLocalPosition(glm::vec3(0));
  }
  // The factor multiplies the scale the effect already has: 2 with a factor of 1.5 becomes 3.
  if (fx->useScaleFactor > 0) t.SetLocalScale(t.localScale() * res->fxObjSacleFactor);
  // A timer that comes with the template wins. Otherwise continueTime is taken in tenths of a
  // second, so 30 removes the effect after 3 seconds; zero or less adds no timer.
  if (effect->GetComponent<FXResDestroy>() == nullptr && fx->continueTime > 0)
    effect->AddComponent<FXResDestroy>()->timeCount = fx->continueTime;
  // Done last, so it overrides a rotation from the template or from the bone steps above.
  t.SetLocalEulerAngles(glm::vec3(0));
}

// Without a record at that position the first one of the side is returned, so a result may belong
// to another combatant; check its position where that matters. Null means no current turn or an
// empty side.
const fight::RecordRole* FightRenderer::GetRecordRoleInfo(bool mine, int tmpid) const {
  if (!recordTurn) return nullptr;
  const std::vector<fight::RecordRole>& list = mine ? recordTurn->attacker : recordTurn->defender;
  for (const fight::RecordRole& r : list)
    if (r.position == tmpid) return &r;
  return list.empty() ? nullptr : &list.front();
}

// Builds one combatant in a fixed order: template, object and ModelParent, model, marked parts,
// placement, registration, bar, layer. The appearance effect needs the model and its parts, so it
// comes after them. Null is returned only when the map or stage is missing; a role without a model
// is still created and registered, but gets no bar.
ShowActor* FightRenderer::AddActorNew(const fight::RecordRole& role, bool mine) {
  MapManager* map = MapManager::Instance();
  if (map == nullptr || RoleManager == nullptr) {
    engine::log::Error("Fight show: no map or stage for role {}", role.roleId);
    return nullptr;
  }
  // A stageModel replaces the model of all roles here, whatever their ids.
  auto templateOf = [this](int resource, int roleId) { return stageModel ? stageModel : DefaultModel(resource, roleId); };
  // A negative enemyIndex means the first anchor set; Slot limits the upper end.
  const size_t set = enemyIndex < 0 ? 0 : static_cast<size_t>(enemyIndex);
  int resourceId = 0;
  const engine::GameObject* tpl = nullptr;
  if (role.resourceID >= 1) {
    tpl = templateOf(role.resourceID, role.roleId);
    resourceId = role.resourceID;
  } else {
    // resourceId stays 0 here and is filled from the hero or monster table below.
    tpl = templateOf(0, role.roleId);
  }
  if (tpl == nullptr) {
    core::GameManager* gm = core::GameManager::Instance();
    // The id changes together with the template, so the appearance and the hide time below come
    // from the default resource as well.
    resourceId = gm != nullptr ? gm->defaultHeroID : 20221;
    tpl = templateOf(resourceId, role.roleId);
  }
  if (resourceId < 1) {
    if (CheckHeroOrMonster(role.roleId)) {
      if (auto h = fight::tables::Row<DataTables::ConfigHero>(role.roleId)) resourceId = h->resourceID;
    } else if (auto m = fight::tables::Row<DataTables::ConfigMonster>(role.roleId)) {
      resourceId = m->resourceID;
    }
  }
  engine::GameObject* obj = engine::GameObject::Create("Player" + std::to_string(role.roleId), RoleManager);
  ShowActor* sa = obj->AddComponent<ShowActor>();
  sa->TmpID = role.position;
  sa->roleID = role.roleId;
  // The record gives the scale in ten-thousandths: 12000 becomes 1.2.
  const float scale = static_cast<float>(role.scale) / 10000.0f;
  sa->modelScale = glm::vec3(scale);
  obj->transform().SetLocalScale(sa->modelScale);
  engine::GameObject* parent = CreateModelParent(obj);
  sa->ModelParent = parent;
  sa->isMine = mine;
  sa->resourceID = resourceId;
  auto res = fight::tables::Row<DataTables::ConfigRoleResourceTable>(resourceId);
  // Without a resource row the hide time is 0.
  sa->SetHeroHideTimeCount(res ? res->die : 0);
  engine::GameObject* model = nullptr;
  if (tpl != nullptr) {
    model = engine::Instantiate(*tpl, parent);
    // The fight shows every model at full detail.
    if (auto* lod = model->GetComponent<engine::LODGroup>()) lod->SetEnabled(false);
    sa->RoleAni = model->GetComponentInChildren<engine::Animation>(true);
    sa->SetAnimation();
    sa->runStandFX = engine::Handle<RunStandFX>(model->GetComponentInChildren<RunStandFX>(true));
    // The template's own scale is kept below the combatant's, and the two multiply: 1.5 under 1.2
    // shows as 1.8.
    model->transform().SetLocalScale(tpl->transform().localScale());
    model->transform().SetLocalPosition(glm::vec3(0));
    sa->hpBarTransform = model->transform().FindChild("HpPos");
  } else {
    engine::log::Warn("Fight show: no model for role {}", role.roleId);
  }
  // The marked model parts, fresh for this combatant (an appearance effect may drive them).
  roleMeshAnimDic.erase(role.position);
  allRolemeatAniDic.erase(role.position);
  // Must come before DoCreateEnemyEffect, which may reset and drive these parts.
  if (model != nullptr) addRoleMeshAnim(model, role.position);

  // Positions from 6 up map onto the same six places: 8 becomes 2.
  const int p = role.position < 6 ? role.position : role.position - 6;
  if (mine) {
    const engine::Transform* home = Slot(map->MyposTransformList, set, p);
    const engine::Transform* start = (p >= 0 && p < 6) ? map->StartPos[static_cast<size_t>(p)] : nullptr;
    if (home != nullptr) sa->HomePos = home->position();
    sa->moveEnd = false;
    // Outside the run-in state the combatant appears at its home anchor. During it, the type
    // decides: ElevatorBorn stands at the start anchor, LocalBorn appears at home, and the rest
    // run from the start anchor.
    if (curFightState != CurrentFightState::RunIntoScene) {
      DoCreateEnemyEffect(*sa, resourceId);
      PlaceAt(*obj, home);
    } else if (runIntoSceneType == RunIntoSceneType::ElevatorBorn) {
      ActorDoAnim(*sa, "stand");
      PlaceAt(*obj, start);
    } else if (runIntoSceneType == RunIntoSceneType::LocalBorn) {
      DoCreateEnemyEffect(*sa, resourceId);
      PlaceAt(*obj, home);
    } else {
      PlaceAt(*obj, start);
      ActorDoAnim(*sa, "runF");
    }
    // Checked whatever curFightState is, so with StartRunintoScene set a combatant just placed at
    // home by the first branch is moved to the start anchor and runs.
    if (runIntoSceneType == RunIntoSceneType::RunIntoScene && StartRunintoScene) {
      PlaceAt(*obj, start);
      ActorDoAnim(*sa, "runF");
    }
    // Places 0 to 2 go to the front root and 3 to 5 to the back root. Keeping the world position
    // preserves the placement made above even when the move root is not at the origin.
    obj->transform().SetParent(&(p <= 2 ? myTeamFrontRoot : myTeamBackRoot)->transform(), true);
    attackActors.push_back(sa);
  } else {
    const engine::Transform* home = Slot(map->EnemyposTransformList, set, p);
    if (home != nullptr) sa->HomePos = home->position();
    PlaceAt(*obj, home);
    // This mirrors the stored scale; the transform was scaled earlier and is not touched here.
    sa->modelScale.x = -sa->modelScale.x;
    defendActors.push_back(sa);
  }
  // The key is the full position, not the reduced place, and matches the one used for the bar and
  // the marked parts. An earlier entry at that position is replaced.
  allActorDic[role.position] = sa;
  if (!mine) DoCreateEnemyEffect(*sa, resourceId);
  if (model != nullptr) CreateHeroHpBarObj(*model, *sa, mine);
  // Late on purpose: the model and effects already parented below the combatant get the layer too.
  SetLayerIncludeChildren(*obj, engine::Layer::PLAYER);
  sa->FindChangeFace();
  return sa;
}

// Both lists get one entry per marked part in the same order, so one index means the same part in
// each. Nothing here prevents a second call from adding components and entries twice; AddActorNew
// erases the lists first and passes a new model.
void FightRenderer::addRoleMeshAnim(engine::GameObject* obj, int tmpid) {
  if (obj == nullptr) return;
  for (RoleMeta* meta : obj->GetComponentsInChildren<RoleMeta>(true)) {
    engine::GameObject& part = meta->gameObject();
    part.AddComponent<RoleAnimation>();
    engine::Animation* anim = part.GetComponent<engine::Animation>();
    if (anim == nullptr) anim = part.AddComponent<engine::Animation>();
    // The shows play these parts; they never start a clip by themselves.
    anim->playAutomatically = false;
    roleMeshAnimDic[tmpid].emplace_back(anim);
    allRolemeatAniDic[tmpid].emplace_back(part.GetComponent<RoleAnimation>());
  }
}

// Needs an "HpPos" child on the model and the bar root, otherwise returns null. A missing bar
// template still gives a bar component on a bare object.
HpBarManager* FightRenderer::CreateHeroHpBarObj(engine::GameObject& model, ShowActor& sa, bool mine) {
  engine::Transform* anchor = model.transform().FindChild("HpPos");
  sa.hpBarTransform = anchor;
  if (anchor == nullptr || HpBarRoot == nullptr) return nullptr;
  const std::string name = sa.gameObject().name() + "Bar";
  engine::GameObject* obj = nullptr;
  if (const engine::GameObject* tpl = resources::PrefabsFactory::Instance().GetNormalPrefab("HpPowerPrefabs")) {
    obj = engine::Instantiate(*tpl, HpBarRoot);
    resources::PrefabsFactory::Instance().InitGUIPrefab(obj, nullptr);
  } else {
    Log("Fight show: no bar template HpPowerPrefabs; a bare bar for " + name);
    obj = engine::GameObject::Create(name, HpBarRoot);
  }
  obj->SetName(name);
  obj->transform().SetLocalScale(glm::vec3(1));
  HpBarManager* bar = obj->GetComponent<HpBarManager>();
  if (bar == nullptr) bar = obj->AddComponent<HpBarManager>();
  bar->Init();
  if (CheckHeroOrMonster(sa.roleID)) bar->setHeroInfo(sa.roleID);
  else bar->setMonsterInfo(sa.roleID);
  bar->setPos(anchor, MainCamera(), GUICamera());
  // The values may come from the side's first record when none has this position; with no record
  // at all, HP and power stay as Init left them.
  if (const fight::RecordRole* r = GetRecordRoleInfo(mine, sa.TmpID)) {
    bar->SetHP(r->initHP, r->fullHP);
    bar->SetPower(r->initRage);
  }
  AllHpBarInfoDic[sa.TmpID] = engine::Handle<HpBarManager>(bar);
  // Comes after setPos, which supplies the anchor and the cameras.
  bar->PlaceAtAnchor();
  bar->showBuffSpr();
  return bar;
}

// Makes a combatant without a model template, role clip player or bar. Ids below 100 are refused,
// so it cannot replace an entry of allActorDic with a lower key. It joins neither attackActors nor
// defendActors, so orders to the whole team pass it by.
ShowActor* FightRenderer::AddActor(int actorId, bool mine, int tmpid) {
  if (tmpid < 100 || RoleManager == nullptr) return nullptr;
  const std::string name = "zhengfa" + std::to_string(actorId);
  // Below the move root it travels with the map's entrance and transition clips; below RoleManager
  // it does not.
  engine::GameObject* obj = engine::GameObject::Create(name, mine ? RoleManagerMoveRoot : RoleManager);
  ShowActor* sa = obj->AddComponent<ShowActor>();
  sa->TmpID = tmpid;
  sa->roleID = actorId;
  engine::GameObject* parent = engine::GameObject::Create("ModelParent", obj);
  engine::GameObject::Create(name, parent);
  sa->ModelParent = parent;
  sa->isMine = mine;
  sa->HomePos = obj->transform().position();
  allActorDic[tmpid] = sa;
  return sa;
}

// Orders the player's side alone; defenders are not touched.
void FightRenderer::ActorDoAnim(const std::string& animName) {
  for (ShowActor* sa : attackActors)
    if (sa != nullptr) ActorDoAnim(*sa, animName);
}

void FightRenderer::ActorDoAnim(ShowActor& sa, const std::string& animName) {
  // The dead ignore the order, so a team-wide clip does not bring them back to their feet.
  if (sa.isDie) return;
  sa.PlayAnim(animName);
  // The same name goes to the run and stand effects, so they follow the clip just ordered.
  sa.SwitchRunStand(animName);
}

}  // namespace fightview
