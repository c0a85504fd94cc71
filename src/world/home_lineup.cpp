/*
 * Fills the six slots of the home screen with models of the shown team. The port creates the city
 * object once, stores it in the game manager and then asks for a rebuild; later calls go straight
 * to the rebuild. CreateHero clears the slots, works out a model name for each hero and places it
 * at once if its template is cached, or from a coroutine after loading. ChangeRole flips the shown
 * row and lets FixedUpdate count down to the same rebuild. The handles are resolved in Awake, and
 * HeroModel records which model holds which slot.
 */
#include "world/home_lineup.h"

#include "config/csv_table.h"
#include "config/rows/hero_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/animation.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "net/senders/message_send.h"
#include "resources/prefabs_factory.h"
#include "ui/controls/head_titles.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

using resources::PrefabsFactory;

constexpr const char* kCityControl = "CityControl";
constexpr const char* kShadow = "#general/actor_shadow";
constexpr const char* kNoRoleRow = "sorel";

// Game objects are switched directly, widgets through the object they sit on; an empty handle is
// skipped, so a template may lack some pieces.
template <class W>
void ShowIf(const engine::Handle<W>& w, bool show) {
  if (!w) return;
  if constexpr (std::is_same_v<W, engine::GameObject>) {
    w->SetActive(show);
  } else {
    w->gameObject().SetActive(show);
  }
}

// Gives 0 while there is no player, which ShowTitle handles as having no title.
int32_t TitleId() {
  const auto& game = Database::game;
  return game && game->player ? game->player->Attr(5) : 0;
}

// Gives nullptr when there is no game data or the index is out of range; CreateHero then treats
// all six positions as empty.
std::shared_ptr<data::TeamInfo> ShownTeam() {
  const auto& game = Database::game;
  if (!game) return nullptr;
  const int32_t i = game->CurrentTeamIndex;
  if (i < 0 || i >= static_cast<int32_t>(game->teamListInfo.size())) {
    MissingOnce("hero team " + std::to_string(i));
    return nullptr;
  }
  return game->teamListInfo[static_cast<size_t>(i)];
}

// An unfilled position gives 0, the same value CreateHero skips as no hero.
int32_t HidAt(const data::TeamInfo& team, int position) {
  const auto& list = team.list;
  if (!list || position < 0 || position >= list->size()) return 0;
  return list->Get(position).hid();
}

// The key is taken by value because CreateHero's local string is gone by the time the load ends.
// The city is a handle for the same reason: it is looked up again after the wait and may no longer
// exist.
engine::Routine LoadThenPlace(engine::Handle<FTMainCity> city, std::string key, int slot) {
  co_await PrefabsFactory::Instance().LoadPrefab(PrefabsFactory::ROLE, key);
  if (FTMainCity* c = city.Get()) c->CreateMineHero(key, slot);
}

}  // namespace

// The manager holds a general component, so the cast gives nullptr for an empty handle as well as
// for another type.
FTMainCity* MainCity() {
  core::GameManager* gm = core::GameManager::Instance();
  return gm ? dynamic_cast<FTMainCity*>(gm->MainCityObj.Get()) : nullptr;
}

void FTMainCity::ResolvePaths() {
  engine::GameObject& self = gameObject();
  world::ResolvePaths(self, heroPosPaths, HeroPos);
  world::ResolvePaths(self, heroLabPaths, HeroLab);
  ResolvePath(self, cameraPath, camera);
  ResolvePath(self, playerTitlePath, PlayerTitle);
  ResolvePath(self, bg1Path, bg1);
  ResolvePath(self, bg2Path, bg2);
  ResolvePath(self, bg3Path, bg3);
  ResolvePath(self, bg4Path, bg4);
  ResolvePath(self, herosPosPath, HerosPos);
  ResolvePath(self, skybgPath, skybg);
  ResolvePath(self, cloud1Path, cloud_1);
  ResolvePath(self, cloud2Path, cloud_2);
  ResolvePath(self, bgChange1Path, bg_change1);
  ResolvePath(self, bgChange2Path, bg_change2);
}

void FTMainCity::Awake() {
  ResolvePaths();
  core::GameManager* gm = core::GameManager::Instance();
  // Taking over the GUI camera's orthographic size makes both cameras show the same height of
  // world units.
  if (engine::Camera* gui = gm ? gm->guiCamera.Get() : nullptr)
    if (engine::Camera* own = camera.Get()) own->orthographicSize = gui->orthographicSize;
  const std::vector<float> size = core::CommonFunManager::Instance().GetScreenSize();
  // A size list with fewer than two entries gives a height of 0 instead of reading past its end.
  const int height = static_cast<int>(size.size() > 1 ? size[1] : 0.0f);
  const bool alternate = core::ChangeGameFlag();
  ShowIf(bg1, !alternate);
  ShowIf(bg2, !alternate);
  ShowIf(bg3, !alternate);
  ShowIf(bg4, !alternate);
  ShowIf(skybg, !alternate);
  ShowIf(cloud_1, !alternate);
  ShowIf(cloud_2, !alternate);
  ShowIf(bg_change1, alternate);
  ShowIf(bg_change2, alternate);
  if (!alternate) {
    if (bg1) bg1->height = height;
    if (bg2) bg2->width = height;
    return;
  }
  if (bg_change1) bg_change1->width = height;
  if (bg_change2) bg_change2->width = height;
  // The line-up is lowered by 100 units for the alternate background alone; the normal one has
  // returned above.
  if (engine::GameObject* heroes = HerosPos.Get()) {
    engine::Transform& t = heroes->transform();
    t.SetLocalPosition(t.localPosition() - glm::vec3(0, 100, 0));
  }
}

void FTMainCity::FixedUpdate() {
  if (!playChange) return;
  // ChangeRole sets the counter to 0, so five ticks return here and the sixth rebuilds, which
  // gives the exit clip time to show. Clearing playChange also lets the next ChangeRole through.
  if (++changeTime < kSwitchTicks) return;
  playChange = false;
  CreateHero();
}

void FTMainCity::ShowTitle() {
  engine::GameObject* title = PlayerTitle.Get();
  if (!title) return;
  const int32_t id = TitleId();
  // The title belongs to the front row, so it is hidden while the back row is in front.
  if (id < 1 || !showFront) {
    title->SetActive(false);
  } else if (gameObject().activeInHierarchy()) {
    // Switched on before the message is sent, so the title object is active when it gets its id.
    title->SetActive(true);
    title->SendMessage("loadTitle", engine::MessageArg(int(id)));
  }
}

void FTMainCity::ChangePlayerTitle() { ShowTitle(); }

void FTMainCity::CreateHero() {
  rolePos.clear();
  std::shared_ptr<data::TeamInfo> team = ShownTeam();
  static constexpr int kBack[kSlots] = {3, 4, 5, 0, 1, 2};
  // Slot k takes team position k in the front view and kBack[k] in the back view, so there slot 0
  // shows position 3 and slot 3 shows position 0.
  for (int k = 0; k < kSlots; ++k) rolePos.push_back(team ? HidAt(*team, showFront ? k : kBack[k]) : 0);
  auto& cache = PrefabsFactory::Instance();
  for (int k = 0; k < kSlots; ++k) {
    // The replaced id is used for the model alone; rolePos keeps the hero ids of the team.
    const int32_t id = core::CommonFunManager::Instance().IsPlayerModelToChange(rolePos[static_cast<size_t>(k)]);
    // Clearing comes before the check for an empty position, otherwise a hero taken out of the
    // team would stay on screen.
    if (engine::GameObject* old = HeroModel[k].Get()) engine::Destroy(old);
    HeroModel[k] = {};
    if (toolkit::Label* label = HeroLab[k].Get()) label->SetText("");
    if (id <= 0) continue;
    auto hero = config::CSVTable<int32_t, DataTables::ConfigHero>::Instance().getDataById(id);
    const std::string key = RoleResourceName(hero ? hero->resourceID : 0, kNoRoleRow);
    if (k == 0) ShowTitle();
    if (cache.CheckPrefab(PrefabsFactory::ROLE, key)) {
      CreateMineHero(key, k);
    } else {
      StartCoroutine(LoadThenPlace(engine::Handle<FTMainCity>(this), key, k));
    }
  }
}

void FTMainCity::CreateMineHero(const std::string& modelName, int pos) {
  if (pos < 0 || pos >= kSlots) return;
  engine::GameObject* tmpl = CachedRole(modelName);
  engine::GameObject* anchor = HeroPos[pos].Get();
  if (!tmpl) return;
  if (!anchor) {
    MissingOnce("line-up anchor " + std::to_string(pos));
    return;
  }
  engine::GameObject* model = engine::Instantiate(*tmpl, anchor);
  if (!model) return;
  // The old model goes after the new copy exists, so a failed copy leaves the slot as it was.
  if (engine::GameObject* old = HeroModel[pos].Get()) engine::Destroy(old);
  HeroModel[pos] = model;
  engine::Transform& t = model->transform();
  // The template's own scale is kept as a factor: a scale of 1.2 becomes 240 in slots 0 to 2 and
  // 96 in slots 3 to 5.
  const glm::vec3 scale = t.localScale();
  t.SetLocalPosition(glm::vec3(0.0f));
  // The offset and the half turn use world axes, so a rotated anchor does not change their
  // direction.
  t.Translate({0, 150, -100}, engine::Space::World);
  t.Rotate({0, 1, 0}, 180, engine::Space::World);
  t.SetLocalScale(scale * (pos < 3 ? 200.0f : 80.0f));
  if (auto* anim = model->GetComponent<engine::Animation>()) {
    anim->Play("appear");
    // Queued behind "appear", so the idle clip begins when the entrance has finished.
    anim->CrossFadeQueued("stand1");
    anim->clip = "stand1";
  }
  if (engine::GameObject* shadow = PrefabsFactory::Instance().GetEffectPrefab(kShadow)) {
    if (engine::GameObject* s = engine::Instantiate(*shadow, model)) s->transform().SetLocalPosition(glm::vec3(0.0f));
  } else {
    MissingOnce(std::string("effect template ") + kShadow);
  }
  // The flag includes inactive children, so effects that are switched on later do not emit either.
  for (auto* p : model->GetComponentsInChildren<engine::ParticleSystem>(true)) p->emission = false;
  LightRoleRenderers(*model, core::CommonFunManager::ShowRoleLightPos[1]);
  // Done after the shadow is attached, so that the shadow moves to the line-up's layer with the
  // model.
  core::CommonFunManager::Instance().ChangeLayerIncludeChildren(model, kLineupLayer, -1);
  engine::log::Info("home line-up: {} in slot {}", modelName, pos);
}

void FTMainCity::ChangeRole() {
  // A switch under way ignores further requests; a second flip would change the row again before
  // the first one was shown.
  if (playChange) return;
  showFront = !showFront;
  playChange = true;
  changeTime = 0;
  PlayOut();
}

void FTMainCity::PlayOut() {
  for (auto& h : HeroModel)
    if (engine::GameObject* m = h.Get())
      if (auto* anim = m->GetComponent<engine::Animation>()) anim->CrossFade("out");
}

void HomeLineupPort::CreateCityObj() {
  core::GameManager* gm = core::GameManager::Instance();
  if (!gm) return;
  if (!gm->MainCityObj) {
    engine::GameObject* tmpl = PrefabsFactory::Instance().GetNormalPrefab(kCityControl);
    if (!tmpl) {
      MissingOnce(std::string("template ") + kCityControl);
      return;
    }
    engine::GameObject* obj = engine::Instantiate(*tmpl);
    FTMainCity* city = obj ? obj->GetComponent<FTMainCity>() : nullptr;
    // The manager's handle is set after this check, so a failure leaves it empty and the next call
    // tries again; the useless copy is destroyed.
    if (!city) {
      MissingOnce(std::string("FTMainCity on ") + kCityControl);
      if (obj) engine::Destroy(obj);
      return;
    }
    gm->MainCityObj = city;
    net::MessageSend::Instance().SendPBMainCityRequest(0);
  }
  // Titles shown on the line-up before the city is first set up take their look from here too.
  if (!ui::HeadTitle::TitleColor)
    if (engine::GameObject* tmpl = PrefabsFactory::Instance().GetNormalPrefab("TitleColor"))
      ui::HeadTitle::TitleColor = engine::Handle<ui::FontColorManager>(tmpl->GetComponent<ui::FontColorManager>());
  // Runs for a new city and for an existing one, which makes a repeated call a plain rebuild.
  if (FTMainCity* city = MainCity()) city->CreateHero();
}

void HomeLineupPort::CreateHero(engine::Component& mainCity) {
  if (auto* city = dynamic_cast<FTMainCity*>(&mainCity)) city->CreateHero();
}

}  // namespace world
