// Script access to the records of the player's state that the store hands out: bag views,
// line-ups, VIP, tasks, pets, guilds, the play modes, activities, shops and rankings, by their
// own field names. Number lists arrive as arrays of copies, message lists as arrays of shared
// messages, maps as keyed tables, the bag views' split lists as list objects; records stay shared
// with the native side.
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

void RegisterOwnRecords() {
  script::Class<TeamInfo>("TeamInfo", false)
      .field("tid", &TeamInfo::tid)
      .property("list", [](const TeamInfo& r) { return Elements(r.list); })
      .property("spells", [](const TeamInfo& r) { return Copy(r.spells); })
      .property("formation", [](const TeamInfo& r) { return Copy(r.formation); })
      .method("SetTeamInfo", &TeamInfo::SetTeamInfo)
      .method("Clear", &TeamInfo::Clear);
  script::Class<VipInfo>("VipInfo", false)
      .field("pbvip", &VipInfo::pbvip)
      .field("score", &VipInfo::score)
      .field("platform", &VipInfo::platform)
      .property("cardsdic", [](const VipInfo& r) -> const auto& { return r.cardsdic; })
      .property("task", [](const VipInfo& r) { return Copy(r.task); })
      .property("reward", [](const VipInfo& r) { return Copy(r.reward); })
      .field("payList", &VipInfo::payList)
      .field("endtime", &VipInfo::endtime)
      .field("month", &VipInfo::month)
      .field("thirtyflag", &VipInfo::thirtyflag)
      .field("hundredflag", &VipInfo::hundredflag)
      .field("supervipflag", &VipInfo::supervipflag)
      .method("addparameter", &VipInfo::addparameter);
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
      .property("task", [](const DailyTaskInfo& r) { return Elements(r.task); })
      .field("score", &DailyTaskInfo::score)
      .property("receive", [](const DailyTaskInfo& r) { return Copy(r.receive); })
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
      .property("attrs", [](const PetInfo& r) { return Copy(r.attrs); })
      .property("exAttrs", [](const PetInfo& r) { return Copy(r.exAttrs); })
      .property("use", [](const PetInfo& r) { return Elements(r.use); });
  script::Class<PetPackInfo>("PetPackInfo", false)
      .property("pets", [](const PetPackInfo& r) -> const auto& { return r.pets; })
      .property("chips", [](const PetPackInfo& r) -> const auto& { return r.chips; })
      .property("attrs", [](const PetPackInfo& r) { return Elements(r.attrs); })
      .property("chipids", [](const PetPackInfo& r) { return Copy(r.chipids); })
      .field("AllPetScore", &PetPackInfo::AllPetScore);
  script::Class<petPack>("petPack", false)
      .field("havepets", &petPack::havepets)
      .field("nohave", &petPack::nohave);
  script::Class<PointInfo>("PointInfo", false)
      .field("type", &PointInfo::type)
      .field("nextTime", &PointInfo::nextTime)
      .field("interval", &PointInfo::interval);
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
      .property("rewards", [](const TeamTowerInfo& r) { return Elements(r.rewards); });
  script::Class<SpellInfo>("SpellInfo", false)
      .field("id", &SpellInfo::id)
      .property("attrs", [](const SpellInfo& r) { return Copy(r.attrs); })
      .property("eAttrs", [](const SpellInfo& r) { return Copy(r.eAttrs); })
      .method("Spellredpoint",
              [](const SpellInfo& r) { return Database::game && r.Spellredpoint(*Database::game); })
      .method("SpellNextLevel", [](const SpellInfo& r) {
        return Database::game ? r.SpellNextLevel(*Database::game) : -1;
      });
  script::Class<Jewelinfo>("Jewelinfo", false)
      .field("uid", &Jewelinfo::uid)
      .field("bid", &Jewelinfo::bid)
      .property("attrs", [](const Jewelinfo& r) { return Copy(r.attrs); })
      .property("exAttrs", [](const Jewelinfo& r) { return Copy(r.exAttrs); })
      .property("use", [](const Jewelinfo& r) { return Elements(r.use); })
      .field("isSuccess", &Jewelinfo::isSuccess)
      .property("randAttrs", [](const Jewelinfo& r) { return Elements(r.randAttrs); })
      .field("score", &Jewelinfo::score);
  script::Class<Runeinfo>("Runeinfo", false)
      .field("uid", &Runeinfo::uid)
      .field("bid", &Runeinfo::bid)
      .property("attrs", [](const Runeinfo& r) { return Copy(r.attrs); })
      .property("exAttrs", [](const Runeinfo& r) { return Copy(r.exAttrs); })
      .field("isSuccess", &Runeinfo::isSuccess)
      .field("use", &Runeinfo::use);
  script::Class<DungeonInfoManager>("DungeonInfoManager", false)
      .property("DungeonInfoDic", [](const DungeonInfoManager& r) -> const auto& { return r.DungeonInfoDic; })
      .property("starRewardList", [](const DungeonInfoManager& r) { return Copy(r.starRewardList); })
      .property("exinfoList", [](const DungeonInfoManager& r) { return Copy(r.exinfoList); });
}

void RegisterGuildRecords() {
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
      .property("attrs", [](const GuildInfo& r) { return Copy(r.attrs); })
      .field("power", &GuildInfo::power)
      .property("builds", [](const GuildInfo& r) { return Copy(r.builds); })
      .field("foodOpenTime", &GuildInfo::foodOpenTime)
      .field("foodEveryDay", &GuildInfo::foodEveryDay)
      .field("erveyDay", &GuildInfo::erveyDay)
      .field("finishTasks", &GuildInfo::finishTasks);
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
      .property("date", [](const GuildMember& r) { return Copy(r.date); })
      .field("power", &GuildMember::power)
      .field("sign", &GuildMember::sign)
      .field("resource", &GuildMember::resource)
      .field("vip", &GuildMember::vip);
  script::Class<GuildMissionInfo>("GuildMissionInfo", false)
      .field("finish", &GuildMissionInfo::finish)
      .field("accept", &GuildMissionInfo::accept)
      .field("count", &GuildMissionInfo::count)
      .property("task", [](const GuildMissionInfo& r) { return Elements(r.task); });
  script::Class<GuildSkillInfo>("GuildSkillInfo", false)
      .field("nowskill", &GuildSkillInfo::nowskill)
      .field("nextskill", &GuildSkillInfo::nextskill)
      .field("actskill", &GuildSkillInfo::actskill)
      .field("maxlevel", &GuildSkillInfo::maxlevel);
  script::Class<MyGuildInfo>("MyGuildInfo", false)
      .field("info", &MyGuildInfo::info)
      .property("guildMember", [](const MyGuildInfo& r) -> const auto& { return r.guildMember; })
      .field("progress", &MyGuildInfo::progress)
      .property("boxes", [](const MyGuildInfo& r) { return Copy(r.boxes); })
      .field("changeIcon", &MyGuildInfo::changeIcon)
      .field("changeName", &MyGuildInfo::changeName)
      .field("signNum", &MyGuildInfo::signNum)
      .property("skills", [](const MyGuildInfo& r) { return Elements(r.skills); })
      .property("datas", [](const MyGuildInfo& r) { return Copy(r.datas); })
      .field("todaylive", &MyGuildInfo::todaylive)
      .field("types", &MyGuildInfo::types)
      .property("applies", [](const MyGuildInfo& r) { return Elements(r.applies); })
      .property("showModel", [](const MyGuildInfo& r) { return Elements(r.showModel); })
      .field("sign", &MyGuildInfo::sign);
}

void RegisterModeRecords() {
  script::Class<GroupTeamDetailMember>("GroupTeamDetailMember", false)
      .field("pid", &GroupTeamDetailMember::pid)
      .field("name", &GroupTeamDetailMember::name)
      .field("power", &GroupTeamDetailMember::power)
      .field("ready", &GroupTeamDetailMember::ready)
      .property("heros", [](const GroupTeamDetailMember& r) { return Copy(r.heros); })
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
      .field("member", &GroupTeamDetailInfo::member);
  script::Class<PVPTeam>("PVPTeam", false)
      .field("teamType", &PVPTeam::teamType)
      .field("param", &PVPTeam::param)
      .field("team", &PVPTeam::team);
  script::Class<KillStarInfo>("KillStarInfo", false)
      .property("Teaminfos", [](const KillStarInfo& r) { return Elements(r.Teaminfos); })
      .field("Teamroominfo", &KillStarInfo::Teamroominfo);
  script::Class<DartHomeInfo>("DartHomeInfo", false)
      .field("last", &DartHomeInfo::last)
      .field("rob", &DartHomeInfo::rob)
      .field("inspire", &DartHomeInfo::inspire)
      .field("cdtime", &DartHomeInfo::cdtime)
      .field("arrive", &DartHomeInfo::arrive)
      .field("free", &DartHomeInfo::free)
      .field("dart", &DartHomeInfo::dart)
      .field("hinfo", &DartHomeInfo::hinfo)
      .property("info", [](const DartHomeInfo& r) { return Elements(r.info); })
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
      .property("myhelp", [](const OreHomeInfo& r) { return Elements(r.myhelp); })
      .field("ore", &OreHomeInfo::ore);
  script::Class<MinInfo>("MinInfo", false)
      .field("mid", &MinInfo::mid)
      .field("tier", &MinInfo::tier)
      .field("before", &MinInfo::before)
      .field("after", &MinInfo::after)
      .field("cell", &MinInfo::cell)
      .property("reward", [](const MinInfo& r) { return Copies(r.reward); })
      .method("Clear", &MinInfo::Clear);
  script::Class<FairylandfightInfo>("FairylandfightInfo", false)
      .field("id", &FairylandfightInfo::id)
      .field("star", &FairylandfightInfo::star)
      .field("reward", &FairylandfightInfo::reward);
  script::Class<Vector3>("Vector3", false)
      .value()
      .field("x", &Vector3::x)
      .field("y", &Vector3::y)
      .field("z", &Vector3::z);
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
      .property("team", [](const GodFinalPlayerInfo& r) { return Copy(r.team); })
      .property("fightlog", [](const GodFinalPlayerInfo& r) { return Elements(r.fightlog); })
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
      .property("team", [](const GodPlayerInfo& r) { return Copy(r.team); });
  script::Class<GodFighthomeInfo>("GodFighthomeInfo", false)
      .field("star", &GodFighthomeInfo::star)
      .field("rank", &GodFighthomeInfo::rank)
      .field("daywins", &GodFighthomeInfo::daywins)
      .field("cdtime", &GodFighthomeInfo::cdtime)
      .field("beforwins", &GodFighthomeInfo::beforwins)
      .field("Finalfightplayers", &GodFighthomeInfo::Finalfightplayers);
  script::Class<GodFightInfo>("GodFightInfo", false)
      .field("homeInfo", &GodFightInfo::homeInfo)
      .field("paiweOppos", &GodFightInfo::paiweOppos)
      .field("paiweiRefreshCD", &GodFightInfo::paiweiRefreshCD)
      .field("finalplayers", &GodFightInfo::finalplayers)
      .property("groupPlayersDic", [](const GodFightInfo& r) -> const auto& { return r.groupPlayersDic; })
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
      .property("defends", [](const GBattleInfo& r) { return Elements(r.defends); })
      .property("contributions", [](const GBattleInfo& r) { return Elements(r.contributions); })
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
      .property("ranks", [](const WorldBossInfo& r) { return Elements(r.ranks); })
      .property("ranksInfoDic", [](const WorldBossInfo& r) -> const auto& { return r.ranksInfoDic; })
      .property("allranksinfo", [](const WorldBossInfo& r) -> const auto& { return r.ranksInfoDic; });
  script::Class<ArmygroupTowerInfo>("ArmygroupTowerInfo", false)
      .field("homeinfo", &ArmygroupTowerInfo::homeinfo)
      .field("towerinfo", &ArmygroupTowerInfo::towerinfo)
      .field("closetime", &ArmygroupTowerInfo::closetime);
  script::Class<GuwuCount>("GuwuCount", false)
      .field("guwucount", &GuwuCount::guwucount)
      .field("playtypenum", &GuwuCount::playtypenum);
}

void RegisterEventRecords() {
  script::Class<ActivityHome>("ActivityHome", false)
      .property("allActivityInfodic", [](const ActivityHome& r) -> const auto& { return r.allActivityInfodic; })
      .field("startDay", &ActivityHome::startDay);
  script::Class<ActivityDailyParam>("ActivityDailyParam", false)
      .field("aid", &ActivityDailyParam::aid)
      .field("name", &ActivityDailyParam::name)
      .field("icon", &ActivityDailyParam::icon)
      .field("ui", &ActivityDailyParam::ui)
      .field("sort", &ActivityDailyParam::sort)
      .field("state", &ActivityDailyParam::state)
      .property("info", [](const ActivityDailyParam& r) { return Copy(r.info); });
  script::Class<ActivityDailyInfo>("ActivityDailyInfo", false)
      .property("DailyActivityInfolist", [](const ActivityDailyInfo& r) { return Elements(r.DailyActivityInfolist); })
      .property("DailyActivityInfodic", [](const ActivityDailyInfo& r) -> const auto& { return r.DailyActivityInfodic; });
  script::Class<OnlineGiftInfo>("OnlineGiftInfo", false)
      .field("type", &OnlineGiftInfo::type)
      .field("next", &OnlineGiftInfo::next)
      .property("infos", [](const OnlineGiftInfo& r) { return Elements(r.infos); })
      .property("rewards", [](const OnlineGiftInfo& r) { return Elements(r.rewards); })
      .field("step", &OnlineGiftInfo::step);
  script::Class<MorrowRewardInfo>("MorrowRewardInfo", false)
      .field("canGet", &MorrowRewardInfo::canGet)
      .property("reward", [](const MorrowRewardInfo& r) { return Elements(r.reward); });
  script::Class<FirstPay>("FirstPay", false)
      .field("type", &FirstPay::type)
      .property("awards", [](const FirstPay& r) { return Elements(r.awards); })
      .field("receive", &FirstPay::receive)
      .property("shows", [](const FirstPay& r) { return Elements(r.shows); })
      .field("aid", &FirstPay::aid)
      .field("plan", &FirstPay::plan)
      .field("which", &FirstPay::which);
  script::Class<IntegralGiftInfo>("IntegralGiftInfo", false)
      .field("score", &IntegralGiftInfo::score)
      .property("segs", [](const IntegralGiftInfo& r) { return Elements(r.segs); })
      .property("task", [](const IntegralGiftInfo& r) { return Elements(r.task); });
  script::Class<ServerStartHomeInfo>("ServerStartHomeInfo", false)
      .field("firstlook", &ServerStartHomeInfo::firstlook)
      .property("infosdic", [](const ServerStartHomeInfo& r) -> const auto& { return r.infosdic; })
      .field("chips", &ServerStartHomeInfo::chips)
      .property("shop", [](const ServerStartHomeInfo& r) { return Elements(r.shop); })
      .field("endtime", &ServerStartHomeInfo::endtime)
      .property("tabReds", [](const ServerStartHomeInfo& r) -> const auto& { return r.tabReds; })
      .field("startday", &ServerStartHomeInfo::startday);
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
      .property("param", [](const AchieveTask& r) { return Copy(r.param); });
  script::Class<AllTaskInfo>("AllTaskInfo", false)
      .property("normalTaskInfo", [](const AllTaskInfo& r) -> const auto& { return r.normalTaskInfo; });
  script::Class<ShopInfo>("ShopInfo", false)
      .field("shopid", &ShopInfo::shopid)
      .property("items", [](const ShopInfo& r) -> const auto& { return r.items; })
      .field("next", &ShopInfo::next)
      .field("lockNum", &ShopInfo::lockNum);
  script::Class<EventBookInfo>("EventBookInfo", false)
      .property("alleventnum", [](const EventBookInfo& r) {
        return std::vector<int32_t>(r.alleventnum.begin(), r.alleventnum.end());
      })
      .property("alleventtype", [](const EventBookInfo& r) {
        return std::vector<bool>(r.alleventtype.begin(), r.alleventtype.end());
      });
  script::Class<RankingListInfo>("RankingListInfo", false)
      .field("type", &RankingListInfo::type)
      .property("todayDic", [](const RankingListInfo& r) -> const auto& { return r.todayDic; })
      .property("yestodayDic", [](const RankingListInfo& r) -> const auto& { return r.yestodayDic; })
      .field("selfRank", &RankingListInfo::selfRank)
      .field("selfData", &RankingListInfo::selfData)
      .field("change", &RankingListInfo::change)
      .field("todayinfo", &RankingListInfo::todayinfo)
      .field("yestodayinfo", &RankingListInfo::yestodayinfo)
      .method("dictoTable", &RankingListInfo::dictoTable);
  script::Class<AllRankingListInfo>("AllRankingListInfo", false)
      .property("allRankListDic", [](const AllRankingListInfo& r) -> const auto& { return r.allRankListDic; });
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
  script::Class<PlayerInfo>("PlayerInfo")
      .method("SetPlayerIcon", &PlayerInfo::SetPlayerIcon)
      .method("GetVITMax",
              [](const PlayerInfo& p) { return Database::game ? p.GetVITMax(*Database::game) : 0; })
      .method("GetVIMMax",
              [](const PlayerInfo& p) { return Database::game ? p.GetVIMMax(*Database::game) : 0; });
  script::Class<TabledMail>("TabledMail", false)
      .field("id", &TabledMail::id)
      .field("stamp", &TabledMail::stamp)
      .field("tid", &TabledMail::tid)
      .property("replace", [](const TabledMail& r) { return Copy(r.replace); })
      .field("open", &TabledMail::open)
      .field("stat", &TabledMail::stat)
      .property("rewards", [](const TabledMail& r) { return Elements(r.rewards); })
      .field("type", &TabledMail::type);
  script::Class<TaskInfo>("TaskInfo").field("configTask", &TaskInfo::configTask);
  script::Class<FairylandOppoInfo>("FairylandOppoInfo")
      .property("spells", [](const FairylandOppoInfo& r) { return Copy(r.spells); })
      .property("roleList", [](const FairylandOppoInfo& r) { return Elements(r.roleList); });
  script::Class<FairylandInfo>("FairylandInfo")
      .property("fight", [](const FairylandInfo& r) -> const auto& { return r.fight; })
      .field("camerapos", &FairylandInfo::camerapos)
      .method("SetFairylandInfo", &FairylandInfo::SetFairylandInfo);
  script::Class<VanityInfo>("VanityInfo")
      .field("myOpenedMine", &VanityInfo::myOpenedMine)
      .property("myOpenedMinedic", [](const VanityInfo& r) -> const auto& { return r.myOpenedMinedic; })
      .property("myawardsdic", [](const VanityInfo& r) -> const auto& { return r.myawardsdic; })
      .property("showAward", [](const VanityInfo& r) { return Copies(r.showAward); })
      .method("GetAward", [](const VanityInfo& r) { return Copies(r.showAward); })
      .method("ShowAward", &VanityInfo::ShowAward);
  script::Class<Fieldinfo>("Fieldinfo", false)
      .field("level", &Fieldinfo::level)
      .field("crop", &Fieldinfo::crop);
  script::Class<ManorInfo>("ManorInfo")
      .property("fields", [](const ManorInfo& r) -> const auto& { return r.fields; },
                [](ManorInfo& r, std::map<int32_t, std::shared_ptr<Fieldinfo>> v) {
                  if (std::any_of(v.begin(), v.end(), [](const auto& e) { return !e.second; }))
                    throw script::TypeError("a field cannot be nil");
                  r.fields = std::move(v);
                })
      .field("friendListInfo", &ManorInfo::friendListInfo)
      .method("GetManorCropsCount", static_cast<int32_t (ManorInfo::*)(int32_t, int32_t) const>(
                                        &ManorInfo::GetManorCropsCount))
      .method("GetFiledInfo", [](const ManorInfo& r) { return r.fields; })
      .method("GetconfigManorSkill", &ManorInfo::GetconfigManorSkill)
      .method("GetFriendIsWish", [](const ManorInfo& r) {
        return Database::game && r.GetFriendIsWish(*Database::game);
      });
}

}  // namespace

void RegisterRecordClasses() {
  RegisterOwnRecords();
  RegisterGuildRecords();
  RegisterModeRecords();
  RegisterEventRecords();
  ExtendEarlierRecords();
}

}  // namespace data::bind
