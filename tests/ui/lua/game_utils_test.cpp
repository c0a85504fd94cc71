#include "ui/lua/game_utils.h"

#include "engine/object.h"
#include "lua_fixture.h"

namespace ui {
namespace {

class GameUtilsTest : public testing::LuaFixture {};

TEST_F(GameUtilsTest, RelativeHierarchy) {
  engine::GameObject* top = engine::GameObject::Create("Top");
  engine::GameObject* root = top->CreateChild("Root");
  engine::GameObject* b = root->CreateChild("B");
  engine::GameObject* c = b->CreateChild("C");
  engine::GameObject* other = top->CreateChild("Other")->CreateChild("Leaf");
  EXPECT_EQ(GameUtils::GetRelativeHierarchy(*root, *root), "/");
  EXPECT_EQ(GameUtils::GetRelativeHierarchy(*root, *b), "B");
  EXPECT_EQ(GameUtils::GetRelativeHierarchy(*root, *c), "B/C");
  // Outside the root: the path from the top of its own hierarchy.
  EXPECT_EQ(GameUtils::GetRelativeHierarchy(*root, *other), "Top/Other/Leaf");
  // What the saver writes, the bound-value lookup reads back.
  EXPECT_EQ(root->transform().Find(GameUtils::GetRelativeHierarchy(*root, *c)), &c->transform());
}

}  // namespace
}  // namespace ui
