// Tasks and achievements: one row per handler and result case through the dispatcher, then the
// story task pointer, the guide prompt, the daily window's one refresh and the one-time
// completion window.
#include <gtest/gtest.h>

#include "config/rows/task_tables.h"
#include "config/rows/text_tables.h"
#include "core/subsystem_ports.h"
#include "handler_rows.h"
#include "proto/Mail.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;

// The stat drives most cases below: 0 is unfinished, 1 is finished with its reward waiting, 2 is
// taken. The maximum is fixed at 10, which the story list row reads back as maxNum.
void AddTask(google::protobuf::RepeatedPtrField<pb::PBTaskInfo>* list, int32_t tid, int32_t stat) {
  auto* t = list->Add();
  t->set_tid(tid);
  t->set_stat(stat);
  t->set_max_num(10);
}

// The tutorial as the task refresh sees it: only its start check.
class GuideEvents : public core::GuidePort {
 public:
  // Only a reference is kept, so the vector must outlive this port.
  explicit GuideEvents(std::vector<std::string>& events) : events_(events) {}
  // Writes the call as text into the list the rows compare as events, so a started tutorial check
  // shows up as "CheckGuidStart(0)".
  void CheckGuidStart(int32_t ex) override { events_.push_back("CheckGuidStart(" + std::to_string(ex) + ")"); }

 private:
  std::vector<std::string>& events_;
};

// Gives every case the same task and guide tables and a player placed so that guide 1 is locked
// and guide 2 is open.
class TaskTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // 1001..1003 are main-line tasks, 2001 a branch task.
    LoadRows<DataTables::ConfigTask>({{{"id", {"1001"}}, {"type", {"0"}}},
                                      {{"id", {"1002"}}, {"type", {"0"}}},
                                      {{"id", {"1003"}}, {"type", {"0"}}},
                                      {{"id", {"2001"}}, {"type", {"1"}}}});
    // 1: opens at level 20; 2: opens after dungeon 105.
    LoadRows<DataTables::ConfigOpenGuide>(
        {{{"id", {"1"}}, {"name", {"竞技场"}}, {"openCondition", {"20级开启"}}, {"unlockCondition", {"1"}},
          {"unlockParam", {"20"}}},
         {{"id", {"2"}}, {"name", {"秘境"}}, {"openCondition", {"通关105"}}, {"unlockCondition", {"0"}},
          {"unlockParam", {"105"}}}});
    // Level 15 is below the 20 that guide 1 asks for, and dungeon 110 is past the 105 that guide 2
    // asks for. The guide cases depend on both numbers.
    game().player->level = 15;
    game().player->CurDungeonID = 110;
    // The port refers to this test's own event list, so it is installed anew for each test.
    core::GuidePort::Install(std::make_shared<GuideEvents>(events));
    // The tutorial check runs only in HOME, so the story refresh row depends on this state;
    // RefreshOutsideHomeStartsNoTutorial changes it to BATTLE.
    manager().ChangeState(core::GameStatus::HOME);
  }
};

class TaskRows : public HandlerRows<TaskTest> {};

TEST_P(TaskRows, WritesAndCalls) { RunRow(); }

// The list type picks the path: 1 is the story, 2 the daily tasks, 3 the guides, and 4 is ignored.
// Rows with a result text carry a payload where possible, to show that none of it is stored.
const RowCase kRows[] = {
    {.name = "DailyList",
     .receive = Send<pb::PBTaskListResponse>([](auto& m) {
       m.set_type(2);
       // The only task has stat 0, so it cannot light the red point itself. The light comes from
       // the score of 30 with chest 0 not yet received.
       AddTask(m.mutable_tasks(), 5001, 0);
       m.set_score(30);
       m.add_receive(0);
     }),
     .open = {"DaidlyTaskUI"},
     .calls = {"DaidlyTaskUI.HomeInfo()"},
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.dailyTaskInfo->score, 30);
           EXPECT_EQ(g.dailyTaskInfo->task->size(), 1);
           EXPECT_TRUE(g.RedStateDic[8]);  // chest 0 reached at 30
           // The window call uses up the refresh flag;
           // DailyWindowRefreshesOnceUntilTheScriptsAskAgain covers what follows from that.
           EXPECT_FALSE(g.dailytaskfresh);
         }},
    {.name = "StoryList",
     .receive = Send<pb::PBTaskListResponse>([](auto& m) {
       m.set_type(1);
       // Three candidates for the story pointer: 1002 is on the main line and not yet taken, 1003
       // has stat 2, and 2001 is of type 1 in the config. Only 1002 qualifies.
       AddTask(m.mutable_tasks(), 1002, 1);
       AddTask(m.mutable_tasks(), 1003, 2);
       AddTask(m.mutable_tasks(), 2001, 0);
     }),
     .open = {"MainBtnUI", "Task_StroyUI"},
     .calls = {"MainBtnUI.ReceivePBTaskListResponse()", "Task_StroyUI.ReceivePBTaskListResponse()"},
     .before = [](data::GameData& g) { g.allTaskInfo->normalTaskInfo[9] = std::make_shared<data::TaskInfo>(); },
     .check =
         [](data::GameData& g) {
           auto& tasks = g.allTaskInfo->normalTaskInfo;
           // A list reply replaces the map, whereas a refresh reply merges into it and would keep
           // task 9.
           EXPECT_EQ(tasks.size(), 3u);  // the unnamed task 9 is dropped
           ASSERT_TRUE(tasks.count(1002));
           EXPECT_EQ(tasks[1002]->state, 1);
           EXPECT_EQ(tasks[1002]->maxNum, 10);
           // The stored task is linked to its config row, which tells main line from branch.
           EXPECT_TRUE(tasks[1002]->configTask);
           EXPECT_EQ(g.player->CurTaskID(), 1002);  // 1003 is done, 2001 off the main line
         }},
    {.name = "GuideListToTheGuideWindow",
     .receive = Send<pb::PBTaskListResponse>([](auto& m) {
       // With OpenGuideUI open the whole reply goes to that window. The main screen is not called
       // although it is open, and the guide list is not stored.
       m.set_type(3);
       AddTask(m.mutable_tasks(), 1, 1);
     }),
     .open = {"OpenGuideUI", "MainBtnUI"},
     .calls = {"OpenGuideUI.ReceivePBTaskListResponse(<PBTaskListResponse>)"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.pbGuideTaskList->size(), 0); }},
    {.name = "OtherListType",
     .receive = Send<pb::PBTaskListResponse>([](auto& m) {
       m.set_type(4);
       // Task 1002 would be stored under type 1, so the empty map shows that the type alone stops
       // it.
       AddTask(m.mutable_tasks(), 1002, 0);
     }),
     .open = {"MainBtnUI", "Task_StroyUI", "DaidlyTaskUI"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.allTaskInfo->normalTaskInfo.empty()); }},
    {.name = "ListResult",
     .receive = Send<pb::PBTaskListResponse>([](auto& m) {
       // The result is checked before the type: the note is shown, and neither the task map nor
       // the open story window is touched.
       m.set_result("任务读取失败");
       m.set_type(1);
       AddTask(m.mutable_tasks(), 1002, 0);
     }),
     .open = {"Task_StroyUI"},
     .notes = {"任务读取失败"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.allTaskInfo->normalTaskInfo.empty()); }},
    {.name = "StorySubmit",
     .receive = Send<pb::PBTaskSubmitResponse>([](auto& m) {
       m.set_type(1);
       m.set_tid(1003);
       m.set_curmark(3);
       m.set_allmark(9);
       // In a story submit, reward key 1 is shown as 501, so {1, 100} becomes {501, 100}, while
       // 10001 passes unchanged. The daily submit below shows key 1 as it is.
       AddEntry(m.mutable_rewards(), 1, 100);
       AddEntry(m.mutable_rewards(), 10001, 2);
     }),
     .open = {"WaitingUI", "MainBtnUI", "Task_StroyUI"},
     .calls = {"MainBtnUI.ReceivePBTaskSubmitResponse(1003, 3, 9)", "Task_StroyUI.ReceivePBTaskSubmitResponse(1003, 3, 9)"},
     .closed = {"WaitingUI"},
     .awards = {{{501, 100}, {10001, 2}}},
     .before =
         [](data::GameData& g) {
           // The submitted task must already be in the map for its state to become 2; a submit
           // adds no entry, as SubmitOfAnUnknownOrBranchTaskMovesNothing shows.
           g.allTaskInfo->normalTaskInfo[1003] = std::make_shared<data::TaskInfo>();
           g.player->CurTaskID(1002);
         },
     .check =
         [](data::GameData& g) {
           EXPECT_EQ(g.allTaskInfo->normalTaskInfo[1003]->state, 2);
           // The submitted main-line task is above the current one, so the pointer moves from 1002
           // to 1003.
           EXPECT_EQ(g.player->CurTaskID(), 1003);
         }},
    {.name = "DailySubmit",
     .receive = Send<pb::PBTaskSubmitResponse>([](auto& m) {
       m.set_type(2);
       m.set_tid(5001);
       // The daily window gets only the two marks, without the tid that the story windows also
       // receive. The task list is then asked for again, because the submit does not carry the new
       // list.
       m.set_curmark(40);
       m.set_allmark(100);
       AddEntry(m.mutable_rewards(), 1, 100);
     }),
     .open = {"DaidlyTaskUI"},
     .calls = {"DaidlyTaskUI.ReceivePBTaskSubmitResponse(40, 100)"},
     .closed = {"WaitingUI"},
     .awards = {{{1, 100}}},
     .requests = {"PBTaskListRequest type=2"}},
    {.name = "GuideSubmitWithItsWindow",
     .receive = Send<pb::PBTaskSubmitResponse>([](auto& m) {
       m.set_type(3);
       // The guide window is told the tid, and the reward is shown unchanged.
       m.set_tid(2);
       AddEntry(m.mutable_rewards(), 2, 5);
     }),
     .open = {"OpenGuideUI"},
     .calls = {"OpenGuideUI.ReceivePBTaskSubmitResponse(2)"},
     .closed = {"WaitingUI"},
     .awards = {{{2, 5}}}},
    {.name = "GuideSubmitWithoutItsWindow",
     .receive = Send<pb::PBTaskSubmitResponse>([](auto& m) {
       m.set_type(3);
       // The reply carries a reward, yet without the guide window no award is expected. The
       // waiting window is closed all the same.
       AddEntry(m.mutable_rewards(), 2, 5);
     }),
     .closed = {"WaitingUI"}},
    {.name = "SubmitResultStillClosesTheWaitingWindow",
     .receive = Send<pb::PBTaskSubmitResponse>([](auto& m) {
       // Closing the waiting window comes before the result matters; otherwise a refused submit
       // would leave the player stuck behind it. The daily window is not called and no new list is
       // requested.
       m.set_result("任务未完成");
       m.set_type(2);
     }),
     .open = {"WaitingUI", "DaidlyTaskUI"},
     .closed = {"WaitingUI"},
     .notes = {"任务未完成"}},
    {.name = "StoryRefreshStartsATutorialAtHome",
     .receive = Send<pb::PBTaskRefreshResponse>([](auto& m) {
       m.set_type(1);
       // Task 1003 is on the main line and above the current 1002, so the pointer moves, and in
       // HOME that move starts the tutorial check.
       AddTask(m.mutable_tasks(), 1003, 0);
     }),
     .open = {"MainBtnUI", "Task_StroyUI"},
     .calls = {"MainBtnUI.ReceivePBTaskRefreshResponse()", "Task_StroyUI.ReceivePBTaskRefreshResponse()"},
     .events = {"CheckGuidStart(0)"},
     .before =
         [](data::GameData& g) {
           g.allTaskInfo->normalTaskInfo[9] = std::make_shared<data::TaskInfo>();
           g.player->CurTaskID(1002);
         },
     .check =
         [](data::GameData& g) {
           // Task 9 from before plus the refreshed 1003 make two.
           EXPECT_EQ(g.allTaskInfo->normalTaskInfo.size(), 2u);  // task 9 kept
           EXPECT_EQ(g.player->CurTaskID(), 1003);
         }},
    {.name = "RefreshThatMovesNothing",
     .receive = Send<pb::PBTaskRefreshResponse>([](auto& m) {
       m.set_type(1);
       // The pointer only goes forward: 1001 is less than 1002. As nothing moves, no tutorial
       // check is expected either.
       AddTask(m.mutable_tasks(), 1001, 0);  // below the current task
       AddTask(m.mutable_tasks(), 2001, 0);  // a branch task
     }),
     .open = {"Task_StroyUI"},
     .calls = {"Task_StroyUI.ReceivePBTaskRefreshResponse()"},
     .before = [](data::GameData& g) { g.player->CurTaskID(1002); },
     .check = [](data::GameData& g) { EXPECT_EQ(g.player->CurTaskID(), 1002); }},
    {.name = "RefreshOfAnotherType",
     .receive = Send<pb::PBTaskRefreshResponse>([](auto& m) {
       // The type limits what is stored, not who is told: the map stays empty, but the main screen
       // is still called.
       m.set_type(2);
       AddTask(m.mutable_tasks(), 1003, 0);
     }),
     .open = {"MainBtnUI"},
     .calls = {"MainBtnUI.ReceivePBTaskRefreshResponse()"},
     .check = [](data::GameData& g) { EXPECT_TRUE(g.allTaskInfo->normalTaskInfo.empty()); }},
    {.name = "RefreshResult",
     .receive = Send<pb::PBTaskRefreshResponse>([](auto& m) { m.set_result("刷新失败"); }),
     .open = {"MainBtnUI"},
     .notes = {"刷新失败"}},
    {.name = "ScoreChest",
     .receive = Send<pb::PBTaskMarkBoxResponse>([](auto& m) {
       // After a chest is opened the daily list is requested again, which brings the received
       // flags and score up to date.
       m.set_index(1);
       AddEntry(m.mutable_rewards(), 1, 100);
     }),
     .open = {"DailyAwardUI"},
     .calls = {"DailyAwardUI.ReceivePBTaskMarkBoxResponse()"},
     .requests = {"PBTaskListRequest type=2"}},
    {.name = "ScoreChestResult",
     .receive = Send<pb::PBTaskMarkBoxResponse>([](auto& m) { m.set_result("活跃度不足"); }),
     .open = {"DailyAwardUI"},
     .notes = {"活跃度不足"}},
    {.name = "AchievementHome",
     .receive = Send<pb::PBAchieveHomeResponse>([](auto& m) {
       // One old entry is put in beforehand, so a size of 1 afterwards proves that the list was
       // replaced and not appended to.
       m.set_point(70);
       m.add_reward(1);
       auto* a = m.add_achieve();
       a->set_cfg(301);
       a->set_last(2);
       a->add_param(5);
       a->set_type(1);
     }),
     .open = {"AchievementUI", "AchieveAwardUI", "MainBtnUI"},
     .calls = {"AchievementUI.HomeResponse()", "AchieveAwardUI.AwardGoing()", "MainBtnUI.CheckRedAchievePoint()"},
     
     .before = [](data::GameData& g) { g.achieve.push_back(std::make_shared<data::AchieveTask>()); },
     .check =
         [](data::GameData& g) {
           ASSERT_EQ(g.achieve.size(), 1u);
           EXPECT_EQ(g.achieve[0]->cfg, 301);
           // The parameters are kept with the achievement and can still be read after the reply
           // has been handled.
           EXPECT_EQ(g.achieve[0]->param->Get(0), 5);
           EXPECT_EQ(g.point, 70);
           EXPECT_EQ(g.reward->size(), 1);
         }},
    {.name = "AchievementHomeResult",
     .receive = Send<pb::PBAchieveHomeResponse>([](auto& m) {
       m.set_result("成就未开放");
       // The 70 is there to be ignored: the point total must stay at 0.
       m.set_point(70);
     }),
     .notes = {"成就未开放"},
     .check = [](data::GameData& g) { EXPECT_EQ(g.point, 0); }},
    {.name = "AchievementRewardToTheAwardPage",
     .receive = Send<pb::PBAchieveRewardResponse>([](auto& m) { m.mutable_next()->add_param(302); }),
     .open = {"AchieveAwardUI", "AchievementUI"},
     .calls = {"AchieveAwardUI.GetSuccess()"},
     .requests = {"PBAchieveHomeRequest"}},
    {.name = "AchievementRewardShowsTheNext",
     .receive = Send<pb::PBAchieveRewardResponse>([](auto& m) {
       // Only the first parameter, 302, reaches ShowNext; the 7 is not passed on. In the row above
       // both windows are open and AchieveAwardUI takes the reply alone. With no parameters,
       // ShowNext is called without arguments.
       m.mutable_next()->add_param(302);
       m.mutable_next()->add_param(7);
     }),
     .open = {"AchievementUI"},
     .calls = {"AchievementUI.ShowNext(302)"},
     .requests = {"PBAchieveHomeRequest"}},
    {.name = "AchievementRewardWithoutNext",
     .receive = Send<pb::PBAchieveRewardResponse>(),
     .open = {"AchievementUI"},
     .calls = {"AchievementUI.ShowNext()"},
     .requests = {"PBAchieveHomeRequest"}},
    {.name = "AchievementRewardResult",
     .receive = Send<pb::PBAchieveRewardResponse>([](auto& m) { m.set_result("已领取"); }),
     .open = {"AchievementUI"},
     .notes = {"已领取"}},
    {.name = "AchievementCompleted",
     .receive = Send<pb::PBAchieveFinishInform>([](auto& m) { m.set_cfgid(301); }),
     .open = {"CompleteAchieveUI"},
     .calls = {"CompleteAchieveUI.ShowNowComplete(301)"},
     .check =
         [](data::GameData& g) {
           // The id is remembered so that the same completion does not open the window again, and
           // the two red flags are raised together with it.
           EXPECT_EQ(g.HaveCompletedAchievement, std::vector<int32_t>{301});
           EXPECT_TRUE(g.IsJudgeAchieveRed);
           EXPECT_TRUE(g.RedStateDic[16]);
         }},
};

INSTANTIATE_TEST_SUITE_P(Rows, TaskRows, ::testing::ValuesIn(kRows), RowName);

// ---- guide prompt on the main screen ----

struct GuideCase {
  // Also the name suffix of the generated test, so it must be unique and hold only letters, digits
  // or underscores.
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> tasks;  // (tid, stat)
  // The expected arguments as text: whether a reward waits, the locked guide's name and condition
  // on two lines, that guide's id, and whether nothing is left to do.
  std::string call;
  bool red;
};

// Derives from TaskTest for its guide table, level and dungeon; the cases mean nothing without
// them.
class GuideList : public TaskTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(GuideList, PromptAndRedPoint) {
  const GuideCase& c = GetParam();
  windows->Set("MainBtnUI", State::Open);
  // Starts the red point at the opposite of the expected value, so that a handler that never
  // writes it fails in every case.
  game().RedStateDic[12] = !c.red;
  pb::PBTaskListResponse reply;
  reply.set_type(3);
  for (auto [tid, stat] : c.tasks) AddTask(reply.mutable_tasks(), tid, stat);
  Receive(reply);
  EXPECT_EQ(windows->calls, Strings{"MainBtnUI.ReceiveShowOpenGuideResponse(" + c.call + ")"});
  EXPECT_EQ(game().RedStateDic[12], c.red);
  // On the main screen path the list is stored whole, including guides that are taken or unknown.
  EXPECT_EQ(game().pbGuideTaskList->size(), int(c.tasks.size()));
}

// In LockedByLevel guide 2 is open and passed over, then guide 1 supplies "竞技场", its condition and
// the id 1. Stat 1 alone turns the first argument and the red point on. The last argument is true
// only for an empty list or one with every task taken, so the unknown guide 99 still makes it
// false.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuideList,
    ::testing::Values(GuideCase{"Empty", {}, R"(false, "", 0, true)", false},
                      GuideCase{"AllTaken", {{1, 2}, {2, 2}}, R"(false, "", 0, true)", false},
                      // level 15 < 20 locks 1; dungeon 110 > 105 unlocks 2
                      GuideCase{"LockedByLevel", {{2, 0}, {1, 0}}, "false, \"竞技场\n20级开启\", 1, false", false},
                      GuideCase{"OpenOnesOnly", {{2, 0}}, R"(false, "", 0, false)", false},
                      GuideCase{"RewardWaiting", {{2, 1}}, R"(true, "", 0, false)", true},
                      GuideCase{"RewardAndLocked", {{2, 1}, {1, 0}}, "true, \"竞技场\n20级开启\", 1, false", true},
                      GuideCase{"UnknownGuideIsPassedOver", {{99, 0}}, R"(false, "", 0, false)", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskTest, GuideListWithNeitherWindowOpenDoesNothing) {
  pb::PBTaskListResponse reply;
  reply.set_type(3);
  // Stat 1 would light the red point if the main screen were open, so the false below is due to
  // the windows alone.
  AddTask(reply.mutable_tasks(), 1, 1);
  Receive(reply);
  EXPECT_TRUE(windows->calls.empty());
  EXPECT_EQ(game().pbGuideTaskList->size(), 0);
  EXPECT_FALSE(game().RedStateDic[12]);
}

TEST_F(TaskTest, StoryListCallsTheMainScreenOnlyOnceItsOpenStateIsSet) {
  windows->Set("MainBtnUI", State::Open);
  // The window counts as open but its open state is not set yet; a call at this moment must be
  // held back.
  windows->openStateUnset.insert("MainBtnUI");
  pb::PBTaskListResponse reply;
  reply.set_type(1);
  Receive(reply);
  EXPECT_TRUE(windows->calls.empty());
}

TEST_F(TaskTest, DailyWindowRefreshesOnceUntilTheScriptsAskAgain) {
  windows->Set("DaidlyTaskUI", State::Open);
  pb::PBTaskListResponse reply;
  reply.set_type(2);
  AddTask(reply.mutable_tasks(), 5001, 0);
  Receive(reply);
  // The first reply used up the refresh flag, so the second makes no call.
  Receive(reply);
  EXPECT_EQ(windows->calls, Strings{"DaidlyTaskUI.HomeInfo()"});
  // The single task has stat 0 and no chest is reached, so there is nothing to collect.
  EXPECT_FALSE(game().RedStateDic[8]);
  game().dailytaskfresh = true;
  // Changing the stat to 1 leaves a reward to collect. This lights the red point without any
  // score.
  reply.mutable_tasks(0)->set_stat(1);
  Receive(reply);
  EXPECT_EQ(windows->calls.size(), 2u);
  EXPECT_TRUE(game().RedStateDic[8]);
}

TEST_F(TaskTest, DailyRedPointFollowsTheChestScores) {
  pb::PBTaskListResponse reply;
  reply.set_type(2);
  // Four chests with the first two received. The third is next and needs 100, so 99 stays dark and
  // 100 lights up.
  for (int taken : {1, 1, 0, 0}) reply.add_receive(taken);
  for (auto [score, red] : {std::pair{99, false}, {100, true}}) {
    reply.set_score(score);
    Receive(reply);
    EXPECT_EQ(game().RedStateDic[8], red) << score;
  }
  // The score is still 100, but with the last two chests received as well nothing remains to
  // collect.
  reply.set_receive(2, 1);
  reply.set_receive(3, 1);
  Receive(reply);  // every chest taken
  EXPECT_FALSE(game().RedStateDic[8]);
}

TEST_F(TaskTest, RefreshOutsideHomeStartsNoTutorial) {
  manager().ChangeState(core::GameStatus::BATTLE);
  pb::PBTaskRefreshResponse reply;
  reply.set_type(1);
  AddTask(reply.mutable_tasks(), 1003, 0);
  Receive(reply);
  // The pointer still moves outside HOME; only the tutorial check is skipped.
  EXPECT_EQ(game().player->CurTaskID(), 1003);
  EXPECT_TRUE(events.empty());
}

TEST_F(TaskTest, SubmitOfAnUnknownOrBranchTaskMovesNothing) {
  game().player->CurTaskID(1001);
  pb::PBTaskSubmitResponse reply;
  reply.set_type(1);
  // 2001 has a config row but is a branch task, and 4242 has no row at all. Both are above the
  // current 1001, so comparing ids alone would move the pointer wrongly.
  for (int tid : {2001, 4242}) {
    reply.set_tid(tid);
    Receive(reply);
  }
  EXPECT_EQ(game().player->CurTaskID(), 1001);
  EXPECT_TRUE(game().allTaskInfo->normalTaskInfo.empty());
}

TEST_F(TaskTest, CompletionWindowOpensOncePerAchievementAndNeverInTheAlternateLook) {
  pb::PBAchieveFinishInform push;
  push.set_cfgid(301);
  Receive(push);
  EXPECT_EQ(windows->opened, Strings{"CompleteAchieveUI"});
  // The window was not open when the push came, so the call that shows the achievement is expected
  // once loading has finished.
  windows->FinishLoading("CompleteAchieveUI");
  EXPECT_EQ(windows->calls, Strings{"CompleteAchieveUI.ShowNowComplete(301)"});
  Receive(push);
  EXPECT_EQ(windows->opened.size(), 1u);

  // In the alternate look a new id opens nothing and is not remembered either, so the list still
  // holds only 301.
  core::ChangeGameFlag() = true;
  push.set_cfgid(302);
  Receive(push);
  EXPECT_EQ(windows->opened.size(), 1u);
  EXPECT_EQ(game().HaveCompletedAchievement, std::vector<int32_t>{301});
}

}  // namespace
}  // namespace handlers::testing
