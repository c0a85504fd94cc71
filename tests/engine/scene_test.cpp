// Destroying objects and components, weak handles, and scene-wide lookups.
#include "engine/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"

namespace engine {
namespace {

// Logs its shutdown calls under the object's name into a list shared by several objects, which
// makes the order across objects visible.
struct Counter : Component {
  explicit Counter(std::vector<std::string>* log) : log_(log) {}
  void Update() override { ++updates; }
  void OnDisable() override { log_->push_back(gameObject().name() + ".OnDisable"); }
  void OnDestroy() override { log_->push_back(gameObject().name() + ".OnDestroy"); }
  int updates = 0;
  std::vector<std::string>* log_;
};

class SceneTest : public ::testing::Test {
 protected:
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<Counter>(&events);
    return o;
  }
  // Declared before engine so that it is destroyed after it: tearing down the engine destroys the
  // remaining objects, and their Counters still write here.
  std::vector<std::string> events;
  Engine engine;
};

TEST_F(SceneTest, DestroyImmediateRunsStepsAndExpiresHandlesAtOnce) {
  GameObject* parent = Make("p");
  GameObject* child = Make("c", parent);
  Handle<GameObject> hp(parent), hc(child);
  Handle<Counter> counter(child->GetComponent<Counter>());
  DestroyImmediate(parent);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_TRUE(counter.expired());
  // The whole subtree is disabled first, parent before child, and then destroyed in the same
  // order. An object is not finished off before the next one is disabled.
  EXPECT_EQ(events, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy",
                                              "c.OnDestroy"}));
  EXPECT_EQ(engine.scene().rootCount(), 0);
  EXPECT_EQ(GameObject::Find("c"), nullptr);
  engine.StepFrame(0.1f);  // nothing left to step
  DestroyImmediate(hp.Get());  // a gone handle is harmless
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrame) {
  struct SelfDestroy : Component {
    void Update() override {
      // Asks for the destruction of its own object in the middle of that object's Update, so the
      // object has to last until the end of the frame.
      Destroy(&gameObject());
      stillThere = gameObject().IsAlive();
    }
    bool stillThere = false;
  };
  GameObject* o = Make("o");
  auto* sd = o->AddComponent<SelfDestroy>();
  Handle<GameObject> h(o);
  engine.StepFrame(0.0f);
  EXPECT_FALSE(h) << "gone at the end of the frame it was asked in";
  (void)sd;
  EXPECT_EQ(events, (std::vector<std::string>{"o.OnDisable", "o.OnDestroy"}));

  // Outside a frame, the next frame's end.
  GameObject* p = Make("p");
  Handle<GameObject> hp(p);
  Destroy(p);
  EXPECT_TRUE(hp);
  // The request is visible at once through destroyPending, while handles keep working until the
  // frame's end.
  EXPECT_TRUE(p->destroyPending());
  engine.StepFrame(0.0f);
  EXPECT_FALSE(hp);
}

TEST_F(SceneTest, DelayedDestroyCountsScaledTime) {
  GameObject* o = Make("o");
  Handle<GameObject> h(o);
  Destroy(o, 1.5f);
  // 44 frames of 1/30 s make about 1.467 s, short of the 1.5 s delay.
  engine.RunFrames(44, 1.0f / 30);
  EXPECT_TRUE(h);
  engine.time().SetTimeScale(0);
  // At scale 0 these 100 frames add nothing, so one more normal frame is still needed afterwards.
  engine.RunFrames(100, 1.0f / 30);
  EXPECT_TRUE(h) << "frozen time delays the destroy";
  engine.time().SetTimeScale(1);
  engine.StepFrame(1.0f / 30);  // the 45th frame of scaled time reaches 1.5 s
  EXPECT_FALSE(h);
}

TEST_F(SceneTest, DestroyOneComponentLeavesTheObject) {
  GameObject* o = Make("o");
  auto* c = o->GetComponent<Counter>();
  Handle<Counter> hc(c);
  Destroy(c);
  EXPECT_EQ(o->GetComponent<Counter>(), c) << "still there until the frame ends";
  engine.StepFrame(0);
  EXPECT_TRUE(hc.expired());
  EXPECT_EQ(o->GetComponent<Counter>(), nullptr);
  EXPECT_EQ(o->componentCount(), 0u);
  // Destroying a component gives it the same two callbacks as destroying its object would, but the
  // object remains with no components.
  EXPECT_EQ(events, (std::vector<std::string>{"o.OnDisable", "o.OnDestroy"}));
}

TEST_F(SceneTest, DestroyDuringUpdateDoesNotSkipOrBreakOthers) {
  // The first component destroys the other two objects; the list pass must survive it.
  struct Killer : Component {
    void Update() override {
      // Runs in the first frame before a and b have had their Update, because k was created first.
      // Both are removed from the scene while the update pass is still going through its list.
      for (auto& h : victims) DestroyImmediate(h.Get());
      victims.clear();
      if (!killed) {
        DestroyImmediate(this);
        killed = true;  // still our memory until the frame ends
      }
    }
    // Handles, not raw pointers, so an entry whose object has gone can be detected.
    std::vector<Handle<GameObject>> victims;
    bool killed = false;
  };
  GameObject* k = GameObject::Create("k");
  auto* killer = k->AddComponent<Killer>();
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  GameObject* c = Make("c");
  killer->victims = {a, b};
  Counter* cc = c->GetComponent<Counter>();
  engine.StepFrame(0);
  engine.StepFrame(0);
  // Counts both frames. If the removals shifted the list under the pass, c could miss its turn in
  // the first frame and end at 1.
  EXPECT_EQ(cc->updates, 2);
  // The roots left are k and c: Killer destroyed its own component but not the object holding it.
  EXPECT_EQ(engine.scene().rootCount(), 2);
  EXPECT_EQ(k->GetComponent<Killer>(), nullptr);
}

TEST_F(SceneTest, FindByNamePathTagAndAmongChildren) {
  GameObject* ui = GameObject::Create("UI");
  GameObject* cam = ui->CreateChild("GUICamera");
  cam->SetTag("GuiCamera");
  GameObject* panel = ui->CreateChild("Panel");
  GameObject* btn = panel->CreateChild("Button");
  GameObject* hidden = panel->CreateChild("Hidden");
  hidden->SetActive(false);
  GameObject* dup = GameObject::Create("Button");  // same name, later in scene order

  // The nested button wins over the root named dup, since scene order visits the UI tree first.
  EXPECT_EQ(GameObject::Find("Button"), btn);
  EXPECT_EQ(GameObject::Find("UI/Panel/Button"), btn);
  // A leading slash is accepted and starts the path at the roots.
  EXPECT_EQ(GameObject::Find("/UI/Panel"), panel);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "scene-wide finds see active objects only";
  EXPECT_EQ(GameObject::Find("UI/Panel/Hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("UI/Nope"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("GuiCamera"), cam);
  EXPECT_EQ(GameObject::FindWithTag("MainCamera"), nullptr);

  // Relative finds see inactive objects; a plain name is a direct child only.
  EXPECT_EQ(ui->transform().Find("Panel/Hidden"), &hidden->transform());
  // Button is a grandchild, so reaching it from ui takes the path "Panel/Button".
  EXPECT_EQ(ui->transform().Find("Button"), nullptr);
  EXPECT_EQ(ui->transform().FindChild("Panel"), &panel->transform());
  // An empty part between two slashes matches no child and is not skipped.
  EXPECT_EQ(ui->transform().Find("Panel//Button"), nullptr);
  EXPECT_EQ(ui->transform().Find(""), nullptr);

  // Hides the whole tree below ui from scene-wide finds. The search by name then reaches dup, and
  // the tagged camera is no longer found.
  ui->SetActive(false);
  EXPECT_EQ(GameObject::Find("Button"), dup);
  EXPECT_EQ(GameObject::FindWithTag("GuiCamera"), nullptr);
}

TEST_F(SceneTest, HierarchyEdits) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = a->CreateChild("b");
  GameObject* c = a->CreateChild("c");
  GameObject* d = a->CreateChild("d");
  // Moves d from the end to the front: b, c, d becomes d, b, c, which puts b at index 1.
  d->transform().SetSiblingIndex(0);
  EXPECT_EQ(a->transform().GetChild(0), &d->transform());
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
  // Indexes outside 0 to childCount - 1 give null, at both ends.
  EXPECT_EQ(a->transform().GetChild(3), nullptr);
  EXPECT_EQ(a->transform().GetChild(-1), nullptr);

  log::Capture capture;
  a->transform().SetParent(&c->transform());  // a loop: refused
  EXPECT_TRUE(capture.Contains("own descendant"));
  // The refused call logs a message and leaves the hierarchy as it was, with a still a root.
  EXPECT_EQ(a->transform().parent(), nullptr);

  c->transform().SetParent(nullptr);
  // A null parent makes c a root beside a, leaving d and b as a's children.
  EXPECT_EQ(engine.scene().rootCount(), 2);
  EXPECT_EQ(a->transform().childCount(), 2);
  EXPECT_TRUE(b->transform().IsChildOf(a->transform()));
  EXPECT_FALSE(c->transform().IsChildOf(a->transform()));

  a->SetLayer(Layer::GUI);
  EXPECT_EQ(a->layer(), 8);
  a->SetLayer(32);
  // Layer 32 is refused and the previous value, 8, stays.
  EXPECT_EQ(a->layer(), 8);
}

// Constructing an engine makes it the current one, and destroying it brings back the one before.
// Engines must therefore be nested like scopes, as the inner block does here.
TEST(EngineIsolation, EachEngineHasItsOwnSceneAndTheOuterOneComesBack) {
  Engine outer;
  GameObject::Create("outer");
  {
    Engine inner;
    EXPECT_EQ(&Engine::Current(), &inner);
    EXPECT_EQ(GameObject::Find("outer"), nullptr);
    GameObject::Create("inner");
  }
  EXPECT_EQ(&Engine::Current(), &outer);
  EXPECT_NE(GameObject::Find("outer"), nullptr);
  EXPECT_EQ(GameObject::Find("inner"), nullptr);
}

TEST(EngineIsolation, TeardownDestroysEverythingWhileTheEngineIsStillCurrent) {
  // Declared outside the block because the engine's teardown writes to it through Probe.
  bool destroyedWithEngine = false;
  struct Probe : Component {
    explicit Probe(bool* flag) : flag_(flag) {}
    // Component callbacks may reach for the current engine, so it must still be set while teardown
    // runs them.
    void OnDestroy() override { *flag_ = Engine::CurrentOrNull() != nullptr; }
    bool* flag_;
  };
  {
    Engine engine;
    GameObject::Create("o")->AddComponent<Probe>(&destroyedWithEngine);
  }
  EXPECT_TRUE(destroyedWithEngine);
  // No fixture supplies an outer engine here, so nothing is left to become current again.
  EXPECT_EQ(Engine::CurrentOrNull(), nullptr);
}

}  // namespace
}  // namespace engine
