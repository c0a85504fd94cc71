// Effects of shows: one ConfigEffectTable row decides where an effect is placed, what it hangs
// under, how long it lives (tenths of a second), whether it drives the combatant's model parts
// and how it scales. A missing row, template, bone table, model parent, anchor or target skips
// that effect; only a missing template is logged, and only under the error switch.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "config/rows/hero_tables.h"
#include "config/rows/skill_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "engine/text.h"
#include "engine/animation.h"
#include "engine/bones.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "fight/fight_tables.h"
#include "fight/view/find_atk_actor.h"
#include "fight/view/fly_obj.h"
#include "fight/view/fight_renderer.h"
#include "resources/prefabs_factory.h"

namespace fightview {

namespace {

using EffectRow = std::shared_ptr<const DataTables::ConfigEffectTable>;

constexpr int kEffectLayer = static_cast<int>(engine::Layer::EFFECT);

// The numbers of an offset text; a part that is not a number reads as 0, as the table tools write.
std::vector<float> Numbers(const std::string& text) {
  std::vector<float> out;
  for (const std::string& p : engine::Split(text, ',')) out.push_back(std::strtof(p.c_str(), nullptr));
  return out;
}

// Reads the leading whole number and stops at the first other character: "12;15" gives 12, while
// empty or wordy text gives 0, an id that CreateEffect skips.
int ParseId(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

bool ErrorLogOn() {
  core::GameManager* gm = core::GameManager::Instance();
  return gm != nullptr && gm->ShowErrorData;
}

engine::GameObject* ActorObject(ShowActor* sa) { return sa != nullptr ? &sa->gameObject() : nullptr; }

// Null stands alike for no combatant, no ModelParent and no table below it, so callers need a
// single test.
engine::RoleBonePos* BoneTable(ShowActor* sa) {
  if (sa == nullptr || sa->ModelParent == nullptr) return nullptr;
  return sa->ModelParent->GetComponentInChildren<engine::RoleBonePos>(true);
}

// The effect starts its anchor scripts with its attacker and combatant.
void TellAnchors(engine::GameObject& obj, ShowActor* atkActor, ShowActor* showActor) {
  for (FindAtkActor* f : obj.GetComponentsInChildren<FindAtkActor>(true)) {
    // SetObj takes no arguments, so both handles have to be in the script before it is called.
    f->AtkActorObj = engine::Handle<ShowActor>(atkActor);
    f->ShowActorObj = engine::Handle<ShowActor>(showActor);
    f->SetObj();
  }
}

void ToonLight(engine::GameObject& obj) {
  const glm::vec4 light = core::CommonFunManager::ShowRoleLightPos.front();
  for (engine::Renderer* r : obj.GetComponentsInChildren<engine::Renderer>(true)) {
    if (dynamic_cast<engine::MeshRenderer*>(r) == nullptr && dynamic_cast<engine::SkinnedMeshRenderer*>(r) == nullptr)
      continue;
    if (!r->sharedMaterial || !r->sharedMaterial->shader.starts_with("Orbquest/ForceToon")) continue;
    // The material may be shared with other renderers, so the light is written to a private copy;
    // setting it on the shared one would change every model that uses it.
    r->sharedMaterial = r->sharedMaterial->Copy();
    r->sharedMaterial->SetVector("_LightPos", light);
  }
}

void AddTimer(engine::GameObject& obj, int continueTime) {
  // A timer already on the effect's own object wins over the row, and a continueTime below 1 adds
  // none, which leaves the effect without an end set from here. A continueTime of 25 means 2.5
  // seconds.
  if (obj.GetComponent<FXResDestroy>() != nullptr || continueTime < 1) return;
  obj.AddComponent<FXResDestroy>()->timeCount = continueTime;
}

float ScaleFactor(const DataTables::ConfigEffectTable& row, ShowActor* sa) {
  // Every case without a usable factor gives 1, which leaves a scale unchanged when multiplied.
  if (row.useScaleFactor < 1 || sa == nullptr) return 1;
  auto res = fight::tables::Row<DataTables::ConfigRoleResourceTable>(sa->resourceID);
  return res ? res->fxObjSacleFactor : 1;
}

// Repeats the conditions of ScaleFactor as a yes or no, so the two have to change together.
bool HasScaleFactor(const DataTables::ConfigEffectTable& row, ShowActor* sa) {
  return row.useScaleFactor >= 1 && sa != nullptr &&
         fight::tables::Row<DataTables::ConfigRoleResourceTable>(sa->resourceID) != nullptr;
}

}  // namespace

// Created on first need and again whenever the handle tests empty. Callers below dereference the
// result without a check.
engine::GameObject* FightRenderer::EffectManager() {
  // Under the stage, so that it goes with the fight's objects.
  if (!effectManager_) effectManager_ = engine::Handle<engine::GameObject>(engine::GameObject::Create("EffectManager", RoleManager));
  return effectManager_.Get();
}

engine::Camera* FightRenderer::MainCamera() const { return engine::Camera::main(); }

// Searches by object name on every call and keeps nothing, so the result follows whichever camera
// object exists at that moment. Null when the object or its camera component is absent.
engine::Camera* FightRenderer::GUICamera() const {
  engine::GameObject* g = engine::GameObject::Find("GUICamera");
  return g != nullptr ? g->GetComponent<engine::Camera>() : nullptr;
}

// The attacker comes before the combatant here, but after it in CreateEffect. Both are ShowActor
// pointers, so the compiler does not notice a swap.
void FightRenderer::CreateEffectArr(const std::string& effectStr, ShowActor* atkActor, ShowActor* showActor,
                                    int isblack, engine::Transform* targetTransform) {
  if (effectStr.empty() || effectStr == "-1" || showActor == nullptr) return;
  // A text such as "12;15" creates effects 12 and 15 in that order. The lists CreateEffect returns
  // are dropped, so one skipped effect does not hold up the next.
  for (const std::string& part : engine::Split(effectStr, ';'))
    CreateEffect(ParseId(part), showActor, atkActor, isblack == 1, targetTransform);
}

// Checks the id, the row, the sound switch and the template in that order before anything is
// created. The result holds the objects made: it is empty when the effect is skipped and nullopt
// only when the template is missing, so a caller must test for a value before reading the list.
FightRenderer::EffectList FightRenderer::CreateEffect(int effectid, ShowActor* showActor, ShowActor* atkActor,
                                                      bool isblack, engine::Transform* targetTransform) {
  std::vector<engine::GameObject*> made;
  if (effectid == -1 || effectid == 0) return made;
  EffectRow row = fight::tables::Row<DataTables::ConfigEffectTable>(effectid);
  if (!row) return made;
  // Ids 3001 to 3999 depend on the sound switch and are also held back while isChangeGame is set.
  // Without a GameManager the game counts as not changing.
  if (effectid >= 3001 && effectid <= 3999) {
    core::GameManager* gm = core::GameManager::Instance();
    const bool changed = gm != nullptr && gm->isChangeGame;
    if (!core::CommonFunManager::Instance().IsSoundOpen() || changed) return made;
  }
  const engine::GameObject* tpl = resources::PrefabsFactory::Instance().GetEffectPrefab(row->name);
  if (tpl == nullptr) {
    if (ErrorLogOn())
      engine::log::Error("特效 = null, 特效名称 = {} 特效id = {}", row->name, effectid);
    return std::nullopt;
  }
  // This start position makes one object per name in createEffectPos, hangs each on its anchor and
  // returns from inside the block. The toon light, modelScale and TmpID steps further down
  // therefore do not apply to these effects.
  if (row->effectInitPos == 1) {
    engine::RoleBonePos* bones = BoneTable(showActor);
    // A null combatant leaves here too, because BoneTable returns null for it. The loop below
    // relies on this when it reads showActor without a test.
    if (bones == nullptr) {
      Log("Fight show: effect " + std::to_string(effectid) + " skipped, the model has no bone table");
      return made;
    }
    const std::string& at = row->createEffectPos;
    for (const std::string& name : at.empty() ? std::vector<std::string>() : engine::Split(at, ';')) {
      engine::Transform* bone = bones->FindBone(name);
      // A name without a bone falls back to the combatant's own object, so the effect still
      // appears.
      engine::GameObject* anchor = bone != nullptr ? &bone->gameObject() : ActorObject(showActor);
      if (anchor == nullptr) continue;
      engine::GameObject* obj = engine::Instantiate(*tpl, anchor->transform().position(), anchor->transform().rotation());
      if (obj == nullptr) continue;
      AddTimer(*obj, row->continueTime);
      obj->transform().SetParent(&anchor->transform(), true);
      // Position and rotation are cleared only after the object hangs on its anchor, so it sits
      // exactly on it; the row's offset then counts from the anchor.
      obj->transform().SetLocalPosition(glm::vec3(0));
      obj->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
      // The whole text is compared, not the single name, so "self" inside a longer list gets the
      // bone offset. The two offset functions order and mirror their numbers differently.
      if (row->createEffectPos == "self") setEffectOffset(obj, row->boneOffset, showActor, showActor->isMine);
      else setBoneOffset(obj, row->boneOffset, showActor->isMine);
      TellAnchors(*obj, atkActor, showActor);
      made.push_back(obj);
      if (isblack) {
        // Two functions whose names differ only in the case of the first letter are at work here:
        // this one takes a layer number, while the call two lines down takes 1 as its second
        // argument.
        if (obj->layer() != kEffectLayer) changeLayerIncludeChildren(obj, kEffectLayer);
        setLayerGameObjectList.emplace_back(obj);
        ChangeLayerIncludeChildren(obj, 1);
      }
      if (row->hasAnim == 1) {
        // The reset has to come first: it stops the parts' clips, so after DoRoleMeshAnim it would
        // stop the clip just started.
        ResetRoleMetaAnimOnly(showActor);
        DoRoleMeshAnim(obj, showActor);
      }
      // The y value of modelScale serves all three axes, and the template's own scale is kept as
      // the base. A template scale of 1, a modelScale.y of 1.5 and a factor of 2 give 3.
      glm::vec3 s = obj->transform().localScale() * showActor->modelScale.y;
      if (HasScaleFactor(*row, showActor)) s *= ScaleFactor(*row, showActor);
      obj->transform().SetLocalScale(s);
    }
    return made;
  }

  glm::vec3 pos(0.0f);
  glm::quat rot(1, 0, 0, 0);
  engine::Transform* parent = nullptr;
  MapManager* map = MapManager::Instance();
  // Picks the side centre for enemyIndex, held within the list: with three centres, 5 gives the
  // last and -1 the first. An empty list gives null, which also keeps size() - 1 from wrapping
  // round.
  auto stageAnchor = [&](const std::vector<engine::Transform*>& list) -> engine::Transform* {
    if (list.empty()) return nullptr;
    const size_t i = std::min<size_t>(static_cast<size_t>(std::max(enemyIndex, 0)), list.size() - 1);
    return list[i];
  };
  switch (row->effectInitPos) {
    case 0: {
      // A model that is hidden, itself or through a parent, gets no effect of this kind.
      if (showActor == nullptr || showActor->ModelParent == nullptr || !showActor->ModelParent->activeInHierarchy())
        return made;
      engine::RoleBonePos* bones = BoneTable(showActor);
      if (bones == nullptr) {
        Log("Fight show: effect " + std::to_string(effectid) + " skipped, the model has no bone table");
        return made;
      }
      engine::GameObject* at = showActor->ModelParent;
      // An unknown bone name leaves the effect at ModelParent. Only the position comes from the
      // bone; the rotation is the combatant's, so the pose of the bone does not tilt the effect.
      if (row->createEffectPos != "self")
        if (engine::Transform* bone = bones->FindBone(row->createEffectPos)) at = &bone->gameObject();
      pos = at->transform().position();
      rot = showActor->transform().rotation();
      parent = &EffectManager()->transform();
      break;
    }
    case 2:
    case 3: {
      if (showActor == nullptr || showActor->ModelParent == nullptr || map == nullptr) return made;
      const bool opposite = row->effectInitPos == 2;
      // Position 2 means the side facing the combatant and 3 its own side. For a combatant with
      // isMine set, 2 gives true == true and so the enemy list, while 3 gives false == true and so
      // the own list; for an enemy both turn round.
      const bool useEnemyList = opposite == showActor->isMine;
      engine::Transform* anchor = stageAnchor(useEnemyList ? map->EnmemyTeamCenterArr : map->MyTeamCenterArr);
      if (anchor == nullptr) {
        Log("Fight show: effect " + std::to_string(effectid) + " skipped, the map has no side centre");
        return made;
      }
      pos = anchor->position();
      rot = showActor->ModelParent->transform().rotation();
      parent = &EffectManager()->transform();
      break;
    }
    case 4:
    case 5:
    case 6:
      // These three positions are handled alike and depend on the caller's targetTransform instead
      // of the combatant, which may be null here.
      if (targetTransform == nullptr) return made;
      pos = targetTransform->position();
      rot = targetTransform->rotation();
      parent = &EffectManager()->transform();
      break;
    case 10: {
      engine::Transform* anchor = showActor != nullptr ? showActor->hpBarTransform : nullptr;
      if (anchor == nullptr) {
        Log("Fight show: effect " + std::to_string(effectid) + " skipped, no bar anchor");
        return made;
      }
      pos = anchor->position();
      rot = showActor->transform().rotation();
      // Hangs under the bar anchor itself, unlike the other cases, which use the effect manager,
      // so the effect moves along with the bar.
      parent = anchor;
      break;
    }
    // Any other position leaves the effect at the origin, unrotated and without a parent, moved
    // only by the row's offset.
    default:
      break;
  }

  engine::GameObject* obj = engine::Instantiate(*tpl, pos, rot);
  if (obj == nullptr) return made;
  // Added before the parent is set, so the offset counts from the position chosen above and not
  // from the parent.
  if (showActor != nullptr) setEffectOffset(obj, row->boneOffset, showActor, showActor->isMine);
  if (parent != nullptr) obj->transform().SetParent(parent, true);
  made.push_back(obj);
  TellAnchors(*obj, atkActor, showActor);
  ToonLight(*obj);
  if (row->hasAnim == 1) {
    ResetRoleMetaAnimOnly(showActor);
    DoRoleMeshAnim(obj, showActor);
  }
  if (isblack) {
    if (obj->layer() != kEffectLayer) changeLayerIncludeChildren(obj, kEffectLayer);
    setLayerGameObjectList.emplace_back(obj);
    ChangeLayerIncludeChildren(obj, 1);
  }
  if (row->modelScale == 1 && showActor != nullptr && showActor->ModelParent != nullptr) {
    // The scale script animates the combatant's model, not the effect, so it needs the model's
    // clip player and RoleAni handed over.
    if (auto* change = obj->GetComponentInChildren<HeroChangeScale>(true))
      change->SetAnimation(showActor->ModelParent->GetComponent<engine::Animation>(), showActor->RoleAni);
  }
  // The template's own scale is discarded here, unlike for effects hung on bones. This has to
  // precede the two scale steps below, which build on it.
  obj->transform().SetLocalScale(glm::vec3(1));
  AddTimer(*obj, row->continueTime);
  // Only combatants with a TmpID up to 99 pass on their size; for others the base stays 1. An
  // actor scale of 1, a modelScale.y of 1.2 and a factor of 1.5 end at 1.8.
  if (showActor != nullptr && showActor->TmpID <= 99)
    obj->transform().SetLocalScale(showActor->transform().localScale() * showActor->modelScale.y);
  if (HasScaleFactor(*row, showActor)) obj->transform().SetLocalScale(obj->transform().localScale() * ScaleFactor(*row, showActor));
  return made;
}

void FightRenderer::setEffectOffset(engine::GameObject* obj, const std::string& offset, ShowActor* /*sa*/, bool isMine) {
  if (obj == nullptr || offset.empty() || offset == "0" || offset == "-1") return;
  const std::vector<float> p = Numbers(offset);
  glm::vec3 v(0.0f);
  if (p.size() >= 3) {
    // The text lists z, y, x: "1,2,3" becomes (3, 2, 1), and (-3, 2, -1) when isMine is set, as
    // the sides face each other.
    v = {p[2], p[1], p[0]};
    if (isMine) v.x = -v.x, v.z = -v.z;
  } else if (p.size() == 2) {
    // With two numbers only the second counts, as a height: "0,2" raises the effect by 2. A single
    // number changes nothing.
    v = {0, p[1], 0};
  } else {
    return;
  }
  obj->transform().SetLocalPosition(obj->transform().localPosition() + v);
}

void FightRenderer::setBoneOffset(engine::GameObject* obj, const std::string& boneOffsetStr, bool isMine) {
  if (obj == nullptr || boneOffsetStr == "0" || boneOffsetStr == "-1") return;
  const std::vector<float> p = Numbers(boneOffsetStr);
  if (p.size() < 3) return;
  // Here the numbers are in x, y, z order and the enemy side is mirrored, the reverse of
  // setEffectOffset: "1,2,3" stays (1, 2, 3) for isMine and becomes (-1, 2, -3) otherwise.
  glm::vec3 v{p[0], p[1], p[2]};
  if (!isMine) v.x = -v.x, v.z = -v.z;
  obj->transform().SetLocalPosition(obj->transform().localPosition() + v);
}

// Follows its own short path instead of CreateEffect: the effect comes from the role resource row,
// and neither a timer nor anchor scripts nor the toon light are set up here.
void FightRenderer::CreateDefeatHeroEffect(ShowActor* showActor) {
  if (showActor == nullptr) return;
  auto res = fight::tables::Row<DataTables::ConfigRoleResourceTable>(showActor->resourceID);
  if (!res || res->dieEffectID == -1 || res->dieEffectID == 0) return;
  EffectRow row = fight::tables::Row<DataTables::ConfigEffectTable>(res->dieEffectID);
  if (!row) return;
  const engine::GameObject* tpl = resources::PrefabsFactory::Instance().GetEffectPrefab(row->name);
  if (tpl == nullptr) {
    Log("Fight show: no defeat effect template " + row->name);
    return;
  }
  engine::GameObject* obj = engine::Instantiate(*tpl);
  if (obj == nullptr) return;
  // Only position 0 is placed at the combatant. It hangs under the effect manager, not the
  // combatant, so it does not depend on the combatant's object staying. Other positions keep the
  // template's placement and get no offset.
  if (row->effectInitPos == 0) {
    obj->transform().SetPosition(showActor->transform().position());
    obj->transform().SetRotation(showActor->transform().rotation());
    setEffectOffset(obj, row->boneOffset, showActor, showActor->isMine);
    obj->transform().SetParent(&EffectManager()->transform(), true);
  }
  if (row->hasAnim == 1) {
    ResetRoleMetaAnimOnly(showActor);
    DoRoleMeshAnim(obj, showActor);
  }
  if (HasScaleFactor(*row, showActor))
    obj->transform().SetLocalScale(obj->transform().localScale() * ScaleFactor(*row, showActor));
}

void FightRenderer::ResetRoleMetaAnimOnly(ShowActor* showActor) {
  // A combatant marked isDie is left alone, yet DoRoleMeshAnim does not look at that mark and
  // still plays its clip.
  if (showActor == nullptr || showActor->isDie) return;
  showActor->Reset();
  // The next undo of hiding activates it again.
  setActiveGameObjectList.emplace_back(&showActor->gameObject());
  // Both maps are keyed by TmpID and hold handles, each tested before use because a part can be
  // gone by now. A combatant without an entry is simply passed over.
  if (auto it = roleMeshAnimDic.find(showActor->TmpID); it != roleMeshAnimDic.end())
    for (auto& part : it->second)
      if (part) part->Stop();
  if (auto it = allRolemeatAniDic.find(showActor->TmpID); it != allRolemeatAniDic.end())
    for (auto& part : it->second)
      if (part) part->Reset();
}

void FightRenderer::DoRoleMeshAnim(engine::GameObject* effectObj, ShowActor* showActor) {
  if (effectObj == nullptr || showActor == nullptr) return;
  // The player has to sit on the effect's root object, and its default clip is the one handed on.
  // An effect without a player or a combatant without marked parts ends quietly; only a missing
  // clip is logged.
  engine::Animation* fx = effectObj->GetComponent<engine::Animation>();
  auto parts = roleMeshAnimDic.find(showActor->TmpID);
  if (fx == nullptr || parts == roleMeshAnimDic.end() || parts->second.empty()) return;
  const engine::AnimationState* state = fx->GetState(fx->clip);
  if (state == nullptr || !state->clip()) {
    Log("Fight show: part animation effect without its default clip " + fx->clip);
    return;
  }
  // The effect's part animation plays on every marked part of the combatant.
  for (auto& h : parts->second) {
    engine::Animation* part = h.Get();
    if (part == nullptr) continue;
    part->Stop();
    // The part does not own the effect's clip, so it is added under the same name before Play can
    // find it.
    part->AddClip(state->clip(), fx->clip);
    part->clip = fx->clip;
    part->Play(fx->clip);
  }
}

void FightRenderer::SetShowLock(const std::vector<ShowActor*>& defendActor, const DataTables::ConfigAtkTypeModel& atm,
                                ShowActor* atkActor, int isBlack) {
  for (ShowActor* target : defendActor) {
    if (target == nullptr) continue;
    ShowLock(target, isBlack, atm.isFriend);
    // This field holds a single id and is not split: "12;15" would create effect 12 only. The lock
    // marker above appears even when the id is "-1".
    if (atm.markEffectId != "-1") CreateEffect(ParseId(atm.markEffectId), target, atkActor, isBlack == 1, nullptr);
  }
}

void FightRenderer::ShowLock(ShowActor* sa, int isblack, int isFriend) {
  if (sa == nullptr) return;
  // Any value other than 0 counts as friend, while isblack further down has to be exactly 1.
  const char* name = isFriend != 0 ? "#general/targetDisplay_friend" : "#general/targetDisplay_enemy";
  const engine::GameObject* tpl = resources::PrefabsFactory::Instance().GetEffectPrefab(name);
  if (tpl == nullptr) {
    Log(std::string("Fight show: no lock marker template ") + name);
    return;
  }
  // Created as a child of the combatant, so the marker follows it across the stage.
  engine::GameObject* marker = engine::Instantiate(*tpl, &sa->gameObject());
  if (marker == nullptr) return;
  marker->transform().SetLocalPosition(glm::vec3(0));
  // The marker script removes the marker after 5 s; a template without it goes the same way.
  if (attackdEffect* script = marker->GetComponent<attackdEffect>()) script->SetStart(glm::vec3(0));
  else engine::Destroy(marker, 5.0f);
  if (isblack == 1) ChangeLayerIncludeChildren(marker, 1);
}

void FightRenderer::TurnRotation(engine::Transform& mObj, const glm::vec3& targetPos) {
  glm::vec3 dir = targetPos - mObj.position();
  // With both points equal there is no direction, and normalizing would divide by zero, so the
  // object keeps its present rotation.
  if (glm::length(dir) == 0.0f) return;
  dir = glm::normalize(dir);
  // Rounding can push the product slightly past 1, for which acos gives no number, hence the
  // clamp.
  const float cosA = std::clamp(glm::dot(dir, glm::vec3(0, 0, 1)), -1.0f, 1.0f);
  float yaw = glm::degrees(std::acos(cosA));
  // acos yields only 0 to 180 degrees, so the sign of x decides the side: a target along +x gives
  // 90, one along -x also gives 90 and becomes 270.
  if (dir.x < 0) yaw = 360.0f - yaw;
  mObj.SetEulerAngles({0, yaw, 0});
}

// In the listed fight types the id names a hero or monster row, whose resourceID is returned; the
// side decides which table is read. In other types, or when the row is missing, the id itself
// comes back, so a caller cannot tell a failed lookup from a plain id.
int FightRenderer::CreateHeroEffect(int createActorID, bool mine) const {
  using FT = data::FightType;
  switch (curFightType) {
    case FT::WORLDBOSS:
    case FT::FUMO:
    case FT::ORE:
    case FT::ARMYGROUPTOWER:
    case FT::KILLSTAR:
      if (mine) {
        auto h = fight::tables::Row<DataTables::ConfigHero>(createActorID);
        return h ? h->resourceID : createActorID;
      } else {
        auto m = fight::tables::Row<DataTables::ConfigMonster>(createActorID);
        return m ? m->resourceID : createActorID;
      }
    default:
      return createActorID;
  }
}

}  // namespace fightview
