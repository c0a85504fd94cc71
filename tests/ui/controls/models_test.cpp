/*
 * Shows character models inside windows and checks their placing, light, layer, clips, turning,
 * sounds and fallbacks. An id leads to a hero or monster row, that to a resource row, and its
 * resource name to a role template in the PrefabsFactory cache. The control puts a copy under its
 * holder object, and the tests run a few frames after each call because this happens in routines.
 * Rows and caches are shared by the whole process, so each test relies on what SetUp filled in.
 * Further tests cover the guild line-up and the character creation screen, which choose models by
 * their own rules.
 */
#include "ui/controls/models.h"

#include "config/rows/hero_tables.h"
#include "config/rows/skill_tables.h"
#include "config/rows/text_tables.h"
#include "controls_fixture.h"
#include "core/common_fun_manager.h"
#include "core/current_game.h"
#include "core/look.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/guild_info.h"
#include "engine/builtin_resources.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"

namespace ui {
namespace {

using resources::PrefabsFactory;
using resources::TextureFactory;
using testing::ControlFixture;

class ModelsTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    core::testing::LoadRows<DataTables::ConfigHero>({
        {{"id", {"20001"}}, {"resourceID", {"1"}}},
        {{"id", {"20002"}}, {"resourceID", {"2"}}},
        {{"id", {"20003"}}, {"resourceID", {"77"}}},  // a resource row the table lacks
    });
    // The texts are lists of numbers, and one with too few numbers counts as not given. Row 1 has
    // both offsets and no scale; row 2 has no offset and a scale of its own.
    core::testing::LoadRows<DataTables::ConfigRoleResourceTable>({
        {{"id", {"1"}}, {"resourceName", {"hero_a"}}, {"resourceOffset", {"0,1.5,0"}}, {"resUIOffset", {"10,20"}},
         {"resUIScale", {"0"}}},
        {{"id", {"2"}}, {"resourceName", {"hero_win"}}, {"resourceOffset", {"-1"}}, {"resUIOffset", {""}},
         {"resUIScale", {"2,1,0.5"}}},
        {{"id", {"20221"}}, {"resourceName", {"hero_a"}}, {"resourceOffset", {"0"}}, {"resUIOffset", {"0"}}},
    });
    core::testing::LoadRows<DataTables::ConfigMonster>({{{"id", {"30001"}}, {"resourceID", {"2"}}}});
    AddRole("hero_a", false);
    AddRole("hero_win", true);
    // The role templates do not have this clip. The control takes it from the cache and adds it to
    // the model.
    auto lvlup = std::make_shared<TextureFactory::CachedAnimation>();
    lvlup->asset = Clip("lvlup", 1);
    lvlup->state = resources::kLoaded;
    TextureFactory::Instance().animationclips["lvlup"] = lvlup;
  }
  void TearDown() override {
    core::testing::ClearRows<DataTables::ConfigHero>();
    core::testing::ClearRows<DataTables::ConfigRoleResourceTable>();
    core::testing::ClearRows<DataTables::ConfigMonster>();
    ControlFixture::TearDown();
  }
  static std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length) {
    auto c = std::make_shared<engine::AnimationClip>(name);
    c->length = length;
    return c;
  }
  // A role template with a toon-lit skinned mesh, a particle effect and its clips.
  static void AddRole(const std::string& name, bool withWin) {
    // Builds a role and stores it as loaded under the ROLE kind, so showing it needs no real load.
    // `withWin` decides whether it has a victory clip.
    auto root = engine::GameObject::CreateTemplate(name);
    auto* ani = root->AddComponent<engine::Animation>();
    ani->AddClip(Clip("stand1", 1), "stand1");
    if (withWin) ani->AddClip(Clip("win", 0.5f), "win");
    auto* body = root->CreateChild("body");
    auto* mesh = body->AddComponent<engine::SkinnedMeshRenderer>();
    // This material belongs to the template and is shared by its copies until the control gives a
    // model its own.
    auto mat = std::make_shared<engine::Material>("skin");
    mat->shader = "Orbquest/ForceToonSkin";
    mesh->sharedMaterial = mat;
    root->CreateChild("fx")->AddComponent<engine::ParticleSystem>();
    auto entry = std::make_shared<PrefabsFactory::CachedPre>();
    entry->obj = std::make_shared<engine::TemplateAsset>(name, engine::AssetType::Template, std::move(root));
    entry->state = resources::kLoaded;
    PrefabsFactory::Instance().prefabs[PrefabsFactory::ROLE][name] = entry;
  }
  // The three flags stand for turning by drag, 3D placing and playing the victory clip. The depth
  // of 7 ends up as the sorting order of the model's particles.
  static CtrlInfo ModelNode(bool rotate, bool threeD, bool play) {
    CtrlInfo n = Node("Model", GUIType::GUI_MODEL);
    n.Put(KeyType::SHOW1, rotate);
    n.Put(KeyType::SHOW2, threeD);
    n.Put(KeyType::SHOW3, play);
    n.Put(KeyType::UISPRITEDEPTH2, 7);
    return n;
  }
  GUIModel* OpenModel(CtrlInfo node) {
    GUIForm* form = Open({std::move(node)}, [](CtrlInfo& f) { Bind(f, "model", LuaValType::GUIMODEL, "Model"); });
    return Find<GUIModel>(form, "Model");
  }
  // `call` is Lua text placed after "w.model:". The two frames let the routine it starts place the
  // model.
  void Show(const std::string& call) {
    Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject(); w.model:" + call);
    Frame(2);
  }
  static engine::GameObject* Holder(GUIModel& m) { return m.modelParent.Get(); }
};

TEST_F(ModelsTest, LayoutKeysAndTheWriter) {
  CtrlInfo n = ModelNode(false, true, false);
  n.Put(KeyType::INDEX, 5);
  n.Put(KeyType::VECTOR3_1, glm::vec3(90, 90, 90));
  n.Put(KeyType::VECTOR3_2, glm::vec3(2, 2, 2));
  n.Put(KeyType::BOXSIZE, glm::vec3(300, 400, 0));
  n.Put(KeyType::UISPRITEDEPTH1, 12);
  GUIModel* m = OpenModel(n);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->playerId, 5);
  EXPECT_EQ(m->modelScale, glm::vec3(90, 90, 90));
  EXPECT_EQ(m->guimodelScalse, glm::vec3(2, 2, 2));
  EXPECT_EQ(m->boxCollider->size, glm::vec3(300, 400, 0));
  EXPECT_FALSE(m->boxCollider->enabled());  // no turning, no drag area
  EXPECT_EQ(m->widget->depth, 12);
  EXPECT_EQ(m->LightType, ShowRoleLightEnum::RoleInfo);  // without INDEX1
  EXPECT_TRUE(m->is3DMode);
  EXPECT_EQ(m->fxOrder, 7);

  CtrlInfo saved = SaveNode(*m);
  // RoleInfo is stored as 2, and is written even though the layout never gave it.
  EXPECT_EQ(saved.Get(KeyType::INDEX1).valInt, 2);
  CtrlInfo other = ModelNode(true, false, true);
  other.Put(KeyType::INDEX1, 9);  // no such light: the default stays
  m->OnLoad(other, &m->gameObject());
  EXPECT_EQ(m->LightType, ShowRoleLightEnum::RoleInfo);
  EXPECT_TRUE(m->boxCollider->enabled());
  // The control now holds the values of `other`, so equal output means that loading `saved` sets
  // back each value that is written.
  m->OnLoad(saved, &m->gameObject());
  EXPECT_EQ(SaveNode(*m).values, saved.values);
}

TEST_F(ModelsTest, HeroPlacedLitAndAnimatedIn3DMode) {
  GUIModel* m = OpenModel(ModelNode(true, true, false));
  ASSERT_TRUE(m);
  Show("AddShowModel(20001, 8, true)");
  engine::GameObject* model = m->roleObj.Get();
  ASSERT_TRUE(model);
  ASSERT_EQ(model->transform().parent(), &Holder(*m)->transform());
  EXPECT_EQ(Holder(*m)->name(), "ModelParent");
  EXPECT_EQ(m->heroid, 20001);
  // The two-number offset comes after the three-number one.
  EXPECT_EQ(model->transform().localPosition(), glm::vec3(10, 20, 0));
  // The resource row has "0" as scale, which is no list of three, so the model keeps the plain
  // 120.
  EXPECT_EQ(model->transform().localScale(), glm::vec3(120, 120, 120));
  EXPECT_EQ(Holder(*m)->transform().localScale(), glm::vec3(150, 150, 150));
  EXPECT_EQ(Holder(*m)->transform().localPosition(), glm::vec3(0, 0, -100));
  EXPECT_EQ(model->layer(), 8);
  // The layer has to reach the children as well, since the mesh is on "body" and not on the root.
  EXPECT_EQ(model->transform().Find("body")->gameObject().layer(), 8);
  auto* mesh = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  EXPECT_EQ(mesh->sortingOrder, 0);  // lit at 1, then reset by the mesh flag
  EXPECT_EQ(mesh->sharedMaterial->vectors.at("_LightPos"), glm::vec4(3, 3, -12, 0));  // RoleInfo
  auto* tmplMesh = PrefabsFactory::Instance().GetRolePrefab("hero_a")->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  // The light position was set on the model's own copy of the material. Written to the shared one,
  // it would show in each later copy of the role.
  EXPECT_TRUE(tmplMesh->sharedMaterial->vectors.empty());  // the template's material is untouched
  EXPECT_EQ(model->GetComponentInChildren<engine::ParticleSystem>(true)->sortingOrder, 7);
  EXPECT_TRUE(m->ani->IsPlaying("stand1"));
  EXPECT_TRUE(m->ani->HasClip("lvlup"));
  EXPECT_EQ(m->ani->clip, "stand1");

  // Dragging 40 units right at 30 frames per second turns the holder by about -133 degrees (times
  // the screen's zoom factor); with turning off nothing turns.
  float turned = 360 - 133.333f * core::CommonFunManager::Instance().GetZoomValue();
  toolkit::Touches::Drag(m->gameObject(), {40, 0});
  EXPECT_NEAR(Holder(*m)->transform().localEulerAngles().y, turned, 0.01f);
  m->SetIsRotate(false);
  toolkit::Touches::Drag(m->gameObject(), {40, 0});
  EXPECT_NEAR(Holder(*m)->transform().localEulerAngles().y, turned, 0.01f);

  // The next model replaces the first; destroying it resets the control's scale.
  Show("AddShowModel(30001, 8, false)");  // a monster on the second resource row
  // The old model is compared by address only, as it is destroyed by now.
  EXPECT_NE(m->roleObj.Get(), model);
  EXPECT_EQ(m->transform().childCount(), 1);
  // The row's scale "2,1,0.5" multiplies the plain 120 on each axis.
  EXPECT_EQ(m->roleObj->transform().localScale(), glm::vec3(240, 120, 60));
  EXPECT_EQ(m->roleObj->transform().localPosition(), glm::vec3(0, 0, 0));  // "-1" and "" are none
  Show("DestroyRoleObj()");
  EXPECT_FALSE(m->roleObj);
  EXPECT_EQ(m->transform().localScale(), glm::vec3(1, 1, 1));
}

TEST_F(ModelsTest, TrainingWindowAndTheAlternateLook) {
  AddLayout("TrainingUI");
  // Opened before the model is shown, because the scale of the holder depends on this window being
  // open.
  manager_->OpenWindow("TrainingUI");
  Frame();
  CtrlInfo node = ModelNode(true, true, false);
  node.Put(KeyType::VECTOR3_5, glm::vec3(10, 0, 0));
  GUIModel* m = OpenModel(node);
  ASSERT_TRUE(m);
  EXPECT_EQ(glm::vec2(m->transform().position()), glm::vec2(10, 0));
  Show("AddShowModel(20001, 8, false)");
  ASSERT_TRUE(m->roleObj);
  EXPECT_EQ(Holder(*m)->transform().localScale(), glm::vec3(1, 1, 1));  // not 150 under the training window

  // The function returns a reference, so this sets the flag itself. Loading the same node again
  // then places the control 130 lower.
  core::ChangeGameFlag() = true;
  m->OnLoad(node, &m->gameObject());
  EXPECT_EQ(glm::vec2(m->transform().position()), glm::vec2(10, -130));
}

TEST_F(ModelsTest, VictoryClipThenIdleAndTheLoadCallback) {
  GUIModel* m = OpenModel(ModelNode(false, false, true));
  ASSERT_TRUE(m);
  Show("AddShowModel(20001, 8, false)");  // no "win" clip: the idle plays alone
  EXPECT_TRUE(m->ani->IsPlaying("stand1"));
  Show("AddShowModel(20002, 8, false)");
  EXPECT_TRUE(m->ani->IsPlaying("win"));
  // The clip lasts half a second, about 15 frames, so 20 are enough to see it end.
  Frame(20);  // the victory clip ends and the idle follows
  EXPECT_TRUE(m->ani->IsPlaying("stand1"));

  Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject();"
      "w.model:AddShowModelUserName('hero_a', 8, function(o) calls[#calls + 1] = 'loaded ' .. o.name end)");
  Frame(3);
  EXPECT_EQ(Calls(), "loaded hero_a");
  // The callback is dropped after its one call, so a later model does not run it again.
  EXPECT_FALSE(m->onLoadPrefab.Valid());
  Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject(); w.model:SetAin('win')");
  EXPECT_TRUE(m->ani->IsPlaying("stand1"));  // hero_a has no such clip: nothing changes
}

TEST_F(ModelsTest, IdsWithoutRowsShowNothingOrTheirFallback) {
  GUIModel* m = OpenModel(ModelNode(false, false, false));
  ASSERT_TRUE(m);
  struct Case {
    const char* call;
    bool shown;
  };
  const Case cases[] = {
      {"AddShowModel(20999, 8, false)", false},       // a monster id without a monster row
      {"AddShowModel(20500, 8, false)", true},        // a hero without a row: the default hero's resource
      {"AddShowModel(20003, 8, false)", false},       // a hero whose resource row is missing
      {"AddShowModel(60001, 8, false)", false},       // a pet without a resource row
      {"AddShowModelUseResourceID(99, 8, nil)", false},  // "gunman", which the cache does not have
      {"AddShowModelUserName('', 8, nil)", false},
      {"AddGetCardUIModel(20001, 8)", true},
  };
  for (const Case& c : cases) {
    // Each case starts without a model; one left from the case before would count as shown.
    Show("DestroyRoleObj()");
    Show(c.call);
    EXPECT_EQ(static_cast<bool>(m->roleObj), c.shown) << c.call;
  }
  // The card-draw placing keeps the model at the holder's origin, unscaled.
  EXPECT_EQ(m->roleObj->transform().localScale(), glm::vec3(1, 1, 1));
  EXPECT_EQ(m->modelParent->transform().localPosition(), glm::vec3(0, 0, 0));
  EXPECT_TRUE(core::CurrentGame() == nullptr || core::CurrentGame()->GetCardLoadFlag);
}

TEST_F(ModelsTest, AClipThatCannotLoadLeavesTheModelWithoutIt) {
  // Without the cache entry the clip has to be loaded, which fails here. The model must still
  // appear and play its idle.
  TextureFactory::Instance().animationclips.erase("lvlup");
  GUIModel* m = OpenModel(ModelNode(false, false, false));
  ASSERT_TRUE(m);
  Show("AddShowModel(20001, 8, false)");
  Frame(5);
  ASSERT_TRUE(m->roleObj);
  EXPECT_FALSE(m->ani->HasClip("lvlup"));
  EXPECT_TRUE(m->ani->IsPlaying("stand1"));
}

TEST_F(ModelsTest, GuildLineUpShowsTheLeaderAndTheChosenMembers) {
  std::vector<GUIModel*> slots;
  // The slots are made directly, without a window or a layout, as the line-up only needs the
  // controls.
  for (int i = 0; i < 3; ++i) {
    auto* slot = engine::GameObject::Create("slot" + std::to_string(i))->AddComponent<GUIModel>();
    slot->gameObject().CreateChild("old");  // whatever a slot held goes first
    slots.push_back(slot);
  }
  auto game = std::make_shared<data::GameData>();
  Database::game = game;
  // A job of 1 makes the member the leader, who takes the first slot whatever the list says.
  auto member = [&](int pid, int job, int resource) {
    auto m = std::make_shared<data::GuildMember>();
    m->pid = pid, m->job = job, m->resource = resource;
    game->myguildInfo->guildMember[pid] = m;
  };
  member(1, 1, 20001);  // the leader
  member(2, 0, 20002);
  member(3, 0, 30001);
  // Rewrites the list of chosen members; the keys are player ids.
  auto choose = [&](std::vector<int> keys) {
    game->myguildInfo->showModel->Clear();
    for (int k : keys) game->myguildInfo->showModel->Add()->set_key(k);
  };
  auto shown = [&] {
    std::string s;
    for (GUIModel* g : slots) s += g->roleObj ? std::to_string(g->heroid) + " " : "- ";
    return s;
  };
  struct Case {
    std::vector<int> keys;
    std::string shown;
  };
  // Entries 1 and 2 of the list name the two members; with a single entry only the leader shows.
  const Case cases[] = {{{9, 2, 3}, "20001 20002 30001 "}, {{2}, "20001 - - "}, {{9, 3}, "20001 30001 - "}};
  for (const Case& c : cases) {
    choose(c.keys);
    GuildManager::Instance().ShowModel(slots);
    Frame(2);
    EXPECT_EQ(shown(), c.shown);
    for (GUIModel* g : slots) EXPECT_EQ(g->transform().Find("old"), nullptr);
  }
  // The pointer is static, so it is cleared for the tests that follow.
  Database::game = nullptr;
}

TEST_F(ModelsTest, ANewHeroVoiceStopsTheOneStillPlaying) {
  core::testing::LoadRows<DataTables::ConfigRoleResourceTable>({
      {{"id", {"1"}}, {"resourceName", {"hero_a"}}},
      {{"id", {"2"}}, {"resourceName", {"hero_b"}}},
  });
  // A voice is found by the resource name with "Sound" added, so row 1 leads to "hero_aSound".
  for (const char* n : {"hero_aSound", "hero_bSound"}) {
    auto entry = std::make_shared<PrefabsFactory::CachedPre>();
    entry->obj = std::make_shared<engine::TemplateAsset>(n, engine::AssetType::Template, engine::GameObject::CreateTemplate(n));
    entry->state = resources::kLoaded;
    PrefabsFactory::Instance().prefabs[PrefabsFactory::HEROSOUND][n] = entry;
  }
  GUIModel* m = OpenModel(ModelNode(false, false, false));
  ASSERT_TRUE(m);
  m->AddHeroSound(1);
  // `heroSound` is static and shared by all model controls. This copy of the handle keeps
  // following the first voice after the static one moves on.
  engine::Handle<engine::GameObject> first = GUIModel::heroSound;
  ASSERT_TRUE(first);
  // One second, well within the life of a voice, so the first is still there when the second
  // starts.
  Frame(30);
  m->AddHeroSound(2);
  Frame();
  EXPECT_FALSE(first);
  ASSERT_TRUE(GUIModel::heroSound);
  EXPECT_EQ(GUIModel::heroSound->name(), "hero_bSound");
  m->AddHeroSound(5);  // no resource row: nothing changes
  Frame(30 * 10);      // a voice lives 10 seconds
  EXPECT_FALSE(GUIModel::heroSound);
}

TEST_F(ModelsTest, CharacterCreationPicksTheModelByItsTwoChoices) {
  for (const char* n : {"playerM", "playerF", "gunman", "athena"}) {
    auto t = engine::GameObject::CreateTemplate(n);
    // The creation screen plays "stand", not the "stand1" of the roles above, and slows it to half
    // speed.
    t->AddComponent<engine::Animation>()->AddClip(Clip("stand", 1), "stand");
    engine::BuiltinResources::Current().RegisterTemplate(std::string("Role/") + n, std::move(t));
  }
  // With a single row each random draw has only one possible result.
  core::testing::LoadRows<DataTables::ConfigRandomName>(
      {{{"id", {"0"}}, {"name", {"Red"}}, {"name1", {"Fox"}}, {"name2", {"Jr"}}}});
  engine::GameObject* root = engine::GameObject::Create("CreateRole");
  auto* ui = root->AddComponent<CreatePlayerUI>();
  // Makes a control from its built-in template and renames it, because the screen finds its parts
  // by object name. The names have to be in place before StartEx runs.
  auto part = [&](const char* kind, const char* name) {
    engine::GameObject* o = engine::Instantiate(*engine::BuiltinResources::Current().LoadTemplate(std::string("GUIPrefab/") + kind), root);
    o->SetName(name);
    return o;
  };
  part("GUILabel", "playername");
  part("GUILabel", "playerinfo");
  part("GUIButton", "headButton1");
  part("GUIButton", "headButton2");
  part("GUI_IconBtn", "headBtn1");
  part("GUI_IconBtn", "headBtn2");
  part("GUIInput", "nameInput");
  part("GUI_IconBtn", "diceBtn");
  ui->StartEx();
  auto shown = [&] { return (ui->player ? ui->player->name() : std::string("-")) + " " + std::to_string(ui->role); };
  EXPECT_EQ(shown(), "playerM 1");
  EXPECT_EQ(ui->playnamelabel->label->text, "男主角");
  EXPECT_EQ(ui->player->GetComponent<engine::Animation>()->GetState("stand")->speed, 0.5f);

  struct Case {
    const char* click;
    std::string shown;
    bool kept;
  };
  // Two choices combine, and each click changes one. The headButton pair picks the type, the
  // headBtn pair the role number, 1 or 0: type 1 gives playerM or playerF, type 2 gunman or
  // athena. The cases build on each other, so headBtn2 after headButton2 gives athena.
  const Case cases[] = {
      {"headButton2", "gunman 1", false}, {"headBtn2", "athena 0", false}, {"headButton1", "playerF 0", false},
      {"headBtn1", "playerM 1", false},   {"headBtn1", "playerM 1", true},  // the same choice keeps the model
  };
  for (const Case& c : cases) {
    engine::GameObject* before = ui->player.Get();
    ui->OnClick(&root->transform().Find(c.click)->gameObject());
    // The click only records the choice; the model is exchanged in the update, after which
    // ChangeMod is off again.
    ui->UpdateEx();
    EXPECT_EQ(shown(), c.shown) << c.click;
    EXPECT_FALSE(ui->ChangeMod);
    EXPECT_EQ(ui->player.Get() == before, c.kept) << c.click;
  }
  // Of the children only the models have an Animation, so this counts them and shows that the
  // replaced ones are gone.
  int models = 0;
  for (int i = 0; i < root->transform().childCount(); ++i)
    models += root->transform().GetChild(i)->gameObject().GetComponent<engine::Animation>() != nullptr;
  EXPECT_EQ(models, 1);

  // The dice: three draws from the one row.
  ui->OnClick(&root->transform().Find("diceBtn")->gameObject());
  // One part from each of the three columns: "Red", "Fox" and "Jr".
  EXPECT_EQ(ui->nameInp->input->value, "RedFoxJr");
  core::testing::ClearRows<DataTables::ConfigRandomName>();
  ui->RandomNameBtn();  // no names: the input is emptied
  EXPECT_EQ(ui->nameInp->input->value, "");
}

TEST(ParseOffset, NumbersOrNone) {
  struct Case {
    const char* text;
    size_t count;
    std::optional<std::vector<float>> want;
  };
  // All parts must be numbers and there must be as many as asked for, or the result is none. "1,2"
  // is too short for 3, and "1,2," fails for 2 because the comma at the end opens an empty third
  // part.
  const Case cases[] = {
      {"1,2.5,-3", 3, std::vector<float>{1, 2.5f, -3}}, {"10,20", 2, std::vector<float>{10, 20}},
      {"0", 2, std::nullopt}, {"-1", 3, std::nullopt}, {"", 3, std::nullopt}, {"1,2", 3, std::nullopt},
      {"1,,2", 3, std::nullopt}, {"1,x,2", 3, std::nullopt}, {"1,2,", 2, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseOffset(c.text, c.count), c.want) << c.text;
}

}  // namespace
}  // namespace ui
