// The game port's answers for the bag, item use, sales, shops and box draws: small well-formed
// replies built from the package's tables, enough for the client to exercise each family.
#include <algorithm>
#include <utility>

#include "answers.h"
#include "config/csv_table.h"
#include "config/rows/text_tables.h"
#include "engine/fixed_math.h"
#include "proto/Box.pb.h"
#include "proto/Item.pb.h"
#include "proto/Shop.pb.h"
#include "proto/Vip.pb.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;
using engine::fixed::SaturateTo32;

constexpr int32_t kSampleProp = 10001;
constexpr int32_t kGold = 1;
constexpr int32_t kFirstHero = 20001;

// The bag capacities: props from the package's bag-page setting, the others fixed.
int32_t PropCapacity() {
  auto row = config::CSVTable<int32_t, DataTables::ConfigGlobal>::Instance().getDataById(1);
  return row ? row->param * 6 : 60;
}

void Entry(google::protobuf::RepeatedPtrField<pb::IntIntEntry>* list, int32_t key, int32_t value) {
  auto* e = list->Add();
  e->set_key(key);
  e->set_value(value);
}

}  // namespace

void DevServer::AddFeatureAnswers() {
  AnswerTable answers(game_);
  answers.Answer<pb::PBBagRequest, pb::PBBagResponse>([](Link& link, const pb::PBBagRequest&) {
    pb::PBBagResponse reply;
    // The sample prop and the item table's three stand-ins (a usable prop and two materials).
    constexpr std::pair<int32_t, int32_t> kHeld[] = {{kSampleProp, 5}, {9001, 2}, {9002, 3}, {9003, 1}};
    for (const auto& [bid, num] : kHeld) {
      auto* item = reply.add_items();
      item->set_bid(bid);
      item->set_num(num);
    }
    for (int32_t c : {PropCapacity(), 40, 50, 30}) reply.add_capacity(c);
    link.Send(reply);
  });

  answers.Answer<pb::PBItemUseRequest, pb::PBItemUseResponse>([](Link& link, const pb::PBItemUseRequest& request) {
    pb::PBItemUseResponse reply;
    reply.set_iid(request.iid());
    reply.set_num(request.num());
    Entry(reply.mutable_receive(), kGold, SaturateTo32(int64_t{100} * std::max(request.num(), 1)));
    link.Send(reply);
  });

  answers.Answer<pb::PBSellRequest, pb::PBSellResponse>([](Link& link, const pb::PBSellRequest& request) {
    pb::PBSellResponse reply;
    reply.set_type(request.type());
    int32_t count = 0;
    for (const auto& e : request.items()) count = SaturateTo32(int64_t{count} + std::max(e.value(), 0));
    if (count > 0) Entry(reply.mutable_money(), kGold, SaturateTo32(int64_t{10} * count));
    link.Send(reply);
  });

  answers.Answer<pb::PBShopHomeRequest, pb::PBShopHomeResponse>([](Link& link, const pb::PBShopHomeRequest& request) {
    pb::PBShopHomeResponse reply;
    reply.set_shop(request.shop());
    auto* goods = reply.add_items();
    goods->set_index(0);
    goods->set_iid(kSampleProp);
    goods->set_num(1);
    reply.set_unlocknum(6);
    link.Send(reply);
  });


  // ---- answered with an empty reply, or taken without one ----
  answers.Empty<pb::PBVIPHomeRequest, pb::PBVIPHomeResponse>();

  // ---- not offered by the development server: the default refusal ----
  answers.NotOffered<pb::PBPackCapacityRequest, pb::PBPackCapacityResponse>();
  answers.NotOffered<pb::PBBuyItemRequest, pb::PBBuyItemResponse>();
  answers.NotOffered<pb::PBGiftCodeRequest, pb::PBGiftCodeResponse>();
  answers.NotOffered<pb::PBOpenCellRequest, pb::PBOpenCellResponse>();
  answers.NotOffered<pb::PBMoneyPotHomeRequest, pb::PBMoneyPotHomeResponse>();
  answers.NotOffered<pb::PBPlayerFashionRequest, pb::PBPlayerFashionResponse>();
  answers.NotOffered<pb::PBVIPOrderRequest, pb::PBVIPOrderResponse>();
  answers.NotOffered<pb::PBVIPPaymentRequest, pb::PBVIPPaymentResponse>();
  answers.NotOffered<pb::PBVipGiftRequest, pb::PBVipGiftResponse>();
  answers.NotOffered<pb::PBVipTaskSubmitRequst, pb::PBVipTaskSubmitResponse>();
}

}  // namespace devserver
