/*
 * Exercises the window manager from layout file to script hook: layouts are put into the fixture's
 * files, windows are opened and closed through manager_, and the outcome is read from the
 * registries, the level lists, the record list and the calls the window scripts noted. One
 * table-driven test replays short step strings on a fresh fixture for each row; the other tests
 * each set up one situation, such as a running load, a broken layout or a failing script. Reads
 * complete inside OpenWindow unless asyncReads_ is set; then FinishReads and a frame are needed.
 * Reading Calls() also empties it, so each check sees only what happened since the last one.
 */
#include "ui/gui_manager.h"

#include <sstream>

#include "core/look.h"
#include "window_fixture.h"

namespace ui {
namespace {

// Lets a case be written as a few step strings plus one expected string, so that a failed
// comparison prints the whole state at once.
class GUIManagerTest : public testing::WindowFixture {
 protected:
  // Runs "open A", "openc A" (cache), "close A" (hide), "unload A", "frame", "finish" steps.
  void Step(const std::string& step) {
    // Splits at white space; for "frame" and "finish" the name simply stays empty.
    std::istringstream in(step);
    std::string op, name;
    in >> op >> name;
    // FAIL() returns from this helper only, so after an unknown step the calling test still runs
    // its remaining steps. "finish" needs its frame after the reads, because the waiting load goes
    // on in a frame.
    if (op == "open") manager_->OpenWindow(name);
    else if (op == "openc") manager_->OpenWindow(name, true, true);
    else if (op == "close") manager_->CloseWindow(name, false);
    else if (op == "unload") manager_->CloseWindow(name, true);
    else if (op == "frame") Frame();
    else if (op == "finish") FinishReads(), Frame();
    else FAIL() << "unknown step " << step;
  }
  // Registries with "*" for windows open by IsWindowOpen, then the level lists with depths.
  std::string State() {
    // Opening A1 and B1 on level 1 gives "S: A1* B1* C: L1: A1=100 B1=120". Both registry tags are
    // printed even when empty, and their names come out sorted because the registries are maps;
    // the level lists keep their own order.
    std::string s;
    auto reg = [&](const char* tag, const std::map<std::string, WindowPtr>& m) {
      s += tag;
      for (const auto& [n, w] : m) s += " " + n + (manager_->IsWindowOpen(n) ? "*" : "");
    };
    reg("S:", manager_->saveList);
    reg(" C:", manager_->cachedWnds);
    for (int l = 0; l < 6; ++l) {
      const auto& list = manager_->depthWins[l];
      // Empty levels leave no text, so expected strings name just the levels in use. Each listed
      // window must already have its form, since the depth is read through it.
      if (list.empty()) continue;
      s += " L" + std::to_string(l) + ":";
      for (const auto& w : list) s += " " + w->name() + "=" + std::to_string(w->form()->depth());
    }
    return s;
  }
  using WindowPtr = GUIManager::WindowPtr;
};

TEST_F(GUIManagerTest, OperationSequences) {
  // An expected depth is level * 100 plus 20 for each window already in that level's list: the
  // second window on level 1 gets 100 + 20 = 120. When M is reopened, just S is listed, so M gets
  // 0 + 20 and shares depth 20 with S. Records read "name:kind", with 1 for RECORD_MAIN and 2 for
  // RECORD_SUB.
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    std::string state;
    std::string records;
  } cases[] = {
      {"two windows of a level stack by 20", {"open A1", "open B1"},
       "S: A1* B1* C: L1: A1=100 B1=120", ""},
      {"level 0 starts at 0", {"open A0"}, "S: A0* C: L0: A0=0", ""},
      {"hide keeps the window registered", {"open A1", "close A1"}, "S: A1 C:", ""},
      {"a hidden ordinary window is reused and stays hidden", {"open A1", "close A1", "open A1"},
       "S: A1 C: L1: A1=100", ""},
      {"unload forgets the window", {"open A1", "unload A1"}, "S: C:", ""},
      {"a cached name is never unloaded", {"open MainBtnUI", "unload MainBtnUI", "open MainBtnUI"},
       "S: C: MainBtnUI* L0: MainBtnUI=0", ""},
      {"a cache-opened window unloads from its registry", {"openc A1", "unload A1"}, "S: C:", ""},
      {"a first cached open is not counted in its level", {"openc A1", "open B1"},
       "S: B1* C: A1* L1: B1=100", ""},
      {"records follow the layouts' kinds", {"open M", "open S"}, "S: M* S* C: L0: M=0 S=20",
       "M:1 S:2"},
      {"reopening moves the record to the top", {"open M", "open S", "close M", "open M"},
       "S: M S* C: L0: S=20 M=20", "S:2 M:1"},
      {"loading windows are opening, not open", {"async", "open A1", "open A1"}, "S: A1 C:", "A1:0"},
      {"a load that ends opens the window", {"async", "open A1", "finish"}, "S: A1* C: L1: A1=100",
       ""},
      {"a close during loading is refused before the form exists",
       {"async", "open A1", "unload A1", "finish"}, "S: A1* C: L1: A1=100", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The test framework calls SetUp once for the whole test, so each row rebuilds the fixture by
    // hand; otherwise windows and records of the previous row would show up in State(). TearDown
    // comes first because a fixture is already up, and the last one is left to the framework.
    TearDown();
    SetUp();
    // The digit in a name is its level. M and S differ from the rest in their record kind, the
    // others leaving it at the default.
    AddLayout("A1", 1);
    AddLayout("B1", 1);
    AddLayout("A0", 0);
    AddLayout("MainBtnUI", 0);
    AddLayout("M", 0, GUIRecordType::RECORD_MAIN);
    AddLayout("S", 0, GUIRecordType::RECORD_SUB);
    for (const std::string& step : c.steps) {
      // Not a manager action but a fixture switch, so it affects the opens that follow it in the
      // row.
      if (step == "async")
        asyncReads_ = true;
      else
        Step(step);
    }
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(Records(), c.records);
  }
}

TEST_F(GUIManagerTest, ScriptSeesItsFunctionsInOrderAndCallbacksComeLast) {
  AddLayout("A", 1);
  // With immediate reads the window is fully open when OpenWindow returns, so all four hooks have
  // run by the next line.
  auto w = manager_->OpenWindow("A");
  EXPECT_EQ(Calls(), "A:OnLoad, A:OnLoadUIEffect, A:OnOpen, A:OnOpenOver");
  int called = 0;
  w->SetCallback([&](const std::shared_ptr<GUIWindow>&) { ++called; });
  EXPECT_EQ(called, 1);  // finished: called at once, once
  manager_->CloseWindow("A", false);
  EXPECT_EQ(Calls(), "A:OnClose");
  EXPECT_EQ(guides_.back(), "3 A");  // the tutorial hears of the close

  // Switched on only now, so that window A above could open without waiting.
  asyncReads_ = true;
  AddLayout("B", 1);
  auto b = manager_->OpenWindow("B");
  // The callback appends to the same Lua list as the hooks, which makes its place in the order
  // visible: it must come after OnOpenOver.
  b->SetCallback([&](const std::shared_ptr<GUIWindow>&) { Run("calls[#calls + 1] = 'callback'"); });
  FinishReads();
  Frame();
  EXPECT_EQ(Calls(), "B:OnLoad, B:OnLoadUIEffect, B:OnOpen, B:OnOpenOver, callback");
}

TEST_F(GUIManagerTest, ClosesRequestedWhileLoadingWaitForTheLoad) {
  // The preload batch keeps the window loading after its form exists.
  auto batch = std::make_shared<DataLoad>();
  // These hooks put the length of the load in the test's hands: the manager is given the same
  // DataLoad object that the test holds, and loading lasts until its done flag is set below.
  assets_->textureCheck = [](GUIResType, const std::string&) { return false; };
  assets_->loadBatch = [&](const std::vector<GUILoadInfo>&) { return batch; };
  AddLayout("A", 1).preloads = {{GUIResType::ATLAS, "Common"}};
  // The preload was added to the layout after AddLayout had returned, so the layout has to be
  // stored again for the file to contain it.
  Store("A");
  auto w = manager_->OpenWindow("A");
  EXPECT_TRUE(manager_->IsWindowOpening("A"));
  // A second open during the load gives back the window being loaded rather than building another.
  EXPECT_EQ(manager_->OpenWindow("A"), w);
  // Two closes during the load, the first unloading: one close acts, the other finds nothing.
  EXPECT_TRUE(manager_->CloseWindow(w, true));
  // Both requests report success although nothing has closed yet; true here means the request was
  // accepted.
  EXPECT_TRUE(manager_->CloseWindow(w, false));
  // Frames alone must not end the load while the batch is unfinished, nor let the waiting closes
  // through.
  Frame(2);
  EXPECT_TRUE(w->loading);
  batch->done = true;
  Frame();
  Frame(2);
  // The window finishes opening before the waiting close acts.
  EXPECT_EQ(Calls(), "A:OnLoad, A:OnLoadUIEffect, A:OnOpen, A:OnOpenOver, A:OnClose");
  // The unloading request is the one that took effect: the manager has forgotten the window, while
  // w still keeps the object alive for the check of its flag.
  EXPECT_EQ(manager_->FindWindow("A"), nullptr);
  EXPECT_TRUE(w->unloaded);
  EXPECT_EQ(manager_->OpenWindow("A") == w, false);  // a new window is built
}

TEST_F(GUIManagerTest, BadLayoutsLeaveTheWindowClosedAndOthersWorking) {
  AddLayout("Good", 0);
  std::string good = files_["GUI/data/DB_Good.bytes"];
  // The cut file starts like a valid layout and breaks off halfway; the other one keeps its full
  // length but has its first four bytes replaced.
  files_["GUI/data/DB_Cut.bytes"] = good.substr(0, good.size() / 2);
  files_["GUI/data/DB_Magic.bytes"] = "XXXX" + good.substr(4);
  // A cut file is reported each time; a missing one once however often it is asked for; bytes
  // that are not a layout at all are not reported.
  struct Case {
    const char* name;
    const char* line;
  };
  for (const Case& c : {Case{"Cut", "[FastGUI] window DB_Cut not loaded"},
                        Case{"Missing", "[FastGUI] window DB_Missing not loaded: no layout file"},
                        Case{"Magic", nullptr}}) {
    // A new capture for each case keeps the counts apart, and opening twice tells "reported each
    // time" from "reported once".
    engine::log::Capture capture;
    for (int i = 0; i < 2; ++i) {
      manager_->OpenWindow(c.name);
      EXPECT_FALSE(manager_->IsWindowOpen(c.name)) << c.name;
      EXPECT_EQ(manager_->FindWindow(c.name), nullptr) << c.name;
    }
    // Gives 2 for Cut, 1 for Missing and 0 for Magic, whose line is null. The string_view makes ==
    // compare text; two plain char pointers would be compared by address.
    const size_t expected = c.line == nullptr ? 0u : std::string_view(c.name) == "Cut" ? 2u : 1u;
    EXPECT_EQ(capture.Count("not loaded"), expected) << c.name;
    if (c.line) { EXPECT_TRUE(capture.Contains(c.line)) << c.name; }
  }
  // Nothing of the cut window was built: no controls left under the manager besides the shared objects.
  EXPECT_EQ(manager_->GetUIManagerChild("Cut"), nullptr);
  // A valid layout must still open after six failed attempts on the same manager.
  manager_->OpenWindow("Good");
  EXPECT_TRUE(manager_->IsWindowOpen("Good"));
}

TEST_F(GUIManagerTest, ScriptErrorsInHooksAreLoggedAndTheWindowStillOpens) {
  LayoutFile& f = AddLayout("A", 0);
  // The parameter reaches the window's script as a bound value and makes its open hook raise an
  // error.
  LuaSerial fail;
  fail.name = "failOpen";
  fail.type = static_cast<int32_t>(LuaValType::BOOL);
  fail.bVal = true;
  f.root.script->luaParams.push_back(fail);
  Store("A");
  engine::log::Capture capture;
  manager_->OpenWindow("A");
  EXPECT_TRUE(manager_->IsWindowOpen("A"));
  // The error is logged once and does not cut the sequence short: OnOpenOver still follows OnOpen.
  EXPECT_EQ(capture.Count("open failed"), 1u);
  EXPECT_EQ(Calls(), "A:OnLoad, A:OnLoadUIEffect, A:OnOpen, A:OnOpenOver");
}

TEST_F(GUIManagerTest, AControlScriptThatCannotBeMadeCostsOnlyThatControl) {
  // One module with two classes that fail at different moments: the first in its constructor, the
  // second only once the object exists and awake is called.
  scripts_["lua/broken.lua"] = R"(
plus.class("FailsToMake")
function FailsToMake:ctor() error("ctor failed") end
plus.class("FailsToWake")
function FailsToWake:awake() error("awake failed") end
return FailsToMake
)";
  // Panels whose script object calls "awake" when it is made.
  auto panel = engine::GameObject::CreateTemplate("GUIPanel");
  panel->AddComponent<GUIControl>()->type = GUIType::GUI_PANEL;
  panel->AddComponent<toolkit::Panel>();
  panel->AddComponent<LuaPlusBehaviour>()->hasAwake = true;
  engine::BuiltinResources::Current().RegisterTemplate("GUIPrefab/GUIPanel", std::move(panel));
  // The pool has to load its prefabs again after the registration, or it would go on building
  // panels from the earlier template without hasAwake.
  manager_->pool->LoadPrefabs();
  // Four ways to fail, in the order a script is set up: no file, no such class, a failing
  // constructor, a failing awake. The last field is a piece of text the log must contain.
  struct Case {
    const char* file;
    const char* luaClass;
    const char* error;
  } cases[] = {
      {"nosuchfile", "Win", "nosuchfile"},
      {"win", "NoSuchClass", "plusNew"},
      {"broken", "FailsToMake", "ctor failed"},
      {"broken", "FailsToWake", "awake failed"},
  };
  int i = 0;
  for (const Case& c : cases) {
    // The windows stay open on one manager, so each row needs its own name, W0 to W3.
    const std::string name = "W" + std::to_string(i++);
    CtrlInfo bad = Node("Bad", GUIType::GUI_PANEL);
    // The script is optional and must be given a value before its fields can be set.
    bad.script = ScriptInfo{};
    bad.script->luaFile = c.file;
    bad.script->luaClass = c.luaClass;
    CtrlInfo after = Node("After", GUIType::GUI_BUTTON);
    after.Put(KeyType::BIND, "/");
    after.script = WinScript(name + "/After");
    // Bad is nested under Top, and After is a later sibling of Top, so After shows whether work
    // continues past the failing control.
    AddLayout(name, 0, GUIRecordType::RECORD_NONE, {Node("Top", GUIType::GUI_CONTROL, {bad}), after});
    engine::log::Capture capture;
    auto w = manager_->OpenWindow(name);
    EXPECT_TRUE(manager_->IsWindowOpen(name)) << c.luaClass;
    EXPECT_EQ(capture.Count("control Bad"), 1u) << c.luaClass;
    EXPECT_TRUE(capture.Contains("window " + name + ": script " + c.luaClass)) << c.luaClass;
    EXPECT_TRUE(capture.Contains(c.error)) << c.luaClass;
    // The failure has to be caught at the control; if it escaped, it would end the routine that
    // opens the window.
    EXPECT_FALSE(capture.Contains("routine ended")) << c.luaClass;
    // The controls after it have their scripts and click targets; the form's hooks all ran.
    EXPECT_EQ(Calls(), name + ":OnLoad, " + name + ":OnLoadUIEffect, " + name + ":OnOpen, " + name + ":OnOpenOver")
        << c.luaClass;
    GUIControl* next = w->form()->FindControl("After");
    // An ASSERT, because the lines below dereference the control.
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->script->LuaObject().Valid()) << c.luaClass;
    toolkit::Touches::Click(next->gameObject());
    // Just the click is listed, since the check above emptied the hooks.
    EXPECT_EQ(Calls(), name + ":OnClick After") << c.luaClass;
  }
}

TEST_F(GUIManagerTest, LayoutBytesAreReadOnceAndPanelsKeepTheirRelativeDepths) {
  CtrlInfo inner = Node("Inner", GUIType::GUI_PANEL);
  CtrlInfo outer = Node("Outer", GUIType::GUI_PANEL, {inner});
  AddLayout("A", 1, GUIRecordType::RECORD_NONE, {outer});
  manager_->OpenWindow("A");
  auto w = manager_->FindWindow("A");
  auto* outerPanel = w->form()->FindControl("Outer")->GetComponent<toolkit::Panel>();
  auto* innerPanel = w->form()->FindControl("Inner")->GetComponent<toolkit::Panel>();
  // Opening on level 1 had put the outer panel at 100, so taking off 99 leaves 1.
  outerPanel->depth -= 99, innerPanel->depth -= 98;  // as if the template had 1 and 2
  EXPECT_EQ(outerPanel->depth, 1);
  EXPECT_EQ(w->formObj->transform().localPosition().z, -100);
  // The panel pointers are read again after this unload, so the check relies on the controls
  // outliving their window.
  manager_->CloseWindow("A", true);
  EXPECT_EQ(outerPanel->depth, 1 - 100 + 0);  // cleared by the form's depth before unloading
  manager_->OpenWindow("A");
  // Two opens with an unload between them make a single read: the second build uses the bytes kept
  // from the first.
  EXPECT_EQ(std::count(reads_.begin(), reads_.end(), "GUI/data/DB_A.bytes"), 1);
}

TEST_F(GUIManagerTest, CloseAllButOneAndHideAll) {
  for (const char* n : {"A", "B", "PlayerPowerUI"}) AddLayout(n, 0);
  AddLayout("MessageBoxUI", 3);
  AddLayout("MainBtnUI", 0);
  for (const char* n : {"A", "B", "PlayerPowerUI", "MessageBoxUI", "MainBtnUI"}) manager_->OpenWindow(n);
  // PlayerPowerUI and MessageBoxUI are exempt from hiding everything. MainBtnUI is not, although
  // its name is a cached one.
  manager_->SetAllUIState(false);
  EXPECT_FALSE(manager_->IsWindowOpen("A"));
  EXPECT_FALSE(manager_->IsWindowOpen("MainBtnUI"));
  EXPECT_TRUE(manager_->IsWindowOpen("PlayerPowerUI"));
  EXPECT_TRUE(manager_->IsWindowOpen("MessageBoxUI"));
  manager_->SetAllUIState(true);
  EXPECT_TRUE(manager_->IsWindowOpen("A"));
  EXPECT_EQ(guides_.back(), "4 ShowBoxModelUIOver");
  // Closes ordinary windows except B, and leaves MainBtnUI open as well; the call without a name
  // hides that too.
  manager_->CloseAllUI("B");
  EXPECT_EQ(manager_->saveList.size(), 1u);
  EXPECT_TRUE(manager_->IsWindowOpen("B"));
  EXPECT_TRUE(manager_->IsWindowOpen("MainBtnUI"));
  manager_->CloseAllUI();
  EXPECT_TRUE(manager_->saveList.empty());
  EXPECT_EQ(manager_->cachedWnds.size(), 2u);  // cached names stay, hidden
  EXPECT_FALSE(manager_->IsWindowOpen("MainBtnUI"));
}

TEST_F(GUIManagerTest, OpenRefusalsAndTopWindow) {
  AddLayout("GetMethodUI", 0);
  AddLayout("ShopUI", 0);
  StartGameManager();
  // The function returns a reference, so this sets the flag itself. While it is set, GetMethodUI
  // is refused with null and leaves no record, but ShopUI still opens.
  core::ChangeGameFlag() = true;
  EXPECT_EQ(manager_->OpenWindow("GetMethodUI"), nullptr);
  EXPECT_EQ(Records(), "");
  manager_->OpenWindow("ShopUI");
  manager_->OpenWindow("ShopUI");
  EXPECT_EQ(gameEvents_, (std::vector<std::string>{"SendSDKEvent(gc_opshop)", "SendSDKEvent(gc_opshop)"}));
  // The overload without a window acts on the top window, and merely opening ShopUI does not make
  // it that.
  EXPECT_FALSE(manager_->CloseWindow(true));  // no top window
  EXPECT_FALSE(manager_->SetTopWindow("Nope"));
  EXPECT_TRUE(manager_->SetTopWindow("ShopUI"));
  // A failed request keeps the earlier top window, as the next check shows.
  EXPECT_FALSE(manager_->SetTopWindow("Nope"));
  EXPECT_EQ(manager_->GetCurrentForm()->name(), "ShopUI");
  EXPECT_TRUE(manager_->CloseWindow(true));
  EXPECT_EQ(manager_->TopWindow(), nullptr);
}

TEST_F(GUIManagerTest, VirtualScreenSizes) {
  // 2400x1080 is fitted by height: 1080 / 720 = 1.5 and 2400 / 1.5 = 1600. 2160x1200 is fitted by
  // width: 2160 / 1280 = 1.6875 and 1200 / 1.6875 = 711.11. A portrait size gives the same result
  // as its landscape twin.
  struct Case {
    int w, h;
    float width, height;
  } cases[] = {{2400, 1080, 1600, 720}, {1920, 1080, 1280, 720}, {2160, 1200, 1280, 711.1111f},
               {1080, 2400, 1600, 720}};
  for (const Case& c : cases) {
    GUIManager::Screen s = GUIManager::VirtualScreen(c.w, c.h);
    EXPECT_NEAR(s.width, c.width, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(s.height, c.height, 0.01) << c.w << "x" << c.h;
  }
}

TEST_F(GUIManagerTest, InAdvanceBuildsStayHiddenUntilOpened) {
  AddLayout("LoadingUI", 0);
  engine::RoutineHandle h = manager_->StartCoroutine(manager_->InitUI("LoadingUI"));
  // Reads are immediate here, so the whole routine finishes inside StartCoroutine.
  EXPECT_TRUE(h.IsDone());
  auto w = manager_->FindWindow("LoadingUI");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isOpen);
  EXPECT_TRUE(w->IsHide());
  EXPECT_EQ(Calls(), "LoadingUI:OnLoad, LoadingUI:OnLoadUIEffect");
  // The open takes over the window built in advance, so the two load hooks are not repeated and
  // only the open hooks follow.
  EXPECT_EQ(manager_->OpenWindow("LoadingUI"), w);
  EXPECT_TRUE(manager_->IsWindowOpen("LoadingUI"));
  EXPECT_EQ(Calls(), "LoadingUI:OnOpen, LoadingUI:OnOpenOver");
  EXPECT_TRUE(manager_->uiData.empty());  // the in-advance build reads its file itself
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST_F(GUIManagerTest, FormClipsDelayTheirSteps) {
  AddLayout("A", 0);
  AddLayout("B", 0);
  for (const char* n : {"A", "B"}) {
    auto w = manager_->OpenWindow(n);
    auto* anim = w->formObj->AddComponent<FormAnimation>();
    // Only A has a clip for closing. B has the animation switched on but nothing to play, which
    // must not delay its close.
    if (std::string(n) == "A") anim->clips = {{"ui_close", 0.5f}};
    w->form()->formAnim = engine::Handle<FormAnimation>(anim);
    w->form()->useCloseAnimation = true;
  }
  // Drops the calls noted while opening.
  Calls();
  // Hiding ends the routine of a waiting clip; this window is kept, so close without hiding.
  manager_->FindWindow("A")->form()->Close();
  manager_->FindWindow("B")->form()->Close();
  EXPECT_EQ(Calls(), "B:OnClose");  // no clip: at once
  // 0.4 s is still inside the 0.5 s clip; the next 0.2 s bring the total to 0.6 s, past its end.
  engine_->RunFor(0.4f);
  EXPECT_EQ(Calls(), "");
  engine_->RunFor(0.2f);
  EXPECT_EQ(Calls(), "A:OnClose");
  EXPECT_FALSE(manager_->FindWindow("A")->form()->enabled());
}

}  // namespace
}  // namespace ui
