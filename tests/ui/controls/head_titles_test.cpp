/*
 * Loads titles by id and checks what the head shows: text, badge sprite, still or animated, and
 * label style. A title id picks a ConfigTitle row; the row picks the text, an atlas from the
 * TextureFactory cache and a style from the static HeadTitle::TitleColor. The fixture fills the
 * rows, the cache and the styles before a title is loaded, since loadTitle reads them during the
 * call. Two tests replace the hand-wired parts with JSON templates, and the last one checks how
 * namefollow carries a world position from the main camera into the UI camera.
 */
#include "ui/controls/head_titles.h"

#include <fstream>
#include <sstream>

#include "config/rows/social_tables.h"
#include "controls_fixture.h"
#include "engine/object_template.h"
#include "resources/texture_factory.h"

namespace ui {
namespace {

using resources::TextureFactory;
using testing::ControlFixture;

class HeadTitlesTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    // The restype column picks the kind of badge. Row 1 is a still sprite in the shared "title"
    // atlas; rows 2 and 3 name a whole atlas to play, row 3 without text. Row 4 names an atlas
    // that SetUp does not put in the cache.
    core::testing::LoadRows<DataTables::ConfigTitle>({
        {{"id", {"1"}}, {"name", {"勇者"}}, {"labtype", {"1"}}, {"restype", {"1"}}, {"bgIcon", {"badge_gold"}}},
        {{"id", {"2"}}, {"name", {"王者"}}, {"labtype", {"0"}}, {"restype", {"2"}}, {"bgIcon", {"flames"}}},
        {{"id", {"3"}}, {"name", {"隐者"}}, {"labtype", {"0"}}, {"restype", {"4"}}, {"bgIcon", {"flames"}}},
        {{"id", {"4"}}, {"name", {"失落"}}, {"restype", {"0"}}, {"bgIcon", {"nowhere"}}},
    });
    AddAtlas("title", {{"badge_gold", {0, 0, 64, 32}}});
    // Two frames are the fewest that let a test see the animation both advance and wrap around.
    AddAtlas("flames", {{"f1", {0, 0, 40, 40}}, {"f2", {40, 0, 40, 40}}});
    engine::GameObject* obj = engine::GameObject::Create("PlayerTitle");
    title_ = obj->AddComponent<HeadTitle>();
    title_->name = obj->CreateChild("name")->AddComponent<toolkit::Label>();
    title_->titleName = obj->CreateChild("titleName")->AddComponent<toolkit::Label>();
    engine::GameObject* spr = obj->CreateChild("titleSpr");
    title_->titleSpr = spr->AddComponent<toolkit::Sprite>();
    frames_ = spr->AddComponent<toolkit::SpriteAnimation>();
    // The title styles: the second copies a red look.
    engine::GameObject* styles = engine::GameObject::Create("TitleColor");
    auto* mgr = styles->AddComponent<FontColorManager>();
    // The red value equals the index, so the colour on a title tells which style was copied.
    // Labtype 1 takes Labs[1], which is red 1; index 0 would give red 0.
    for (int i = 0; i < 2; ++i) {
      auto* l = styles->CreateChild("s" + std::to_string(i))->AddComponent<toolkit::Label>();
      l->color = {static_cast<float>(i), 0, 0, 1};
      l->fontSize = 30;
      mgr->Labs.push_back({"s", engine::Handle<toolkit::Label>(l), {}});
    }
    HeadTitle::TitleColor = mgr;
  }
  void TearDown() override {
    // TitleColor is static and outlives the fixture, so it is emptied here, or the next test would
    // start with a manager from this one.
    HeadTitle::TitleColor = {};
    core::testing::ClearRows<DataTables::ConfigTitle>();
    ControlFixture::TearDown();
  }
  // Puts an atlas into the cache already marked as loaded, so loadTitle finds it and needs no
  // frame to wait for it. The template root is moved into the asset, which owns it from then on.
  static void AddAtlas(const std::string& name, std::map<std::string, engine::SpriteRect, std::less<>> sprites) {
    auto root = engine::GameObject::CreateTemplate(name);
    root->AddComponent<engine::SpriteAtlas>()->sprites = std::move(sprites);
    auto entry = std::make_shared<TextureFactory::CachedAtlas>();
    entry->asset = std::make_shared<engine::TemplateAsset>(name, engine::AssetType::Atlas, std::move(root));
    entry->state = resources::kLoaded;
    TextureFactory::Instance().atlases[name] = entry;
  }
  // Sums up the title in one string so that a case compares text, sprite, animation and size
  // together. Only the titleName object decides "hidden"; whatever text or sprite is left behind
  // it is then not reported.
  std::string Shown() {
    toolkit::Label& t = *title_->titleName;
    toolkit::Sprite& s = *title_->titleSpr;
    if (!t.gameObject().activeSelf()) return "hidden";
    return "'" + t.text + "' " + s.atlasName + "/" + s.spriteName + (frames_->enabled() ? " animated" : " still") +
           " " + std::to_string(s.width) + "x" + std::to_string(s.height);
  }

  HeadTitle* title_ = nullptr;
  toolkit::SpriteAnimation* frames_ = nullptr;
};

TEST_F(HeadTitlesTest, TitlesByKindAndHiding) {
  title_->name->text = "Ann";
  struct Case {
    int id;
    std::string shown;
  };
  // The cases run in order on one title, so each also checks the change from the one before: id 2
  // after id 0 must bring back a hidden title, and id 99 must hide a visible one.
  const Case cases[] = {
      {1, "'勇者' title/badge_gold still 64x32"},
      {2, "'王者' flames/f1 animated 40x40"},
      {3, "'' flames/f1 animated 40x40"},  // from kind 3 on: no text, the animated badge only
      {0, "hidden"},
      {2, "'王者' flames/f1 animated 40x40"},
      {99, "hidden"},  // no row
  };
  for (const Case& c : cases) {
    title_->loadTitle(c.id);  // held atlases: the badge is ready at once
    EXPECT_EQ(Shown(), c.shown) << c.id;
    EXPECT_EQ(title_->name->text, "Ann") << c.id;
  }
  title_->loadTitle(1);
  EXPECT_EQ(title_->titleName->color, (toolkit::Color{1, 0, 0, 1}));  // style 1 of the title styles
  EXPECT_EQ(title_->titleName->fontSize, 30);
  // Loading starts the badge at f1. With two frames in the atlas, the first Frame shows f2 and the
  // second wraps to f1.
  title_->loadTitle(2);
  Frame();  // the badge plays over its atlas, a frame each 1/30 s
  EXPECT_EQ(title_->titleSpr->spriteName, "f2");
  Frame();
  EXPECT_EQ(title_->titleSpr->spriteName, "f1");

  // A badge whose atlas cannot be loaded keeps its text and shows no atlas.
  title_->loadTitle(4);
  // The load has to fail first, which takes some frames. The title before this one was the
  // animated id 2, so the empty atlas and frame list also show that its badge was removed.
  Frame(10);
  EXPECT_EQ(title_->titleName->text, "失落");
  EXPECT_EQ(title_->titleSpr->atlas, nullptr);
  EXPECT_TRUE(frames_->frames.empty());
}

// A package's title template names no widgets: the title finds them by their objects' names.
TEST_F(HeadTitlesTest, ATitleTemplateOfAPackageFindsItsWidgetsByName) {
  std::string error;
  std::unique_ptr<engine::GameObject> tmpl = engine::ReadTemplate(R"({"name": "NpcTitle",
    "components": [{"type": "HeadTitle"}],
    "children": [{"name": "name", "components": [{"type": "UILabel"}]},
                 {"name": "titleName", "components": [{"type": "UILabel"}]},
                 {"name": "titleSpr", "components": [{"type": "UISprite"},
                                                     {"type": "UISpriteAnimation", "framesPerSecond": 30}]}]})",
                                                                  error);
  ASSERT_TRUE(tmpl) << error;
  engine::GameObject* copy = engine::Instantiate(*tmpl);
  auto* title = copy->GetComponent<HeadTitle>();
  ASSERT_TRUE(title && title->name && title->titleName && title->titleSpr);
  // Compares addresses: the sprite must be the one inside this copy, not the one in the template
  // it was made from.
  EXPECT_EQ(&title->titleSpr->gameObject(), &copy->transform().FindChild("titleSpr")->gameObject());
  // A label with an unrelated name, which loading a title must leave empty.
  engine::GameObject* other = copy->CreateChild("other");
  engine::Handle<toolkit::Label> own(other->AddComponent<toolkit::Label>());
  title->loadTitle(2);
  EXPECT_EQ(title->titleName->text, "王者");
  EXPECT_EQ(title->titleSpr->atlasName, "flames");
  EXPECT_EQ(own->text, "");
}

// The package's "TitleColor" template lists its styles by their labels' paths; a title of label
// type 1 takes the whole look of the second style, sized to its text, and keeps its own text.
TEST_F(HeadTitlesTest, TitleStylesOfThePackageTemplateCopyTheirWholeLook) {
  // The path starts at the source directory set at build time, so the test does not depend on the
  // working directory.
  std::ifstream in(std::string(RPG_SOURCE_DIR) + "/samples/package/Prefabs/titlecolor.bundle/titlecolor.json");
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::unique_ptr<engine::GameObject> styles = engine::ReadTemplate(text.str(), error);
  ASSERT_TRUE(styles) << error;
  // Replaces the manager from SetUp. The local `styles` pointer owns the new one.
  HeadTitle::TitleColor = styles->GetComponent<FontColorManager>();
  ASSERT_TRUE(HeadTitle::TitleColor);
  EXPECT_EQ(HeadTitle::TitleColor->Labs.size(), 3u);
  EXPECT_EQ(HeadTitle::TitleColor->Labs[1].ColorName, "gold");
  title_->loadTitle(1);
  using L = toolkit::Label;
  // Style counts from 1 while Labs counts from 0, so Style(2) is Labs[1], the "gold" entry that
  // labtype 1 selects.
  const L& base = *HeadTitle::TitleColor->Style(2);
  const L& lab = *title_->titleName;
  EXPECT_EQ(&base.gameObject(), &styles->transform().FindChild("gold")->gameObject());
  EXPECT_EQ(lab.modifier, L::Modifier::ToUppercase);
  EXPECT_EQ(lab.overflow, L::Overflow::ResizeFreely);
  EXPECT_EQ(lab.alignment, L::Alignment::Center);
  EXPECT_EQ(lab.keepAspectRatio, L::AspectRatio::BasedOnWidth);
  EXPECT_EQ(lab.effectStyle, 1);
  EXPECT_EQ(lab.effectColor, (toolkit::Color{0.3f, 0.1f, 0, 1}));
  EXPECT_TRUE(lab.useFloatSpacing);
  EXPECT_EQ(glm::vec2(lab.floatSpacingX, lab.floatSpacingY), glm::vec2(1.5f, 0.5f));
  EXPECT_EQ(glm::ivec2(lab.spacingX, lab.spacingY), glm::ivec2(2, 1));
  EXPECT_FALSE(lab.supportEncoding);
  EXPECT_EQ(lab.effectDistance, glm::vec2(2, 2));
  EXPECT_EQ(lab.fontStyle, L::FontStyle::Bold);
  EXPECT_EQ(lab.fontSize, 24);
  EXPECT_EQ(lab.color, (toolkit::Color{1, 0.85f, 0.3f, 1}));
  EXPECT_TRUE(lab.gradient);
  EXPECT_EQ(lab.gradientBottom, (toolkit::Color{0.9f, 0.5f, 0.1f, 1}));
  EXPECT_EQ(lab.gradientTop, (toolkit::Color{1, 1, 0.7f, 1}));
  EXPECT_EQ(lab.text, "勇者");
  // Sized when the look is copied, before the title's own text is set.
  EXPECT_EQ(glm::ivec2(lab.width, lab.height), glm::ivec2(0, 0));
  // There are three styles, so 4 is past the end and gives null.
  EXPECT_EQ(HeadTitle::TitleColor->Style(4), nullptr);
  // Emptied before `styles` goes out of scope and destroys the manager.
  HeadTitle::TitleColor = {};
}

TEST_F(HeadTitlesTest, NameTagFollowsItsObjectThroughBothCameras) {
  engine::GameObject* mainObj = engine::GameObject::Create("Main");
  mainObj->SetTag("MainCamera");
  mainObj->transform().SetPosition({0, 0, -10});
  auto* main = mainObj->AddComponent<engine::Camera>();
  // At a distance of 10 the view reaches from -10 to 10 both ways, as the tangent of 45 degrees is
  // 1.
  main->fieldOfView = 90;  // half the view is as wide as it is far
  main->aspect = 1;
  engine::GameObject* guiObj = engine::GameObject::Create("UICamera");
  guiObj->SetTag("GuiCamera");
  guiObj->transform().SetPosition({100, 0, 0});
  auto* gui = guiObj->AddComponent<engine::Camera>();
  gui->orthographic = true;
  // Half the height of the view: the UI camera sees 2 units up and down, and with aspect 1 also 2
  // to each side of x = 100.
  gui->orthographicSize = 2;
  gui->aspect = 1;

  engine::GameObject* npc = engine::GameObject::Create("Npc");
  npc->transform().SetPosition({5, -1, 0});
  // The object is turned so that the rotation check below shows the tag does not turn with its
  // parent.
  npc->transform().SetEulerAngles({0, 45, 0});
  engine::GameObject* tag = npc->CreateChild("tag");
  npc->AddComponent<namefollow>();
  Frame();
  // (5, 0, 0) is three quarters across the main view at 10 units: the same place in the UI view.
  EXPECT_NEAR(glm::distance(tag->transform().position(), glm::vec3(101, 0, 10)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(tag->transform().eulerAngles(), glm::vec3(0, 0, 0)), 0, 1e-3f);
  npc->transform().SetPosition({-5, 9, 0});
  Frame();
  // The followed point lies one unit above the object, here (-5, 10, 0). That is a quarter across
  // and at the top edge: x = 100 - 2 + 0.25 * 4 = 99 and y = 2. The depth of 10 is kept as z.
  EXPECT_NEAR(glm::distance(tag->transform().position(), glm::vec3(99, 2, 10)), 0, 1e-4f);
  glm::vec3 p{3, 4, 5};
  EXPECT_NEAR(glm::distance(main->ViewportToWorldPoint(main->WorldToViewportPoint(p)), p), 0, 1e-4f);

  // Without a UI camera the tag stays put.
  engine::DestroyImmediate(guiObj);
  engine::GameObject* lone = engine::GameObject::Create("Lone");
  engine::GameObject* loneTag = lone->CreateChild("tag");
  loneTag->transform().SetLocalPosition({1, 2, 3});
  lone->AddComponent<namefollow>();
  Frame();
  EXPECT_EQ(loneTag->transform().localPosition(), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace ui
