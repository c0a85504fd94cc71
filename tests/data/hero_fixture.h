// A hero, its tables and the player's team around it, shared by the hero tests.
#pragma once

#include <memory>

#include "data/hero_info.h"
#include "row_fixture.h"

namespace data::testing {

class HeroTest : public TablesTest {
 protected:
  // Registers the hero row and makes its record, owned, in the bag.
  std::shared_ptr<HeroInfo> AddHero(const DataTables::ConfigHero& row, std::vector<int32_t> attrs,
                                    bool owned = true) {
    std::erase_if(heroRows_, [&](const DataTables::ConfigHero& r) { return r.id == row.id; });
    heroRows_.push_back(row);
    Load(heroRows_);
    auto hero = std::make_shared<HeroInfo>(row.id, FindRow<DataTables::ConfigHero>(row.id));
    if (owned) {
      auto msg = std::make_shared<pb::PBHeroInfo>();
      msg->set_hid(row.id);
      for (int32_t v : attrs) msg->add_attrs(v);
      hero->SetHeroInfo(msg);
    }
    game().bagInfo->heroInfoDic[row.id] = hero;
    return hero;
  }

  // The position of `hid` in the current team (team 0), made on first use.
  pb::PBPositionInfo& Position(int32_t hid) {
    auto& list = *game().teamListInfo[0]->list;
    for (auto& pos : list) {
      if (pos.hid() == hid) return pos;
    }
    pb::PBPositionInfo* pos = list.Add();
    pos->set_hid(hid);
    return *pos;
  }

  void AddEquip(int32_t uid, int32_t bid, std::vector<int32_t> attrs, std::vector<int32_t> gems,
                int32_t hid) {
    auto e = std::make_shared<pb::PBEquipInfo>();
    e->set_uid(uid);
    e->set_bid(bid);
    for (int32_t v : attrs) e->add_attrs(v);
    for (int32_t g : gems) e->add_gems(g);
    game().bagInfo->allEquipInfo[uid] = e;
    Position(hid).add_equips(uid);
  }

  void AddJewel(int32_t uid, int32_t bid, std::vector<int32_t> attrs, int32_t hid) {
    auto msg = std::make_shared<pb::PBJewelInfo>();
    msg->set_uid(uid);
    msg->set_bid(bid);
    for (int32_t v : attrs) msg->add_attrs(v);
    game().bagInfo->allJewelinfodic[uid] = std::make_shared<Jewelinfo>(msg);
    Position(hid).add_jewels(uid);
  }

 private:
  std::vector<DataTables::ConfigHero> heroRows_;
};

}  // namespace data::testing
