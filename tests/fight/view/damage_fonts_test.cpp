// Floating numbers and buff names over the combatants, and the buff effects of a combatant.
#include "fight/view/damage_fonts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "config/rows/skill_tables.h"
#include "config/rows/text_tables.h"
#include "stage_fixture.h"

namespace fightview::testing {
namespace {

using fight::testing::LoadRows;
using fight::testing::LoadTableRows;

// Adds to the stage the two templates that floating texts are made from, the caption rows and a
// target to place them over. The tests read their results through Last(), so they depend on a new
// text becoming the last child of the font root.
class FontTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    MakeStage();
    auto nor = engine::GameObject::CreateTemplate("NorFont");
    nor->CreateChild("pic")->AddComponent<toolkit::Sprite>();
    // The label starts as "tpl", so a case that never writes the label can be told from one that
    // writes an empty text.
    nor->CreateChild("lab")->AddComponent<toolkit::Label>()->text = "tpl";
    PutTemplate(PrefabsFactory::PREFAB, "NorFont", std::move(nor));
    auto tips = engine::GameObject::CreateTemplate("buffTips");
    tips->AddComponent<toolkit::Label>();
    PutTemplate(PrefabsFactory::PREFAB, "buffTips", std::move(tips));
    // These rows supply the captions for nocontrol (311), shield (312) and nodam (313). The power
    // kind gets no row on purpose, to show its text without a caption.
    LoadTableRows<DataTables::ConfigText>({"id=311 text=immune", "id=312 text=shield", "id=313 text=nodam"});
    target = engine::GameObject::Create("target");
  }
  void TearDown() override {
    // The table is a singleton and outlives the fixture, so its rows would otherwise still be
    // there for the next test.
    config::CSVTable<int, DataTables::ConfigText>::Instance().ResetForTests();
    StageTest::TearDown();
  }
  // Gives null when the root has no children, which the callers that expect a text check or rely
  // on not happening.
  engine::GameObject* Last() const {
    engine::Transform& fm = fr().FontManager()->transform();
    return fm.childCount() ? &fm.GetChild(fm.childCount() - 1)->gameObject() : nullptr;
  }
  ShowActor& A(int pos) { return *fr().allActorDic.at(pos); }
  engine::GameObject* target = nullptr;
};

// For the first two kinds the sign of the value picks the look: a critical -800 gets critGold and
// style 36, while +800 gets critGreen and style 35. Block and miss show just a picture, so their
// label stays hidden with the template's text and style 0. The value 9 is outside the listed kinds
// and leaves both children as the template has them.
TEST_F(FontTest, EachKindShowsItsPictureLabelStyleAndText) {
  struct Case { AtkShowType ast; int64_t v; bool pic; std::string sprite; bool lab; int style; std::string text; } cases[] = {
      {AtkShowType::baseAtk, -1234, false, "", true, 33, "-1234"},
      {AtkShowType::baseAtk, 500, false, "", true, 35, "500"},
      {AtkShowType::baojiAtk, -800, true, "critGold", true, 36, "-800"},
      {AtkShowType::baojiAtk, 800, true, "critGreen", true, 35, "800"},
      {AtkShowType::gedang, 0, true, "block", false, 0, "tpl"},
      {AtkShowType::shanbi, 0, true, "miss", false, 0, "tpl"},
      {AtkShowType::nodam, 0, false, "", true, 86, "nodam"},
      {AtkShowType::nocontrol, 0, false, "", true, 86, "immune"},
      {AtkShowType::shield, 0, false, "", true, 86, "shield"},
      {AtkShowType::power, 5, false, "", true, 87, "+5"},  // no caption row: the value only after "+"
      {static_cast<AtkShowType>(9), 5, true, "", true, 0, "tpl"},
  };
  for (const Case& c : cases) {
    fr().AddDamFont(c.v, true, &target->transform(), c.ast);
    engine::GameObject* g = Last();
    ASSERT_NE(g, nullptr);
    // The flag makes the search include inactive children. Without it a hidden picture or label
    // would not be found, and the checks below would dereference null.
    auto* pic = g->GetComponentInChildren<toolkit::Sprite>(true);
    auto* lab = g->GetComponentInChildren<toolkit::Label>(true);
    EXPECT_EQ(pic->gameObject().activeSelf(), c.pic) << int(c.ast) << " " << c.v;
    // The sprite name matters only while the picture is visible, so rows without one leave it
    // unchecked.
    if (c.pic) {
      EXPECT_EQ(pic->spriteName, c.sprite);
    }
    EXPECT_EQ(lab->gameObject().activeSelf(), c.lab) << int(c.ast);
    EXPECT_EQ(lab->styleIndex, c.style) << int(c.ast);
    EXPECT_EQ(lab->text, c.text) << int(c.ast);
    EXPECT_EQ(g->layer(), int(engine::Layer::GUI));
    // Drawn by the root's own panel, over the fight's other windows.
    const toolkit::Panel* panel = lab->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(&panel->gameObject(), fr().FontManager());
    EXPECT_EQ(panel->depth, 5);
    EXPECT_EQ(panel->sortingOrder, 10);
    EXPECT_EQ(panel->gameObject().layer(), int(engine::Layer::GUI));
    // Destroyed at once and not at the end of a frame, so the next row starts with an empty font
    // root and Last() can't return this row's text.
    engine::DestroyImmediate(g);
  }
}

// The main camera is at z -10. At distance 20 the text is expected at depth 0.2, a hundredth of
// the distance. At half a unit that ratio would give 0.005, but 0.01 is expected. A target at z
// -20 is 10 units behind the camera, and its text goes to exactly the far plane.
TEST_F(FontTest, NumbersArePlacedOnTheWindowCameraOrAtTheFarPlaneBehindTheCamera) {
  target->transform().SetPosition({0, 0, 10});  // 20 in front of the main camera
  fr().AddDamFont(-1, true, &target->transform(), AtkShowType::baseAtk);
  EXPECT_NEAR(Last()->transform().position().z, 0.2f, 1e-5);
  EXPECT_NEAR(Last()->transform().position().x, 0, 1e-5);
  target->transform().SetPosition({0, 0, -9.5f});  // half a unit in front
  fr().AddDamFont(-1, true, &target->transform(), AtkShowType::baseAtk);
  EXPECT_NEAR(Last()->transform().position().z, 0.01f, 1e-6);
  target->transform().SetPosition({0, 0, -20});  // behind
  fr().AddDamFont(-1, false, &target->transform(), AtkShowType::baseAtk);
  EXPECT_EQ(Last()->transform().position().z, main->farClipPlane);
}

TEST_F(FontTest, FloatingTextsAreDestroyedAfterThreeSeconds) {
  LoadTableRows<DataTables::ConfigBuff>({"id=4 name=poison", "id=5"});
  fr().AddDamFont(-1, true, &target->transform(), AtkShowType::baseAtk);
  // A handle turns false once its object is destroyed, so it can still be asked after the run,
  // when a raw pointer would dangle.
  engine::Handle<engine::GameObject> number(Last());
  fr().AddSubBuff(&target->transform(), 4, true);
  engine::Handle<engine::GameObject> name(Last());
  EXPECT_EQ(name->GetComponent<toolkit::Label>()->text, "poison");
  fr().AddSubBuff(&target->transform(), 4, false);  // a loss shows nothing
  fr().AddSubBuff(&target->transform(), 99, true);  // no row: an empty name
  EXPECT_EQ(Last()->GetComponent<toolkit::Label>()->text, "");
  // The three are the number, "poison" and the empty name; the loss of buff 4 added none.
  EXPECT_EQ(fr().FontManager()->transform().childCount(), 3);
  // Stops just short of the lifetime; the 0.2 s below brings the total to 3.1 s, just past it.
  engine.RunFor(2.9f);
  EXPECT_TRUE(number);
  engine.RunFor(0.2f);
  EXPECT_FALSE(number);
  EXPECT_FALSE(name);
  EXPECT_EQ(fr().FontManager()->transform().childCount(), 0);
}

TEST_F(FontTest, BuffEffectsAreCountedAndTheLastRemovalDestroysThem) {
  LoadRows<DataTables::ConfigEffectTable>({"id=20 name=fx effectInitPos=9", "id=21 name=fx effectInitPos=9 hasAnim=1"});
  PutEffect("fx");
  engine::GameObject* part = A(0).ModelParent->CreateChild("part");
  // The manager finds the parts to reset through this list, so the part has to be registered under
  // position 0, the place of the actor used here.
  fr().allRolemeatAniDic[0].emplace_back(part->AddComponent<RoleAnimation>());
  BuffManager bm(&A(0));
  bm.addBuff(20, &A(0), false);
  bm.addBuff(20, &A(0), false);
  // The second add of the same id raises a count and makes no second object, so it takes two
  // removals to bring the effect down.
  ASSERT_EQ(bm.objDicList.at(20).size(), 1u);
  // The handle is copied out because the last removal also drops the list entry it came from.
  engine::Handle<engine::GameObject> fx = bm.objDicList.at(20).front();
  bm.subBuff(20);
  engine.RunFor(0.05f);
  EXPECT_TRUE(fx);
  bm.subBuff(20);
  engine.RunFor(0.05f);
  EXPECT_FALSE(fx);
  EXPECT_TRUE(bm.objDicList.empty());
  // Clearing a buff whose effect drove the model parts resets them.
  bm.addBuff(21, &A(0), false);
  // Read after the buff is added, so that resets made while adding don't count and the rise below
  // comes from ClearBuff alone.
  const int resets = part->GetComponent<RoleAnimation>()->resets;
  bm.ClearBuff();
  EXPECT_GT(part->GetComponent<RoleAnimation>()->resets, resets);
  EXPECT_TRUE(bm.buffIDList.empty());
  BuffManager orphan;
  orphan.CheckMeshAnim(21);  // logs, nothing else
}

TEST_F(FontTest, TheBuffMessageReaderTakesCompleteMessagesOnly) {
  ShowBuffManager* r = engine::GameObject::Create("r")->AddComponent<ShowBuffManager>();
  // Appends a message as a four-byte length, lowest byte first, then the text. The length always
  // states the full text, while keep says how many bytes really arrive, so a smaller keep makes a
  // message that is cut off. startindex counts the bytes held so far.
  auto put = [&](const std::string& text, size_t keep) {
    const uint32_t n = uint32_t(text.size());
    uint8_t* p = r->data.data() + r->startindex;
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(n >> (8 * i));
    std::memcpy(p + 4, text.data(), keep);
    r->startindex += int(4 + keep);
  };
  put("abc", 3);
  put("hello", 2);  // partial
  // The buffer holds 7 bytes for "abc" and 6 for the cut "hello". One message is complete; the
  // other 6 bytes, four of length and two of text, move to the front and wait for the rest.
  EXPECT_EQ(r->ReadMessage(), 1);
  EXPECT_EQ(r->startindex, 6);
  r->data[0] = 0xff, r->data[1] = 0xff;  // a length no buffer holds
  // The two changed bytes turn the waiting length from 5 into 65535. The reader must drop what it
  // holds, or it would wait for bytes that can't fit.
  EXPECT_EQ(r->ReadMessage(), 0);
  EXPECT_EQ(r->startindex, 0);
}

}  // namespace
}  // namespace fightview::testing
