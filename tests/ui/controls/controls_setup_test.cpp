/*
 * Checks that components built from templates hold references to the right objects, both after
 * copying and after loading. The copy tests instantiate an object, copy it and compare the handles
 * each component lists through its description, pairing original and copy by position. The
 * remaining tests build small trees from JSON through Place and check that paths in the template,
 * or defaults when none is given, lead to the intended widget or clip player.
 */
#include "ui/controls/controls_setup.h"

#include "controls_fixture.h"
#include "engine/builtin_resources.h"
#include "engine/animation.h"
#include "resources/component_types.h"
#include "engine/object_template.h"
#include "resources/update_ui.h"
#include "testing/copy_check.h"
#include "toolkit/widgets.h"
#include "ui/controls/head_titles.h"
#include "ui/gui_form.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "ui/visual_scripts.h"

namespace ui {
namespace {

using testing::ControlFixture;
using ::testing::Members;
using ::testing::Within;

// Handles come out in the order the component describes them, so two components of one type can be
// compared index by index. A member left out of the description does not show up here.
std::vector<const engine::Tracked*> HandlesOf(engine::Component& c) {
  std::vector<const engine::Tracked*> out;
  engine::Fields listing([&](const engine::Tracked* t) { out.push_back(t); });
  c.DescribeAll(listing);
  return out;
}

using ControlsSetupTest = ControlFixture;

// A control copied after it woke (its look-ups filled) must point at the copy's own parts: a
// handle left pointing into the first tree would drive the wrong window.
TEST_F(ControlsSetupTest, CopiesOfEveryLiveControlPointIntoThemselves) {
  const auto paths = engine::BuiltinResources::Current().TemplatePaths("GUIPrefab/");
  // Without this floor an empty path list would skip the loop and leave the copy checks untested.
  ASSERT_GT(paths.size(), 20u);
  size_t followed = 0;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    engine::GameObject* live = engine::Instantiate(*engine::BuiltinResources::Current().LoadTemplate(path));
    // The copy is made from the live object, not from the template again, so the handles filled
    // while it woke are there to be carried over.
    engine::GameObject* copy = engine::Instantiate(*live);
    const auto from = live->GetComponentsInChildren<engine::Component>(true);
    const auto to = copy->GetComponentsInChildren<engine::Component>(true);
    ASSERT_EQ(from.size(), to.size());
    for (size_t i = 0; i < from.size(); ++i) {
      SCOPED_TRACE(from[i]->TypeName());
      const auto before = HandlesOf(*from[i]);
      const auto after = HandlesOf(*to[i]);
      // The index pairing below needs lists of equal length, so a mismatch stops the test here.
      ASSERT_EQ(before.size(), after.size());
      for (size_t k = 0; k < before.size(); ++k) {
        EXPECT_FALSE(Within(after[k], *live)) << "handle " << k << " still points into the original";
        // A handle that led outside the original tree, to something shared for example, need not
        // lead into the copy. The check before this one still applies to it: no handle of the copy
        // may lead into the original.
        if (!Within(before[k], *live)) continue;
        EXPECT_TRUE(Within(after[k], *copy)) << "handle " << k;
        ++followed;
      }
    }
  }
  // Guards against a description that lists no handles: the loops above would then compare empty
  // lists and pass.
  EXPECT_GT(followed, 50u) << "the controls' looked-up parts are listed";
}

// Members filled by look-ups or by loading, set on a template and copied asleep: only the
// description can carry them over to the copy's own parts.
TEST_F(ControlsSetupTest, CopiesPointTheirLookedUpMembersIntoThemselves) {
  // Each row gives a type name, which can differ from the class name as UIAnchor does, and the
  // members to check. A looked-up member added to one of these classes is checked here once it is
  // added to its row.
  const ::testing::CopyCase rows[] = {
      Members<GUIForm>("GUIForm", &GUIForm::formPanel, &GUIForm::panelList),
      Members<label_ANI>("label_ANI", &label_ANI::ANILabel),
      Members<GUIPoolObj>("GUIPoolObj", &GUIPoolObj::lpb),
      Members<namefollow>("namefollow", &namefollow::posTransform, &namefollow::MainCam, &namefollow::GUICam),
      Members<toolkit::Anchor>("UIAnchor", &toolkit::Anchor::uiCamera),
      Members<resources::UpdateUI>("UpdateUI", &resources::UpdateUI::failObj, &resources::UpdateUI::updateObj,
                                   &resources::UpdateUI::offlineLab),
      Members<resources::StartLoading>("StartLoading", &resources::StartLoading::progressSpr,
                                       &resources::StartLoading::tra),
  };
  for (const auto& row : rows) ::testing::ExpectCopyPointsIntoItself(row);
}

engine::GameObject* Place(const std::string& json) {
  std::string error;
  std::unique_ptr<engine::GameObject> t = engine::ReadTemplate(json, error);
  // ASSERT macros return without a value and so cannot be used in a function that returns a
  // pointer. Failure is recorded here and null is returned, which is why callers assert on the
  // result before using it.
  EXPECT_TRUE(t) << error;
  if (!t) return nullptr;
  engine::GameObject* placed = engine::Instantiate(*t);
  t.reset();  // the copy must stand on its own
  return placed;
}

// Colour holders take their colour and their widget from the template; one without a widget
// colours its own object's.
TEST_F(ControlsSetupTest, ColourHoldersReadTheirColourAndWidgetFromTemplates) {
  // ChangeSprtexColor names no widget and so colours the UITexture beside it, while lab and spr
  // are paths to children. The colours are read after one frame has run.
  engine::GameObject* o = Place(R"({"name": "Fx",
    "components": [{"type": "UITexture"}, {"type": "ChangeSprtexColor", "color": [0, 0, 1, 1]},
                   {"type": "ChangeLabColor", "lab": "text", "color": [1, 0, 0, 0.5]},
                   {"type": "ChangeSprColor", "spr": "pic", "color": [0, 1, 0, 1]}],
    "children": [{"name": "text", "components": [{"type": "UILabel"}]},
                 {"name": "pic", "components": [{"type": "UISprite"}]}]})");
  ASSERT_TRUE(o);
  Frame();
  EXPECT_EQ(o->GetComponent<toolkit::Texture>()->color, (toolkit::Color{0, 0, 1, 1}));
  EXPECT_EQ(o->transform().FindChild("text")->gameObject().GetComponent<toolkit::Label>()->color,
            (toolkit::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(o->transform().FindChild("pic")->gameObject().GetComponent<toolkit::Sprite>()->color,
            (toolkit::Color{0, 1, 0, 1}));
  std::string error;
  // A string where the colour's numbers belong makes the whole read fail, rather than loading the
  // component with a default colour.
  EXPECT_FALSE(engine::ReadTemplate(R"({"name": "Bad", "components": [{"type": "ChangeLabColor", "color": "red"}]})",
                                    error));
}

// The clip starter plays the clips of its named children's clip players, or of the ones the
// template names; a child without a clip player plays nothing.
TEST_F(ControlsSetupTest, FontMovePlaysItsChildrensClips) {
  resources::RegisterComponentTypes();
  // Both players hold both clips and neither starts by itself, so the current clip shows which one
  // FontMove picked for that child. No frame is run before the checks: the clips must already be
  // started when Place returns.
  const char* anim = R"({"type": "Animation", "playAutomatically": false, "clips": ["nor_L_Sprite:1:1", "nor_L_Label:1:1"]})";
  engine::GameObject* o = Place(std::string(R"({"name": "Num", "components": [{"type": "FontMove", "mAlpha": 0.5}],
    "children": [{"name": "SpriteAnim", "components": [)") + anim + R"(]},
                 {"name": "LabelAnim", "components": [)" + anim + R"(]}]})");
  ASSERT_TRUE(o);
  auto clipOf = [&](engine::GameObject* root, const char* child) {
    return root->transform().FindChild(child)->gameObject().GetComponent<engine::Animation>()->current();
  };
  EXPECT_EQ(clipOf(o, "SpriteAnim"), "nor_L_Sprite");
  EXPECT_EQ(clipOf(o, "LabelAnim"), "nor_L_Label");
  EXPECT_EQ(o->GetComponent<FontMove>()->mAlpha, 0.5f);

  // No child is called LabelAnim here, so only the path deep/clips can lead to the player. The
  // SpriteAnim child exists but has no clip player, and the member for it stays empty.
  engine::GameObject* named = Place(std::string(R"({"name": "Num", "components": [{"type": "FontMove", "LabelAnim": "deep/clips"}],
    "children": [{"name": "SpriteAnim"}, {"name": "deep", "children": [{"name": "clips", "components": [)") + anim + R"(]}]}]})");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->transform().Find("deep/clips")->gameObject().GetComponent<engine::Animation>()->current(),
            "nor_L_Label");
  EXPECT_FALSE(named->GetComponent<FontMove>()->SpriteAnim);
}

}  // namespace
}  // namespace ui
