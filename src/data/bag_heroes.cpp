// The bag's hero records: one per hero row, owned or not.
#include "data/hero_info.h"
#include "data/player_records.h"
#include "script/to_table.h"

namespace data {

void BagInfo::CreateHeroInfo(const std::shared_ptr<const DataTables::ConfigHero>& row) {
  if (!row) return;
  heroInfoDic.erase(row->id);
  heroInfoDic[row->id] = std::make_shared<HeroInfo>(row->id, row);
}

void BagInfo::SetHeroInfoDic(int32_t hid, const std::shared_ptr<pb::PBHeroInfo>& msg) {
  auto hero = GetHeroInfo(hid);
  if (!hero || !msg) return;
  hero->SetHeroInfo(msg);
  // The cached script table is rebuilt from the new values on its next use.
  hero->lt.reset();
}

void BagInfo::SetHeroChipInfo(int32_t hid, int32_t chipNum) {
  auto hero = GetHeroInfo(hid);
  if (!hero) return;
  hero->heroChipCount = chipNum;
  hero->lt.reset();
}

script::Table BagInfo::GetHeroLuaTable(lua_State* L, int32_t hid) {
  auto hero = GetHeroInfo(hid);
  if (!hero) return {};
  if (!hero->lt || !hero->lt->BelongsTo(L)) {
    // The table lists `lt` too; the old cache must not show up inside the new one.
    hero->lt.reset();
    script::Table table = script::ToTable(L, *hero);
    // The snapshot holds copies of the value sets: parts of the record itself would keep the
    // record alive through its own cache.
    table.RawSet("heroSkillAdd", std::make_shared<TypedAttrVals>(hero->heroSkillAdd));
    table.RawSet("skillSpellAdd", std::make_shared<AttrValues>(hero->skillSpellAdd));
    hero->lt = std::make_shared<script::Ref>(std::move(table));
  }
  return hero->lt->AsTable();
}

int32_t BagInfo::GetHeroStar(int32_t hid) const {
  auto hero = GetHeroInfo(hid);
  return hero ? At(hero->attrs, 2, 0) : 0;
}

int32_t BagInfo::HeroChipCount(int32_t hid) const {
  auto hero = GetHeroInfo(hid);
  return hero ? hero->heroChipCount : 0;
}

}  // namespace data
