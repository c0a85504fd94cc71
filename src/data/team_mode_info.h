// Team rooms, the escort, ore and mine modes, and the mine-sweeping state shared with scripts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/lists.h"
#include "data/messages.h"
#include "engine/handle.h"

namespace engine {
// A forward declaration is enough here, since the header only names the type as the argument of a
// Handle.
class GameObject;
}

namespace data {

struct GroupTeamDetailMember {
  GroupTeamDetailMember() = default;
  explicit GroupTeamDetailMember(const std::shared_ptr<pb::PBGroupTeamDetailMember>& msg);

  int32_t pid = 0;
  std::string name;
  int64_t power = 0;
  int32_t ready = 0;
  // Starts from NewInts, while the message constructor replaces it with the list from the message.
  IntList heros = NewInts();
  int32_t pos = 0;
  int32_t level = 0;
  int32_t guildid = 0;
  int32_t icon = 0;
  int32_t frame = 0;
  int32_t inspire = 0;
};

struct GroupTeamDetailInfo {
  GroupTeamDetailInfo() = default;
  explicit GroupTeamDetailInfo(const std::shared_ptr<pb::PBGroupTeamDetailInfo>& msg);

  int32_t master = 0;
  // The room's join password as the server sends it; kept in memory only.
  std::string password;
  std::string teamName;
  int32_t param = 0;
  std::vector<std::shared_ptr<GroupTeamDetailMember>> member;
};

// The team pointer is null until the first SetPVPTeam, so readers must test it before use.
struct PVPTeam {
  int32_t teamType = 0;
  int32_t param = 0;
  std::shared_ptr<GroupTeamDetailInfo> team;

  void SetPVPTeam(const std::shared_ptr<pb::PBPVPTeamSetResponse>& msg);
};

// Both fields start with objects of their own, unlike the null team pointer of PVPTeam.
struct KillStarInfo {
  MsgList<pb::PBGroupTeamInfo> Teaminfos = NewMsgs<pb::PBGroupTeamInfo>();
  std::shared_ptr<pb::PBGroupTeamDetailInfo> Teamroominfo =
      std::make_shared<pb::PBGroupTeamDetailInfo>();
};

// Mixes server state with local state: hinfo and bless are null until a response arrives, while
// info starts from NewMsgs.
struct DartHomeInfo {
  int32_t last = 0;
  int32_t rob = 0;
  int32_t inspire = 0;
  int64_t cdtime = 0;
  int64_t arrive = 0;
  int32_t free = 0;
  int32_t dart = 0;
  std::shared_ptr<pb::PBDartHelpInfo> hinfo;
  MsgList<pb::PBDartInfo> info = NewMsgs<pb::PBDartInfo>();
  std::shared_ptr<pb::PBDartBless> bless;
  int32_t bnum = 0;
  bool jipinFlag = false;
  bool OrFlag = false;
  // Held as an engine handle and not as a shared pointer; a default handle stands here until
  // SetGameobj is called.
  engine::Handle<engine::GameObject> gameobj;

  void SetDartHomeInfo(const std::shared_ptr<pb::PBDartHomeResponse>& msg);
  void SetFlag(bool flag) { jipinFlag = flag; }
  void SetOrFlag(bool flag) { OrFlag = flag; }
  void SetGameobj(engine::Handle<engine::GameObject> obj) { gameobj = obj; }
};

// The pointers myOre and ore stay null until SetOreHomeInfo has run.
struct OreHomeInfo {
  int32_t output = 0;
  int64_t cd = 0;
  std::shared_ptr<pb::PBOreHaver> myOre;
  MsgList<pb::PBOreHaver> myhelp = NewMsgs<pb::PBOreHaver>();
  std::shared_ptr<pb::PBOreInfo> ore;

  void SetOreHomeInfo(const std::shared_ptr<pb::PBOreHomeResponse>& msg);
};

struct MinInfo {
  int32_t mid = 0;
  int32_t tier = 0;
  int32_t before = 0;
  int32_t after = 0;
  std::vector<int32_t> cell;
  std::vector<pb::IntIntEntry> reward;

  // Appends the message's rewards and cells to what is held (the lists are not emptied).
  void MiInfo(const pb::MineInfo& msg);
  // Resets the numbers and both lists. Call it before MiInfo when a message should replace the old
  // state: two messages of three cells each leave six cells without it, and three with it.
  void Clear();
};

struct VanityInfo {
  // Starts at -1, so it differs from 0 before anything has been set.
  int32_t beforid = -1;
  std::string ReUI;
  bool isBoss = false;
  bool isShowReward = true;
  bool isFight = false;
  // The opened mines are held in a list and in a map as separate members; nothing in this struct
  // keeps the two in step, so code that changes one must see to the other.
  std::vector<std::shared_ptr<pb::MineSweeper>> myOpenedMine;
  std::map<int32_t, std::shared_ptr<pb::MineSweeper>> myOpenedMinedic;
  std::map<int32_t, int32_t> myawardsdic;
  bool openUIShowAward = false;
  std::vector<pb::IntIntEntry> showAward;

  // Drops the waiting rewards together with the flag that goes with them. The totals in
  // myawardsdic are not touched.
  void ClearAward() {
    openUIShowAward = false;
    showAward.clear();
  }
  // Shows the waiting rewards as a reward display.
  void ShowAward() const;
};

}  // namespace data
