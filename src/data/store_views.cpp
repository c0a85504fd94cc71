// The store's configuration views: thin readers of the grouped table views, with the store's
// rule that a missing group is an empty list.
#include "data/data_manager.h"
#include "data/store.h"

namespace data::store {

using namespace DataTables;

namespace {

template <class Row>
std::vector<RowPtr<Row>> ListOf(const DataManager::Group<Row>& group) {
  return group ? *group : std::vector<RowPtr<Row>>{};
}

}  // namespace

RowPtr<ConfigSkill> GetSkill(int32_t group, int32_t level) {
  // Levels count from 1; no level reaches below the first row.
  if (level < 1) return nullptr;
  return DataManager::GetSkill(group, level - 1);
}

RowPtr<ConfigSkill> GetSkillByID(int32_t skillID) { return FindRow<ConfigSkill>(skillID); }

std::vector<RowPtr<ConfigSkill>> GetSkillbyGroup(int32_t group) {
  return ListOf(DataManager::GetSkillgroup(group));
}

std::vector<RowPtr<ConfigFate>> GetFategroup(int32_t fateid) {
  return ListOf(DataManager::getHeroFate(fateid));
}

std::vector<RowPtr<ConfigDailySignUp>> GetDailySignUpGrid(int32_t level) {
  return ListOf(DataManager::GetDailySignupGrid(level));
}

std::vector<RowPtr<ConfigTalk>> GetTalks(int32_t groupid) {
  return ListOf(DataManager::GetTalks(groupid));
}

int32_t GetNowChapter(int32_t id) { return DataManager::GetChapter(id); }

std::vector<RowPtr<ConfigServerStartTask>> GetServerStartTaskdatas(int32_t missiongroup) {
  return ListOf(DataManager::GetServerStartTask(missiongroup));
}

std::vector<RowPtr<ConfigChatEmoji>> GetEmojibyGroup(int32_t group) {
  return ListOf(DataManager::GetEmojis(group));
}

std::vector<RowPtr<ConfigManual>> GetDetailTip(int32_t group) {
  return ListOf(DataManager::GetManual(group));
}

std::vector<IntIntTerm> GetGodFightHaixuanReward(int32_t level, int32_t ranknum) {
  auto row = DataManager::GetGodAllSelect(level, ranknum);
  return row ? row->reward : std::vector<IntIntTerm>{};
}

std::vector<RowPtr<ConfigStartRankReward>> GetReward(int32_t group) {
  return ListOf(DataManager::GetReward(group));
}

}  // namespace data::store
