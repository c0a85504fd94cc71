/*
 * Calls a health bar's methods and reads the outcome from its widgets: horizontal scale for fill,
 * colour, sprite name and active state. The fixture copies the bar from a template, and its small
 * readers turn widget state into plain values to compare. Animations and following a point need
 * frames, so those tests run the engine's clock, while the pop-up is stepped by hand. The last
 * test repeats the main calls on the sample package's own template. Suit rows sit in a shared
 * table, so tests that load them reset it at the end.
 */
#include "fight/view/hp_bar_manager.h"

#include <gtest/gtest.h>

#include "config/rows/jewel_tables.h"
#include "config/rows/pet_tables.h"
#include "resources/component_types.h"
#include "stage_fixture.h"
#include "testing/sample_types.h"

namespace fightview::testing {
namespace {

using fight::testing::LoadTableRows;

class HpBarTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    tpl = BarTemplate();
    bar = engine::Instantiate(*tpl)->GetComponent<HpBarManager>();
  }
  float Main() const { return bar->hpBar->transform().localScale().x; }
  float Trail() const { return bar->hpAddBar->transform().localScale().x; }
  int Beans() const {
    int n = 0;
    for (auto& b : bar->powerBeans) n += b->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  bool Red(int i) const { return bar->powerBeans[size_t(i)]->transform().GetChild(1)->gameObject().activeSelf(); }
  // Reads only the slots that are showing, in slot order. A showing slot without a sprite name
  // still adds an empty string, which sets it apart from a hidden one.
  std::vector<std::string> Icons() const {
    std::vector<std::string> out;
    for (auto& s : bar->buffSprList)
      if (s->gameObject().activeSelf()) out.push_back(s->spriteName);
    return out;
  }

  std::unique_ptr<engine::GameObject> tpl;
  HpBarManager* bar = nullptr;
};

TEST_F(HpBarTest, SetHpSetsBothBarsRoundedToThreeDecimals) {
  // 1 of 3 becomes 0.333. A maximum of 0 counts as 1, which avoids dividing by zero, and the
  // result is not clamped: 7 of 0 gives a scale of 7.
  struct Case { int64_t now, max; float want; } cases[] = {{500, 1000, 0.5f}, {1, 3, 0.333f}, {7, 0, 7.0f}};
  for (const Case& c : cases) {
    bar->SetHP(c.now, c.max);
    EXPECT_FLOAT_EQ(Main(), c.want) << c.now << "/" << c.max;
    EXPECT_FLOAT_EQ(Trail(), c.want);
    EXPECT_GE(bar->MaxHp, 1);
  }
}

TEST_F(HpBarTest, ALossDropsTheMainBarAndTheRedTrailFollowsOnFightTime) {
  // The trail ends between 0.7 and 0.85 real seconds at speed 1, and between 0.35 and 0.45 at
  // speed 2, which is 0.7 to 0.9 seconds of fight time.
  struct Case { float speed; float notYet, doneBy; } cases[] = {{1, 0.7f, 0.85f}, {2, 0.35f, 0.45f}};
  for (const Case& c : cases) {
    engine.time().SetTimeScale(c.speed);
    bar->SetHP(1000, 1000);
    // The fill follows the second argument, the new health: 200 of 1000 gives 0.2, although taking
    // 300 from 1000 would leave 700.
    bar->UpdateHp(-300, 200);
    EXPECT_FLOAT_EQ(Main(), 0.2f);
    EXPECT_EQ(bar->hpAddBar->color, (toolkit::Color{1, 0, 0, 1}));
    engine.RunFor(c.notYet);  // real seconds at this speed
    EXPECT_TRUE(bar->doHpBarAnimMove) << c.speed;
    EXPECT_GT(Trail(), 0.2f);
    engine.RunFor(c.doneBy - c.notYet);
    EXPECT_FALSE(bar->doHpBarAnimMove) << c.speed;
    EXPECT_FLOAT_EQ(Trail(), 0.2f);
  }
}

TEST_F(HpBarTest, AGainIsClampedWhiteAndGrowsTheMainBar) {
  bar->SetHP(500, 1000);
  // 5000 is held to the maximum of 1000. On a gain the trail jumps to the end and the main bar
  // grows after it, the reverse of a loss.
  bar->UpdateHp(0, 5000);
  EXPECT_EQ(bar->NowHp, 1000);
  EXPECT_TRUE(bar->hpAdd);
  EXPECT_EQ(bar->hpAddBar->color, (toolkit::Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(Trail(), 1.0f);
  EXPECT_FLOAT_EQ(Main(), 0.5f);
  engine.RunFor(0.6f);
  EXPECT_FLOAT_EQ(Main(), 1.0f);
  // A pause freezes the animation.
  bar->UpdateHp(-1000, -5);
  EXPECT_EQ(bar->NowHp, 0);
  engine.time().SetTimeScale(0);
  engine.RunFor(2);
  EXPECT_FLOAT_EQ(Trail(), 1.0f);
}

TEST_F(HpBarTest, RageStatesBeansBadgeAndRedMarks) {
  bar->heroRangeFullValue = 100;
  bar->heroRangeRedValue = 150;
  struct State { int64_t rage; int want; } states[] = {{100, 1}, {120, 2}, {150, 3}};
  for (const State& s : states) {
    bar->UpdatePower(0, s.rage);
    EXPECT_EQ(bar->powerBarState, s.want) << s.rage;
  }
  // Lowered so that the small rage values below can reach the red mark.
  bar->heroRangeRedValue = 2;
  // One bar goes through all rows, so each also checks that the last one was cleared: falling from
  // 4 to 1 takes the red mark off. Above four, the number of beans, the badge shows the count.
  struct Row { int64_t rage; int beans; bool badge; std::string sprite; bool red; } rows[] = {
      {3, 3, false, "", true}, {6, 4, true, "x6", true}, {4, 4, false, "", true}, {1, 1, false, "", false}, {0, 0, false, "", false}};
  for (const Row& r : rows) {
    bar->UpdatePower(0, r.rage);
    EXPECT_EQ(Beans(), r.beans) << r.rage;
    EXPECT_EQ(bar->powerNumObj->activeSelf(), r.badge) << r.rage;
    if (r.badge) {
      EXPECT_EQ(bar->powerNum->spriteName, r.sprite);
    }
    if (r.beans > 0) {
      EXPECT_EQ(Red(0), r.red) << r.rage;
    }
  }
  bar->SetPower(3);
  EXPECT_EQ(Beans(), 3);
  EXPECT_TRUE(Red(2));  // set afresh, then marked again: 3 is at least the red value
  EXPECT_FALSE(bar->powerBeans[3]->gameObject().activeSelf());
}

TEST_F(HpBarTest, BuffIconsCountApplicationsAndFillTheSlotsInOrder) {
  bar->setBuff(true, 7, 3);
  bar->setBuff(true, 7, 3);
  bar->setBuff(false, 7, 3);
  EXPECT_EQ(Icons(), std::vector<std::string>{"3"});
  bar->setBuff(false, 7, 3);
  EXPECT_TRUE(Icons().empty());
  // Icon 0 takes a slot but gives it no name. Ids 1 to 4 fill the four slots, so id 5 is counted
  // without being seen; with id 9 that makes six.
  for (int id = 1; id <= 5; ++id) bar->setBuff(true, id, id == 2 ? 0 : 10 + id);
  bar->setBuff(true, 9, 35);  // no icon, still counted
  EXPECT_EQ(Icons(), (std::vector<std::string>{"11", "", "13", "14"}));
  EXPECT_EQ(bar->buffIDList.size(), 6u);
  bar->ClearBuffSpr();
  EXPECT_TRUE(Icons().empty());
  EXPECT_TRUE(bar->buffDic.empty());
}

TEST_F(HpBarTest, TheSkillPopUpMatchesSuitsThenPetsAndHidesOnThe21stStep) {
  LoadTableRows<DataTables::ConfigJewelSuit>({"id=1 icon=suitIcon suitSkillNumber=501:2,502:4"});
  bar->Init();
  // No suit lists 999, so nothing opens. 502 is the second pair of its row, so the search must go
  // past the first.
  bar->ShowJewelSkill(999);
  EXPECT_FALSE(bar->showJewelSkill);
  EXPECT_FALSE(bar->jewelSkillObj->activeSelf());
  bar->ShowJewelSkill("", 502, "hunshi");
  EXPECT_TRUE(bar->jewelSkillObj->activeSelf());
  EXPECT_EQ(bar->bgsp->spriteName, "hunshi");
  // Stepped directly and without engine frames, so the count is exact: still open after step 20,
  // closed by step 21.
  for (int step = 1; step <= 21; ++step) {
    bar->FixedUpdate();
    EXPECT_EQ(bar->jewelSkillObj->activeSelf(), step < 21) << step;
  }
  config::CSVTable<int, DataTables::ConfigJewelSuit>::Instance().ResetForTests();
}

TEST_F(HpBarTest, TheBarFollowsItsAnchorOnTheWindowCamera) {
  engine::GameObject* anchor = engine::GameObject::Create("HpPos");
  anchor->transform().SetPosition({0, 0, 0});
  bar->setPos(&anchor->transform(), main, gui);
  engine.RunFor(0.05f);
  // Straight ahead of the main camera: the centre of the window camera's view.
  EXPECT_NEAR(bar->transform().position().x, 0, 1e-4);
  EXPECT_NEAR(bar->posTransVec2.x, 0.5f, 1e-4);
  EXPECT_NEAR(bar->posTransVec2.z, 10, 1e-4);
  // With its anchor gone the bar must stay where it was instead of jumping or failing.
  engine::DestroyImmediate(anchor);
  const glm::vec3 kept = bar->transform().position();
  engine.RunFor(0.05f);
  EXPECT_EQ(bar->transform().position(), kept);
}

// The package's bar template names its widgets by path: the copy drives its own widgets, found
// before the first frame (the bar is set up right after it is made) and kept when it starts.
TEST_F(HpBarTest, TheSampleBarTemplateDrivesTheWidgetsItNames) {
  testing_support::RegisterSampleComponentTypes();
  resources::RegisterComponentTypes();
  engine::ComponentTypes& types = engine::ComponentTypes::Instance();
  if (!types.Contains("UITexture")) types.Register<toolkit::Texture>();
  std::string error;
  auto sample = testing_support::ReadSampleTemplate("Prefabs/hppowerprefabs.bundle/hppowerprefabs.json", error);
  ASSERT_NE(sample, nullptr) << error;
  engine::GameObject* obj = engine::Instantiate(*sample);
  HpBarManager* b = obj->GetComponent<HpBarManager>();
  ASSERT_NE(b, nullptr);
  // Paths start at the copy, so the checks look at its own widgets and not the template's. A path
  // it lacks gives null.
  auto sprite = [&](const char* path) {
    engine::Transform* t = obj->transform().Find(path);
    return t ? t->gameObject().GetComponent<toolkit::Sprite>() : nullptr;
  };
  LoadTableRows<DataTables::ConfigJewelSuit>({"id=1 icon=suitIcon suitSkillNumber=501:2"});
  b->Init();
  ASSERT_NE(b->jewelSkillObj.Get(), nullptr);
  EXPECT_FALSE(b->jewelSkillObj->activeSelf());
  EXPECT_EQ(b->JewelTexture.Get(), obj->transform().Find("jewel/picture")->gameObject().GetComponent<resources::ChangeTexture>());
  b->SetHP(1000, 1000);
  b->UpdateHp(-300, 700);
  EXPECT_FLOAT_EQ(sprite("hp/bar")->transform().localScale().x, 0.7f);
  EXPECT_EQ(sprite("hp/trail")->color, (toolkit::Color{1, 0, 0, 1}));
  b->heroRangeRedValue = 99;
  b->SetPower(6);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(sprite(("power/beans/bean" + std::to_string(i)).c_str())->gameObject().activeSelf()) << i;
  EXPECT_EQ(sprite("power/count/number")->spriteName, "x6");
  b->setBuff(true, 7, 3);
  EXPECT_TRUE(sprite("buffs/slot0")->gameObject().activeSelf());
  EXPECT_EQ(sprite("buffs/slot0")->spriteName, "3");
  EXPECT_FALSE(sprite("buffs/slot1")->gameObject().activeSelf());
  b->ShowJewelSkill(501);
  EXPECT_TRUE(obj->transform().Find("jewel")->gameObject().activeSelf());
  EXPECT_EQ(sprite("jewel/bg")->spriteName, "hunshi");
  engine.RunFor(0.05f);  // the start takes the bar's own panel and hides the count badge
  EXPECT_EQ(b->mPanel.Get(), obj->GetComponent<toolkit::Panel>());
  EXPECT_FALSE(obj->transform().Find("power/count")->gameObject().activeSelf());
  EXPECT_EQ(b->hpBar.Get(), sprite("hp/bar"));
  config::CSVTable<int, DataTables::ConfigJewelSuit>::Instance().ResetForTests();
}

}  // namespace
}  // namespace fightview::testing
