// The sample package's effect and role templates as it ships them: each reads, and its effect
// scripts start and step for a second without a warning or an error.
#include <fstream>
#include <sstream>

#include "effects_fixture.h"
#include "engine/log.h"
#include "resources/component_types.h"
#include "ui/floating.h"
#include "ui/visual_scripts.h"

namespace effects::testing {
namespace {

class SampleTemplatesTest : public EffectsTest {};

TEST_F(SampleTemplatesTest, EveryFamilyTemplateReadsAndRunsQuietly) {
  resources::RegisterComponentTypes();  // the role model's clip player
  // The floating number's and the word strip's widget scripts, as the client's window layer
  // registers them.
  engine::ComponentTypes& types = engine::ComponentTypes::Instance();
  if (!types.Contains("WordsChangeBar")) types.Register<ui::WordsChangeBar>();
  if (!types.Contains("ChangeSprColor")) types.Register<ui::ChangeSprColor>();
  if (!types.Contains("FontMove")) types.Register<ui::FontMove>();
  for (const char* file : {"Effect/skill&mark01.bundle/mark01.json", "Effect/skill&circle01.bundle/circle01.json",
                           "Effect/skill&jewel01.bundle/jewel01.json", "Effect/skill&smoke01.bundle/smoke01.json",
                           "Effect/skill&zhenfa01.bundle/zhenfa01.json", "Effect/skill&slash01.bundle/slash01.json",
                           "Effect/skill&fire01.bundle/fire01.json", "Role/hero_01.bundle/hero_01.json",
                           "Prefabs/fazhenskillprefab.bundle/fazhenskillprefab.json",
                           "Prefabs/norfont.bundle/norfont.json",
                           "Effect/general&targetdisplay_enemy.bundle/targetdisplay_enemy.json",
                           "Effect/general&targetdisplay_friend.bundle/targetdisplay_friend.json",
                           "Scene/scene_krv.bundle/scene_krv.json"}) {
    std::ifstream in(std::string(RPG_SOURCE_DIR) + "/samples/package/" + file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto t = engine::ReadTemplate(text.str(), error);
    ASSERT_NE(t, nullptr) << file << ": " << error;
    const engine::log::Level before = engine::log::GetLevel();
    engine::log::SetLevel(engine::log::Level::Warn);
    {
      engine::log::Capture lines;
      engine::GameObject* placed = engine::Instantiate(*t);
      ASSERT_NE(placed, nullptr) << file;
      Frames(30);
      engine::DestroyImmediate(placed);
      Frames(1);
      EXPECT_EQ(lines.Lines(), std::vector<std::string>{}) << file;
    }
    engine::log::SetLevel(before);
  }
}

}  // namespace
}  // namespace effects::testing
