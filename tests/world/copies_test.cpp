// A copy of a scene manager points its looked-up parts at its own tree.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "testing/copy_check.h"
#include "world/fairyland.h"
#include "world/hit_mice.h"

namespace world {
namespace {

TEST(WorldCopiesTest, CopiesPointTheirLookedUpMembersIntoThemselves) {
  engine::Engine engine;
  // Each row pairs a component with the references that must follow its copy. The heroes need a
  // hand-written row because their handles sit inside the elements of a vector, not directly in a
  // member.
  const ::testing::CopyCase rows[] = {
      ::testing::Members<FairylandMap>("FairylandMap", &FairylandMap::roadlines),
      ::testing::Members<HitMice>("HitMice", &HitMice::mob),
      {"FairylandMap heroes",
       [](engine::GameObject& root, engine::GameObject& part) -> engine::Component* {
         auto* map = root.AddComponent<FairylandMap>();
         // Two entries with the second one filled, so the copy must also keep the index; the
         // reader below asks for entry 1.
         map->hero.resize(2);
         map->hero[1].hero = engine::Handle<engine::GameObject>(&part);
         return map;
       },
       [](const engine::Component& c) {
         return std::vector<const engine::Tracked*>{static_cast<const FairylandMap&>(c).hero.at(1).hero.Get()};
       }},
  };
  for (const auto& row : rows) ::testing::ExpectCopyPointsIntoItself(row);
}

}  // namespace
}  // namespace world
