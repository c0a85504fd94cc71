/*
 * Checks the home screen's line-up of hero models: which model stands in which slot, how it is
 * placed and animated, and when the player's title shows. The fixture installs the line-up's port,
 * stores a small "CityControl" template and sets a team; a test then makes the line-up through the
 * port or by entering HOME. From there the tests change the team, the row or the look and compare
 * the model names slot by slot. Further tests read the sample template and hold a model load open
 * to see where a late result goes. The look flag and the title colours are shared by the whole
 * program, so each test has to leave them reset.
 */
#include "world/home_lineup.h"

#include "config/rows/social_tables.h"
#include "core/common_fun_manager.h"
#include "core/look.h"
#include "special_ui_state_fixture.h"
#include "testing/sample_types.h"
#include "ui/controls/controls_setup.h"
#include "ui/controls/head_titles.h"
#include "world/special_ui_state_bindings.h"
#include "ui/visual_scripts.h"

namespace world::testing {
namespace {

// Receives the title the line-up loads.
class TitleProbe : public engine::Cloneable<TitleProbe> {
 public:
  TitleProbe() { RegisterMessage("loadTitle", &TitleProbe::Load); }
  void Describe(engine::Fields& f) { f.Name("TitleProbe"); }
  // The message has to carry an int: any_cast throws on another type, so a title id sent as
  // something else fails the test.
  void Load(const engine::MessageArg& a) { loaded.push_back(std::any_cast<int>(a)); }
  std::vector<int> loaded;
};

// The default team covers the special cases at once: an empty position, a hero that appears twice
// and one that has no role resource.
class HomeLineupTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    core::CityPort::Install(std::make_shared<HomeLineupPort>());
    auto tmpl = engine::GameObject::CreateTemplate("CityControl");
    auto* city = tmpl->AddComponent<FTMainCity>();
    engine::GameObject* heroes = tmpl->CreateChild("HerosPos");
    // The authored height of 20 matters later: the alternate look lowers this object by 100, and
    // its test expects -80.
    heroes->transform().SetLocalPosition({0, 20, 0});
    // Pieces are given as paths and not as pointers, so each copy of the template finds its own
    // children.
    city->herosPosPath = "HerosPos";
    for (int k = 0; k < FTMainCity::kSlots; ++k) {
      const std::string name = "pos" + std::to_string(k);
      heroes->CreateChild(name)->transform().SetLocalPosition({float(k) * 10, 0, 0});
      city->heroPosPaths.push_back("HerosPos/" + name);
    }
    tmpl->CreateChild("title")->AddComponent<TitleProbe>();
    city->playerTitlePath = "title";
    PutTemplate(PrefabsFactory::PREFAB, "CityControl", std::move(tmpl));
    PutTemplate(PrefabsFactory::EFFECT, PrefabsFactory::EffectKey("#general/actor_shadow"),
                engine::GameObject::CreateTemplate("shadow"));
    SetTeam({20001, 20002, 0, 20003, 20004, 20002});
  }
  // The flag and the title colours outlive the test, so they are put back before the base class
  // takes the scene down. Otherwise the next test would start in the alternate look or with a
  // handle to an old object.
  void TearDown() override {
    core::ChangeGameFlag() = false;
    ui::HeadTitle::TitleColor = {};
    SceneTest::TearDown();
  }
  // Makes the line-up directly through the port, without a change of game state. Tests about
  // entering or leaving HOME use ChangeState instead.
  FTMainCity& City() {
    core::CityPort::Instance().CreateCityObj();
    FTMainCity* c = MainCity();
    EXPECT_TRUE(c);
    return *c;
  }
  // Gives an empty string both for an empty position and for a model that is still loading, so the
  // two look the same in Models().
  static std::string ModelIn(FTMainCity& c, int slot) {
    engine::GameObject* m = c.HeroModel[size_t(slot)].Get();
    return m ? m->name() : "";
  }
  static std::vector<std::string> Models(FTMainCity& c) {
    std::vector<std::string> out;
    for (int k = 0; k < FTMainCity::kSlots; ++k) out.push_back(ModelIn(c, k));
    return out;
  }
};

TEST_F(HomeLineupTest, EnteringHomeBuildsTheTeamInItsSlotsOnce) {
  ASSERT_TRUE(gm->ChangeState(core::GameStatus::HOME));
  FTMainCity* city = MainCity();
  ASSERT_TRUE(city);
  EXPECT_EQ(SentCount("PBMainCityRequest"), 1u);
  // A hero without a role-resource row shows "sorel"; position 2 is empty.
  EXPECT_EQ(Models(*city), (std::vector<std::string>{"hero_a", "hero_b", "", "hero_c", "sorel", "hero_b"}));

  engine::GameObject* m0 = city->HeroModel[0].Get();
  engine::GameObject* m4 = city->HeroModel[4].Get();
  // The scale goes with the slot and not with the hero: slot 0 uses 200 and slot 4 uses 80.
  EXPECT_EQ(m0->transform().localScale(), glm::vec3(200));
  EXPECT_EQ(m4->transform().localScale(), glm::vec3(80));
  // At the anchor, 150 up and 100 nearer in world space, turned about the vertical axis.
  const glm::vec3 anchor = city->HeroPos[4]->transform().position();
  // The offset is measured in world space from the slot's own anchor, so the positions of the
  // parent objects do not enter into it.
  const glm::vec3 d = m4->transform().position() - anchor;
  EXPECT_NEAR(d.x, 0, 1e-3);
  EXPECT_NEAR(d.y, 150, 1e-3);
  EXPECT_NEAR(d.z, -100, 1e-3);
  EXPECT_NEAR(m4->transform().eulerAngles().y, 180, 1e-3);
  EXPECT_EQ(m4->layer(), FTMainCity::kLineupLayer);
  // Each object has its own layer, so setting it on the root alone would leave the body on the old
  // one.
  EXPECT_EQ(m4->transform().Find("body")->gameObject().layer(), FTMainCity::kLineupLayer);
  EXPECT_TRUE(m4->transform().FindChild("shadow"));
  EXPECT_FALSE(m4->GetComponentInChildren<engine::ParticleSystem>(true)->emission);
  auto* body = m4->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  EXPECT_EQ(body->sortingOrder, 1);
  EXPECT_EQ(body->material()->GetVector("_LightPos"), glm::vec4(-22, 43, -59, 0));
  auto* anim = m4->GetComponent<engine::Animation>();
  EXPECT_TRUE(anim->IsPlaying("appear"));
  // The default clip is already "stand1" while "appear" plays, so the model has a clip to rest in
  // afterwards.
  EXPECT_EQ(anim->clip, "stand1");
  Frames(20);  // "appear" is over: the queued "stand1" runs
  EXPECT_TRUE(anim->IsPlaying("stand1"));

  // Back in HOME the same line-up is rebuilt, not made again.
  ASSERT_TRUE(gm->ChangeState(core::GameStatus::PRELOAD));
  // One frame passes outside HOME before the check that the line-up is no longer there.
  Frames(1);
  EXPECT_FALSE(MainCity());
  ASSERT_TRUE(gm->ChangeState(core::GameStatus::HOME));
  // Each entry into HOME sends its own request, so the count goes from 1 to 2.
  EXPECT_EQ(SentCount("PBMainCityRequest"), 2u);
  EXPECT_TRUE(MainCity());
}

TEST_F(HomeLineupTest, MakingTheLineupTakesTheTitleLookOnlyWhenNoneIsSet) {
  auto styles = engine::GameObject::CreateTemplate("TitleColor");
  // The pointer stays good after the move below, which passes on the ownership and leaves the
  // object where it is. The test can therefore check that the template's own component is used and
  // not a copy.
  auto* look = styles->AddComponent<ui::FontColorManager>();
  PutTemplate(PrefabsFactory::PREFAB, "TitleColor", std::move(styles));
  City();
  EXPECT_EQ(ui::HeadTitle::TitleColor.Get(), look);
  // A look the city set up already stays.
  engine::GameObject* other = engine::GameObject::Create("other");
  auto* kept = other->AddComponent<ui::FontColorManager>();
  ui::HeadTitle::TitleColor = engine::Handle<ui::FontColorManager>(kept);
  City();
  EXPECT_EQ(ui::HeadTitle::TitleColor.Get(), kept);
}

TEST_F(HomeLineupTest, TheBackRowSwitchPlaysOutAndRebuildsSixTicksLaterOnce) {
  FTMainCity& city = City();
  engine::GameObject* first = city.HeroModel[0].Get();
  city.ChangeRole();
  // Without this guard the second call would turn the row back, and showFront would be true again.
  city.ChangeRole();  // ignored while the switch runs
  EXPECT_FALSE(city.showFront);
  EXPECT_TRUE(first->GetComponent<engine::Animation>()->IsPlaying("out"));
  // Five ticks are one short of the rebuild, so the old model has to be there still. The two
  // frames after that bring the sixth tick.
  engine_.RunFrames(5, 0.05f);  // 5 fixed ticks
  EXPECT_EQ(city.HeroModel[0].Get(), first);
  Frames(2);
  EXPECT_FALSE(city.playChange);
  // Slot 0 now holds position 3; the front slots keep their scale whatever the row.
  EXPECT_EQ(Models(city), (std::vector<std::string>{"hero_c", "sorel", "hero_b", "hero_a", "hero_b", ""}));
  EXPECT_EQ(city.HeroModel[0]->transform().localScale(), glm::vec3(200));
  EXPECT_EQ(city.HeroModel[3]->transform().localScale(), glm::vec3(80));
  EXPECT_EQ(city.rolePos, (std::vector<int32_t>{20003, 20004, 20002, 20001, 20002, 0}));
}

TEST_F(HomeLineupTest, TheTitleShowsOnlyForATitledFrontRowOfAShownLineup) {
  FTMainCity& city = City();
  engine::GameObject* title = city.PlayerTitle.Get();
  EXPECT_FALSE(title->activeSelf());  // no title id
  Database::game->player->attrs->Resize(6, 0);
  // The title id is read from index 5 of the attributes, so the list needs at least six entries; 0
  // there means no title.
  Database::game->player->attrs->Set(5, 7);
  city.ChangePlayerTitle();
  EXPECT_TRUE(title->activeSelf());
  EXPECT_EQ(title->GetComponent<TitleProbe>()->loaded, std::vector<int>{7});

  city.gameObject().SetActive(false);  // a hidden line-up is left as it is
  // The new id 8 must not reach the probe while the line-up is hidden, so the list of loaded
  // titles still holds only 7.
  Database::game->player->attrs->Set(5, 8);
  city.ChangePlayerTitle();
  city.gameObject().SetActive(true);
  EXPECT_EQ(title->GetComponent<TitleProbe>()->loaded, std::vector<int>{7});

  // An empty first position leaves the title as it was.
  title->SetActive(false);
  SetTeam({0, 20002});
  city.CreateHero();
  EXPECT_FALSE(title->activeSelf());

  // The first position is filled again and the title id is still 8, so only the back row is left
  // as the reason to hide the title.
  city.showFront = false;
  SetTeam({20001, 20002, 0, 20003});
  city.CreateHero();
  EXPECT_FALSE(title->activeSelf());
}

// The sample "CityControl" as entering HOME makes it: its camera, slot labels, background pieces
// of each look and the title over slot 0 are its own pieces, named by path.
TEST_F(HomeLineupTest, TheSampleLineupSetsUpItsOwnPiecesAndShowsTheTitle) {
  ui::controls::RegisterControlTemplates();
  RegisterSceneTypes();
  core::testing::LoadRows<DataTables::ConfigTitle>(
      {{{"id", {"1"}}, {"name", {"Road walker"}}, {"restype", {"0"}}, {"bgIcon", {"CommonAtlas"}}}});
  Database::game->player->attrs->Resize(6, 0);
  Database::game->player->attrs->Set(5, 1);
  // An unusual size shows that the line-up's camera takes its value from the GUI camera.
  guiCamera->orthographicSize = 3.5f;
  gm->guiCamera = engine::Handle<engine::Camera>(guiCamera);
  const int height = static_cast<int>(core::CommonFunManager::Instance().GetScreenSize().at(1));
  for (bool alternate : {false, true}) {
    SCOPED_TRACE(alternate ? "alternate look" : "normal look");
    core::ChangeGameFlag() = alternate;
    // The old line-up and its handle both go before the next round, so that City() builds a new
    // one from the template stored for this look.
    if (FTMainCity* old = MainCity()) engine::DestroyImmediate(&old->gameObject());
    gm->MainCityObj = {};
    std::string error;
    auto tmpl = testing_support::ReadSampleTemplate("Prefabs/citycontrol.bundle/citycontrol.json", error);
    ASSERT_TRUE(tmpl) << error;
    PutTemplate(PrefabsFactory::PREFAB, "CityControl", std::move(tmpl));
    FTMainCity& city = City();
    ASSERT_TRUE(city.camera);
    EXPECT_EQ(city.camera->orthographicSize, 3.5f);
    for (int k = 0; k < FTMainCity::kSlots; ++k) {
      ASSERT_TRUE(city.HeroLab[size_t(k)]) << k;
      EXPECT_EQ(city.HeroLab[size_t(k)]->text, "") << k;
    }
    struct Piece {
      const char* name;
      engine::GameObject* obj;
      bool normal;
    };
    // An unresolved piece becomes null here, so the loop can report it by name before anything
    // reads it.
    auto obj = [](const auto& h) { return h ? &h->gameObject() : nullptr; };
    const Piece pieces[] = {
        {"bg1", obj(city.bg1), true},        {"bg2", obj(city.bg2), true},
        {"bg3", obj(city.bg3), true},        {"bg4", obj(city.bg4), true},
        {"skybg", city.skybg.Get(), true},   {"cloud_1", city.cloud_1.Get(), true},
        {"cloud_2", city.cloud_2.Get(), true}, {"bg_change1", obj(city.bg_change1), false},
        {"bg_change2", obj(city.bg_change2), false},
    };
    for (const Piece& p : pieces) {
      ASSERT_NE(p.obj, nullptr) << p.name;
      // A piece is active when it belongs to the current look: bg1 (true) in the normal look
      // (false) gives true, and bg_change1 (false) there gives false.
      EXPECT_EQ(p.obj->activeSelf(), p.normal != alternate) << p.name;
    }
    if (alternate) {
      EXPECT_EQ(city.bg_change1->width, height);
      EXPECT_EQ(city.bg_change2->width, height);
      EXPECT_EQ(city.HerosPos->transform().localPosition(), glm::vec3(0, -100, 0));
    } else {
      EXPECT_EQ(city.bg1->height, height);
      EXPECT_EQ(city.bg2->width, height);
      // The model is checked in the normal look only, because the alternate one loads names with
      // "Star_" in front, which this test does not provide.
      EXPECT_EQ(ModelIn(city, 0), "hero_a");
    }
    // The title over the first slot loads the player's title into its own label.
    ASSERT_TRUE(city.PlayerTitle);
    EXPECT_TRUE(city.PlayerTitle->activeSelf());
    auto* title = city.PlayerTitle->GetComponent<ui::HeadTitle>();
    ASSERT_TRUE(title && title->titleName);
    EXPECT_EQ(title->titleName->text, "Road walker");
  }
  core::testing::ClearRows<DataTables::ConfigTitle>();
}

TEST_F(HomeLineupTest, TheAlternateLookShowsThePlayerHeroesAsOneModelStandingLower) {
  core::ChangeGameFlag() = true;
  // The alternate look loads its role models under their "Star_" names.
  for (const char* r : {"hero_a", "hero_b"}) PutRole(r, std::string("Star_") + r);
  // 20000 and 20099 are the two ends of the player hero range. Neither has a row here, and both
  // show the model of 20001; 20100 lies just outside and keeps its own.
  SetTeam({20099, 20000, 20100});
  core::testing::LoadRows<DataTables::ConfigHero>({{{"id", {"20001"}}, {"resourceID", {"1"}}},
                                                   {{"id", {"20100"}}, {"resourceID", {"2"}}}});
  FTMainCity& city = City();
  EXPECT_EQ(Models(city), (std::vector<std::string>{"hero_a", "hero_a", "hero_b", "", "", ""}));
  EXPECT_EQ(city.HerosPos->transform().localPosition(), glm::vec3(0, -80, 0));
}

TEST_F(HomeLineupTest, ALoadingModelTakesItsSlotWhenItEndsUnlessTheLineupIsGone) {
  // The load stays open until Finish() is called, which lets the test change the team or leave
  // HOME in between.
  SlowRole slow("hero_slow");
  SetTeam({20005, 20001});
  ASSERT_TRUE(gm->ChangeState(core::GameStatus::HOME));
  FTMainCity* city = MainCity();
  EXPECT_EQ(Models(*city), (std::vector<std::string>{"", "hero_a", "", "", "", ""}));
  SetTeam({20002, 20001});  // a later rebuild places its own model first
  city->CreateHero();
  EXPECT_EQ(ModelIn(*city, 0), "hero_b");
  slow.Finish();
  Frames(2);
  // The late load still takes slot 0, although the team has changed since: the model that finishes
  // last wins over hero_b.
  EXPECT_EQ(ModelIn(*city, 0), "hero_slow");

  SlowRole again("hero_slow");
  SetTeam({20005});
  city->CreateHero();
  ASSERT_TRUE(gm->ChangeState(core::GameStatus::PRELOAD));  // HOME left mid-load
  Frames(1);
  again.Finish();
  Frames(3);
  // Searching for the name covers both loads: the model placed earlier has to be gone with its
  // line-up, and the second one must not appear without an owner.
  EXPECT_FALSE(FindAnywhere("hero_slow"));
}

}  // namespace
}  // namespace world::testing
