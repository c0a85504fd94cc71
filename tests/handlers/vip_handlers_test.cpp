// VIP and recharge: payment confirmation, the VIP state and its card flags, orders on mobile and
// development builds, gifts, tasks, the refresh push, the gold pot and the first purchase.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "config/rows/shop_tables.h"
#include "handler_rows.h"
#include "proto/Activity.pb.h"
#include "proto/Vip.pb.h"

namespace handlers::testing {
namespace {

namespace pb = ::protobuf;
using State = RecordingWindows::State;
using Strings = std::vector<std::string>;

// The development order page on port 9098 of the login server's host, answering "ok": a loopback
// host of this process's own, so that test runs side by side never share the port.
class OrderPage {
 public:
  OrderPage() {
    server_.Get("/test", [this](const httplib::Request& req, httplib::Response& res) {
      // Requests are handled on the server's threads while the test thread reads the list, so both
      // sides take the mutex.
      std::lock_guard lock(mutex_);
      // The target is kept as sent, path and query undecoded, so a test can check the escaping
      // itself.
      targets_.push_back(req.target);
      res.set_content("ok", "text/plain");
    });
    server_.set_keep_alive_max_count(1);  // no kept-alive connection for stop() to wait out
    // Binding happens here, before the thread starts, so a port that cannot be had is known when
    // the constructor returns; no thread is started then.
    bound = server_.bind_to_port(host.c_str(), 9098);
    if (!bound) return;
    // The constructor then waits until the server is running, so that a request sent right
    // afterwards finds it and a quick stop() takes effect.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~OrderPage() {
    // Stopping makes listen_after_bind return, which lets the join finish; the thread must end
    // before the members it uses are destroyed. After a failed bind there is nothing to join.
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  Strings Targets() {
    std::lock_guard lock(mutex_);
    return targets_;
  }

  // Process id 12345 gives 12345 % 250 = 95 and 12345 / 250 = 49, hence 127.96.50.9. Both middle
  // parts stay within 1 to 250, and two processes share a host only if their ids differ by a
  // multiple of 62500.
  const std::string host = "127." + std::to_string(1 + ::getpid() % 250) + "." +
                           std::to_string(1 + ::getpid() / 250 % 250) + ".9";
  bool bound = false;

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  Strings targets_;
};

class VipTest : public HandlerTest {
 protected:
  // Frames with a little real time between them, so that a loopback transfer can finish.
  bool RunRealUntil(const std::function<bool()>& done) {
    // Gives up after 5000 frames, at least five seconds of real time. The condition is evaluated
    // once more for the result, so it must be repeatable.
    for (int i = 0; i < 5000 && !done(); ++i) {
      engine().StepFrame(1.0f / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

TEST_F(VipTest, PaymentClosesTheCardWindowsAndAsksForTheVipState) {
  for (const char* w : {"VIPUI_monthcardupUI", "VIPUI", "BoundsBuyUI"}) windows->Set(w, State::Open);
  Receive(pb::PBVIPPaymentResponse());
  EXPECT_EQ(windows->calls, (Strings{"VIPUI_monthcardupUI.OnPaymentResponse()", "VIPUI.OnPaymentResponse()",
                                     "BoundsBuyUI.ReceivePBVIPPaymentResponse(<PBVIPPaymentResponse>)"}));
  // All three windows are told of the payment, but only the month card window is closed.
  EXPECT_EQ(windows->closed, Strings{"VIPUI_monthcardupUI"});
  EXPECT_EQ(requests->sent, Strings{"PBVIPHomeRequest platform=0"});
}

TEST_F(VipTest, HomeSetsTheCardFlagsAndNeverClearsThem) {
  game().IsJudgeVipRed = true;
  game().RedStateDic[13] = true;
  windows->Set("VIPUI", State::Open);
  pb::PBVIPHomeResponse home;
  // These two cards set supervipflag and thirtyflag between them; neither sets hundredflag.
  for (int card : {104, 208}) home.add_cards()->set_card(card);
  home.set_score(70);
  Receive(home);
  // The reference is used again after the second reply, so the test relies on that reply writing
  // into the same VipInfo object.
  auto& vip = *game().VipInfo;
  EXPECT_TRUE(vip.supervipflag);
  EXPECT_TRUE(vip.thirtyflag);
  EXPECT_FALSE(vip.hundredflag);
  EXPECT_EQ(vip.score, 70);
  EXPECT_FALSE(game().IsJudgeVipRed);
  EXPECT_FALSE(game().RedStateDic[13]);  // the VIP rule ran: nothing to take
  EXPECT_EQ(windows->calls, Strings{"VIPUI.Loadinfo()"});
  // A reply without cards leaves both flags as they were.
  Receive(pb::PBVIPHomeResponse());
  EXPECT_TRUE(vip.supervipflag && vip.thirtyflag);
}

struct OrderCase {
  int32_t card;
  bool mobile;
  Strings events;
};

class Order : public VipTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Order, PurchasePathAndAnalytics) {
  const OrderCase& c = GetParam();
  manager().isMob = c.mobile;
  // The page exists only for development builds, so mobile cases need no port; it is shut down
  // when the test body ends.
  std::optional<OrderPage> page;
  if (!c.mobile) {
    page.emplace();
    ASSERT_TRUE(page->bound);
    // The login address names port 8080 while the page listens on 9098, so the order reaches it
    // only if the host alone is taken over.
    manager().LoginUrl = page->host + ":8080";
  }
  pb::PBVIPOrderResponse reply;
  reply.set_card(c.card);
  // Unescaped, the & and = would split the order into two query parameters; the page has to see
  // %26 and %3D.
  reply.set_order("A1&x=2");
  Receive(reply);
  // Compared before the page's answer is awaited, so the analytics event does not depend on it.
  EXPECT_EQ(events, c.events);
  if (!c.mobile) {
    // The order, escaped, completes on the login host's test page, whose answer is shown.
    ASSERT_TRUE(RunRealUntil([&] { return !windows->boxes.empty(); }));
    EXPECT_EQ(page->Targets(), Strings{"/test?order=A1%26x%3D2"});
    EXPECT_EQ(windows->boxes[0].content, "ok");
  }
}

INSTANTIATE_TEST_SUITE_P(Cards, Order,
                         ::testing::Values(OrderCase{304, true, {"SendBuyProduct(A1&x=2)"}},
                                           OrderCase{301, true, {"SendBuyProduct(A1&x=2)", "SendSDKEvent(gc_active1)"}},
                                           OrderCase{309, false, {"SendSDKEvent(gc_active1)"}},
                                           OrderCase{324, true, {"SendBuyProduct(A1&x=2)", "SendSDKEvent(gc_pay590)"}},
                                           OrderCase{310, false, {}}));

TEST_F(VipTest, FailedOrderStartsNothing) {
  pb::PBVIPOrderResponse reply;
  // On mobile card 301 raises both a purchase and an analytics event in the cases above, so an
  // empty list shows that neither was started.
  reply.set_card(301);
  reply.set_result("订单失败");
  Receive(reply);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(windows->notes, Strings{"订单失败"});
}

TEST_F(VipTest, GiftTaskAndRefreshWrites) {
  game().player->vip = 3;
  windows->Set("VIPUI", State::Open);
  pb::PBVipGiftResponse gift;
  gift.set_vip(3);
  gift.set_gift(2);
  gift.add_reward(5);
  Receive(gift);
  EXPECT_EQ(game().player->vip, 3);
  EXPECT_EQ(game().VipInfo->reward->Get(0), 5);

  pb::PBVipRelateRefresh refresh;
  refresh.set_endtime(777);
  // Three entries do not replace the task list, while the four after the next add do.
  for (int v : {1, 2, 3}) refresh.add_taskdaily(v);
  Receive(refresh);  // three entries: only the end time
  EXPECT_EQ(game().VipInfo->endtime, 777);
  EXPECT_EQ(game().VipInfo->task->size(), 0);
  refresh.add_taskdaily(4);
  Receive(refresh);
  ASSERT_EQ(game().VipInfo->task->size(), 4);

  pb::PBVipTaskSubmitResponse task;
  // The task number is a zero-based index: entry 1, which held 2, becomes -1. In a list of four
  // the last valid index is 3.
  task.set_task(1);
  Receive(task);
  EXPECT_EQ(game().VipInfo->task->Get(1), -1);
  task.set_task(4);  // past the list: logged, nothing written
  Receive(task);
  // The window hears of the task past the list as well; the two refresh pushes call nothing.
  EXPECT_EQ(windows->calls, (Strings{"VIPUI.ReceiveGetgift(2)", "VIPUI.PBVipTaskSubmitResponse(1)",
                                     "VIPUI.PBVipTaskSubmitResponse(4)"}));
}

TEST_F(VipTest, GoldPotReportsTheEventSlotAndTheBoomAgainstTheBaseCoin) {
  // The pot's level 3 below finds this row, whose base coin of 500 is what the money is measured
  // against.
  LoadRows<DataTables::ConfigMoneyPot>({{{"id", {"3"}}, {"baseCoin", {"500"}}}});
  pb::PBMoneyPotHomeResponse pot;
  // With nothing bought today slot 9 reads 1; with two purchases it drops back to 0.
  pot.set_todaynum(0);
  Receive(pot);
  EXPECT_EQ(game().EventBookinfo->alleventnum[9], 1);
  pot.set_todaynum(2);
  Receive(pot);
  EXPECT_EQ(game().EventBookinfo->alleventnum[9], 0);
  EXPECT_EQ(game().BuyCoinNum, 2);

  windows->Set("BuyCoinUI", State::Open);
  windows->Set("PackUI", State::Open);
  pot.set_operation(1);
  pot.set_levle(3);
  // The two sides of the limit: 500 equals the base coin and passes false, 501 passes true.
  for (int money : {500, 501}) {
    pot.set_moneynum(money);
    Receive(pot);
  }
  EXPECT_EQ(windows->calls, (Strings{"BuyCoinUI.BuyCoinResponse(500, false)", "PackUI.RefreshMoney()",
                                     "BuyCoinUI.BuyCoinResponse(501, true)", "PackUI.RefreshMoney()"}));
  // One sound for each of the two replies with operation 1; the earlier two, which left it unset,
  // played none.
  EXPECT_EQ(windows->sounds, (Strings{"buygold", "buygold"}));
  EXPECT_EQ(windows->awards.back(), (std::vector<std::pair<int32_t, int32_t>>{{1002, 501}}));
}

TEST_F(VipTest, FirstPayOfTypeOneOnlyTellsTheWindows) {
  windows->Set("FirstPayUI", State::Open);
  windows->Set("MainBtnUI", State::Open);
  pb::PBFirstPayResponse reply;
  reply.set_type(1);
  reply.set_which(2);
  reply.set_aid(9);
  Receive(reply);
  EXPECT_EQ(windows->calls, (Strings{"FirstPayUI.GetAward(2)", "MainBtnUI.ShowFirstPay()"}));
  // The reply carried aid 9, but type 1 does not store it.
  EXPECT_EQ(game().firstpay->aid, 0);
  EXPECT_TRUE(events.empty());

  // The reply is reused, so which 2 and aid 9 are still set; with type 0 the aid is stored, the
  // event sent and the award shown.
  reply.set_type(0);
  auto* award = reply.add_awards();
  award->set_key(1);
  award->set_value(100);
  Receive(reply);
  EXPECT_EQ(game().firstpay->aid, 9);
  EXPECT_EQ(events, Strings{"SendSDKEvent(gc_active3)"});
  EXPECT_EQ(windows->awards.size(), 1u);
}

TEST_F(VipTest, DoublePayAndLimitGiftPassTheirValues) {
  windows->Set("PayDoubleUI", State::Open);
  windows->Set("BoundsBuyUI", State::Open);
  pb::PBFixedActivityResponse fixed;
  fixed.add_value(1);
  fixed.add_value(3);
  Receive(fixed);
  Receive(pb::PBLimitGiftResponse());
  // The first window gets the values in the order they were added, the second the whole message,
  // even an empty one.
  EXPECT_EQ(windows->calls, (Strings{"PayDoubleUI.ShowDoubleLevel([1 3])",
                                     "BoundsBuyUI.ReceivePBLimitGiftResponse(<PBLimitGiftResponse>)"}));
}

}  // namespace
}  // namespace handlers::testing
