/*
 * Checks the widgets on small object trees built by hand: label measuring, markup, styles and
 * template reading, grid and table layout, touch delivery, tweens, scrolling and text input. Most
 * tests set fields directly on a component, call one method and compare exact numbers, so the
 * expected values also pin down the widgets' defaults. Layout and hit tests need no frames, while
 * the tween and the scroll view's glide advance only when the test runs the engine for a stretch
 * of time. Positions grow upwards in y, so later rows and lines have negative y.
 */
#include "toolkit/widgets.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/object_template.h"
#include "toolkit/input.h"
#include "toolkit/tween.h"

namespace toolkit {
namespace {

// Googletest builds a new fixture for each test, so each one gets its own engine, which is
// destroyed with the fixture.
class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = std::make_unique<engine::Engine>(); }
  engine::GameObject* Object(const char* name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent);
  }
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(WidgetsTest, LabelMetricMeasuresAndWraps) {
  // Sizes follow from 10 units per Latin character, 20 per CJK character and 20 per line:
  // "ab\ncdef" is as wide as its longer line, 4 * 10, and two lines high. Link tags take no room,
  // and an empty text has no height either, not one blank line.
  struct Case {
    const char* text;
    Label::Overflow overflow;
    int width;
    glm::ivec2 size;
  } cases[] = {
      {"abcd", Label::Overflow::ResizeFreely, 0, {40, 20}},
      {"\xE4\xBD\xA0\xE5\xA5\xBD", Label::Overflow::ResizeFreely, 0, {40, 20}},  // two CJK
      {"ab\ncdef", Label::Overflow::ResizeFreely, 0, {40, 40}},
      {"[url=x]abc[/url]d", Label::Overflow::ResizeFreely, 0, {40, 20}},
      {"abcdef", Label::Overflow::ResizeHeight, 30, {30, 40}},  // 3 per line
      {"", Label::Overflow::ResizeFreely, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    auto* l = Object("L")->AddComponent<Label>();
    l->text = c.text;
    l->overflow = c.overflow;
    l->width = c.width;
    EXPECT_EQ(l->Size(), c.size) << c.text;
  }
}

TEST_F(WidgetsTest, LinkHitTestFindsTheAddressUnderThePoint) {
  auto* l = Object("L")->AddComponent<Label>();
  l->overflow = Label::Overflow::ResizeFreely;
  l->pivot = Pivot::TopLeft;
  l->text = "ab[url=http://a]cd[/url]e[url=x]f";  // unclosed link stays text
  // Characters are 10 wide from x 0: a b c d e [ u r ...; the link "cd" spans 20..40.
  EXPECT_EQ(l->GetUrlAtPosition({25, -5}), "http://a");
  // x 5 falls on "a" and x 45 on "e", the plain characters on either side of the link.
  EXPECT_EQ(l->GetUrlAtPosition({5, -5}), "");
  EXPECT_EQ(l->GetUrlAtPosition({45, -5}), "");
  EXPECT_EQ(l->GetUrlAtPosition({25, -25}), "");  // below the only line
  // Only a tag pair that is closed is removed; the unclosed one is kept, just as it is drawn.
  EXPECT_EQ(Label::StripMarkup(l->text), "abcde[url=x]f");
}

TEST_F(WidgetsTest, StyleCopiesTheLookNotTheText) {
  auto* model = Object("M")->AddComponent<Label>();
  model->color = {1, 0, 0, 1};
  model->fontSize = 30;
  model->text = "model";
  auto* l = Object("L")->AddComponent<Label>();
  // Set before the style is applied, so that a style which also copied the text would be noticed.
  l->text = "mine";
  l->ApplyStyle(*model);
  EXPECT_EQ(l->text, "mine");
  EXPECT_EQ(l->color, model->color);
  EXPECT_EQ(l->fontSize, 30);
}

// A label's look comes from its template: enumerations by name or number, colours as lists; a
// name or number outside an enumeration fails the read.
TEST_F(WidgetsTest, LabelLookReadsFromTemplates) {
  engine::ComponentTypes& types = engine::ComponentTypes::Instance();
  // Registers the type only when its name is not yet known, so an earlier registration is left as
  // it is.
  if (!types.Contains("UILabel")) types.Register<Label>();
  std::string error;
  auto t = engine::ReadTemplate(R"({"name": "L", "components": [{"type": "UILabel", "text": "hi", "fontSize": 26,
      "alignment": "Right", "fontStyle": 3, "overflow": "ClampContent", "effectDistance": [3, 1],
      "color": [0.5, 0.25, 0, 1], "gradientTop": [0, 0, 1, 1], "supportEncoding": false}]})",
                                   error);
  // Stops the test here on a failed read, since the next line dereferences the template.
  ASSERT_TRUE(t) << error;
  const Label& l = *t->GetComponent<Label>();
  EXPECT_EQ(l.text, "hi");
  EXPECT_EQ(l.fontSize, 26);
  EXPECT_EQ(l.alignment, Label::Alignment::Right);
  EXPECT_EQ(l.fontStyle, Label::FontStyle::BoldAndItalic);
  EXPECT_EQ(l.overflow, Label::Overflow::ClampContent);
  EXPECT_EQ(l.effectDistance, glm::vec2(3, 1));
  EXPECT_EQ(l.color, (Color{0.5f, 0.25f, 0, 1}));
  EXPECT_EQ(l.gradientTop, (Color{0, 0, 1, 1}));
  EXPECT_FALSE(l.supportEncoding);
  // The template does not mention this field, so it keeps its default.
  EXPECT_EQ(l.modifier, Label::Modifier::None);
  // Font style 3 was accepted above, so 4 is the first number past the end; a colour of two
  // numbers is refused as well.
  for (const char* bad : {R"("alignment": "Middle")", R"("fontStyle": 4)", R"("color": [1, 0])"}) {
    EXPECT_FALSE(engine::ReadTemplate(std::string(R"({"name": "L", "components": [{"type": "UILabel", )") + bad + "}]}",
                                      error))
        << bad;
  }
  // A style copies the look a style list promises: font style, alignment, effect distance too.
  auto* mine = Object("M")->AddComponent<Label>();
  mine->ApplyStyle(l);
  EXPECT_EQ(mine->fontStyle, Label::FontStyle::BoldAndItalic);
  EXPECT_EQ(mine->alignment, Label::Alignment::Right);
  EXPECT_EQ(mine->overflow, Label::Overflow::ClampContent);
  EXPECT_EQ(mine->effectDistance, glm::vec2(3, 1));
  // The source label says "hi", yet the text stays empty.
  EXPECT_EQ(mine->text, "");
}

TEST_F(WidgetsTest, GridAndTableRepositionActiveChildren) {
  engine::GameObject* g = Object("Grid");
  auto* grid = g->AddComponent<Grid>();
  grid->cellWidth = 10, grid->cellHeight = 20, grid->maxPerLine = 2;
  for (int i = 0; i < 4; ++i) Object("c", g);
  // An inactive child takes no cell. Child 2 therefore moves up to the second cell, (10, 0), and
  // child 3 becomes the first of the next line, (0, -20).
  g->transform().GetChild(1)->gameObject().SetActive(false);
  grid->Reposition();
  auto at = [&](engine::GameObject* o, int i) { return glm::vec2(o->transform().GetChild(i)->localPosition()); };
  EXPECT_EQ(at(g, 0), glm::vec2(0, 0));
  EXPECT_EQ(at(g, 2), glm::vec2(10, 0));
  EXPECT_EQ(at(g, 3), glm::vec2(0, -20));

  engine::GameObject* t = Object("Table");
  auto* table = t->AddComponent<Table>();
  table->columns = 2;
  const int widths[] = {30, 50, 10};
  for (int w : widths) {
    auto* widget = Object("c", t)->AddComponent<Widget>();
    widget->width = w, widget->height = w;
  }
  // Cells are sized by their contents: the second starts after the first one's width of 30, and
  // the second row lies below the tallest widget of the first, at -50.
  table->Reposition();
  EXPECT_EQ(at(t, 1), glm::vec2(30, 0));
  EXPECT_EQ(at(t, 2), glm::vec2(0, -50));
}

TEST_F(WidgetsTest, TouchGoesToTheTopmostActiveCollider) {
  engine::GameObject* root = Object("Root");
  int clicks[2] = {0, 0};
  std::vector<bool> presses;
  // Both boxes lie at the same place and differ only in depth, 0 against 10, so depth alone
  // decides who is hit.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* b = Object(i ? "top" : "low", root);
    b->AddComponent<BoxCollider>();
    b->AddComponent<Widget>()->depth = i * 10;
    auto* l = b->AddComponent<EventListener>();
    l->onClick = [&clicks, i](engine::GameObject*) { ++clicks[i]; };
    l->onPress = [&presses](engine::GameObject*, bool p) { presses.push_back(p); };
  }
  EXPECT_EQ(Touches::Tap(*root, {10, 10, 0})->name(), "top");
  // Compared before the next tap, which would add another down and up to the shared list.
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
  root->transform().Find("top")->gameObject().SetActive(false);
  EXPECT_EQ(Touches::Tap(*root, {10, 10, 0})->name(), "low");
  EXPECT_EQ(Touches::Tap(*root, {80, 0, 0}), nullptr);  // outside both boxes
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[1], 1);
}

TEST_F(WidgetsTest, TweenPlaysBothWaysAndReportsEachEnd) {
  engine::GameObject* o = Object("T");
  auto* w = o->AddComponent<Widget>();
  auto* tw = o->AddComponent<Tween>();
  tw->kind = Tween::Kind::Alpha;
  tw->from = glm::vec3(0), tw->to = glm::vec3(1);
  tw->duration = 0.5f;
  int finished = 0;
  tw->onFinished = [&] { ++finished; };
  tw->ResetToBeginning();
  tw->PlayForward();
  engine_->RunFor(0.25f);
  // Half of the 0.5 s gives alpha 0.5; the tolerance of 0.07 equals 0.035 s of play, which leaves
  // room for time advancing in whole frames.
  EXPECT_NEAR(w->alpha(), 0.5f, 0.07f);
  // Runs to 0.75 s in total, past the end: alpha must stop at exactly 1 and the end be reported
  // once, not on every later frame.
  engine_->RunFor(0.5f);
  EXPECT_EQ(w->alpha(), 1.0f);
  EXPECT_EQ(finished, 1);
  // Goes back from 1 to 0 and reports its end through the same callback, hence the count of 2.
  tw->PlayReverse();
  engine_->RunFor(1);
  EXPECT_EQ(w->alpha(), 0.0f);
  EXPECT_EQ(finished, 2);
}

TEST_F(WidgetsTest, ScrollViewMovesAlongItsAxisAndGlides) {
  engine::GameObject* v = Object("View");
  auto* view = v->AddComponent<ScrollView>();
  engine::GameObject* content = Object("Content", v);
  view->contentLength = 100;
  bool bottom = false;
  view->onBottomDrag = [&] { bottom = true; };
  // The view scrolls vertically by default, so the 30 in x is dropped; 50 of the content length of
  // 100 gives the fraction 0.5.
  view->MoveRelative({30, 50});
  EXPECT_EQ(glm::vec2(content->transform().localPosition()), glm::vec2(0, 50));
  EXPECT_FLOAT_EQ(view->ScrollFraction(), 0.5f);
  // Letting go halfway does not count as reaching the bottom; the same call at 100 further down
  // does.
  view->Release();
  EXPECT_FALSE(bottom);
  view->MoveTo({0, 100}, 10);
  engine_->RunFor(2);
  EXPECT_FALSE(view->isGliding());
  EXPECT_EQ(glm::vec2(content->transform().localPosition()), glm::vec2(0, 100));
  view->Release();
  EXPECT_TRUE(bottom);
  // A stopped view ignores movement: the fraction stays 1, where a move of -50 would have brought
  // it to 0.5.
  view->stopped = true;
  view->MoveRelative({0, -50});
  EXPECT_FLOAT_EQ(view->ScrollFraction(), 1.0f);
}

TEST_F(WidgetsTest, InputCutsToItsCharacterLimit) {
  auto* in = Object("I")->AddComponent<Input>();
  in->characterLimit = 3;
  int changes = 0;
  in->onChange = [&](const std::string&) { ++changes; };
  // The limit counts characters, not bytes: "a", "b" and one three-byte character make 3, so "cd"
  // is cut. The literal is split because "c" and "d" are hex digits and would otherwise be read as
  // part of the escape before them.
  in->SetValue("ab\xE4\xBD\xA0" "cd");
  EXPECT_EQ(in->value, "ab\xE4\xBD\xA0");
  // Setting the value it already holds is no change, so the callback count stays at 1.
  in->SetValue("ab\xE4\xBD\xA0");
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace toolkit
