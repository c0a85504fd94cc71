// The native fight window control and the formation-skill buttons.
#include "fight/view/fight_ui.h"

#include <gtest/gtest.h>

#include "config/rows/skill_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_setting_info.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/object_template.h"
#include "fight/view/show_component_types.h"
#include "records/record.h"
#include "stage_fixture.h"
#include "testing/sample_types.h"
#include "toolkit/input.h"
#include "ui/gui_form.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"

namespace fightview::testing {
namespace {

using fight::testing::LoadTableRows;

// Drives a FightUI control on a staged fight and reads the results back from its labels, sprites,
// child objects, the engine's time scale and the stored settings. SetUp lays down the stage, the
// button template and the skill rows, which have to exist before a control starts. Make then
// builds a control by hand, while two tests read theirs from templates instead. Commands reach the
// control as direct calls, as OnClick messages from Click, or as a simulated tap. The chosen speed
// is shared state: it passes between the control, the engine clock and the game settings.
class FightUITest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ::Database::game = std::make_shared<data::GameData>();
    MakeStage();
    // A button template wired by hand. Its three handles are set while the test still owns the
    // object, because PutTemplate takes it over by move.
    auto btn = engine::GameObject::CreateTemplate("FazhenSkillPrefab");
    auto* fs = btn->AddComponent<FazhenSkill>();
    fs->rangeValueLab = engine::Handle<toolkit::Label>(btn->CreateChild("cost")->AddComponent<toolkit::Label>());
    fs->cdLab = engine::Handle<toolkit::Label>(btn->CreateChild("cd")->AddComponent<toolkit::Label>());
    fs->maskSpr = engine::Handle<toolkit::Sprite>(btn->CreateChild("mask")->AddComponent<toolkit::Sprite>());
    PutTemplate(PrefabsFactory::PREFAB, "FazhenSkillPrefab", std::move(btn));
    // The energy costs end up on the buttons: 3001 must show "50" and 3002 "80".
    LoadTableRows<DataTables::ConfigSkill>({"id=3001 energyCost=50", "id=3002 energyCost=80"});
  }
  void TearDown() override {
    ::Database::game.reset();
    // The game data was made after the base fixture's setup, so it goes before the base teardown.
    StageTest::TearDown();
  }
  // A control with the widgets its operations drive.
  FightUI* Make() {
    engine::GameObject* root = engine::GameObject::Create("FightUI");
    // The root stays inactive until all widget fields are filled. Otherwise the control could
    // start with empty handles and have nothing to write its first texts into.
    root->SetActive(false);
    FightUI* ui = root->AddComponent<FightUI>();
    auto label = [&](const char* n) { return engine::Handle<toolkit::Label>(root->CreateChild(n)->AddComponent<toolkit::Label>()); };
    auto sprite = [&](const char* n) { return engine::Handle<toolkit::Sprite>(root->CreateChild(n)->AddComponent<toolkit::Sprite>()); };
    ui->roundNumLab = label("round");
    ui->turnNumLab = label("turn");
    ui->teamRangeLab = label("range");
    ui->fpsLabel = label("fps");
    ui->skillLab = label("skill");
    ui->muteStateLab = label("mute");
    ui->teamRangeSpr = sprite("rangeBar");
    ui->speedSpr = sprite("speed");
    ui->autoBtnSpr = sprite("auto");
    ui->start1 = sprite("s1"), ui->start2 = sprite("s2"), ui->start3 = sprite("s3");
    ui->TurnNumSpr = sprite("turnNum");
    ui->maskSprObj = engine::Handle<engine::GameObject>(root->CreateChild("mask"));
    ui->jumpBtnObj = engine::Handle<engine::GameObject>(root->CreateChild("jump"));
    ui->SkillNameObj = engine::Handle<engine::GameObject>(root->CreateChild("skillName"));
    ui->ShowTrunCountGrid = engine::Handle<toolkit::Grid>(root->CreateChild("banner")->AddComponent<toolkit::Grid>());
    // Four slots, indexed 0 to 3 like the formation entries, so entry 1 fills "slot1".
    for (int i = 0; i < 4; ++i)
      ui->fazhenSkillPosList.emplace_back(root->CreateChild("slot" + std::to_string(i)));
    root->SetActive(true);
    // Gives the control a frame to start in, so callers get it with its first texts and buttons in
    // place.
    engine.RunFor(0.04f);
    return ui;
  }
  void Click(FightUI* ui, const std::string& name) {
    // The control tells buttons apart by the name of the object in the message, so a bare object
    // with the right name stands for the button.
    engine::GameObject* b = engine::GameObject::Create(name);
    ui->gameObject().SendMessage("OnClick", engine::MessageArg(b));
  }
};

TEST_F(FightUITest, StartShowsTheCountersAndMakesTheFormationButtons) {
  // Zero means no skill at that place. Entry 1 puts 3001 in slot 1 and entry 3 puts 3002 in slot
  // 3; entry 4 repeats 3002 and adds nothing, which leaves two buttons.
  fr().recordTurn->atkFormation = {0, 3001, 0, 3002, 3002};
  FightUI* ui = Make();
  EXPECT_EQ(FightUI::Instance(), ui);
  EXPECT_EQ(ui->roundNumLab->text, "1/20");
  EXPECT_EQ(ui->turnNumLab->text, "1/3");
  EXPECT_EQ(ui->teamRangeLab->text, "0/200");
  EXPECT_EQ(ui->fpsLabel->text, "FPS:0");
  EXPECT_FALSE(ui->maskSprObj->activeSelf());
  ASSERT_EQ(ui->fazhenSkillDic.size(), 2u);
  EXPECT_EQ(ui->fazhenSkillPosList[1]->transform().childCount(), 1);
  EXPECT_EQ(ui->fazhenSkillPosList[3]->transform().childCount(), 1);  // the repeat is refused
  EXPECT_EQ(ui->fazhenSkillPosList[0]->transform().childCount(), 0);
  FazhenSkill* b = ui->fazhenSkillDic.at(3001).Get();
  EXPECT_EQ(b->gameObject().name(), "3001");
  EXPECT_EQ(b->rangeValueLab->text, "50");
  EXPECT_FALSE(b->maskSpr->gameObject().activeSelf());
  // Cool-downs by the record's skill id.
  ui->UpdateGoldSkillInfo(fight::RecordAttack(100, fight::RecordType::CD_CHANGE, 3001, 3));
  // A remaining cool-down of 3 turns the mask on and writes the number. At 0 the mask goes and the
  // text empties, but the label's object stays active, so the next cool-down only needs new text.
  EXPECT_TRUE(b->maskSpr->gameObject().activeSelf());
  EXPECT_EQ(b->cdLab->text, "3");
  ui->UpdateGoldSkillInfo(fight::RecordAttack(100, fight::RecordType::CD_CHANGE, 3001, 0));
  EXPECT_FALSE(b->maskSpr->gameObject().activeSelf());
  EXPECT_EQ(b->cdLab->text, "");
  EXPECT_TRUE(b->cdLab->gameObject().activeSelf());
  // There is no expectation after this call: the test only requires that an id without a button is
  // passed over and the call returns.
  ui->UpdateGoldSkillInfo(fight::RecordAttack(100, fight::RecordType::CD_CHANGE, 9999, 3));  // no button
}

TEST_F(FightUITest, CountersStarsAndTeamRage) {
  FightUI* ui = Make();
  ui->SetRoundNum(3);
  EXPECT_EQ(ui->roundNumLab->text, "3/20");
  // The limit is set before the number, and the text is read only after both calls, so this fixes
  // the result "2/5" and not what the limit call alone displays.
  ui->SetMaxTurnCount(5);
  ui->SetTurnNum(2);
  EXPECT_EQ(ui->turnNumLab->text, "2/5");
  ui->SetTeamRange(50);
  EXPECT_EQ(ui->teamRangeLab->text, "50/200");
  // The bar shows the share of the maximum as its x scale: 50 / 200 = 0.25.
  EXPECT_FLOAT_EQ(ui->teamRangeSpr->transform().localScale().x, 0.25f);
  // The rows cover none, some and too many stars. With 2, the first two sprites are lit and the
  // third is grey; with 5, all three are lit and the surplus has no effect.
  struct Case { int stars; std::array<const char*, 3> want; } cases[] = {
      {0, {"star_gray", "star_gray", "star_gray"}}, {2, {"star_middle", "star_middle", "star_gray"}},
      {5, {"star_middle", "star_middle", "star_middle"}}};
  for (const Case& c : cases) {
    ui->SetStar(c.stars);
    EXPECT_EQ(ui->start1->spriteName, c.want[0]) << c.stars;
    EXPECT_EQ(ui->start2->spriteName, c.want[1]) << c.stars;
    EXPECT_EQ(ui->start3->spriteName, c.want[2]) << c.stars;
  }
}

TEST_F(FightUITest, ButtonsPauseCycleTheSpeedAndFlipAutoAndSound) {
  FightUI* ui = Make();
  // The steps build on each other, so their order matters. Speed runs 1, 1.5, 2 and back to 1.
  // Pausing sets the scale to 0 but keeps the chosen speed's sprite. A speed click during the
  // pause moves on from the kept speed 1 to 1.5, and continuing keeps that 1.5 while removing the
  // cover. An unknown name changes nothing.
  struct Step { const char* button; float scale; const char* speedSprite; bool cover; } steps[] = {
      {"SpeedBtn", 1.5f, "twoSpeed", false}, {"SpeedBtn", 2, "threeSpeed", false}, {"SpeedBtn", 1, "oneSpeed", false},
      {"pauseBtn", 0, "oneSpeed", true},     {"SpeedBtn", 1.5f, "twoSpeed", true},  // the cover stays
      {"continueBtn", 1.5f, "twoSpeed", false}, {"nothing", 1.5f, "twoSpeed", false}};
  for (const Step& s : steps) {
    Click(ui, s.button);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), s.scale) << s.button;
    EXPECT_EQ(ui->speedSpr->spriteName, s.speedSprite) << s.button;
    EXPECT_EQ(ui->maskSprObj->activeSelf(), s.cover) << s.button;
  }
  Click(ui, "autoBtn");
  // The two sprite names alternate, so the second click must bring back the other picture.
  EXPECT_EQ(ui->autoBtnSpr->spriteName, "img_539");
  Click(ui, "autoBtn");
  EXPECT_EQ(ui->autoBtnSpr->spriteName, "imgGuaji");
  Click(ui, "muteBtn");
  EXPECT_EQ(ui->muteStateLab->text, "声音：关");
  Click(ui, "muteBtn");
  EXPECT_EQ(ui->muteStateLab->text, "声音：开");
  // Closing keeps the chosen speed in the settings.
  ui->OnClose();
  // The expected 1.5 is the last speed picked in the table above; the later auto and sound clicks
  // leave it alone.
  EXPECT_FLOAT_EQ(core::CommonFunManager::Instance().gameSettingInfo->GameSpeed, 1.5f);
}

// The sample fight window: a finger on its speed button hands the click to the control, which
// steps the speed.
TEST_F(FightUITest, AFingerOnTheSampleSpeedButtonStepsTheSpeed) {
  // The sample template names its components by type, so the types have to be registered before it
  // is read.
  testing_support::RegisterSampleComponentTypes();
  std::string error;
  auto tpl = testing_support::ReadSampleTemplate("GUI/prefabs/fightuiprefab.bundle/fightuiprefab.json", error);
  ASSERT_TRUE(tpl) << error;
  engine::GameObject* window = engine::Instantiate(*tpl);
  auto* touches = engine::GameObject::Create("GUICamera")->AddComponent<toolkit::TouchCamera>();
  engine.RunFor(0.04f);
  ASSERT_EQ(FightUI::Instance(), window->GetComponent<FightUI>());
  // The tap needs screen coordinates, so the button's world position goes through the touch
  // camera. This is done after the frames above have run.
  const glm::vec2 at = touches->WorldToScreen(window->transform().Find("buttons/SpeedBtn")->position());
  // One full cycle from the starting speed 1, ending where it began.
  for (float want : {1.5f, 2.0f, 1.0f}) {
    toolkit::Finger::Instance().Tap(at);
    // Steps frames until the finger has finished its tap. The limit of 10 keeps a tap that never
    // ends from hanging the test; the time scale check then decides.
    for (int i = 0; i < 10 && !toolkit::Finger::Instance().idle(); ++i) engine.StepFrame(1.0f / 30);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), want);
  }
}

// The window manager's close of the fight window stores the picked speed wherever the control
// sits in the form's tree, and also when the window was hidden when the fight ended.
TEST_F(FightUITest, ClosingTheWindowStoresTheSpeedWhereverTheControlSitsAndWhenHidden) {
  ui::GUIManager* gui = ui::GUIManager::Create();
  struct Case {
    const char* name;
    bool onChild, hidden;
  };
  const Case cases[] = {{"on the form", false, false}, {"below the form", true, false}, {"hidden", true, true}};
  auto& settings = *core::CommonFunManager::Instance().gameSettingInfo;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to 1 for each case, so that the 2 read at the end can only come from this case's close.
    settings.GameSpeed = 1;
    engine::GameObject* form = engine::GameObject::Create("FightUI");
    auto* formCtrl = form->AddComponent<ui::GUIForm>();
    // The control sits either on the form's own object or on a child, so the close has to look
    // further than the form itself.
    FightUI* control = (c.onChild ? form->CreateChild("panel") : form)->AddComponent<FightUI>();
    engine.RunFor(0.04f);
    // Written straight into the field, without a click, so the case depends only on what the close
    // does with it.
    control->curTimeScale = 2;
    auto wnd = std::make_shared<ui::GUIWindow>();
    wnd->formObj = engine::Handle<engine::GameObject>(form);
    wnd->formCtrl = engine::Handle<ui::GUIForm>(formCtrl);
    wnd->opened = true;
    // The window is put together by hand and never opened by the manager. CloseWindow finds it by
    // name, so the key here must match the name passed below.
    gui->saveList["FightUI"] = wnd;
    // Hiding comes before the close, so the control has to be found in a window that is no longer
    // shown.
    if (c.hidden) wnd->Hide();
    ASSERT_TRUE(gui->CloseWindow("FightUI", true));
    engine.RunFor(0.04f);
    EXPECT_TRUE(wnd->IsClosed());
    EXPECT_FLOAT_EQ(settings.GameSpeed, 2.0f);
  }
}

TEST_F(FightUITest, TheStoredSpeedStartsTheFight) {
  FightUI* ui = Make();
  // Stored after Make, so the control already exists and InitShowInfo is what must bring the value
  // in. It goes to the engine clock, the sprite, the index and the game data.
  core::CommonFunManager::Instance().gameSettingInfo->GameSpeed = 1.5f;
  ui->InitShowInfo(1);
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.5f);
  EXPECT_EQ(ui->speedSpr->spriteName, "twoSpeed");
  EXPECT_EQ(ui->curTimeIndex, 3);
  EXPECT_FLOAT_EQ(::Database::game->GameSpeed, 1.5f);
  EXPECT_FALSE(ui->jumpBtnObj->activeSelf());
  EXPECT_FALSE(ui->SkillNameObj->activeSelf());
}

TEST_F(FightUITest, BannersShowForTwentyFixedStepsAndTheFrameCounterCountsFightTime) {
  FightUI* ui = Make();
  engine.RunFor(1.0f);  // settle the frame counter
  ui->ShowSkill("Blaze");
  ui->SetTurnNum(2);
  ui->ShowTurnInfoPanel();
  // The picture's name ends in the current turn number, here 2.
  EXPECT_EQ(ui->TurnNumSpr->spriteName, "spNum_2");
  for (int step = 1; step <= 20; ++step) {
    // Called directly and with no engine frame between, so the count is exact: both banners are
    // still up after 19 calls and gone after the 20th.
    ui->FixedUpdate();
    EXPECT_EQ(ui->SkillNameObj->activeSelf(), step < 20) << step;
    EXPECT_EQ(ui->ShowTrunCountGrid->gameObject().activeSelf(), step < 20) << step;
  }
  EXPECT_EQ(ui->skillLab->text, "");
  // At speed 2 one second of fight time passes in half a second: 15 frames of 1/30 s.
  engine.time().SetTimeScale(2);
  // Clears what the earlier frames left in the counter, so that the measured second begins here.
  ui->fpsTimeCount = 0, ui->fpsCount = 0;
  engine.RunFor(0.5f);
  EXPECT_EQ(ui->fpsLabel->text, "FPS:15");
}

// The sample layout's way: a form template names the control's widgets and slots by path, and
// the button template names its own.
TEST_F(FightUITest, TemplatesNameTheWidgetsAndTheButtonsTheirs) {
  // Must come before ReadTemplate, which looks up the component types by the names in the text.
  RegisterShowComponentTypes();
  std::string error;
  // The widget paths are relative to the button's own object, so each copy refers to its own
  // children.
  auto btn = engine::ReadTemplate(R"({"name": "FazhenSkillPrefab", "components": [
      {"type": "FazhenSkill", "rangeValueLab": "cost", "cdLab": "cd", "maskSpr": "mask"}],
    "children": [{"name": "cost", "components": [{"type": "UILabel"}]}, {"name": "cd", "components": [{"type": "UILabel"}]},
                 {"name": "mask", "components": [{"type": "UISprite"}]}]})",
                                  error);
  ASSERT_NE(btn, nullptr) << error;
  PutTemplate(PrefabsFactory::PREFAB, "FazhenSkillPrefab", std::move(btn));
  // Only some of the widgets are named. The control must start without the rest, such as the skill
  // label and the speed sprite.
  auto form = engine::ReadTemplate(R"({"name": "FightUI", "components": [
      {"type": "FightUI", "roundNumLab": "top/round", "turnNumLab": "top/wave", "start1": "s1", "maskSprObj": "mask",
       "fazhenSkillPosList": ["slots/a", "slots/b"]}],
    "children": [{"name": "top", "children": [{"name": "round", "components": [{"type": "UILabel"}]},
                                              {"name": "wave", "components": [{"type": "UILabel"}]}]},
                 {"name": "s1", "components": [{"type": "UISprite"}]}, {"name": "mask"},
                 {"name": "slots", "children": [{"name": "a"}, {"name": "b"}]}]})",
                                   error);
  ASSERT_NE(form, nullptr) << error;
  // Set before the form is instantiated, because the buttons are made when the control starts.
  // Entry 1 belongs to the second slot, "slots/b".
  fr().recordTurn->atkFormation = {0, 3002};
  engine::GameObject* ui = engine::Instantiate(*form);
  engine.RunFor(0.04f);
  FightUI* control = ui->GetComponent<FightUI>();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->roundNumLab->text, "1/20");
  EXPECT_EQ(control->turnNumLab->text, "1/3");
  // No test code sets stars here, so the lit first star comes from the control's own start.
  EXPECT_EQ(control->start1->spriteName, "star_middle");
  EXPECT_FALSE(control->maskSprObj->activeSelf());
  ASSERT_EQ(control->fazhenSkillPosList.size(), 2u);
  ASSERT_EQ(control->fazhenSkillDic.size(), 1u);
  FazhenSkill* b = control->fazhenSkillDic.at(3002).Get();
  // The button must hang directly under its slot, not somewhere deeper.
  EXPECT_EQ(&b->transform().parent()->gameObject(), control->fazhenSkillPosList[1].Get());
  EXPECT_EQ(b->rangeValueLab->text, "80");
  EXPECT_FALSE(b->maskSpr->gameObject().activeSelf());
  engine::DestroyImmediate(ui);
}

}  // namespace
}  // namespace fightview::testing
