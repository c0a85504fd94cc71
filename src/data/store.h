// The store half of Database: flat operations over the session's GameData and the tables for
// the scripts (registered under the script class "Database") and for a few native callers.
// Results are native values; the script binding picks each one's form: a record reaches the
// scripts as a table of its fields (a snapshot: writes to it do not reach the record), a list as
// a new table 1..n, a map as a keyed table; the few readers that hand out a record unconverted
// (GetManorInfo, GetRankinfo) give the live record itself. Every keyed read that misses answers
// nothing, 0 or false; every keyed write that misses does nothing; without a session every
// operation answers as for a miss.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/csv_table.h"
#include "data/game_data.h"
#include "data/rows.h"

namespace data::store {

template <class T>
using Shared = std::shared_ptr<T>;

// ---- remembered logins ----
std::vector<std::string> GetUser(const std::string& name, const std::string& password);
std::vector<std::string> GetList();
void DeleteName(const std::string& name);
bool NameisRegisted(const std::string& name);
std::string GetLastLoginName();
void SaveLastLoginName(const std::string& name, const std::string& password);

// ---- player, area, settings ----
std::vector<Shared<pb::PBAreaInfo>> GetAreaInfo();
std::vector<Shared<pb::PBAreaUser>> GetAreaUser();
Shared<PlayerInfo> GetPlayerInfo();
int32_t GetPlayerVITMax();
int32_t GetPlayerVIMMax();
void ChangSelect(int32_t select);
void SetPlayerIcon(int32_t icon, int32_t frame);
int32_t CurrentDressFashionID();
std::vector<Shared<pb::IntLongEntry>> GetFashionInfo();
int32_t GetCurShowDungeonID();
int32_t GetNowGuide();
int32_t PlatformTypeIndex();
bool IsIphonePlatform();
std::vector<int32_t> GetSettingState();
std::vector<int32_t> GetTalkTaskList();

// ---- mails ----
std::map<int64_t, Shared<MailInfo>> GetAllmailsTable();
std::map<int64_t, Shared<TabledMail>> GetAlltmailsTable();
Shared<MailInfo> GetmailsTable(int64_t id);
Shared<TabledMail> GettmailsTable(int64_t id);

// ---- dungeons, fights, mines ----
std::map<int32_t, Shared<DungeonInfo>> GetDungeonInfo();
Shared<DungeonInfo> GetDungeonInfoByID(int32_t chapterID);
bool CheckHaveDungeonInfo(int32_t dungeonID);
std::vector<std::string> GetDungeonStarInfo();
void SetDungeonFightTimes(int32_t dungeonid, int32_t deltaTime);
bool HaveAward(int32_t id);
Shared<FightInfo> GetFightInfo();
// The current fight's round limit as its window shows it; 0 outside a session.
int32_t GetFightRoundMax();
int32_t GetFightTurnMax();
std::vector<Shared<pb::MineSweeper>> GetOpenedMin();
bool CheckMinisOpen(int32_t mid);
Shared<pb::MineSweeper> GetMininfo(int32_t mid);
void ClearReUI();
void SetVanitybeforid(int32_t id);
void DicClear();

// ---- titles and achievements ----
std::vector<int32_t> GetForeverTittle();
std::vector<Shared<pb::PBTitleLimit>> GetLimitTittle();
std::vector<int32_t> GetTittleRemove();
std::vector<int32_t> GetReward();
void CompleteAchieveAdd(int32_t id);
bool GetCompleteAchieveContain(int32_t id);
std::vector<int32_t> ReturnNewTitleId();
void RemoveTitleNew(int32_t id);

// ---- shops, VIP, purchases ----
Shared<ShopInfo> GetShopInfo();
std::map<int32_t, Shared<ShopItem>> GetAllShopItem();
Shared<ShopItem> GetShopItem(int32_t index);
Shared<ShopItem> GetShopItem(int32_t shopid, int32_t index);
void SetEventJewelShop();
Shared<pb::PBPayCard> GetPayCard(int32_t cardid);
std::vector<Shared<pb::PBPayCard>> GetallPayCard();
void Setmonthid(int32_t id);
void SetChangeNameType(int32_t num);
std::vector<Shared<pb::IntIntEntry>> Getbuybackinfos();
std::vector<Shared<pb::IntIntEntry>> GetCardResult();
std::map<int32_t, Shared<TaskInfo>> GetNormalTaskInfo();

// ---- guild ----
std::map<int32_t, Shared<GuildInfo>> GetGuildInfo();
std::map<int32_t, Shared<GuildMember>> GetGuildMember();
Shared<MyGuildInfo> GetGuildHomeInfo();
Shared<GuildInfo> GetMyGuildInfo();
std::vector<int32_t> GetMyGuildBuilding();
Shared<GuildMissionInfo> GetGuildMissionInfo();
std::vector<Shared<pb::IntIntEntry>> GetGuildMissionList();
tsl::ordered_map<int32_t, GuildSkillInfo> GetGuildSkillInfo();
void SetbackguildUI(const std::string& ui);

// ---- friends, invitations, chat, other players ----
Shared<InviteInfo> GetInviteInfo();
std::vector<Shared<InviteInfo>> GetAllInviteInfo();
std::vector<Shared<FriendInfo>> GetallFriendGiftinfo();
Shared<FriendInfo> GetoneFriendGift();
Shared<pb::PBPlayerProfile> GetplayerProfileList(int32_t pid);
Shared<pb::PBPlayerProfile> GetplayerProfileList();
void AddpidTodislist(int32_t pid);
std::vector<std::string> ReadPackTable();
Shared<RankingListInfo> GetRankinfo(int32_t id);

// ---- competitive modes ----
std::vector<Shared<pb::PBDartHelper>> GetHelperList();
void SetFairPVPzhenfa(const std::vector<double>& zhenfas);
void SetFairPVPteampos(const std::vector<double>& postab);
void SetFairpvphero(const std::vector<double>& ids);
std::vector<int32_t> GetFairpvphero();
Shared<PVPTeam> GetPvpteaminfo();
Shared<FairylandInfo> GetfairylandInfo();
std::map<int32_t, Shared<FairylandOppoInfo>> GetfairylandalloppoInfo();
std::map<int32_t, Shared<FairylandfightInfo>> GetfairylandallfightInfo();
Shared<FairylandOppoInfo> GetfairylandoppoInfo(int32_t id);
Shared<FairylandfightInfo> GetfairylandfightInfo(int32_t id);
Shared<PengLaiInfo> GetPenglaiInfo();
Shared<pb::PBXLHomeResponse> Getxianluzhengfenginfo();
void SetWBAutochallenge(bool isauto);
void SetInspireType(int32_t type);

// ---- activities and gifts ----
std::vector<Shared<pb::IntIntEntry>> GetOnlineGiftshowReward();
std::vector<Shared<pb::IntIntEntry>> GetOnlineGiftReward();
std::vector<Shared<pb::IntIntEntry>> GetMorrowRewardinfo();
Shared<TaskInfo> GetServerStartTaskinfo(int32_t id);
Shared<ActivityInfo> GetActivityInfoByid(const std::string& id);
Shared<ActivityInfo> GetRareHeroState();
int32_t GetActivityGroupID(int32_t type);
std::vector<int32_t> GetEventIdsNow();
std::vector<int64_t> GetPayLevelUp(const std::vector<int64_t>& values);

// ---- looks ----
bool IsHaveIcon(int32_t icon);
bool IsHaveFrame(int32_t frame);
bool IsHaveBubble(int32_t id);
std::vector<Shared<pb::IntLongEntry>> GetEmojiCount();

// ---- manor ----
Shared<ManorInfo> GetManorInfoTable(int32_t id);
Shared<ManorInfo> GetManorInfo(int32_t id);
int32_t GetManorinfoshow();
void SetManorinfoshow(int32_t showid, int32_t friendid);
bool CheckManorskinByid(int32_t id);
void SetManorSkin(int32_t skid);

// ---- tutorial panels ----
std::vector<int32_t> GetOpenGuidePanelList();
void ResetOpenGuidePanelList();

// ---- configuration rows ----
std::shared_ptr<const DataTables::ConfigSkill> GetConfigSkill(int32_t id);
std::shared_ptr<const DataTables::ConfigHeroSkill> GetConfigHeroSkill(int32_t id);
std::shared_ptr<const DataTables::ConfigSpell> GetConfigSpell(int32_t id);
int32_t GetNextSpellPlayerlevel(int32_t spellid);

// ---- configuration views (the grouped views; a missing group gives an empty list) ----
// The row of skill level `level` (from 1) of the group.
RowPtr<DataTables::ConfigSkill> GetSkill(int32_t group, int32_t level);
RowPtr<DataTables::ConfigSkill> GetSkillByID(int32_t skillID);
std::vector<RowPtr<DataTables::ConfigSkill>> GetSkillbyGroup(int32_t group);
std::vector<RowPtr<DataTables::ConfigFate>> GetFategroup(int32_t fateid);
std::vector<RowPtr<DataTables::ConfigDailySignUp>> GetDailySignUpGrid(int32_t level);
std::vector<RowPtr<DataTables::ConfigTalk>> GetTalks(int32_t groupid);
int32_t GetNowChapter(int32_t id);
std::vector<RowPtr<DataTables::ConfigServerStartTask>> GetServerStartTaskdatas(int32_t missiongroup);
std::vector<RowPtr<DataTables::ConfigChatEmoji>> GetEmojibyGroup(int32_t group);
std::vector<RowPtr<DataTables::ConfigManual>> GetDetailTip(int32_t group);
// The `reward` of the selection row for the level and rank, empty without one.
std::vector<DataTables::IntIntTerm> GetGodFightHaixuanReward(int32_t level, int32_t ranknum);
std::vector<RowPtr<DataTables::ConfigStartRankReward>> GetReward(int32_t group);

// ---- pending scene switch ----
bool SetChangeState();

// ---- selections and orderings ----
std::map<int32_t, Shared<AchieveTask>> GetAchieve(int32_t id);
int32_t GetMaxIdInAchieve(int32_t id);
std::vector<int32_t> GetTempStoreAchieve(int32_t id);
std::vector<Shared<TaskInfo>> GetFirstTaskInfo();
std::vector<Shared<TaskInfo>> GetSecondTaskInfo();
Shared<ShopItem> GetShopItemById(int32_t shopitemid);
Shared<ShopItem> GetHideShopItemById(int32_t shopitemid);
Shared<pb::IntIntEntry> GetServerStartshopinfo(int32_t shopid);
bool CheckBuyBack();
std::shared_ptr<const DataTables::ConfigVip> GetVipInfo(int32_t viplv);
void Setpaycardnum(int32_t id, int32_t num);
std::vector<int32_t> GetNoForever();
std::vector<int32_t> GetNoLimit();
std::vector<Shared<ActivityInfo>> GetallActivity();
Shared<FriendListInfo> GetFriendInfoList(int32_t type);
void GetFriendInfoSort(std::vector<Shared<FriendInfo>>& list);
Shared<FriendInfo> GetFriendInfoByID(int32_t friendPid, int32_t type);
bool CheckisFriend(int32_t pid);
std::optional<std::vector<Shared<FriendInfo>>> GetTeamTowerFriends(int32_t type);
void RemoveFriendGiftatindex(int32_t fid, int32_t index);
// Makes pid the current private-chat partner, adding it (from the friend lists, or from the
// given values) when it is not a partner yet.
void AddFriendtoPrivatChat(int32_t pid);
void AddPrivatplayerChat(int32_t pid, int32_t icon, int32_t farm, const std::string& name);
std::vector<Shared<GuildMember>> GetGuildMemberSortlist();
// Negative when x goes before y.
int32_t SortGuildMember(const GuildMember& x, const GuildMember& y);
void SetTishenInfo(int32_t tishennum, int32_t conrep, int32_t playnum);
void SetGodfightyazhunum(int32_t pid, int32_t yanum);
void RemoveListData(const std::string& str);
bool IsHavePlayerIcon();
int32_t GetCurShowChapterIDShowInfo();
int32_t GetCurShowChapterID();
int32_t GetRoleBookUINextScore();

// ---- item views by id ----
// The table whose script view an item id selects, or nothing.
std::shared_ptr<config::IBaseTable> GetTable(int32_t itemID);
std::string GetItemName(int32_t itemID);
int32_t GetItemCount(int32_t itemID);

}  // namespace data::store
