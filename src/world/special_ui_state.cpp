/*
 * Enters and leaves one feature scene, chosen by the sub-type the game manager holds when each
 * step runs. Where the sub-type has a template, Enter copies it from the prefab cache, which must
 * be filled beforehand, hands the copy to its controller and opens a window, in some cases with a
 * script call that waits for the window. The state remembers the copies in two handles, and Exit
 * destroys whatever these still hold.
 */
#include "world/special_ui_state.h"

#include <optional>

#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "resources/prefabs_factory.h"
#include "world/fairyland.h"
#include "world/formation_scene.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

using core::SpecialUIs;
using resources::PrefabsFactory;

// The templates LoadMap instantiates, by sub-type: cache, template name, object name.
struct MapTemplate {
  SpecialUIs ui;
  PrefabsFactory::CacheType cache;
  const char* name;
  // Differs from the template name where later lookups need another one: "bg_calling" becomes
  // "GetCardScene" in the scene.
  const char* objectName;
};
// A sub-type without a row here, such as PENGLAI or BUZHENG, makes LoadMap fall through its loop
// and place nothing.
constexpr MapTemplate kMaps[] = {
    {SpecialUIs::ARMYGROUPTOWER, PrefabsFactory::MAPPREFAB, "map_ArmygroupTower", "map_ArmygroupTower"},
    {SpecialUIs::FAIRYLAND, PrefabsFactory::MAPPREFAB, "map_Fairyland", "map_Fairyland"},
    {SpecialUIs::GETCARD, PrefabsFactory::SCENE, "bg_calling", "GetCardScene"},
};

engine::GameObject* PlaceAtOrigin(PrefabsFactory::CacheType cache, const std::string& name) {
  engine::GameObject* tmpl = PrefabsFactory::Instance().GetPrefab(cache, name);
  if (!tmpl) {
    MissingOnce("template " + name);
    return nullptr;
  }
  engine::GameObject* obj = engine::Instantiate(*tmpl);
  if (obj) obj->transform().SetPosition(glm::vec3(0.0f));
  return obj;
}

// The handle is emptied even when its object is already gone, so a second call on it does nothing.
void Remove(engine::Handle<engine::GameObject>& h) {
  if (engine::GameObject* obj = h.Get()) {
    obj->SetActive(false);  // nothing of it runs again before the end-of-frame destroy
    engine::Destroy(obj);
  }
  h = {};
}

// Calls `function` of an open window at once, else opens it and calls once it has opened.
void CallOrOpen(const std::string& window, const std::string& function, data::WindowPort::ArgsAtLoad args) {
  data::WindowPort& w = data::Windows();
  if (w.IsWindowOpen(window)) {
    // Three cases: no maker means a call without arguments, a maker's list is passed on, and a
    // maker that returns nullopt cancels the call.
    if (auto a = args ? args() : std::optional<data::ScriptArgs>(data::ScriptArgs{})) w.CallFound(window, function, *a);
  } else {
    // The maker is handed over unevaluated, so whatever it reads is read when the window asks for
    // it and not now.
    w.OpenWithCall(window, function, std::move(args));
  }
}

// The optional is engaged but its list is empty: "call with no arguments", as opposed to nullopt,
// which means "do not call".
data::WindowPort::ArgsAtLoad NoArgs() {
  return [] { return std::optional<data::ScriptArgs>(data::ScriptArgs{}); };
}

template <class M>
data::Messages ScriptList(const data::MsgList<M>& list) {
  data::Messages out;
  if (!list) return out;
  // Built from the list and the address of the record inside it, so no record is copied here.
  for (const M& m : *list) out.push_back(data::MessagePtr(list, &m));
  return out;
}

}  // namespace

SpecialUIs CurrentSpecialUI() {
  core::GameManager* gm = core::GameManager::Instance();
  return gm ? gm->nowspecialUI() : SpecialUIs::ARMYGROUPTOWER;
}

SpecialUIState::SpecialUIState() : SimpleState(core::GameStatus::SPECIALUI), TowerMag(ArmyGroupTowerMag::Instance()) {}

void SpecialUIState::LoadMap() {
  const SpecialUIs ui = CurrentSpecialUI();
  for (const MapTemplate& m : kMaps) {
    if (m.ui != ui) continue;
    engine::GameObject* obj = PlaceAtOrigin(m.cache, m.name);
    if (!obj) return;
    obj->SetName(m.objectName);
    mapGameObj = obj;
    if (ui == SpecialUIs::ARMYGROUPTOWER) {
      // Must be set before Enter goes on to SetCamerapos and AddEnemys, which work on the same
      // shared controller.
      TowerMag->mapmag = obj->GetComponent<ArmyGroupMapMag>();
      if (!TowerMag->mapmag) MissingOnce("ArmyGroupMapMag on map_ArmygroupTower");
    }
    // Reached only when the map was placed; without its template the function has returned and
    // this window stays closed.
    if (ui == SpecialUIs::FAIRYLAND) CallOrOpen("FairylandUI_HomeUI", "ShowInfo", NoArgs());
    return;
  }
}

bool SpecialUIState::Enter(core::GameState*) {
  data::WindowPort& w = data::Windows();
  const auto& game = Database::game;
  switch (CurrentSpecialUI()) {
    case SpecialUIs::ARMYGROUPTOWER:
      LoadMap();
      TowerMag->SetCamerapos();
      TowerMag->AddEnemys();
      w.OpenWindow("ArmygroupTowerUI");
      break;
    case SpecialUIs::FAIRYLAND:
      LoadMap();
      if (FairylandMap* map = FairylandMap::Instance()) map->SetCamerapos();
      break;
    case SpecialUIs::PENGLAI:
      w.OpenWindow("PenglaiUI_HomeUI");
      break;
    case SpecialUIs::BUZHENG: {
      engine::GameObject* obj = PlaceAtOrigin(PrefabsFactory::MAPPREFAB, "buzhengMap");
      buzhengMapObj = obj;
      if (game && game->buzhengMapInfo) game->buzhengMapInfo = {};
      auto* mgr = obj ? obj->GetComponent<BuzhengMapManager>() : nullptr;
      if (obj && !mgr) MissingOnce("BuzhengMapManager on buzhengMap");
      // Stored even when null, so the player data never keeps pointing at an earlier formation
      // scene, and stored before ShowTeamInfo runs.
      if (game) game->buzhengMapInfo = mgr;
      if (mgr) mgr->ShowTeamInfo();
      w.OpenWithCall("BuZhengUI", "SetShowInfo", NoArgs());
      break;
    }
    case SpecialUIs::GETCARD: {
      // Can be true only when `game` exists, which is why the code after the early break uses
      // `game` without a check.
      const bool limited = game && game->CurGetCardState == 11;
      if (!limited) {
        data::Messages boxes = game ? ScriptList(game->boxes) : data::Messages{};
        w.OpenWithCall("GetCardUI", "ShowGetCardHomeinfo",
                       [boxes] { return std::optional<data::ScriptArgs>(data::ScriptArgs{boxes}); });
        LoadMap();
        break;
      }
      LoadMap();
      w.OpenWithCall("GetCardUI", "ShowLimitGetInfo", NoArgs());
      data::Messages heroes = ScriptList(game->curGetCardHeros);
      const int32_t drawState = game->CurGetCardState;
      // The single-hero call reads the first drawn hero when the window is there to take it.
      auto args = [heroes, drawState]() -> std::optional<data::ScriptArgs> {
        const auto& g = Database::game;
        if (heroes.size() == 1) {
          if (!g || !g->curGetCardHeros || g->curGetCardHeros->empty()) return std::nullopt;
          return data::ScriptArgs{g->curGetCardHeros->Get(0).key(), drawState};
        }
        return data::ScriptArgs{heroes, drawState};
      };
      // One hero gives "ShowOneInfo" with (key, state). Any other count gives "ShowtenInfo" with
      // (list, state), so ten heroes and an empty list take the same path.
      CallOrOpen("ShowBoxModelUI", heroes.size() == 1 ? "ShowOneInfo" : "ShowtenInfo", std::move(args));
      break;
    }
    case SpecialUIs::DART:
    case SpecialUIs::GUILD:
      break;
  }
  return true;
}

bool SpecialUIState::Exit(core::GameState*) {
  QuitMap();
  return true;
}

void SpecialUIState::QuitMap() {
  Remove(mapGameObj);
  Remove(buzhengMapObj);
  // The sub-type is read again here, so the flag is set only if the game manager still holds
  // BUZHENG at the time of leaving.
  if (CurrentSpecialUI() == SpecialUIs::BUZHENG)
    if (const auto& game = Database::game) game->HomeStateFlag = "BuZhengUI";
}

}  // namespace world
