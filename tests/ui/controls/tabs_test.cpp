/*
 * Opens windows holding tab groups and single tabs, then drives them by simulated clicks, finger
 * taps, Lua calls and direct method calls. A click on a tab reaches the group, which asks the
 * window's script, where one is bound, which index to take and then sets the tabs' faces. Tests
 * read the outcome from the noted script calls, the group's index and the faces. The script's
 * answer comes from a Lua global that stays set until it is changed, so it must be assigned before
 * the click it is meant for.
 */
#include "ui/controls/tabs.h"

#include "controls_fixture.h"
#include "toolkit/input.h"

namespace ui {
namespace {

using testing::ControlFixture;

// The window's change function notes its arguments and answers as the global `tabAnswer` says.
std::string TabScript() {
  std::string s = testing::ControlScript();
  // The function goes in ahead of the script's last "return Win", so it is already on the table
  // when the chunk hands that table back. Without that text rfind yields npos and insert throws.
  s.insert(s.rfind("return Win"), R"(
function Win:OnTabChange(want, cur)
  note(self, "OnTabChange " .. tostring(want) .. " " .. tostring(cur))
  if tabAnswer == "want" then return want end
  if tabAnswer == "cur" then return cur end
  if tabAnswer == "error" then error("no tab for you") end
  if tabAnswer == "text" then return "two" end
  if type(tabAnswer) == "number" then return tabAnswer end
  return nil
end
)");
  return s;
}

class TabsTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    scripts_["lua/win.lua"] = TabScript();
  }
  // `count` is the number of slots the group is told to have and `children` the number of tab
  // nodes really made, so a test can leave slots empty. With `change` false the group gets no
  // script function to ask.
  static CtrlInfo Group(int count, int children, bool change = true) {
    CtrlInfo g = Node("Tabs", GUIType::GUI_TABGROUP);
    if (change) {
      g.Put(KeyType::BIND, "/");
      g.Put(KeyType::CALL, "OnTabChange");
    }
    g.Put(KeyType::GRIDWIDTH, 90.0f);
    g.Put(KeyType::INDEX1, 4);
    g.Put(KeyType::RADIOCOUNT, count);
    g.Put(KeyType::ARANGEMENT, 1);
    for (int i = 0; i < children; ++i) {
      CtrlInfo t = Node("GUITab_" + std::to_string(i), GUIType::GUI_TAB);
      // Each tab is bound to the group by name, so its click calls the group's SetTabIndex with
      // the clicked object.
      t.Put(KeyType::BIND, "Tabs");
      t.Put(KeyType::CALL, "SetTabIndex");
      t.Put(KeyType::INDEX, 7);
      g.childs.push_back(t);
    }
    return g;
  }
  // Gives one character per slot: 1 for selected, 0 for unselected, - for an empty slot. A ? means
  // the flag and the two sprites disagree, for example a selected tab whose default sprite still
  // shows. Three tabs with the first selected read "100".
  std::string Faces(GUITabGroup& g) {
    std::string s;
    for (auto& t : g.tabGroup) {
      if (!t) {
        s += '-';
        continue;
      }
      bool sel = t->selectSp->gameObject().activeSelf(), def = t->defaultSp->gameObject().activeSelf();
      s += t->currState && sel && !def ? '1' : !t->currState && !sel && def ? '0' : '?';
    }
    return s;
  }
};

TEST_F(TabsTest, ClicksAskTheScriptFirst) {
  GUIForm* form = Open({Group(3, 3)}, [](CtrlInfo& f) { Bind(f, "tabs", LuaValType::GUITABGROUP, "Tabs"); });
  auto* g = Find<GUITabGroup>(form, "Tabs");
  ASSERT_TRUE(g);
  EXPECT_EQ(Faces(*g), "100");
  EXPECT_EQ(g->grid->cellWidth, 90.0f);
  EXPECT_EQ(g->grid->pivot, toolkit::Pivot::Center);
  EXPECT_EQ(g->grid->arrangement, toolkit::Grid::Arrangement::Vertical);
  EXPECT_EQ(Calls(), "");  // binding the group asks nothing

  struct Case {
    const char* answer;  // Lua expression for tabAnswer
    int click;
    std::string calls;
    std::string faces;
    int index;
  };
  // The rows run in order on one group, each starting from the index the row before left. Row one
  // moves 0 to 2, so row two reports 2 as its current index.
  const Case cases[] = {
      {"'want'", 2, "W:OnTabChange 2 0", "001", 2},
      {"'cur'", 1, "W:OnTabChange 1 2", "001", 2},   // kept; the tabs are set again
      {"0", 1, "W:OnTabChange 1 2", "100", 0},       // the script picks another tab
      {"nil", 2, "W:OnTabChange 2 0", "100", 0},     // no answer keeps the selection
      {"'text'", 2, "W:OnTabChange 2 0", "100", 0},  // nor does an answer that is no number
      {"'error'", 1, "W:OnTabChange 1 0", "100", 0}, // nor a failing script
      {"5", 1, "W:OnTabChange 1 0", "000", 5},       // an index no tab has selects none
  };
  for (const Case& c : cases) {
    Run(std::string("tabAnswer = ") + c.answer);
    toolkit::Touches::Click(g->tabGroup[c.click]->gameObject());
    // Each row expects only its own call, which relies on Calls() returning just what was noted
    // since it was last read.
    EXPECT_EQ(Calls(), c.calls) << c.answer;
    EXPECT_EQ(Faces(*g), c.faces) << c.answer;
    EXPECT_EQ(g->tabIndex, c.index) << c.answer;
  }

  // The property selects without asking; the method asks.
  Run("tabAnswer = 'want'; local w = GUIManager.Instance:FindWindow('W'):GetLuaObject();"
      "w.tabs.TabIndex = 1; __i = w.tabs.TabIndex");
  EXPECT_EQ(Eval("__i"), "1");
  EXPECT_EQ(Calls(), "");
  EXPECT_EQ(Faces(*g), "010");
  // The answer is still 'want' here, and the current index passed to the script is the 1 set
  // through the property.
  Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject(); w.tabs:SetTabIndex(2)");
  EXPECT_EQ(Calls(), "W:OnTabChange 2 1");
  EXPECT_EQ(Faces(*g), "001");
}

// The group lays its tabs out as it starts, so a finger reaches each one where it is shown.
TEST_F(TabsTest, AFingerPicksTheTabUnderIt) {
  GUIForm* form = Open({Group(3, 3)});
  auto* g = Find<GUITabGroup>(form, "Tabs");
  ASSERT_TRUE(g);
  // Tab positions are read below for aiming the finger, so the group must have started first.
  Frame();
  auto* touches = engine::GameObject::Create("Touches")->AddComponent<toolkit::TouchCamera>();
  Run("tabAnswer = 'want'");
  // Tab 0 is selected at the start, so going from 2 down to 0 makes every tap a real change.
  for (int tab : {2, 1, 0}) {
    toolkit::Finger::Instance().Tap(touches->WorldToScreen(g->tabGroup[tab]->transform().position()));
    // The tap plays out over frames; the limit of ten makes a finger that never comes to rest fail
    // the check instead of hanging the test.
    for (int i = 0; i < 10 && !toolkit::Finger::Instance().idle(); ++i) Frame();
    EXPECT_EQ(g->tabIndex, tab);
  }
}

TEST_F(TabsTest, TabNamesCountsAndGroupsWithoutAChangeFunction) {
  GUIForm* form = Open({Group(4, 2, false)});
  auto* g = Find<GUITabGroup>(form, "Tabs");
  ASSERT_TRUE(g);
  EXPECT_EQ(Faces(*g), "10--");  // only the children there are
  toolkit::Touches::Click(g->tabGroup[1]->gameObject());
  EXPECT_EQ(Faces(*g), "01--");
  struct Case {
    const char* name;
    int index;
  };
  // These rows also build on each other. The click left index 1, so the first row shows a change
  // to 0. The last row starts at 1 and stays there, as nothing follows the prefix to give a
  // number.
  const Case cases[] = {{"GUITab_0", 0}, {"GUITab_x", 0}, {"Tab", 0}, {"GUITab_GUITab_1", 1}, {"GUITab_", 1}};
  for (const Case& c : cases) {
    // The probe is a bare object outside the group, so only its name can supply the index.
    engine::GameObject* probe = engine::GameObject::Create(c.name);
    g->SetTabIndex(probe);
    EXPECT_EQ(g->tabIndex, c.index) << c.name;
    engine::DestroyImmediate(probe);
  }
  EXPECT_EQ(Calls(), "");
}

TEST_F(TabsTest, TabNodeTextsBadgeSoundAndWriterRoundTrip) {
  CtrlInfo tab = Node("GUITab_0", GUIType::GUI_TAB);
  tab.Put(KeyType::INDEX, 8);
  tab.Put(KeyType::UIATLASNAME, "common");
  tab.Put(KeyType::UISPRITENAME, "tab_on");
  tab.Put(KeyType::UISPRITENAME1, "tab_off");
  tab.Put(KeyType::MOVE, glm::vec2(80.9f, 40.2f));
  tab.Put(KeyType::SHOW2, true);
  tab.Put(KeyType::UIATLASNAME1, "common");
  // Atlas and sprite keys do not pair by number: the icon uses atlas key 1 with sprite key 2,
  // while sprite key 1 above is the default face.
  tab.Put(KeyType::UISPRITENAME2, "sword");
  tab.Put(KeyType::SHOW1, true);  // shown without its atlas key: no atlas
  tab.Put(KeyType::UISPRITENAME4, "ring");
  tab.Put(KeyType::SHOW3, true);
  tab.Put(KeyType::UIATLASNAME3, "common");
  tab.Put(KeyType::UISPRITENAME3, "dot");
  tab.Put(KeyType::MOVE4, glm::vec2(60, 70));
  tab.Put(KeyType::UILABELBASEINDEX, 2);
  tab.Put(KeyType::VECTOR3_3, glm::vec3(1, 2, 0));
  tab.Put(KeyType::VECTOR3_7, glm::vec3(5, 6, 0));
  tab.Put(KeyType::SOUND, "tab");
  CtrlInfo lost = Node("Lost", GUIType::GUI_TAB);
  lost.Put(KeyType::INDEX, 99);
  CtrlInfo zero = Node("Zero", GUIType::GUI_TAB);
  zero.Put(KeyType::INDEX, 0);
  GUIForm* form = Open({tab, lost, zero});
  auto* t = Find<GUITab>(form, "GUITab_0");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->desLabel->text, "取消");
  EXPECT_EQ(t->defaultLabel->text, "取消");
  EXPECT_EQ(t->desLabel->styleIndex, 2);
  EXPECT_EQ(t->desLabel->transform().localPosition(), glm::vec3(1, 2, 0));
  EXPECT_EQ(t->defaultLabel->transform().localPosition(), glm::vec3(5, 6, 0));
  EXPECT_EQ(t->selectSp->atlasName, "common");
  EXPECT_EQ(t->selectSp->spriteName, "tab_on");
  EXPECT_EQ(t->defaultSp->spriteName, "tab_off");
  // The width 80.9 is cut to 80, not rounded.
  EXPECT_EQ(t->selectSp->width, 80);
  EXPECT_EQ(t->iconSp->spriteName, "sword");
  EXPECT_EQ(t->iconBgSp->atlasName, "");
  EXPECT_EQ(t->iconBgSp->spriteName, "ring");
  EXPECT_TRUE(t->redpoint->gameObject().activeSelf());
  EXPECT_EQ(t->redpoint->spriteName, "dot");
  EXPECT_EQ(t->redpoint->width, 25);
  EXPECT_EQ(t->redpoint->height, 25);
  EXPECT_EQ(t->playsound->clip, "Sound/tab");
  EXPECT_FALSE(t->currState);
  auto* l = Find<GUITab>(form, "Lost");
  // Text index 99 gives "NULL" on both labels, and a tab without a sound key falls back to the
  // button click.
  EXPECT_EQ(l->desLabel->text, "NULL");
  EXPECT_EQ(l->defaultLabel->text, "NULL");
  EXPECT_EQ(l->playsound->clip, "Sound/buttonClick");
  EXPECT_EQ(Find<GUITab>(form, "Zero")->desLabel->text, "");  // the template's text stays

  // The tab's click plays its sound, and sends nothing without a target.
  toolkit::Touches::Click(t->gameObject());
  EXPECT_EQ(t->playsound->plays, 1);
  EXPECT_EQ(Calls(), "");

  CtrlInfo saved = SaveNode(*t);
  // Checked by name first, since the comparison of two saves below would also pass if both had
  // lost the same key.
  EXPECT_EQ(saved.Get(KeyType::UISPRITENAME4).valStr, "ring");
  EXPECT_EQ(saved.Get(KeyType::UISPRITENAME3).valStr, "dot");
  auto* again = Find<GUITab>(form, "Zero");
  // Loading into a different tab, one opened with only a text index, shows that the values travel
  // through the saved node and are not left over from the first tab.
  again->OnLoad(saved, &form->gameObject());
  CtrlInfo resaved = SaveNode(*again);
  EXPECT_EQ(resaved.values, saved.values);
}

}  // namespace
}  // namespace ui
