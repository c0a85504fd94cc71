// The player data as the scripts see it: the store's operations under the class "Database",
// the session root GameData and the records by their field names. A record's list and map
// members are live list objects (0-based) and dictionaries, so script writes reach the record;
// records and messages are shared references (a script holding one keeps it alive after the
// native side has replaced it). The store's readers give each result its own form: records as
// tables of their fields, lists as tables 1..n, maps as keyed tables.
#include "data/script_bindings.h"

#include "config/row_scripts.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_info.h"
#include "data/script_binding_parts.h"
#include "data/script_convert.h"
#include "data/store.h"
#include "data/tutorial_port.h"

namespace data {

namespace {

using bind::Assign;
using bind::Copy;
using bind::Elements;
using bind::Needed;

// Each chain gives a native record its script name, then pairs the names scripts use with pointers
// to the members. The strings are the contract with the scripts: renaming a C++ member leaves
// scripts working as long as its string stays, while changing a string breaks every script that
// uses it, and the compiler cannot notice. Choose the binding by the member's kind: a vector needs
// list_field and a map needs map_field for script writes to reach the record.
void RegisterRecords() {
  // Two script names lead to one member here: curTaskID is bound as a field, and CurTaskID is a
  // property whose getter and setter use that same member. After a script writes 12 to CurTaskID,
  // curTaskID reads 12 as well, so there is no second value to keep in step. CurDungeonID,
  // CurChapterID and the two Max fields have no such twin and exist under their capitalised names
  // only.
  script::Class<PlayerInfo>("PlayerInfo")
      .field("pid", &PlayerInfo::pid)
      .field("account", &PlayerInfo::account)
      .field("name", &PlayerInfo::name)
      .field("icon", &PlayerInfo::icon)
      .field("frame", &PlayerInfo::frame)
      .field("vip", &PlayerInfo::vip)
      .field("level", &PlayerInfo::level)
      .field("curExp", &PlayerInfo::curExp)
      .field("maxExp", &PlayerInfo::maxExp)
      .field("guiId", &PlayerInfo::guiId)
      .field("guiName", &PlayerInfo::guiName)
      .field("state", &PlayerInfo::state)
      .list_field("money", &PlayerInfo::money)
      .list_field("attrs", &PlayerInfo::attrs)
      .list_field("exAttrs", &PlayerInfo::exAttrs)
      .field("guide", &PlayerInfo::guide)
      .field("role", &PlayerInfo::role)
      .field("follow", &PlayerInfo::follow)
      .field("ride", &PlayerInfo::ride)
      .field("fashion", &PlayerInfo::fashion)
      .list_field("fashions", &PlayerInfo::fashions)
      .field("team", &PlayerInfo::team)
      .field("CurDungeonID", &PlayerInfo::CurDungeonID)
      .field("CurChapterID", &PlayerInfo::CurChapterID)
      .field("MaxDungeonID", &PlayerInfo::MaxDungeonID)
      .field("MaxChapterID", &PlayerInfo::MaxChapterID)
      .field("curTaskID", &PlayerInfo::curTaskID)
      .property("CurTaskID", [](const PlayerInfo& p) { return p.curTaskID; },
                [](PlayerInfo& p, int32_t v) { p.curTaskID = v; })
      .map_field("mails", &PlayerInfo::mails)
      .map_field("tmails", &PlayerInfo::tmails)
      .field("stat", &PlayerInfo::stat)
      .field("stamp", &PlayerInfo::stamp)
      .field("create", &PlayerInfo::create);
  // Of the mail's members only rewards is bound as a list, so a script can change single entries
  // in place. The rest are plain fields that are replaced whole by an assignment. open and stat
  // are separate members, and writing one from a script does not touch the other.
  script::Class<MailInfo>("MailInfo")
      .field("id", &MailInfo::id)
      .field("name", &MailInfo::name)
      .field("type", &MailInfo::type)
      .field("title", &MailInfo::title)
      .field("content", &MailInfo::content)
      .field("create", &MailInfo::create)
      .field("open", &MailInfo::open)
      .field("stat", &MailInfo::stat)
      .list_field("rewards", &MailInfo::rewards)
      .field("from", &MailInfo::from);
  // The bindings point straight at the members, so no native code from here runs when a script
  // assigns one. A script that changes num or buy has to update whatever it has derived from them
  // itself.
  script::Class<DungeonInfo>("DungeonInfo")
      .field("bid", &DungeonInfo::bid)
      .field("star", &DungeonInfo::star)
      .field("num", &DungeonInfo::num)
      .field("buy", &DungeonInfo::buy)
      .field("cid", &DungeonInfo::cid);
  // The keys keep the exact case of the members, and Lua names are case sensitive: teamfloor is
  // all lower case while guildName, mateName and lastLogin are not. A misspelt key in a script is
  // therefore a different key, not another way to reach the field.
  script::Class<FriendInfo>("FriendInfo")
      .field("pid", &FriendInfo::pid)
      .field("name", &FriendInfo::name)
      .field("icon", &FriendInfo::icon)
      .field("frame", &FriendInfo::frame)
      .field("vip", &FriendInfo::vip)
      .field("level", &FriendInfo::level)
      .field("relation", &FriendInfo::relation)
      .field("state", &FriendInfo::state)
      .field("power", &FriendInfo::power)
      .field("guildName", &FriendInfo::guildName)
      .field("online", &FriendInfo::online)
      .field("mateName", &FriendInfo::mateName)
      .field("charm", &FriendInfo::charm)
      .field("teamfloor", &FriendInfo::teamfloor)
      .field("lastLogin", &FriendInfo::lastLogin)
      .list_field("rewards", &FriendInfo::rewards);
  // list goes through list_field and so stays tied to the record's own container, whereas type and
  // data are ordinary fields. Changing data to a container type would also mean changing its
  // binding call.
  script::Class<FriendListInfo>("FriendListInfo")
      .field("type", &FriendListInfo::type)
      .list_field("list", &FriendListInfo::list)
      .field("data", &FriendListInfo::data);
  // param is the one list among the members; the prices, counts and conditions are single values.
  // dprice and sprice are bound independently, as are num and buyNum, and nothing in the binding
  // computes one from another, so a script that alters a price must set each affected field.
  script::Class<ShopItem>("ShopItem")
      .field("index", &ShopItem::index)
      .field("cellp", &ShopItem::cellp)
      .field("ware", &ShopItem::ware)
      .field("iid", &ShopItem::iid)
      .field("num", &ShopItem::num)
      .field("type", &ShopItem::type)
      .list_field("param", &ShopItem::param)
      .field("cond", &ShopItem::cond)
      .field("show", &ShopItem::show)
      .field("ptype", &ShopItem::ptype)
      .field("dprice", &ShopItem::dprice)
      .field("sprice", &ShopItem::sprice)
      .field("level", &ShopItem::level)
      .field("buyNum", &ShopItem::buyNum)
      .field("coin", &ShopItem::coin);
  // completeNum and maxNum are bound as independent fields with no limit passed along. Raising
  // completeNum from 4 to 5 when maxNum is 5 changes that number alone: state keeps its old value
  // until something writes it too.
  script::Class<TaskInfo>("TaskInfo")
      .field("tid", &TaskInfo::tid)
      .field("completeNum", &TaskInfo::completeNum)
      .field("maxNum", &TaskInfo::maxNum)
      .field("endTime", &TaskInfo::endTime)
      .field("state", &TaskInfo::state);
  // The six parameters are six separate members with their own names, not a list, so a script
  // reads param3 by that name and cannot loop over them by index. Adding a seventh takes both a
  // new member and a new line here.
  script::Class<InviteInfo>("InviteInfo")
      .field("type", &InviteInfo::type)
      .field("fighttype", &InviteInfo::fighttype)
      .field("pid", &InviteInfo::pid)
      .field("desc", &InviteInfo::desc)
      .field("param1", &InviteInfo::param1)
      .field("param2", &InviteInfo::param2)
      .field("param3", &InviteInfo::param3)
      .field("param4", &InviteInfo::param4)
      .field("param5", &InviteInfo::param5)
      .field("param6", &InviteInfo::param6)
      .field("time", &InviteInfo::time);
  // Every field can be written and every writer called (none takes nil).
  script::Class<ManorInfo>("ManorInfo")
      .field("friend", &ManorInfo::friend_)
      .field("theme", &ManorInfo::theme)
      .list_field("themes", &ManorInfo::themes)
      .field("wish", &ManorInfo::wish)
      .field("wuguend", &ManorInfo::wuguend)
      .field("name", &ManorInfo::name)
      .list_field("shows", &ManorInfo::shows)
      .field("nextTime", &ManorInfo::nextTime)
      .field("iswish", &ManorInfo::iswish)
      .field("updatestate", &ManorInfo::updatestate)
      .map_field("skills", &ManorInfo::skills)
      .method("SetPBManorHomeResponse",
              [](ManorInfo& m, const std::shared_ptr<pb::PBManorHomeResponse>& msg) {
                // Needed runs first, so a nil message is dealt with before the record's method is
                // entered. Its second argument repeats the script method's name and has to be
                // changed along with it. What goes on to the record is the shared handle itself,
                // not the message behind it, so the star used for the operation and field
                // responses is absent here.
                m.SetPBManorHomeResponse(Needed(msg, "SetPBManorHomeResponse"));
              })
      .method("SetPBManorOperationResponse",
              [](ManorInfo& m, const std::shared_ptr<pb::PBManorOperationResponse>& msg) {
                // The star turns the checked handle into a reference, because this method takes
                // the message itself. Needed has to stay inside the expression: dereferencing an
                // empty shared_ptr is undefined behaviour. The handle passed in by the caller
                // keeps the message alive for the length of the call.
                m.SetPBManorOperationResponse(*Needed(msg, "SetPBManorOperationResponse"));
              })
      .method("SetPBManorFieldResponse",
              [](ManorInfo& m, const std::shared_ptr<pb::PBManorFieldResponse>& msg) {
                // Same pattern as the operation response: check the handle, then pass the message
                // by reference. Since no handle goes along, the record's method receives no share
                // in the ownership and must copy whatever it wants to keep after the call.
                m.SetPBManorFieldResponse(*Needed(msg, "SetPBManorFieldResponse"));
              })
      .method("SetPBManorHarvestResponse",
              [](ManorInfo& m, const std::shared_ptr<pb::PBManorHarvestResponse>& msg) {
                // The harvest response travels as a handle, like the home response, so no star
                // belongs here. Whether a star is needed follows from the parameter type of the
                // record's method, which is the thing to check when copying one of these wrappers.
                m.SetPBManorHarvestResponse(Needed(msg, "SetPBManorHarvestResponse"));
              })
      .method("SetPBManorWish",
              [](ManorInfo& m, const std::shared_ptr<pb::PBManorWish>& msg) {
                // The wish message is also handed over as a checked handle. The lambda takes it by
                // const reference, so entering the wrapper adds no reference count of its own; any
                // further owner comes from what the record's method does with it.
                m.SetPBManorWish(Needed(msg, "SetPBManorWish"));
              })
      .method("GetManorSkills", [](const ManorInfo& m) { return m.skills; })
      .method("GetFriendListInfo", [](ManorInfo& m) { return m.GetFriendListInfo(); })
      .method("GetManorCropsCount", [](const ManorInfo& m, int32_t crop, int32_t field, int64_t now) {
        // The caller supplies the time: now is a 64-bit argument from the script and this wrapper
        // reads no clock. Two calls that should agree must therefore pass the same now, in the
        // same unit the record's own times use. The record is taken as const, so counting cannot
        // alter it through this path.
        return m.GetManorCropsCount(crop, field, now);
      });
  // achieve and exchange are lists and stay live, while the remaining members are single values.
  // start, ended, stop and state are four independent fields: moving a time from a script does not
  // recompute state, so code that shifts an activity must also write the state it expects to read
  // back.
  script::Class<ActivityInfo>("ActivityInfo")
      .field("aid", &ActivityInfo::aid)
      .field("plan", &ActivityInfo::plan)
      .field("title", &ActivityInfo::title)
      .field("desc", &ActivityInfo::desc)
      .field("start", &ActivityInfo::start)
      .field("ended", &ActivityInfo::ended)
      .field("stop", &ActivityInfo::stop)
      .field("type", &ActivityInfo::type)
      .field("setting", &ActivityInfo::setting)
      .field("priority", &ActivityInfo::priority)
      .field("state", &ActivityInfo::state)
      .field("icon", &ActivityInfo::icon)
      .field("value", &ActivityInfo::value)
      .list_field("achieve", &ActivityInfo::achieve)
      .list_field("exchange", &ActivityInfo::exchange)
      .field("islook", &ActivityInfo::islook)
      .field("mainicon", &ActivityInfo::mainicon);
  // GetEnemyInfo is the script's name for the native GetEnemyInfoNew. Its wrapper also asks for
  // the Lua state, because RecordTable needs it to build a table from the record. The script thus
  // receives a table of fields here, unlike a read of oppo, which goes to the live map. The state
  // parameter is not something the script passes.
  script::Class<FairylandInfo>("FairylandInfo")
      .field("resetnum", &FairylandInfo::resetnum)
      .field("addnum", &FairylandInfo::addnum)
      .field("starReward", &FairylandInfo::starReward)
      .map_field("oppo", &FairylandInfo::oppo)
      .field("reset", &FairylandInfo::reset)
      .field("fightEnemyIndex", &FairylandInfo::fightEnemyIndex)
      .method("GetEnemyInfo", [](const FairylandInfo& f, lua_State* L) { return bind::RecordTable(L, f.GetEnemyInfoNew()); });
  // heros is spelt this way in both the member and the script key, and the two should be kept
  // alike. It is bound as a list, so a script can edit the line-up entry by entry without
  // assigning a whole new one.
  script::Class<FairylandOppoInfo>("FairylandOppoInfo")
      .field("id", &FairylandOppoInfo::id)
      .field("name", &FairylandOppoInfo::name)
      .field("level", &FairylandOppoInfo::level)
      .field("power", &FairylandOppoInfo::power)
      .field("icon", &FairylandOppoInfo::icon)
      .field("frame", &FairylandOppoInfo::frame)
      .list_field("heros", &FairylandOppoInfo::heros);
  // ClearAward is wrapped in a lambda that returns nothing, so a script calling it gets no value
  // back. The flags around it are plain fields, and setting isShowReward or openUIShowAward from a
  // script does not call ClearAward; the script has to do that itself when it wants the award
  // gone.
  script::Class<VanityInfo>("VanityInfo")
      .field("beforid", &VanityInfo::beforid)
      .field("ReUI", &VanityInfo::ReUI)
      .field("isBoss", &VanityInfo::isBoss)
      .field("isShowReward", &VanityInfo::isShowReward)
      .field("isFight", &VanityInfo::isFight)
      .field("openUIShowAward", &VanityInfo::openUIShowAward)
      .method("ClearAward", [](VanityInfo& v) { v.ClearAward(); });
}

// Calls a tutorial check of the player data with the running tutorial step (or none).
template <class F, class... A>
auto WithGuideStep(F check, const GameData& g, A... args) {
  // The optional is kept in a local variable because the next line takes the address of its
  // content. Calling CurrentGuideStep inside that expression instead would leave the pointer aimed
  // at a temporary. The step is asked for afresh on each call, so a check sees the tutorial as it
  // stands now.
  const std::optional<GuideStep> step = CurrentGuideStep();
  // A null step tells the check that no tutorial is running, so each check used here must accept
  // null. The step comes first and the script's arguments follow: checkGuidIsRun with point 30
  // becomes a call with the step pointer and 30. The pointer is valid only until this function
  // returns, so a check must not store it. As g is const, only const member functions fit.
  return (g.*check)(step ? &*step : nullptr, args...);
}

// Works in stages: the long chain binds GameData's fields and methods, a second handle on the same
// class name adds the capitalised properties, and then the chat classes and FormationMap follow. A
// new GameData member belongs in the first chain; the second stage is for an extra spelling of a
// member already bound there.
void RegisterGameData() {
  // Reading a container through its field differs from reading it through a getter. RedStateDic
  // and haveBoxDungeonIndex are bound live, but GetRedStateDic and HaveBoxDungeonIndex are lambdas
  // without a declared return type, so they return a copy of the container, and adding or removing
  // entries there leaves GameData unchanged. CheckDungeonUIGuide is bound directly, without
  // WithGuideStep, as it is given no step.
  script::Class<GameData>("GameData")
      .field("account", &GameData::account)
      .field("password", &GameData::password)
      .field("token", &GameData::token)
      .field("session", &GameData::session)
      .field("sessionId", &GameData::sessionId)
      .field("port", &GameData::port)
      .field("ssid", &GameData::ssid)
      .field("last", &GameData::last)
      .field("state", &GameData::state)
      .field("login", &GameData::login)
      .field("select", &GameData::select)
      .field("pid", &GameData::pid)
      .field("game", &GameData::game)
      .field("selArea", &GameData::selArea)
      .list_field("areaUser", &GameData::areaUser)
      .list_field("areaInfo", &GameData::areaInfo)
      .field("player", &GameData::player)
      .list_field("heroSkillList", &GameData::heroSkillList)
      .list_field("herospecialSkillList", &GameData::herospecialSkillList)
      .field("bagInfo", &GameData::bagInfo)
      .field("CurrentTeamIndex", &GameData::CurrentTeamIndex)
      .list_field("teamListInfo", &GameData::teamListInfo)
      .map_field("SpellListInfo", &GameData::SpellListInfo)
      .field("spellreset", &GameData::spellreset)
      .field("shopinfo", &GameData::shopinfo)
      .field("hideshopinfo", &GameData::hideshopinfo)
      .field("allTaskInfo", &GameData::allTaskInfo)
      .field("name", &GameData::name)
      .field("role", &GameData::role)
      .field("newRole", &GameData::newRole)
      .field("curScore", &GameData::curScore)
      .field("nextScoreAwardID", &GameData::nextScoreAwardID)
      .list_field("getAwardIDList", &GameData::getAwardIDList)
      .field("constellation", &GameData::constellation)
      .field("petPackInfo", &GameData::petPackInfo)
      .list_field("canHeroDecompose", &GameData::canHeroDecompose)
      .list_field("heroDecompose", &GameData::heroDecompose)
      .list_field("nowHeroDecompose", &GameData::nowHeroDecompose)
      .list_field("heroDecomposeState", &GameData::heroDecomposeState)
      .list_field("heroDecFlag", &GameData::heroDecFlag)
      .field("IsApparel", &GameData::IsApparel)
      .field("heroId", &GameData::heroId)
      .field("isOpenRuneLevel", &GameData::isOpenRuneLevel)
      .list_field("allbaseRune", &GameData::allbaseRune)
      .list_field("allbaseOnlyRune", &GameData::allbaseOnlyRune)
      .field("starupCostNum", &GameData::starupCostNum)
      .field("VipInfo", &GameData::VipInfo)
      .field("VipTabNum", &GameData::VipTabNum)
      .field("TiOrNai", &GameData::TiOrNai)
      .field("showshopgroupid", &GameData::showshopgroupid)
      .field("changenameinfo", &GameData::changenameinfo)
      .field("eventjewelshoptime", &GameData::eventjewelshoptime)
      .field("firstpay", &GameData::firstpay)
      .field("firstpayFlag", &GameData::firstpayFlag)
      .field("much", &GameData::much)
      .field("moneyNum", &GameData::moneyNum)
      .field("BuyCoinlevel", &GameData::BuyCoinlevel)
      .field("BuyCoinexp", &GameData::BuyCoinexp)
      .field("BuyCoinNum", &GameData::BuyCoinNum)
      .field("BuyCoinBoomNum", &GameData::BuyCoinBoomNum)
      .list_field("buybackinfos", &GameData::buybackinfos)
      .list_field("boxes", &GameData::boxes)
      .field("CurGetCardState", &GameData::CurGetCardState)
      .list_field("curGetCardHeros", &GameData::curGetCardHeros)
      .field("GetCardBoo", &GameData::GetCardBoo)
      .field("GetCardLoadFlag", &GameData::GetCardLoadFlag)
      .field("CardIndex", &GameData::CardIndex)
      .field("dailyTaskInfo", &GameData::dailyTaskInfo)
      .list_field("pbGuideTaskList", &GameData::pbGuideTaskList)
      .field("dailytaskfresh", &GameData::dailytaskfresh)
      .list_field("TalkTaskIDList", &GameData::TalkTaskIDList)
      .field("point", &GameData::point)
      .list_field("reward", &GameData::reward)
      .list_field("achieve", &GameData::achieve)
      .field("pointLevel", &GameData::pointLevel)
      .list_field("HaveCompletedAchievement", &GameData::HaveCompletedAchievement)
      .list_field("TittleForever", &GameData::TittleForever)
      .list_field("TittleRemove", &GameData::TittleRemove)
      .list_field("TittleLimit", &GameData::TittleLimit)
      .list_field("ShowTitleRed", &GameData::ShowTitleRed)
      .field("dungeonInfo", &GameData::dungeonInfo)
      .field("CurrentFightChapterID", &GameData::CurrentFightChapterID)
      .field("CurrentFightDungeonID", &GameData::CurrentFightDungeonID)
      .field("CurrentFightFumoFloor", &GameData::CurrentFightFumoFloor)
      .field("CurrentFightHaveOpenBoxAnim", &GameData::CurrentFightHaveOpenBoxAnim)
      .list_field("haveBoxDungeonIndex", &GameData::haveBoxDungeonIndex)
      .field("CurrentFightType", &GameData::CurrentFightType)
      .field("CurrentFightTypeEnum", &GameData::CurrentFightTypeEnum)
      .field("fightInfo", &GameData::fightInfo)
      .field("GameSpeed", &GameData::GameSpeed)
      .field("GameSpeedIndex", &GameData::GameSpeedIndex)
      .field("IsAutoFight", &GameData::IsAutoFight)
      .field("Iswin", &GameData::Iswin)
      .field("min", &GameData::min)
      .field("vanityInfo", &GameData::vanityInfo)
      .map_field("pointinfos", &GameData::pointinfos)
      .field("arenaFightResult", &GameData::arenaFightResult)
      .field("Worldbossinfo", &GameData::Worldbossinfo)
      .field("pvpBestRank", &GameData::pvpBestRank)
      .field("upRankReward", &GameData::upRankReward)
      .field("ChallengeIndex", &GameData::ChallengeIndex)
      .field("FairPVPInfo", &GameData::FairPVPInfo)
      .list_field("FairSelectedheros", &GameData::FairSelectedheros)
      .field("FairPVPismatched", &GameData::FairPVPismatched)
      .field("PVPteam", &GameData::PVPteam)
      .field("killStarInfo", &GameData::killStarInfo)
      .field("killStarRewardCount", &GameData::killStarRewardCount)
      .field("qunxianfightstate", &GameData::qunxianfightstate)
      .field("qunxiancdtime", &GameData::qunxiancdtime)
      .field("qunxianlundaoinfo", &GameData::qunxianlundaoinfo)
      .field("xianluzhengfenginfo", &GameData::xianluzhengfenginfo)
      .field("tishenInfo", &GameData::tishenInfo)
      .field("guwuCounts", &GameData::guwuCounts)
      .field("guwuCount", &GameData::guwuCount)
      .field("fumoautoswitch", &GameData::fumoautoswitch)
      .field("fumonalistate", &GameData::fumonalistate)
      .field("fumoresolvestate", &GameData::fumoresolvestate)
      .field("teamTowerInfo", &GameData::teamTowerInfo)
      .field("AutoTeamTower", &GameData::AutoTeamTower)
      .field("TeamTowerNow", &GameData::TeamTowerNow)
      .field("TeamTowerMemberCount", &GameData::TeamTowerMemberCount)
      .field("godfightinfo", &GameData::godfightinfo)
      .field("GodFightLevel", &GameData::GodFightLevel)
      .field("oreHomeInfo", &GameData::oreHomeInfo)
      .field("armygrouptowerinfo", &GameData::armygrouptowerinfo)
      .field("fairylandInfo", &GameData::fairylandInfo)
      .field("dartHomeInfo", &GameData::dartHomeInfo)
      .field("dart", &GameData::dart)
      .field("bless", &GameData::bless)
      .list_field("dartHelper", &GameData::dartHelper)
      .field("pengLaiInfo", &GameData::pengLaiInfo)
      .field("fort", &GameData::fort)
      .property("fortPos", [](const GameData& g) { return std::vector<int32_t>(g.fortPos.begin(), g.fortPos.end()); },
                [](GameData& g, std::vector<int32_t> v) {
                  // Copies only as many elements as both sides have, so fortPos keeps its length.
                  // With three positions stored, assigning the list 7, 8 gives 7, 8 and the old
                  // third value, while assigning 7, 8, 9, 10 drops the 10. The getter builds a new
                  // vector on each read, so changing one element of the list it returned does not
                  // reach fortPos; a script has to assign the list back.
                  for (size_t i = 0; i < g.fortPos.size() && i < v.size(); ++i) g.fortPos[i] = v[i];
                })
      .field("FortGuildType", &GameData::FortGuildType)
      .field("buzhengMapInfo", &GameData::buzhengMapInfo)
      .field("hitMice", &GameData::hitMice)
      .map_field("guildInfo", &GameData::guildInfo)
      .field("myguildInfo", &GameData::myguildInfo)
      .field("myGuildMissionInfo", &GameData::myGuildMissionInfo)
      .list_field("guildlog", &GameData::guildlog)
      .field("guildlogtime", &GameData::guildlogtime)
      .field("theGuildPkState", &GameData::theGuildPkState)
      .field("canJoin", &GameData::canJoin)
      .field("curShowGuildState", &GameData::curShowGuildState)
      .field("backguildUI", &GameData::backguildUI)
      .field("GuildMemberListType", &GameData::GuildMemberListType)
      .field("chatManager", &GameData::chatManager)
      .field("localFriendListInfo", &GameData::localFriendListInfo)
      .field("otherFriendListInfo", &GameData::otherFriendListInfo)
      .field("giftFriendListInfo", &GameData::giftFriendListInfo)
      .field("blackListInfo", &GameData::blackListInfo)
      .list_field("inviteInfo", &GameData::inviteInfo)
      .list_field("firendGifts", &GameData::firendGifts)
      .map_field("giftFriendDic", &GameData::giftFriendDic)
      .map_field("applyFriendDic", &GameData::applyFriendDic)
      .map_field("applyOtherFriendDic", &GameData::applyOtherFriendDic)
      .list_field("disshowId", &GameData::disshowId)
      .map_field("playerProfileList", &GameData::playerProfileList)
      .field("showteaminfotype", &GameData::showteaminfotype)
      .field("showteaminfoPlayerid", &GameData::showteaminfoPlayerid)
      .field("ShowPlayerDetailsFlag", &GameData::ShowPlayerDetailsFlag)
      .field("isClickTeam", &GameData::isClickTeam)
      .field("InviteFriendUIReadState", &GameData::InviteFriendUIReadState)
      .field("IsredpacketFx", &GameData::IsredpacketFx)
      .list_field("readlt", &GameData::readlt)
      .field("redPackCount", &GameData::redPackCount)
      .list_field("ScenePlayeractives", &GameData::ScenePlayeractives)
      .list_field("ScenePlayershows", &GameData::ScenePlayershows)
      .field("allRankingListinfo", &GameData::allRankingListinfo)
      .field("worshipinfo", &GameData::worshipinfo)
      .list_field("playerIcon", &GameData::playerIcon)
      .list_field("playerFrame", &GameData::playerFrame)
      .list_field("playerBubble", &GameData::playerBubble)
      .list_field("playerEmojis", &GameData::playerEmojis)
      .field("EventBookinfo", &GameData::EventBookinfo)
      .field("activityDailyInfo", &GameData::activityDailyInfo)
      .field("onlineGiftinfo", &GameData::onlineGiftinfo)
      .field("morrowRewardinfo", &GameData::morrowRewardinfo)
      .field("activityinfo", &GameData::activityinfo)
      .field("everydayopenid", &GameData::everydayopenid)
      .field("activityopenid", &GameData::activityopenid)
      .field("ServerStartHomeinfo", &GameData::ServerStartHomeinfo)
      .field("IntegralGiftinfo", &GameData::IntegralGiftinfo)
      .field("HeroIsActive", &GameData::HeroIsActive)
      .field("HeroIcon", &GameData::HeroIcon)
      .field("IsRareHeroID", &GameData::IsRareHeroID)
      .field("IsFirstPayID", &GameData::IsFirstPayID)
      .field("IsHitMiceID", &GameData::IsHitMiceID)
      .field("IsLimitGift", &GameData::IsLimitGift)
      .field("IsLimitPurchasing", &GameData::IsLimitPurchasing)
      .field("ActivitiesCountFlag", &GameData::ActivitiesCountFlag)
      .list_field("EventIdArray", &GameData::EventIdArray)
      .field("EventBoo", &GameData::EventBoo)
      .field("EverydayLogin", &GameData::EverydayLogin)
      .field("dialRed", &GameData::dialRed)
      .field("EventBookPetGuajiFlag", &GameData::EventBookPetGuajiFlag)
      .field("itemid", &GameData::itemid)
      .field("IsMainEvent", &GameData::IsMainEvent)
      .list_field("manorinfo", &GameData::manorinfo)
      .field("manorinfoshow", &GameData::manorinfoshow)
      .field("manorfriendid", &GameData::manorfriendid)
      .field("iseventmanor", &GameData::iseventmanor)
      .map_field("RedStateDic", &GameData::RedStateDic)
      .list_field("ServerRedList", &GameData::ServerRedList)
      .field("IsJudgeTitleRed", &GameData::IsJudgeTitleRed)
      .field("IsJudgeAchieveRed", &GameData::IsJudgeAchieveRed)
      .field("IsJudgeVipRed", &GameData::IsJudgeVipRed)
      .field("IsJudgeFriendRed", &GameData::IsJudgeFriendRed)
      .field("showOpenGuidePanel", &GameData::showOpenGuidePanel)
      .list_field("showOpenGuideList", &GameData::showOpenGuideList)
      .field("HomeStateFlag", &GameData::HomeStateFlag)
      .field("waitingState", &GameData::waitingState)
      .field("buzhenState", &GameData::buzhenState)
      .field("inputStr", &GameData::inputStr)
      .list_field("setting", &GameData::setting)
      .field("SetChangeState", &GameData::SetChangeState)
      .field("PlayerNeedLevel", &GameData::PlayerNeedLevel)
      .field("JumpToTrainingFlag", &GameData::JumpToTrainingFlag)
      .field("IsHideHandler", &GameData::IsHideHandler)
      .field("IsShowTip", &GameData::IsShowTip)
      .field("IsChangeGame", &GameData::IsChangeGame)
      .method("GetRedStateDic", [](const GameData& g) { return g.RedStateDic; })
      .method("HaveBoxDungeonIndex", [](const GameData& g) { return g.haveBoxDungeonIndex; })
      .method("ChangePos", &GameData::ChangePos)
      .method("SetArea", &GameData::SetArea)
      .method("CheckOpenSpeedThree", &GameData::CheckOpenSpeedThree)
      .method("CheckDunOver", &GameData::CheckDunOver)
      .method("CheckTask", &GameData::CheckTask)
      // The recorded-fight result holder, told apart by the number of arguments; a missing
      // parameter list is none.
      .method("SaveAreanFightResult", [](GameData& g, int32_t type, int32_t win) { g.SaveAreanFightResult(type, win); })
      .method("SaveAreanFightResult",
              [](GameData& g, int32_t type, int32_t win, int32_t pid) { g.SaveAreanFightResult(type, win, pid); })
      .method("SaveAreanFightResult",
              [](GameData& g, int32_t type, int32_t win, int32_t record, int32_t rank,
                 std::optional<std::vector<int32_t>> params) {
                // Turns the optional into the pointer the native method expects. No list gives a
                // null pointer, but an empty list gives a pointer to an empty vector, so the
                // method can tell the two apart. The vector belongs to this wrapper's own argument
                // and is gone once the wrapper returns; the method must copy it to keep it.
                g.SaveAreanFightResult(type, win, record, rank, params ? &*params : nullptr);
              })
      .method("SaveAreanFightResult",
              [](GameData& g, int32_t type, int32_t win, int32_t record, int32_t rank, int32_t pid,
                 std::optional<std::vector<int32_t>> params) {
                // The longest form puts pid between rank and the list, so the order is type, win,
                // record, rank, pid, params. All the numbers are int32_t, and swapping two of them
                // would compile without complaint. The list is passed as in the shorter form: null
                // when absent, and valid only during the call.
                g.SaveAreanFightResult(type, win, record, rank, pid, params ? &*params : nullptr);
              })
      // The tutorial checks ask the tutorial runner for its running step.
      .method("GetCurrentGuideID", [](const GameData& g) { return WithGuideStep(&GameData::GetCurrentGuideID, g); })
      .method("GetCurrenGuideInfoID", [](const GameData& g) { return WithGuideStep(&GameData::GetCurrenGuideInfoID, g); })
      .method("checkGuidIsRun", [](const GameData& g, int32_t point) { return WithGuideStep(&GameData::checkGuidIsRun, g, point); })
      .method("CheckDungeonUIGuide", &GameData::CheckDungeonUIGuide)
      .method("CheckPVEGuide", [](const GameData& g) { return WithGuideStep(&GameData::CheckPVEGuide, g); });
  // Capitalised properties over fields of the same name in lower case.
  script::Class<GameData> cls("GameData");
  // The template parameter V is deduced from the member pointer, so one helper serves members of
  // different types. It holds cls by reference and may only be used while cls is in scope, which
  // is why it stays a local of this function.
  const auto property = [&cls]<class V>(const char* name, V GameData::*member) {
    // Getter and setter capture the member pointer by value, because they are called long after
    // this function has returned and a reference to the parameter would dangle by then. The getter
    // returns a copy; the setter takes its own value and moves it into the member, which spares a
    // second copy for types such as strings.
    cls.property(
        name, [member](const GameData& g) { return g.*member; },
        [member](GameData& g, V v) { g.*member = std::move(v); });
  };
  // Each of the calls from here on names a member that the long chain already binds in lower case.
  // Both spellings share one storage: a script that writes Spellreset sees the new value in
  // spellreset at once, and native code reading the member sees it too.
  property("Spellreset", &GameData::spellreset);
  // Only the first letter differs from the field waitingState, but Lua treats the two as unrelated
  // keys. Without this line a script using the capitalised form would not reach the member.
  property("WaitingState", &GameData::waitingState);
  property("BuzhenState", &GameData::buzhenState);
  property("Fumoautoswitch", &GameData::fumoautoswitch);
  property("Fumonalistate", &GameData::fumonalistate);
  property("Fumoresolvestate", &GameData::fumoresolvestate);
  property("Qunxianfightstate", &GameData::qunxianfightstate);
  // Last of the second spellings. To add another, pass the new name and the member; a container
  // member should not go this way, since the getter copies and script edits to the copy would be
  // lost.
  property("Showteaminfotype", &GameData::showteaminfotype);

  using Lines = std::vector<std::shared_ptr<ChatInfo>>;
  // type has a getter and no setter, so scripts can read a channel's type but not assign it.
  // GetChats copies the queue into a vector: the list is a snapshot that later lines do not
  // extend, yet its entries are shared pointers to the same ChatInfo objects the channel holds, so
  // a change to a line's content is seen on both sides.
  script::Class<ChatChannel>("ChatChannel", false)
      .property("type", [](const ChatChannel& c) { return c.Type(); })
      .field("name", &ChatChannel::name)
      .field("autoPlay", &ChatChannel::autoPlay)
      .field("agotime", &ChatChannel::agotime)
      .field("isscreen", &ChatChannel::isscreen)
      .method("Add", [](ChatChannel& c, std::shared_ptr<ChatInfo> ci) { c.Add(ci); })
      .method("AddPrivate", [](ChatChannel& c, int32_t target, std::shared_ptr<ChatInfo> ci) { c.AddPrivate(target, ci); })
      .method("GetChats", [](const ChatChannel& c) { return Lines(c.chatList.begin(), c.chatList.end()); })
      .method("GetPrivatechats",
              [](const ChatChannel& c, int32_t key) -> std::optional<Lines> {
                // The native lookup returns a pointer into the channel's own storage rather than a
                // copy, and null when it has no queue to give for the key. The pointer is used
                // only within this call and is never handed to the script.
                const ChatQueue* q = c.GetPrivatechats(key);
                // An empty optional, not an empty list, reports that there is no queue. A script
                // can so tell a player without any conversation from one whose conversation exists
                // but holds no lines, and it must check the result before walking through it.
                if (!q) return std::nullopt;
                // The lines are copied while the queue pointer is still good, so the script's list
                // does not depend on the queue surviving. If the channel is cleared afterwards,
                // the script keeps the lines it already has, because each entry shares ownership
                // of its ChatInfo.
                return Lines(q->begin(), q->end());
              })
      .method("Clear", &ChatChannel::Clear);
  // minichatList has only a getter and hands out a fresh copy, so scripts add lines through
  // Addminichat rather than by changing that list. privateplayerdic is bound live.
  // Getprivateplayerdic spells out a reference return type so that its lambda does not copy the
  // map, which it would do with the return type left to deduction.
  script::Class<ChatManager>("ChatManager", false)
      .field("nowprivatpid", &ChatManager::nowprivatpid)
      .field("nowChannel", &ChatManager::nowChannel)
      .field("atlasName", &ChatManager::atlasName)
      .map_field("privateplayerdic", &ChatManager::privateplayerdic)
      .property("minichatList", [](const ChatManager& c) { return Lines(c.minichatList.begin(), c.minichatList.end()); })
      .method("GetChannel", [](const ChatManager& c, int64_t idx) { return c.GetChannel(idx); })
      .method("Addminichat", [](ChatManager& c, std::shared_ptr<ChatInfo> ci) { c.Addminichat(ci); })
      .method("AddprivatePlayer", &ChatManager::AddprivatePlayer)
      .method("RemoveprivatePlayer", &ChatManager::RemoveprivatePlayer)
      .method("Getprivateplayerdic", [](const ChatManager& c) -> const auto& { return c.privateplayerdic; })
      .method("SetnowPrivateid", &ChatManager::SetnowPrivateid)
      .method("Setnowchannle", &ChatManager::Setnowchannle);
  // Names engine::Component as its base and adds a single method of its own. This ChangePos
  // belongs to FormationMap and is distinct from the one bound on GameData, although scripts call
  // both by the same name; the object in front of the call decides which runs.
  script::Class<FormationMap>("FormationMap", false)
      .base<engine::Component>()
      .method("ChangePos", &FormationMap::ChangePos);
}

// Puts the free functions of the store namespace under one script class as static methods, so
// scripts call them without holding an object. A function that returns a single record goes
// through RecordAsTable to give the script a table; the others are bound directly. A new reader of
// one record needs the same wrapper, or its result takes another form than its neighbours.
void RegisterStore() {
  namespace s = store;
  // Only these two settings of GlobalData are reachable from scripts. Both are ordinary fields, so
  // a script may write them, and nothing in the binding applies a changed value by itself.
  script::Class<GlobalData>("GlobalData")
      .field("graphics", &GlobalData::graphics)
      .field("shadow", &GlobalData::shadow);
  // blobal is exposed through a getter alone, so scripts can read it but not replace it.
  // OnEnterGame is wrapped to take no arguments and return nothing. GetShopItem has two native
  // overloads, and the casts choose between them, as the bare name would be ambiguous for a
  // template argument; scripts then use one name with one or two numbers. GetManorInfo is bound
  // directly, unlike GetManorInfoTable, which returns its record as a table.
  script::Class<Database>("Database")
      .static_property("blobal", [] { return Database::blobal; })
      .field("game", &Database::game)
      .static_method("OnEnterGame", [] { Database::OnEnterGame(); })
      .static_method("OnExitGame", &Database::OnExitGame)
      .static_method("GetUser", &s::GetUser)
      .static_method("GetList", &s::GetList)
      .static_method("DeleteName", &s::DeleteName)
      .static_method("NameisRegisted", &s::NameisRegisted)
      .static_method("GetLastLoginName", &s::GetLastLoginName)
      .static_method("SaveLastLoginName", &s::SaveLastLoginName)
      .static_method("GetAreaInfo", &s::GetAreaInfo)
      .static_method("GetAreaUser", &s::GetAreaUser)
      .static_method("GetPlayerInfo", bind::RecordAsTable<&s::GetPlayerInfo>)
      .static_method("GetPlayerVITMax", &s::GetPlayerVITMax)
      .static_method("GetPlayerVIMMax", &s::GetPlayerVIMMax)
      .static_method("ChangSelect", &s::ChangSelect)
      .static_method("SetPlayerIcon", &s::SetPlayerIcon)
      .static_method("CurrentDressFashionID", &s::CurrentDressFashionID)
      .static_method("GetCurShowDungeonID", &s::GetCurShowDungeonID)
      .static_method("GetNowGuide", &s::GetNowGuide)
      .static_method("PlatformTypeIndex", &s::PlatformTypeIndex)
      .static_method("GetAllmailsTable", &s::GetAllmailsTable)
      .static_method("GetmailsTable", bind::RecordAsTable<&s::GetmailsTable>)
      .static_method("GetDungeonInfo", &s::GetDungeonInfo)
      .static_method("GetDungeonInfoByID", bind::RecordAsTable<&s::GetDungeonInfoByID>)
      .static_method("CheckHaveDungeonInfo", &s::CheckHaveDungeonInfo)
      .static_method("GetDungeonStarInfo", &s::GetDungeonStarInfo)
      .static_method("SetDungeonFightTimes", &s::SetDungeonFightTimes)
      .static_method("HaveAward", &s::HaveAward)
      .static_method("GetFightTurnMax", &s::GetFightTurnMax)
      .static_method("GetForeverTittle", &s::GetForeverTittle)
      .static_method("CompleteAchieveAdd", &s::CompleteAchieveAdd)
      .static_method("GetCompleteAchieveContain", &s::GetCompleteAchieveContain)
      .static_method("RemoveTitleNew", &s::RemoveTitleNew)
      .static_method("GetShopInfo", bind::RecordAsTable<&s::GetShopInfo>)
      .static_method("GetAllShopItem", &s::GetAllShopItem)
      .static_method("GetShopItem", bind::RecordAsTable<static_cast<std::shared_ptr<ShopItem> (*)(int32_t)>(&s::GetShopItem)>)
      .static_method("GetShopItem", bind::RecordAsTable<static_cast<std::shared_ptr<ShopItem> (*)(int32_t, int32_t)>(&s::GetShopItem)>)
      .static_method("Setmonthid", &s::Setmonthid)
      .static_method("SetChangeNameType", &s::SetChangeNameType)
      .static_method("GetNormalTaskInfo", &s::GetNormalTaskInfo)
      .static_method("GetInviteInfo", bind::RecordAsTable<&s::GetInviteInfo>)
      .static_method("GetAllInviteInfo", &s::GetAllInviteInfo)
      .static_method("GetallFriendGiftinfo", &s::GetallFriendGiftinfo)
      .static_method("GetoneFriendGift", bind::RecordAsTable<&s::GetoneFriendGift>)
      .static_method("AddpidTodislist", &s::AddpidTodislist)
      .static_method("ReadPackTable", &s::ReadPackTable)
      .static_method("SetFairPVPzhenfa", &s::SetFairPVPzhenfa)
      .static_method("SetFairPVPteampos", &s::SetFairPVPteampos)
      .static_method("SetFairpvphero", &s::SetFairpvphero)
      .static_method("GetFairpvphero", &s::GetFairpvphero)
      .static_method("GetfairylandInfo", bind::RecordAsTable<&s::GetfairylandInfo>)
      .static_method("SetWBAutochallenge", &s::SetWBAutochallenge)
      .static_method("SetInspireType", &s::SetInspireType)
      .static_method("GetActivityInfoByid", bind::RecordAsTable<&s::GetActivityInfoByid>)
      .static_method("GetActivityGroupID", &s::GetActivityGroupID)
      .static_method("GetEventIdsNow", &s::GetEventIdsNow)
      .static_method("IsHaveIcon", &s::IsHaveIcon)
      .static_method("IsHaveFrame", &s::IsHaveFrame)
      .static_method("IsHaveBubble", &s::IsHaveBubble)
      .static_method("GetManorInfoTable", bind::RecordAsTable<&s::GetManorInfoTable>)
      .static_method("GetManorInfo", &s::GetManorInfo)
      .static_method("GetManorinfoshow", &s::GetManorinfoshow)
      .static_method("SetManorinfoshow", &s::SetManorinfoshow)
      .static_method("CheckManorskinByid", &s::CheckManorskinByid)
      .static_method("SetManorSkin", &s::SetManorSkin)
      .static_method("GetOpenGuidePanelList", &s::GetOpenGuidePanelList)
      .static_method("ResetOpenGuidePanelList", &s::ResetOpenGuidePanelList)
      .static_method("GetNextSpellPlayerlevel", &s::GetNextSpellPlayerlevel)
      .static_method("SetChangeState", &s::SetChangeState)
      .static_method("GetMaxIdInAchieve", &s::GetMaxIdInAchieve)
      .static_method("GetTempStoreAchieve", &s::GetTempStoreAchieve)
      .static_method("GetFirstTaskInfo", &s::GetFirstTaskInfo)
      .static_method("GetSecondTaskInfo", &s::GetSecondTaskInfo)
      .static_method("GetShopItemById", bind::RecordAsTable<&s::GetShopItemById>)
      .static_method("GetHideShopItemById", bind::RecordAsTable<&s::GetHideShopItemById>)
      .static_method("CheckBuyBack", &s::CheckBuyBack)
      .static_method("Setpaycardnum", &s::Setpaycardnum)
      .static_method("GetNoForever", &s::GetNoForever)
      .static_method("GetNoLimit", &s::GetNoLimit)
      .static_method("GetallActivity", &s::GetallActivity)
      .static_method("GetFriendInfoList", bind::RecordAsTable<&s::GetFriendInfoList>)
      .static_method("GetFriendInfoByID", bind::RecordAsTable<&s::GetFriendInfoByID>)
      .static_method("CheckisFriend", &s::CheckisFriend)
      .static_method("GetTeamTowerFriends", &s::GetTeamTowerFriends)
      .static_method("RemoveFriendGiftatindex", &s::RemoveFriendGiftatindex)
      .static_method("AddFriendtoPrivatChat", &s::AddFriendtoPrivatChat)
      .static_method("AddPrivatplayerChat", &s::AddPrivatplayerChat)
      .static_method("GetGuildMemberSortlist", &s::GetGuildMemberSortlist)
      .static_method("SetTishenInfo", &s::SetTishenInfo)
      .static_method("SetGodfightyazhunum", &s::SetGodfightyazhunum)
      .static_method("RemoveListData", &s::RemoveListData)
      .static_method("IsHavePlayerIcon", &s::IsHavePlayerIcon)
      .static_method("GetCurShowChapterIDShowInfo", &s::GetCurShowChapterIDShowInfo)
      .static_method("GetCurShowChapterID", &s::GetCurShowChapterID)
      .static_method("GetRoleBookUINextScore", &s::GetRoleBookUINextScore)
      .static_method("GetItemName", &s::GetItemName)
      .static_method("GetItemCount", &s::GetItemCount);
}

}  // namespace

// The single entry point for the registrations below. It may be called as often as wanted, since
// the work runs on the first call only and later calls return at once. It has no result, so a
// caller cannot tell whether its own call did the registering.
void RegisterScriptClasses() {
  // The lambda is called on the spot to initialise a static local, and the language guarantees
  // that this happens once even if several threads arrive together. If a step throws, the static
  // stays uninitialised and the next call starts again from the first step. None of the steps may
  // call RegisterScriptClasses itself: re-entering the initialisation of a static is undefined
  // behaviour.
  static const bool done = [] {
    // Rows of every registered table reach scripts through the records and the grouped views.
    config::DescribeTableRows();
    // The plain records come before GameData and the store operations that deal in them. The steps
    // run strictly one after another, so a class added to one group is in place before the next
    // group begins.
    RegisterRecords();
    // Besides GameData this also registers ChatChannel, ChatManager and FormationMap, which
    // therefore must not be registered again in another step.
    RegisterGameData();
    // Adds GlobalData and Database. Scripts reach the store through static methods, so this step
    // needs no Database object to exist yet.
    RegisterStore();
    // This and the next three calls belong to the bind namespace. They sit inside the same guarded
    // lambda so that they too run once; moved outside it, they would repeat on each call of
    // RegisterScriptClasses.
    bind::RegisterRecordClasses();
    bind::RegisterHeroClasses();
    bind::RegisterStoreOperations();
    bind::RegisterFightStateClasses();
    // The value carries no result: the static needs something to hold, and its initialisation is
    // what matters. The cast to void after the lambda keeps compilers from warning about a
    // variable that is never read.
    return true;
  }();
  (void)done;
}

}  // namespace data
