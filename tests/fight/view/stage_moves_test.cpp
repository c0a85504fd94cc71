// The own team's moves between waves on the simulated clock: each transition type, its timing
// (scaled time for walks and clips, real time for the elevator wait) and the step it queues.
#include "show_fixture.h"

namespace fightview::testing {
namespace {

using S = CurrentFightState;

class StageMoveTest : public AttackShowTest {
 protected:
  void SetUp() override {
    AttackShowTest::SetUp();
    MakeStage();
    map = MapManager::Instance();
    map->CameraPosArr[1]->SetPosition({40, 0, 0});  // the second stage, 40 units on
    board = engine::GameObject::Create("board");
    board->transform().SetPosition({10, 0, 0});
    map->CameraTransPos1 = &board->transform();
    elevator = engine::GameObject::Create("elevator");
    auto* lift = elevator->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>("lift");
    clip->length = 1;
    lift->AddClip(clip);
    lift->clip = "lift";
    lift->playAutomatically = false;
    map->mapManagerTransInfo.ElevatorObj1 = &elevator->transform();
  }
  // The Fight state at the end of wave 1, as the fight state leaves it; the next frame starts
  // the move.
  void EndWave(TransType t) {
    map->mapManagerTransInfo._1_TransType1 = t;
    fr().curFightState = S::Fight;
    fr().CurRecordTurnEnd = true;
    fr().BeginTurn(2);
    engine.StepFrame(0.05f);
  }
  glm::vec3 Root() const { return fr().RoleManagerMoveRoot->transform().position(); }
  // Frames until the director has queued the other side's creation; -1 past `limit`.
  int UntilCreation(int limit, float dt = 0.05f) {
    for (int i = 1; i <= limit; ++i) {
      engine.StepFrame(dt);
      if (fr().defendActors.empty() || fr().defendActors.front() != firstEnemy) return i;
    }
    return -1;
  }
  MapManager* map = nullptr;
  engine::GameObject* board = nullptr;
  engine::GameObject* elevator = nullptr;
  ShowActor* firstEnemy = nullptr;
};

TEST_F(StageMoveTest, WalkTakesTheTeamToTheNextStageAtItsSpeed) {
  firstEnemy = fr().defendActors.front();
  EndWave(TransType::AutoMove);
  // 40 units at 20 a second: 2 s, then the other side is made.
  const int frames = UntilCreation(100);
  EXPECT_GE(frames, 40);
  EXPECT_LE(frames, 43);
  EXPECT_EQ(Root(), glm::vec3(40, 0, 0));
  EXPECT_EQ(fr().MainCameraRoot, nullptr);  // no rig in this stage: nothing to carry
  EXPECT_EQ(fr().attackActors.front()->RoleAni->current(), "stand");
}

TEST_F(StageMoveTest, ClipTransitionWaitsTheClipsLengthAndNoMoveTwoSeconds) {
  auto clip = std::make_shared<engine::AnimationClip>("trans1");
  clip->length = 3;
  map->mapManagerTransInfo.TransAnimClip1 = clip;
  firstEnemy = fr().defendActors.front();
  EndWave(TransType::PlayAnim);
  EXPECT_EQ(fr().waitingTimeCount, 3.0f);
  EXPECT_EQ(fr().attackActors.front()->RoleAni->current(), "runF");
  const int frames = UntilCreation(100);
  EXPECT_GE(frames, 60);
  EXPECT_LE(frames, 62);
  EXPECT_EQ(Root(), glm::vec3(40, 0, 0));  // put on the stage's anchor at the end
  // No move: the team keeps its clip and waits the 2 s the banner left.
  fr().waitingTimeCount = 2;
  firstEnemy = fr().defendActors.front();
  fr().attackActors.front()->RoleAni->Play("stand");
  EndWave(TransType::NotMove);
  EXPECT_EQ(fr().attackActors.front()->RoleAni->current(), "stand");
  const int wait = UntilCreation(100);
  EXPECT_GE(wait, 40);
  EXPECT_LE(wait, 42);
}

TEST_F(StageMoveTest, ElevatorWaitCountsRealTimeAndTheRideCarriesTheTeam) {
  engine.time().SetTimeScale(2);
  firstEnemy = fr().defendActors.front();
  fr().waitingTimeCount = 1.5f;
  EndWave(TransType::ElevatorMoveTogether);
  EXPECT_EQ(fr().RoleManagerMoveTarget, &board->transform());
  // 10 units at 20 a second of doubled time: a quarter second of frames.
  engine.RunFrames(6, 0.05f);
  EXPECT_EQ(Root(), glm::vec3(10, 0, 0));
  EXPECT_TRUE(elevator->GetComponent<engine::Animation>()->IsPlaying("lift"));
  EXPECT_TRUE(fr().RoleManagerMoveRoot->transform().IsChildOf(elevator->transform()));
  // The wait is 1.5 s of real time whatever the speed.
  engine.RunFrames(28, 0.05f);
  EXPECT_EQ(fr().curFightState, S::Waiting);
  engine.RunFrames(3, 0.05f);
  EXPECT_EQ(fr().curFightState, S::MoveToTargetPos);
  EXPECT_EQ(fr().RoleManagerMoveRoot->transform().parent(), &fr().RoleManager->transform());
  EXPECT_GT(UntilCreation(100), 0);
  EXPECT_EQ(Root(), glm::vec3(40, 0, 0));
}

TEST_F(StageMoveTest, ElevatorWalkGivesUpAfterTenSeconds) {
  board->transform().SetPosition({1000, 0, 0});  // far beyond a 10 s walk
  map->CameraTransPos1 = &board->transform();
  fr().RoleManagerMoveSpeed = 1;
  EndWave(TransType::ElevatorMoveBridge);
  engine.RunFrames(195, 0.05f);
  EXPECT_GT(fr().curWaitingTime, 9.0f);
  EXPECT_NE(Root(), glm::vec3(1000, 0, 0));
  engine.RunFrames(10, 0.05f);
  EXPECT_EQ(Root(), glm::vec3(1000, 0, 0));  // put on the anchor
}

TEST_F(StageMoveTest, ElevatorEntranceRidesThenWalksToTheStage) {
  fr().DestroyFightResource();
  map->mapManagerTransInfo._0_runIntoSceneType = RunIntoSceneType::ElevatorBorn;
  map->mapManagerTransInfo.ElevatorObj0 = &elevator->transform();
  fr().StartPveFight(data::FightType::NORMAL);
  fr().waitingTimeCount = 1;
  fr().StartFight();
  engine.RunFrames(41, 0.05f);  // the 2 s wait after the team appears
  ASSERT_NE(fr().RoleManagerMoveRoot, nullptr);
  EXPECT_TRUE(fr().RoleManagerMoveRoot->transform().IsChildOf(elevator->transform()));
  EXPECT_TRUE(elevator->GetComponent<engine::Animation>()->IsPlaying("lift"));
  engine.RunFrames(22, 0.05f);  // 1 s of real time on the elevator
  EXPECT_EQ(fr().RoleManagerMoveRoot->transform().parent(), &fr().RoleManager->transform());
  EXPECT_EQ(fr().curFightState, S::Waiting);  // walked (the anchor is where it stands), then the other side
  EXPECT_FALSE(fr().defendActors.empty());
}

}  // namespace
}  // namespace fightview::testing
