/*
 * Passes the handlers' requests on to net::MessageSend through the Requests interface, and keeps
 * the object that does so in one shared slot. Instance() fills an empty slot with the forwarding
 * class on first use, while Install() puts another object there. A handler that goes through
 * Instance() at each request therefore follows a replacement at once.
 */
#include "handlers/requests.h"

#include "engine/single_instance.h"
#include "net/senders/message_send.h"

namespace handlers {
namespace {

// The sending layer's senders, as the client sends them.
class MessageSendRequests final : public Requests {
  // Fetched anew for each request, so this class holds no state and no reference to the sender.
  static net::MessageSend& Send() { return net::MessageSend::Instance(); }

 public:
  void SendPreLoginRequest(const std::string& a, const std::string& p) override { Send().SendPreLoginRequest(a, p); }
  void SendLoginRequest() override { Send().SendLoginRequest(); }
  void SendPlayerRequest() override { Send().SendPlayerRequest(); }
  void SendPing() override { Send().SendPing(); }
  void SendPBTaskListRequest(int32_t type) override { Send().SendPBTaskListRequest(type); }
  void SendPBTeamListRequest(int32_t tid) override { Send().SendPBTeamListRequest(tid); }
  void SendPBHeroListRequest() override { Send().SendPBHeroListRequest(); }
  void SendPBBagRequest(int32_t type) override { Send().SendPBBagRequest(type); }
  void SendPBPetListRequest() override { Send().SendPBPetListRequest(); }
  void SendPBBoxHomeRequest(int32_t type) override { Send().SendPBBoxHomeRequest(type); }
  void SendPBAddPointRequest(int32_t type, int32_t addtype) override { Send().SendPBAddPointRequest(type, addtype); }
  void SendPBVIPHomeRequest(int32_t ptid) override { Send().SendPBVIPHomeRequest(ptid); }
  void SendPBMailListRequest() override { Send().SendPBMailListRequest(); }
  // The interface offers this request without parameters; both arguments are fixed at 0 here.
  void SendPBDungeonsRequest() override { Send().SendPBDungeonsRequest(0, 0); }
  void SendPBGuildHomeRequest() override { Send().SendPBGuildHomeRequest(); }
  void SendPBConstellationHomeRequest() override { Send().SendPBConstellationHomeRequest(); }
  void SendPBFriendListRequest(int32_t type) override { Send().SendPBFriendListRequest(type); }
  void SendPBDailyHomeRequest() override { Send().SendPBDailyHomeRequest(); }
  void SendPBTitleHomeRequest() override { Send().SendPBTitleHomeRequest(); }
  void SendPBActivityHomeRequest() override { Send().SendPBActivityHomeRequest(); }
  void SendPBGuildTaskHomeRequest(int32_t type) override { Send().SendPBGuildTaskHomeRequest(type); }
  void SendPBGuildPkHomeRequest() override { Send().SendPBGuildPkHomeRequest(); }
  void SendPBMineHomeRequest() override { Send().SendPBMineHomeRequest(); }
  void SendPBGodFightHomeRequest() override { Send().SendPBGodFightHomeRequest(); }
  void SendPBAchieveHomeRequest() override { Send().SendPBAchieveHomeRequest(); }
  void SendPBActDailyOperationRequest(int32_t aid) override { Send().SendPBActDailyOperationRequest(aid); }
  void SendPBFirstPayRequest(int32_t type, int32_t aid, int32_t plan) override {
    Send().SendPBFirstPayRequest(type, aid, plan);
  }
};

// Owns the current senders. A null pointer means that none are installed, which is the state
// Instance() looks for.
struct Slot {
  std::shared_ptr<Requests> requests;
};

}  // namespace

// The default is made only when it is needed, so senders installed before the first request are
// used without it being built. The returned reference relies on the slot's ownership: fetch it
// again after an Install() instead of keeping it.
Requests& Requests::Instance() {
  auto& slot = engine::SingleInstance<Slot>::Get();
  if (!slot.requests) slot.requests = std::make_shared<MessageSendRequests>();
  return *slot.requests;
}

// Drops the slot's share of the previous object. Passing null empties the slot, and the next
// Instance() call builds the default again.
void Requests::Install(std::shared_ptr<Requests> requests) {
  engine::SingleInstance<Slot>::Get().requests = std::move(requests);
}

}  // namespace handlers
