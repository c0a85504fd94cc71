// Tasks and achievements: the story, daily and guide task lists (told apart by the reply's
// `type`), submits, refreshes and score chests; the achievement home, rewards and the one-time
// completion window.
#include <string>

#include "config/csv_table.h"
#include "config/rows/task_tables.h"
#include "config/rows/text_tables.h"
#include "core/look.h"
#include "core/subsystem_ports.h"
#include "data/game_data.h"
#include "data/store.h"
#include "handlers/handler_table.h"
#include "net/senders/message_send.h"
#include "proto/Mail.pb.h"
#include "queries/feature_red_points.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using net::NetMessage;
using data::Share;

// Keeps the session's task and achievement records in step with the server and passes changes on
// to windows and red points. Task lists and submits branch on the reply's type, and story tasks
// are held in one map by id. The current task id only moves forward, whether a list, a refresh or
// a submit moves it. Daily submits, score chests and achievement rewards do not patch their lists
// but request them again, so the list and home replies remain the place where that state is
// written.
constexpr int32_t kStoryTasks = 1;
constexpr int32_t kDailyTasks = 2;
constexpr int32_t kGuideTasks = 3;
constexpr int32_t kGuideRed = 12;
constexpr int32_t kAchieveRed = 16;

// Gives null after a warning when the id has no row, so callers must test the result before
// reading it.
std::shared_ptr<const DataTables::ConfigTask> TaskRow(int32_t tid) {
  auto row = config::CSVTable<int32_t, DataTables::ConfigTask>::Instance().getDataById(tid);
  if (!row) engine::log::Warn("ConfigTask has no row {}", tid);
  return row;
}

// Story tasks of the main line (ConfigTask type 0) that are open or waiting for their reward move
// the current task forward, never back.
bool MovesCurrentTask(const data::GameData& game, const data::TaskInfo& task) {
  // The null test comes first because a task without a row has no type. With current task 100, an
  // open main-line task 101 qualifies, while task 99 or a task in state 2 does not.
  return task.configTask && task.configTask->type == 0 && task.tid > game.player->CurTaskID() &&
         (task.state == 0 || task.state == 1);
}

// Stores every task of the list as a new record under its id; true when one moved the current
// story task.
bool StoreStoryTasks(data::GameData& game, const google::protobuf::RepeatedPtrField<pb::PBTaskInfo>& tasks) {
  bool moved = false;
  // Adds to the map without clearing it: a refresh merges its tasks, while the full list reply
  // empties the map beforehand.
  for (const auto& t : tasks) {
    auto task = std::make_shared<data::TaskInfo>(t);
    // The row must be attached before the check below, which reads the task's type from it.
    task->configTask = TaskRow(task->tid);
    game.allTaskInfo->normalTaskInfo[task->tid] = task;
    if (MovesCurrentTask(game, *task)) {
      // Each move raises the bar for the rest of the list, so the highest qualifying id wins in
      // whatever order they come: 101, 103, 102 ends at 103.
      game.player->CurTaskID(task->tid);
      moved = true;
    }
  }
  return moved;
}

// The guide tasks on the main screen: the reward flag, and the first task whose feature is
// still locked, or the all-done flag when none is.
void ShowGuideTasks(data::GameData& game, const std::shared_ptr<pb::PBTaskListResponse>& reply) {
  game.pbGuideTaskList = Share(reply, reply->mutable_tasks());
  bool reward = false;
  // One task in state 1 is enough for the flag.
  for (const auto& t : reply->tasks()) reward = reward || t.stat() == 1;
  game.RedStateDic[kGuideRed] = reward;
  // A reward still to be collected rules out all done, and so does any task in state 0 met below.
  // An empty list therefore counts as all done.
  bool allDone = !reward;
  for (const auto& t : reply->tasks()) {
    if (t.stat() != 0) continue;
    // Cleared before the row lookup, so a task without a row still counts as unfinished although
    // it cannot be shown.
    allDone = false;
    auto row = config::CSVTable<int32_t, DataTables::ConfigOpenGuide>::Instance().getDataById(t.tid());
    if (!row) {
      engine::log::Warn("ConfigOpenGuide has no row {}", t.tid());
      continue;
    }
    // The two limits differ at the edge. By level, a parameter of 20 is locked at 19 and open at
    // 20; by dungeon, it is still locked at 20 and open from 21.
    const bool locked = row->unlockCondition != 0 ? game.player->level < row->unlockParam
                                                  : game.player->CurDungeonID <= row->unlockParam;
    if (locked) {
      // The first locked task in the reply's order is shown, and the return keeps the call after
      // the loop from overwriting it.
      CallOpen("MainBtnUI", "ReceiveShowOpenGuideResponse",
               {reward, row->name + "\n" + row->openCondition, t.tid(), false});
      return;
    }
  }
  // Reached when no unfinished task is locked. allDone can still be false here, when a reward is
  // waiting or an unlocked task is unfinished.
  CallOpen("MainBtnUI", "ReceiveShowOpenGuideResponse", {reward, std::string(), 0, allDone});
}

void ReceivePBTaskListResponse(const std::shared_ptr<pb::PBTaskListResponse>& reply, data::GameData& game) {
  auto& windows = WindowCalls::Instance();
  switch (reply->type()) {
    case kDailyTasks:
      game.dailyTaskInfo->SetDailyTaskInfo(reply);
      queries::DailyTaskRedPoint();
      // The daily window's first refresh only, until the scripts ask for another.
      if (windows.IsWindowOpen("DaidlyTaskUI") && game.dailytaskfresh) {
        CallFound("DaidlyTaskUI", "HomeInfo");
        // Used up only when the window was really called; a list that arrives while it is closed
        // leaves the refresh pending.
        game.dailytaskfresh = false;
      }
      break;
    case kStoryTasks:
      // This reply is the full list, so tasks it no longer names must go.
      game.allTaskInfo->normalTaskInfo.clear();
      StoreStoryTasks(game, reply->tasks());
      if (windows.IsWindowOpen("MainBtnUI") && windows.GetOpenState("MainBtnUI"))
        CallFound("MainBtnUI", "ReceivePBTaskListResponse");
      CallOpen("Task_StroyUI", "ReceivePBTaskListResponse");
      break;
    case kGuideTasks:
      // An open guide window takes the reply alone; the stored guide list and its red point are
      // updated only through the main screen branch.
      if (windows.IsWindowOpen("OpenGuideUI"))
        CallFound("OpenGuideUI", "ReceivePBTaskListResponse", {MessagePtr(reply)});
      else if (windows.IsWindowOpen("MainBtnUI"))
        ShowGuideTasks(game, reply);
      break;
    default:
      break;
  }
}

void ReceivePBTaskSubmitResponse(const NetMessage& msg) {
  // Closed whatever the reply says.
  Close("WaitingUI");
  auto reply = Decode<pb::PBTaskSubmitResponse>(msg, "ReceivePBTaskSubmitResponse");
  // A failed submit changes nothing beyond the waiting window closed above.
  if (!reply || Failed(reply->result())) return;
  data::GameData* game = Session("ReceivePBTaskSubmitResponse");
  if (!game) return;
  auto& story = game->allTaskInfo->normalTaskInfo;
  // State 2 also keeps MovesCurrentTask from choosing this task. An id that is not in the map is
  // passed over.
  if (auto it = story.find(reply->tid()); it != story.end() && it->second) it->second->state = 2;
  // Does not depend on the map: a submitted task that was never listed still moves the current
  // task, provided its row says main line. The row is looked up only for a higher id.
  if (reply->tid() > game->player->CurTaskID()) {
    auto row = TaskRow(reply->tid());
    if (row && row->type == 0) game->player->CurTaskID(reply->tid());
  }
  switch (reply->type()) {
    case kStoryTasks:
      for (const char* window : {"MainBtnUI", "Task_StroyUI"})
        CallOpen(window, "ReceivePBTaskSubmitResponse", {reply->tid(), reply->curmark(), reply->allmark()});
      // Story submits without rewards open no award window.
      if (reply->rewards_size() > 0) ShowAwardUseIntIntEntry(*reply->mutable_rewards());
      break;
    case kDailyTasks:
      ShowAwards(reply->rewards());
      // The marks go to the window at once, while the list itself is brought up to date by the
      // reply to this request.
      net::MessageSend::Instance().SendPBTaskListRequest(kDailyTasks);
      CallOpen("DaidlyTaskUI", "ReceivePBTaskSubmitResponse", {reply->curmark(), reply->allmark()});
      break;
    case kGuideTasks:
      // With the guide window closed, neither the task nor its rewards are shown.
      if (!WindowCalls::Instance().IsWindowOpen("OpenGuideUI")) break;
      CallFound("OpenGuideUI", "ReceivePBTaskSubmitResponse", {reply->tid()});
      ShowAwards(reply->rewards());
      break;
    default:
      break;
  }
}

void ReceivePBTaskRefreshResponse(const std::shared_ptr<pb::PBTaskRefreshResponse>& reply, data::GameData& game) {
  // The type is tested first, so only a story refresh is stored; for other types the windows are
  // called with the records unchanged.
  if (reply->type() == kStoryTasks && StoreStoryTasks(game, reply->tasks())) {
    // The guide is checked only when the current task moved and the player is in the home state.
    if (InState(core::GameStatus::HOME)) core::Guide().CheckGuidStart(0);
  }
  CallOpen("MainBtnUI", "ReceivePBTaskRefreshResponse");
  CallOpen("Task_StroyUI", "ReceivePBTaskRefreshResponse");
}

void ReceivePBTaskMarkBoxResponse(const std::shared_ptr<pb::PBTaskMarkBoxResponse>&) {
  // The daily list's reply brings the chest state and red point 8.
  net::MessageSend::Instance().SendPBTaskListRequest(kDailyTasks);
  CallOpen("DailyAwardUI", "ReceivePBTaskMarkBoxResponse");
}

void ReceivePBAchieveRewardResponse(const std::shared_ptr<pb::PBAchieveRewardResponse>& reply) {
  // The home reply to this request rebuilds the achievement list, reward and points, so none of
  // them is changed here.
  net::MessageSend::Instance().SendPBAchieveHomeRequest();
  auto& windows = WindowCalls::Instance();
  // The award window comes first: while it is open, the achievement page is not told of the next
  // achievement.
  if (windows.IsWindowOpen("AchieveAwardUI")) {
    CallFound("AchieveAwardUI", "GetSuccess");
  } else if (windows.IsWindowOpen("AchievementUI")) {
    // Without a next achievement the page gets no id.
    ScriptArgs args;
    // Only the first parameter of the next achievement is passed on.
    if (reply->has_next() && reply->next().param_size() > 0) args.push_back(reply->next().param(0));
    CallFound("AchievementUI", "ShowNext", std::move(args));
  }
}

void ReceivePBAchieveFinishInform(const std::shared_ptr<pb::PBAchieveFinishInform>& reply, data::GameData& game) {
  // Each achievement is announced once per login, and never in the alternate look.
  if (data::store::GetCompleteAchieveContain(reply->cfgid()) || core::ChangeGameFlag()) return;
  OpenWithCall("CompleteAchieveUI", "ShowNowComplete", {reply->cfgid()});
  // Noted only after the window call; a message dropped for the alternate look is not noted as
  // announced.
  data::store::CompleteAchieveAdd(reply->cfgid());
  game.IsJudgeAchieveRed = true;
  game.RedStateDic[kAchieveRed] = true;
}

using AchieveHome = std::shared_ptr<pb::PBAchieveHomeResponse>;

}  // namespace

std::vector<HandlerEntry> TaskHandlers() {
  // clang-format off
  return {
      Entry<pb::PBTaskListResponse>     ("ReceivePBTaskListResponse",      ReceivePBTaskListResponse),
      Entry<pb::PBTaskSubmitResponse>   ("ReceivePBTaskSubmitResponse",    ReceivePBTaskSubmitResponse),
      Entry<pb::PBTaskRefreshResponse>  ("ReceivePBTaskRefreshResponse",   ReceivePBTaskRefreshResponse),
      Entry<pb::PBTaskMarkBoxResponse>  ("ReceivePBTaskMarkBoxResponse",   ReceivePBTaskMarkBoxResponse),
      Row<pb::PBAchieveHomeResponse>    ("ReceivePBAchieveHomeResponse",   {
          .write = [](data::GameData& g, const AchieveHome& m) {
            // The reply holds the whole list, so the old records are dropped rather than merged.
            g.achieve.clear();
            for (int i = 0; i < m->achieve_size(); ++i)
              g.achieve.push_back(std::make_shared<data::AchieveTask>(Share(m, m->mutable_achieve(i))));
            g.reward = Share(m, m->mutable_reward());
            g.point = m->point();
            // Runs after list, reward and points are stored, so the red point is not worked out
            // from the old ones; the windows follow afterwards.
            queries::GetAchieveRedPoint();
          },
          .windows = {{Reach::Open, "AchievementUI", "HomeResponse"},
                      {Reach::Open, "AchieveAwardUI", "AwardGoing"},
                      {Reach::Open, "MainBtnUI", "CheckRedAchievePoint"}}}),
      Entry<pb::PBAchieveRewardResponse>("ReceivePBAchieveRewardResponse", ReceivePBAchieveRewardResponse),
      Entry<pb::PBAchieveFinishInform>  ("ReceivePBAchieveFinishInform",   ReceivePBAchieveFinishInform),
  };
  // clang-format on
}

}  // namespace handlers
