// The director's state machine on the simulated clock: pause and show with their pending
// callbacks, round flow, fight speed, skip and end, and what the ends of rounds and shows undo.
#include "core/game_manager.h"
#include "engine/camera.h"
#include "fight/fight_manager.h"
#include "fight/view/effect_scripts.h"
#include "view_fixture.h"

namespace fightview::testing {
namespace {

using fight::RecordType;
using fight::testing::LoadTableRows;
using S = CurrentFightState;

class DirectorTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    LoadTableRows<DataTables::ConfigSkill>({"id=100 type=1", "id=101 type=2 showTex=splash", "id=102 type=2"});
    MakeStage();
  }
  ShowActor& A(int pos) { return *fr().allActorDic.at(pos); }
  // The skill camera that greying switches on, on a game manager.
  engine::GameObject* SkillCamera() {
    engine::GameObject* cam = engine::GameObject::Create("skillCamera");
    cam->SetActive(false);
    auto* gm = static_cast<core::GameManager*>(
        engine::GameObject::Create("GameManager")->AddComponent(std::make_unique<core::GameManager>()));
    gm->skillCameraObj = engine::Handle<engine::GameObject>(cam);
    return cam;
  }
};

// The replay the director serves, as it was told.
struct ReplayRecorder : ReplayDirection {
  int rage = 0, turnInfo = 0, jumped = 0;
  void InitRage() override { ++rage; }
  void UpdateNewTurnInfo() override { ++turnInfo; }
  void JumpFight() override {
    ++jumped;
    FightRenderer::Instance().SetFightStateEnd();
  }
};

// The bloom post-effect as a scene may put it on the camera.
struct PostBloom : engine::Cloneable<PostBloom> {
  void Describe(engine::Fields& f) { f.Name("PostBloom"); }
};

// Pause and show share one flag: each row is a sequence of calls and what it leaves.
TEST_F(DirectorTest, PauseAndShowShareOneFlagAndRunTheCallbackOfTheCallThatEnds) {
  struct Call { char op; bool on; };  // 'p' pause, 's' show
  struct Case {
    const char* name;
    std::vector<Call> calls;
    S state;
    int pauseRuns, showRuns;
  };
  const Case cases[] = {
      {"pause on and off", {{'p', true}, {'p', false}}, S::End, 1, 0},
      {"show on and off", {{'s', true}, {'s', false}}, S::End, 0, 1},
      {"same value twice is ignored", {{'p', true}, {'p', true}, {'p', false}, {'p', false}}, S::End, 1, 0},
      {"pause during show is ignored", {{'s', true}, {'p', true}}, S::Show, 0, 0},
      {"pause off during show ends show, runs pause callback", {{'s', true}, {'p', false}}, S::End, 1, 0},
      {"off without on does nothing", {{'p', false}, {'s', false}}, S::End, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fr().curFightState = S::End;
    fr().pauseState = false;
    int pauseRuns = 0, showRuns = 0;
    fr().PauseCallBack = [&] { ++pauseRuns; };
    fr().ShowCallBack = [&] { ++showRuns; };
    for (const Call& k : c.calls) k.op == 'p' ? fr().SetFightStatePause(k.on) : fr().SetFightShowState(k.on);
    EXPECT_EQ(fr().curFightState, c.state);
    EXPECT_EQ(pauseRuns, c.pauseRuns);
    EXPECT_EQ(showRuns, c.showRuns);
    // A callback that ran is cleared first, so it runs once.
    if (c.pauseRuns > 0) {
      EXPECT_FALSE(fr().PauseCallBack);
    }
    if (c.showRuns > 0) {
      EXPECT_FALSE(fr().ShowCallBack);
    }
  }
}

// Each waiting step replaces the pending one; only the last set runs, every frame.
TEST_F(DirectorTest, PendingWaitCallbackIsReplacedNotQueued) {
  std::string ran;
  fr().curFightState = S::Waiting;
  fr().WaitCallBack = [&] { ran += "a"; };
  fr().WaitCallBack = [&] {
    ran += "b";
    fr().WaitCallBack = [&] { ran += "c"; };
  };
  engine.RunFrames(3, 1.0f / 30);
  EXPECT_EQ(ran, "bcc");
  EXPECT_EQ(driver->shown, 0);
}

TEST_F(DirectorTest, RoundBegunDuringPauseStartsWhenThePauseEnds) {
  fr().SetFightStatePause(true);
  auto round = Round({Ev(6, RecordType::HP_CHANGE, -10, 990)});
  fr().BeginRound(round);
  EXPECT_EQ(round->attacks.size(), 1u);
  EXPECT_FALSE(fr().CurrentRoundEnd);
  fr().SetFightStatePause(false);
  EXPECT_TRUE(round->attacks.empty());
  EXPECT_TRUE(fr().CurrentRoundEnd);
  EXPECT_EQ(fr().curFightState, S::End);
}

// An attack round at each fight speed: a skill without an attack type ends its action at once
// and closes after 0.5 s of scaled time, so the frames until the round is shown shrink with
// the speed; speed 0 never ends it.
TEST_F(DirectorTest, FightSpeedScalesTheShowAndZeroHoldsIt) {
  struct Case { float speed; int minFrames, maxFrames; };
  // 0.5 s of fight time in frames of 1/30 s, and the frame that sees the show idle.
  const Case cases[] = {{1.0f, 16, 17}, {1.5f, 11, 12}, {2.0f, 8, 10}, {0.0f, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    engine.time().SetTimeScale(c.speed);
    fr().curFightState = S::End;
    driver->shown = 0;
    fr().BeginRound(Round({Ev(0, RecordType::ATK, 100, 0, {6}), Ev(6, RecordType::HP_CHANGE, -5, 995)}));
    EXPECT_EQ(fr().curFightState, S::Fight);
    int frames = 0;
    while (driver->shown == 0 && frames < 60) {
      engine.StepFrame(1.0f / 30);
      ++frames;
    }
    if (c.minFrames < 0) {
      EXPECT_EQ(driver->shown, 0);
      EXPECT_FALSE(fr().showAnim.over);
      fr().showAnim.ExitFight();
    } else {
      EXPECT_GE(frames, c.minFrames);
      EXPECT_LE(frames, c.maxFrames);
      // Idle and no wave move due: true every frame, not latched.
      engine.RunFrames(3, 1.0f / 30);
      EXPECT_EQ(driver->shown, 4);
    }
  }
}

TEST_F(DirectorTest, WaveEndStartsTheStageMoveAndTheNextWaveIsReadyAfterTheWait) {
  MapManager::Instance()->mapManagerTransInfo._1_TransType1 = TransType::NotMove;
  fr().curFightState = S::Fight;
  fr().CurRecordTurnEnd = true;
  fr().BeginTurn(2);
  EXPECT_EQ(fr().enemyIndex, 1);
  engine::GameObject* partObj = A(0).gameObject().CreateChild("part");
  auto* look = partObj->AddComponent<RoleAnimation>();
  auto* part = partObj->AddComponent<engine::Animation>();
  auto glow = std::make_shared<engine::AnimationClip>("glow");
  glow->length = 5;
  part->AddClip(glow);
  part->Play("glow");
  ASSERT_TRUE(part->isPlaying());
  fr().allRolemeatAniDic[0] = {engine::Handle<RoleAnimation>(look)};
  fr().roleMeshAnimDic[0] = {engine::Handle<engine::Animation>(part)};
  EXPECT_FALSE(fr().Update());
  EXPECT_EQ(fr().curFightState, S::RunNextPos);
  EXPECT_FALSE(fr().CurRecordTurnEnd);
  EXPECT_EQ(fr().RoleManagerMoveTarget, MapManager::Instance()->CameraPosArr[1]);
  // The marked model parts are back to their own look, their clips stopped.
  EXPECT_EQ(look->resets, 1);
  EXPECT_FALSE(part->isPlaying());
  // No move: 2 s on the spot, then the other side and the 2 s wave banner.
  engine.RunFor(3.9f);
  EXPECT_EQ(driver->shown, 0);
  engine.RunFor(0.3f);
  EXPECT_GT(driver->shown, 0);
  EXPECT_EQ(fr().curFightState, S::End);
}

// A new wave of a replay starts the rage again, and a multi-team replay's fight window too; a
// fight played here tells no replay.
TEST_F(DirectorTest, ANewWaveOfAReplayTellsTheReplay) {
  using data::FightType;
  struct Case {
    const char* name;
    bool replaying;
    FightType type;
    int rage, turnInfo;
  };
  const Case cases[] = {
      {"pvp replay", true, FightType::PVP, 1, 0},
      {"multi-team replay", true, FightType::XIANLU, 1, 1},
      {"fight played here", false, FightType::NORMAL, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReplayRecorder replay;
    fr().SetAreanState(c.replaying, &replay);
    fr().curFightType = c.type;
    fr().curFightState = S::Fight;
    fr().CurRecordTurnEnd = true;
    fr().Update();
    EXPECT_EQ(replay.rage, c.rage);
    EXPECT_EQ(replay.turnInfo, c.turnInfo);
  }
  fr().SetAreanState(false);
}

TEST_F(DirectorTest, MoveTargetBeyondTheMapsCameraPointsUsesTheLast) {
  MapManager::Instance()->CameraPosArr.resize(2);
  fr().enemyIndex = 4;
  fr().curFightState = S::Fight;
  fr().CurRecordTurnEnd = true;
  fr().Update();
  EXPECT_EQ(fr().RoleManagerMoveTarget, MapManager::Instance()->CameraPosArr[1]);
}

TEST_F(DirectorTest, WinCheckReadsTheSides) {
  EXPECT_EQ(fr().CheckMyteamWin(), 0);
  fr().defendActors[0]->isDie = true;
  EXPECT_EQ(fr().CheckMyteamWin(), 1);
  for (ShowActor* a : fr().attackActors) a->isDie = true;
  EXPECT_EQ(fr().CheckMyteamWin(), 0);
  fr().defendActors[0]->isDie = false;
  EXPECT_EQ(fr().CheckMyteamWin(), 2);
  fr().attackActors.clear();
  fr().defendActors.clear();
  EXPECT_EQ(fr().CheckMyteamWin(), 0);
}

TEST_F(DirectorTest, SkipOnlyInReplaysAndEndDropsTheParkedAttack) {
  fr().JumpFight();
  EXPECT_EQ(fr().curFightState, S::End);
  ReplayRecorder replay;
  fr().SetAreanState(true, &replay);
  fr().JumpFight();
  EXPECT_EQ(fr().curFightState, S::Jump);
  engine.StepFrame(1.0f / 30);
  EXPECT_EQ(replay.jumped, 1);
  EXPECT_TRUE(fr().curFightEnd);
  EXPECT_EQ(fr().RoleManager, nullptr);
  EXPECT_TRUE(fr().allActorDic.empty());
  fr().nextRecordInfo = NextRecordInfo{};
  engine.StepFrame(1.0f / 30);
  EXPECT_FALSE(fr().nextRecordInfo.has_value());
  EXPECT_EQ(driver->shown, 0);
  fr().SetFightStateEnd();  // twice is harmless
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

// Whatever a show greyed or hid comes back when the round is closed and when the show ends, so
// nothing stays grey or hidden between rounds or after the fight.
TEST_F(DirectorTest, EndOfRoundAndEndOfShowPutGreyingAndHidingBack) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"end of round", [] { fr().EndRound(); }},
      {"end of show", [] { fr().SetFightStateEnd(); }},
  };
  engine::GameObject* cam = SkillCamera();
  for (const auto& [name, undo] : cases) {
    SCOPED_TRACE(name);
    fr().SetIsBlack(&A(0), {&A(6)});
    fr().SetIsHide(&A(0), {&A(6)});
    ASSERT_TRUE(cam->activeSelf());
    ASSERT_FALSE(A(1).gameObject().activeSelf());
    A(1).PlayAnim("skill");
    undo();
    EXPECT_FALSE(cam->activeSelf());
    EXPECT_EQ(A(0).gameObject().layer(), int(engine::Layer::PLAYER));
    EXPECT_EQ(A(6).gameObject().layer(), int(engine::Layer::PLAYER));
    EXPECT_TRUE(A(1).gameObject().activeSelf());
    EXPECT_TRUE(fr().AllHpBarInfoDic.at(1)->gameObject().activeSelf());
    EXPECT_EQ(A(1).RoleAni->current(), "stand");
  }
}

TEST_F(DirectorTest, SkipUndoesGreyingBeforeTheStageGoes) {
  engine::GameObject* cam = SkillCamera();
  fr().SetIsBlack(&A(0), {&A(6)});
  ReplayRecorder replay;
  fr().SetAreanState(true, &replay);
  fr().JumpFight();
  engine.StepFrame(1.0f / 30);
  EXPECT_FALSE(cam->activeSelf());
  EXPECT_TRUE(fr().setLayerGameObjectList.empty());
}

// The extra scene is switched on at its wave and back at the end of the show, which also drops
// the camera's bloom and keeps the camera.
TEST_F(DirectorTest, ExtraSceneFollowsItsWaveAndTheEndDropsTheBloom) {
  engine::GameObject* camObj = engine::GameObject::Create("MainCamera");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  camObj->AddComponent<PostBloom>();
  engine::GameObject* scene = engine::GameObject::Create("scene");
  engine::GameObject* day = scene->CreateChild("day");
  engine::GameObject* night = scene->CreateChild("sky")->CreateChild("night");
  night->SetActive(false);
  auto* ex = scene->AddComponent<SetExScene>();
  ex->hidePath = "day";
  ex->showPath = "sky/night";
  ex->checkturn = 2;
  MapManager::Instance()->setExScene = ex;
  auto wave = std::make_shared<fight::RecordTurn>();
  fr().InitializePveInfo(wave);  // wave 1: not its wave
  EXPECT_TRUE(day->activeSelf());
  EXPECT_FALSE(night->activeSelf());
  fight::FightManager::Instance().turn = 2;
  fr().InitializePveInfo(wave);
  EXPECT_FALSE(day->activeSelf());
  EXPECT_TRUE(night->activeSelf());
  fr().SetFightStateEnd();
  EXPECT_TRUE(day->activeSelf());
  EXPECT_FALSE(night->activeSelf());
  engine.StepFrame(1.0f / 30);
  EXPECT_EQ(camObj->GetComponent<PostBloom>(), nullptr);
  EXPECT_EQ(camObj->GetComponent<engine::Camera>(), cam);
  fr().SetFightStateEnd();  // again: nothing left to drop
  EXPECT_TRUE(day->activeSelf());
}

}  // namespace
}  // namespace fightview::testing
