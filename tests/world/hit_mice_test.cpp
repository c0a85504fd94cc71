// The mole game on the simulated clock: the ramp, stays by kind, refills, hits, the bomb and the
// end of the game; and the scripts' glue that reaches it.
#include "world/hit_mice.h"

#include <gtest/gtest.h>

#include "../core/game_fixture.h"
#include "../core/table_rows.h"
#include "config/rows/manor_tables.h"
#include "engine/random.h"
#include "proto/Activity.pb.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"
#include "toolkit/tween.h"
#include "toolkit/widgets.h"
#include "ui/controls/touch_buttons.h"
#include "ui/lua/lua_plus_manager.h"
#include "world/card_draw.h"
#include "testing/request_tap.h"
#include "world/scene_glue.h"

namespace world {
namespace {

using core::testing::LoadRows;

// The fixture builds a whole mole board by hand, with one set of parts per hole, and turns each
// mole request into text. Tests start a game, step the simulated clock and compare the sent list,
// where "2:n" reports a hit on kind n and "3:0" the end of the game.
class MiceTest : public core::testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    gm = &Start();
    InstallSceneGlue();
    // Requests are kept in the order they go out, so a test can check the order as well as the
    // content. A message of another type is ignored, because the cast gives null.
    testing_support::TapRequests([this](const google::protobuf::Message& m) {
      if (auto* r = dynamic_cast<const protobuf::PBMoleActivityOperationRequest*>(&m))
        sent.push_back(std::to_string(r->type()) + ":" + std::to_string(r->moleid()));
    });
    Database::OnEnterGame();
    // Kinds 1 and 2 stay 2.5 s, the bomb 1 s.
    LoadRows<DataTables::ConfigActivityMole>({{{"id", {"1"}}, {"times", {"1500"}}},
                                              {{"id", {"2"}}, {"times", {"1500"}}},
                                              {{"id", {"3"}}, {"times", {"1500"}}},
                                              {{"id", {"4"}}, {"times", {"1500"}}},
                                              {{"id", {"5"}}, {"times", {"1500"}}},
                                              {{"id", {"6"}}, {"times", {"0"}}}});
    // The game sits two levels below the window, and the buttons of the holes are expected to find
    // that outer object as the receiver of their taps.
    window = engine::GameObject::Create("MoleUI");
    engine::GameObject* panel = window->CreateChild("panel");
    engine::GameObject* host = panel->CreateChild("game");
    game = host->AddComponent<HitMice>();
    for (int i = 0; i < HitMice::kHoles; ++i) {
      engine::GameObject* hole = host->CreateChild("hole" + std::to_string(i));
      hole->AddComponent<toolkit::BoxCollider>();
      hole->AddComponent<ui::MobUIClickButton>();
      // The mole has to be the first child of its hole: Up() and the tests reach it with
      // GetChild(0).
      engine::GameObject* mole = hole->CreateChild("mole");
      mole->AddComponent<toolkit::Sprite>();
      mole->AddComponent<toolkit::SpriteAnimation>();
      engine::GameObject* hammer = host->CreateChild("hammer");
      hammer->AddComponent<toolkit::Tween>()->kind = toolkit::Tween::Kind::Rotation;
      // A swing lasts 0.2 s, so the 0.3 s that the tests wait after a hit covers it.
      hammer->GetComponent<toolkit::Tween>()->duration = 0.2f;
      engine::GameObject* hit = host->CreateChild("hit");
      hit->AddComponent<toolkit::SpriteAnimation>();
      hit->AddComponent<toolkit::Tween>()->kind = toolkit::Tween::Kind::Alpha;
      engine::GameObject* boom = host->CreateChild("boom");
      boom->AddComponent<toolkit::SpriteAnimation>();
      engine::GameObject* back = host->CreateChild("back");
      back->AddComponent<toolkit::Sprite>();
      back->AddComponent<toolkit::SpriteAnimation>();
      // These five lists run in parallel, one entry per hole in the same order, so one hole index
      // picks the parts that belong together.
      game->micePos.emplace_back(hole);
      game->hammerPos.emplace_back(hammer);
      game->hitfxPos.emplace_back(hit);
      game->boomfxPos.emplace_back(boom);
      game->micePos1.emplace_back(back);
    }
    game->MiceTypeCount = 6;
    engine_.StepFrame(0.01f);  // the first frame prepares the holes
    Take();
  }
  int Up() const {
    int n = 0;
    for (const auto& h : game->micePos)
      if (h->transform().GetChild(0)->gameObject().activeSelf()) ++n;
    return n;
  }
  // Steps in frames of 0.05 s and rounds up to a whole frame: 1.02 s takes 21 frames, or 1.05 s.
  // The margin of 1e-4 keeps float rounding from adding a frame, so 0.3 s takes 6 frames and not
  // 7.
  void Seconds(float s) {
    for (float t = 0; t < s - 1e-4f; t += 0.05f) engine_.StepFrame(0.05f);
  }
  core::GameManager* gm = nullptr;
  engine::GameObject* window = nullptr;
  HitMice* game = nullptr;
  std::vector<std::string> sent;
};

TEST_F(MiceTest, HolesSendTapsToTheWindowAndTheRampCapsAtFive) {
  EXPECT_EQ(game->micePos[3]->GetComponent<ui::MobUIClickButton>()->sendMessageObj.Get(), window);
  EXPECT_EQ(game->mob.size(), 12u);
  engine::Random::Current().InitState(7);
  game->StartGame();
  EXPECT_EQ(Up(), 1);
  EXPECT_EQ(game->count, 1);
  Seconds(1.02f);
  EXPECT_EQ(game->count, 2);
  // The waits add up to about 1 s, 5 s and 31 s since the start, where the count reads 2, 3 and 5;
  // the last one also passes the end of the game.
  Seconds(4);
  EXPECT_EQ(game->count, 3);
  Seconds(26);
  EXPECT_EQ(game->count, 5);
  EXPECT_LE(Up(), 5);
  // The game ended at 30 s: one end sent, no mole leaves afterwards.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "3:0"), 1);
  // Moles that are up at the end stay up, so the number is compared with itself and not with 0.
  const int left = Up();
  Seconds(5);
  EXPECT_EQ(Up(), left);
  game->CancelOnclickEnable();
  EXPECT_FALSE(game->mob[0]->enabled());
}

TEST_F(MiceTest, AMoleStaysByItsKindAndHitsResolveWhileItIsUp) {
  engine::Random::Current().InitState(3);
  game->StartGame();
  ASSERT_EQ(game->miceList.size(), 1u);
  // This is a copy, because the list entry can be gone by the time the stay is over.
  const MiceInfo first = game->miceList.front();
  engine::GameObject* mole = &game->micePos[size_t(first.pos)]->transform().GetChild(0)->gameObject();
  // Each stay is the time in the row plus one second: 1500 ms gives 2.5 s, and 0 for the bomb
  // gives 1 s.
  const float stay = first.mid == 6 ? 1.0f : 2.5f;
  if (first.mid != 6) {
    game->HaveHitMice(first.pos, 77);
    Seconds(0.3f);  // the hammer's tween ends
    EXPECT_EQ(sent, (std::vector<std::string>{"2:" + std::to_string(first.mid)}));
    EXPECT_EQ(mole->GetComponent<toolkit::Sprite>()->spriteName, "star_gray");
    EXPECT_EQ(game->roundID, 77);
    EXPECT_TRUE(mole->activeSelf());  // a hit mole stays until its time is up
  }
  // Waits until 0.1 s past the stay. After a hit 0.3 s have already gone, so 2.5 - 0.3 + 0.1
  // leaves 2.3 s.
  Seconds(stay - (first.mid != 6 ? 0.3f : 0.0f) + 0.1f);
  // A new mole may already be up in the same hole, so a visible mole alone is no failure. The
  // check fails only if the sole listed mole still has the old hole and kind.
  EXPECT_FALSE(mole->activeSelf() && game->miceList.size() == 1 && game->miceList.front().pos == first.pos &&
               game->miceList.front().mid == first.mid);
  sent.clear();
  // A hole whose mole went: the hammer only.
  const int32_t empty = first.pos;
  // Runs only if no new mole took the hole, since a hit on that one would be sent.
  if (!mole->activeSelf()) {
    game->HaveHitMice(empty, 78);
    Seconds(0.3f);
    EXPECT_TRUE(sent.empty());
  }
}

TEST_F(MiceTest, TheBombEndsTheGameBeforeItsHit) {
  LoadRows<DataTables::ConfigActivityMole>({{{"id", {"1"}}, {"times", {"9000"}}}});
  // With one kind to draw, the first mole is an ordinary one. Its list entry is then changed to
  // the bomb, so the test does not depend on the draw.
  game->MiceTypeCount = 1;
  engine::Random::Current().InitState(1);
  game->StartGame();
  ASSERT_EQ(game->miceList.size(), 1u);
  game->miceList.front().mid = 6;  // make it the bomb
  game->HaveHitMice(game->miceList.front().pos, 5);
  Seconds(0.3f);
  EXPECT_EQ(sent, (std::vector<std::string>{"3:0", "2:6"}));
  Seconds(31);
  EXPECT_EQ(sent.size(), 2u);  // no second end from the timer
}

TEST_F(MiceTest, TheScriptsReachTheGameThroughTheDatabase) {
  script::State& lua = ui::LuaPlusManager::Instance().GetState();
  lua.SetGlobal("obj", &game->gameObject());
  lua.DoString("Database.StartMiceGame(obj, true)");
  EXPECT_EQ(Database::game->hitMice.Get(), game);
  EXPECT_EQ(Up(), 1);
  lua.DoString("Database.ResetOnClickEnable()");
  EXPECT_FALSE(game->mob[5]->enabled());
  lua.DoString("Database.StartMiceGame(obj, false)");
  Seconds(31);
  EXPECT_TRUE(sent.empty());  // stopped: no end from the timer
  engine::GameObject* strip = engine::GameObject::Create("strip");
  auto* move = strip->AddComponent<GetCardMove>();
  lua.SetGlobal("strip", strip);
  // The target comes first and the start second. The last vector replaces the height of the start,
  // so (-10, 5, 0) becomes (-10, 1, 0).
  lua.DoString("Database.GetCardMoves(strip, Vector3(10, 0, 0), Vector3(-10, 5, 0), 2, Vector3(0, 1, 0))");
  EXPECT_EQ(move->starPos, glm::vec3(-10, 1, 0));  // the height from the last vector
  EXPECT_EQ(move->targetPos, glm::vec3(10, 0, 0));
  EXPECT_EQ(move->speed, 2);
  // The mark counts only at the beginning of the text.
  EXPECT_TRUE(world::CheckRedPacket("[hb]rich", "[hb]"));
  EXPECT_FALSE(world::CheckRedPacket("x[hb]", "[hb]"));
}

TEST_F(MiceTest, AScriptShowsTheRedPacketEffectForThreeSeconds) {
  auto fx = std::make_shared<resources::PrefabsFactory::CachedPre>();
  fx->obj = std::make_shared<engine::TemplateAsset>("FX_RedPacket", engine::AssetType::Template,
                                                     engine::GameObject::CreateTemplate("FX_RedPacket"));
  fx->state = resources::kLoaded;
  resources::PrefabsFactory::Instance().prefabs[resources::PrefabsFactory::UIEFFECTPREFAB]["FX_RedPacket"] = fx;
  ui::LuaPlusManager::Instance().GetState().DoString("Database.SetRedPacket()");
  EXPECT_NE(engine::GameObject::Find("FX_RedPacket"), nullptr);
  // 2.9 s and then 0.2 s more put the two checks on either side of the 3 s limit.
  Seconds(2.9f);
  EXPECT_NE(engine::GameObject::Find("FX_RedPacket"), nullptr);
  Seconds(0.2f);
  EXPECT_EQ(engine::GameObject::Find("FX_RedPacket"), nullptr);
}

}  // namespace
}  // namespace world
