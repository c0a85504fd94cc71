// The texture swap component and the game manager's asset services.
#include "resources/change_texture.h"

#include "../core/table_rows.h"
#include "config/rows/item_tables.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "engine/camera.h"
#include "resource_fixture.h"
#include "resources/game_asset_services.h"
#include "resources/texture_factory.h"

namespace resources::testing {
namespace {

// The swap component sits on the same object as the texture widget it changes. The pointers are
// plain views of engine objects and are not deleted here, while the cache is the shared instance,
// so its counts include each load a case makes.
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
  // Grey halves red, green and blue and keeps alpha at 1. Turning it off restores full white.
  swap->SetIsSetGray(true);
  EXPECT_EQ(widget->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  swap->SetIsSetGray(false);
  EXPECT_EQ(widget->color, glm::vec4(1.0f));
  EXPECT_FALSE(swap->texcolor);
}

TEST_F(ChangeTextureTest, SwapsLoadThroughTheCacheAndTheLastLoadWins) {
  // The alternate look renames equipment icons; other names stay.
  core::ChangeGameFlag() = true;
  std::string png, error;
  // Both packs get the same picture, so the two textures can be told apart by name only.
  engine::ReadFileBytes(kPackage / "GUI/texs/character_color.bundle/character_color.png", 1 << 20, png, error);
  PutUpdated("GUI/icon_slow.vessek", {{"icon_slow", engine::AssetType::Texture, png}});
  // The pack's file name is in lower case, while the asset in it and its cache entry keep the
  // spelling equipIcon_s.
  PutUpdated("GUI/equipicon_s.vessek", {{"equipIcon_s", engine::AssetType::Texture, png}});
  swap->ChangeTextureValue("equipIcon");
  swap->ChangeTextureValue("icon_slow");
  // The name is remembered at the call, before a frame has run and so before the texture is there.
  EXPECT_EQ(swap->changeImageName, "icon_slow");
  engine.RunFrames(10, 1.0f / 30);
  ASSERT_TRUE(widget->mainTexture);
  EXPECT_EQ(widget->mainTexture->name(), "icon_slow");  // both loads end in one frame, in order
  // The overtaken load still finished and holds its own reference in the cache.
  EXPECT_EQ(cache.textures.at("equipIcon_s")->count, 1);

  // ReChange shows the remembered image again, taking one more reference.
  widget->mainTexture.reset();
  swap->ReChange();
  engine.RunFrames(2, 1.0f / 30);
  EXPECT_EQ(widget->mainTexture->name(), "icon_slow");
  EXPECT_EQ(cache.textures.at("icon_slow")->count, 2);
  // With no name remembered, ReChange has nothing to show and the widget stays empty.
  swap->changeImageName.clear();
  widget->mainTexture.reset();
  swap->ReChange();
  engine.RunFrames(2, 1.0f / 30);
  EXPECT_EQ(widget->mainTexture, nullptr);
}

TEST_F(ChangeTextureTest, AnItemIdShowsItsIconNotItsName) {
  core::testing::LoadRows<DataTables::ConfigItem>({{{"id", {"10001"}}, {"name", {"Potion"}}, {"icon", {"icon_potion"}}}});
  struct Case {
    int32_t id;
    const char* image;
  } cases[] = {{10001, "icon_potion"}, {10002, ""}, {73001, ""}};
  // The order matters: 10002 has no row and follows an id that set icon_potion, so the empty
  // result shows that an unknown id clears the remembered name instead of keeping the last one.
  for (const auto& c : cases) {
    swap->ChangeTextureValue(c.id);
    EXPECT_EQ(swap->changeImageName, c.image) << c.id;
  }
  core::testing::ClearRows<DataTables::ConfigItem>();
}

TEST_F(ChangeTextureTest, ADestroyedComponentGetsNothingAndAFailedLoadLeavesNoTexture) {
  swap->ChangeTextureValue("icon_sword");
  // Destroyed while its load is still under way. The widget on the same object lives on, so a late
  // assignment would be visible in it.
  engine::DestroyImmediate(swap);
  engine.RunFrames(10, 1.0f / 30);
  EXPECT_EQ(widget->mainTexture, nullptr);
  EXPECT_TRUE(cache.GetTexture("icon_sword"));  // the load itself finished

  auto* other = object->AddComponent<ChangeTexture>();
  widget->mat = std::make_shared<engine::Material>("shared");
  auto shared = widget->mat;
  // No such material can be loaded, and the failure replaces the widget's material with null
  // instead of leaving the old one.
  other->ChangeMatValue("nomat");
  engine.RunFrames(10, 1.0f / 30);
  EXPECT_EQ(widget->mat, nullptr);
  widget->mat = shared;
  // Sets the name directly, so that CheckLoadTex is what starts the load.
  other->changeImageName = "missing_icon";
  other->CheckLoadTex();
  // The copy is made within the call, before a frame has run. Without it, a texture change would
  // reach every widget that uses the shared material.
  EXPECT_NE(widget->mat, shared);  // its own copy
  EXPECT_EQ(widget->mat->name(), "shared");
  engine.RunFrames(10, 1.0f / 30);
  EXPECT_EQ(widget->mainTexture, nullptr);
}

TEST_F(ChangeTextureTest, WorldPointsConvertThroughTheChosenCamera) {
  // A game manager holding the UI camera (woken without network, so it starts nothing more).
  engine.application().SetInternetReachability(engine::NetworkReachability::NotReachable);
  auto camera = [](const char* name, engine::GameObject* parent = nullptr) {
    engine::GameObject* obj = parent ? parent->CreateChild(name) : engine::GameObject::Create(name);
    return obj->AddComponent<engine::Camera>();
  };
  engine::Camera* gui = camera("GUICamera");
  gui->orthographic = true;
  gui->orthographicSize = 2;
  engine::GameObject* rig = engine::GameObject::Create("rig");
  engine::Camera* main = camera("Main", rig);
  main->gameObject().SetTag("MainCamera");
  main->transform().SetPosition({0, 3, -8});
  engine::Camera* move = camera("cameraMove", rig);
  // Another place than the main camera's, so the same world point lands elsewhere on the screen.
  move->transform().SetPosition({4, 1, -5});
  auto gm = std::make_unique<core::GameManager>();
  // Has to be set before the manager is handed to its object, because gm is empty after the move.
  gm->guiCamera = engine::Handle<engine::Camera>(gui);
  engine::GameObject::Create("GameManager")->AddComponent(std::move(gm));

  const glm::vec3 p(2, 4, 6), cam(7, 8, 9), ro(0, 90, 0);
  // Goes from world to viewport with the given camera and from viewport to world with the GUI
  // camera. It reads the camera's pose at the time of the call, so the checks after a placement
  // compare against the moved camera.
  const auto through = [&](const engine::Camera* c) { return gui->ViewportToWorldPoint(c->WorldToViewportPoint(p)); };
  const glm::vec3 byMain = through(main), byMove = through(move);
  // If both cameras gave the same point, the checks below could not tell which one was used.
  ASSERT_NE(byMain, byMove);
  using S = GameAssetServices;
  EXPECT_EQ(S::worldpostoviwepos(p, ""), byMain);
  EXPECT_EQ(S::worldpostoviwepos(p, "PenglaiUI_HomeUI"), byMove);
  EXPECT_EQ(S::worldpostoviwepos(p, "FairylandUI_HomeUI"), byMove);
  // A window name with no camera assigned to it gives the zero vector.
  EXPECT_EQ(S::worldpostoviwepos(p, "BagUI"), glm::vec3(0));
  // The overload that places the camera does not accept this name, although the plain one does. It
  // answers zero, and the next check shows that the camera was not moved.
  EXPECT_EQ(S::worldpostoviwepos(p, cam, ro, "PenglaiUI_HomeUI"), glm::vec3(0));
  EXPECT_EQ(move->transform().position(), glm::vec3(4, 1, -5));
  // The main camera is placed first and taken from its parent; the moving one keeps its parent.
  const glm::vec3 placedMain = S::worldpostoviwepos(p, cam, ro, "");
  EXPECT_EQ(main->transform().parent(), nullptr);
  EXPECT_EQ(main->transform().position(), cam);
  EXPECT_EQ(placedMain, through(main));
  const glm::vec3 placedMove = S::worldpostoviwepos(p, cam, ro, "FairylandUI_HomeUI");
  EXPECT_EQ(move->transform().parent(), &rig->transform());
  EXPECT_EQ(move->transform().position(), cam);
  EXPECT_EQ(placedMove, through(move));
  engine::DestroyImmediate(&move->gameObject());
  // Once its camera is destroyed, a name that worked before gives zero as well.
  EXPECT_EQ(S::worldpostoviwepos(p, "FairylandUI_HomeUI"), glm::vec3(0));
}

TEST_F(ChangeTextureTest, AtlasAssignment) {
  auto* sprite = engine::GameObject::Create("s")->AddComponent<TestSprite>();
  sprite->shownSprite = "old";
  // An empty sprite name assigns the atlas alone and leaves the shown sprite as it is.
  GameAssetServices::AtlasFunc("CommonAtlas", "", sprite);
  engine.RunFrames(5, 1.0f / 30);
  EXPECT_TRUE(engine::AtlasOf(sprite->atlas));
  EXPECT_EQ(sprite->shownSprite, "old");
  // Loaded already: assigned at once, without a frame, with one more reference.
  sprite->atlas.reset();
  GameAssetServices::AtlasFunc("CommonAtlas", "btn_ok", sprite);
  EXPECT_TRUE(sprite->atlas);
  EXPECT_EQ(sprite->shownSprite, "btn_ok");
  // One reference comes from the first load and one from the second assignment, even though the
  // atlas was already there.
  EXPECT_EQ(cache.atlases.at("CommonAtlas")->count, 2);
}

}  // namespace
}  // namespace resources::testing
