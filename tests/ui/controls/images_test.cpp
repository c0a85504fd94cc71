/*
 * Drives the picture, progress bar, sprite, panel, sound and clearing container controls through
 * loading from layout keys, changes, saving and return to the pool. The asset functions are
 * replaced by lambdas that read `held_`, and a texture load stays pending until FinishLoads ends
 * it. A test can therefore look at a picture before, during and after its load, and choose whether
 * the load succeeds.
 */
#include "ui/controls/images.h"

#include <set>

#include "config/rows/item_tables.h"
#include "controls_fixture.h"
#include "engine/rendering.h"

namespace ui {
namespace {

class ImagesTest : public testing::ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    testing::FakeAssets& s = *assets_;
    // The lambdas read `held_` at each call, so a test changes what the cache holds just by
    // inserting a name.
    s.textureHeld = [this](const std::string& n) { return held_.count(n) > 0; };
    // Packed textures live in the same set under a "packed:" prefix, so a name held as one kind is
    // not held as the other.
    s.packedHeld = [this](const std::string& n) { return held_.count("packed:" + n) > 0; };
    // The empty name passes although it is not in the set, as it stands for no picture.
    s.checkImage = [this](const std::string& n) { return n.empty() || held_.count(n) > 0; };
    s.loadTexture = [this](const std::string& n) {
      auto op = std::make_shared<DataLoad>();
      // The operation is returned unfinished; keeping a second pointer to it lets FinishLoads
      // complete it later.
      loads_.push_back({n, op});
      return op;
    };
    engine_->rendering().AddShader("Unlit/Transparent");
    s.audioClipHeld = [](const std::string& n) { return n == "battle"; };
  }
  // Ends the pending loads; `ok` decides whether the cache then holds the picture.
  void FinishLoads(bool ok) {
    for (auto& [name, op] : loads_) {
      // The name goes in before the operation is marked done, so a routine that wakes up already
      // finds the picture.
      if (ok) held_.insert(name);
      op->done = true;
    }
    // Cleared before the frame runs, so a load that a woken routine starts is kept for the next
    // call.
    loads_.clear();
    Frame();
  }
  std::set<std::string> held_{"icon_a"};
  std::vector<std::pair<std::string, std::shared_ptr<DataLoad>>> loads_;
};

TEST_F(ImagesTest, ImageKeysAndPictureChanges) {
  struct Case {
    bool packed, move1, move2;
    std::string shader;
    glm::vec4 uv;
  };
  // MOVE1 is the offset and MOVE2 the size of the shown part, and they count only together: with
  // both, the rectangle is (0.5, 0, 0.5, 1); with one, the whole picture is shown. A packed
  // picture takes a material and ignores the shader name.
  const Case cases[] = {
      {false, true, true, "Unlit/Transparent", {0.5f, 0, 0.5f, 1}},
      {false, true, false, "Unlit/Transparent", {0, 0, 1, 1}},
      {true, false, true, "", {0, 0, 1, 1}},
  };
  held_.insert("packed:pack1");
  for (const Case& c : cases) {
    engine::GameObject* obj = manager_->GetFromPool(GUIType::GUI_IMAGE);
    auto* img = obj->GetComponent<GUIImage>();
    // Stands for what an earlier user of the pooled object left behind; OnLoad has to replace it
    // in both kinds.
    img->texture->mainTexture = "old";
    CtrlInfo n = Node("I", GUIType::GUI_IMAGE);
    // The width is cut, not rounded: 64.9 becomes 64.
    n.size = {64.9f, 32};
    n.Put(KeyType::PACKEDTEX, c.packed);
    n.Put(KeyType::IMAGE, c.packed ? "pack1" : "icon_a");
    n.Put(KeyType::TEXT, "Unlit/Transparent");
    if (c.move1) n.Put(KeyType::MOVE1, glm::vec2(0.5f, 0));
    if (c.move2) n.Put(KeyType::MOVE2, glm::vec2(0.5f, 1));
    img->OnLoad(n, obj);
    EXPECT_EQ(img->texture->uvRect, c.uv);
    EXPECT_EQ(img->texture->shader, c.shader);
    EXPECT_EQ(img->texture->mainTexture, c.packed ? "" : "icon_a");
    EXPECT_EQ(img->texture->materialName, c.packed ? "pack1" : "");
    EXPECT_EQ(img->texture->width, 64);
    manager_->PutToPool(GUIType::GUI_IMAGE, *obj);
  }

  GUIForm* form = Open({Node("Img", GUIType::GUI_IMAGE)},
                       [](CtrlInfo& f) { Bind(f, "img", LuaValType::GUIIMAGE, "Img"); });
  auto* img = Find<GUIImage>(form, "Img");
  ASSERT_TRUE(img);
  img->ReChange();  // never given a picture: nothing
  EXPECT_TRUE(loads_.empty());
  Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject(); w.img:ChangeTextureValue('icon_a')");
  EXPECT_EQ(img->texture->mainTexture, "icon_a");  // held: during the call
  img->ChangeTextureValue("");
  EXPECT_EQ(img->texture->mainTexture, "");
  img->ChangeTextureValue("icon_b");
  EXPECT_EQ(img->texture->mainTexture, "");  // the old picture stays while loading
  FinishLoads(true);
  EXPECT_EQ(img->texture->mainTexture, "icon_b");
  img->ChangeTextureValue("icon_c");
  // The load ends without a picture, so the texture becomes empty and does not keep icon_b.
  FinishLoads(false);
  EXPECT_EQ(img->texture->mainTexture, "");
  // By item id: the item's icon, not its display name.
  core::testing::LoadRows<DataTables::ConfigItem>({{{"id", {"10001"}}, {"name", {"Potion"}}, {"icon", {"icon_potion"}}}});
  // A number from the script is taken as an item id, a string as a picture name.
  Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject(); w.img:ChangeTextureValue(10001)");
  EXPECT_EQ(img->changeImageName, "icon_potion");
  FinishLoads(true);
  core::testing::ClearRows<DataTables::ConfigItem>();
  // A routine whose image was destroyed sets nothing.
  img->ChangeTextureValue("icon_d");
  // The load of icon_d is still pending here. The step passes when the frame after it ends without
  // touching the destroyed image.
  engine::DestroyImmediate(&img->gameObject());
  FinishLoads(true);
}

TEST_F(ImagesTest, PlanSpriteAndPanel) {
  engine::GameObject* obj = manager_->GetFromPool(GUIType::GUI_PLAN);
  auto* plan = obj->GetComponent<GUIPlan>();
  ASSERT_TRUE(plan && plan->filledSprite && plan->bgSprite);
  EXPECT_EQ(plan->filledSprite->gameObject().name(), "plan");
  // Only the upper end is limited: 1.5 becomes 1, while -0.5 goes through as it is.
  for (auto [in, out] : {std::pair{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, -0.5f}}) {
    plan->ChangePlan(in);
    EXPECT_EQ(plan->filledSprite->transform().localScale().x, out) << in;
  }

  CtrlInfo sprite = Node("S", GUIType::GUI_SPRITE);
  sprite.Put(KeyType::UIATLASNAME, "common");
  sprite.Put(KeyType::UISPRITENAME, "frame");
  sprite.Put(KeyType::UISPRITETYPE, 1);
  sprite.Put(KeyType::UISPRITEPIVOT, 0);
  sprite.Put(KeyType::UISPRITETYPE1, 3);
  // With the gradient off, the top colour below is neither applied nor written back on saving.
  sprite.Put(KeyType::APPLYGRA, false);
  sprite.Put(KeyType::COLORGRATOP, glm::vec4(1, 0, 0, 1));
  sprite.pos = {30, 40, 0};
  CtrlInfo panel = Node("P", GUIType::GUI_PANEL);
  panel.Put(KeyType::CLIPTYPE, 3);
  // MOVE gives the first two numbers of the clip region and MOVE1 the last two, here (5, 6, 300,
  // 200).
  panel.Put(KeyType::MOVE, glm::vec2(5, 6));
  panel.Put(KeyType::MOVE1, glm::vec2(300, 200));
  panel.Put(KeyType::INDEX1, 4);
  GUIForm* form = Open({sprite, panel, Node("Bar", GUIType::GUI_PLAN)});
  auto* s = Find<GUISprite>(form, "S");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->sprite->type, toolkit::Sprite::Type::Filled);  // the second type key wins
  EXPECT_EQ(s->sprite->pivot, toolkit::Pivot::TopLeft);
  EXPECT_EQ(s->transform().localPosition(), glm::vec3(30, 40, 0));  // the plain store
  EXPECT_EQ(s->sprite->gradientTop, toolkit::Color{});  // gradient off: top colour not read
  EXPECT_FALSE(SaveNode(*s).Has(KeyType::COLORGRATOP));
  auto* p = Find<GUIPanel>(form, "P");
  EXPECT_EQ(p->panel->clipRegion, glm::vec4(5, 6, 300, 200));
  EXPECT_EQ(p->panel->sortingOrder, 4);
  CtrlInfo saved = SaveNode(*p);
  EXPECT_EQ(saved.Get(KeyType::MOVE1).valVec, glm::vec2(300, 200));
  EXPECT_EQ(Find<GUIPlan>(form, "Bar")->filledSprite->transform().localScale().x, 0.0f);  // starts empty
  manager_->CloseWindow("W", true);
  // The panel is read after its window closed: its sorting order must be back at 0, or the next
  // user of the pooled panel would inherit the 4.
  EXPECT_EQ(p->panel->sortingOrder, 0);
}

TEST_F(ImagesTest, SoundAndClearingContainer) {
  CtrlInfo sound = Node("Snd", GUIType::GUI_SOUND);
  sound.Put(KeyType::TEXT, "win");
  CtrlInfo box = Node("Box", GUIType::GUI_ClearChild, {Node("A", GUIType::GUI_STATIC), Node("B", GUIType::GUI_STATIC)});
  CtrlInfo mute = Node("Mute", GUIType::GUI_SOUND);
  mute.Put(KeyType::TEXT, "noSuchSound");
  GUIForm* form = Open({sound, box, mute});
  auto* snd = Find<GUISound>(form, "Snd");
  ASSERT_TRUE(snd);
  // A name from the layout gets the "Sound/" prefix, while PlayMusicClip below uses its name
  // unchanged.
  EXPECT_EQ(snd->audio->clip, "Sound/win");
  EXPECT_EQ(Find<GUISound>(form, "Mute")->audio->clip, "");
  snd->PlaySound();
  EXPECT_EQ(snd->audio->plays, 1);
  snd->PlayMusicClip("battle");
  EXPECT_EQ(snd->audio->clip, "battle");
  EXPECT_EQ(snd->audio->plays, 2);
  // With sound off neither call plays, so the count stays at 2.
  soundOn_ = false;
  snd->PlaySound();
  snd->PlayMusicClip("battle");
  EXPECT_EQ(snd->audio->plays, 2);
  std::vector<GUILoadInfo> preloads;
  CtrlInfo saved = snd->OnSave(&form->gameObject(), preloads);
  // Saving writes the clip set last, not the one from the layout, and lists it once for
  // preloading.
  EXPECT_EQ(saved.Get(KeyType::TEXT).valStr, "battle");
  ASSERT_EQ(preloads.size(), 1u);
  EXPECT_EQ(preloads[0].type, GUIResType::SOUND);

  auto* holder = Find<GUIClearChild>(form, "Box");
  engine::Handle<engine::GameObject> own(holder->gameObject().CreateChild("scriptMade"));
  // Counted beforehand because the pool may already hold labels. Clearing returns the two layout
  // labels to it, while the child made by hand does not come from the pool and is destroyed.
  size_t labels = manager_->pool->slot(static_cast<int>(GUIType::GUI_STATIC))->waiting();
  holder->OnClear();
  Frame();
  EXPECT_FALSE(own);
  EXPECT_EQ(manager_->pool->slot(static_cast<int>(GUIType::GUI_STATIC))->waiting(), labels + 2);
}

}  // namespace
}  // namespace ui
