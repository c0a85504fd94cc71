// The bag's hero records: one per hero row, owned or not.
#include "data/hero_info.h"
#include "data/player_records.h"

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

int32_t BagInfo::GetHeroStar(int32_t hid) const {
  auto hero = GetHeroInfo(hid);
  return hero ? At(hero->attrs, 2, 0) : 0;
}

int32_t BagInfo::HeroChipCount(int32_t hid) const {
  auto hero = GetHeroInfo(hid);
  return hero ? hero->heroChipCount : 0;
}

}  // namespace data
