/*
 * Puts the shown manor's theme scene into the world when the game enters the manor state and takes
 * it out again on leaving. Entering goes from the player data to the theme's config row,
 * instantiates the template at that row's path and keeps a handle, which leaving uses to destroy
 * the scene. A missing path or template costs only the scene: the friend list request and the home
 * window still follow.
 */
#include "world/manor_state.h"

#include "config/csv_table.h"
#include "config/rows/manor_tables.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/manor_info.h"
#include "data/window_port.h"
#include "engine/camera.h"
#include "net/senders/message_send.h"
#include "resources/prefabs_factory.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

// The theme scene's template path of the manor shown, or "" (logged) when there is none.
std::string ThemePath() {
  const auto& game = Database::game;
  if (!game) return {};
  const int32_t shown = game->manorinfoshow;
  // A negative index, one past the list and an empty slot all end here, before the theme is read.
  if (shown < 0 || shown >= int32_t(game->manorinfo.size()) || !game->manorinfo[size_t(shown)]) {
    MissingOnce("manor " + std::to_string(shown));
    return {};
  }
  const int32_t theme = game->manorinfo[size_t(shown)]->theme;
  auto row = config::CSVTable<int32_t, DataTables::ConfigManorTheme>::Instance().getDataById(theme);
  if (!row) {
    MissingOnce("manor theme row " + std::to_string(theme));
    return {};
  }
  return std::string(row->path);
}

}  // namespace

bool Manorstate::Enter(core::GameState*) {
  if (const std::string path = ThemePath(); !path.empty()) {
    engine::GameObject* tmpl = resources::PrefabsFactory::Instance().GetScenePrefab(path);
    engine::GameObject* scene = tmpl ? engine::Instantiate(*tmpl) : nullptr;
    if (!tmpl) MissingOnce("manor scene template " + path);
    if (scene) {
      scene->SetName(path);
      mapGameObj = scene;
      // A 4:3 view (about 1.3333) falls under the limit and gets 57; a 3:2 view (1.5) keeps the
      // template's own field of view.
      if (auto* cam = scene->GetComponentInChildren<engine::Camera>(true); cam && cam->aspect < 1.3334f)
        cam->fieldOfView = 57;
    }
  }
  net::MessageSend::Instance().SendPBFriendListRequest(7);
  data::Windows().OpenWindow("Manor_HomeUI");
  return true;
}

bool Manorstate::Exit(core::GameState*) {
  if (data::Windows().IsWindowOpen("Manor_FriendUI")) data::Windows().CloseWindow("Manor_FriendUI", true);
  if (engine::GameObject* scene = mapGameObj.Get()) {
    scene->SetActive(false);  // nothing of it runs again before the end-of-frame destroy
    engine::Destroy(scene);
  }
  mapGameObj = {};
  return true;
}

}  // namespace world
