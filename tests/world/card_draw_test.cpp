/*
 * Checks a card-drawing scene piece by piece on stepped frames: the face a card shows, strips that
 * scroll and jump back, and a camera that moves between two stops. The fixture first fills the
 * texture cache with ready entries, so a face's name can be read back from the card's material.
 * Tests then set public fields or the session's CardIndex, call a component and step at least one
 * frame before they read a face or a colour. The camera stops are read straight after the call,
 * without a frame.
 */
#include "world/card_draw.h"

#include "special_ui_state_fixture.h"

namespace world::testing {
namespace {

class CardDrawTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    for (const char* set : {"d", "z", "g"})
      for (int i = 1; i <= 7; ++i) {
        const std::string name = std::string("texs/") + set + std::to_string(i);
        auto entry = std::make_shared<resources::TextureFactory::CachedTex>();
        entry->asset = std::make_shared<engine::Texture>(name, 1, 1);
        entry->state = resources::kLoaded;
        // The cache key is the name itself, texs/d1 to texs/g7, and the entry is already marked
        // loaded, so a face can resolve without a file behind it.
        resources::TextureFactory::Instance().textures[name] = entry;
      }
    shared = std::make_shared<engine::Material>("card");
  }
  GetCardAniScripts* Card(const std::string& name) {
    engine::GameObject* obj = engine::GameObject::Create(name);
    auto* r = obj->AddComponent<engine::MeshRenderer>();
    r->sharedMaterial = shared;
    auto* card = obj->AddComponent<GetCardAniScripts>();
    card->mes = r;
    card->Awake();  // its face renderer is set, as a template would have it before waking
    return card;
  }
  // Gives an empty string both for a card without a material and for a material without a texture,
  // so "" below means that no face is shown.
  static std::string Face(GetCardAniScripts& c) {
    return c.mata && c.mata->mainTexture ? c.mata->mainTexture->name() : "";
  }
  std::shared_ptr<engine::Material> shared;
};

TEST_F(CardDrawTest, FacesCycleThroughTheSetOfTheDrawKindOnEachCardsOwnMaterial) {
  GetCardAniScripts* one = Card("one");
  GetCardAniScripts* two = Card("two");
  EXPECT_NE(one->mata, shared);
  EXPECT_NE(one->mata, two->mata);
  Database::game->CardIndex = 2;
  std::vector<std::string> faces;
  // Eight draws from a set of seven: the last one must come round to z1 again.
  for (int i = 0; i < 8; ++i) {
    one->gameObject().SendMessage("GetCard");  // as the card's clip event calls it
    Frames(1);
    faces.push_back(Face(*one));
  }
  EXPECT_EQ(faces, (std::vector<std::string>{"texs/z1", "texs/z2", "texs/z3", "texs/z4", "texs/z5", "texs/z6",
                                             "texs/z7", "texs/z1"}));
  EXPECT_EQ(Face(*two), "");
  EXPECT_EQ(shared->mainTexture, nullptr);

  Database::game->CardIndex = 0;  // no face, the count still moves on
  two->GetCard();
  Frames(1);
  EXPECT_EQ(Face(*two), "");
  EXPECT_EQ(two->Count, 1);
  Database::game->CardIndex = 3;
  // Count is already 1 from the draw without a face, and the face now shown is number 1 of the g
  // set.
  two->CardChangeTexture();
  Frames(1);
  EXPECT_EQ(Face(*two), "texs/g1");

  two->addColor = {1, 0, 0, 1};
  Frames(1);
  EXPECT_EQ(two->mata->GetVector("_AddedColor"), glm::vec4(1, 0, 0, 1));
}

TEST_F(CardDrawTest, StripsScrollAndWrapAtTheirTarget) {
  struct Case {
    float speed, target, from;
  };
  // From 9 to 10 takes 8 of the 20 frames. The other 12 start again at x = 0 and cover 12 * 0.125
  // = 1.5, the value checked at the end. The second case mirrors this with a negative speed.
  for (Case c : {Case{2, 10, 9}, Case{-2, -10, -9}}) {  // 0.125 a frame of 1/16 s
    engine::GameObject* holder = engine::GameObject::Create("strip");
    auto* move = holder->AddComponent<GetCardMove>();
    engine::GameObject* piece = holder->CreateChild("piece");
    piece->transform().SetPosition({c.from, 0, 0});
    move->obj = {piece};
    move->speed = c.speed;
    move->targetPos = {c.target, 0, 0};
    move->starPos = {0, 1, 0};
    float furthest = 0;
    for (int i = 0; i < 20; ++i) {
      engine_.StepFrame(0.0625f);
      const float x = piece->transform().position().x;
      // Compares sizes but keeps the sign, so one loop serves both directions.
      if (std::abs(x) > std::abs(furthest)) furthest = x;
    }
    EXPECT_NEAR(furthest, c.target, 1e-3);
    // It jumped back to the start and moved on from there.
    EXPECT_NEAR(piece->transform().position().y, 1, 1e-5);
    EXPECT_NEAR(std::abs(piece->transform().position().x), 1.5f, 1e-5);
    engine::DestroyImmediate(holder);
  }
}

TEST_F(CardDrawTest, TheCameraTakesItsStopsAndTheEffectSitsAtItsAnchor) {
  engine::GameObject* scene = engine::GameObject::Create("GetCardScene");
  auto* mgr = scene->AddComponent<GetCardManager>();
  EXPECT_EQ(GetCardManager::Instance(), mgr);
  mgr->CameraObj = scene->CreateChild("cam");
  mgr->CameraPosStart = scene->CreateChild("start");
  mgr->CameraPosEnd = scene->CreateChild("end");
  mgr->CameraPosEnd->transform().SetPosition({0, 0, 8});
  mgr->SetCameraPos(1);
  EXPECT_EQ(mgr->CameraObj->transform().position(), glm::vec3(0, 0, 8));
  mgr->SetCameraPos(0);
  EXPECT_EQ(mgr->CameraObj->transform().position(), glm::vec3(0.0f));

  engine::GameObject* anchor = scene->CreateChild("fxpos");
  // Moved off zero on purpose: the last check shows that CreateEffect puts the anchor itself back
  // to its parent's origin.
  anchor->transform().SetLocalPosition({3, 0, 0});
  mgr->GetFXPos = anchor;
  PutTemplate(PrefabsFactory::UIPREFAB, "getcardfxPrefab", engine::GameObject::CreateTemplate("fx"));
  mgr->CreateEffect();
  Frames(1);
  ASSERT_TRUE(mgr->getFX);
  EXPECT_EQ(mgr->getFX->transform().parent(), &anchor->transform());
  EXPECT_EQ(anchor->transform().localPosition(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace world::testing
