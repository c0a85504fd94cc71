/*
 * Shows each fort of the island in one of three states and turns the main camera as the player
 * drags. SetFortState refreshes the numbers in the game data, and SetFort then reads them and
 * tells the island's manager which child of a fort to show, so the two go in that order. Drags
 * reach the camera as "OnDrag" messages, which DragScreen passes on to the object its template
 * names.
 */
#include "world/penglai.h"

#include <algorithm>
#include <limits>

#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "engine/log.h"
#include "engine/time.h"
#include "toolkit/input.h"
#include "world/special_ui_state_models.h"

namespace world {

// ---- the island ----

PengLaiManager::PengLaiManager() { RegisterMessage("OnDrag", &PengLaiManager::OnDragMessage); }

// The argument has to hold exactly a glm::vec2, the type DragScreen sends; any other content is
// ignored.
void PengLaiManager::OnDragMessage(const engine::MessageArg& arg) {
  if (const auto* d = std::any_cast<glm::vec2>(&arg)) OnDrag(*d);
}

void PengLaiManager::Awake() { ResolvePaths(gameObject(), posPaths, Pos); }

void PengLaiManager::Start() {
  engine::Camera* main = engine::Camera::main();
  MainCamerObj = main ? &main->gameObject() : nullptr;
  core::GameManager* gm = core::GameManager::Instance();
  GUICamera = gm ? gm->guiCamera : engine::Handle<engine::Camera>();
  if (engine::GameObject* cam = MainCamerObj.Get()) {
    cam->transform().SetLocalPosition(maincamerposition);
    cam->transform().SetLocalEulerAngles(maincamerEulerAngles);
  } else {
    MissingOnce("Penglai main camera");
  }
  // All three states are hidden first, so a fort shows nothing until SetFort picks one. If the
  // game data holds no island yet, that call does nothing and the forts stay hidden.
  for (const auto& fort : Pos)
    if (engine::GameObject* f = fort.Get())
      for (int i = 0; i < 3; ++i)
        if (engine::Transform* c = f->transform().GetChild(i)) c->gameObject().SetActive(false);
  SetFort(false);
}

void PengLaiManager::ShowFort(int pos, int state) {
  // A position outside the list and a fort object that is gone both end up as null here.
  engine::GameObject* fort = pos >= 0 && size_t(pos) < Pos.size() ? Pos[size_t(pos)].Get() : nullptr;
  if (!fort) {
    MissingOnce("Penglai fort " + std::to_string(pos));
    return;
  }
  for (int i = 0; i < 3; ++i) {
    engine::Transform* c = fort->transform().GetChild(i);
    if (c) {
      // The template's child order carries the meaning: 0 intact, 1 being destroyed, 2 destroyed.
      c->gameObject().SetActive(i == state);
    } else {
      MissingOnce("Penglai fort " + std::to_string(pos) + " state child " + std::to_string(i));
    }
  }
}

void PengLaiManager::OnDrag(const glm::vec2& delta) {
  engine::GameObject* cam = MainCamerObj.Get();
  if (!cam) return;
  // Only the sideways part of the drag counts. With delta.x 10, speed 100, a frame of 0.02 seconds
  // and zoom 1 the turn is 20, applied below as -20.
  const float turn = delta.x * selMoveSpeed * engine::Time::Current().deltaTime() *
                     core::CommonFunManager::Instance().GetZoomValue();
  cam->transform().Rotate({0, 1, 0}, -turn, engine::Space::Self);
}

void SetFortState(bool flag) {
  // Changes the numbers only; the island shows them at the next SetFort.
  if (const auto& game = Database::game) game->SetFortState(flag);
}

void SetFort(bool flag) {
  const auto& game = Database::game;
  engine::GameObject* island = game ? game->fort.Get() : nullptr;
  PengLaiManager* mgr = island ? island->GetComponent<PengLaiManager>() : nullptr;
  if (!mgr) return;
  for (int i = 0; i < PengLaiManager::kForts; ++i) {
    // One HP left in the sum is enough to show the fort intact; the flag matters only below that.
    if (game->fortPos[size_t(i)] >= 1) {
      mgr->HaveNoDestroy(i);
    } else if (flag) {
      mgr->IsDestroying(i);
    } else {
      mgr->HaveDestroyed(i);
    }
  }
}

// ---- the drag surface ----

DragScreen::DragScreen() {
  RegisterMessage("OnDrag", &DragScreen::OnDragMessage);
  RegisterMessage("OnClick", &DragScreen::OnClick);
}

void DragScreen::OnDragMessage(const engine::MessageArg& arg) {
  if (const auto* d = std::any_cast<glm::vec2>(&arg)) OnDrag(*d);
}

void DragScreen::Awake() { ResolvePath(gameObject(), dragObjPath, mOnDragObj); }

void DragScreen::Start() {
  const float h = data::Windows().Size().height;
  std::vector<toolkit::BoxCollider*> boxes = gameObject().GetComponents<toolkit::BoxCollider>();
  if (boxes.size() != 2) {
    MissingOnce("the two colliders of DragScreen " + gameObject().name());
    return;
  }
  // Only the first collider is tested: with its centre beyond 1 on x it becomes the lower half,
  // otherwise the second one does.
  const bool firstLow = boxes[0]->center.x > 1;
  toolkit::BoxCollider* lower = firstLow ? boxes[0] : boxes[1];
  toolkit::BoxCollider* upper = firstLow ? boxes[1] : boxes[0];
  // The two halves meet at y 0 and fill the window's height. For a height of 720 the centres lie
  // at -180 and 180 and both are 360 high.
  lower->center.y = -h / 4;
  upper->center.y = h / 4;
  lower->size.y = upper->size.y = h / 2;
}

void DragScreen::OnDrag(const glm::vec2& delta) {
  if (engine::GameObject* target = mOnDragObj.Get()) target->SendMessage("OnDrag", engine::MessageArg(delta));
}

void DragScreen::OnClick() {
  if (engine::GameObject* target = mOnDragObj.Get()) target->SendMessage("OnClick");
}

}  // namespace world
