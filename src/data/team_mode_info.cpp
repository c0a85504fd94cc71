/*
 * Fills the team and mode records from server messages. Plain fields are copied, while nested
 * parts are passed through Share together with the message that owns them, because they live
 * inside it. The message pointers are read without a null check, so callers must supply a real
 * message.
 */
#include "data/team_mode_info.h"

#include "data/window_port.h"

namespace data {

GroupTeamDetailMember::GroupTeamDetailMember(
    const std::shared_ptr<pb::PBGroupTeamDetailMember>& msg)
    : pid(msg->pid()),
      name(msg->name()),
      power(msg->power()),
      ready(msg->ready()),
      heros(Share(msg, msg->mutable_heros())),
      pos(msg->pos()),
      level(msg->level()),
      guildid(msg->guildid()),
      icon(msg->icon()),
      frame(msg->frame()),
      inspire(msg->inspire()) {}

GroupTeamDetailInfo::GroupTeamDetailInfo(const std::shared_ptr<pb::PBGroupTeamDetailInfo>& msg)
    : master(msg->master()),
      password(msg->password()),
      teamName(msg->teamname()),
      param(msg->param()) {
  for (int i = 0; i < msg->member_size(); ++i)
    member.push_back(std::make_shared<GroupTeamDetailMember>(Share(msg, msg->mutable_member(i))));
}

void PVPTeam::SetPVPTeam(const std::shared_ptr<pb::PBPVPTeamSetResponse>& msg) {
  teamType = msg->teamtype();
  param = msg->param();
  // Each response builds a new team object, so a holder of the previous pointer keeps the old
  // room's data.
  team = std::make_shared<GroupTeamDetailInfo>(Share(msg, msg->mutable_team()));
}

// Leaves jipinFlag, OrFlag and gameobj alone; these change only through their setters or direct
// writes.
void DartHomeInfo::SetDartHomeInfo(const std::shared_ptr<pb::PBDartHomeResponse>& msg) {
  last = msg->last();
  rob = msg->rob();
  inspire = msg->inspire();
  cdtime = msg->cdtime();
  arrive = msg->arrive();
  free = msg->free();
  dart = msg->dart();
  hinfo = Share(msg, msg->mutable_hinfo());
  info = Share(msg, msg->mutable_info());
  bless = Share(msg, msg->mutable_bless());
  bnum = msg->bnum();
}

void OreHomeInfo::SetOreHomeInfo(const std::shared_ptr<pb::PBOreHomeResponse>& msg) {
  output = msg->output();
  cd = msg->cd();
  myOre = Share(msg, msg->mutable_myore());
  myhelp = Share(msg, msg->mutable_myhelp());
  ore = Share(msg, msg->mutable_ore());
}

void MinInfo::MiInfo(const pb::MineInfo& msg) {
  // The four numbers are overwritten, unlike the lists, so repeated calls mix the newest numbers
  // with accumulated cells and rewards.
  mid = msg.mid();
  tier = msg.tier();
  after = msg.after();
  before = msg.before();
  reward.insert(reward.end(), msg.reward().begin(), msg.reward().end());
  cell.insert(cell.end(), msg.cell().begin(), msg.cell().end());
}

void MinInfo::Clear() {
  mid = tier = before = after = 0;
  reward.clear();
  cell.clear();
}

// Converts the entries to key and value pairs for the window port. The waiting list is left as it
// was, so a second call shows the same rewards again until ClearAward runs.
void VanityInfo::ShowAward() const {
  std::vector<std::pair<int32_t, int32_t>> items;
  items.reserve(showAward.size());
  for (const auto& e : showAward) items.emplace_back(e.key(), e.value());
  Windows().ShowAward(items);
}

}  // namespace data
