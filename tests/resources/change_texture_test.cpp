// The texture swap component and the game manager's asset services.
#include "resources/change_texture.h"

#include "resource_fixture.h"
#include "resources/game_asset_services.h"
#include "resources/texture_factory.h"

namespace resources::testing {
namespace {

class ChangeTextureTest : public ResourceTest {
 protected:
  ChangeTextureTest() {
    object = engine::GameObject::Create("pic");
    widget = object->AddComponent<TestTexture>();
    swap = object->AddComponent<ChangeTexture>();
  }
  engine::GameObject* object;
  TestTexture* widget;
  ChangeTexture* swap;
  TextureFactory& cache = TextureFactory::Instance();
};

TEST_F(ChangeTextureTest, GreyAndBack) {
  swap->SetIsSetGray(true);
  EXPECT_EQ(widget->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  swap->SetIsSetGray(false);
  EXPECT_EQ(widget->color, glm::vec4(1.0f));
  EXPECT_FALSE(swap->texcolor);
}

TEST_F(ChangeTextureTest, SwapsLoadThroughTheCacheAndTheLastLoadWins) {
  GameHost::Instance().iconToChange = [](const std::string& n) { return n == "sword" ? "icon_sword" : n; };
  PutUpdated("GUI/icon_slow.vessek", {{"icon_slow", engine::AssetType::Texture, [] {
                                         std::string b, e;
                                         engine::ReadFileBytes(kPackage / "GUI/texs/character_color.bundle/character_color.png", 1 << 20, b, e);
                                         return b;
                                       }()}});
  swap->ChangeTextureValue("sword");
  swap->ChangeTextureValue("icon_slow");
  EXPECT_EQ(swap->changeImageName, "icon_slow");
  engine.RunFrames(10, 1.0f / 30);
  ASSERT_TRUE(widget->mainTexture);
  EXPECT_EQ(widget->mainTexture->name(), "icon_slow");  // both loads end in one frame, in order
  EXPECT_EQ(cache.textures.at("icon_sword")->count, 1);

  // ReChange shows the remembered image again, taking one more reference.
  widget->mainTexture.reset();
  swap->ReChange();
  engine.RunFrames(2, 1.0f / 30);
  EXPECT_EQ(widget->mainTexture->name(), "icon_slow");
  EXPECT_EQ(cache.textures.at("icon_slow")->count, 2);
  swap->changeImageName.clear();
  widget->mainTexture.reset();
  swap->ReChange();
  engine.RunFrames(2, 1.0f / 30);
  EXPECT_EQ(widget->mainTexture, nullptr);
}

TEST_F(ChangeTextureTest, ADestroyedComponentGetsNothingAndAFailedLoadLeavesNoTexture) {
  swap->ChangeTextureValue("icon_sword");
  engine::DestroyImmediate(swap);
  engine.RunFrames(10, 1.0f / 30);
  EXPECT_EQ(widget->mainTexture, nullptr);
  EXPECT_TRUE(cache.GetTexture("icon_sword"));  // the load itself finished

  auto* other = object->AddComponent<ChangeTexture>();
  widget->mat = std::make_shared<engine::Material>("shared");
  auto shared = widget->mat;
  other->ChangeMatValue("nomat");
  engine.RunFrames(10, 1.0f / 30);
  EXPECT_EQ(widget->mat, nullptr);
  widget->mat = shared;
  other->changeImageName = "missing_icon";
  other->CheckLoadTex();
  EXPECT_NE(widget->mat, shared);  // its own copy
  EXPECT_EQ(widget->mat->name(), "shared");
  engine.RunFrames(10, 1.0f / 30);
  EXPECT_EQ(widget->mainTexture, nullptr);
}

TEST_F(ChangeTextureTest, WorldPointsConvertThroughTheChosenCamera) {
  CameraView main, move, gui;
  glm::vec3 placed(-1.0f);
  bool detached = false;
  main.worldToViewport = [](const glm::vec3& p) { return p * 0.5f; };
  main.place = [&](const glm::vec3& p, const glm::vec3&, bool d) { placed = p, detached = d; };
  move.worldToViewport = [](const glm::vec3& p) { return p + glm::vec3(1.0f); };
  move.place = main.place;
  gui.viewportToWorld = [](const glm::vec3& v) { return v * 10.0f; };
  auto& h = GameAssetServices::hooks();
  h.guiCamera = [&] { return &gui; };
  h.mainCamera = [&] { return &main; };
  h.findCamera = [&](const std::string& n) { return n == "cameraMove" ? &move : nullptr; };
  const glm::vec3 p(2, 4, 6), cam(7, 8, 9), ro(0, 90, 0);
  using S = GameAssetServices;
  EXPECT_EQ(S::worldpostoviwepos(p, ""), glm::vec3(10, 20, 30));
  EXPECT_EQ(S::worldpostoviwepos(p, "PenglaiUI_HomeUI"), glm::vec3(30, 50, 70));
  EXPECT_EQ(S::worldpostoviwepos(p, "FairylandUI_HomeUI"), glm::vec3(30, 50, 70));
  EXPECT_EQ(S::worldpostoviwepos(p, "BagUI"), glm::vec3(0));
  EXPECT_EQ(S::worldpostoviwepos(p, cam, ro, "PenglaiUI_HomeUI"), glm::vec3(0));
  EXPECT_EQ(S::worldpostoviwepos(p, cam, ro, ""), glm::vec3(10, 20, 30));
  EXPECT_TRUE(detached);
  EXPECT_EQ(S::worldpostoviwepos(p, cam, ro, "FairylandUI_HomeUI"), glm::vec3(30, 50, 70));
  EXPECT_FALSE(detached);
  EXPECT_EQ(placed, cam);
  h.findCamera = nullptr;
  EXPECT_EQ(S::worldpostoviwepos(p, "FairylandUI_HomeUI"), glm::vec3(0));
}

TEST_F(ChangeTextureTest, AtlasAssignment) {
  auto* sprite = engine::GameObject::Create("s")->AddComponent<TestSprite>();
  sprite->shownSprite = "old";
  GameAssetServices::AtlasFunc("CommonAtlas", "", sprite);
  engine.RunFrames(5, 1.0f / 30);
  EXPECT_TRUE(engine::AtlasOf(sprite->atlas));
  EXPECT_EQ(sprite->shownSprite, "old");
  // Loaded already: assigned at once, without a frame, with one more reference.
  sprite->atlas.reset();
  GameAssetServices::AtlasFunc("CommonAtlas", "btn_ok", sprite);
  EXPECT_TRUE(sprite->atlas);
  EXPECT_EQ(sprite->shownSprite, "btn_ok");
  EXPECT_EQ(cache.atlases.at("CommonAtlas")->count, 2);
}

}  // namespace
}  // namespace resources::testing
