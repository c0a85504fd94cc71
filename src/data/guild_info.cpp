/*
 * Copies guild messages into plain records and derives a skill view per skill type from the guild
 * skill table. The home reply replaces the whole state, and the refresh push then edits that state
 * in place. A skill view joins the learned level in skills, the player's office found through
 * guildMember, the guild level in info and the table rows, so it is as current as the last message
 * applied. Views are worked out anew on a call, while the list of types is kept after its first
 * use.
 */
#include "data/guild_info.h"

#include <algorithm>

#include "data/rows.h"
#include "engine/fixed_math.h"

namespace data {

using namespace engine::fixed;

using DataTables::ConfigGuildSkill;

void GuildInfo::SetGuildInfo(const std::shared_ptr<pb::PBGuildInfo>& msg) {
  id = msg->id();
  name = msg->name();
  info = msg->info();
  icon = msg->icon();
  frame = msg->frame();
  level = msg->level();
  mode = msg->mode();
  count = msg->count();
  need = msg->need();
  exp = msg->exp();
  masterName = msg->mastername();
  showinfo = msg->showinfo();
  masterLevel = msg->masterlevel();
  attrs = Share(msg, msg->mutable_attrs());
  power = msg->power();
  builds = Share(msg, msg->mutable_builds());
  foodOpenTime = msg->foodopentime();
  foodEveryDay = msg->foodeveryday();
  erveyDay = msg->erveyday();
  finishTasks = msg->finishtasks();
}

GuildMember::GuildMember(const std::shared_ptr<pb::PBMember>& msg)
    : pid(msg->pid()),
      name(msg->name()),
      icon(msg->icon()),
      frame(msg->frame()),
      level(msg->level()),
      job(msg->job()),
      online(msg->online()),
      devote(msg->devote()),
      login(msg->login()),
      date(Share(msg, msg->mutable_date())),
      power(msg->power()),
      sign(msg->sign()),
      resource(msg->resource()),
      vip(msg->vip()) {}

void MyGuildInfo::SetGuildInfo(const std::shared_ptr<pb::PBGuildHomeResponse>& msg) {
  sign = msg->sign();
  info = std::make_shared<GuildInfo>(Share(msg, msg->mutable_info()));
  // The reply replaces the member map, so members it no longer names disappear; Refresh merges
  // into the map instead.
  guildMember.clear();
  for (int i = 0; i < msg->member_size(); ++i) {
    auto m = std::make_shared<GuildMember>(Share(msg, msg->mutable_member(i)));
    // A pid that occurs twice keeps its last entry.
    guildMember[m->pid] = m;
  }
  progress = msg->progress();
  boxes = Share(msg, msg->mutable_boxes());
  changeIcon = msg->changeicon();
  changeName = msg->changename();
  signNum = msg->signnum();
  skills = Share(msg, msg->mutable_skills());
  datas = Share(msg, msg->mutable_datas());
  todaylive = msg->todaylive();
  showModel = Share(msg, msg->mutable_showmodel());
}

void MyGuildInfo::Refresh(const std::shared_ptr<pb::PBGuildInfoRefresh>& msg) {
  // info is a public pointer and may have been reset, so a push arriving then starts from a
  // default guild.
  if (!info) info = std::make_shared<GuildInfo>();
  info->attrs = Share(msg, msg->mutable_attrs());
  for (int i = 0; i < msg->members_size(); ++i) {
    auto m = std::make_shared<GuildMember>(Share(msg, msg->mutable_members(i)));
    guildMember[m->pid] = m;
  }
  // Removals run after the inserts, so a pid named in both lists ends up removed; erasing an
  // unknown pid does nothing.
  for (int32_t pid : msg->removes()) guildMember.erase(pid);
}

void MyGuildInfo::SetSkillInfo(int32_t gid) {
  if (!skills) return;
  for (auto& entry : *skills) {
    if (entry.key() == gid) {
      // Widened to 64 bits before the addition, so the largest level does not overflow a signed
      // int.
      entry.set_value(WrapTo32(int64_t{entry.value()} + 1));
      return;
    }
  }
}

void MyGuildInfo::GetSkillType() {
  if (types) return;
  // Set even when the table is empty, so the scan is not repeated; types keep the order in which
  // the table first shows them.
  types.emplace();
  for (const auto& [id, row] : Table<ConfigGuildSkill>().Data())
    if (row && std::find(types->begin(), types->end(), row->type) == types->end())
      types->push_back(row->type);
}

GuildSkillInfo MyGuildInfo::GetSkillInfo(int32_t type, int32_t selfPid) {
  GuildSkillInfo view;
  std::vector<RowPtr<ConfigGuildSkill>> list;
  for (const auto& [id, row] : Table<ConfigGuildSkill>().Data())
    if (row && row->type == type) list.push_back(row);
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a->skillLevel < b->skillLevel; });
  const int64_t n = static_cast<int64_t>(list.size());

  int64_t bonus = 0;
  auto self = guildMember.find(selfPid);
  if (self != guildMember.end() && self->second)
    if (auto office = FindRow<DataTables::ConfigGuildOffice>(self->second->job))
      bonus = office->addSkill;

  // A type without an entry in skills counts as learned to level 1.
  int32_t learned = 1;
  if (skills)
    for (const auto& entry : *skills)
      if (entry.key() == type) {
        learned = entry.value();
        break;
      }

  if (auto building = FindRow<DataTables::ConfigGuildBuilding>(info ? info->level : 0))
    view.maxlevel = building->skillLevel;

  // No row at the learned level: the view stays empty (nothing to show or raise).
  for (const auto& row : list)
    if (row->skillLevel == learned) view.nowskill = row;
  if (!view.nowskill || n == 0) return view;

  // Levels serve as positions: with rows for levels 1 to n and no gaps, list[L] is level L + 1.
  // With ten rows, learned level 4 and bonus 2, actskill is level 5, nowskill becomes level 6 and
  // nextskill level 7.
  const int64_t L = view.nowskill->skillLevel;
  // Taken before the bonus replaces nowskill, because it follows the learned level alone.
  view.actskill = (L >= 0 && L < n - 1) ? list[size_t(L)] : list[size_t(n - 1)];
  int64_t pos = std::min(L + bonus, n) - 1;
  // Learned level 9 with bonus 3 is cut to 10, index 9; nextskill then is that same last row.
  pos = std::clamp<int64_t>(pos, 0, n - 1);
  view.nowskill = list[size_t(pos)];
  const int64_t L2 = view.nowskill->skillLevel;
  view.nextskill = (L2 >= 0 && L2 < n) ? list[size_t(L2)] : list[size_t(n - 1)];
  return view;
}

tsl::ordered_map<int32_t, GuildSkillInfo> MyGuildInfo::GetGuildSkillInfo(int32_t selfPid) {
  // Has to come first: the loop dereferences the optional types.
  GetSkillType();
  tsl::ordered_map<int32_t, GuildSkillInfo> out;
  for (int32_t type : *types) out[type] = GetSkillInfo(type, selfPid);
  return out;
}

}  // namespace data
