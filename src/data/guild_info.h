// The player's guild with its members, skills and counters; guild list entries; guild missions.
#pragma once

#include <cstdint>
#include <map>

#include <tsl/ordered_map.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/lists.h"
#include "data/messages.h"

namespace DataTables {
// A forward declaration is enough for the shared pointers below and keeps the table's header out
// of this one.
struct ConfigGuildSkill;
}

namespace data {

struct GuildInfo {
  GuildInfo() = default;
  explicit GuildInfo(const std::shared_ptr<pb::PBGuildInfo>& msg) { SetGuildInfo(msg); }
  void SetGuildInfo(const std::shared_ptr<pb::PBGuildInfo>& msg);

  int32_t id = 0;
  std::string name;
  std::string info;
  int32_t icon = 0;
  int32_t frame = 0;
  // Also the row id in ConfigGuildBuilding that gives the skill level cap.
  int32_t level = 0;
  int32_t mode = 0;
  int32_t count = 0;
  int32_t need = 0;
  int32_t exp = 0;
  std::string masterName;
  std::string showinfo;
  int32_t masterLevel = 0;
  // The list handles start as empty lists, not null, so a record can be read before its message
  // arrives.
  IntList attrs = NewInts();
  int64_t power = 0;
  IntList builds = NewInts();
  // Stays -1 until a message has been applied.
  int64_t foodOpenTime = -1;
  std::string foodEveryDay;
  int32_t erveyDay = 0;
  int32_t finishTasks = 0;
};

struct GuildMember {
  GuildMember() = default;
  explicit GuildMember(const std::shared_ptr<pb::PBMember>& msg);

  int32_t pid = 0;
  std::string name;
  int32_t icon = 0;
  int32_t frame = 0;
  int32_t level = 0;
  // Row id in ConfigGuildOffice; that row's addSkill is the bonus GetSkillInfo adds for this
  // member.
  int32_t job = 0;
  int32_t online = 0;
  int32_t devote = 0;
  int64_t login = 0;
  IntList date = NewInts();
  int64_t power = 0;
  int32_t sign = 0;
  int32_t resource = 0;
  int32_t vip = 0;
};

struct GuildMissionInfo {
  int32_t finish = 0;
  int32_t accept = 0;
  int32_t count = 0;
  MsgList<pb::IntIntEntry> task = NewMsgs<pb::IntIntEntry>();
};

// One skill type as a player sees it. The three rows stay null when the table has no row at the
// learned level, so test nowskill before use.
struct GuildSkillInfo {
  // The row in force, with the office bonus counted and held within the table.
  std::shared_ptr<const DataTables::ConfigGuildSkill> nowskill;
  // The row after nowskill, or the last row at the top.
  std::shared_ptr<const DataTables::ConfigGuildSkill> nextskill;
  // The row after the learned level without the bonus, or the last row at the top.
  std::shared_ptr<const DataTables::ConfigGuildSkill> actskill;
  // Comes from the guild's building row and is filled in even when the rows are null; 1 without
  // such a row.
  int32_t maxlevel = 1;
};

class MyGuildInfo {
 public:
  std::shared_ptr<GuildInfo> info = std::make_shared<GuildInfo>();
  // Keyed by pid, so iteration runs in pid order.
  std::map<int32_t, std::shared_ptr<GuildMember>> guildMember;
  int32_t progress = 0;
  IntList boxes = NewInts();
  int32_t changeIcon = 0;
  int32_t changeName = 0;
  int32_t signNum = 0;
  // The key is the skill type and the value its learned level.
  MsgList<pb::IntIntEntry> skills = NewMsgs<pb::IntIntEntry>();
  IntList datas = NewInts();
  int32_t todaylive = 0;
  // Unset until GetSkillType has run; a set but empty list means the table had no rows.
  std::optional<std::vector<int32_t>> types;
  MsgList<pb::PBGApply> applies = NewMsgs<pb::PBGApply>();
  MsgList<pb::IntIntEntry> showModel = NewMsgs<pb::IntIntEntry>();
  int32_t sign = 0;

  void SetGuildInfo(const std::shared_ptr<pb::PBGuildHomeResponse>& msg);
  // Raises the learned level of guild skill `gid` by one, when it is listed.
  void SetSkillInfo(int32_t gid);
  // Fills types once; later calls return at once, even if the table has changed since.
  void GetSkillType();
  // The skill view of a type for the player `selfPid` (whose office may add levels).
  GuildSkillInfo GetSkillInfo(int32_t type, int32_t selfPid);
  tsl::ordered_map<int32_t, GuildSkillInfo> GetGuildSkillInfo(int32_t selfPid);
  // The info-refresh push: attributes, changed and removed members.
  void Refresh(const std::shared_ptr<pb::PBGuildInfoRefresh>& msg);
};

}  // namespace data
