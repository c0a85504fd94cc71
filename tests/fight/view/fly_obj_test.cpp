// Flying objects on the simulated clock (frames of 0.05 s): one-leg and two-leg projectiles,
// bullets that fly on, formation-skill bullets, timed impact effects and beams.
#include "fight/view/fly_obj.h"

#include "engine/object_template.h"
#include "fight/view/show_component_types.h"
#include "show_fixture.h"

namespace fightview::testing {
namespace {

// The anchor finder of the effect scripts: every effect's attacker anchor is `anchor`.
class AnchorServices : public RecordingServices {
 public:
  using RecordingServices::RecordingServices;
  engine::Transform* AttackAnchor(engine::GameObject&) override { return anchor; }
  ShowActor* AttackActorOf(engine::GameObject&) override { return attacker; }
  engine::Transform* anchor = nullptr;
  ShowActor* attacker = nullptr;
};

class FlyObjTest : public AttackShowTest {
 protected:
  void SetUp() override {
    AttackShowTest::SetUp();
    auto s = std::make_unique<AnchorServices>(journal);
    services = s.get();
    fr().showServices = std::move(s);
    services->anchor = &engine::GameObject::Create("anchor")->transform();
  }
  // A new effect at `pos` with component T; the steps start on the next frame.
  template <class T>
  T* Effect(const glm::vec3& pos) {
    engine::GameObject* g = engine::GameObject::Create("fx");
    g->transform().SetPosition(pos);
    return g->AddComponent<T>();
  }
  AnchorServices* services = nullptr;
};

TEST_F(FlyObjTest, OneLegProjectileFliesItsTimeAndMirrorsItsStartForTheOtherSide) {
  auto* go = Effect<GoToTarget>({6, 0, 0});
  engine::Handle<engine::GameObject> obj(&go->gameObject());
  Frames(1);
  EXPECT_FLOAT_EQ(go->Speed, 6.0f);
  EXPECT_NEAR(go->transform().position().x, 0.3f, 1e-4);
  Frames(17);
  EXPECT_FALSE(obj.expired());
  Frames(3);
  EXPECT_TRUE(obj.expired());  // destroyed one second after its first frame (within a frame)
  MakeStage();
  services->attacker = fr().allActorDic.at(6);
  auto* enemy = Effect<GoToTarget>({0, 0, 10});
  enemy->offsetStart = {1, 0.5f, 2};
  engine.StepFrame(0.0f);
  EXPECT_EQ(enemy->transform().position(), glm::vec3(-1, 0.5f, -2));
}

TEST_F(FlyObjTest, TwoLegProjectilesPauseAndEndOnTheirClock) {
  auto* stand = Effect<GoStandToTarget>({10, 0, 0});
  auto* stay = Effect<GoStayToTarget>({10, 0, 0});
  stay->standPos = {0, 2, 0};
  engine::Handle<engine::GameObject> a(&stand->gameObject()), b(&stay->gameObject());
  Frames(1);
  EXPECT_EQ(stand->standPos, glm::vec3(0));  // zero spread: the anchor itself
  EXPECT_EQ(stay->standPos, glm::vec3(10, 2, 0));
  // Both leave from the attacker's anchor at the origin; the stay point lies beside the target.
  EXPECT_NEAR(glm::length(stay->transform().position()), stay->Speed1 * 0.05f, 1e-3);
  Frames(9);  // 0.5 s: first leg done (the stand point is the anchor: no motion)
  EXPECT_EQ(stand->transform().position(), glm::vec3(0));
  // The leg's window closes on the frame its clock reaches 0.5 s: it stops within one step.
  EXPECT_LT(glm::length(stay->transform().position() - glm::vec3(10, 2, 0)), stay->Speed1 * 0.05f + 1e-3f);
  Frames(20);  // 1.5 s: the pause
  EXPECT_EQ(stand->transform().position(), glm::vec3(0));
  Frames(8);
  EXPECT_FALSE(a.expired());
  EXPECT_GT(stand->transform().position().x, 5.0f);
  Frames(3);  // 2 s, within a frame
  EXPECT_TRUE(a.expired());
  EXPECT_FALSE(b.expired());
  Frames(10);  // 2.5 s
  EXPECT_TRUE(b.expired());
}

TEST_F(FlyObjTest, BulletsAndTimedEffectsGoOnTime) {
  auto* bullet = Effect<RanBullet>({0, 0, 0});
  bullet->delay = 5;
  engine::Handle<engine::GameObject> b(&bullet->gameObject());
  bullet->SetDestory(4);
  Frames(9);
  EXPECT_NEAR(bullet->transform().position().z, 1.8f, 1e-4);
  Frames(1);
  EXPECT_TRUE(b.expired());

  // The formation-skill marker and bullet as their templates name them.
  RegisterShowComponentTypes();
  auto read = [](const char* json) {
    std::string error;
    auto tpl = engine::ReadTemplate(json, error);
    EXPECT_TRUE(tpl) << error;
    return tpl;
  };
  auto markerTpl = read(R"({"name": "goskill", "components": [{"type": "gotoTarget_goskill", "obj": "start"}],
                            "children": [{"name": "start", "position": [0, 0, 8]}]})");
  auto shotTpl = read(R"({"name": "fx", "components": [{"type": "gotoTarget_goskillFly", "bullet": "shot"}],
                          "children": [{"name": "shot"}]})");
  ASSERT_TRUE(markerTpl && shotTpl);
  engine::GameObject* holder = engine::Instantiate(*markerTpl);
  EXPECT_EQ(gotoTarget_goskill::goskillStartObj().Get(), &holder->transform().Find("start")->gameObject());
  engine::GameObject* shot = &engine::Instantiate(*shotTpl)->transform().Find("shot")->gameObject();
  engine::Handle<engine::GameObject> s(shot);
  Frames(5);  // a quarter second
  EXPECT_LT(glm::length(shot->transform().position()), 1e-4f);
  Frames(2);
  EXPECT_TRUE(s.expired());  // gone the frame after it arrived

  auto* hit = Effect<attackdEffect>({0, 0, 0});
  engine::Handle<engine::GameObject> h(&hit->gameObject());
  hit->SetStart({1, 2, 3}, 30.0f);
  EXPECT_EQ(hit->transform().position(), glm::vec3(1, 2, 3));
  Frames(58);
  EXPECT_FALSE(h.expired());
  Frames(2);
  EXPECT_TRUE(h.expired());
}

TEST_F(FlyObjTest, BeamFollowsItsEndsAndItsLaunchEffectLivesItsTime) {
  engine::GameObject* beamObj = engine::GameObject::Create("beam");
  auto* line = beamObj->AddComponent<LineRenderer>();
  engine::GameObject* end = engine::GameObject::Create("end");
  end->transform().SetPosition({0, 0, 5});
  engine::GameObject* launch = engine::GameObject::Create("launch");
  auto* beam = beamObj->AddComponent<p2pBullet>();
  beam->line = line;
  beam->endObj = end;
  beam->launchFX = launch;
  beam->widthNoise = 0;
  engine::Handle<engine::GameObject> l(launch);
  Frames(2);
  ASSERT_EQ(line->positions.size(), 2u);
  EXPECT_EQ(line->positions[1], glm::vec3(0, 0, 5));
  services->anchor->SetPosition({1, 1, 1});
  Frames(1);
  EXPECT_EQ(line->positions[0], glm::vec3(1, 1, 1));
  EXPECT_EQ(launch->transform().position(), glm::vec3(1, 1, 1));
  Frames(36);
  EXPECT_FALSE(l.expired());
  Frames(2);
  EXPECT_TRUE(l.expired());  // 20 tenths of a second
}

}  // namespace
}  // namespace fightview::testing
