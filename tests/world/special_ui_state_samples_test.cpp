// The sample package's feature scene and manor, as the client loads them.
#include "testing/sample_types.h"
#include <fstream>
#include <iterator>

#include "config/rows/manor_tables.h"
#include "data/manor_info.h"
#include "engine/asset_bundle.h"
#include "engine/object_template.h"
#include "resources/component_types.h"
#include "special_ui_state_fixture.h"
#include "world/fairyland.h"
#include "world/manor_scene.h"
#include "world/special_ui_state_bindings.h"

namespace world::testing {
namespace {

class SamplesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterSceneTypes();
    resources::RegisterComponentTypes();
    testing_support::RegisterSampleComponentTypes();
  }
  // The packed template `name` of the sample bundle at `rel`, put in the cache as `key`.
  static bool PutSample(const std::string& rel, const std::string& name, PrefabsFactory::CacheType cache,
                        const std::string& key) {
    std::ifstream in(std::string(RPG_SOURCE_DIR) + "/samples/package/" + rel, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto bundle = engine::AssetBundle::FromBytes(rel, bytes, error);
    EXPECT_TRUE(bundle) << error;
    auto asset = bundle ? std::dynamic_pointer_cast<engine::TemplateAsset>(bundle->LoadAsset(name)) : nullptr;
    if (!asset || !asset->root()) return false;
    auto entry = std::make_shared<PrefabsFactory::CachedPre>();
    entry->obj = asset;
    entry->state = resources::kLoaded;
    PrefabsFactory::Instance().prefabs[cache][key] = entry;
    return true;
  }
};

TEST_F(SamplesTest, TheSampleFairylandMapShowsItsNodesRoadsAndRig) {
  ASSERT_TRUE(PutSample("Map/map_fairyland.vessek", "map_fairyland", PrefabsFactory::MAPPREFAB, "map_Fairyland"));
  auto oppo = std::make_shared<data::FairylandOppoInfo>();
  oppo->heros = {20001};
  Database::game->fairylandInfo->oppo[1] = oppo;
  engine::log::Capture log;
  EnterSpecial(core::SpecialUIs::FAIRYLAND);
  FairylandMap* map = FairylandMap::Instance();
  ASSERT_TRUE(map);
  EXPECT_EQ(map->roadlines.size(), 12u);
  EXPECT_EQ(map->hero[0].hero->name(), "hero_a");
  for (size_t n = 1; n < 9; ++n) EXPECT_EQ(map->hero[n].hero->name(), "placeholder");
  EXPECT_EQ(map->cameraMove->transform().localPosition(), glm::vec3(0, 5.5f, -6));
  EXPECT_EQ(log.Count("scene: missing"), 0u);
}

TEST_F(SamplesTest, TheSampleManorShowsItsFieldsAndCamera) {
  ASSERT_TRUE(PutSample("Scene/manor_farm.vessek", "manor_farm", PrefabsFactory::SCENE, "manor_farm"));
  core::testing::LoadRows<DataTables::ConfigManorTheme>({{{"id", {"1"}}, {"path", {"manor_farm"}}}});
  auto own = std::make_shared<data::ManorInfo>();
  own->theme = 1;
  Database::game->manorinfo = {own};
  engine::log::Capture log;
  ASSERT_TRUE(gm->ChangeState(core::GameStatus::MANOR));
  Frames(1);
  ManorManager* m = ManorManager::Instance();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->fieldinfo.size(), 3u);
  m->SetFieldState(1, 1, 2);
  EXPECT_EQ(m->Field(1)->plantobj->name(), "crop2");
  m->SetStateValue(1);
  EXPECT_EQ(m->cameraobj->transform().localPosition(), glm::vec3(0, 8, -4));
  EXPECT_EQ(log.Count("scene: missing"), 0u);
  core::testing::ClearRows<DataTables::ConfigManorTheme>();
}

}  // namespace
}  // namespace world::testing
