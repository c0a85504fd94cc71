// Component lifecycle, instantiate, messages and component lookups.
#include "engine/component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

namespace engine {
namespace {

// These tests compare the exact order of lifecycle calls, and the results of copying, messaging
// and lookup, with written-out expectations. Recorder components append "label.step" strings to
// the vector behind g_events, which the ComponentTest fixture points at its own list while a test
// runs. Take() hands that list over and empties it, so an expectation covers just what happened
// since the previous Take(). Frames advance through StepFrame with chosen deltas: 0.05 s is long
// enough for one fixed step, while 0 runs a frame without one.
std::vector<std::string>* g_events = nullptr;

// Records every lifecycle step as "<label>.<step>".
class Recorder : public Cloneable<Recorder> {
 public:
  // The label is copied along with the component, so an instantiated copy reports under the same
  // label as its template.
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* step) {
    // The list is absent outside the fixture and once the fixture's destructor body has run, so
    // steps that run then are dropped instead of written through null.
    if (g_events) g_events->push_back(label_ + "." + step);
  }
  std::string label_;
};

class ComponentTest : public ::testing::Test {
 protected:
  ComponentTest() { g_events = &events; }
  // This body runs before the members are destroyed, so a lifecycle call made while engine shuts
  // down finds g_events null and is not recorded.
  ~ComponentTest() override { g_events = nullptr; }
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  // Declared before engine, hence built before it and destroyed after it.
  std::vector<std::string> events;
  Engine engine;
};

TEST_F(ComponentTest, InstantiatedTreeIsAwakeAndEnabledBeforeAnyStart) {
  auto tpl = GameObject::CreateTemplate("Panel");
  tpl->AddComponent<Recorder>("root");
  GameObject* child = tpl->CreateChild("Button");
  child->AddComponent<Recorder>("child");
  child->CreateChild("Hidden")->AddComponent<Recorder>("hidden");
  // Switched off inside the template, so the inactive state is part of what gets copied; that is
  // why no "hidden" event follows Instantiate.
  child->transform().GetChild(0)->gameObject().SetActive(false);
  EXPECT_TRUE(Take().empty()) << "nothing runs inside a template";

  GameObject* copy = Instantiate(*tpl);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Panel");
  // The order is parent before child, and a component's OnEnable directly follows its own Awake.
  // It is not one pass of Awakes followed by a pass of OnEnables. Start has to wait for a frame.
  EXPECT_EQ(Take(), (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake",
                                              "child.OnEnable"}));

  // One full fixed step is due in this frame. Both Starts come before the first FixedUpdate, and
  // each phase finishes for root and child before the next phase begins.
  engine.StepFrame(0.05f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"root.Start", "child.Start", "root.FixedUpdate",
                                              "child.FixedUpdate", "root.Update", "child.Update",
                                              "root.LateUpdate", "child.LateUpdate"}));

  // The inactive part wakes when it is activated, and starts before its first Update.
  copy->transform().Find("Button/Hidden")->gameObject().SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable"}));
  // A zero delta still runs a frame, so the pending Start happens. The root and child recorders
  // are updating too, which is why just the first event is checked.
  engine.StepFrame(0.0f);
  EXPECT_EQ(Take()[0], "hidden.Start");
}

TEST_F(ComponentTest, InstantiateUnderAnInactiveParentWaitsForActivation) {
  auto tpl = GameObject::CreateTemplate("Item");
  tpl->AddComponent<Recorder>("item");
  tpl->transform().SetLocalPosition({1, 0, 0});
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->transform().SetPosition({0, 5, 0});
  shelf->SetActive(false);

  // Without a given placement the template's local position stays: (1, 0, 0) under a shelf at (0,
  // 5, 0) gives world (1, 5, 0).
  GameObject* kept = Instantiate(*tpl, shelf);
  // A given position is in world space. The copy ends at (0, 0, 9) although its parent sits at y =
  // 5, so its local y must be -5.
  GameObject* placed = Instantiate(*tpl, glm::vec3(0, 0, 9), glm::quat(1, 0, 0, 0), shelf);
  EXPECT_EQ(kept->transform().position(), glm::vec3(1, 5, 0)) << "local placement kept";
  EXPECT_EQ(placed->transform().position(), glm::vec3(0, 0, 9));
  EXPECT_EQ(shelf->transform().childCount(), 2);
  EXPECT_TRUE(Take().empty());
  // Activating the shelf wakes the waiting copies in child order, one finishing Awake and OnEnable
  // before the next starts.
  shelf->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"item.Awake", "item.OnEnable", "item.Awake",
                                              "item.OnEnable"}));
}

TEST_F(ComponentTest, ComponentAddedDuringAFrameStartsAtItsEndAndUpdatesNextFrame) {
  struct Spawner : Component {
    void Update() override {
      // Adding runs Awake and OnEnable at once, in the middle of the Update phase. The done flag
      // keeps the second frame from adding another recorder, which would put extra events in the
      // list.
      if (!done) gameObject().AddComponent<Recorder>("late");
      done = true;
    }
    bool done = false;
  };
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Spawner>();
  engine.StepFrame(0.02f);  // no fixed step is due yet
  EXPECT_EQ(Take(), (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start"}));
  // The two frames add up to 0.04 s, still short of the 0.05 s step, so no FixedUpdate appears in
  // the list.
  engine.StepFrame(0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"late.Update", "late.LateUpdate"}));
}

TEST_F(ComponentTest, EnableDisableAndDeactivationFollowTheHierarchy) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = parent->CreateChild("child");
  auto* rec = child->AddComponent<Recorder>("c");
  engine.StepFrame(0.0f);
  // Discards the events of waking and the first frame, so that the checks below see just the
  // changes they cause.
  Take();

  rec->SetEnabled(false);
  rec->SetEnabled(false);  // no second OnDisable
  // The component is already disabled, so deactivating its parent adds no further OnDisable.
  parent->SetActive(false);
  rec->SetEnabled(true);  // enabled, but its object is inactive: nothing yet
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable"}));
  // activeInHierarchy takes the ancestors into account, while activeSelf keeps the object's own
  // flag, which nobody cleared. That flag lets the child come back with its parent.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  engine.StepFrame(0.05f);
  EXPECT_TRUE(Take().empty()) << "inactive components get no steps";

  parent->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnEnable"}));
  // The fixed step that fell due while the object was inactive is not made up later, so there is
  // no FixedUpdate here.
  engine.StepFrame(0.0f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.Update", "c.LateUpdate"})) << "Start runs once";
}

TEST_F(ComponentTest, AddedToInactiveObjectAwakesOnlyOnActivation) {
  GameObject* o = GameObject::Create("o");
  o->SetActive(false);
  o->AddComponent<Recorder>("r");
  EXPECT_TRUE(Take().empty());
  o->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(ComponentTest, CopiedReferencesPointIntoTheCopy) {
  struct Link : Cloneable<Link> {
    // Lists the references that a copy must translate, as raw pointers or as Handle. Targets
    // inside the copied tree are swapped for their counterparts, and others, such as outside, stay
    // as they are.
    void Describe(Fields& f) { f.Handles(target, peer, outside); }
    GameObject* target = nullptr;
    Handle<Link> peer;
    GameObject* outside = nullptr;
  };
  GameObject* elsewhere = GameObject::Create("elsewhere");
  auto tpl = GameObject::CreateTemplate("Window");
  GameObject* label = tpl->CreateChild("Label");
  auto* rootLink = tpl->AddComponent<Link>();
  auto* labelLink = label->AddComponent<Link>();
  rootLink->target = label;
  rootLink->peer = labelLink;
  rootLink->outside = elsewhere;

  GameObject* copy = Instantiate(*tpl);
  auto* link = copy->GetComponent<Link>();
  EXPECT_EQ(link->target, &copy->transform().GetChild(0)->gameObject());
  EXPECT_EQ(link->peer.Get(), copy->transform().GetChild(0)->gameObject().GetComponent<Link>());
  EXPECT_EQ(link->outside, elsewhere);
}

// A base class's handles follow a copy although the derived class describes only its own, and
// the most derived name is the type name.
struct Holder : Described<Holder> {
  void Describe(Fields& f) { f.Name("Holder").Handle(part); }
  Handle<GameObject> part;
};
struct Lister : Cloneable<Lister, Holder> {
  // This hides Holder::Describe and does not call it. The part handle is still followed because
  // Cloneable is told the base class through its second argument.
  void Describe(Fields& f) { f.Name("Lister").Handle(items); }
  std::vector<Handle<Component>> items;
};
struct Unnamed : Cloneable<Unnamed> {};

TEST_F(ComponentTest, DescriptionsOfBaseClassesRunForTheCopyAndTheName) {
  auto tpl = GameObject::CreateTemplate("List");
  GameObject* row = tpl->CreateChild("Row");
  auto* lister = tpl->AddComponent<Lister>();
  lister->part = row;
  // Covers three cases in one list: a component elsewhere in the tree, a null that must stay null
  // in its place, and a reference to the owner itself.
  lister->items = {row->AddComponent<Unnamed>(), nullptr, lister};

  GameObject* copy = Instantiate(*tpl);
  auto* l = copy->GetComponent<Lister>();
  GameObject* copiedRow = &copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(l->part.Get(), copiedRow);
  EXPECT_EQ(l->items[0].Get(), copiedRow->GetComponent<Unnamed>());
  EXPECT_EQ(l->items[1].Get(), nullptr);
  EXPECT_EQ(l->items[2].Get(), l);
  std::vector<const Tracked*> listed;
  Fields listing([&](const Tracked* t) { listed.push_back(t); });
  l->DescribeAll(listing);
  // The base class's part comes first, then the items in order. The null is reported too, so the
  // listing has four entries.
  EXPECT_EQ(listed, (std::vector<const Tracked*>{copiedRow, copiedRow->GetComponent<Unnamed>(), nullptr, l}));
  EXPECT_EQ(l->TypeName(), "Lister");
  // Unnamed supplies no name of its own, so the test asks just that the type name contains the
  // class name, not for an exact spelling.
  EXPECT_NE(copiedRow->GetComponent<Unnamed>()->TypeName().find("Unnamed"), std::string::npos);
}

TEST_F(ComponentTest, ComponentWithoutCloneIsLeftOutOfTheCopyWithAnErrorLine) {
  // Derives from Component directly instead of through Cloneable, so there is nothing to copy it
  // with. The rest of the object is still copied.
  struct Plain : Component {};
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Plain>();
  o->AddComponent<Recorder>("r");
  log::Capture capture;
  GameObject* copy = Instantiate(*o);
  EXPECT_EQ(copy->GetComponent<Plain>(), nullptr);
  ASSERT_NE(copy->GetComponent<Recorder>(), nullptr);
  EXPECT_NE(copy->GetComponent<Recorder>(), o->GetComponent<Recorder>());
  EXPECT_TRUE(capture.Contains("cannot be copied"));
}

class Clicker : public Cloneable<Clicker> {
 public:
  Clicker() {
    // Handlers may take the argument or, like Reset, take none. Registering in the constructor
    // makes the messages available as soon as the component exists.
    RegisterMessage("OnClick", &Clicker::OnClick);
    RegisterMessage("Reset", &Clicker::Reset);
  }
  // The cast needs exactly an int, as in SendMessage("OnClick", 7). With std::any, another type
  // such as long would throw std::bad_any_cast.
  void OnClick(const MessageArg& arg) { last = std::any_cast<int>(arg); }
  void Reset() { last = 0; }
  // Starts at -1 so that a component that was never messaged differs from one that was reset to 0.
  int last = -1;
};

TEST_F(ComponentTest, SendMessageReachesReceiversOnlyAndNeedsNone) {
  GameObject* o = GameObject::Create("o");
  auto* c = o->AddComponent<Clicker>();
  o->AddComponent<Recorder>("r");
  log::Capture capture;
  EXPECT_TRUE(o->SendMessage("OnClick", 7));
  EXPECT_EQ(c->last, 7);
  EXPECT_TRUE(o->SendMessage("Reset"));
  EXPECT_EQ(c->last, 0);
  // The result tells whether somebody received the message, so an unknown name yields false and
  // logs nothing.
  EXPECT_FALSE(o->SendMessage("SetTabIndex", 3));
  EXPECT_TRUE(capture.Lines().empty()) << "nobody receiving is not an error";

  // A copy receives on its own component, not on the original's.
  GameObject* copy = Instantiate(*o);
  copy->SendMessage("OnClick", 9);
  EXPECT_EQ(copy->GetComponent<Clicker>()->last, 9);
  EXPECT_EQ(c->last, 0);

  o->SetActive(false);
  EXPECT_FALSE(o->SendMessage("OnClick", 1)) << "inactive objects get no messages";
}

TEST_F(ComponentTest, LookupsInChildrenAndParents) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = root->CreateChild("a");
  GameObject* b = root->CreateChild("b");
  GameObject* deep = b->CreateChild("deep");
  auto* ca = a->AddComponent<Clicker>();
  auto* cdeep = deep->AddComponent<Clicker>();
  a->SetActive(false);

  // Child a comes first but is inactive, so the default search skips it and finds cdeep. Passing
  // true includes inactive objects, and then ca wins by order.
  EXPECT_EQ(root->GetComponentInChildren<Clicker>(), cdeep);
  EXPECT_EQ(root->GetComponentInChildren<Clicker>(true), ca);
  EXPECT_EQ(root->GetComponentsInChildren<Clicker>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Clicker>(true), (std::vector<Clicker*>{ca, cdeep}));
  // The upward search begins at the object itself, so deep finds its own component before looking
  // at b or root.
  EXPECT_EQ(deep->GetComponentInParent<Clicker>(), cdeep);
  EXPECT_EQ(deep->GetComponentInParent<Recorder>(), nullptr);
  auto* rroot = root->AddComponent<Recorder>("r");
  EXPECT_EQ(deep->GetComponentInParent<Recorder>(), rroot);
  EXPECT_EQ(cdeep->GetComponentInParent<Recorder>(), rroot);
}

TEST(ComponentSteps, OnlyOverriddenStepsAreListed) {
  struct OnlyFixed : Component {
    void FixedUpdate() override {}
  };
  struct Nothing : Component {
    void Awake() override {}
  };
  EXPECT_EQ(Component::StepsOf<OnlyFixed>(), Component::kFixedUpdate);
  // Awake does not count as a step. The set covers the per-frame calls, so a class that overrides
  // none of them yields 0.
  EXPECT_EQ(Component::StepsOf<Nothing>(), 0);
  EXPECT_EQ(Component::StepsOf<Recorder>(), Component::kAllSteps);

  Engine engine;
  GameObject* o = GameObject::Create("o");
  o->AddComponent<OnlyFixed>();
  o->AddComponent<Nothing>();
  engine.StepFrame(0);
  // OnlyFixed contributes its one step and Nothing contributes none.
  EXPECT_EQ(engine.scene().updateCount(), 1u);

  // Built at run time: every step unless it declares fewer.
  auto dynamic = std::make_unique<Nothing>();
  dynamic->DeclareSteps(Component::kLateUpdate);
  o->AddComponent(std::move(dynamic));
  o->AddComponent(std::make_unique<Nothing>());
  engine.StepFrame(0);
  // The earlier OnlyFixed counts 1 and the declared LateUpdate counts 1. The last Nothing counts 3
  // (fixed, update and late), although its class overrides none of them, giving 5.
  EXPECT_EQ(engine.scene().updateCount(), 1u + 1u + 3u);
}

}  // namespace
}  // namespace engine
