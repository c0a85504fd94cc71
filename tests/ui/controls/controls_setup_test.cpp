#include "ui/controls/controls_setup.h"

#include "controls_fixture.h"
#include "engine/builtin_resources.h"

namespace ui {
namespace {

using testing::ControlFixture;

bool Within(const engine::Tracked* target, const engine::GameObject& root) {
  const auto* o = dynamic_cast<const engine::GameObject*>(target);
  if (const auto* c = dynamic_cast<const engine::Component*>(target)) o = &c->gameObject();
  for (const engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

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

}  // namespace
}  // namespace ui
