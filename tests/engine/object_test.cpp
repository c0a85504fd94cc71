// Transforms: placement through parents, Euler angles, re-parenting, turning and moving.
#include "engine/object.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/engine.h"
#include "engine/vector_math.h"

namespace engine {
namespace {

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  if (glm::length(a - b) <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                       << b.x << ", " << b.y << ", " << b.z << ")";
}

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(TransformTest, EulerAnglesApplyZThenXThenYAndReadBackIn0To360) {
  struct Case {
    glm::vec3 set, read;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, 0, 0}, {350, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 0, 370}, {0, 0, 10}},
      {{45, 180, -45}, {45, 180, 315}},
      {{100, 0, 0}, {80, 180, 180}},  // past straight down: the same turn read the other way
  };
  Transform& t = GameObject::Create("o")->transform();
  for (const Case& c : cases) {
    t.SetLocalEulerAngles(c.set);
    EXPECT_TRUE(Near(t.localEulerAngles(), c.read)) << c.set.x << " " << c.set.y << " " << c.set.z;
  }
  // The order shows in the axes: for (90, 90, 0) X first tips forward down to -Y and Y then
  // turns right to -Z; for (0, 90, 90) Z first rolls up to -X and Y then turns it to +Z.
  t.SetLocalEulerAngles({90, 90, 0});
  EXPECT_TRUE(Near(t.forward(), {0, -1, 0}));
  EXPECT_TRUE(Near(t.right(), {0, 0, -1}));
  t.SetLocalEulerAngles({0, 90, 90});
  EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(t.up(), {0, 0, 1}));
}

TEST_F(TransformTest, WorldPlacementGoesThroughParents) {
  Transform& parent = GameObject::Create("p")->transform();
  Transform& child = GameObject::Create("c", &parent.gameObject())->transform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(Near(child.position(), {12, 0, 0}));
  EXPECT_TRUE(Near(child.forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(child.lossyScale(), {2, 2, 2}));
  child.SetPosition({10, 0, -4});
  EXPECT_TRUE(Near(child.localPosition(), {2, 0, 0}));  // world -Z is the parent's +X
  EXPECT_TRUE(Near(parent.InverseTransformPoint(child.position()), child.localPosition()));
}

TEST_F(TransformTest, AWorldPlacementReadOnceFollowsLaterMovesOfItsAncestors) {
  Transform& root = GameObject::Create("root")->transform();
  Transform& mid = GameObject::Create("mid", &root.gameObject())->transform();
  Transform& leaf = GameObject::Create("leaf", &mid.gameObject())->transform();
  leaf.SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(Near(leaf.position(), {0, 0, 1}));
  root.SetPosition({5, 0, 0});  // two levels up, after the leaf was read
  EXPECT_TRUE(Near(leaf.position(), {5, 0, 1}));
  mid.SetLocalEulerAngles({0, 90, 0});
  EXPECT_TRUE(Near(leaf.position(), {6, 0, 0}));
  EXPECT_TRUE(Near(leaf.forward(), {1, 0, 0}));
  mid.Rotate({0, 90, 0});
  EXPECT_TRUE(Near(leaf.position(), {5, 0, -1}));
  mid.SetLocalScale({3, 3, 3});
  EXPECT_TRUE(Near(leaf.position(), {5, 0, -3}));
  // Moved under another parent, and that parent moved afterwards.
  Transform& other = GameObject::Create("other")->transform();
  leaf.SetParent(&other, false);
  EXPECT_TRUE(Near(leaf.position(), {0, 0, 1}));
  other.SetPosition({0, 7, 0});
  EXPECT_TRUE(Near(leaf.position(), {0, 7, 1}));
  // A copy placed under a moved parent.
  GameObject* copy = Instantiate(mid.gameObject(), &other.gameObject());
  EXPECT_TRUE(Near(copy->transform().position(), {0, 7, 0}));
  other.Translate({1, 0, 0}, Space::World);
  EXPECT_TRUE(Near(copy->transform().position(), {1, 7, 0}));
}

// Objects that moved keep the position read from them until they move again, and an object at
// its parent's origin takes its parent's position without computing the parent's matrix. Reads
// here touch positions only, so the chain stays marked as moved between steps; a mirror chain,
// given the same steps and read only through whole matrices, says where each object must be.
TEST_F(TransformTest, PositionsReadBetweenMovesFollowEveryLaterMove) {
  struct Chain {
    Transform *root, *agent, *model, *hat, *side;
    explicit Chain(const char* name) {
      root = &GameObject::Create(name)->transform();
      agent = &GameObject::Create("agent", &root->gameObject())->transform();
      model = &GameObject::Create("model", &agent->gameObject())->transform();  // at the origin
      hat = &GameObject::Create("hat", &model->gameObject())->transform();      // at the origin
      side = &GameObject::Create("side", &agent->gameObject())->transform();
      root->SetLocalPosition({1, 0, 0});
      side->SetLocalPosition({0, 0, 2});
    }
  };
  Chain read("read"), mirror("mirror");
  const std::pair<const char*, std::function<void(Chain&)>> steps[] = {
      {"agent moves", [](Chain& c) { c.agent->SetLocalPosition({0, 0, 1}); }},
      {"agent moves again", [](Chain& c) { c.agent->SetPosition({3, 0, 4}); }},
      {"agent turns", [](Chain& c) { c.agent->SetLocalEulerAngles({0, 90, 0}); }},
      {"root moves", [](Chain& c) { c.root->SetLocalPosition({-2, 1, 0}); }},
      {"agent grows", [](Chain& c) { c.agent->SetLocalScale({2, 2, 2}); }},
      {"model leaves the origin", [](Chain& c) { c.model->SetLocalPosition({1, 0, 0}); }},
      {"agent moves once more", [](Chain& c) { c.agent->Translate({0, 0, 1}, Space::World); }},
      {"model back at the origin", [](Chain& c) { c.model->SetLocalPosition({0, 0, 0}); }},
      {"agent moves last", [](Chain& c) { c.agent->SetLocalPosition({5, 0, 0}); }},
      {"model under another parent", [](Chain& c) { c.model->SetParent(c.root, false); }},
      {"root moves last", [](Chain& c) { c.root->SetLocalPosition({0, 3, 0}); }},
  };
  for (const auto& [what, step] : steps) {
    step(read);
    step(mirror);
    for (auto member : {&Chain::agent, &Chain::model, &Chain::hat, &Chain::side})
      EXPECT_TRUE(Near((read.*member)->position(), glm::vec3((mirror.*member)->localToWorldMatrix()[3])))
          << what << ": " << (read.*member)->gameObject().name();
    // A second read gives what the first gave.
    EXPECT_TRUE(Near(read.hat->position(), glm::vec3(mirror.hat->localToWorldMatrix()[3]))) << what;
  }
}

TEST_F(TransformTest, WorldVersionsAndKeptInversesFollowEveryMoveAbove) {
  Transform& root = GameObject::Create("root")->transform();
  Transform& leaf = GameObject::Create("leaf", &root.gameObject())->transform();
  leaf.SetLocalPosition({1, 0, 0});
  const uint64_t first = leaf.worldVersion();
  EXPECT_NE(first, 0u);
  EXPECT_EQ(leaf.worldVersion(), first);
  leaf.SetLocalPosition({1, 0, 0});  // the value it has: no move
  root.SetLocalScale({1, 1, 1});
  EXPECT_EQ(leaf.worldVersion(), first);
  root.SetPosition({0, 5, 0});
  const uint64_t moved = leaf.worldVersion();
  EXPECT_NE(moved, first);
  // Another object's versions never repeat this one's.
  Transform& other = GameObject::Create("other")->transform();
  EXPECT_NE(other.worldVersion(), first);
  EXPECT_NE(other.worldVersion(), moved);

  // World placements set under a parent that moved in between go through its new inverse.
  leaf.SetPosition({3, 5, 0});
  EXPECT_TRUE(Near(leaf.localPosition(), {3, 0, 0}));
  root.SetEulerAngles({0, 90, 0});
  leaf.SetPosition({0, 5, -3});
  EXPECT_TRUE(Near(leaf.localPosition(), {3, 0, 0}));  // world -Z is the parent's +X
  EXPECT_TRUE(Near(leaf.position(), {0, 5, -3}));
  root.SetLocalScale({2, 2, 2});
  leaf.SetPosition({0, 5, -3});
  EXPECT_TRUE(Near(leaf.localPosition(), {1.5f, 0, 0}));
}

TEST_F(TransformTest, SetParentKeepsOrResetsWorldPlacement) {
  Transform& a = GameObject::Create("a")->transform();
  a.SetPosition({5, 0, 0});
  a.SetEulerAngles({0, 90, 0});
  a.SetLocalScale({2, 1, 1});
  Transform& b = GameObject::Create("b")->transform();
  b.SetPosition({1, 2, 3});
  b.SetEulerAngles({0, 45, 0});

  b.SetParent(&a, true);
  EXPECT_TRUE(Near(b.position(), {1, 2, 3}));
  EXPECT_TRUE(Near(b.eulerAngles(), {0, 45, 0}));
  EXPECT_TRUE(Near(b.localEulerAngles(), {0, 315, 0}));
  EXPECT_TRUE(Near(b.lossyScale(), {1, 1, 1}));

  b.SetParent(nullptr, true);
  EXPECT_TRUE(Near(b.position(), {1, 2, 3}));
  EXPECT_TRUE(Near(b.localEulerAngles(), {0, 45, 0}));

  b.SetParent(&a, false);  // local values kept: the world placement follows the new parent
  EXPECT_TRUE(Near(b.localPosition(), {1, 2, 3}));
  EXPECT_TRUE(Near(b.position(), a.TransformPoint({1, 2, 3})));
  EXPECT_TRUE(Near(b.eulerAngles(), {0, 135, 0}));
}

TEST_F(TransformTest, ReparentingUpdatesActivity) {
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* o = GameObject::Create("o");
  o->transform().SetParent(&off->transform());
  EXPECT_FALSE(o->activeInHierarchy());
  o->transform().SetParent(nullptr);
  EXPECT_TRUE(o->activeInHierarchy());
}

TEST_F(TransformTest, TranslateRotateAndLookAt) {
  Transform& t = GameObject::Create("o")->transform();
  t.SetEulerAngles({0, 90, 0});
  t.Translate({0, 0, 1});  // own forward is +X
  EXPECT_TRUE(Near(t.position(), {1, 0, 0}));
  t.Translate({0, 0, 1}, Space::World);
  EXPECT_TRUE(Near(t.position(), {1, 0, 1}));

  t.SetEulerAngles({0, 0, 0});
  t.Rotate({0, 90, 0});
  t.Rotate({90, 0, 0}, Space::Self);  // pitch about its own right (-Z after the turn)
  EXPECT_TRUE(Near(t.forward(), {0, -1, 0}));
  t.SetEulerAngles({0, 0, 0});
  t.Rotate({0, 90, 0});
  t.Rotate({90, 0, 0}, Space::World);  // about world X: forward (+X) stays
  EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
  t.Rotate({0, 1, 0}, -90, Space::World);
  EXPECT_TRUE(Near(t.forward(), {0, 0, 1}));

  t.SetPosition({0, 0, 0});
  t.LookAt(glm::vec3(3, 0, 3));
  EXPECT_TRUE(Near(t.forward(), glm::normalize(glm::vec3(1, 0, 1))));
  EXPECT_TRUE(Near(t.up(), {0, 1, 0}));
  t.LookAt(glm::vec3(0, 5, 0));  // straight up: still a valid rotation
  EXPECT_TRUE(Near(t.forward(), {0, 1, 0}));
  t.LookAt(glm::vec3(0, 0, 0));  // onto itself: unchanged
  EXPECT_TRUE(Near(t.forward(), {0, 1, 0}));
}

TEST(VectorHelpers, EqualityLerpMoveTowards) {
  EXPECT_TRUE(vec::Equal(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3 + 9e-6f)));
  EXPECT_FALSE(vec::Equal(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3 + 2e-5f)));
  EXPECT_TRUE(Near(vec::Lerp({0, 0, 0}, {10, 0, 0}, 0.25f), {2.5f, 0, 0}));
  EXPECT_TRUE(Near(vec::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), {10, 0, 0}));
  EXPECT_TRUE(Near(vec::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
  EXPECT_TRUE(Near(vec::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0}));
  EXPECT_FLOAT_EQ(vec::Distance(glm::vec3(0, 3, 0), glm::vec3(4, 0, 0)), 5.0f);
}

}  // namespace
}  // namespace engine
