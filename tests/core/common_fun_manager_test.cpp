// The hub itself: its single instance, its fields, the loading tips and the zoom factor.
#include "core/common_fun_manager.h"

#include <gtest/gtest.h>

#include "config/rows/text_tables.h"
#include "config/table_key.h"
#include "engine/application.h"
#include "hub_fixture.h"

namespace core {
namespace {

using testing::HubTest;
using HubFieldsTest = HubTest;

TEST_F(HubFieldsTest, OneInstanceWithItsDefaults) {
  CommonFunManager& a = CommonFunManager::Instance();
  EXPECT_EQ(&a, &CommonFunManager::Instance());
  EXPECT_EQ(a.invitetime, 5);
  EXPECT_EQ(a.invitemaxtime, 30);
  EXPECT_EQ(a.OneDayTimer, 86400000);
  EXPECT_EQ(a.timeScale, (std::vector<float>{0, 1, 1.25f, 1.5f}));
  EXPECT_EQ(a.GodFightOpentimes.front(), "12:00:03");
  EXPECT_EQ(a.jewelTypeSprName[3], "qiang");
  EXPECT_EQ(a.fightTimeScale, 1.0f);
  // Comparing the saved form with that of a freshly built object checks the default settings
  // without naming each one.
  EXPECT_EQ(a.gameSettingInfo->SaveData(), GameSettingInfo().SaveData());

  // The table key is the config layer's own storage: a change through either is seen by both.
  const std::vector<uint8_t> saved = config::TableKey();
  // The write goes through to storage that outlives this test, so the old key is copied first and
  // put back afterwards through the other name.
  a.XorKey = {1, 2, 3};
  EXPECT_EQ(config::TableKey(), (std::vector<uint8_t>{1, 2, 3}));
  config::TableKey() = saved;
  EXPECT_EQ(a.XorKey, saved);
}

TEST_F(HubFieldsTest, LoadingTips) {
  testing::LoadRows<DataTables::ConfigLoadingTips>({{{"id", {"3"}}, {"content", {"tip three"}}}});
  EXPECT_EQ(hub().GetConfigLoadingTipsByID(3), "tip three");
  // An id without a row is answered with the literal text NULL, not with an empty string.
  EXPECT_EQ(hub().GetConfigLoadingTipsByID(4), "NULL");
}

TEST_F(HubFieldsTest, ZoomFactorIsComputedOnceFromTheScreen) {
  struct Case {
    int w, h;
    float zoom;
  };
  // The divisor is the shorter side, so 1280x720 and 720x1280 agree at about 0.889. The numerator
  // depends on the shape: 1024x768 (ratio 1.33) takes 852, while 1160x800 (ratio 1.45) still takes
  // 640. A screen of size zero gives 1 instead of a division by zero.
  for (const Case& c : {Case{1280, 720, 640.0f / 720}, Case{720, 1280, 640.0f / 720}, Case{1024, 768, 852.0f / 768},
                        Case{1160, 800, 640.0f / 800}, Case{0, 0, 1}}) {
    // The factor is kept after its first computation, so without this reset each later case would
    // read the value of the first one.
    CommonFunManager::ResetForTests();
    engine_.application().SetScreenResolution(c.w, c.h);
    EXPECT_FLOAT_EQ(hub().GetZoomValue(), c.zoom) << c.w << "x" << c.h;
  }
  CommonFunManager::ResetForTests();
  engine_.application().SetScreenResolution(1280, 720);
  const float first = hub().GetZoomValue();
  // The new resolution would give about 1.109, so an unchanged result shows that the kept value
  // was returned.
  engine_.application().SetScreenResolution(1024, 768);
  EXPECT_EQ(hub().GetZoomValue(), first);
}

}  // namespace
}  // namespace core
