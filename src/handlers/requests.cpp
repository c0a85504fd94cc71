#include "handlers/requests.h"

#include "engine/log.h"
#include "engine/single_instance.h"

namespace handlers {
namespace {

// Until the sending layer is installed.
class NoRequests final : public Requests {
  static void Drop(const char* sender) { engine::log::Debug("no request senders: {} dropped", sender); }

 public:
  void SendPreLoginRequest(const std::string&, const std::string&) override { Drop("SendPreLoginRequest"); }
  void SendLoginRequest() override { Drop("SendLoginRequest"); }
  void SendPlayerRequest() override { Drop("SendPlayerRequest"); }
  void SendPing() override { Drop("SendPing"); }
  void SendPBTaskListRequest(int32_t) override { Drop("SendPBTaskListRequest"); }
  void SendPBTeamListRequest(int32_t) override { Drop("SendPBTeamListRequest"); }
  void SendPBHeroListRequest() override { Drop("SendPBHeroListRequest"); }
  void SendPBBagRequest(int32_t) override { Drop("SendPBBagRequest"); }
  void SendPBPetListRequest() override { Drop("SendPBPetListRequest"); }
  void SendPBBoxHomeRequest(int32_t) override { Drop("SendPBBoxHomeRequest"); }
  void SendPBAddPointRequest(int32_t, int32_t) override { Drop("SendPBAddPointRequest"); }
  void SendPBVIPHomeRequest(int32_t) override { Drop("SendPBVIPHomeRequest"); }
  void SendPBMailListRequest() override { Drop("SendPBMailListRequest"); }
  void SendPBDungeonsRequest() override { Drop("SendPBDungeonsRequest"); }
  void SendPBGuildHomeRequest() override { Drop("SendPBGuildHomeRequest"); }
  void SendPBConstellationHomeRequest() override { Drop("SendPBConstellationHomeRequest"); }
  void SendPBFriendListRequest(int32_t) override { Drop("SendPBFriendListRequest"); }
  void SendPBDailyHomeRequest() override { Drop("SendPBDailyHomeRequest"); }
  void SendPBTitleHomeRequest() override { Drop("SendPBTitleHomeRequest"); }
  void SendPBActivityHomeRequest() override { Drop("SendPBActivityHomeRequest"); }
  void SendPBGuildTaskHomeRequest(int32_t) override { Drop("SendPBGuildTaskHomeRequest"); }
  void SendPBGuildPkHomeRequest() override { Drop("SendPBGuildPkHomeRequest"); }
  void SendPBMineHomeRequest() override { Drop("SendPBMineHomeRequest"); }
  void SendPBGodFightHomeRequest() override { Drop("SendPBGodFightHomeRequest"); }
};

struct Slot {
  std::shared_ptr<Requests> requests;
};

}  // namespace

Requests& Requests::Instance() {
  auto& slot = engine::SingleInstance<Slot>::Get();
  if (!slot.requests) slot.requests = std::make_shared<NoRequests>();
  return *slot.requests;
}

void Requests::Install(std::shared_ptr<Requests> requests) {
  engine::SingleInstance<Slot>::Get().requests = std::move(requests);
}

}  // namespace handlers
