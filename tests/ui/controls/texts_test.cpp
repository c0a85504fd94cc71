#include "ui/controls/texts.h"

#include "controls_fixture.h"
#include "core/look.h"

namespace ui {
namespace {

class TextsTest : public testing::ControlFixture {};

TEST_F(TextsTest, UiTextIdsByKind) {
  struct Case {
    GUIType kind;
    int id;
    bool alternate;
    std::string text;
  };
  const Case cases[] = {
      {GUIType::GUI_STATIC, 0, false, ""},        {GUIType::GUI_STATIC, 7, false, "确定"},
      {GUIType::GUI_STATIC, 99, false, "NULL"},   {GUIType::GUI_STATIC, 8, true, "Cancel"},
      {GUIType::GUI_URLLABEL, 0, false, ""},      {GUIType::GUI_URLLABEL, 7, true, "OK"},
      {GUIType::GUI_TITTLE, 0, false, "before"},  {GUIType::GUI_TITTLE, -3, false, "before"},
      {GUIType::GUI_TITTLE, 99, false, "NULL"},   {GUIType::GUI_TITTLE, 7, false, "确定"},
  };
  for (const Case& c : cases) {
    core::ChangeGameFlag() = c.alternate;
    engine::GameObject* obj = manager_->GetFromPool(c.kind);
    ASSERT_TRUE(obj);
    toolkit::Label* label = obj->GetComponentInChildren<toolkit::Label>(true);
    label->text = "before";
    CtrlInfo n = Node("T", c.kind);
    n.Put(KeyType::INDEX, c.id);
    obj->GetComponent<GUIControl>()->OnLoad(n, obj);
    EXPECT_EQ(label->text, c.text) << static_cast<int>(c.kind) << " " << c.id;
    manager_->PutToPool(c.kind, *obj);
  }
}

TEST_F(TextsTest, LabelKeysRoundTripAndPivotKeepsTheRect) {
  CtrlInfo n = Node("L", GUIType::GUI_STATIC);
  n.Put(KeyType::INDEX, 7);
  n.Put(KeyType::UILABELDEPTH, 4);
  n.Put(KeyType::UILABELBASEINDEX, 3);
  n.Put(KeyType::UILABELPIVOT, 0);
  n.Put(KeyType::VECTOR3_1, glm::vec3(10, 20, 0));
  n.Put(KeyType::UILABELMAXWIDTH, 300);
  n.Put(KeyType::INDEX1, 2);
  n.Put(KeyType::INDEX2, 5);
  GUIForm* form = Open({n}, [](CtrlInfo& f) { Bind(f, "lab", LuaValType::GUILABEL, "L"); });
  auto* l = Find<GUILabel>(form, "L");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->label->pivot, toolkit::Pivot::TopLeft);
  EXPECT_EQ(l->transform().localPosition(), glm::vec3(10, 20, 0));  // the later key places it
  EXPECT_EQ(l->label->spacingY, 5);
  CtrlInfo saved = SaveNode(*l);
  for (const auto& [key, value] : n.values) {
    const Value* got = saved.Find(key);
    ASSERT_TRUE(got) << key;
    EXPECT_EQ(*got, value) << key;
  }
  Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject(); w.lab.label.text = 'by script'");
  EXPECT_EQ(l->label->text, "by script");

  // The ordinary pivot setter keeps the rectangle: from centre to top-left the object moves.
  toolkit::Label& label = *l->label;
  label.text = "abcd";  // 40 x 20 with the fixed metric
  label.overflow = toolkit::Label::Overflow::ResizeFreely;
  label.pivot = toolkit::Pivot::Center;
  l->transform().SetLocalPosition({0, 0, 0});
  label.SetPivotKeepingRect(toolkit::Pivot::TopLeft);
  EXPECT_EQ(l->transform().localPosition(), glm::vec3(-20, 10, 0));
}

TEST_F(TextsTest, LinkLabelOpensTheLinkUnderTheTouch) {
  CtrlInfo n = Node("Url", GUIType::GUI_URLLABEL);
  n.Put(KeyType::BIND, "/");
  n.Put(KeyType::UILABELPIVOT, 0);
  GUIForm* form = Open({n});
  auto* u = Find<GUIUrlLabel>(form, "Url");
  ASSERT_TRUE(u);
  u->setText("see [url=http://x.test/a]here[/url]");
  glm::ivec2 size = u->label->Size();
  EXPECT_EQ(u->collider->size, glm::vec3(size.x, size.y, 0));
  EXPECT_EQ(u->collider->center, glm::vec3(size.x / 2, -(size.y / 2), 0));
  auto& app = engine_->application();
  glm::vec3 origin = u->transform().position();
  toolkit::Touches::lastPosition = origin + glm::vec3(5, -5, 0);  // on "see"
  guides_.clear();
  toolkit::Touches::Click(u->gameObject());
  EXPECT_EQ(app.lastOpenedUrl(), "");
  toolkit::Touches::lastPosition = origin + glm::vec3(55, -5, 0);  // on "here"
  toolkit::Touches::Click(u->gameObject());
  EXPECT_EQ(app.lastOpenedUrl(), "http://x.test/a");
  EXPECT_EQ(Calls(), "");  // no script handler
  EXPECT_TRUE(guides_.empty());
}

TEST_F(TextsTest, HitAreaCentreByPivot) {
  engine::GameObject* obj = manager_->GetFromPool(GUIType::GUI_URLLABEL);
  auto* u = obj->GetComponent<GUIUrlLabel>();
  u->label->overflow = toolkit::Label::Overflow::ShrinkContent;
  u->label->width = 101, u->label->height = 31;
  const glm::vec3 centres[] = {{50, -15, 0}, {0, -15, 0}, {-50, -15, 0}, {50, 0, 0}, {0, 0, 0},
                               {-50, 0, 0},  {50, 15, 0}, {0, 15, 0},    {-50, 15, 0}};
  for (int p = 0; p < 9; ++p) {
    u->label->pivot = static_cast<toolkit::Pivot>(p);
    u->ChangeColliderSize();
    EXPECT_EQ(u->collider->center, centres[p]) << p;
    EXPECT_EQ(u->collider->size, glm::vec3(101, 31, 0));
  }
}

TEST_F(TextsTest, InputStartsEmptyAndTitleComesBackWhole) {
  CtrlInfo in = Node("In", GUIType::GUI_INPUT);
  in.Put(KeyType::INDEX, 2);
  in.Put(KeyType::INDEX1, 12);
  in.Put(KeyType::INDEX2, 1);
  CtrlInfo title = Node("Title", GUIType::GUI_TITTLE);
  title.Put(KeyType::COLOR, glm::vec4(0, 1, 0, 1));
  title.Put(KeyType::VECTOR3_4, glm::vec3(2, 2, 1));
  // The template's default text is gone after init.
  engine::GameObject* first = manager_->GetFromPool(GUIType::GUI_INPUT);
  first->GetComponentInChildren<toolkit::Input>(true)->defaultText = "type here";
  first->GetComponentInChildren<toolkit::Label>(true)->text = "type here";
  manager_->PutToPool(GUIType::GUI_INPUT, *first);
  GUIForm* form = Open({in, title});
  auto* input = Find<GUIInput>(form, "In");
  ASSERT_TRUE(input);
  EXPECT_EQ(input->input->defaultText, "");
  EXPECT_EQ(input->label->text, "");
  EXPECT_EQ(input->input->inputType, 2);
  EXPECT_EQ(input->input->characterLimit, 12);
  EXPECT_EQ(input->input->onReturnKey, 1);

  auto* t = Find<GUITittle>(form, "Title");
  t->sprite->gameObject().SetActive(false);
  manager_->CloseWindow("W", true);
  Frame();
  EXPECT_TRUE(t->sprite->gameObject().activeSelf());
  EXPECT_EQ(t->sprite->color, toolkit::Color{});
  EXPECT_EQ(t->transform().localScale(), glm::vec3(1));
}

// A title made from a template whose backdrop names a held atlas sprite takes that sprite's size.
TEST_F(TextsTest, TitleBackdropIsPixelPerfectOnceCreated) {
  HoldCommonAtlas({{"banner", {0, 0, 64, 18}}});
  auto tmpl = engine::GameObject::CreateTemplate("GUITittle");
  tmpl->AddComponent<GUITittle>();
  tmpl->CreateChild("label")->AddComponent<toolkit::Label>();
  auto* backdrop = tmpl->CreateChild("sprite")->AddComponent<toolkit::Sprite>();
  backdrop->atlasName = "common";
  backdrop->spriteName = "banner";
  auto* t = engine::Instantiate(*tmpl)->GetComponent<GUITittle>();
  ASSERT_TRUE(t && t->sprite);
  EXPECT_EQ(glm::ivec2(t->sprite->width, t->sprite->height), glm::ivec2(64, 18));
  backdrop->spriteName = "none";  // not in the atlas: the size stays
  t = engine::Instantiate(*tmpl)->GetComponent<GUITittle>();
  EXPECT_EQ(glm::ivec2(t->sprite->width, t->sprite->height), glm::ivec2(100, 100));
}

}  // namespace
}  // namespace ui
