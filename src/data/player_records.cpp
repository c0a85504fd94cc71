/*
 * Loads team line-ups, VIP state and chat lines from their protobuf messages. Team and VIP records
 * share the message's repeated fields, except the pay list, which is copied, while chat lines copy
 * everything and unpack their look from two integers.
 */
#include "data/player_records.h"

namespace data {

void TeamInfo::SetTeamInfo(const std::shared_ptr<pb::PBTeamInfo>& msg) {
  Clear();
  tid = msg->tid();
  list = Share(msg, msg->mutable_list());
  spells = Share(msg, msg->mutable_spells());
  formation = Share(msg, msg->mutable_formation());
}

void TeamInfo::Clear() {
  tid = 0;
  // Fresh lists: the old ones may still be held by the message they came from.
  list = NewMsgs<pb::PBPositionInfo>();
  spells = NewInts();
  formation = NewInts();
}

void VipInfo::addparameter() {
  // Guarantees a message to read, so a null one yields zeros and empty lists.
  if (!pbvip) pbvip = std::make_shared<pb::PBVIPHomeResponse>();
  score = pbvip->score();
  platform = pbvip->platform();
  task = Share(pbvip, pbvip->mutable_task());
  reward = Share(pbvip, pbvip->mutable_reward());
  endtime = pbvip->endtime();
  month = pbvip->month();
  cardsdic.clear();
  payList.clear();
  payList.assign(pbvip->paylist().begin(), pbvip->paylist().end());
  for (const auto& card : pbvip->cards()) {
    // Only the last two decimal digits choose the flag: cards 4 and 104 both set supervipflag.
    switch (card.card() % 100) {
      case 4: supervipflag = true; break;
      case 8: thirtyflag = true; break;
      case 9: hundredflag = true; break;
      default: break;
    }
  }
  for (int i = 0; i < pbvip->cards_size(); ++i) {
    auto card = Share(pbvip, pbvip->mutable_cards(i));
    // Keyed by the full card number, so 4 and 104 stay separate entries.
    cardsdic[card->card()] = card;
  }
}

ChatLook DecodeChatLook(int32_t icon, int32_t flag) {
  // Unsigned copies keep the shifts from dragging in the sign bit.
  uint32_t i = static_cast<uint32_t>(icon), f = static_cast<uint32_t>(flag);
  ChatLook look;
  look.frame = static_cast<int32_t>(i & 0xFFFFu) + 72000;
  // Icon 0x00050003 gives head icon 20005 and frame 72003.
  look.icon = static_cast<int32_t>((i >> 16) & 0x7FFFu) + 20000;
  look.type = static_cast<int32_t>((f >> 24) & 0x7Fu);
  look.level = static_cast<int32_t>((f >> 16) & 0xFFu);
  look.bubble = static_cast<int32_t>(f & 0xFFFFu) + 73000;
  return look;
}

ChatInfo::ChatInfo(const pb::PBChatInfo& msg)
    : pid(msg.pid()), name(msg.name()), message(msg.message()), sound(msg.sound()) {
  ChatLook look = DecodeChatLook(msg.icon(), msg.flag());
  icon = look.icon;
  frame = look.frame;
  type = look.type;
  level = look.level;
  bubble = look.bubble;
}

// Clears the sender and look but leaves sendtime as it was.
void ChatInfo::SetChatInfo(const std::string& msg) {
  pid = icon = frame = type = level = bubble = 0;
  sound = 0;
  name.clear();
  message = msg;
}

}  // namespace data
