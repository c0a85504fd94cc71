// Script access to the records of the player's state that the store hands out: bag views,
// line-ups, VIP, tasks, pets, guilds, the play modes, activities, shops and rankings, by their
// own field names. List members are live list objects and map members live dictionaries over
// the record's own collections; records stay shared with the native side.
#include <algorithm>

#include "config/rows/guild_tables.h"
#include "config/rows/manor_tables.h"
#include "config/rows/task_tables.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/script_binding_parts.h"
#include "data/script_convert.h"

namespace data::bind {

namespace {

// Each chain ties a script name, given as a string, to a C++ member. The compiler checks the
// member pointer but not the string, so renaming a member fails the build, while a changed string
// only shows once a script asks for the old name. The kind of call matters as well: list_field and
// map_field hand out the live views, field binds the member as it is, property goes through a
// getter, and method exposes a call. Swapping one kind for another changes what scripts receive
// although the record stays the same.
void RegisterOwnRecords() {
  // The three lists are views over the record's own collections, so a script that keeps one sees
  // the line-up as it is now, not as it was when it was fetched. A script that needs the old
  // line-up, for example to compare before and after SetTeamInfo or Clear, has to copy the
  // elements first.
  script::Class<TeamInfo>("TeamInfo", false)
      .field("tid", &TeamInfo::tid)
      .list_field("list", &TeamInfo::list)
      .list_field("spells", &TeamInfo::spells)
      .list_field("formation", &TeamInfo::formation)
      .method("SetTeamInfo", &TeamInfo::SetTeamInfo)
      .method("Clear", &TeamInfo::Clear);
  // cardsdic is the one keyed collection here and is bound as a dictionary; task, reward and
  // payList are ordered lists. Scripts reach cardsdic by key and the others by position, so
  // changing a container type in VipInfo means changing its binding call too.
  script::Class<VipInfo>("VipInfo", false)
      .field("pbvip", &VipInfo::pbvip)
      .field("score", &VipInfo::score)
      .field("platform", &VipInfo::platform)
      .map_field("cardsdic", &VipInfo::cardsdic)
      .list_field("task", &VipInfo::task)
      .list_field("reward", &VipInfo::reward)
      .list_field("payList", &VipInfo::payList)
      .field("endtime", &VipInfo::endtime)
      .field("month", &VipInfo::month)
      .field("thirtyflag", &VipInfo::thirtyflag)
      .field("hundredflag", &VipInfo::hundredflag)
      .field("supervipflag", &VipInfo::supervipflag)
      .method("addparameter", &VipInfo::addparameter);
  // sound and Sound are two different script members that differ only in case: sound is the stored
  // field, while Sound is a property that runs the member function ChatInfo::Sound at each read.
  // Keep both spellings exact, because a script that uses the wrong case gets the other one.
  script::Class<ChatInfo>("ChatInfo", false)
      .field("pid", &ChatInfo::pid)
      .field("name", &ChatInfo::name)
      .field("icon", &ChatInfo::icon)
      .field("frame", &ChatInfo::frame)
      .field("type", &ChatInfo::type)
      .field("level", &ChatInfo::level)
      .field("bubble", &ChatInfo::bubble)
      .field("message", &ChatInfo::message)
      .field("sound", &ChatInfo::sound)
      .field("sendtime", &ChatInfo::sendtime)
      .property("Sound", &ChatInfo::Sound)
      .method("SetChatInfo", &ChatInfo::SetChatInfo);
  script::Class<DailyTaskInfo>("DailyTaskInfo", false)
      .list_field("task", &DailyTaskInfo::task)
      .field("score", &DailyTaskInfo::score)
      .list_field("receive", &DailyTaskInfo::receive)
      .method("SetDailyTaskInfo", &DailyTaskInfo::SetDailyTaskInfo);
  script::Class<ChangenameInfo>("ChangenameInfo", false)
      .field("type", &ChangenameInfo::type)
      .field("changecd", &ChangenameInfo::changecd);
  script::Class<TishenInfo>("TishenInfo", false)
      .field("option", &TishenInfo::option)
      .field("encourage", &TishenInfo::encourage)
      .field("opcl", &TishenInfo::opcl)
      .field("playtypenum", &TishenInfo::playtypenum);
  script::Class<PetInfo>("PetInfo", false)
      .field("id", &PetInfo::id)
      .list_field("attrs", &PetInfo::attrs)
      .list_field("exAttrs", &PetInfo::exAttrs)
      .list_field("use", &PetInfo::use);
  // pets and chips are dictionaries, while attrs and chipids are lists. This class is separate
  // from petPack below, which holds only the two lists havepets and nohave, so the similar names
  // are not interchangeable.
  script::Class<PetPackInfo>("PetPackInfo", false)
      .map_field("pets", &PetPackInfo::pets)
      .map_field("chips", &PetPackInfo::chips)
      .list_field("attrs", &PetPackInfo::attrs)
      .list_field("chipids", &PetPackInfo::chipids)
      .field("AllPetScore", &PetPackInfo::AllPetScore);
  script::Class<petPack>("petPack", false)
      .list_field("havepets", &petPack::havepets)
      .list_field("nohave", &petPack::nohave);
  script::Class<PointInfo>("PointInfo", false)
      .field("type", &PointInfo::type)
      .field("nextTime", &PointInfo::nextTime)
      .field("interval", &PointInfo::interval);
  // packjewels, packRunes and PackProps bind all their members with field, unlike the records
  // around them that use list_field or map_field. Code that relies on the live list or dictionary
  // wrappers cannot assume them for these three.
  script::Class<packjewels>("packjewels", false)
      .field("curteams", &packjewels::curteams)
      .field("noputs", &packjewels::noputs);
  script::Class<packRunes>("packRunes", false)
      .field("curteams", &packRunes::curteams)
      .field("noputs", &packRunes::noputs);
  script::Class<PackProps>("PackProps", false)
      .field("props", &PackProps::props)
      .field("mats", &PackProps::mats);
  script::Class<TeamTowerInfo>("TeamTowerInfo", false)
      .field("floor", &TeamTowerInfo::floor)
      .field("reward", &TeamTowerInfo::reward)
      .list_field("rewards", &TeamTowerInfo::rewards);
  // The two methods need the whole store as well as the spell, and scripts do not pass it. The
  // lambdas supply Database::game themselves and test it on each call, not at registration, so the
  // classes can be registered before a store exists.
  script::Class<SpellInfo>("SpellInfo", false)
      .field("id", &SpellInfo::id)
      .list_field("attrs", &SpellInfo::attrs)
      .list_field("eAttrs", &SpellInfo::eAttrs)
      .method("Spellredpoint",
              [](const SpellInfo& r) { return Database::game && r.Spellredpoint(*Database::game); })
      .method("SpellNextLevel", [](const SpellInfo& r) {
        // Without a store the answer is -1, not 0, so a script has to treat -1 separately from a
        // level number.
        return Database::game ? r.SpellNextLevel(*Database::game) : -1;
      });
  // use is a list here but a plain field in Runeinfo below, so script code written for one does
  // not carry over to the other. randAttrs and score exist for Jewelinfo alone of the two.
  script::Class<Jewelinfo>("Jewelinfo", false)
      .field("uid", &Jewelinfo::uid)
      .field("bid", &Jewelinfo::bid)
      .list_field("attrs", &Jewelinfo::attrs)
      .list_field("exAttrs", &Jewelinfo::exAttrs)
      .list_field("use", &Jewelinfo::use)
      .field("isSuccess", &Jewelinfo::isSuccess)
      .list_field("randAttrs", &Jewelinfo::randAttrs)
      .field("score", &Jewelinfo::score);
  script::Class<Runeinfo>("Runeinfo", false)
      .field("uid", &Runeinfo::uid)
      .field("bid", &Runeinfo::bid)
      .list_field("attrs", &Runeinfo::attrs)
      .list_field("exAttrs", &Runeinfo::exAttrs)
      .field("isSuccess", &Runeinfo::isSuccess)
      .field("use", &Runeinfo::use);
  // DungeonInfoDic is looked up by key, whereas starRewardList and exinfoList are read by
  // position. All three are views over the manager's own collections, so a change made through one
  // of them reaches the native side.
  script::Class<DungeonInfoManager>("DungeonInfoManager", false)
      .map_field("DungeonInfoDic", &DungeonInfoManager::DungeonInfoDic)
      .list_field("starRewardList", &DungeonInfoManager::starRewardList)
      .list_field("exinfoList", &DungeonInfoManager::exinfoList);
}

// The guild records expose data members only: no method or property is bound in this function. Any
// rule on how these values change therefore has to live in the code that fills the records, or a
// method must be bound here before scripts can call it.
void RegisterGuildRecords() {
  // The strings repeat the C++ spelling letter by letter, including erveyDay next to foodEveryDay.
  // Scripts look members up by these strings, so changing the spelling of one means changing every
  // script that reads it.
  script::Class<GuildInfo>("GuildInfo", false)
      .field("id", &GuildInfo::id)
      .field("name", &GuildInfo::name)
      .field("info", &GuildInfo::info)
      .field("icon", &GuildInfo::icon)
      .field("frame", &GuildInfo::frame)
      .field("level", &GuildInfo::level)
      .field("mode", &GuildInfo::mode)
      .field("count", &GuildInfo::count)
      .field("need", &GuildInfo::need)
      .field("exp", &GuildInfo::exp)
      .field("masterName", &GuildInfo::masterName)
      .field("showinfo", &GuildInfo::showinfo)
      .field("masterLevel", &GuildInfo::masterLevel)
      .list_field("attrs", &GuildInfo::attrs)
      .field("power", &GuildInfo::power)
      .list_field("builds", &GuildInfo::builds)
      .field("foodOpenTime", &GuildInfo::foodOpenTime)
      .field("foodEveryDay", &GuildInfo::foodEveryDay)
      .field("erveyDay", &GuildInfo::erveyDay)
      .field("finishTasks", &GuildInfo::finishTasks);
  // date is the only collection of a member and is bound as a live list; the rest are single
  // fields. The script names match GuildInfo for name, icon, frame, level and power, but they are
  // bound to this class's own members.
  script::Class<GuildMember>("GuildMember", false)
      .field("pid", &GuildMember::pid)
      .field("name", &GuildMember::name)
      .field("icon", &GuildMember::icon)
      .field("frame", &GuildMember::frame)
      .field("level", &GuildMember::level)
      .field("job", &GuildMember::job)
      .field("online", &GuildMember::online)
      .field("devote", &GuildMember::devote)
      .field("login", &GuildMember::login)
      .list_field("date", &GuildMember::date)
      .field("power", &GuildMember::power)
      .field("sign", &GuildMember::sign)
      .field("resource", &GuildMember::resource)
      .field("vip", &GuildMember::vip);
  script::Class<GuildMissionInfo>("GuildMissionInfo", false)
      .field("finish", &GuildMissionInfo::finish)
      .field("accept", &GuildMissionInfo::accept)
      .field("count", &GuildMissionInfo::count)
      .list_field("task", &GuildMissionInfo::task);
  script::Class<GuildSkillInfo>("GuildSkillInfo", false)
      .field("nowskill", &GuildSkillInfo::nowskill)
      .field("nextskill", &GuildSkillInfo::nextskill)
      .field("actskill", &GuildSkillInfo::actskill)
      .field("maxlevel", &GuildSkillInfo::maxlevel);
  // info means something else here than in GuildInfo: there it is a member of the guild record,
  // here it is a member of MyGuildInfo with its own type. guildMember is the keyed collection and
  // goes through map_field; types is bound with plain field, unlike the neighbouring lists.
  script::Class<MyGuildInfo>("MyGuildInfo", false)
      .field("info", &MyGuildInfo::info)
      .map_field("guildMember", &MyGuildInfo::guildMember)
      .field("progress", &MyGuildInfo::progress)
      .list_field("boxes", &MyGuildInfo::boxes)
      .field("changeIcon", &MyGuildInfo::changeIcon)
      .field("changeName", &MyGuildInfo::changeName)
      .field("signNum", &MyGuildInfo::signNum)
      .list_field("skills", &MyGuildInfo::skills)
      .list_field("datas", &MyGuildInfo::datas)
      .field("todaylive", &MyGuildInfo::todaylive)
      .field("types", &MyGuildInfo::types)
      .list_field("applies", &MyGuildInfo::applies)
      .list_field("showModel", &MyGuildInfo::showModel)
      .field("sign", &MyGuildInfo::sign);
}

// Records of different play modes are grouped here only to keep registration readable. The chains
// do not refer to each other, so a record can be added or moved within this function without
// regard to its neighbours.
void RegisterModeRecords() {
  script::Class<GroupTeamDetailMember>("GroupTeamDetailMember", false)
      .field("pid", &GroupTeamDetailMember::pid)
      .field("name", &GroupTeamDetailMember::name)
      .field("power", &GroupTeamDetailMember::power)
      .field("ready", &GroupTeamDetailMember::ready)
      .list_field("heros", &GroupTeamDetailMember::heros)
      .field("pos", &GroupTeamDetailMember::pos)
      .field("level", &GroupTeamDetailMember::level)
      .field("guildid", &GroupTeamDetailMember::guildid)
      .field("icon", &GroupTeamDetailMember::icon)
      .field("frame", &GroupTeamDetailMember::frame)
      .field("inspire", &GroupTeamDetailMember::inspire);
  script::Class<GroupTeamDetailInfo>("GroupTeamDetailInfo", false)
      .field("master", &GroupTeamDetailInfo::master)
      .field("password", &GroupTeamDetailInfo::password)
      .field("teamName", &GroupTeamDetailInfo::teamName)
      .field("param", &GroupTeamDetailInfo::param)
      .list_field("member", &GroupTeamDetailInfo::member);
  script::Class<PVPTeam>("PVPTeam", false)
      .field("teamType", &PVPTeam::teamType)
      .field("param", &PVPTeam::param)
      .field("team", &PVPTeam::team);
  // Teaminfos is a live list while Teamroominfo is a single field, so the first is indexed and the
  // second is read directly.
  script::Class<KillStarInfo>("KillStarInfo", false)
      .list_field("Teaminfos", &KillStarInfo::Teaminfos)
      .field("Teamroominfo", &KillStarInfo::Teamroominfo);
  // jipinFlag, OrFlag and gameobj are bound as fields, and SetFlag, SetOrFlag and SetGameobj as
  // methods, so scripts have two routes into this state. hinfo and info are also distinct: the
  // first is one field, the second a list.
  script::Class<DartHomeInfo>("DartHomeInfo", false)
      .field("last", &DartHomeInfo::last)
      .field("rob", &DartHomeInfo::rob)
      .field("inspire", &DartHomeInfo::inspire)
      .field("cdtime", &DartHomeInfo::cdtime)
      .field("arrive", &DartHomeInfo::arrive)
      .field("free", &DartHomeInfo::free)
      .field("dart", &DartHomeInfo::dart)
      .field("hinfo", &DartHomeInfo::hinfo)
      .list_field("info", &DartHomeInfo::info)
      .field("bless", &DartHomeInfo::bless)
      .field("bnum", &DartHomeInfo::bnum)
      .field("jipinFlag", &DartHomeInfo::jipinFlag)
      .field("OrFlag", &DartHomeInfo::OrFlag)
      .field("gameobj", &DartHomeInfo::gameobj)
      .method("SetFlag", &DartHomeInfo::SetFlag)
      .method("SetOrFlag", &DartHomeInfo::SetOrFlag)
      .method("SetGameobj", &DartHomeInfo::SetGameobj);
  script::Class<OreHomeInfo>("OreHomeInfo", false)
      .field("output", &OreHomeInfo::output)
      .field("cd", &OreHomeInfo::cd)
      .field("myOre", &OreHomeInfo::myOre)
      .list_field("myhelp", &OreHomeInfo::myhelp)
      .field("ore", &OreHomeInfo::ore);
  // reward goes through Copies in a getter instead of list_field, so it is not one of the live
  // lists. cell is live. A script that edits what reward returned should not expect
  // MinInfo::reward to change.
  script::Class<MinInfo>("MinInfo", false)
      .field("mid", &MinInfo::mid)
      .field("tier", &MinInfo::tier)
      .field("before", &MinInfo::before)
      .field("after", &MinInfo::after)
      .list_field("cell", &MinInfo::cell)
      .property("reward", [](const MinInfo& r) { return Copies(r.reward); })
      .method("Clear", &MinInfo::Clear);
  script::Class<FairylandfightInfo>("FairylandfightInfo", false)
      .field("id", &FairylandfightInfo::id)
      .field("star", &FairylandfightInfo::star)
      .field("reward", &FairylandfightInfo::reward);
  // The only class registered with value() in this file. The other records are handed out as
  // shared objects, so do not drop the call or model another shared record on this chain.
  script::Class<Vector3>("Vector3", false)
      .value()
      .field("x", &Vector3::x)
      .field("y", &Vector3::y)
      .field("z", &Vector3::z);
  // Shares many names with GodPlayerInfo below, but not all: this class has frame and sname where
  // that one has fram and areaname. A script helper that serves both has to branch on the record
  // it was given.
  script::Class<GodFinalPlayerInfo>("GodFinalPlayerInfo", false)
      .field("name", &GodFinalPlayerInfo::name)
      .field("power", &GodFinalPlayerInfo::power)
      .field("group", &GodFinalPlayerInfo::group)
      .field("gindex", &GodFinalPlayerInfo::gindex)
      .field("wins", &GodFinalPlayerInfo::wins)
      .field("infinal", &GodFinalPlayerInfo::infinal)
      .field("ispress", &GodFinalPlayerInfo::ispress)
      .field("pid", &GodFinalPlayerInfo::pid)
      .field("level", &GodFinalPlayerInfo::level)
      .field("frame", &GodFinalPlayerInfo::frame)
      .field("icon", &GodFinalPlayerInfo::icon)
      .list_field("team", &GodFinalPlayerInfo::team)
      .list_field("fightlog", &GodFinalPlayerInfo::fightlog)
      .field("sid", &GodFinalPlayerInfo::sid)
      .field("sname", &GodFinalPlayerInfo::sname);
  script::Class<GodPlayerInfo>("GodPlayerInfo", false)
      .field("pid", &GodPlayerInfo::pid)
      .field("fram", &GodPlayerInfo::fram)
      .field("icon", &GodPlayerInfo::icon)
      .field("level", &GodPlayerInfo::level)
      .field("name", &GodPlayerInfo::name)
      .field("power", &GodPlayerInfo::power)
      .field("areaname", &GodPlayerInfo::areaname)
      .field("rank", &GodPlayerInfo::rank)
      .list_field("team", &GodPlayerInfo::team);
  script::Class<GodFighthomeInfo>("GodFighthomeInfo", false)
      .field("star", &GodFighthomeInfo::star)
      .field("rank", &GodFighthomeInfo::rank)
      .field("daywins", &GodFighthomeInfo::daywins)
      .field("cdtime", &GodFighthomeInfo::cdtime)
      .field("beforwins", &GodFighthomeInfo::beforwins)
      .list_field("Finalfightplayers", &GodFighthomeInfo::Finalfightplayers);
  // The group players are exposed twice: groupPlayersDic as a live dictionary and
  // groupPlayerstables as a plain field. They are separate members of the record, and binding them
  // does nothing to keep them in step.
  script::Class<GodFightInfo>("GodFightInfo", false)
      .field("homeInfo", &GodFightInfo::homeInfo)
      .list_field("paiweOppos", &GodFightInfo::paiweOppos)
      .field("paiweiRefreshCD", &GodFightInfo::paiweiRefreshCD)
      .list_field("finalplayers", &GodFightInfo::finalplayers)
      .map_field("groupPlayersDic", &GodFightInfo::groupPlayersDic)
      .field("groupPlayerstables", &GodFightInfo::groupPlayerstables);
  script::Class<GBattleInfo>("GBattleInfo", false)
      .field("gid", &GBattleInfo::gid)
      .field("areaname", &GBattleInfo::areaname)
      .field("gname", &GBattleInfo::gname)
      .field("glevel", &GBattleInfo::glevel)
      .field("gleader", &GBattleInfo::gleader)
      .field("members", &GBattleInfo::members)
      .field("gpower", &GBattleInfo::gpower)
      .field("gscore", &GBattleInfo::gscore)
      .list_field("defends", &GBattleInfo::defends)
      .list_field("contributions", &GBattleInfo::contributions)
      .field("wins", &GBattleInfo::wins)
      .field("win", &GBattleInfo::win);
  script::Class<PengLaiInfo>("PengLaiInfo", false)
      .field("state", &PengLaiInfo::state)
      .field("apply", &PengLaiInfo::apply)
      .field("myguild", &PengLaiInfo::myguild)
      .field("opguild", &PengLaiInfo::opguild)
      .field("myinfo", &PengLaiInfo::myinfo)
      .field("season", &PengLaiInfo::season);
  script::Class<RankInfo>("RankInfo", false)
      .field("pid", &RankInfo::pid)
      .field("level", &RankInfo::level)
      .field("name", &RankInfo::name)
      .field("hurt", &RankInfo::hurt);
  // allranksinfo is a second script name for ranksInfoDic, not a second collection. The explicit
  // const auto& return type is needed: a lambda without it would deduce a plain value and copy the
  // whole map at each read.
  script::Class<WorldBossInfo>("WorldBossInfo", false)
      .field("Rousingnum", &WorldBossInfo::Rousingnum)
      .field("Istishen", &WorldBossInfo::Istishen)
      .field("myrank", &WorldBossInfo::myrank)
      .field("myhurt", &WorldBossInfo::myhurt)
      .field("conrep", &WorldBossInfo::conrep)
      .field("show", &WorldBossInfo::show)
      .field("allhurt", &WorldBossInfo::allhurt)
      .field("isAutoChallenge", &WorldBossInfo::isAutoChallenge)
      .field("CDtime", &WorldBossInfo::CDtime)
      .field("Change", &WorldBossInfo::Change)
      .list_field("ranks", &WorldBossInfo::ranks)
      .map_field("ranksInfoDic", &WorldBossInfo::ranksInfoDic)
      .property("allranksinfo", [](const WorldBossInfo& r) -> const auto& { return r.ranksInfoDic; });
  script::Class<ArmygroupTowerInfo>("ArmygroupTowerInfo", false)
      .field("homeinfo", &ArmygroupTowerInfo::homeinfo)
      .field("towerinfo", &ArmygroupTowerInfo::towerinfo)
      .field("closetime", &ArmygroupTowerInfo::closetime);
  script::Class<GuwuCount>("GuwuCount", false)
      .field("guwucount", &GuwuCount::guwucount)
      .field("playtypenum", &GuwuCount::playtypenum);
}

// Most collections in this group are live views, but some members are built by a getter at each
// read, such as WorshipInfo's reward and both EventBookInfo properties. A script should fetch
// those again after a change instead of keeping the earlier result.
void RegisterEventRecords() {
  script::Class<ActivityHome>("ActivityHome", false)
      .map_field("allActivityInfodic", &ActivityHome::allActivityInfodic)
      .field("startDay", &ActivityHome::startDay);
  script::Class<ActivityDailyParam>("ActivityDailyParam", false)
      .field("aid", &ActivityDailyParam::aid)
      .field("name", &ActivityDailyParam::name)
      .field("icon", &ActivityDailyParam::icon)
      .field("ui", &ActivityDailyParam::ui)
      .field("sort", &ActivityDailyParam::sort)
      .field("state", &ActivityDailyParam::state)
      .list_field("info", &ActivityDailyParam::info);
  // The list and the dictionary are two separate members. Adding an element to one through its
  // view does not add it to the other, so whoever changes one has to update both.
  script::Class<ActivityDailyInfo>("ActivityDailyInfo", false)
      .list_field("DailyActivityInfolist", &ActivityDailyInfo::DailyActivityInfolist)
      .map_field("DailyActivityInfodic", &ActivityDailyInfo::DailyActivityInfodic);
  script::Class<OnlineGiftInfo>("OnlineGiftInfo", false)
      .field("type", &OnlineGiftInfo::type)
      .field("next", &OnlineGiftInfo::next)
      .list_field("infos", &OnlineGiftInfo::infos)
      .list_field("rewards", &OnlineGiftInfo::rewards)
      .field("step", &OnlineGiftInfo::step);
  script::Class<MorrowRewardInfo>("MorrowRewardInfo", false)
      .field("canGet", &MorrowRewardInfo::canGet)
      .list_field("reward", &MorrowRewardInfo::reward);
  script::Class<FirstPay>("FirstPay", false)
      .field("type", &FirstPay::type)
      .list_field("awards", &FirstPay::awards)
      .field("receive", &FirstPay::receive)
      .list_field("shows", &FirstPay::shows)
      .field("aid", &FirstPay::aid)
      .field("plan", &FirstPay::plan)
      .field("which", &FirstPay::which);
  script::Class<IntegralGiftInfo>("IntegralGiftInfo", false)
      .field("score", &IntegralGiftInfo::score)
      .list_field("segs", &IntegralGiftInfo::segs)
      .list_field("task", &IntegralGiftInfo::task);
  script::Class<ServerStartHomeInfo>("ServerStartHomeInfo", false)
      .field("firstlook", &ServerStartHomeInfo::firstlook)
      .map_field("infosdic", &ServerStartHomeInfo::infosdic)
      .field("chips", &ServerStartHomeInfo::chips)
      .list_field("shop", &ServerStartHomeInfo::shop)
      .field("endtime", &ServerStartHomeInfo::endtime)
      .map_field("tabReds", &ServerStartHomeInfo::tabReds)
      .field("startday", &ServerStartHomeInfo::startday);
  // As with MinInfo, reward is handed out through Copies and not as a live list. It is bound as a
  // property, so scripts read it like a field although each read runs the getter.
  script::Class<WorshipInfo>("WorshipInfo", false)
      .field("sid", &WorshipInfo::sid)
      .field("sname", &WorshipInfo::sname)
      .field("name", &WorshipInfo::name)
      .field("model", &WorshipInfo::model)
      .field("title", &WorshipInfo::title)
      .field("today", &WorshipInfo::today)
      .field("total", &WorshipInfo::total)
      .property("reward", [](const WorshipInfo& r) { return Copies(r.reward); });
  script::Class<AchieveTask>("AchieveTask", false)
      .field("cfg", &AchieveTask::cfg)
      .field("last", &AchieveTask::last)
      .list_field("param", &AchieveTask::param);
  script::Class<AllTaskInfo>("AllTaskInfo", false)
      .map_field("normalTaskInfo", &AllTaskInfo::normalTaskInfo);
  // items is keyed, so scripts find a shop entry by its key and must not treat it as a list
  // position.
  script::Class<ShopInfo>("ShopInfo", false)
      .field("shopid", &ShopInfo::shopid)
      .map_field("items", &ShopInfo::items)
      .field("next", &ShopInfo::next)
      .field("lockNum", &ShopInfo::lockNum);
  script::Class<EventBookInfo>("EventBookInfo", false)
      .property("alleventnum", [](const EventBookInfo& r) {
        // Builds a new vector from the whole range on each read, so elements a script changes in
        // the result do not reach the record. An empty source gives an empty vector.
        return std::vector<int32_t>(r.alleventnum.begin(), r.alleventnum.end());
      })
      .property("alleventtype", [](const EventBookInfo& r) {
        // The same copying for the flags, converting each element to bool. Index i here is index i
        // of the record's collection, because the range is copied in order.
        return std::vector<bool>(r.alleventtype.begin(), r.alleventtype.end());
      });
  // Scripts that add or remove entries in todayDic or yestodayDic have to call dictoTable before
  // reading the vectors. For example, pids 30 and 10 give todayinfo the rows 10, 30; after 20 is
  // put into todayDic it still has two rows, and dictoTable makes it 10, 20, 30. The vectors and
  // maps share the same entry objects, so a change inside an existing entry needs no rebuild.
  script::Class<RankingListInfo>("RankingListInfo", false)
      .field("type", &RankingListInfo::type)
      .map_field("todayDic", &RankingListInfo::todayDic)
      .map_field("yestodayDic", &RankingListInfo::yestodayDic)
      .field("selfRank", &RankingListInfo::selfRank)
      .field("selfData", &RankingListInfo::selfData)
      .field("change", &RankingListInfo::change)
      .field("todayinfo", &RankingListInfo::todayinfo)
      .field("yestodayinfo", &RankingListInfo::yestodayinfo)
      .method("dictoTable", &RankingListInfo::dictoTable);
  // SetRanking is not bound, so storing a reply stays on the native side. The dictionary key is
  // the ranking type, and a later reply of that type puts a new list object there: a script that
  // kept the old RankingListInfo goes on reading the old values.
  script::Class<AllRankingListInfo>("AllRankingListInfo", false)
      .map_field("allRankListDic", &AllRankingListInfo::allRankListDic);
  // awardID and awardNum are both 0 when no award row holds the player's rank, so scripts should
  // test for that before looking up an award.
  script::Class<HitMiceRankInfo>("HitMiceRankInfo", false)
      .field("pid", &HitMiceRankInfo::pid)
      .field("name", &HitMiceRankInfo::name)
      .field("icon", &HitMiceRankInfo::icon)
      .field("frame", &HitMiceRankInfo::frame)
      .field("vip", &HitMiceRankInfo::vip)
      .field("level", &HitMiceRankInfo::level)
      .field("score", &HitMiceRankInfo::score)
      .field("rank", &HitMiceRankInfo::rank)
      .field("awardID", &HitMiceRankInfo::awardID)
      .field("awardNum", &HitMiceRankInfo::awardNum);
  // The values are those of the message at construction; nothing in the record follows later
  // changes of the player, so an update means a new record or new field values.
  script::Class<ScenePlayerInfo>("ScenePlayerInfo", false)
      .field("pid", &ScenePlayerInfo::pid)
      .field("name", &ScenePlayerInfo::name)
      .field("role", &ScenePlayerInfo::role)
      .field("follow", &ScenePlayerInfo::follow)
      .field("ride", &ScenePlayerInfo::ride)
      .field("fashion", &ScenePlayerInfo::fashion)
      .field("title", &ScenePlayerInfo::title)
      .field("server", &ScenePlayerInfo::server);
  script::Class<PrivatPlayerinfo>("PrivatPlayerinfo", false)
      .field("pid", &PrivatPlayerinfo::pid)
      .field("name", &PrivatPlayerinfo::name)
      .field("icon", &PrivatPlayerinfo::icon)
      .field("frame", &PrivatPlayerinfo::frame);
}

// Members of records that the first binding file declares with their main fields.
void ExtendEarlierRecords() {
  // GetVITMax and GetVIMMax differ by one letter and call different functions. Both need the store
  // and answer 0 without one, so a script that divides by the maximum has to check for 0.
  script::Class<PlayerInfo>("PlayerInfo")
      .method("SetPlayerIcon", &PlayerInfo::SetPlayerIcon)
      .method("GetVITMax",
              [](const PlayerInfo& p) { return Database::game ? p.GetVITMax(*Database::game) : 0; })
      .method("GetVIMMax",
              [](const PlayerInfo& p) { return Database::game ? p.GetVIMMax(*Database::game) : 0; });
  // TabledMail and Fieldinfo pass false as the classes in the groups above do, while the other
  // records of this function leave that argument out because they add to a class that was declared
  // before. Follow the same split when adding a record here.
  script::Class<TabledMail>("TabledMail", false)
      .field("id", &TabledMail::id)
      .field("stamp", &TabledMail::stamp)
      .field("tid", &TabledMail::tid)
      .list_field("replace", &TabledMail::replace)
      .field("open", &TabledMail::open)
      .field("stat", &TabledMail::stat)
      .list_field("rewards", &TabledMail::rewards)
      .field("type", &TabledMail::type);
  script::Class<TaskInfo>("TaskInfo").field("configTask", &TaskInfo::configTask);
  script::Class<FairylandOppoInfo>("FairylandOppoInfo")
      .list_field("spells", &FairylandOppoInfo::spells)
      .list_field("roleList", &FairylandOppoInfo::roleList);
  // fight is a live dictionary, so it is read by key. SetFairylandInfo works on the same record,
  // which means that a view a script already holds shows the contents after the call.
  script::Class<FairylandInfo>("FairylandInfo")
      .map_field("fight", &FairylandInfo::fight)
      .field("camerapos", &FairylandInfo::camerapos)
      .method("SetFairylandInfo", &FairylandInfo::SetFairylandInfo);
  // showAward and GetAward give the same result, once as a property and once as a call, both
  // through Copies. ShowAward, with a capital S, is a different member function, so the case
  // decides whether a script reads the awards or runs that method.
  script::Class<VanityInfo>("VanityInfo")
      .list_field("myOpenedMine", &VanityInfo::myOpenedMine)
      .map_field("myOpenedMinedic", &VanityInfo::myOpenedMinedic)
      .map_field("myawardsdic", &VanityInfo::myawardsdic)
      .property("showAward", [](const VanityInfo& r) { return Copies(r.showAward); })
      .method("GetAward", [](const VanityInfo& r) { return Copies(r.showAward); })
      .method("ShowAward", &VanityInfo::ShowAward);
  script::Class<Fieldinfo>("Fieldinfo", false)
      .field("level", &Fieldinfo::level)
      .field("crop", &Fieldinfo::crop);
  // The cast picks the const GetManorCropsCount that takes two int32_t, since the address of an
  // overloaded member cannot be deduced by itself. fields is the live dictionary, whereas
  // GetFiledInfo returns the container by value: adding or removing keys in its result leaves the
  // record alone.
  script::Class<ManorInfo>("ManorInfo")
      .map_field("fields", &ManorInfo::fields)
      .field("friendListInfo", &ManorInfo::friendListInfo)
      .method("GetManorCropsCount", static_cast<int32_t (ManorInfo::*)(int32_t, int32_t) const>(
                                        &ManorInfo::GetManorCropsCount))
      .method("GetFiledInfo", [](const ManorInfo& r) { return r.fields; })
      .method("GetconfigManorSkill", &ManorInfo::GetconfigManorSkill)
      .method("GetFriendIsWish", [](const ManorInfo& r) {
        // Without a store the answer is false, so a script cannot tell "no wish" from "no store
        // yet".
        return Database::game && r.GetFriendIsWish(*Database::game);
      });
}

}  // namespace

// The group functions have internal linkage and are called only from here, so a new group has no
// effect until it is added to this list. ExtendEarlierRecords builds on classes from the first
// binding file, which therefore has to have run before this function.
void RegisterRecordClasses() {
  RegisterOwnRecords();
  RegisterGuildRecords();
  RegisterModeRecords();
  RegisterEventRecords();
  ExtendEarlierRecords();
}

}  // namespace data::bind
