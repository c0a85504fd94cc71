// The records of the player's own state beside the player record: bag, team line-ups, VIP, chat
// lines, and the small records of tasks, friends, invitations, pets and point counters.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/id_list.h"
#include "data/lists.h"
#include "data/messages.h"
#include "data/progress_records.h"
#include "script/ref.h"

struct lua_State;

namespace DataTables {
struct ConfigHero;
struct ConfigTask;
}

namespace data {

class HeroInfo;

struct BagInfo {
  std::map<int32_t, std::shared_ptr<HeroInfo>> heroInfoDic;
  std::map<int32_t, std::shared_ptr<pb::PBItemInfo>> allPropInfo;
  std::map<int32_t, std::shared_ptr<pb::PBJewelInfo>> allJewelInfo;
  std::map<int32_t, std::shared_ptr<Jewelinfo>> allJewelinfodic;
  std::map<int32_t, std::shared_ptr<pb::PBEquipInfo>> allEquipInfo;
  std::map<int32_t, std::shared_ptr<pb::PBItemInfo>> allGemInfo;
  std::map<int32_t, std::shared_ptr<Runeinfo>> allRuneinfoodic;
  int32_t propmax = 0;
  int32_t jewelmax = 0;
  int32_t equipmax = 0;
  int32_t runemax = 0;
  int32_t heroCount = 0;
  int32_t haveHeroCount = 0;
  int32_t notHaveHeroCount = 0;
  // Camp key (0 to 3, 4 for all) to hero ids; the scripts hold the lists themselves.
  std::map<int32_t, IdList> teamHeroDic;
  std::map<int32_t, IdList> haveHeroDic;
  std::map<int32_t, IdList> notHaveHeroDic;
  std::vector<int32_t> allTeamsJewelInfo;
  bool isShowPutonJewel = false;
  bool isShowPutonRune = false;

  std::shared_ptr<HeroInfo> GetHeroInfo(int32_t hid) const {
    auto it = heroInfoDic.find(hid);
    return it == heroInfoDic.end() ? nullptr : it->second;
  }
  // A fresh record for the row's hero, replacing any earlier one.
  void CreateHeroInfo(const std::shared_ptr<const DataTables::ConfigHero>& row);
  // Updates an existing record from the hero message; a hero without a record is skipped.
  void SetHeroInfoDic(int32_t hid, const std::shared_ptr<pb::PBHeroInfo>& msg);
  void SetHeroChipInfo(int32_t hid, int32_t chipNum);
  // The hero's script table (its cached `lt`) in the state of L: built on first use, and again
  // after the record changed or when the cache belongs to another or a closed state. Empty
  // (nil in scripts) without a record.
  script::Table GetHeroLuaTable(lua_State* L, int32_t hid);
  // Element 2 (the star count) of the hero's attrs, 0 without a record.
  int32_t GetHeroStar(int32_t hid) const;
  int32_t HeroChipCount(int32_t hid) const;
  // Count of a prop by item id, 0 when the bag holds none.
  int32_t PropCount(int32_t bid) const {
    auto it = allPropInfo.find(bid);
    return it == allPropInfo.end() || !it->second ? 0 : it->second->num();
  }
};

struct TeamInfo {
  int32_t tid = 0;
  MsgList<pb::PBPositionInfo> list = NewMsgs<pb::PBPositionInfo>();
  IntList spells = NewInts();
  IntList formation = NewInts();

  // Takes the team message's own lists.
  void SetTeamInfo(const std::shared_ptr<pb::PBTeamInfo>& msg);
  void Clear();
};

struct VipInfo {
  std::shared_ptr<pb::PBVIPHomeResponse> pbvip = std::make_shared<pb::PBVIPHomeResponse>();
  int32_t score = 0;
  int32_t platform = 0;
  std::map<int32_t, std::shared_ptr<pb::PBPayCard>> cardsdic;
  IntList task = NewInts();
  IntList reward = NewInts();
  std::vector<int32_t> payList;
  int64_t endtime = 0;
  int32_t month = 0;
  bool thirtyflag = false;
  bool hundredflag = false;
  bool supervipflag = false;

  // Copies the VIP home reply already stored in `pbvip`. The card flags are only ever set.
  void addparameter();
};

struct ChatInfo {
  ChatInfo() = default;
  explicit ChatInfo(const pb::PBChatInfo& msg);

  int32_t pid = 0;
  std::string name;
  int32_t icon = 0;
  int32_t frame = 0;
  int32_t type = 0;
  int32_t level = 0;
  int32_t bubble = 0;
  std::string message;
  int64_t sound = 0;
  int64_t sendtime = 0;

  double Sound() const { return static_cast<double>(sound); }
  // Turns the line into a system line holding `msg`.
  void SetChatInfo(const std::string& msg);
};

struct TaskInfo {
  TaskInfo() = default;
  explicit TaskInfo(const pb::PBTaskInfo& msg)
      : tid(msg.tid()),
        completeNum(msg.complete_num()),
        maxNum(msg.max_num()),
        endTime(msg.end_time()),
        state(msg.stat()) {}

  int32_t tid = 0;
  int64_t completeNum = 0;
  int64_t maxNum = 0;
  int64_t endTime = 0;
  int32_t state = 0;
  // The task's ConfigTask row, set by the task replies.
  std::shared_ptr<const DataTables::ConfigTask> configTask;
};

struct DailyTaskInfo {
  MsgList<pb::PBTaskInfo> task = NewMsgs<pb::PBTaskInfo>();
  int32_t score = 0;
  IntList receive = NewInts();

  void SetDailyTaskInfo(const std::shared_ptr<pb::PBTaskListResponse>& msg) {
    task = Share(msg, msg->mutable_tasks());
    score = msg->score();
    receive = Share(msg, msg->mutable_receive());
  }
};

struct FriendInfo {
  int32_t pid = 0;
  std::string name;
  int32_t icon = 0;
  int32_t frame = 0;
  int32_t vip = 0;
  int32_t level = 0;
  int32_t relation = 0;
  int32_t state = 0;
  int64_t power = 0;
  std::string guildName;
  int32_t online = 0;
  std::string mateName;
  int32_t charm = 0;
  int32_t teamfloor = 0;
  int64_t lastLogin = 0;
  MsgList<pb::IntIntEntry> rewards = NewMsgs<pb::IntIntEntry>();
};

struct FriendListInfo {
  int32_t type = 0;
  std::vector<std::shared_ptr<FriendInfo>> list;
  int32_t data = 0;
};

struct InviteInfo {
  InviteInfo() = default;
  InviteInfo(int32_t type, int32_t fighttype, int32_t pid, std::string desc, int32_t param1,
             int32_t param2, int32_t param3, int32_t param4, std::string param5,
             std::string param6, int32_t time)
      : type(type),
        fighttype(fighttype),
        pid(pid),
        desc(std::move(desc)),
        param1(param1),
        param2(param2),
        param3(param3),
        param4(param4),
        param5(std::move(param5)),
        param6(std::move(param6)),
        time(time) {}

  int32_t type = 0;
  int32_t fighttype = 0;
  int32_t pid = 0;
  std::string desc;
  int32_t param1 = 0;
  int32_t param2 = 0;
  int32_t param3 = 0;
  int32_t param4 = 0;
  std::string param5;
  std::string param6;
  int32_t time = 0;
};

struct ChangenameInfo {
  int32_t type = 1;
  int64_t changecd = 0;
};

struct TishenInfo {
  int32_t option = 0;
  int32_t encourage = 0;
  int32_t opcl = 0;
  int32_t playtypenum = 0;
};

struct PetInfo {
  PetInfo() = default;
  explicit PetInfo(const std::shared_ptr<pb::PBPetInfo>& msg)
      : id(msg->id()),
        attrs(Share(msg, msg->mutable_attrs())),
        exAttrs(Share(msg, msg->mutable_exattrs())),
        use(Share(msg, msg->mutable_use())) {}

  int32_t id = 0;
  IntList attrs = NewInts();
  LongList exAttrs = NewLongs();
  MsgList<pb::IntIntEntry> use = NewMsgs<pb::IntIntEntry>();
};

struct PetPackInfo {
  std::map<int32_t, std::shared_ptr<PetInfo>> pets;
  std::map<int32_t, std::shared_ptr<pb::PBChipInfo>> chips;
  MsgList<pb::IntIntEntry> attrs = NewMsgs<pb::IntIntEntry>();
  IntList chipids = NewInts();
  int32_t AllPetScore = 0;
};

struct petPack {
  std::vector<std::shared_ptr<PetInfo>> havepets;
  std::vector<int32_t> nohave;
};

struct PointInfo {
  int32_t type = 0;
  int64_t nextTime = 0;
  int64_t interval = 0;
};

// The bag views' split lists, handed to the scripts as list objects.
struct packjewels {
  RecordList<Jewelinfo> curteams = NewRecordList<Jewelinfo>();
  RecordList<Jewelinfo> noputs = NewRecordList<Jewelinfo>();
};

struct packRunes {
  RecordList<Runeinfo> curteams = NewRecordList<Runeinfo>();
  RecordList<Runeinfo> noputs = NewRecordList<Runeinfo>();
};

struct PackProps {
  RecordList<pb::PBItemInfo> props = NewRecordList<pb::PBItemInfo>();
  RecordList<pb::PBItemInfo> mats = NewRecordList<pb::PBItemInfo>();
};

struct TeamTowerInfo {
  int32_t floor = 0;
  int32_t reward = 0;
  MsgList<pb::IntIntEntry> rewards = NewMsgs<pb::IntIntEntry>();
};

// The packed fields of a chat line: head icon and frame from `icon`, kind, level and bubble
// from `flag`; bit 31 of each is ignored.
struct ChatLook {
  int32_t icon, frame, type, level, bubble;
};
ChatLook DecodeChatLook(int32_t icon, int32_t flag);

}  // namespace data
