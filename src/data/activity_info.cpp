/*
 * Copies server replies into the client's activity, gift and shop records. Plain fields are copied
 * one by one, and message lists go through Share together with the reply that owns them. Replies
 * differ in how they treat old data: some replace a whole map, while others keep a section that
 * the reply leaves empty. The event book is a fixed set of slots, written singly and read back as
 * ids.
 */
#include "data/activity_info.h"

namespace data {

ActivityInfo::ActivityInfo(const pb::PBActivityInfo& msg)
    : aid(msg.aid()),
      plan(msg.plan()),
      title(msg.title()),
      desc(msg.desc()),
      start(msg.start()),
      ended(msg.ended()),
      stop(msg.stop()),
      type(msg.type()),
      setting(msg.setting()),
      priority(msg.priority()),
      state(msg.state()),
      icon(msg.icon()),
      mainicon(msg.mainicon()) {}

void ActivityHome::SetActivities(const pb::PBActivityHomeResponse& msg) {
  // The start day is taken even from a reply that lists no activities; only the map is then left
  // as it was.
  startDay = msg.startday();
  if (msg.activities_size() == 0) return;
  tsl::ordered_map<std::string, std::shared_ptr<ActivityInfo>> built;
  for (const auto& a : msg.activities()) {
    auto info = std::make_shared<ActivityInfo>(a);
    // The old map must stay whole until the loop ends, since the client-side values are carried
    // over from it. Activities missing from the reply drop out at the final move.
    auto old = allActivityInfodic.find(info->Key());
    if (old != allActivityInfodic.end() && old->second) {
      info->islook = old->second->islook;
      if (info->type == 14) info->value = old->second->value;
    }
    built[info->Key()] = info;
  }
  allActivityInfodic = std::move(built);
}

void FirstPay::SetFirstPay(const std::shared_ptr<pb::PBFirstPayResponse>& msg) {
  type = msg->type();
  awards = Share(msg, msg->mutable_awards());
  receive = msg->receive();
  shows = Share(msg, msg->mutable_shows());
  aid = msg->aid();
  plan = msg->plan();
  which = msg->which();
}

void ServerStartHomeInfo::SetServerStart(const std::shared_ptr<pb::PBServerStartResponse>& msg) {
  chips = msg->chips();
  endtime = msg->endtime();
  startday = msg->startday();
  if (msg->infos_size() > 0) {
    infosdic.clear();
    for (const auto& t : msg->infos()) infosdic[t.tid()] = std::make_shared<TaskInfo>(t);
  }
  if (msg->shop_size() > 0) shop = Share(msg, msg->mutable_shop());
}

ShopItem::ShopItem(const std::shared_ptr<pb::PBShopItem>& msg)
    : index(msg->index()),
      cellp(msg->cellp()),
      ware(msg->ware()),
      iid(msg->iid()),
      num(msg->num()),
      type(msg->type()),
      param(Share(msg, msg->mutable_param())),
      cond(msg->cond()),
      show(msg->show()),
      ptype(msg->ptype()),
      dprice(msg->dprice()),
      sprice(msg->sprice()),
      level(msg->level()),
      buyNum(msg->buynum()),
      coin(msg->coin()) {}

void ShopInfo::SetItems(const MsgList<pb::PBShopItem>& list) {
  if (!list) return;
  for (int i = 0; i < list->size(); ++i) {
    // An item with an index already present replaces the earlier one, and other cells stay, so a
    // partial list can be merged in.
    auto item = std::make_shared<ShopItem>(Share(list, list->Mutable(i)));
    items[item->index] = item;
  }
}

void ShopInfo::SetShopHome(const std::shared_ptr<pb::PBShopHomeResponse>& msg) {
  // Cleared first because SetItems only merges; cells absent from the reply would otherwise
  // remain.
  items.clear();
  SetItems(Share(msg, msg->mutable_items()));
  next = msg->next();
  shopid = msg->shop();
  lockNum = msg->unlocknum();
}

bool EventBookInfo::Set(int slot, int32_t value, bool flag) {
  if (slot < 0 || slot >= kSlots) return false;
  alleventnum[size_t(slot)] = value;
  alleventtype[size_t(slot)] = flag;
  return true;
}

std::vector<int32_t> EventBookInfo::ActiveEvents() const {
  std::vector<int32_t> ids;
  for (int i = 0; i < kSlots; ++i)
    if (alleventnum[size_t(i)] != 0) ids.push_back(i + 1);
  return ids;
}

}  // namespace data
