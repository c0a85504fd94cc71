// Chat and broadcast: server notices go to the rolling text and to the channels they list (red
// packets stored on the way), chat replies fill one channel or the private conversations, the
// strip of latest lines and the chat red points.
#include <algorithm>
#include <memory>

#include "core/look.h"
#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "handlers/scene_port.h"
#include "proto/Chat.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::ChannelType;

// The red point of each channel, by its index.
constexpr int32_t kChannelRed[] = {33, 34, 35, 36, 37, 31};
constexpr int32_t kPrivateClosedRed = 32;

void ReceiveBroadcastResponse(const std::shared_ptr<pb::PBBroadcastResponse>& reply, data::GameData& game) {
  if (core::ChangeGameFlag()) return;
  auto& windows = WindowCalls::Instance();
  auto& chat = *game.chatManager;
  for (const auto& info : reply->infos()) {
    const std::string& content = info.content();
    std::optional<std::string> shown = content;
    if (content.find("%pack") != std::string::npos) {
      const auto packet = data::ReadRedPacket(content);
      // A packet without a text of its own has nothing to roll.
      shown = packet && !packet->text.empty() ? std::optional(packet->text) : std::nullopt;
      if (packet) data::StoreRedPacket(game, *packet);
      if (game.IsredpacketFx) {
        Scenes().CreatRedPacket();
        game.IsredpacketFx = false;
      }
    }
    if (shown) windows.AddRollingText(*shown);
    for (int32_t index : info.channels()) {
      auto channel = index == -1 ? nullptr : chat.GetChannel(index);
      if (!channel || channel->isscreen) continue;
      auto line = std::make_shared<data::ChatInfo>();
      line->SetChatInfo(content);
      channel->Add(line);
      chat.Addminichat(line);
    }
  }
}

void ReceiveChatResponse(const std::shared_ptr<pb::PBSendChatResponse>& reply, data::GameData& game) {
  auto& chat = *game.chatManager;
  const int32_t index = reply->channel();
  auto channel = chat.GetChannel(index);
  if (!channel || channel->isscreen) return;
  const bool isPrivate = channel->type == ChannelType::CHAN_PRIVATE;
  for (const auto& entry : reply->chats()) {
    auto message = std::make_shared<data::ChatInfo>(entry);
    // A blocked sender ends the reply: neither its line, the later ones nor a red point.
    if (std::find(game.disshowId.begin(), game.disshowId.end(), message->pid) != game.disshowId.end()) return;
    if (!isPrivate) {
      channel->Add(message);
    } else if (channel->Privatechatdic.count(message->pid)) {
      channel->AddPrivate(message->pid, message);
      Sound("tinkle");
    } else {
      auto partner = std::make_shared<data::PrivatPlayerinfo>();
      partner->pid = message->pid;
      partner->name = message->name;
      partner->icon = message->icon;
      partner->frame = message->frame;
      chat.privateplayerdic[message->pid] = partner;
      chat.AddprivatePlayer(message->pid);
      chat.nowprivatpid = message->pid;
      channel->AddPrivate(message->pid, message);
    }
    chat.Addminichat(message);
  }
  if (WindowCalls::Instance().IsWindowOpen("ChatUI")) {
    if (chat.nowChannel == index) return;
    CallFound("ChatUI", "SetChannelred", {index});
  } else if (isPrivate) {
    game.RedStateDic[kPrivateClosedRed] = true;
  }
  game.RedStateDic[kChannelRed[index]] = true;
}

}  // namespace

std::vector<HandlerEntry> ChatHandlers() {
  // clang-format off
  return {
      Entry<pb::PBBroadcastResponse>("ReceiveBroadcastResponse", ReceiveBroadcastResponse),
      Entry<pb::PBSendChatResponse> ("ReceiveChatResponse",      ReceiveChatResponse),
  };
  // clang-format on
}

}  // namespace handlers
