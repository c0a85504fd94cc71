/*
 * Copies protobuf messages into the player record and its mail records, where scalars are copied
 * and repeated fields stay shared with their message. Both level updates recompute the experience
 * cap, while the VIT and VIM caps are worked out on each call from the current level and the
 * hero-skill list.
 */
#include "data/player_info.h"

#include "data/game_data.h"
#include "data/rows.h"
#include "engine/fixed_math.h"

namespace data {

using namespace engine::fixed;

MailInfo::MailInfo(const std::shared_ptr<pb::PBMailInfo>& msg)
    : id(msg->id()),
      name(msg->name()),
      type(msg->type()),
      title(msg->title()),
      content(msg->content()),
      create(msg->create()),
      open(msg->open()),
      stat(msg->stat()),
      rewards(Share(msg, msg->mutable_rewards())),
      from(msg->from()) {}

TabledMail::TabledMail(const std::shared_ptr<pb::PBTabledMail>& msg)
    : id(msg->id()),
      stamp(msg->stamp()),
      tid(msg->tid()),
      replace(Share(msg, msg->mutable_replace())),
      open(msg->open()),
      stat(msg->stat()),
      rewards(Share(msg, msg->mutable_rewards())),
      type(msg->type()) {}

int32_t IsPlayerModelToChange(int32_t roleId, bool alternateLook) {
  // Both ends of the range count: with the look on, 20000 and 20099 give 20001, while 20100 stays.
  return alternateLook && roleId >= 20000 && roleId <= 20099 ? 20001 : roleId;
}

void PlayerInfo::SetPlayerInfo(const std::shared_ptr<pb::PBPlayerInfo>& msg, bool alternateLook) {
  pid = msg->pid();
  account = msg->account();
  name = msg->name();
  icon = IsPlayerModelToChange(msg->icon(), alternateLook);
  frame = msg->frame();
  vip = msg->vip();
  level = msg->level();
  curExp = msg->curexp();
  guiId = msg->guild();
  state = msg->state();
  money = Share(msg, msg->mutable_money());
  attrs = Share(msg, msg->mutable_attrs());
  exAttrs = Share(msg, msg->mutable_exattrs());
  guide = msg->guide();
  role = msg->role();
  follow = msg->follow();
  ride = msg->ride();
  fashions = Share(msg, msg->mutable_fashions());
  team = msg->team();
  create = msg->create();
  // Reads the level just assigned, so it has to follow it.
  ComputeMaxExp();
}

void PlayerInfo::RefreshPlayerInfo(const pb::PBPlayerLevelUp& msg) {
  level = msg.level();
  curExp = msg.curexp();
  ComputeMaxExp();
}

void PlayerInfo::ComputeMaxExp() {
  // Levels 99 and above read the last row, 100.
  int row = level >= 99 ? 100 : level + 1;
  // Level 10 reads row 11; when the row is missing, the previous maxExp stays.
  if (auto up = FindRow<DataTables::ConfigLevelUp>(row)) maxExp = up->mainExp;
}

void PlayerInfo::Setmails(const MsgList<pb::PBMailInfo>& list) {
  // Cleared before the null check, so a null list leaves no mails.
  mails.clear();
  if (!list) return;
  for (int i = 0; i < list->size(); ++i) {
    auto mail = std::make_shared<MailInfo>(Share(list, list->Mutable(i)));
    // Of two mails with the same id, the later one wins.
    mails[mail->id] = mail;
  }
}

void PlayerInfo::Settmails(const MsgList<pb::PBTabledMail>& list) {
  tmails.clear();
  if (!list) return;
  for (int i = 0; i < list->size(); ++i) {
    auto mail = std::make_shared<TabledMail>(Share(list, list->Mutable(i)));
    tmails[mail->id] = mail;
  }
}

namespace {
// Repeated entries of one skill all count: params 5 and 7 in one and 3 in another give 15. Adding
// in 64 bits avoids signed overflow before the wrap.
int32_t SkillBonus(const GameData& game, int32_t skillId) {
  int32_t bonus = 0;
  if (!game.herospecialSkillList) return 0;
  for (const auto& skill : *game.herospecialSkillList)
    if (skill.id() == skillId)
      for (int32_t p : skill.param()) bonus = WrapTo32(int64_t{bonus} + p);
  return bonus;
}
}  // namespace

int32_t PlayerInfo::GetVITMax(const GameData& game) const {
  auto row = FindRow<DataTables::ConfigLevelUp>(level);
  // Uses the row of the level itself, not the next; a missing row counts as 0 and the bonus still
  // applies.
  return WrapTo32(int64_t{row ? row->vit : 0} + SkillBonus(game, 15));
}

int32_t PlayerInfo::GetVIMMax(const GameData& game) const {
  auto row = FindRow<DataTables::ConfigLevelUp>(level);
  return WrapTo32(int64_t{row ? row->vim : 0} + SkillBonus(game, 16));
}

}  // namespace data
