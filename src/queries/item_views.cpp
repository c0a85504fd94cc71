/*
 * Sorts the bag's props for display and looks single props up by id. Both list functions walk the
 * same bag map and drop props without a ConfigItem row before they sort, because SortProp needs
 * that row on both sides. Without a bag the lists come back empty.
 */
#include "queries/item_views.h"

#include "engine/log.h"
#include "queries/merge_sort.h"
#include "queries/query_support.h"

namespace queries {

using DataTables::ConfigItem;

int SortProp(const data::pb::PBItemInfo& x, const data::pb::PBItemInfo& y) {
  auto a = RequireRow<ConfigItem>(x.bid(), "ConfigItem");
  auto b = RequireRow<ConfigItem>(y.bid(), "ConfigItem");
  if (int c = HigherFirst(a->order, b->order)) return c;
  if (int c = HigherFirst(a->quality, b->quality)) return c;
  return x.bid() < y.bid() ? -1 : 1;
}

PropList GetAllItemInfoTable() {
  PropList out;
  if (data::BagInfo* bag = Bag()) {
    for (const auto& [id, prop] : bag->allPropInfo)
      if (prop && data::FindRow<ConfigItem>(prop->bid())) out.push_back(prop);
  }
  SortRecords(out, SortProp);
  return out;
}

PackProps GetPackAllItemInfoTable() {
  PackProps pack;
  if (data::BagInfo* bag = Bag()) {
    for (const auto& [id, prop] : bag->allPropInfo) {
      if (!prop) continue;
      auto row = data::FindRow<ConfigItem>(prop->bid());
      if (!row) {
        // Skipping the prop here also keeps SortProp's precondition for the two sorts below.
        engine::log::Info("{}", prop->bid());
        continue;
      }
      (row->type == 1 ? pack.props : pack.mats)->push_back(prop);
    }
  }
  SortRecords(*pack.props, SortProp);
  SortRecords(*pack.mats, SortProp);
  return pack;
}

std::shared_ptr<data::pb::PBItemInfo> GetItemInfoTable(int32_t id) {
  return Find(BagMap(&data::BagInfo::allPropInfo), id);
}

std::shared_ptr<data::pb::PBItemInfo> GetItemInfoByID(int32_t itemID) {
  if (auto prop = GetItemInfoTable(itemID)) return prop;
  // The zero record is made anew on each miss and is not put into the bag, so changes to it reach
  // no stored prop.
  auto zero = std::make_shared<data::pb::PBItemInfo>();
  zero->set_bid(itemID);
  zero->set_num(0);
  return zero;
}

std::shared_ptr<data::pb::PBEquipInfo> GetEquipInfoByID(int32_t) { return nullptr; }

}  // namespace queries
