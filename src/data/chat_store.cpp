#include "data/chat_store.h"

#include <charconv>
#include <string_view>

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
  if (queue.size() <= bound) return;
  queue.pop_front();
  auto& windows = Windows();
  if (windows.IsWindowOpen("ChatUI")) windows.CallFound("ChatUI", "Delinfobj", {});
}

}  // namespace

int64_t ChatSilenceMs() {
  int32_t minutes = 0;
  if (!GlobalParam(kSilenceGlobal, minutes)) return 0;
  return int64_t{minutes} * kMinuteMs;
}

std::optional<RedPacket> ReadRedPacket(const std::string& text) {
  static constexpr std::string_view kMark = "{%pack";
  if (text.compare(0, kMark.size(), kMark) != 0) return std::nullopt;
  const size_t colon = text.find(':'), comma = text.find(','), close = text.find('}');
  if (colon == std::string::npos || comma == std::string::npos || close == std::string::npos || !(colon < comma) ||
      !(comma < close))
    return std::nullopt;
  RedPacket packet;
  packet.id = text.substr(colon + 1, comma - colon - 1);
  const char* first = text.data() + comma + 1;
  const char* last = text.data() + close;
  const auto [end, error] = std::from_chars(first, last, packet.count);
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  packet.text = text.substr(close + 1);
  return packet;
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
  Bound(chatList, kMaxChats);
}

void ChatChannel::AddPrivate(int32_t target, const std::shared_ptr<ChatInfo>& ci) {
  if (!ci) return;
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
  for (int32_t i = 0; i < kChannelCount; ++i) channels[size_t(i)] = std::make_shared<ChatChannel>(ChannelType(i));
}

std::shared_ptr<ChatChannel> ChatManager::GetChannel(int64_t idx) const {
  if (idx < 0 || idx >= kChannelCount) {
    engine::log::Warn("ChatManager: no channel {}", idx);
    return nullptr;
  }
  return channels[size_t(idx)];
}

void ChatManager::Addminichat(const std::shared_ptr<ChatInfo>& ci) {
  if (!ci) return;
  minichatList.push_back(ci);
  if (minichatList.size() > kMaxMiniChats) minichatList.pop_front();
}

void ChatManager::AddprivatePlayer(int32_t pid) {
  channels[size_t(ChannelType::CHAN_PRIVATE)]->Privatechatdic[pid] = ChatQueue{};
}

void ChatManager::RemoveprivatePlayer(int32_t pid) {
  channels[size_t(ChannelType::CHAN_PRIVATE)]->Privatechatdic.erase(pid);
  privateplayerdic.erase(pid);
  if (pid == nowprivatpid) nowprivatpid = privateplayerdic.empty() ? 0 : privateplayerdic.begin()->first;
}

}  // namespace data
