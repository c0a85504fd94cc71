// The sample fight map as the package ships it: placing it sets the scene's fog and ambient
// light, hands its bloom parameters to its camera's bloom, and draws its ground beam.
#include <fstream>
#include <sstream>

#include "core/common_fun_manager.h"
#include "effects/image_effects.h"
#include "fight/view/show_component_types.h"
#include "uv_fixture.h"

namespace effects {
namespace {

class SampleMapTest : public EffectFixture {
 protected:
  SampleMapTest() { fightview::RegisterShowComponentTypes(); }  // the map's own MapManager
};

TEST_F(SampleMapTest, TheFightMapCarriesFogAmbientBloomAndABeam) {
  engine.rendering().AddShader("Torvex/PostBloom");
  core::CommonFunManager::Instance().globalSetting->setting = {1, 1, 2, 0, 1, 1, 1};
  std::ifstream in(std::string(RPG_SOURCE_DIR) + "/samples/package/Map/map_test.bundle/map_test.json");
  std::stringstream text;
  text << in.rdbuf();
  engine::GameObject* map = Place(text.str());
  ASSERT_TRUE(map);
  Frames(2);
  const engine::RenderSettings& s = engine.rendering().settings();
  EXPECT_TRUE(s.fog);
  EXPECT_EQ(s.fogStartDistance, 60);
  EXPECT_EQ(s.fogEndDistance, 300);
  EXPECT_EQ(s.ambientLight, glm::vec4(0.7f, 0.75f, 0.9f, 1));
  auto* bloom = map->transform().Find("Main Camera")->gameObject().GetComponent<PostBloom>();
  ASSERT_TRUE(bloom && bloom->enabled());
  EXPECT_EQ(bloom->threshhold, 0.9f);  // from the scene's bloomData
  EXPECT_EQ(engine.rendering().passes().size(), 4u);
  auto* beam = map->transform().Find("GroundBeam")->gameObject().GetComponent<engine::LineRenderer>();
  EXPECT_EQ(beam->GetPosition(0), glm::vec3(-3, 0.1f, 0));
  EXPECT_EQ(beam->GetPosition(1), glm::vec3(3, 0.1f, 0));
  EXPECT_EQ(beam->sortingOrder, 2);
  EXPECT_NEAR(beam->sharedMaterial->GetTextureOffset("_MainTex").x, 0.02f, 1e-6f);
  // Bloom switched off in the settings: gone from the next tick's frames.
  core::CommonFunManager::Instance().globalSetting->setting[6] = 0;
  Frames(1, 0.05f);
  EXPECT_TRUE(engine.rendering().passes().empty());
}

}  // namespace
}  // namespace effects
