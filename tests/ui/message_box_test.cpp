/*
 * Builds a message box from an in-memory layout and drives it with Show and simulated clicks,
 * checking the visible children, the button positions and the answer handed to the callback. The
 * fixture opens the window through the manager, then adds and initialises the C++ component, so a
 * test starts with a hidden box that is ready for Show. A click on a shown button hides the box
 * again, and the callback of the latest Show gets the number.
 */
#include "ui/message_box.h"

#include "window_fixture.h"

namespace ui {
namespace {

class MessageBoxTest : public testing::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    std::vector<CtrlInfo> children;
    for (const char* n : {"confirmbtn", "cancelbtn", "closeBtn", "gapBtn"}) {
      CtrlInfo b = Node(n, GUIType::GUI_BUTTON);
      b.Put(KeyType::BIND, "/");
      children.push_back(b);
    }
    children.push_back(Node("showlabel", GUIType::GUI_STATIC));
    children.push_back(Node("tipsLabel", GUIType::GUI_STATIC));
    children.push_back(Node("Tittle", GUIType::GUI_CONTROL, {Node("label", GUIType::GUI_STATIC)}));
    LayoutFile& f = AddLayout("MessageBoxUI", 3, GUIRecordType::RECORD_NONE, children);
    // AddLayout has already written the layout with a Lua window script, so after dropping the
    // script the layout must be stored again, or the window would still open with the old bytes.
    f.root.script.reset();
    Store("MessageBoxUI");
    auto w = manager_->OpenWindow("MessageBoxUI", true, true);
    box = w->formObj->AddComponent<MessageBoxUI>();
    box->SetInit();
  }
  engine::GameObject& Child(const char* n) { return box->transform().FindChild(n)->gameObject(); }
  // Names come out in the order of this list, so expected strings must use the same order. The
  // text label "showlabel" is not reported.
  std::string Shown() {
    std::string s;
    for (const char* n : {"confirmbtn", "cancelbtn", "closeBtn", "gapBtn", "tipsLabel", "Tittle"})
      if (Child(n).activeSelf()) s += std::string(s.empty() ? "" : " ") + n;
    return s;
  }
  MessageBoxUI* box = nullptr;
};

TEST_F(MessageBoxTest, StylesChooseAndPlaceTheButtons) {
  EXPECT_EQ(MessageBoxUI::Instance(), box);
  EXPECT_FALSE(box->gameObject().activeSelf());
  EXPECT_EQ(box->GetComponent<toolkit::Panel>()->depth, 1000);
  // Styles add up as bits: 1 confirm, 2 cancel, 4 close. Style 7 shows all three, 11 looks like 3,
  // and 0 falls back to the gap button with the tip. Confirm and cancel move apart to -95 and 121
  // when both are shown, otherwise they sit at 0.
  struct Case {
    int style;
    std::string shown;
    float confirmX, cancelX;
  } cases[] = {{0, "gapBtn tipsLabel", 0, 0},          {1, "confirmbtn", 0, 0},
               {2, "cancelbtn", 0, 0},                 {3, "confirmbtn cancelbtn", -95, 121},
               {4, "closeBtn", 0, 0},                  {5, "confirmbtn closeBtn", 0, 0},
               {7, "confirmbtn cancelbtn closeBtn", -95, 121}, {11, "confirmbtn cancelbtn", -95, 121}};
  // One box serves all cases without being closed, so Show must also undo the previous style:
  // after 3 moved confirm to -95, style 4 expects it back at 0.
  for (const Case& c : cases) {
    box->Show(c.style, "text", MessageBoxUI::funccallback());
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(Shown(), c.shown) << c.style;
    EXPECT_EQ(Child("confirmbtn").transform().localPosition(), glm::vec3(c.confirmX, -84.6f, 0)) << c.style;
    EXPECT_EQ(Child("cancelbtn").transform().localPosition(), glm::vec3(c.cancelX, -84.6f, 0)) << c.style;
  }
  EXPECT_EQ(Child("showlabel").GetComponent<toolkit::Label>()->text, "text");
}

TEST_F(MessageBoxTest, TitlesAndAnswers) {
  auto title = Child("Tittle").GetComponentInChildren<toolkit::Label>(true);
  box->Show(1, "q", "Title");
  EXPECT_EQ(title->text, "Title");
  EXPECT_TRUE(Child("Tittle").activeSelf());
  box->Show(1, "q", "");
  EXPECT_FALSE(Child("Tittle").activeSelf());

  std::vector<int> answers;
  // The added 100 tells the callbacks apart: had the replaced one run, the list would hold 100 or
  // more instead of the 0 that close answers.
  box->Show(7, "first", [&](int b) { answers.push_back(100 + b); });
  box->Show(4, "second", [&](int b) { answers.push_back(b); });  // replaces the first
  toolkit::Touches::Click(Child("closeBtn"));
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_FALSE(box->gameObject().activeSelf());

  // A Lua callback learns the button; a click from something else is ignored.
  Run("answer = nil");
  box->Show(0, "tap", lua().GetState().Global("print").AsFunction());
  Run("function onAnswer(b) answer = b end");
  box->Show(0, "tap", lua().GetState().Global("onAnswer").AsFunction());
  box->OnClickObject(&Child("showlabel"));
  EXPECT_TRUE(box->gameObject().activeSelf());
  toolkit::Touches::Click(Child("gapBtn"));
  EXPECT_EQ(Eval("answer"), "3");

  // Through the manager's front door from a script, confirm answers 2.
  Run("GUIManager.Instance:MessageBox(3, 'sure?', 'T', function(b) answer = b end)");
  toolkit::Touches::Click(Child("confirmbtn"));
  EXPECT_EQ(Eval("answer"), "2");
  // With no callback given, a click must still hide the box.
  box->Show(3, "no callback", "T");
  toolkit::Touches::Click(Child("cancelbtn"));
  EXPECT_FALSE(box->gameObject().activeSelf());
}

}  // namespace
}  // namespace ui

#include "core/common_fun_manager.h"
#include "proto/Common.pb.h"
#include "ui/floating.h"

namespace ui {
namespace {

TEST_F(MessageBoxTest, TheHubsPivotsGoThroughTheWidgets) {
  auto* label = box->transform().FindChild("showlabel")->gameObject().GetComponent<toolkit::Label>();
  lua_State* L = lua().GetState().L();
  // The label is pushed as an engine handle and made a global, so that the script can pass the
  // very widget whose pivot is checked below.
  script::Push(L, engine::Handle<toolkit::Label>(label));
  lua_setglobal(L, "lab");
  Run("CommonFunManager.Instance:SetLabelPivot(lab, 0)");
  EXPECT_EQ(label->pivot, toolkit::Pivot::TopLeft);
  EXPECT_THROW(Run("CommonFunManager.Instance:SetLabelPivot(nil, 0)"), script::ScriptError);
}

}  // namespace
}  // namespace ui
