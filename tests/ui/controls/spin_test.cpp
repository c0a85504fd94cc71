#include "ui/controls/spin.h"
#include "ui/controls/touch_buttons.h"

#include "controls_fixture.h"

namespace ui {
namespace {

class SpinTest : public testing::ControlFixture {};

TEST_F(SpinTest, StepsClampAndReportBeforeClamping) {
  CtrlInfo spin = Node("Spin", GUIType::GUI_SPIN);
  spin.Put(KeyType::BIND, "/");
  spin.Put(KeyType::CALL, "OnTab");  // a noting handler: "OnTab <obj>"
  spin.Put(KeyType::MOVE1, glm::vec2(9, 9));  // without UIATLASNAME1: ignored
  // The script notes the count it sees at each report.
  scripts_["lua/win.lua"] = testing::ControlScript();
  scripts_["lua/win.lua"].insert(scripts_["lua/win.lua"].rfind("return Win"),
                                 "function Win:OnTab(obj) calls[#calls + 1] = 'count ' .. self.spin.count end\n");
  GUIForm* form = Open({spin}, [](CtrlInfo& f) { Bind(f, "spin", LuaValType::GUISPIN, "Spin"); });
  auto* s = Find<GUISpin>(form, "Spin");
  ASSERT_TRUE(s);
  EXPECT_NE(s->addOneSp->width, 9);
  struct Case {
    int from;
    const char* button;
    std::string caption;
    std::string seen;
    int to;
  };
  const Case cases[] = {
      {1, "subOne", "", "count 0", 0},  {3, "subTen", "-10", "count -7", 0}, {5, "addTen", "+10", "count 15", 15},
      {5, "addTen", "+5", "count 10", 10}, {4, "other", "", "count 4", 4},  {4, "addTen", "x", "count 4", 4},
  };
  for (const Case& c : cases) {
    s->count = c.from;
    if (!c.caption.empty()) (c.caption[0] == '-' ? s->subTenLb : s->addTenLb)->text = c.caption;
    engine::GameObject* button = form->gameObject().CreateChild(c.button);
    s->OnPressOver(button);
    engine::DestroyImmediate(button);
    EXPECT_EQ(Calls(), c.seen) << c.button << c.caption;
    EXPECT_EQ(s->count, c.to);
    EXPECT_EQ(s->numLabel->text, std::to_string(c.to));
  }

  // Held: the repeats of the press component step silently, the release steps once more.
  s->count = 0;
  s->addTenLb->text = "+10";
  auto* plus = s->transform().FindChild("addOne");
  auto* press = plus->gameObject().GetComponent<MobUIPress>();
  toolkit::Touches::Press(plus->gameObject(), true);
  for (int i = 0; i < 12; ++i) press->FixedUpdate();
  toolkit::Touches::Press(plus->gameObject(), false);
  EXPECT_EQ(s->count, 3);

  s->OnClear();
  EXPECT_EQ(s->count, 0);
  for (auto* l : {s->numLabel.Get(), s->addOneLb.Get(), s->addTenLb.Get(), s->subOneLb.Get(), s->subTenLb.Get()})
    EXPECT_EQ(l->text, "");
}

// Each button takes its picture's pixel size before a size key: the ten buttons share one sprite.
TEST_F(SpinTest, ButtonsTakeTheirPicturesPixelSizeBeforeTheSizeKeys) {
  HoldCommonAtlas({{"one", {0, 0, 12, 14}}, {"ten", {0, 0, 30, 20}}, {"down", {0, 0, 8, 6}}});
  CtrlInfo spin = Node("Spin", GUIType::GUI_SPIN);
  spin.Put(KeyType::UIATLASNAME1, "common");
  spin.Put(KeyType::UISPRITENAME1, "one");
  spin.Put(KeyType::UISPRITENAME2, "ten");
  spin.Put(KeyType::UISPRITENAME3, "down");
  spin.Put(KeyType::MOVE3, glm::vec2(40.7f, 41));
  // A spin whose atlas the cache does not hold leaves its sprites as they were.
  CtrlInfo other = Node("Other", GUIType::GUI_SPIN);
  other.Put(KeyType::UIATLASNAME1, "missing");
  other.Put(KeyType::UISPRITENAME1, "one");
  GUIForm* form = Open({spin, other});
  auto* s = Find<GUISpin>(form, "Spin");
  ASSERT_TRUE(s);
  auto size = [](const engine::Handle<toolkit::Sprite>& sp) { return glm::ivec2(sp->width, sp->height); };
  EXPECT_EQ(size(s->addOneSp), glm::ivec2(12, 14));
  EXPECT_EQ(size(s->addTenSp), glm::ivec2(30, 20));
  EXPECT_EQ(size(s->subOneSp), glm::ivec2(40, 41));
  EXPECT_EQ(size(s->subTenSp), glm::ivec2(30, 20));

  auto* o = Find<GUISpin>(form, "Other");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->addOneSp->atlasName, "");
  EXPECT_NE(size(o->addOneSp), glm::ivec2(12, 14));
}

}  // namespace
}  // namespace ui
