/*
 * Answers flat, script-facing calls by reaching into the session's GameData through Game(), which
 * is null outside a session and is therefore tested before it is followed. Readers hand back
 * containers as copies, while the records and messages inside stay shared with the session, so
 * editing one changes live state. Setters write straight into GameData and do nothing without a
 * session. Sub-objects such as `player`, `shopinfo` or `vanityInfo` are mostly followed untested,
 * so a session has to carry them before these calls are made. A few calls do more than read or
 * write: they take an invitation off its queue, show a note or carry out a pending scene switch.
 */
#include "data/rows.h"
#include "data/store.h"
#include "data/store_access.h"
#include "data/game_port.h"
#include "data/tutorial_port.h"
#include "data/window_port.h"

#include <algorithm>

#include "script/numbers.h"
#include "engine/fixed_math.h"

namespace data::store {

using namespace engine::fixed;

using detail::Copy;
using detail::Find;
using detail::Game;

// ---- player, area, settings ----
std::vector<Shared<pb::PBAreaInfo>> GetAreaInfo() { return Game() ? Game()->areaInfo : decltype(Game()->areaInfo){}; }
// The operand of decltype is never evaluated, so naming the member through Game() is harmless in
// the branch where Game() is null; it only supplies the type of the empty result.
std::vector<Shared<pb::PBAreaUser>> GetAreaUser() { return Game() ? Game()->areaUser : decltype(Game()->areaUser){}; }
Shared<PlayerInfo> GetPlayerInfo() { return Game() ? Game()->player : nullptr; }
// The limit is worked out by the player from the whole session state, which is why the GameData is
// passed in; the dereference happens only in the branch where a session exists.
int32_t GetPlayerVITMax() { return Game() ? Game()->player->GetVITMax(*Game()) : 0; }
int32_t GetPlayerVIMMax() { return Game() ? Game()->player->GetVIMMax(*Game()) : 0; }
void ChangSelect(int32_t select) {
  if (Game()) Game()->select = select;
}
void SetPlayerIcon(int32_t icon, int32_t frame) {
  if (Game()) Game()->player->SetPlayerIcon(icon, frame);
}
int32_t CurrentDressFashionID() { return Game() ? Game()->player->Attr(9) : 0; }
// The vector is new but its messages belong to the player's list: adding or removing elements
// stays with the caller, while changing a message changes the player's own entry.
std::vector<Shared<pb::IntLongEntry>> GetFashionInfo() {
  return Game() ? detail::Shared(Game()->player->fashions) : std::vector<Shared<pb::IntLongEntry>>{};
}
int32_t GetCurShowDungeonID() { return Game() ? Game()->player->CurDungeonID : 0; }
int32_t GetNowGuide() {
  // A running tutorial step takes precedence over the `guide` stored with the player and is
  // answered even without a session. With a step of group 12 and a stored guide of 7 the result is
  // 12; once no step is current it is 7.
  auto step = CurrentGuideStep();
  if (step) return step->group;
  return Game() ? Game()->player->guide : 0;
}
int32_t PlatformTypeIndex() { return GamePort::Instance().PlatformType(); }
// The headless client never runs on an iPhone.
bool IsIphonePlatform() { return false; }
// Comes from the game port and not from the session, so no session check is needed here.
std::vector<int32_t> GetSettingState() { return GamePort::Instance().SettingState(); }
std::vector<int32_t> GetTalkTaskList() {
  if (!Game()) return {};
  // The local settings' own list object, so later edits of either side show in both.
  if (auto list = GamePort::Instance().TalkTaskList()) Game()->TalkTaskIDList = list;
  // The caller gets a copy, so the sharing set up above ends at this return. When the port has no
  // list, the one already held by the session is used; if that is missing too, the result is
  // empty.
  return Game()->TalkTaskIDList ? *Game()->TalkTaskIDList : std::vector<int32_t>{};
}

// ---- mails ----
std::map<int64_t, Shared<MailInfo>> GetAllmailsTable() { return Game() ? Game()->player->mails : decltype(PlayerInfo::mails){}; }
// Copying the map copies only the pointers: erasing an entry from the result leaves the player's
// mails alone, but the TabledMail objects are the same ones.
std::map<int64_t, Shared<TabledMail>> GetAlltmailsTable() { return Game() ? Game()->player->tmails : decltype(PlayerInfo::tmails){}; }
// Find never inserts, unlike operator[] on a map, so asking for an unknown id yields null and
// leaves the mails unchanged.
Shared<MailInfo> GetmailsTable(int64_t id) { return Game() ? Find(Game()->player->mails, id) : nullptr; }
Shared<TabledMail> GettmailsTable(int64_t id) { return Game() ? Find(Game()->player->tmails, id) : nullptr; }

// ---- dungeons, fights, mines ----
std::map<int32_t, Shared<DungeonInfo>> GetDungeonInfo() {
  return Game() ? Game()->dungeonInfo->DungeonInfoDic : decltype(DungeonInfoManager::DungeonInfoDic){};
}
// The map is keyed by dungeon id; the argument is used as that key.
Shared<DungeonInfo> GetDungeonInfoByID(int32_t chapterID) { return Game() ? Game()->dungeonInfo->Find(chapterID) : nullptr; }
bool CheckHaveDungeonInfo(int32_t dungeonID) { return Game() && Game()->dungeonInfo->Find(dungeonID) != nullptr; }
std::vector<std::string> GetDungeonStarInfo() { return Game() ? Copy(Game()->dungeonInfo->starRewardList) : std::vector<std::string>{}; }
void SetDungeonFightTimes(int32_t dungeonid, int32_t deltaTime) {
  if (!Game()) return;
  // The delta is added, not assigned, and may be negative: 3 with a delta of -1 becomes 2. The sum
  // is formed in 64 bits so it cannot overflow before WrapTo32 narrows it; 2147483647 plus 1
  // arrives there as 2147483648. No lower or upper limit is applied.
  if (auto entry = Game()->dungeonInfo->Find(dungeonid)) entry->num = WrapTo32(int64_t{entry->num} + deltaTime);
}
bool HaveAward(int32_t id) { return Game() && Contains(Game()->getAwardIDList, id); }
Shared<FightInfo> GetFightInfo() { return Game() ? Game()->fightInfo : nullptr; }
// A session whose fightInfo is null answers 0 as well, the same as no session.
int32_t GetFightRoundMax() { return Game() && Game()->fightInfo ? Game()->fightInfo->GetRoundMax() : 0; }
int32_t GetFightTurnMax() { return Game() ? Game()->fightInfo->curFightTurnMax : 0; }
// Drops the keys and keeps the map's iteration order, so a position in the result is not a mine
// id.
std::vector<Shared<pb::MineSweeper>> GetOpenedMin() {
  std::vector<Shared<pb::MineSweeper>> out;
  if (Game())
    for (const auto& [mid, mine] : Game()->vanityInfo->myOpenedMinedic) out.push_back(mine);
  return out;
}
// Tests only that the key is present, whatever the entry holds, whereas CheckHaveDungeonInfo above
// tests the record itself.
bool CheckMinisOpen(int32_t mid) { return Game() && Game()->vanityInfo->myOpenedMinedic.count(mid) > 0; }
Shared<pb::MineSweeper> GetMininfo(int32_t mid) { return Game() ? Find(Game()->vanityInfo->myOpenedMinedic, mid) : nullptr; }
void ClearReUI() {
  if (Game()) Game()->vanityInfo->ReUI.clear();
}
void SetVanitybeforid(int32_t id) {
  if (Game()) Game()->vanityInfo->beforid = id;
}
void DicClear() {
  if (Game()) Game()->min->Clear();
}

// ---- titles and achievements ----
std::vector<int32_t> GetForeverTittle() { return Game() ? Copy(Game()->TittleForever) : std::vector<int32_t>{}; }
std::vector<Shared<pb::PBTitleLimit>> GetLimitTittle() { return Game() ? detail::Shared(Game()->TittleLimit) : std::vector<Shared<pb::PBTitleLimit>>{}; }
std::vector<int32_t> GetTittleRemove() { return Game() ? Copy(Game()->TittleRemove) : std::vector<int32_t>{}; }
std::vector<int32_t> GetReward() { return Game() ? Copy(Game()->reward) : std::vector<int32_t>{}; }
void CompleteAchieveAdd(int32_t id) {
  // Appends without looking for the id first, so repeated calls store it repeatedly; the
  // membership test below gives the same answer either way.
  if (Game()) Game()->HaveCompletedAchievement.push_back(id);
}
bool GetCompleteAchieveContain(int32_t id) {
  if (!Game()) return false;
  const auto& list = Game()->HaveCompletedAchievement;
  return std::find(list.begin(), list.end(), id) != list.end();
}
// Reading does not mark anything as seen; ids leave the list one at a time through RemoveTitleNew.
std::vector<int32_t> ReturnNewTitleId() { return Game() ? Copy(Game()->ShowTitleRed) : std::vector<int32_t>{}; }
void RemoveTitleNew(int32_t id) {
  // The list is optional within a session, so it is tested before being dereferenced.
  if (!Game() || !Game()->ShowTitleRed) return;
  auto& list = *Game()->ShowTitleRed;
  auto it = std::find(list.begin(), list.end(), id);
  // Removes the first match only: from 5, 8, 5 removing 5 leaves 8, 5. An id that is not listed
  // changes nothing. The list is edited in place, so other holders of the same list object see the
  // change.
  if (it != list.end()) list.erase(it);
}

// ---- shops, VIP, purchases ----
Shared<ShopInfo> GetShopInfo() { return Game() ? Game()->shopinfo : nullptr; }
std::map<int32_t, Shared<ShopItem>> GetAllShopItem() { return Game() ? Game()->shopinfo->items : decltype(ShopInfo::items){}; }
Shared<ShopItem> GetShopItem(int32_t index) { return Game() ? Find(Game()->shopinfo->items, index) : nullptr; }
Shared<ShopItem> GetShopItem(int32_t shopid, int32_t index) {
  if (!Game()) return nullptr;
  // Shop id 90 selects the separate hideshopinfo; every other id falls through to the ordinary
  // shop without being checked. Shop 7 with index 3 therefore gives the same item as the
  // one-argument overload with index 3.
  return Find((shopid == 90 ? Game()->hideshopinfo : Game()->shopinfo)->items, index);
}
void SetEventJewelShop() {
  // Takes `next` as it stands at this call; when shopinfo is replaced or refreshed later, this has
  // to be called again to follow it.
  if (Game()) Game()->eventjewelshoptime = Game()->shopinfo->next;
}
Shared<pb::PBPayCard> GetPayCard(int32_t cardid) { return Game() ? Find(Game()->VipInfo->cardsdic, cardid) : nullptr; }
std::vector<Shared<pb::PBPayCard>> GetallPayCard() {
  std::vector<Shared<pb::PBPayCard>> out;
  if (Game())
    for (const auto& [id, card] : Game()->VipInfo->cardsdic) out.push_back(card);
  return out;
}
void Setmonthid(int32_t id) {
  if (Game()) Game()->VipInfo->month = id;
}
void SetChangeNameType(int32_t num) {
  if (Game()) Game()->changenameinfo->type = num;
}
std::vector<Shared<pb::IntIntEntry>> Getbuybackinfos() { return Game() ? detail::Shared(Game()->buybackinfos) : std::vector<Shared<pb::IntIntEntry>>{}; }
std::vector<Shared<pb::IntIntEntry>> GetCardResult() { return Game() ? detail::Shared(Game()->curGetCardHeros) : std::vector<Shared<pb::IntIntEntry>>{}; }
std::map<int32_t, Shared<TaskInfo>> GetNormalTaskInfo() { return Game() ? Game()->allTaskInfo->normalTaskInfo : decltype(AllTaskInfo::normalTaskInfo){}; }

// ---- guild ----
std::map<int32_t, Shared<GuildInfo>> GetGuildInfo() { return Game() ? Game()->guildInfo : decltype(GameData::guildInfo){}; }
std::map<int32_t, Shared<GuildMember>> GetGuildMember() { return Game() ? Game()->myguildInfo->guildMember : decltype(MyGuildInfo::guildMember){}; }
Shared<MyGuildInfo> GetGuildHomeInfo() { return Game() ? Game()->myguildInfo : nullptr; }
Shared<GuildInfo> GetMyGuildInfo() { return Game() ? Game()->myguildInfo->info : nullptr; }
std::vector<int32_t> GetMyGuildBuilding() {
  // `info` may be null inside a session. GetMyGuildInfo passes that null on, while here it becomes
  // an empty list.
  if (!Game() || !Game()->myguildInfo->info) return {};
  return Copy(Game()->myguildInfo->info->builds);
}
Shared<GuildMissionInfo> GetGuildMissionInfo() { return Game() ? Game()->myGuildMissionInfo : nullptr; }
std::vector<Shared<pb::IntIntEntry>> GetGuildMissionList() { return Game() ? detail::Shared(Game()->myGuildMissionInfo->task) : std::vector<Shared<pb::IntIntEntry>>{}; }
tsl::ordered_map<int32_t, GuildSkillInfo> GetGuildSkillInfo() {
  if (!Game()) return {};
  // The skills are computed for the session player's own pid and returned by value. The
  // ordered_map keeps insertion order, so callers see the skills in the order in which
  // GetGuildSkillInfo added them.
  return Game()->myguildInfo->GetGuildSkillInfo(Game()->player->pid);
}
void SetbackguildUI(const std::string& ui) {
  if (Game()) Game()->backguildUI = ui;
}

// ---- friends, invitations, chat, other players ----
Shared<InviteInfo> GetInviteInfo() {
  // Taking an invitation consumes it. With A and B waiting, the first call returns A, the second B
  // and the third null; GetAllInviteInfo below reads the same queue without removing anything.
  if (!Game() || Game()->inviteInfo.empty()) return nullptr;
  // The pointer is copied out before the erase, which destroys the vector's own pointer; `first`
  // keeps the record alive for the caller.
  auto first = Game()->inviteInfo.front();
  Game()->inviteInfo.erase(Game()->inviteInfo.begin());
  return first;
}
std::vector<Shared<InviteInfo>> GetAllInviteInfo() { return Game() ? Game()->inviteInfo : decltype(GameData::inviteInfo){}; }
std::vector<Shared<FriendInfo>> GetallFriendGiftinfo() { return Game() ? Game()->firendGifts : decltype(GameData::firendGifts){}; }
Shared<FriendInfo> GetoneFriendGift() {
  // Only peeks at the front gift, so repeated calls return the same one until something else
  // removes it from firendGifts.
  return Game() && !Game()->firendGifts.empty() ? Game()->firendGifts.front() : nullptr;
}
Shared<pb::PBPlayerProfile> GetplayerProfileList(int32_t pid) { return Game() ? Find(Game()->playerProfileList, pid) : nullptr; }
Shared<pb::PBPlayerProfile> GetplayerProfileList() {
  // Uses the pid last stored in showteaminfoPlayerid, so that field must be set before this
  // overload is called; a pid without a loaded profile gives null.
  return Game() ? Find(Game()->playerProfileList, Game()->showteaminfoPlayerid) : nullptr;
}
void AddpidTodislist(int32_t pid) {
  if (!Game()) return;
  auto& list = Game()->disshowId;
  // Keeps each pid at most once in disshowId. The note below does not depend on this test, so
  // adding a pid that is already listed still shows it.
  if (std::find(list.begin(), list.end(), pid) == list.end()) list.push_back(pid);
  auto text = FindRow<DataTables::ConfigText>(13015);
  // The note is skipped when the text row is missing; the pid has been added by then regardless.
  if (text) Windows().ShowNote(text->text);
}
std::vector<std::string> ReadPackTable() { return Game() ? Game()->readlt : std::vector<std::string>{}; }
Shared<RankingListInfo> GetRankinfo(int32_t id) { return Game() ? Find(Game()->allRankingListinfo->allRankListDic, id) : nullptr; }

// ---- competitive modes ----
std::vector<Shared<pb::PBDartHelper>> GetHelperList() { return Game() ? detail::Shared(Game()->dartHelper) : std::vector<Shared<pb::PBDartHelper>>{}; }

namespace {
// Replaces the whole content in place, so anyone holding this list sees the new values, in
// contrast to bind::Assign, which installs a fresh list. An empty input leaves the list empty.
void FillInts(google::protobuf::RepeatedField<int32_t>& list, const std::vector<double>& values) {
  list.Clear();
  for (double v : values) list.Add(script::TruncToInt32(v));
}
}  // namespace

void SetFairPVPzhenfa(const std::vector<double>& zhenfas) {
  // FairPVPInfo is not created here: until it exists, the selection passed in is dropped.
  if (Game() && Game()->FairPVPInfo) FillInts(*Game()->FairPVPInfo->mutable_spell(), zhenfas);
}
void SetFairPVPteampos(const std::vector<double>& postab) {
  if (Game() && Game()->FairPVPInfo) FillInts(*Game()->FairPVPInfo->mutable_hindex(), postab);
}
void SetFairpvphero(const std::vector<double>& ids) {
  if (!Game()) return;
  // Created on first use because FillInts needs an existing list to write into; later calls reuse
  // the same object.
  if (!Game()->FairSelectedheros) Game()->FairSelectedheros = NewInts();
  FillInts(*Game()->FairSelectedheros, ids);
}
std::vector<int32_t> GetFairpvphero() { return Game() ? Copy(Game()->FairSelectedheros) : std::vector<int32_t>{}; }
Shared<PVPTeam> GetPvpteaminfo() { return Game() ? Game()->PVPteam : nullptr; }
Shared<FairylandInfo> GetfairylandInfo() { return Game() ? Game()->fairylandInfo : nullptr; }
std::map<int32_t, Shared<FairylandOppoInfo>> GetfairylandalloppoInfo() { return Game() ? Game()->fairylandInfo->oppo : decltype(FairylandInfo::oppo){}; }
std::map<int32_t, Shared<FairylandfightInfo>> GetfairylandallfightInfo() { return Game() ? Game()->fairylandInfo->fight : decltype(FairylandInfo::fight){}; }
Shared<FairylandOppoInfo> GetfairylandoppoInfo(int32_t id) { return Game() ? Find(Game()->fairylandInfo->oppo, id) : nullptr; }
Shared<FairylandfightInfo> GetfairylandfightInfo(int32_t id) { return Game() ? Find(Game()->fairylandInfo->fight, id) : nullptr; }
Shared<PengLaiInfo> GetPenglaiInfo() { return Game() ? Game()->pengLaiInfo : nullptr; }
Shared<pb::PBXLHomeResponse> Getxianluzhengfenginfo() { return Game() ? Game()->xianluzhengfenginfo : nullptr; }
void SetWBAutochallenge(bool isauto) {
  if (Game()) Game()->Worldbossinfo->isAutoChallenge = isauto;
}
void SetInspireType(int32_t type) {
  if (Game()) Game()->guwuCounts->playtypenum = type;
}

// ---- activities and gifts ----
std::vector<Shared<pb::IntIntEntry>> GetOnlineGiftshowReward() { return Game() ? detail::Shared(Game()->onlineGiftinfo->infos) : std::vector<Shared<pb::IntIntEntry>>{}; }
std::vector<Shared<pb::IntIntEntry>> GetOnlineGiftReward() { return Game() ? detail::Shared(Game()->onlineGiftinfo->rewards) : std::vector<Shared<pb::IntIntEntry>>{}; }
std::vector<Shared<pb::IntIntEntry>> GetMorrowRewardinfo() { return Game() ? detail::Shared(Game()->morrowRewardinfo->reward) : std::vector<Shared<pb::IntIntEntry>>{}; }
Shared<TaskInfo> GetServerStartTaskinfo(int32_t id) { return Game() ? Find(Game()->ServerStartHomeinfo->infosdic, id) : nullptr; }
Shared<ActivityInfo> GetActivityInfoByid(const std::string& id) { return Game() ? Find(Game()->activityinfo->allActivityInfodic, id) : nullptr; }
// The key is the activity id held in IsRareHeroID, so the result is null until an activity with
// that id is in the dictionary.
Shared<ActivityInfo> GetRareHeroState() { return Game() ? Find(Game()->activityinfo->allActivityInfodic, Game()->IsRareHeroID) : nullptr; }
int32_t GetActivityGroupID(int32_t) { return 0; }
std::vector<int32_t> GetEventIdsNow() { return Game() ? Game()->EventIdArray : std::vector<int32_t>{}; }
std::vector<int64_t> GetPayLevelUp(const std::vector<int64_t>& values) { return values; }

// ---- looks ----
bool IsHaveIcon(int32_t icon) { return Game() && Contains(Game()->playerIcon, icon); }
bool IsHaveFrame(int32_t frame) { return Game() && Contains(Game()->playerFrame, frame); }
bool IsHaveBubble(int32_t id) { return Game() && Contains(Game()->playerBubble, id); }
std::vector<Shared<pb::IntLongEntry>> GetEmojiCount() { return Game() ? detail::Shared(Game()->playerEmojis) : std::vector<Shared<pb::IntLongEntry>>{}; }

// ---- manor ----
Shared<ManorInfo> GetManorInfoTable(int32_t id) { return Game() ? Game()->Manor(id) : nullptr; }
// Same lookup as GetManorInfoTable. The two differ in how the result reaches scripts: this one
// hands over the live record, so a script's writes to it reach the session.
Shared<ManorInfo> GetManorInfo(int32_t id) { return Game() ? Game()->Manor(id) : nullptr; }
int32_t GetManorinfoshow() { return Game() ? Game()->manorinfoshow : 0; }
void SetManorinfoshow(int32_t showid, int32_t friendid) {
  if (!Game()) return;
  // The pair is always written together, so manorfriendid matches the manor being shown.
  Game()->manorinfoshow = showid;
  Game()->manorfriendid = friendid;
}
bool CheckManorskinByid(int32_t id) {
  // Id 0 is the key under which the player's own manor is looked up, here and in SetManorSkin.
  auto own = Game() ? Game()->Manor(0) : nullptr;
  return own && Contains(own->themes, id);
}
void SetManorSkin(int32_t skid) {
  auto own = Game() ? Game()->Manor(0) : nullptr;
  if (!own) return;
  // `themes` may still be unset on a manor, so the list is made before the first skin is added.
  // The id is appended without a duplicate check.
  if (!own->themes) own->themes = NewInts();
  own->themes->Add(skid);
}

// ---- tutorial panels ----
std::vector<int32_t> GetOpenGuidePanelList() { return Game() ? Game()->showOpenGuideList : std::vector<int32_t>{}; }
void ResetOpenGuidePanelList() {
  if (!Game()) return;
  // Flag and list are cleared together, so the flag does not stay raised over an empty list.
  Game()->showOpenGuidePanel = false;
  Game()->showOpenGuideList.clear();
}

// ---- configuration rows ----
std::shared_ptr<const DataTables::ConfigSkill> GetConfigSkill(int32_t id) { return FindRow<DataTables::ConfigSkill>(id); }
std::shared_ptr<const DataTables::ConfigHeroSkill> GetConfigHeroSkill(int32_t id) { return FindRow<DataTables::ConfigHeroSkill>(id); }
std::shared_ptr<const DataTables::ConfigSpell> GetConfigSpell(int32_t id) {
  const int32_t count = Table<DataTables::ConfigSpell>().getDataCount();
  // An id above the row count reads the row whose id equals the count: with 40 rows, 45 gives row
  // 40, and 40 stays 40. This gives the last row only while ids run from 1 without gaps. Ids of 0
  // or below are looked up unchanged.
  return FindRow<DataTables::ConfigSpell>(id > count ? count : id);
}
int32_t GetNextSpellPlayerlevel(int32_t spellid) {
  // Answers -1, not 0, both without a session and for a spell that SpellListInfo does not hold.
  if (!Game()) return -1;
  auto spell = Find(Game()->SpellListInfo, spellid);
  return spell ? spell->SpellNextLevel(*Game()) : -1;
}

// ---- pending scene switch ----
bool SetChangeState() {
  if (!Game()) return false;
  // A negative value means that no switch is pending and is normalised to -1; 0 is a valid pending
  // value and does trigger the switch.
  if (Game()->SetChangeState < 0) {
    Game()->SetChangeState = -1;
    return false;
  }
  // For a pending value of 3 the port receives SetChangeStateNext(11, 3), then ChangeState(6). The
  // follow-up is registered first so that it is in place when the state change starts.
  const int32_t sub = Game()->SetChangeState;
  GamePort::Instance().SetChangeStateNext(11, sub);
  GamePort::Instance().ChangeState(6);
  // Clearing the value makes the request one-shot: the next call returns false unless a new value
  // has been stored. This happens after the port calls, so a value stored while they run is
  // overwritten here.
  Game()->SetChangeState = -1;
  return true;
}

}  // namespace data::store
