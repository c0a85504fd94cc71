/*
 * Keeps the state of one manor and works out what its fields yield. The home response fills the
 * whole record; operation, field and harvest responses then patch single parts of it, so they rely
 * on the home response having come first. The skill lookups join the held levels with the config
 * rows, and GetManorCropsCount combines them with field, themes, timed bonus and hero growth.
 */
#include "data/manor_info.h"

#include <algorithm>
#include <cmath>

#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_info.h"
#include "data/hero_queries.h"
#include "data/rows.h"
#include "engine/fixed_math.h"

namespace data {

using namespace engine::fixed;

using DataTables::ConfigManorSkill;

// Themes and wish share the message's memory and keep it alive, while fields and skills are copied
// into maps. Both maps are cleared first, so entries absent from the new message disappear. Fields
// are keyed by their position in the message, counted from 0.
void ManorInfo::SetPBManorHomeResponse(const std::shared_ptr<pb::PBManorHomeResponse>& msg) {
  friend_ = msg->friend_();
  theme = msg->theme();
  themes = Share(msg, msg->mutable_themes());
  wish = Share(msg, msg->mutable_wish());
  wuguend = msg->wuguend();
  fields.clear();
  for (int i = 0; i < msg->fields_size(); ++i)
    fields[i] = std::make_shared<Fieldinfo>(msg->fields(i));
  skills.clear();
  for (const auto& entry : msg->skills()) skills[entry.key()] = entry.value();
  name = msg->name();
  iswish = msg->iswish();
}

void ManorInfo::SetPBManorOperationResponse(const pb::PBManorOperationResponse& msg) {
  switch (msg.type()) {
    case 0: wuguend = msg.wuguend(); break;
    case 1: theme = msg.value(); break;
    case 2: {
      auto it = skills.find(msg.value());
      // The level is raised locally by one, as the message's value carries only the skill type. A
      // type not yet held is ignored rather than added.
      if (it != skills.end()) it->second = WrapTo32(int64_t{it->second} + 1);
      break;
    }
    default: break;
  }
}

// The fid must be a key given by the home response; an unknown field is ignored. Type 0 raises the
// level by one, type 1 sets the crop.
void ManorInfo::SetPBManorFieldResponse(const pb::PBManorFieldResponse& msg) {
  auto it = fields.find(msg.fid());
  if (it == fields.end() || !it->second) return;
  if (msg.type() == 0)
    it->second->level = WrapTo32(int64_t{it->second->level} + 1);
  else if (msg.type() == 1)
    it->second->crop = msg.crop();
}

void ManorInfo::SetPBManorHarvestResponse(const std::shared_ptr<pb::PBManorHarvestResponse>& msg) {
  shows = Share(msg, msg->mutable_shows());
  nextTime = msg->nexttime();
}

namespace {
// The rows of a manor skill type in ascending level.
std::vector<RowPtr<ConfigManorSkill>> SkillRows(int32_t type) {
  std::vector<RowPtr<ConfigManorSkill>> rows;
  for (const auto& [id, row] : Table<ConfigManorSkill>().Data())
    if (row && row->type == type) rows.push_back(row);
  // Callers take the first row as the lowest level and the following row as the next one, so the
  // order matters. Rows of equal level keep table order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->level < b->level; });
  return rows;
}
}  // namespace

// Falls back to the lowest row when the skill is not held or its level has no row, so null means
// the type has no rows at all.
RowPtr<ConfigManorSkill> ManorInfo::GetManorSkill(int32_t type) const {
  auto rows = SkillRows(type);
  if (rows.empty()) return nullptr;
  auto it = skills.find(type);
  if (it != skills.end())
    for (const auto& row : rows)
      if (row->level == it->second) return row;
  return rows.front();
}

// Gives the row of the held level followed by the next one: level 3 of 5 gives rows 3 and 4, level
// 5 gives row 5 alone. Unlike GetManorSkill, a skill not held gives an empty list.
std::vector<RowPtr<ConfigManorSkill>> ManorInfo::GetconfigManorSkill(int32_t type) const {
  std::vector<RowPtr<ConfigManorSkill>> out;
  auto it = skills.find(type);
  if (it == skills.end()) return out;
  auto rows = SkillRows(type);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]->level != it->second) continue;
    out.push_back(rows[i]);
    if (i + 1 < rows.size()) out.push_back(rows[i + 1]);
  }
  return out;
}

const std::vector<std::shared_ptr<FriendInfo>>& ManorInfo::GetFriendListInfo() {
  // Friends with state 0 come first, then those online within each part, then by ascending pid.
  // The sort reorders the stored list itself, so other holders of that list see the new order.
  auto rank = [](const FriendInfo& f) { return std::make_tuple(f.state == 0 ? 0 : 1, f.online == 1 ? 0 : 1, f.pid); };
  std::stable_sort(friendListInfo->list.begin(), friendListInfo->list.end(),
                   [&](const auto& a, const auto& b) { return rank(*a) < rank(*b); });
  return friendListInfo->list;
}

// The state is read from the friend list of the player's own manor, entry 0, since friend_ names
// the owner of the manor shown here.
bool ManorInfo::GetFriendIsWish(const GameData& game) const {
  auto own = game.Manor(0);
  if (!own) return false;
  for (const auto& f : own->friendListInfo->list)
    if (f && f->pid == friend_) return f->state == 0;
  return false;
}

// Rates are in 1/10000. With outNum 100, upAdd 12000, themes adding 500, no crop skill or timed
// bonus, and growth 1000: 100 * 1.2 * 1.05 * 1.1 = 138.6, truncated to 138, times 60 gives 8280.
int32_t ManorInfo::GetManorCropsCount(int32_t cropid, int32_t earthendex, int64_t now,
                                      int32_t heroGrowth) const {
  auto crop = FindRow<DataTables::ConfigManorCrops>(cropid);
  auto field = fields.find(earthendex);
  if (!crop || field == fields.end() || !field->second) return 0;
  auto fieldUp = FindRow<DataTables::ConfigManorFieldUp>(field->second->level);
  if (!fieldUp) return 0;
  int64_t themeAdd = 0;
  if (themes)
    for (int32_t t : *themes)
      if (auto row = FindRow<DataTables::ConfigManorTheme>(t)) themeAdd += row->add;
  auto param = [this](int32_t type) -> int32_t {
    auto row = GetManorSkill(type);
    return row ? row->param : 0;
  };
  // At most one crop-specific skill applies, chosen by the crop's outId; other crops get 0. Skill
  // type 7 is added for every crop through growth.
  int32_t cropSkill = 0;
  if (crop->outId == 1024 || crop->outId == 1025 || crop->outId == 1026)
    cropSkill = param(4);
  else if (crop->outId == 1014)
    cropSkill = param(6);
  else if (crop->outId == 1002)
    cropSkill = param(5);
  int32_t bonus = 0;
  // The bonus ends at wuguend itself: a time equal to it no longer counts.
  if (now < wuguend) GlobalParam(38004, bonus);
  const int64_t growth = int64_t{param(7)} + heroGrowth;

  // Single precision, multiplied in exactly this order, truncated before the last step.
  float v = static_cast<float>(crop->outNum) * (static_cast<float>(fieldUp->upAdd) / 10000.0f);
  v = v * (1.0f + static_cast<float>(themeAdd) / 10000.0f);
  v = v * (1.0f + static_cast<float>(cropSkill) / 10000.0f);
  v = v * (1.0f + static_cast<float>(bonus) / 10000.0f);
  v = v * (1.0f + static_cast<float>(growth) / 10000.0f);
  float t = std::trunc(v);
  // Casting an out-of-range float to an integer is undefined, so such values give 0. Writing the
  // test negated also catches NaN, which fails both comparisons.
  if (!(t > -2147483648.0f && t < 2147483647.0f)) return 0;
  return WrapTo32(int64_t{static_cast<int32_t>(t)} * 60);
}

// Supplies the synchronised time and the hero growth of the player's bag; without a game store the
// growth is 0.
int32_t ManorInfo::GetManorCropsCount(int32_t cropid, int32_t earthendex) const {
  const auto& game = Database::game;
  return GetManorCropsCount(cropid, earthendex, SynNowTime(),
                            game ? HeroGrowth(*game->bagInfo) : 0);
}

// Sums spParam1 over the special skills in force of hero 20106, or 0 when that hero is not owned.
// GetHeroSkill reruns the skill set-up, so the sum follows the hero's current awake and star
// values, and the call also rewrites that record's skill fields.
int32_t ManorInfo::HeroGrowth(BagInfo& bag) {
  auto hero = bag.GetHeroInfo(20106);
  if (!hero || !hero->haveThisHero) return 0;
  int64_t sum = 0;
  for (const auto& row : hero->GetHeroSkill())
    if (row) sum += row->spParam1;
  return WrapTo32(sum);
}

}  // namespace data
