// The player's own record: identity, level, currencies, attributes, progress and mails.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/lists.h"
#include "data/messages.h"

namespace data {

struct MailInfo {
  MailInfo() = default;
  explicit MailInfo(const std::shared_ptr<pb::PBMailInfo>& msg);

  int64_t id = 0;
  std::string name;
  int32_t type = 0;
  std::string title;
  std::string content;
  int64_t create = 0;
  int32_t open = 0;
  int32_t stat = 0;
  MsgList<pb::IntIntEntry> rewards = NewMsgs<pb::IntIntEntry>();
  int32_t from = 0;
};

struct TabledMail {
  TabledMail() = default;
  explicit TabledMail(const std::shared_ptr<pb::PBTabledMail>& msg);

  int64_t id = 0;
  int64_t stamp = 0;
  int32_t tid = 0;
  StrList replace = NewStrs();
  int32_t open = 0;
  int32_t stat = 0;
  MsgList<pb::IntIntEntry> rewards = NewMsgs<pb::IntIntEntry>();
  int32_t type = 0;
};

class GameData;

class PlayerInfo {
 public:
  int32_t pid = 0;
  std::string account;
  std::string name;
  int32_t icon = 0;
  int32_t frame = 0;
  int32_t vip = 0;
  int32_t level = 0;
  int32_t curExp = 0;
  int32_t maxExp = 0;
  int32_t guiId = 0;
  std::string guiName;
  int32_t state = 0;
  IntList money = NewInts();
  IntList attrs = NewInts();
  LongList exAttrs = NewLongs();
  int32_t guide = 0;
  int32_t role = 0;
  int32_t follow = 0;
  int32_t ride = 0;
  int32_t fashion = 0;
  MsgList<pb::IntLongEntry> fashions = NewMsgs<pb::IntLongEntry>();
  int32_t team = 0;
  int32_t CurDungeonID = 0;
  int32_t CurChapterID = 0;
  int32_t MaxDungeonID = 0;
  int32_t MaxChapterID = 0;
  int32_t curTaskID = 0;
  std::map<int64_t, std::shared_ptr<MailInfo>> mails;
  std::map<int64_t, std::shared_ptr<TabledMail>> tmails;
  int32_t stat = 0;
  int64_t stamp = 0;
  int64_t create = 0;

  // Copies the player message; the lists are the message's own. `alternateLook` passes the head
  // icon through the look's model substitution.
  void SetPlayerInfo(const std::shared_ptr<pb::PBPlayerInfo>& msg, bool alternateLook = false);
  void RefreshPlayerInfo(const pb::PBPlayerLevelUp& msg);
  void Setmails(const MsgList<pb::PBMailInfo>& list);
  void Settmails(const MsgList<pb::PBTabledMail>& list);
  void SetPlayerIcon(int32_t newIcon, int32_t newFrame) {
    icon = newIcon;
    frame = newFrame;
  }
  int32_t CurTaskID() const { return curTaskID; }
  void CurTaskID(int32_t id) { curTaskID = id; }

  // Caps of the two regenerating point counters: the level row's value plus the params of the
  // special skills 15 and 16 of `game`'s hero-skill list.
  int32_t GetVITMax(const GameData& game) const;
  int32_t GetVIMMax(const GameData& game) const;

  // Element `index` of `money` / `attrs`, 0 outside the list.
  int32_t Money(int index) const { return At(money, index, 0); }
  int32_t Attr(int index) const { return At(attrs, index, 0); }

 private:
  void ComputeMaxExp();
};

// The look's model substitution: every head icon 20000 to 20099 becomes 20001 while it is on.
int32_t IsPlayerModelToChange(int32_t roleId, bool alternateLook);

}  // namespace data
