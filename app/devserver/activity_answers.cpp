// The game port's answers for tasks, achievements, the daily activities, the activity hub, the
// server-start event and the treasury box: small well-formed replies, enough for the client to
// exercise each family once.
#include <algorithm>
#include <chrono>

#include "answers.h"
#include "proto/Activity.pb.h"
#include "proto/Mail.pb.h"
#include "proto/Item.pb.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;

constexpr int32_t kGold = 1;
constexpr int32_t kSampleProp = 10001;
// The event's chip item.
constexpr int32_t kChip = 21107;
constexpr int64_t kDayMs = 24 * 3600 * 1000;

// The one stored activity of each kind the hub lists: a seven-day login and a treasury box.
constexpr int32_t kSevenLoginAid = 1;
constexpr int32_t kTreasuryAid = 2;
constexpr int32_t kPlan = 1;

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void Entry(google::protobuf::RepeatedPtrField<pb::IntIntEntry>* list, int32_t key, int32_t value) {
  auto* e = list->Add();
  e->set_key(key);
  e->set_value(value);
}

void Task(google::protobuf::RepeatedPtrField<pb::PBTaskInfo>* list, int32_t tid, int32_t stat) {
  auto* t = list->Add();
  t->set_tid(tid);
  t->set_stat(stat);
  t->set_complete_num(stat == 0 ? 0 : 1);
  t->set_max_num(1);
}

}  // namespace

void DevServer::AddActivityAnswers() {
  AnswerTable answers(game_);
  // Story tasks 1001 (done) and 1002 (open); two daily tasks and three score chests; one guide.
  answers.Answer<pb::PBTaskListRequest, pb::PBTaskListResponse>([](Link& link, const pb::PBTaskListRequest& request) {
    pb::PBTaskListResponse reply;
    reply.set_type(request.type());
    if (request.type() == 1) {
      Task(reply.mutable_tasks(), 1001, 2);
      Task(reply.mutable_tasks(), 1002, 0);
    } else if (request.type() == 2) {
      Task(reply.mutable_tasks(), 5001, 1);
      Task(reply.mutable_tasks(), 5002, 0);
      reply.set_score(20);
      for (int i = 0; i < 3; ++i) reply.add_receive(0);
    } else if (request.type() == 3) {
      Task(reply.mutable_tasks(), 1, 0);
    }
    link.Send(reply);
  });

  answers.Answer<pb::PBTaskSubmitRequest, pb::PBTaskSubmitResponse>([](Link& link, const pb::PBTaskSubmitRequest& request) {
    pb::PBTaskSubmitResponse reply;
    reply.set_type(request.type());
    reply.set_tid(request.tid());
    Entry(reply.mutable_rewards(), kGold, 100);
    if (request.type() == 2) {
      reply.set_curmark(10);
      reply.set_allmark(30);
    }
    link.Send(reply);
  });

  answers.Answer<pb::PBAchieveHomeRequest, pb::PBAchieveHomeResponse>([](Link& link, const pb::PBAchieveHomeRequest&) {
    pb::PBAchieveHomeResponse reply;
    reply.set_point(10);
    auto* a = reply.add_achieve();
    a->set_cfg(1);
    a->set_type(1);
    a->add_param(0);
    link.Send(reply);
  });

  // Sign-in and level award: entries that ask for nothing further.
  answers.Answer<pb::PBDailyHomeRequest, pb::PBDailyHomeResponse>([](Link& link, const pb::PBDailyHomeRequest&) {
    pb::PBDailyHomeResponse reply;
    for (int32_t aid : {3, 9}) {
      auto* a = reply.add_activities();
      a->set_aid(aid);
      a->set_sort(aid);
      a->set_state(aid == 3 ? 1 : 0);
    }
    link.Send(reply);
  });

  answers.Answer<pb::PBActDailyOperationRequest, pb::PBActDailyOperationResponse>([](Link& link, const pb::PBActDailyOperationRequest& request) {
    pb::PBActDailyOperationResponse reply;
    reply.set_aid(request.aid());
    *reply.mutable_param() = request.param();
    reply.add_info(1);
    if (request.param_size() > 0) Entry(reply.mutable_reward(), kGold, 50);
    link.Send(reply);
  });

  answers.Answer<pb::PBActivityHomeRequest, pb::PBActivityHomeResponse>([](Link& link, const pb::PBActivityHomeRequest&) {
    pb::PBActivityHomeResponse reply;
    reply.set_startday(1);
    const int64_t now = NowMs();
    for (auto [aid, type, priority] : {std::tuple{kSevenLoginAid, 0, 10}, {kTreasuryAid, 13, 20}}) {
      auto* a = reply.add_activities();
      a->set_aid(aid);
      a->set_plan(kPlan);
      a->set_type(type);
      a->set_priority(priority);
      a->set_start(now - kDayMs);
      a->set_ended(now + 7 * kDayMs);
      a->set_stop(now + 7 * kDayMs);
    }
    link.Send(reply);
  });

  // Seven login days, the first claimable.
  answers.Answer<pb::PBAchieveActivityRequest, pb::PBAchieveActivityResponse>([](Link& link, const pb::PBAchieveActivityRequest& request) {
    pb::PBAchieveActivityResponse reply;
    reply.set_aid(request.aid());
    reply.set_plan(request.plan());
    reply.set_value(1);
    for (int32_t grid = 1; grid <= 7; ++grid) {
      auto* item = reply.add_achieve();
      item->set_grid(grid);
      item->set_complete(grid == 1 ? 1 : 0);
      Entry(item->mutable_awards(), kSampleProp, grid);
    }
    link.Send(reply);
  });

  answers.Answer<pb::PBActivityBuyRequest, pb::PBActivityBuyResponse>([](Link& link, const pb::PBActivityBuyRequest& request) {
    pb::PBActivityBuyResponse reply;
    reply.set_aid(request.aid());
    reply.set_plan(request.plan());
    reply.set_grid(request.grid());
    Entry(reply.mutable_receives(), kSampleProp, std::max(request.grid(), 1));
    link.Send(reply);
  });

  // Day-one tasks 101 and 102, one shop entry, seven days to run.
  answers.Answer<pb::PBServerStartRequest, pb::PBServerStartResponse>([](Link& link, const pb::PBServerStartRequest&) {
    pb::PBServerStartResponse reply;
    Task(reply.mutable_infos(), 101, 1);
    Task(reply.mutable_infos(), 102, 0);
    Entry(reply.mutable_shop(), 1, 0);
    reply.set_endtime(NowMs() + 7 * kDayMs);
    reply.set_startday(1);
    link.Send(reply);
  });

  answers.Answer<pb::PBServerStartRewardRequest, pb::PBServerStartRewardResponse>([](Link& link, const pb::PBServerStartRewardRequest& request) {
    pb::PBServerStartRewardResponse reply;
    reply.set_type(request.type());
    reply.set_id(request.id());
    reply.set_num(request.num());
    Entry(reply.mutable_reward(), request.type() == 0 ? kChip : kSampleProp, 1);
    link.Send(reply);
  });

  // The treasury box: type 0 its home (what it may give), type 1 a draw.
  answers.Answer<pb::PBHongJunBoxRequest, pb::PBHongJunBoxResponse>([](Link& link, const pb::PBHongJunBoxRequest& request) {
    pb::PBHongJunBoxResponse reply;
    reply.set_aid(request.aid());
    reply.set_plan(request.plan());
    reply.set_type(request.type());
    reply.set_num(request.num());
    if (request.type() == 0) {
      Entry(reply.mutable_shows(), kSampleProp, 1);
      Entry(reply.mutable_shows(), kGold, 100);
    } else {
      for (int i = 0; i < std::clamp(request.num(), 1, 10); ++i) Entry(reply.mutable_reward(), kSampleProp, 1);
    }
    reply.set_count(std::clamp(request.num(), 0, 10));
    link.Send(reply);
  });

  // ---- answered with an empty reply, or taken without one ----
  answers.Empty<pb::PBTitleHomeRequest, pb::PBTItleHomeResponse>();

  // ---- not offered by the development server: the default refusal ----
  answers.NotOffered<pb::PBBuyBackRequest, pb::PBBuyBackResponse>();
  answers.NotOffered<pb::PBExchangeActivityRequest, pb::PBExchangeActivityResponse>();
  answers.NotOffered<pb::PBFirstPayRequest, pb::PBFirstPayResponse>();
  answers.NotOffered<pb::PBFixedActivityRequest, pb::PBFixedActivityResponse>();
  answers.NotOffered<pb::PBInviteFriendRequest, pb::PBInviteFriendResponse>();
  answers.NotOffered<pb::PBMagicBoxRequest, pb::PBMagicBoxResponse>();
  answers.NotOffered<pb::PBMoleActivityOperationRequest, pb::PBMoleActivityOperationResponse>();
  answers.NotOffered<pb::PBMoleRankActivityRequest, pb::PBMoleRankActivityRespone>();
  answers.NotOffered<pb::PBNextDayGiftRequest, pb::PBNextDayGiftResponse>();
  answers.NotOffered<pb::PBOnlineGiftRequest, pb::PBOnlineGiftResponse>();
  answers.NotOffered<pb::PBRareHeroHomeRequest, pb::PBRareHeroHomeResponse>();
  answers.NotOffered<pb::PBRotaryTableRequest, pb::PBRotaryTableResponse>();
  answers.NotOffered<pb::PBServerStartRankHomeRequest, pb::PBServerStartRankHomeResponse>();
  answers.NotOffered<pb::PBServerStartRankPageRequest, pb::PBServerStartRankPageResponse>();
  answers.NotOffered<pb::PBWorshipInfoRequest, pb::PBWorshipInfoResponse>();
  answers.NotOffered<pb::PBRedPackageRequest, pb::PBRedPackageResponse>();
  answers.NotOffered<pb::PBAchieveRewardRequest, pb::PBAchieveRewardResponse>();
  answers.NotOffered<pb::PBTaskMarkBoxRequest, pb::PBTaskMarkBoxResponse>();
  answers.NotOffered<pb::PBTitleEquipRequest, pb::PBTitleEquipResponse>();
}

}  // namespace devserver
