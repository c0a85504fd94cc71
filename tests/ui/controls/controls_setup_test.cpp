#include "ui/controls/controls_setup.h"

#include "controls_fixture.h"
#include "engine/builtin_resources.h"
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
  ASSERT_GT(paths.size(), 20u);
  size_t followed = 0;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    engine::GameObject* live = engine::Instantiate(*engine::BuiltinResources::Current().LoadTemplate(path));
    engine::GameObject* copy = engine::Instantiate(*live);
    const auto from = live->GetComponentsInChildren<engine::Component>(true);
    const auto to = copy->GetComponentsInChildren<engine::Component>(true);
    ASSERT_EQ(from.size(), to.size());
    for (size_t i = 0; i < from.size(); ++i) {
      SCOPED_TRACE(from[i]->TypeName());
      const auto before = HandlesOf(*from[i]);
      const auto after = HandlesOf(*to[i]);
      ASSERT_EQ(before.size(), after.size());
      for (size_t k = 0; k < before.size(); ++k) {
        EXPECT_FALSE(Within(after[k], *live)) << "handle " << k << " still points into the original";
        if (!Within(before[k], *live)) continue;
        EXPECT_TRUE(Within(after[k], *copy)) << "handle " << k;
        ++followed;
      }
    }
  }
  EXPECT_GT(followed, 50u) << "the controls' looked-up parts are listed";
}

// Members filled by look-ups or by loading, set on a template and copied asleep: only the
// description can carry them over to the copy's own parts.
TEST_F(ControlsSetupTest, CopiesPointTheirLookedUpMembersIntoThemselves) {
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

}  // namespace
}  // namespace ui
