/*
 * Queues chat lines, tells the open windows about them and passes outgoing lines to the chat port.
 * Channel lines enter through Add, which also stamps times; private ones go through AddPrivate
 * into a queue per partner. Those queues live in the private channel, while the partner records
 * live in the manager under the same pid, so a removal has to clear both.
 */
#include "data/chat_store.h"

#include "data/chat_port.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/rows.h"
#include "data/syn_clock.h"
#include "data/window_port.h"
#include "engine/log.h"

namespace data {
namespace {

constexpr int32_t kSilenceGlobal = 15005;
constexpr int64_t kMinuteMs = 60000;

// Drops the oldest line past the bound; the open chat window removes its oldest object too.
void Bound(ChatQueue& queue, size_t bound) {
  // One removal is enough because the callers append a single line before each call. The window is
  // told only when a line really went, so it drops one object per dropped line.
  if (queue.size() <= bound) return;
  queue.pop_front();
  auto& windows = Windows();
  if (windows.IsWindowOpen("ChatUI")) windows.CallFound("ChatUI", "Delinfobj", {});
}

}  // namespace

int64_t ChatSilenceMs() {
  int32_t minutes = 0;
  if (!GlobalParam(kSilenceGlobal, minutes)) return 0;
  // A setting of 5 gives 5 * 60000 = 300000 ms.
  return int64_t{minutes} * kMinuteMs;
}

ChatChannel::ChatChannel(ChannelType type)
    : type(type),
      autoPlay(type == ChannelType::CHAN_PRIVATE || type == ChannelType::CHAN_GUILD || type == ChannelType::CHAN_SQUAD) {}

void ChatChannel::Add(const std::shared_ptr<ChatInfo>& ci) {
  if (!ci) return;
  const int64_t now = SynNowTime();
  // The first line of a channel is always stamped, whatever the setting; differences of two
  // clock readings in 64 bits never overflow for real times.
  if (agotime == 0 || now - agotime > ChatSilenceMs()) ci->sendtime = now;
  agotime = now;
  chatList.push_back(ci);
  auto& windows = Windows();
  if (windows.IsWindowOpen("ChatUI")) windows.CallFound("ChatUI", "RefreshChatinfo", {Type(), Chats{ci}});
  // Runs after the window has received the new line, so the window adds first and then removes its
  // oldest.
  Bound(chatList, kMaxChats);
}

void ChatChannel::AddPrivate(int32_t target, const std::shared_ptr<ChatInfo>& ci) {
  if (!ci) return;
  // A lookup with find, since operator[] would create a queue for a partner that has none.
  auto queue = Privatechatdic.find(target);
  if (queue != Privatechatdic.end()) queue->second.push_back(ci);
  auto& windows = Windows();
  if (windows.IsWindowOpen("ChatUI")) windows.CallFound("ChatUI", "RefreshPrivate", {Type(), Chats{ci}, target});
  if (queue != Privatechatdic.end()) Bound(queue->second, kMaxChats);
}

const ChatQueue* ChatChannel::GetPrivatechats(int32_t key) const {
  auto it = Privatechatdic.find(key);
  return it == Privatechatdic.end() ? nullptr : &it->second;
}

ChatManager::ChatManager() {
  // Slot i holds the channel of type i. The private chat methods below index the array by type and
  // use the pointer without a null test, so no slot may be left empty.
  for (int32_t i = 0; i < kChannelCount; ++i) channels[size_t(i)] = std::make_shared<ChatChannel>(ChannelType(i));
}

std::shared_ptr<ChatChannel> ChatManager::GetChannel(int64_t idx) const {
  // Checked on the 64-bit value, before any narrowing, so a huge index cannot turn into a valid
  // one.
  if (idx < 0 || idx >= kChannelCount) {
    engine::log::Warn("ChatManager: no channel {}", idx);
    return nullptr;
  }
  return channels[size_t(idx)];
}

void ChatManager::Addminichat(const std::shared_ptr<ChatInfo>& ci) {
  if (!ci) return;
  minichatList.push_back(ci);
  // Trimmed before the redraw, so the strip is not redrawn with a fifth line.
  if (minichatList.size() > kMaxMiniChats) minichatList.pop_front();
  if (Windows().IsWindowOpen("MiniChatUI")) Chat().RefreshStrip();
}

void ChatManager::SendChat(int32_t chan, const std::string& info, int32_t target,
                           const std::optional<std::string>& sound) {
  const auto game = Database::game;
  if (chan == int32_t(ChannelType::CHAN_PRIVATE) && game && game->player) {
    const PlayerInfo& player = *game->player;
    auto ci = std::make_shared<ChatInfo>();
    ci->pid = player.pid;
    ci->name = player.name;
    ci->icon = player.icon;
    ci->frame = player.frame;
    ci->level = player.level;
    ci->bubble = At(player.attrs, 14, int32_t{0});
    ci->message = info;
    channels[size_t(ChannelType::CHAN_PRIVATE)]->AddPrivate(target, ci);
  }
  // Reached in every case: without a player record the local copy is left out, but the line is
  // still sent.
  Chat().SendChat(chan, info, target, sound);
}

void ChatManager::SendLinlinkChat(int32_t chan, const std::string& info, int32_t target,
                                  const std::optional<std::string>& sound) {
  Chat().SendChat(chan, info, target, sound);
}

void ChatManager::GetAtlas() { Chat().LoadAtlases(atlasName); }

void ChatManager::AddprivatePlayer(int32_t pid) {
  channels[size_t(ChannelType::CHAN_PRIVATE)]->Privatechatdic[pid] = ChatQueue{};
}

void ChatManager::RemoveprivatePlayer(int32_t pid) {
  channels[size_t(ChannelType::CHAN_PRIVATE)]->Privatechatdic.erase(pid);
  privateplayerdic.erase(pid);
  // Comes after the erase, so the first entry cannot be the removed partner. With partners 7, 9
  // and 4 added in that order and 7 current, removing 7 selects 9; removing 9 leaves 7 current.
  if (pid == nowprivatpid) nowprivatpid = privateplayerdic.empty() ? 0 : privateplayerdic.begin()->first;
}

void StoreRedPacket(GameData& game, const RedPacket& packet) {
  // IDs pile up, repeated ones included, while the count is overwritten and belongs to the latest
  // packet.
  game.readlt.push_back(packet.id);
  game.redPackCount = packet.count;
  auto& windows = Windows();
  if (windows.IsWindowOpen("MiniChatUI")) windows.CallFound("MiniChatUI", "RefreshRedPackInfo", {});
}

}  // namespace data
