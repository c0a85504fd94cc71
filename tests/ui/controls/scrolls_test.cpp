#include "ui/controls/scrolls.h"

#include "controls_fixture.h"
#include "toolkit/input.h"

namespace ui {
namespace {

class ScrollsTest : public testing::ControlFixture {
 protected:
  static CtrlInfo Item(const std::string& name) {
    CtrlInfo n = Node(name, GUIType::GUI_DRAGDROPITEM);
    n.Put(KeyType::BIND, "/");
    return n;
  }
};

TEST_F(ScrollsTest, ScrollViewKeysGlideAndPosition) {
  CtrlInfo sv = Node("List", GUIType::GUI_SCROLLVIEW);
  sv.Put(KeyType::MOVE, glm::vec2(10, 20));
  sv.Put(KeyType::MOVE1, glm::vec2(100, 100));
  sv.Put(KeyType::MOVEMENT, 1);
  CtrlInfo half = Node("Half", GUIType::GUI_SCROLLVIEW);
  half.Put(KeyType::MOVE, glm::vec2(7, 7));  // without MOVE1: the template's region stays
  CtrlInfo drag = Node("Area", GUIType::GUI_DRAGSCROLLVIEW);
  drag.Put(KeyType::BIND2, "/");
  drag.Put(KeyType::MOVE2, glm::vec2(50.9f, 20.2f));
  GUIForm* form = Open({sv, half, drag}, [](CtrlInfo& f) { Bind(f, "list", LuaValType::GUISCROLLVIEW, "List"); });
  auto* list = Find<GUIScrollView>(form, "List");
  ASSERT_TRUE(list);
  EXPECT_EQ(Find<GUIScrollView>(form, "Half")->uiPanel->clipRegion, glm::vec4(0));
  Run("GUIManager.Instance:FindWindow('W'):GetLuaObject().list:SetScrollViewSize(400, 300)");
  EXPECT_EQ(list->uiPanel->clipRegion, glm::vec4(10, 20, 400, 300));

  // The forwarder bound to "/" scrolls the first scroll view of the window.
  auto* area = Find<GUIDragScrollView>(form, "Area");
  EXPECT_EQ(area->dragsv->scrollView.Get(), list->scrollView.Get());
  EXPECT_EQ(area->widget->width, 50);

  // A glide: 10 at once, then 10 per fixed step for four steps.
  toolkit::ScrollView& view = *list->scrollView;
  glm::vec3 start = view.transform().localPosition();
  view.MoveRelativeLerp({0, 10, 0}, {0, 50, 0}, 4);
  std::vector<float> ys{view.transform().localPosition().y - start.y};
  for (int i = 0; i < 5; ++i) {
    view.FixedUpdate();
    ys.push_back(view.transform().localPosition().y - start.y);
  }
  EXPECT_EQ(ys, (std::vector<float>{10, 20, 30, 40, 50, 50}));
  EXPECT_EQ(list->uiPanel->clipOffset, glm::vec2(0, -50));

  // getpos: 0 at the top of the content, 1 at its bottom (soft clip shortens the view).
  list->uiPanel->clipRegion = {0, 0, 100, 101};  // odd: 100 high, softness 4 each side
  list->uiPanel->clipSoftness = {4, 4};
  view.MoveToPosition({0, 0, 0});
  auto* content = view.gameObject().CreateChild("content")->AddComponent<toolkit::Widget>();
  content->pivot = toolkit::Pivot::Top;
  content->height = 300;
  content->transform().SetLocalPosition({0, 46, 0});
  EXPECT_FLOAT_EQ(view.getpos(), 0);
  view.MoveToPosition({0, 208, 0});  // the content's bottom (-254) shows at the view's bottom
  EXPECT_FLOAT_EQ(view.getpos(), 1);
  list->OnClear();
  EXPECT_EQ(list->uiPanel->clipOffset, glm::vec2(0));
}

TEST_F(ScrollsTest, DropsReachTheTargetsScript) {
  CtrlInfo a = Item("A"), b = Item("B"), bare = Item("Bare");
  GUIForm* form = Open({a, b, bare, Node("Text", GUIType::GUI_STATIC)});
  auto* ia = Find<GUIDragDropItem>(form, "A");
  auto* ib = Find<GUIDragDropItem>(form, "B");
  ASSERT_TRUE(ia && ib);
  engine::GameObject& iconA = ia->transform().GetChild(0)->gameObject();

  ia->uiDragDropInfo->StartDragging();
  auto* raised = iconA.GetComponent<toolkit::Panel>();
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->depth, form->GetComponent<toolkit::Panel>()->depth + 50);
  ib->uiDragDropInfo->StartDragging();
  ia->uiDragDropInfo->OnDragDropRelease(&ib->gameObject());
  EXPECT_EQ(Calls(), "W:OnDrop A B");
  EXPECT_EQ(iconA.GetComponent<toolkit::Panel>(), nullptr);
  EXPECT_EQ(ib->transform().GetChild(0)->gameObject().GetComponent<toolkit::Panel>(), nullptr);

  ia->uiDragDropInfo->OnDragDropRelease(&form->FindControl("Text")->gameObject());
  EXPECT_EQ(Calls(), "W:OnDrop A A");
  ia->uiDragDropInfo->OnDragDropRelease(nullptr);
  EXPECT_EQ(Calls(), "");

  // No child: no call; an inactive first child is not raised.
  auto* ibare = Find<GUIDragDropItem>(form, "Bare");
  engine::DestroyImmediate(&ibare->transform().GetChild(0)->gameObject());
  ibare->uiDragDropInfo->OnDragDropRelease(&ib->gameObject());
  EXPECT_EQ(Calls(), "");
  iconA.SetActive(false);
  ia->StartDrag();
  EXPECT_EQ(iconA.GetComponent<toolkit::Panel>(), nullptr);
}

// A finger drawn from one item onto another drops it there; lifted over nothing it drops nowhere.
// Either way the item takes touches again.
TEST_F(ScrollsTest, AFingerDrawnFromOneItemOntoAnotherDropsItThere) {
  CtrlInfo a = Item("A"), b = Item("B");
  a.pos = {-200, 0, 0};
  b.pos = {200, 0, 0};
  GUIForm* form = Open({a, b});
  auto* ia = Find<GUIDragDropItem>(form, "A");
  auto* ib = Find<GUIDragDropItem>(form, "B");
  ASSERT_TRUE(ia && ib && ia->boxCollider);
  auto* touches = engine::GameObject::Create("Touches")->AddComponent<toolkit::TouchCamera>();
  const glm::vec2 from = touches->WorldToScreen(ia->transform().position());
  struct Case {
    glm::vec2 to;
    const char* calls;
  };
  const Case cases[] = {{touches->WorldToScreen(ib->transform().position()), "W:OnDrop A B"}, {{from.x, 5}, ""}};
  for (const Case& c : cases) {
    toolkit::Finger::Instance().Drag(from, c.to - from);
    for (int i = 0; i < 10 && !toolkit::Finger::Instance().idle(); ++i) Frame();
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_TRUE(ia->boxCollider->enabled());
  }
}

}  // namespace
}  // namespace ui
