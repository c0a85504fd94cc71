// The logged-in player's state between messages: one instance per session, held by the store
// (Database.game). Handlers write it as replies arrive; queries, scenes and scripts read it.
// Every field is public: scripts read and write them by name.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/activity_info.h"
#include "data/chat_store.h"
#include "data/competitive_info.h"
#include "data/fight_state.h"
#include "data/guild_info.h"
#include "data/lists.h"
#include "data/manor_info.h"
#include "data/messages.h"
#include "data/player_info.h"
#include "data/player_records.h"
#include "data/progress_records.h"
#include "data/ranking_info.h"
#include "data/scene_parts.h"
#include "data/team_mode_info.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace data {

// The running tutorial step as the tutorial runner reports it.
struct GuideStep {
  // Returned by GetCurrenGuideInfoID, with 0 when no step is running.
  int32_t id = 0;
  // The number the tutorial checks compare. GetCurrentGuideID prefers it to player.guide while a
  // step is running.
  int32_t group = 0;
};

// The holders are shared pointers, nearly all created together with this object. The methods use
// player, dungeonInfo, fightInfo and arenaFightResult without a null check, so code that replaces
// one must put a real object in its place. Copying such a pointer shares the holder: a change made
// through either copy is seen by both.
class GameData {
 public:
  GameData();

  // ---- session ----
  std::string account;
  // Typed in at registration; kept in memory for the session only, never stored or logged.
  std::string password;
  // Login token; kept in memory only, never stored or logged.
  std::string token;
  std::string session;
  int32_t sessionId = 0;
  int32_t port = 0;
  int64_t ssid = 0;
  int32_t last = 0;
  int32_t state = 0;
  int32_t login = 0;
  // The area number SetArea searches for in areaInfo; set it before calling SetArea.
  int32_t select = 0;
  int32_t pid = 0;
  int32_t game = 0;
  // Starts as an empty message, so its fields can be read before an area is chosen. After SetArea
  // it is the same object as the matching areaInfo entry.
  std::shared_ptr<pb::PBAreaInfo> selArea = std::make_shared<pb::PBAreaInfo>();
  std::vector<std::shared_ptr<pb::PBAreaUser>> areaUser;
  // Filled by SetAreaList, which may keep only part of the server's list, so its size need not
  // match the reply.
  std::vector<std::shared_ptr<pb::PBAreaInfo>> areaInfo;
  // CurDungeonID and CurChapterID in it are set by SetDungeonInfo and moved on by SaveFightInfo;
  // level, vip, guide and curTaskID feed the checks below.
  std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();
  MsgList<pb::PBHeroSkill> heroSkillList = NewMsgs<pb::PBHeroSkill>();
  MsgList<pb::PBSpecialSkill> herospecialSkillList = NewMsgs<pb::PBSpecialSkill>();

  // ---- player, bag, teams, skills ----
  std::shared_ptr<BagInfo> bagInfo = std::make_shared<BagInfo>();
  int32_t CurrentTeamIndex = 0;
  // Empty until OnEnter creates six teams. Read it through Team, which returns null for an index
  // outside the list.
  std::vector<std::shared_ptr<TeamInfo>> teamListInfo;
  // Emptied by OnEnter, so spells from an earlier session don't carry over.
  std::map<int32_t, std::shared_ptr<SpellInfo>> SpellListInfo;
  int32_t spellreset = 0;
  std::shared_ptr<ShopInfo> shopinfo = std::make_shared<ShopInfo>();
  std::shared_ptr<ShopInfo> hideshopinfo = std::make_shared<ShopInfo>();
  std::shared_ptr<AllTaskInfo> allTaskInfo = std::make_shared<AllTaskInfo>();
  std::string name;
  int32_t role = 0;
  int32_t newRole = 0;
  int32_t curScore = 0;
  int32_t nextScoreAwardID = 0;
  IntList getAwardIDList = NewInts();
  // The constellation step {level, stage} of the last home or step reply.
  std::shared_ptr<pb::Constellation> constellation = std::make_shared<pb::Constellation>();
  std::shared_ptr<PetPackInfo> petPackInfo = std::make_shared<PetPackInfo>();
  std::vector<int32_t> canHeroDecompose;
  std::vector<int32_t> heroDecompose;
  std::vector<std::shared_ptr<HeroInfo>> nowHeroDecompose;
  std::vector<bool> heroDecomposeState;
  // The four selection lists above exist only once the first selection has begun.
  bool heroDecomposeBegun = false;
  // Six flags, all false. The parentheses matter: in braces, 6 and false would be taken as the
  // list of elements, not as a count and a value.
  std::vector<bool> heroDecFlag = std::vector<bool>(6, false);
  bool IsApparel = false;
  int32_t heroId = 0;
  bool isOpenRuneLevel = false;
  std::vector<int32_t> allbaseRune;
  std::vector<int32_t> allbaseOnlyRune;
  int32_t starupCostNum = 0;

  // ---- shops, purchases, VIP, card draw ----
  std::shared_ptr<data::VipInfo> VipInfo = std::make_shared<data::VipInfo>();
  int32_t VipTabNum = -1;
  int32_t TiOrNai = -1;
  int32_t showshopgroupid = 1;
  std::shared_ptr<ChangenameInfo> changenameinfo = std::make_shared<ChangenameInfo>();
  int64_t eventjewelshoptime = 0;
  std::shared_ptr<FirstPay> firstpay = std::make_shared<FirstPay>();
  bool firstpayFlag = false;
  int32_t much = 0;
  int32_t moneyNum = 0;
  int32_t BuyCoinlevel = 0;
  int32_t BuyCoinexp = 0;
  int32_t BuyCoinNum = 0;
  int32_t BuyCoinBoomNum = 0;
  MsgList<pb::IntIntEntry> buybackinfos = NewMsgs<pb::IntIntEntry>();
  MsgList<pb::PBBoxInfo> boxes = NewMsgs<pb::PBBoxInfo>();
  int32_t CurGetCardState = 0;
  MsgList<pb::IntIntEntry> curGetCardHeros = NewMsgs<pb::IntIntEntry>();
  bool GetCardBoo = true;
  bool GetCardLoadFlag = false;
  int32_t CardIndex = 0;

  // ---- tasks, achievements, titles, score ----
  std::shared_ptr<DailyTaskInfo> dailyTaskInfo = std::make_shared<DailyTaskInfo>();
  MsgList<pb::PBTaskInfo> pbGuideTaskList = NewMsgs<pb::PBTaskInfo>();
  bool dailytaskfresh = true;
  // Held by pointer, unlike the plain id vectors around it, so code that keeps the pointer sees
  // later changes to the list.
  std::shared_ptr<std::vector<int32_t>> TalkTaskIDList = std::make_shared<std::vector<int32_t>>();
  int32_t point = 0;
  IntList reward = NewInts();
  std::vector<std::shared_ptr<AchieveTask>> achieve;
  int32_t pointLevel = 1;
  std::vector<int32_t> HaveCompletedAchievement;
  IntList TittleForever = NewInts();
  IntList TittleRemove = NewInts();
  MsgList<pb::PBTitleLimit> TittleLimit = NewMsgs<pb::PBTitleLimit>();
  IntList ShowTitleRed = NewInts();

  // ---- dungeons, the current fight, regenerating points ----
  std::shared_ptr<DungeonInfoManager> dungeonInfo = std::make_shared<DungeonInfoManager>();
  // SaveFightInfo stores this as the chapter of a newly passed dungeon and uses it to find the
  // chapter's dunBox, so it has to belong with CurrentFightDungeonID.
  int32_t CurrentFightChapterID = 0;
  // The key SaveFightInfo records the result under. An id without a config row makes that call
  // return with nothing saved.
  int32_t CurrentFightDungeonID = 0;
  int32_t CurrentFightFumoFloor = 0;
  bool CurrentFightHaveOpenBoxAnim = false;
  std::vector<int32_t> haveBoxDungeonIndex{3, 6, 9};
  // The same fight type as CurrentFightTypeEnum, kept as a number. The arena savers write both
  // together; other writers need to do the same or the two disagree.
  int32_t CurrentFightType = 0;
  FightType CurrentFightTypeEnum = FightType::NONE;
  // Its failCount and turnCount decide the stars in SaveFightInfo, so they must still describe the
  // finished fight when that runs.
  std::shared_ptr<FightInfo> fightInfo = std::make_shared<FightInfo>();
  float GameSpeed = 1.0f;
  // CheckOpenSpeedThree only answers whether the faster speed is open; it changes neither this
  // index nor GameSpeed.
  int32_t GameSpeedIndex = 1;
  bool IsAutoFight = false;
  int32_t Iswin = 0;
  std::shared_ptr<MinInfo> min = std::make_shared<MinInfo>();
  std::shared_ptr<VanityInfo> vanityInfo = std::make_shared<VanityInfo>();
  std::map<int32_t, std::shared_ptr<PointInfo>> pointinfos;
  // One holder reused for each arena result. The savers call InitInfo on it and overwrite its
  // fields, so a reader that needs an older result has to copy the values out first.
  std::shared_ptr<ArenaFightResult> arenaFightResult = std::make_shared<ArenaFightResult>();

  // ---- fight result holders and fight-side facts (fight_state.h) ----
  std::shared_ptr<PvpFightResult> pvpFightResult = std::make_shared<PvpFightResult>();
  // Starts empty. Look keys up with find: operator[] on a missing key would insert a null holder.
  // The same goes for the other maps of shared pointers here.
  std::map<int32_t, std::shared_ptr<PvpFightResult>> pvpFightResultDic;
  std::shared_ptr<OreFightResult> oreFightResult = std::make_shared<OreFightResult>();
  std::shared_ptr<FumoFightResult> fumoFightResult = std::make_shared<FumoFightResult>();
  // Scripts use this exact spelling through the binding, so a rename has to leave the bound string
  // alone.
  std::shared_ptr<FairPVPFightResult> fairpvpFightResule = std::make_shared<FairPVPFightResult>();
  std::shared_ptr<ArmyTowerFightResult> armyTowerFightResult = std::make_shared<ArmyTowerFightResult>();
  // Shares its type with killstarFightResult but is a separate object, so a result stored in one
  // leaves the other untouched.
  std::shared_ptr<PvpTeamFight> xianluFightResule = std::make_shared<PvpTeamFight>();
  std::shared_ptr<PvpTeamFight> killstarFightResult = std::make_shared<PvpTeamFight>();
  std::shared_ptr<GoldDungeonFightInfo> goldDungeonFightInfo = std::make_shared<GoldDungeonFightInfo>();
  std::shared_ptr<TowerFightInfo> towerFightInfo = std::make_shared<TowerFightInfo>();

  // ---- competitive modes and feature scenes ----
  std::shared_ptr<WorldBossInfo> Worldbossinfo = std::make_shared<WorldBossInfo>();
  int32_t pvpBestRank = 0;
  int32_t upRankReward = 0;
  int32_t ChallengeIndex = 0;
  // An empty message until a reply replaces it, so early readers get protobuf default values and
  // not a null pointer.
  std::shared_ptr<pb::PBFairHomeResponse> FairPVPInfo = std::make_shared<pb::PBFairHomeResponse>();
  IntList FairSelectedheros = NewInts();
  bool FairPVPismatched = false;
  std::shared_ptr<data::PVPTeam> PVPteam = std::make_shared<data::PVPTeam>();
  std::shared_ptr<KillStarInfo> killStarInfo = std::make_shared<KillStarInfo>();
  int32_t killStarRewardCount = 0;
  bool qunxianfightstate = false;
  int64_t qunxiancdtime = 0;
  // Null at the start, as is xianluzhengfenginfo, unlike the ready-made holders around them. Check
  // before use.
  std::shared_ptr<pb::PBSinglePkResponse> qunxianlundaoinfo;
  std::shared_ptr<pb::PBXLHomeResponse> xianluzhengfenginfo;
  std::shared_ptr<TishenInfo> tishenInfo = std::make_shared<TishenInfo>();
  std::shared_ptr<GuwuCount> guwuCounts = std::make_shared<GuwuCount>();
  int32_t guwuCount = 0;
  bool fumoautoswitch = false;
  bool fumonalistate = false;
  int32_t fumoresolvestate = 0;
  std::shared_ptr<TeamTowerInfo> teamTowerInfo = std::make_shared<TeamTowerInfo>();
  bool AutoTeamTower = false;
  int32_t TeamTowerNow = -1;
  int32_t TeamTowerMemberCount = 0;
  std::shared_ptr<GodFightInfo> godfightinfo = std::make_shared<GodFightInfo>();
  int32_t GodFightLevel = 0;
  std::shared_ptr<OreHomeInfo> oreHomeInfo = std::make_shared<OreHomeInfo>();
  std::shared_ptr<ArmygroupTowerInfo> armygrouptowerinfo = std::make_shared<ArmygroupTowerInfo>();
  std::shared_ptr<FairylandInfo> fairylandInfo = std::make_shared<FairylandInfo>();
  std::shared_ptr<DartHomeInfo> dartHomeInfo = std::make_shared<DartHomeInfo>();
  int32_t dart = 0;
  // Also null at the start, so test it before reading.
  std::shared_ptr<pb::PBDartBless> bless;
  MsgList<pb::PBDartHelper> dartHelper = NewMsgs<pb::PBDartHelper>();
  // SetFortState takes the defenders from its myguild or opguild part, and copes with either of
  // them being null.
  std::shared_ptr<PengLaiInfo> pengLaiInfo = std::make_shared<PengLaiInfo>();
  // The Penglai island's scene object, set by the scripts.
  engine::Handle<engine::GameObject> fort;
  // Zero at the start. Index 0 holds position 1 and index 5 holds position 6. The values date from
  // the last SetFortState call and don't follow later changes in pengLaiInfo.
  std::array<int32_t, 6> fortPos{};
  // The summed defender blood per fort position of the own (or the opposing) guild shown, each
  // sum held to the 32-bit range; defenders outside the six forts are logged and left out.
  void SetFortState(bool ownGuild);
  // SetFortState goes by its own argument and neither reads nor writes this flag.
  bool FortGuildType = true;
  // Made by the SPECIALUI state and the formation scene loader.
  engine::Handle<FormationMap> buzhengMapInfo;
  // The mole-whacking game component in use; nothing here reads it.
  engine::Handle<engine::Component> hitMice;

  // ---- guild ----
  std::map<int32_t, std::shared_ptr<GuildInfo>> guildInfo;
  std::shared_ptr<MyGuildInfo> myguildInfo = std::make_shared<MyGuildInfo>();
  std::shared_ptr<GuildMissionInfo> myGuildMissionInfo = std::make_shared<GuildMissionInfo>();
  MsgList<pb::PBGuildLog> guildlog = NewMsgs<pb::PBGuildLog>();
  int64_t guildlogtime = 0;
  int32_t theGuildPkState = 0;
  int32_t canJoin = 0;
  bool curShowGuildState = false;
  std::string backguildUI;
  int32_t GuildMemberListType = 0;

  // ---- friends, chat, other players ----
  std::shared_ptr<ChatManager> chatManager = std::make_shared<ChatManager>();
  // Receives friend list replies of type 0. Each reply replaces the whole list and rebuilds
  // firendGifts with it.
  std::shared_ptr<FriendListInfo> localFriendListInfo = std::make_shared<FriendListInfo>();
  // Receives friend list replies of type 5. Type 7 goes to the friend list inside manor slot 0
  // instead.
  std::shared_ptr<FriendListInfo> otherFriendListInfo = std::make_shared<FriendListInfo>();
  std::shared_ptr<FriendListInfo> giftFriendListInfo = std::make_shared<FriendListInfo>();
  std::shared_ptr<FriendListInfo> blackListInfo = std::make_shared<FriendListInfo>();
  std::vector<std::shared_ptr<InviteInfo>> inviteInfo;
  // The friends from the last type 0 reply that had rewards. They are the same objects as in
  // localFriendListInfo, not copies.
  std::vector<std::shared_ptr<FriendInfo>> firendGifts;
  std::map<int32_t, std::shared_ptr<pb::PBFriendInfo>> giftFriendDic;
  std::map<int32_t, std::shared_ptr<pb::PBFriendInfo>> applyFriendDic;
  std::map<int32_t, std::shared_ptr<pb::PBFriendInfo>> applyOtherFriendDic;
  std::vector<int32_t> disshowId;
  std::map<int32_t, std::shared_ptr<pb::PBPlayerProfile>> playerProfileList;
  int32_t showteaminfotype = 0;
  int32_t showteaminfoPlayerid = 0;
  bool ShowPlayerDetailsFlag = false;
  int32_t isClickTeam = 0;
  bool InviteFriendUIReadState = false;
  bool IsredpacketFx = false;
  std::vector<std::string> readlt;
  int32_t redPackCount = 0;
  std::vector<std::shared_ptr<ScenePlayerInfo>> ScenePlayeractives;
  std::vector<std::shared_ptr<ScenePlayerInfo>> ScenePlayershows;
  std::shared_ptr<AllRankingListInfo> allRankingListinfo = std::make_shared<AllRankingListInfo>();
  std::shared_ptr<WorshipInfo> worshipinfo = std::make_shared<WorshipInfo>();

  // ---- looks ----
  IntList playerIcon = NewInts();
  IntList playerFrame = NewInts();
  IntList playerBubble = NewInts();
  MsgList<pb::IntLongEntry> playerEmojis = NewMsgs<pb::IntLongEntry>();

  // ---- activities and events ----
  std::shared_ptr<EventBookInfo> EventBookinfo = std::make_shared<EventBookInfo>();
  std::shared_ptr<ActivityDailyInfo> activityDailyInfo = std::make_shared<ActivityDailyInfo>();
  std::shared_ptr<OnlineGiftInfo> onlineGiftinfo = std::make_shared<OnlineGiftInfo>();
  std::shared_ptr<MorrowRewardInfo> morrowRewardinfo = std::make_shared<MorrowRewardInfo>();
  std::shared_ptr<ActivityHome> activityinfo = std::make_shared<ActivityHome>();
  int32_t everydayopenid = 3;
  std::string activityopenid;
  std::shared_ptr<ServerStartHomeInfo> ServerStartHomeinfo = std::make_shared<ServerStartHomeInfo>();
  std::shared_ptr<IntegralGiftInfo> IntegralGiftinfo = std::make_shared<IntegralGiftInfo>();
  bool HeroIsActive = false;
  std::string HeroIcon;
  std::string IsRareHeroID;
  std::string IsFirstPayID;
  std::string IsHitMiceID;
  std::string IsLimitGift;
  std::string IsLimitPurchasing;
  bool ActivitiesCountFlag = true;
  std::vector<int32_t> EventIdArray;
  bool EventBoo = true;
  bool EverydayLogin = true;
  bool dialRed = true;
  bool EventBookPetGuajiFlag = false;
  int32_t itemid = 0;
  bool IsMainEvent = true;

  // ---- manor ----
  std::vector<std::shared_ptr<ManorInfo>> manorinfo;
  int32_t manorinfoshow = 0;
  int32_t manorfriendid = 0;
  bool iseventmanor = false;

  // ---- red points, navigation and window state ----
  std::map<int32_t, bool> RedStateDic;
  IntList ServerRedList = NewInts();
  bool IsJudgeTitleRed = false;
  bool IsJudgeAchieveRed = false;
  bool IsJudgeVipRed = false;
  bool IsJudgeFriendRed = false;
  bool showOpenGuidePanel = false;
  std::vector<int32_t> showOpenGuideList;
  std::string HomeStateFlag;
  std::string waitingState;
  std::string buzhenState;
  std::string inputStr;
  std::vector<int32_t> setting;
  int32_t SetChangeState = -1;
  int32_t PlayerNeedLevel = 0;
  bool JumpToTrainingFlag = false;
  bool IsHideHandler = false;
  bool IsShowTip = false;
  bool IsChangeGame = true;

  // ---- life cycle ----
  void OnEnter();
  void OnExit() {}

  // ---- operations with rules ----
  void SetAreaList(const google::protobuf::RepeatedPtrField<pb::PBAreaInfo>& areas);
  // Call after SetAreaList, since it searches the list that function stores.
  void SetArea();
  // Takes the reply as a shared pointer because the star reward and extra info lists are passed on
  // from it through Share. The call also recomputes the player's highest chapter and dungeon from
  // the config tables.
  void SetDungeonInfo(const std::shared_ptr<pb::PBDungeonsResponse>& reply);
  void SaveFightInfo();
  // Touches only the rewards of arenaFightResult; win, record and rank come from the
  // SaveAreanFightResult overloads.
  void SaveAreaFightRewards(const google::protobuf::RepeatedPtrField<pb::IntIntEntry>& rewards);
  void SaveAreanFightResult(int32_t fightType, int32_t win);
  void SaveAreanFightResult(int32_t fightType, int32_t win, int32_t pid);
  // params is read only for ORE fights and may be null. It holds the area, then the ore id, then
  // optionally the enemy group; with fewer than two values it is ignored.
  void SaveAreanFightResult(int32_t fightType, int32_t win, int32_t record, int32_t rank,
                            const std::vector<int32_t>* params);
  void SaveAreanFightResult(int32_t fightType, int32_t win, int32_t record, int32_t rank,
                            int32_t pid, const std::vector<int32_t>* params);
  // Reply types other than 0, 5 and 7 change nothing.
  void SaveFriendListInfo(const std::shared_ptr<pb::PBFriendListResponse>& reply);
  // True when the config row one above the player's VIP level grants it, or when the level in
  // parameter 7013 is reached. Without that parameter, only VIP can open it.
  bool CheckOpenSpeedThree() const;
  bool CheckDunOver(int32_t dungeon) const;
  // Ids of 0 or less pass, and so does any id while the player has no current task, which is
  // logged as an error. Earlier ids pass because task ids are taken to rise in order.
  bool CheckTask(int32_t taskid, int32_t state) const;
  // Tutorial checks; `step` is the running tutorial step, or nothing.
  int32_t GetCurrentGuideID(const GuideStep* step) const;
  int32_t GetCurrenGuideInfoID(const GuideStep* step) const { return step ? step->id : 0; }
  // The parameter hides the member also called point, which plays no part here. Without a running
  // step the answer is false, even for point 0.
  bool checkGuidIsRun(const GuideStep* step, int32_t point) const {
    return step && step->group == point;
  }
  // Compares the group of the step named by parameter 51006 with player.guide and ignores any
  // running step.
  bool CheckDungeonUIGuide() const;
  // Returns a step id, or 0 for none. A player.guide of 0 gives 0 even while a step is running.
  int32_t CheckPVEGuide(const GuideStep* step) const;

  // Hands both positions to the formation scene; nothing (logged) while there is none.
  void ChangePos(int32_t pos1, int32_t pos2);

  // The current team (player.team), or nothing when that index has no team.
  std::shared_ptr<TeamInfo> Team(int64_t index) const;
  // The manor record in `slot` (0 own, 1 visited), or nothing.
  std::shared_ptr<ManorInfo> Manor(int64_t slot) const;
};

}  // namespace data
