#include "handlers/message_receive.h"

#include <set>

#include "engine/single_instance.h"
#include "handlers/session_gate.h"
#include "net/message_dispatcher.h"

namespace handlers {

MessageReceive::MessageReceive() : MessageReceive(Handlers()) {}

MessageReceive::MessageReceive(std::vector<HandlerEntry> table) : entries_(std::move(table)) { setEvent(); }

MessageReceive& MessageReceive::Instance() { return engine::SingleInstance<MessageReceive>::Get(); }

std::vector<HandlerEntry> MessageReceive::Handlers() {
  std::vector<HandlerEntry> all = LoginChainHandlers();
  for (auto part : {PlayerStateHandlers, BagHandlers, HeroHandlers, TeamHandlers, EquipmentHandlers, PetHandlers,
                    SpellTitleHandlers, ShopHandlers, BoxHandlers, VipHandlers, TaskHandlers, DailyHandlers,
                    ActivityHandlers, ServerStartHandlers, TimedActivityHandlers, FightHandlers})
    for (auto& entry : part()) all.push_back(std::move(entry));
  return all;
}

void MessageReceive::setEvent() {
  auto& dispatcher = net::MessageDispatcher::Instance();
  // Checked whole before anything is registered, so a bad table leaves the dispatcher as it was.
  std::set<int32_t> seen;
  for (const auto& entry : entries_) {
    if (!seen.insert(entry.Cmd).second || dispatcher.GetCallback(entry.Cmd, false))
      throw net::DuplicateIdError(entry.Cmd);
  }
  for (const auto& entry : entries_) dispatcher.Register(entry.Cmd, Gated(entry));
}

}  // namespace handlers
