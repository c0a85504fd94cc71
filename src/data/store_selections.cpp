/*
 * Selects, orders and edits entries of the live game data, often joined by id with rows of the
 * configuration tables. Without game data, the functions that need it return an empty result or
 * change nothing. Lists of records carry shared pointers, so a caller that edits a record edits
 * the held one. The friend sorts also reorder the held lists themselves, whereas the task,
 * activity and guild sorts work on a new vector. The private chat calls share one current partner
 * id and one partner dictionary.
 */
#include <algorithm>
#include <tuple>

#include "data/rows.h"
#include "data/store.h"
#include "data/store_access.h"
#include "data/window_port.h"
#include "engine/fixed_math.h"

namespace data::store {

using namespace engine::fixed;

using detail::Find;
using detail::Game;

// ---- achievements ----
std::map<int32_t, Shared<AchieveTask>> GetAchieve(int32_t id) {
  std::map<int32_t, Shared<AchieveTask>> out;
  if (!Game()) return out;
  std::vector<std::pair<RowPtr<DataTables::ConfigAchieveTask>, Shared<AchieveTask>>> picked;
  for (const auto& task : Game()->achieve) {
    if (!task) continue;
    auto row = FindRow<DataTables::ConfigAchieveTask>(task->cfg);
    if (row && row->type == id) picked.emplace_back(row, task);
  }
  // The sort decides which task survives, because emplace keeps the first entry of a key and
  // ignores later ones: cfgs 12 and 11 with the same tid 5 leave cfg 11 under key 5.
  std::stable_sort(picked.begin(), picked.end(),
                   [](const auto& a, const auto& b) { return a.second->cfg < b.second->cfg; });
  // One entry per chain: the first task of a chain in ascending cfg order.
  for (const auto& [row, task] : picked) out.emplace(row->tid, task);
  return out;
}

// Here id is compared with the row's tid, whereas GetTempStoreAchieve compares its id with the
// type. No matching row gives -1.
int32_t GetMaxIdInAchieve(int32_t id) {
  int32_t best = -1;
  for (const auto& [key, row] : Table<DataTables::ConfigAchieveTask>().Data())
    if (row && row->tid == id) best = std::max(best, row->id);
  return best;
}

std::vector<int32_t> GetTempStoreAchieve(int32_t id) {
  std::vector<int32_t> out;
  // Takes the first row id of each run of equal tids, in table order. It compares with the
  // previous tid only, so tids 5, 5, 6 give two ids but 5, 6, 5 give three. The flag lets a first
  // row with tid 0 through, which would otherwise equal the starting lastTid.
  bool any = false;
  int32_t lastTid = 0;
  for (const auto& [key, row] : Table<DataTables::ConfigAchieveTask>().Data()) {
    if (!row || row->type != id) continue;
    if (!any || row->tid != lastTid) {
      out.push_back(row->id);
      lastTid = row->tid;
      any = true;
    }
  }
  return out;
}

// ---- tasks ----
namespace {
// A task without a configuration row gets -1, so it lands in neither the type 0 nor the type 1
// list.
int32_t TaskType(const TaskInfo& t) { return t.configTask ? t.configTask->type : -1; }
}  // namespace

std::vector<Shared<TaskInfo>> GetFirstTaskInfo() {
  std::vector<Shared<TaskInfo>> out;
  if (!Game()) return out;
  for (const auto& [tid, task] : Game()->allTaskInfo->normalTaskInfo)
    if (task && TaskType(*task) == 0) out.push_back(task);
  return out;
}

std::vector<Shared<TaskInfo>> GetSecondTaskInfo() {
  std::vector<Shared<TaskInfo>> out;
  if (!Game()) return out;
  for (const auto& [tid, task] : Game()->allTaskInfo->normalTaskInfo)
    if (task && TaskType(*task) == 1) out.push_back(task);
  // State 1 sorts first, then state 0, then the rest, with tid ascending inside each group: states
  // 0, 2, 1 come out as 1, 0, 2.
  auto group = [](int32_t state) { return state == 1 ? 0 : state == 0 ? 1 : 2; };
  std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
    return std::make_tuple(group(a->state), a->tid) < std::make_tuple(group(b->state), b->tid);
  });
  return out;
}

// ---- shops ----
namespace {
// Matches on the item's ware, not on the index it is stored under.
Shared<ShopItem> ByWare(const ShopInfo& shop, int32_t ware) {
  for (const auto& [index, item] : shop.items)
    if (item && item->ware == ware) return item;
  return nullptr;
}
}  // namespace

Shared<ShopItem> GetShopItemById(int32_t shopitemid) { return Game() ? ByWare(*Game()->shopinfo, shopitemid) : nullptr; }
Shared<ShopItem> GetHideShopItemById(int32_t shopitemid) { return Game() ? ByWare(*Game()->hideshopinfo, shopitemid) : nullptr; }

Shared<pb::IntIntEntry> GetServerStartshopinfo(int32_t shopid) {
  if (!Game()) return nullptr;
  for (const auto& entry : detail::Shared(Game()->ServerStartHomeinfo->shop))
    if (entry->key() == shopid) return entry;
  return nullptr;
}

bool CheckBuyBack() {
  if (!Game() || !Game()->buybackinfos) return false;
  for (const auto& entry : *Game()->buybackinfos)
    if (entry.value() >= 1) return true;
  return false;
}

// ---- VIP ----
std::shared_ptr<const DataTables::ConfigVip> GetVipInfo(int32_t viplv) {
  // The search goes by the row's level and does not assume that the table key equals it.
  for (const auto& [key, row] : Table<DataTables::ConfigVip>().Data())
    if (row && row->level == viplv) return row;
  return nullptr;
}

void Setpaycardnum(int32_t id, int32_t num) {
  if (!Game()) return;
  auto& cards = Game()->VipInfo->cardsdic;
  auto it = cards.find(id);
  // An existing card is changed in place, so other holders of it see the new stat. A missing
  // entry, or one holding null, gets a new card below.
  if (it != cards.end() && it->second) {
    it->second->set_stat(num);
    return;
  }
  auto card = std::make_shared<pb::PBPayCard>();
  card->set_card(id);
  card->set_stat(num);
  cards[id] = card;
}

// ---- titles ----
std::vector<int32_t> GetNoForever() {
  std::vector<int32_t> out;
  if (!Game()) return out;
  for (const auto& [key, row] : Table<DataTables::ConfigTitle>().Data())
    if (row && row->type == 1 && !Contains(Game()->TittleForever, row->id)) out.push_back(row->id);
  return out;
}

std::vector<int32_t> GetNoLimit() {
  std::vector<int32_t> out;
  if (!Game()) return out;
  // A null list counts as owning nothing, so the result is then every title row of type 2.
  auto owned = [](const MsgList<pb::PBTitleLimit>& list, int32_t id) {
    if (!list) return false;
    for (const auto& t : *list)
      if (t.tid() == id) return true;
    return false;
  };
  for (const auto& [key, row] : Table<DataTables::ConfigTitle>().Data())
    if (row && row->type == 2 && !owned(Game()->TittleLimit, row->id)) out.push_back(row->id);
  return out;
}

// ---- activities ----
std::vector<Shared<ActivityInfo>> GetallActivity() {
  std::vector<Shared<ActivityInfo>> out;
  if (!Game()) return out;
  for (const auto& [key, a] : Game()->activityinfo->allActivityInfodic)
    if (a) out.push_back(a);
  // Lower priority numbers come first, and equal ones keep the dictionary's order because the sort
  // is stable.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a->priority < b->priority; });
  return out;
}

// ---- friends and chat partners ----
namespace {
// Type 0 means the local list; any other value means the other list.
Shared<FriendListInfo> FriendList(int32_t type) {
  if (!Game()) return nullptr;
  return type != 0 ? Game()->otherFriendListInfo : Game()->localFriendListInfo;
}

Shared<FriendInfo> FirstWithPid(const FriendListInfo* list, int32_t pid) {
  if (!list) return nullptr;
  for (const auto& f : list->list)
    if (f && f->pid == pid) return f;
  return nullptr;
}
}  // namespace

void GetFriendInfoSort(std::vector<Shared<FriendInfo>>& list) {
  // The guild rule applies while the player has a guild record with a name.
  std::string guild;
  bool hasGuild = false;
  // A guild record with id 0 counts as no guild, and then the guild part of the key is equal for
  // all friends.
  if (Game() && Game()->myguildInfo && Game()->myguildInfo->info && Game()->myguildInfo->info->id != 0) {
    guild = Game()->myguildInfo->info->name;
    hasGuild = true;
  }
  // Negated fields put larger values first, and the int32 fields are widened before negation so
  // that the smallest value cannot overflow. With equal online values, a guild mate with power 300
  // gives guild part 0 and comes before an outsider with power 900, whose guild part is 1.
  auto key = [&](const FriendInfo& f) {
    const int inGuild = hasGuild && !f.guildName.empty() && f.guildName == guild ? 0 : 1;
    return std::make_tuple(-int64_t{f.online}, inGuild, -f.power, -int64_t{f.relation});
  };
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    // Null entries go to the end. Two nulls compare as equal, which the sort needs for a valid
    // ordering.
    if (!a || !b) return a != nullptr && b == nullptr;
    return key(*a) < key(*b);
  });
}

// Sorts the held list on each call and returns that same object, not a copy.
Shared<FriendListInfo> GetFriendInfoList(int32_t type) {
  auto list = FriendList(type);
  if (list) GetFriendInfoSort(list->list);
  return list;
}

Shared<FriendInfo> GetFriendInfoByID(int32_t friendPid, int32_t type) {
  return FirstWithPid(FriendList(type).get(), friendPid);
}

bool CheckisFriend(int32_t pid) {
  if (!Game()) return false;
  return FirstWithPid(Game()->localFriendListInfo.get(), pid) ||
         FirstWithPid(Game()->otherFriendListInfo.get(), pid);
}

std::optional<std::vector<Shared<FriendInfo>>> GetTeamTowerFriends(int32_t type) {
  // An empty optional means no game data or a type other than 0 and 5, which a caller can tell
  // apart from an empty friend list.
  if (!Game() || (type != 0 && type != 5)) return std::nullopt;
  auto list = type == 0 ? Game()->localFriendListInfo : Game()->otherFriendListInfo;
  auto key = [](const FriendInfo& f) {
    return std::make_tuple(-int64_t{f.online}, -int64_t{f.teamfloor}, -f.power, -int64_t{f.pid});
  };
  // This reorders the held list, so it stays in this order until another sort runs. The returned
  // vector is a copy that shares the same friend records.
  std::stable_sort(list->list.begin(), list->list.end(), [&](const auto& a, const auto& b) {
    if (!a || !b) return a != nullptr && b == nullptr;
    return key(*a) < key(*b);
  });
  return list->list;
}

namespace {
// Opens a private chat with pid: the partner record and its empty queue are made once.
void AddChatPartner(int32_t pid, int32_t icon, int32_t frame, const std::string& name) {
  // Uses the chat manager without a check, so callers must have passed HasChat. They also test for
  // an existing partner first; otherwise its record would be replaced here.
  ChatManager& chat = *Game()->chatManager;
  auto partner = std::make_shared<PrivatPlayerinfo>();
  partner->pid = pid;
  partner->icon = icon;
  partner->name = name;
  partner->frame = frame;
  chat.privateplayerdic[pid] = std::move(partner);
  chat.AddprivatePlayer(pid);
}

bool HasChat() { return Game() && Game()->chatManager; }
}  // namespace

void AddFriendtoPrivatChat(int32_t pid) {
  if (!HasChat()) return;
  ChatManager& chat = *Game()->chatManager;
  // The current partner is set before the lookup, so calling this for a known partner still
  // switches to it. A pid found in neither friend list also becomes current, but gets no record.
  chat.nowprivatpid = pid;
  if (chat.privateplayerdic.contains(pid)) return;
  Shared<FriendInfo> f = FirstWithPid(Game()->localFriendListInfo.get(), pid);
  if (!f) f = FirstWithPid(Game()->otherFriendListInfo.get(), pid);
  if (f) AddChatPartner(pid, f->icon, f->frame, f->name);
}

void AddPrivatplayerChat(int32_t pid, int32_t icon, int32_t farm, const std::string& name) {
  if (!HasChat()) return;
  ChatManager& chat = *Game()->chatManager;
  chat.nowprivatpid = pid;
  // A known partner keeps its stored icon, frame and name; the values passed in are used only for
  // a new one.
  if (chat.privateplayerdic.contains(pid)) return;
  AddChatPartner(pid, icon, farm, name);
}

void RemoveFriendGiftatindex(int32_t fid, int32_t index) {
  if (!Game()) return;
  auto& gifts = Game()->firendGifts;
  // Searching from the back finds the newest-placed gift when one friend has several entries.
  auto it = std::find_if(gifts.rbegin(), gifts.rend(), [&](const auto& f) { return f && f->pid == fid; });
  if (it == gifts.rend()) return;
  auto& rewards = (*it)->rewards;
  if (!rewards || index < 0 || index >= rewards->size()) return;
  // The entry is copied out, so its key and value do not depend on the element that is erased
  // below.
  const pb::IntIntEntry entry = rewards->Get(index);
  Windows().ShowAward({{entry.key(), entry.value()}});
  rewards->erase(rewards->begin() + index);
  // A gift with no rewards left is dropped. The base of a reverse iterator lies one past its
  // element, so a match at position 2 needs next(it).base() to erase position 2 and not 3.
  if (rewards->empty()) gifts.erase(std::next(it).base());
}

// ---- guild members ----
int32_t SortGuildMember(const GuildMember& x, const GuildMember& y) {
  // Ranks by online descending, job ascending, devote descending, then power descending. The
  // result is -1, 0 or 1, and GetGuildMemberSortlist relies on a negative value meaning that x
  // comes first.
  auto key = [](const GuildMember& m) {
    return std::make_tuple(-int64_t{m.online}, int64_t{m.job}, -int64_t{m.devote}, -m.power);
  };
  auto a = key(x), b = key(y);
  return a < b ? -1 : b < a ? 1 : 0;
}

std::vector<Shared<GuildMember>> GetGuildMemberSortlist() {
  // The player's own entry is kept apart so that it leads the list whatever its rank.
  std::vector<Shared<GuildMember>> self, others;
  if (!Game()) return self;
  const int32_t pid = Game()->player->pid;
  for (const auto& [key, m] : Game()->myguildInfo->guildMember) {
    if (!m) continue;
    (m->pid == pid ? self : others).push_back(m);
  }
  std::stable_sort(others.begin(), others.end(),
                   [](const auto& a, const auto& b) { return SortGuildMember(*a, *b) < 0; });
  self.insert(self.end(), others.begin(), others.end());
  return self;
}

// ---- other selections and edits ----
void SetTishenInfo(int32_t tishennum, int32_t conrep, int32_t playnum) {
  if (!Game()) return;
  auto& t = *Game()->tishenInfo;
  // The play number is stored even when conrep is outside 0 to 2, in which case the other fields
  // keep their values. For conrep 0, a tishennum of 3 gives opcl 1, while 1 gives opcl 0.
  t.playtypenum = playnum;
  switch (conrep) {
    case 0: t.option = 0; t.opcl = tishennum != 1 ? 1 : 0; t.encourage = 0; break;
    case 1: t.option = 1; t.opcl = 0; t.encourage = 0; break;
    case 2: t.option = 1; t.opcl = 0; t.encourage = 1; break;
    default: break;
  }
}

void SetGodfightyazhunum(int32_t pid, int32_t yanum) {
  if (!Game()) return;
  // The sum is formed in 64 bits, so it cannot overflow before WrapTo32 brings it back to 32.
  for (const auto& p : Game()->godfightinfo->finalplayers)
    if (p && p->pid == pid) p->ispress = WrapTo32(int64_t{p->ispress} + yanum);
}

void RemoveListData(const std::string& str) {
  if (!Game()) return;
  auto& list = Game()->readlt;
  // Removes the first match only; further copies of the same string stay.
  auto it = std::find(list.begin(), list.end(), str);
  if (it != list.end()) list.erase(it);
}

bool IsHavePlayerIcon() {
  if (!Game()) return false;
  auto team = Game()->Team(0);
  if (!team || !team->list || team->list->empty()) return false;
  // Only the first member of team 0 is tested, against a limit chosen by role: hid 20005 passes
  // for role 1 and fails for other roles.
  const int32_t hid = team->list->Get(0).hid();
  return Game()->player->role == 1 ? hid > 20001 : hid > 20011;
}

int32_t GetCurShowChapterIDShowInfo() {
  if (!Game()) return 0;
  const int32_t d = Game()->player->CurDungeonID;
  if (d < 6) return 1;
  if (d == 6) return 2;
  // Dungeon 25 gives (25 + 10) / 10 = 3, then capped at MaxChapterID. The addition is done in 64
  // bits so that a very large id cannot overflow.
  const int32_t chapter = static_cast<int32_t>((int64_t{d} + 10) / 10);
  return std::min(chapter, Game()->player->MaxChapterID);
}

int32_t GetCurShowChapterID() {
  if (!Game()) return 0;
  const int32_t chapter = GetCurShowChapterIDShowInfo();
  // The computed chapter counts only if its row exists and the player has reached its openLevel;
  // otherwise the stored CurChapterID is used.
  auto row = FindRow<DataTables::ConfigChapter>(chapter);
  if (row && Game()->player->level >= row->openLevel) return chapter;
  return Game()->player->CurChapterID;
}

int32_t GetRoleBookUINextScore() {
  if (!Game()) return 0;
  // The first row in table order that is within the current score and listed in getAwardIDList
  // wins. Only without one is nextScoreAwardID looked up, and a missing row there gives 0.
  for (const auto& [key, row] : Table<DataTables::ConfigScoreReward>().Data())
    if (row && row->score <= Game()->curScore && Contains(Game()->getAwardIDList, row->id))
      return row->score;
  auto next = FindRow<DataTables::ConfigScoreReward>(Game()->nextScoreAwardID);
  return next ? next->score : 0;
}

}  // namespace data::store
