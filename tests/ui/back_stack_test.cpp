/*
 * Checks the window manager's back stack, the queue of window records that decides what shows when
 * a window goes away. Tests put a known queue in place, through SetStack or the manager's own
 * calls, run a stack operation and compare the queue as text, where A:1 is a main record, B:2 a
 * sub record and A:0 one of no kind. The fixture's game events tell whether a call on an empty
 * stack sent the game home.
 */
#include <algorithm>

#include "net/tcp_connect.h"
#include "window_fixture.h"

namespace ui {
namespace {

class BackStackTest : public testing::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    for (const char* n : {"A", "B", "C", "X", "MainBtnUI"}) AddLayout(n, 0);
    gm_ = &StartGameManager();
    gm_->ChangeState(core::GameStatus::HOME);
    // The connection is one shared instance and a test below leaves it dropped, so it is set
    // working again before each test.
    SetWorking(true);
  }
  static void SetWorking(bool working) {
    net::TcpConnect::Instance().SetCurNetState(working ? net::NetState::WORKING : net::NetState::DROPPED);
  }
  // The trips home through CHANGE so far.
  int Changes() const { return int(std::count(gameEvents_.begin(), gameEvents_.end(), "ChangeState(6)")); }
  // The last element is the top of the stack. Writing the queue directly skips AddRecord, so a
  // case can hold duplicates or give a window a kind its layout lacks.
  void SetStack(std::vector<GuiRecord> records) { manager_->openQueue = std::move(records); }
  static GuiRecord R(const char* n, GUIRecordType t) { return {n, t}; }
  core::GameManager* gm_ = nullptr;
};

constexpr auto MAIN = GUIRecordType::RECORD_MAIN;
constexpr auto SUB = GUIRecordType::RECORD_SUB;
constexpr auto NONE = GUIRecordType::RECORD_NONE;

// A's layout has no record kind, so reopening A uses up its record and adds none: A:1 B:1 with A
// closed ends as an empty queue plus an OnOpen call.
TEST_F(BackStackTest, OpenRecordWalksTheStack) {
  struct Case {
    const char* what;
    std::vector<GuiRecord> stack;
    const char* self;
    bool aOpen;
    std::string records;  // afterwards
    bool aOpenedAgain;
  } cases[] = {
      {"a sub window returns to what lies under it", {R("A", MAIN), R("B", SUB)}, "B", false, "A:1", false},
      {"a closed main window beneath is reopened", {R("A", MAIN), R("B", MAIN)}, "B", false, "", true},
      {"an open main window beneath stays", {R("A", MAIN), R("B", MAIN)}, "B", true, "A:1", false},
      {"subs between are passed", {R("A", MAIN), R("C", SUB), R("B", MAIN)}, "B", false, "", true},
      {"records of no kind are dropped", {R("A", MAIN), R("B", NONE)}, "X", false, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    manager_->CloseAllUI();
    Frame();
    if (c.aOpen) manager_->OpenWindow("A");
    SetStack(c.stack);
    // Reading the calls empties the log, so the OnOpen from opening A just above is not taken for
    // one made by OpenRecord.
    Calls();
    manager_->OpenRecord(c.self);
    EXPECT_EQ(Records(), c.records);
    EXPECT_EQ(Calls().find("A:OnOpen") != std::string::npos, c.aOpenedAgain);
  }
}

// The fallback depends on the game state: in HOME it opens MainBtnUI, in state 3 it changes state
// instead. Changes() is a running total over the test.
TEST_F(BackStackTest, EmptyStackFallsBackToTheMainScreen) {
  manager_->OpenRecord("");
  EXPECT_TRUE(manager_->IsWindowOpen("MainBtnUI"));
  manager_->OpenRecord("");  // already open: nothing more
  EXPECT_EQ(Changes(), 0);

  manager_->CloseAllUI();
  gm_->ChangeState(core::GameStatus(3));
  manager_->OpenRecord("");
  EXPECT_EQ(Changes(), 1);
  EXPECT_FALSE(manager_->IsWindowOpen("MainBtnUI"));

  SetWorking(false);
  manager_->OpenRecord("");
  EXPECT_EQ(Changes(), 1);  // dropped connection: nothing
  manager_->DeleteRecord("B");
  EXPECT_EQ(Changes(), 2);  // DeleteRecord does not ask the connection
}

// DeleteRecord leaves the game alone when it removes the last record itself, but falls back when
// the queue was empty to begin with, as the test above shows. Adding A, B, A gives B:0 A:0,
// because a repeated name moves to the top.
TEST_F(BackStackTest, RecordEditing) {
  SetStack({R("A", MAIN), R("C", SUB)});
  manager_->DeleteRecord("B");
  EXPECT_EQ(Records(), "A:1 C:2");
  manager_->DeleteRecord("C");
  EXPECT_EQ(Records(), "A:1");
  manager_->DeleteRecord("A");
  EXPECT_EQ(Records(), "");
  EXPECT_EQ(Changes(), 0);  // emptied by the removal: no fallback
  manager_->AddRecord("A");
  manager_->AddRecord("B");
  manager_->AddRecord("A");
  EXPECT_EQ(Records(), "B:0 A:0");
  manager_->DeleteSingleRecord("B");
  EXPECT_EQ(Records(), "A:0");
  manager_->RecordClear();
  EXPECT_EQ(Records(), "");
  manager_->OpenWindow("PlayerPowerUI");
  EXPECT_EQ(Records(), "");
}

// In the first case the B at index 2 goes; taking the oldest instead would leave A:1 B:2 C:2.
TEST_F(BackStackTest, DropNewestRecordTakesTheLatestOfThatWindowWhereverItStands) {
  struct Case {
    const char* what;
    std::vector<GuiRecord> stack;
    const char* name;
    std::string records;
  } cases[] = {
      {"the later of two", {R("B", SUB), R("A", MAIN), R("B", SUB), R("C", SUB)}, "B", "B:2 A:1 C:2"},
      {"on top", {R("A", MAIN), R("B", SUB)}, "B", "A:1"},
      {"none of it", {R("A", MAIN), R("C", SUB)}, "B", "A:1 C:2"},
      {"an empty stack", {}, "B", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetStack(c.stack);
    manager_->DropNewestRecord(c.name);
    EXPECT_EQ(Records(), c.records);
  }
  EXPECT_EQ(Changes(), 0);  // never the main-screen fallback
}

TEST_F(BackStackTest, LuaGlobalsReachWindowsAndTheStack) {
  AddLayout("M", 0, MAIN);
  Run("OpenWindow('M')");
  EXPECT_EQ(Eval("IsWindowOpen('M')"), "true");
  EXPECT_EQ(Records(), "M:1");
  Run("CloseWindow('M', false)");
  EXPECT_EQ(Eval("IsWindowOpen('M')"), "false");
  EXPECT_NE(manager_->FindWindow("M"), nullptr);
  Run("OpenWindow('A') CloseWindow('A')");
  EXPECT_EQ(manager_->FindWindow("A"), nullptr);  // one argument unloads
  // A has no record, so the queue still holds M:1 when OpenRecord runs. Unlike A in the table
  // above, M's layout is of the main kind, so reopening it records it again.
  Run("DeleteRecord('A') OpenRecord('X')");
  EXPECT_EQ(Records(), "M:1");  // M is closed: reopened, a fresh record on top
  EXPECT_EQ(Eval("GetUIManagerChild('GUIGridPool')"), "nil");  // not below the manager
  EXPECT_EQ(Eval("GetUIManagerChild('TopAnchor').name"), "TopAnchor");
  EXPECT_EQ(Eval("GetGUIPrefab('Nope')"), "nil");
  Run("RecordClear()");
  EXPECT_EQ(Records(), "");
  Run("CloseAllUI()");
  EXPECT_TRUE(manager_->saveList.empty());
  EXPECT_EQ(Eval("MsgBoxStyle.CHECK"), "7");
}

}  // namespace
}  // namespace ui
