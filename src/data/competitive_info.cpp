/*
 * Turns server replies into the records of several competitive modes. Plain values are copied,
 * while nested parts are taken through Share together with the message that owns them. Some lists
 * are derived from others: the finals and group lists from the players of homeInfo, the boss
 * ranking from ranks. They are rebuilt only when their method is called, so call it again after
 * the source changes.
 */
#include "data/competitive_info.h"

#include "script/to_table.h"

namespace data {

FairylandOppoInfo::FairylandOppoInfo(const std::shared_ptr<pb::PBTeamFightProfile>& msg)
    : id(msg->pid()),
      name(msg->name()),
      level(msg->level()),
      power(msg->power()),
      icon(msg->icon()),
      frame(msg->frame()),
      spells(Share(msg, msg->mutable_spells())),
      roleList(Share(msg, msg->mutable_rolelist())) {
  // Follows the order of the role list, so entry i here is the hero of role i there.
  for (const auto& role : msg->rolelist()) heros.push_back(role.hid());
}

void FairylandInfo::SetFairylandInfo(const std::shared_ptr<pb::PBVisionalHomeResponse>& msg) {
  resetnum = msg->resetnum();
  addnum = msg->addnum();
  starReward = msg->starreward();
  reset = msg->reset();
  // The reply is a full snapshot: both maps are emptied first, so entries it no longer lists
  // disappear. If an id comes twice, the later entry wins.
  oppo.clear();
  for (int i = 0; i < msg->oppo_size(); ++i) {
    auto o = std::make_shared<FairylandOppoInfo>(Share(msg, msg->mutable_oppo(i)));
    oppo[o->id] = o;
  }
  fight.clear();
  for (const auto& f : msg->fight()) {
    auto info = std::make_shared<FairylandfightInfo>();
    info->id = f.id();
    info->star = f.star();
    info->reward = f.reward();
    fight[info->id] = info;
  }
}

std::shared_ptr<FairylandOppoInfo> FairylandInfo::GetEnemyInfoNew() const {
  // fightEnemyIndex is looked up as an opponent's id, not as a position: with opponents 11 and 12,
  // the value 12 finds the second and 1 finds nothing. SetFairylandInfo does not touch it, so
  // after a new reply it may match no opponent.
  auto it = oppo.find(fightEnemyIndex);
  return it == oppo.end() ? nullptr : it->second;
}

GodFinalPlayerInfo::GodFinalPlayerInfo(const std::shared_ptr<pb::PBGodFinalPlayerInfo>& msg)
    : name(msg->name()),
      power(msg->power()),
      group(msg->group()),
      gindex(msg->gindex()),
      wins(msg->wins()),
      infinal(msg->infinal()),
      ispress(msg->ispress()),
      pid(msg->pid()),
      level(msg->level()),
      frame(msg->frame()),
      icon(msg->icon()),
      team(Share(msg, msg->mutable_team())),
      fightlog(Share(msg, msg->mutable_logs())),
      sid(msg->sid()),
      sname(msg->sname()) {}

GodPlayerInfo::GodPlayerInfo(const std::shared_ptr<pb::PBGodPlayerInfo>& msg)
    : pid(msg->pid()),
      fram(msg->fram()),
      icon(msg->icon()),
      level(msg->level()),
      name(msg->name()),
      power(msg->power()),
      areaname(msg->areaname()),
      rank(msg->rank()),
      team(Share(msg, msg->mutable_team())) {}

GodFighthomeInfo::GodFighthomeInfo(const std::shared_ptr<pb::PBGodFightHomeResponse>& msg)
    : star(msg->star()), rank(msg->rank()), daywins(msg->daywins()), cdtime(msg->cdtime()) {
  for (int i = 0; i < msg->players_size(); ++i)
    Finalfightplayers.push_back(
        std::make_shared<GodFinalPlayerInfo>(Share(msg, msg->mutable_players(i))));
}

void GodFightInfo::ScreenTofinals() {
  // Emptied before the test, so without homeInfo the list ends up empty and not stale. A player
  // needs at least two wins to be listed.
  finalplayers.clear();
  if (!homeInfo) return;
  for (const auto& p : homeInfo->Finalfightplayers)
    if (p && p->wins > 1) finalplayers.push_back(p);
}

void GodFightInfo::ScreenTogroup(lua_State* L) {
  groupPlayersDic.clear();
  groupPlayerstables.clear();
  // operator[] creates the eight groups up front, so a group without players still gets its table.
  for (int32_t g = 1; g <= 8; ++g) groupPlayersDic[g];
  if (homeInfo)
    for (const auto& p : homeInfo->Finalfightplayers) {
      if (!p) continue;
      // Looked up with find so that a group outside 1 to 8 is left out and does not add a ninth
      // entry.
      auto it = groupPlayersDic.find(p->group);
      if (it != groupPlayersDic.end()) it->second.push_back(p);
    }
  for (const auto& [group, players] : groupPlayersDic) groupPlayerstables.push_back(script::ToTable(L, players));
}

void GodFightInfo::OnMatchFight(int32_t win, int32_t star, int32_t rank) {
  // A result that arrives before any home reply is still recorded.
  if (!homeInfo) homeInfo = std::make_shared<GodFighthomeInfo>();
  if (win == 1) {
    // Counts up to 10 and stays there: 9 becomes 10, and 10 is not raised. Any result other than 1
    // leaves the count alone and is stored in beforwins.
    if (homeInfo->daywins <= 9) ++homeInfo->daywins;
  } else {
    homeInfo->beforwins = win;
  }
  homeInfo->star = star;
  homeInfo->rank = rank;
}

void GBattleInfo::SetGBattleInfo(const std::shared_ptr<pb::PBGBattleInfo>& msg) {
  gid = msg->gid();
  areaname = msg->areaname();
  gname = msg->gname();
  glevel = msg->glevel();
  gleader = msg->gleader();
  members = msg->members();
  gpower = msg->gpower();
  gscore = msg->gscore();
  defends = Share(msg, msg->mutable_defends());
  contributions = Share(msg, msg->mutable_contributions());
  wins = msg->wins();
  win = msg->win();
}

namespace {
// Shared by the home and the fight reply, which carry the same three optional parts. A missing
// part means something different for each: an absent myguild keeps the known guild, while an
// absent opguild or myinfo clears the old one.
template <class Reply>
void TakeGuilds(PengLaiInfo& info, const std::shared_ptr<Reply>& msg) {
  if (msg->has_myguild()) {
    auto mine = Share(msg, msg->mutable_myguild());
    // An existing record is updated in place, so whoever holds the pointer sees the new values.
    if (info.myguild)
      info.myguild->SetGBattleInfo(mine);
    else
      info.myguild = std::make_shared<GBattleInfo>(mine);
  }
  if (!msg->has_opguild()) {
    info.opguild.reset();
  } else {
    auto theirs = Share(msg, msg->mutable_opguild());
    if (info.opguild)
      info.opguild->SetGBattleInfo(theirs);
    else
      info.opguild = std::make_shared<GBattleInfo>(theirs);
  }
  info.myinfo = msg->has_myinfo() ? Share(msg, msg->mutable_myinfo()) : nullptr;
}
}  // namespace

void PengLaiInfo::SetPengLaiInfo(const std::shared_ptr<pb::PBGBattleHomeResponse>& msg) {
  state = msg->state();
  apply = msg->apply();
  season = msg->season();
  TakeGuilds(*this, msg);
}

void PengLaiInfo::SetPengLaiInfo(const std::shared_ptr<pb::PBGBattleFightResponse>& msg) {
  // This reply leaves state, apply and season as the last home reply set them.
  TakeGuilds(*this, msg);
}

void WorldBossInfo::SetranksInfoDic() {
  std::map<int32_t, std::shared_ptr<RankInfo>> built;
  if (ranks)
    for (int i = 0; i < ranks->size(); ++i) {
      const auto& r = ranks->Get(i);
      auto info = std::make_shared<RankInfo>();
      info->pid = r.pid();
      info->level = r.level();
      info->name = r.name();
      info->hurt = r.hurt();
      // The key is the place in the list counted from 1, so the element at index 0 is stored under
      // 1.
      built[i + 1] = info;
    }
  // Replaces the whole map at once; without ranks it becomes empty.
  ranksInfoDic = std::move(built);
}

}  // namespace data
