// Greying and hiding during shows. Greying moves the participants and the show's effects to the
// layers only the skill camera draws; hiding deactivates every other living combatant and its
// bar. The director remembers what it changed, and the undo puts back exactly that, skipping
// objects destroyed meanwhile.
#include <algorithm>

#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "fight/view/fight_renderer.h"

namespace fightview {

namespace {

using L = engine::Layer;

int GreySwap(int layer, int changeType) {
  const auto is = [layer](L l) { return layer == static_cast<int>(l); };
  if (changeType == 1) {
    if (is(L::EFFECT)) return static_cast<int>(L::EFFECT2);
    if (is(L::DEFAULT)) return static_cast<int>(L::SKILLBLACK);
    if (is(L::PLAYER)) return static_cast<int>(L::PLAYER2);
  } else if (changeType == 0) {
    if (is(L::EFFECT2)) return static_cast<int>(L::EFFECT);
    if (is(L::SKILLBLACK)) return static_cast<int>(L::DEFAULT);
    if (is(L::PLAYER2)) return static_cast<int>(L::PLAYER);
  }
  return layer;
}

void SetSkillCamera(bool on) {
  core::GameManager* gm = core::GameManager::Instance();
  if (gm != nullptr && gm->skillCameraObj) gm->skillCameraObj->SetActive(on);
}

void Remember(std::vector<engine::Handle<engine::GameObject>>& list, engine::GameObject* obj) {
  list.emplace_back(obj);
}

}  // namespace

void FightRenderer::ChangeLayerIncludeChildren(engine::GameObject* obj, int changeType) {
  if (obj == nullptr) return;
  obj->SetLayer(GreySwap(obj->layer(), changeType));
  engine::Transform& t = obj->transform();
  for (int i = 0; i < t.childCount(); ++i) ChangeLayerIncludeChildren(&t.GetChild(i)->gameObject(), changeType);
}

void FightRenderer::changeLayerIncludeChildren(engine::GameObject* obj, int layer) {
  if (obj == nullptr) return;
  obj->SetLayer(layer);
  engine::Transform& t = obj->transform();
  for (int i = 0; i < t.childCount(); ++i) changeLayerIncludeChildren(&t.GetChild(i)->gameObject(), layer);
}

void FightRenderer::SetIsBlack(ShowActor* sa, const std::vector<ShowActor*>& defender) {
  SetSkillCamera(true);
  if (sa != nullptr) {
    Remember(setLayerGameObjectList, &sa->gameObject());
    ChangeLayerIncludeChildren(&sa->gameObject(), 1);
  }
  for (ShowActor* d : defender) {
    if (d == nullptr) continue;  // a target that is not on the stage greys nothing
    ChangeLayerIncludeChildren(&d->gameObject(), 1);
    Remember(setLayerGameObjectList, &d->gameObject());
  }
}

void FightRenderer::SetIsHide(ShowActor* sa, const std::vector<ShowActor*>& defender) {
  if (sa == nullptr) return;
  auto hide = [this](ShowActor* other) {
    Remember(setActiveGameObjectList, &other->gameObject());
    engine::GameObject* barObj = nullptr;
    if (auto it = AllHpBarInfoDic.find(other->TmpID); it != AllHpBarInfoDic.end() && it->second)
      barObj = &it->second->gameObject();
    if (barObj != nullptr) Remember(setActiveGameObjectList, barObj);
    updateAnimationTmpidList.push_back(other->TmpID);
    other->gameObject().SetActive(false);
    if (barObj != nullptr) barObj->SetActive(false);
  };
  const std::vector<ShowActor*>& own = sa->isMine ? attackActors : defendActors;
  const std::vector<ShowActor*>& opposite = sa->isMine ? defendActors : attackActors;
  // Copies: hiding changes nothing in the lists, but keep the walk independent of them anyway.
  for (ShowActor* other : std::vector<ShowActor*>(own))
    if (other != nullptr && other->TmpID != sa->TmpID && !other->isDie) hide(other);
  for (ShowActor* other : std::vector<ShowActor*>(opposite)) {
    if (other == nullptr || other->isDie) continue;
    if (std::find(defender.begin(), defender.end(), other) != defender.end()) continue;
    hide(other);
  }
}

void FightRenderer::restoreBlack() {
  for (auto& h : setLayerGameObjectList)
    if (h) ChangeLayerIncludeChildren(h.Get(), 0);
  setLayerGameObjectList.clear();
  SetSkillCamera(false);
}

void FightRenderer::restoreHide() {
  for (auto& h : setActiveGameObjectList)
    if (h) h->SetActive(true);
  setActiveGameObjectList.clear();
  for (int pos : updateAnimationTmpidList) {
    auto it = allActorDic.find(pos);
    if (it == allActorDic.end() || it->second == nullptr) continue;
    // Whatever it played before it was hidden, it comes back standing.
    it->second->PlayAnim(core::CommonFunManager::ActName[1]);
  }
  updateAnimationTmpidList.clear();
}

}  // namespace fightview
