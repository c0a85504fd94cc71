// Formation spells, jewels and runes of the bag, and the progress of every dungeon.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/lists.h"
#include "data/messages.h"

namespace data {

class GameData;

struct SpellInfo {
  SpellInfo() = default;
  explicit SpellInfo(const std::shared_ptr<pb::PBSpellInfo>& msg)
      : id(msg->id()),
        attrs(Share(msg, msg->mutable_attrs())),
        eAttrs(Share(msg, msg->mutable_eattrs())) {}

  int32_t id = 0;
  IntList attrs = NewInts();
  LongList eAttrs = NewLongs();

  int32_t Level() const { return At(attrs, 0, 0); }
  // Whether the spell can be raised now by the player of `game`.
  bool Spellredpoint(const GameData& game) const;
  // The player level at which the spell's cap next rises, or -1.
  int32_t SpellNextLevel(const GameData& game) const;
};

struct Jewelinfo {
  Jewelinfo() = default;
  explicit Jewelinfo(const std::shared_ptr<pb::PBJewelInfo>& msg)
      : uid(msg->uid()),
        bid(msg->bid()),
        attrs(Share(msg, msg->mutable_attrs())),
        exAttrs(Share(msg, msg->mutable_exattrs())),
        use(Share(msg, msg->mutable_use())) {}

  int32_t uid = 0;
  int32_t bid = 0;
  IntList attrs = NewInts();
  LongList exAttrs = NewLongs();
  MsgList<pb::IntIntEntry> use = NewMsgs<pb::IntIntEntry>();
  int32_t isSuccess = 0;
  MsgList<pb::IntIntEntry> randAttrs = NewMsgs<pb::IntIntEntry>();
  int32_t score = 0;
};

struct Runeinfo {
  Runeinfo() = default;
  explicit Runeinfo(const std::shared_ptr<pb::PBRuneInfo>& msg)
      : uid(msg->uid()),
        bid(msg->bid()),
        attrs(Share(msg, msg->mutable_attrs())),
        exAttrs(Share(msg, msg->mutable_exattrs())),
        use(msg->use()) {}

  int32_t uid = 0;
  int32_t bid = 0;
  IntList attrs = NewInts();
  LongList exAttrs = NewLongs();
  int32_t isSuccess = 0;
  int32_t use = 0;
};

struct DungeonInfo {
  int32_t bid = 0;
  int32_t star = 0;
  int32_t num = 0;
  int32_t buy = 0;
  int32_t cid = 0;
};

struct DungeonInfoManager {
  std::map<int32_t, std::shared_ptr<DungeonInfo>> DungeonInfoDic;
  StrList starRewardList = NewStrs();
  IntList exinfoList = NewInts();

  std::shared_ptr<DungeonInfo> Find(int32_t dungeonId) const {
    auto it = DungeonInfoDic.find(dungeonId);
    return it == DungeonInfoDic.end() ? nullptr : it->second;
  }
  // The star-reward handler's entry "<chapter>-<box>", added once.
  void AddStarReward(int32_t chapter, int32_t box);
};

}  // namespace data
