// The session's chat store: six channels indexed by their type, one message queue per private
// partner, the strip of the latest lines and the partner records. Queues are bounded (50 a
// channel or partner, 4 in the strip) by dropping the oldest; a channel stamps the time on a
// message that follows a silence. The chat window is told of every line while it is open.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <tsl/ordered_map.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/chat_markup.h"
#include "engine/assets.h"
#include "data/player_records.h"
#include "data/ranking_info.h"

namespace data {

enum class ChannelType : int32_t {
  CHAN_WORLD = 0,
  CHAN_SERVER = 1,
  CHAN_PRIVATE = 2,
  CHAN_GUILD = 3,
  CHAN_SQUAD = 4,
  CHAN_SYSTEM = 5,
  CHAN_MAX = 6,
};

using ChatQueue = std::deque<std::shared_ptr<ChatInfo>>;

class ChatChannel {
 public:
  static constexpr size_t kMaxChats = 50;

  explicit ChatChannel(ChannelType type);

  ChannelType type;
  std::string name;
  bool autoPlay = false;
  ChatQueue chatList;
  // The synchronised time (ms) of the last line added with Add; 0 before any.
  int64_t agotime = 0;
  std::map<int32_t, ChatQueue> Privatechatdic;
  // Muted by the scripts: the handlers add nothing to it.
  bool isscreen = false;

  int32_t Type() const { return static_cast<int32_t>(type); }
  void Add(const std::shared_ptr<ChatInfo>& ci);
  // Queued only for a partner that has a queue; the open chat window is told in any case.
  void AddPrivate(int32_t target, const std::shared_ptr<ChatInfo>& ci);
  // The partner's queue, or nothing.
  const ChatQueue* GetPrivatechats(int32_t key) const;
  void Clear() { chatList.clear(); }
};

class ChatManager {
 public:
  static constexpr size_t kMaxMiniChats = 4;
  static constexpr int32_t kChannelCount = static_cast<int32_t>(ChannelType::CHAN_MAX);

  ChatManager();

  int32_t nowChannel = 0;
  std::string atlasName = "BubbleEmojiAtlas";
  std::shared_ptr<engine::TemplateAsset> bubbleAtlas;
  std::array<std::shared_ptr<ChatChannel>, kChannelCount> channels;
  ChatQueue minichatList;
  // The private chat partners in the order they were first added (the order the partner list and
  // the switch after a removal follow).
  tsl::ordered_map<int32_t, std::shared_ptr<PrivatPlayerinfo>> privateplayerdic;
  int32_t nowprivatpid = 0;

  // The channel of that index; nothing (logged) outside 0 to 5.
  std::shared_ptr<ChatChannel> GetChannel(int64_t idx) const;
  std::shared_ptr<ChatChannel> GetChannel(ChannelType type) const { return GetChannel(static_cast<int64_t>(type)); }
  // Appends to the strip; the open strip window redraws.
  void Addminichat(const std::shared_ptr<ChatInfo>& ci);
  // Sends a line; a private one (chan 2) is first added to the partner's queue as the player's own.
  void SendChat(int32_t chan, const std::string& info, int32_t target, const std::optional<std::string>& sound);
  // Sends without the local private line.
  void SendLinlinkChat(int32_t chan, const std::string& info, int32_t target,
                       const std::optional<std::string>& sound);
  // Voice messages have no behaviour.
  void BeginRecordSound() {}
  void EndRecordSound() {}
  void SendSound() {}
  // Loads the bubble atlas and every emoji atlas.
  void GetAtlas();
  int32_t CheckEmoji(const std::string& text) const { return data::CheckEmoji(text); }
  std::optional<std::vector<std::string>> Checklink(const std::string& text) const { return data::Checklink(text); }
  std::optional<std::string> CheckRedpacket(const std::string& text) const { return data::CheckRedpacket(text); }
  // A new empty queue for the partner (replacing one it had).
  void AddprivatePlayer(int32_t pid);
  void RemoveprivatePlayer(int32_t pid);
  void SetnowPrivateid(int32_t id) { nowprivatpid = id; }
  void Setnowchannle(int32_t channlenum) { nowChannel = channlenum; }
};

class GameData;
// A broadcast's red packet kept: its ID among the opened packets, its COUNT as the packet count;
// the open strip window is told.
void StoreRedPacket(GameData& game, const RedPacket& packet);

// The silence (ms) after which a channel stamps the next line: ConfigGlobal 15005 in minutes,
// computed in 64 bits so that a large setting cannot wrap into "always"; 0 without the row.
int64_t ChatSilenceMs();

}  // namespace data
