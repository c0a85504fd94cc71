// The fight result holders as the scripts see them: GameData properties by their field names,
// reward pairs as copies; the record teams, damage lists and the waves still to be replayed as
// list objects over the holder's own lists.
#include "data/game_data.h"
#include "data/script_binding_parts.h"
#include "data/script_convert.h"
#include "records/record.h"

namespace data::bind {

namespace {

// Adds the three members that the seven fight result holders below have in common, so T must have
// win, rewards and recordTurnList or the template won't compile. Call it on the same Class object
// that holds the type's own fields.
template <class T>
void RegisterRewardsAndWin(script::Class<T>& c) {
  // win is bound as a plain field, while rewards goes through a getter that builds fresh copies. A
  // script that edits the pairs it received leaves the holder's rewards as they were.
  c.field("win", &T::win)
      .property("rewards", [](const T& r) { return Copies(r.rewards); })
      .list_field("recordTurnList", &T::recordTurnList);
}

}  // namespace

void RegisterFightStateClasses() {
  {
    // The class object needs a name here because RegisterRewardsAndWin takes it by reference. The
    // braces end its life before the next block, which lets each holder reuse the name c.
    script::Class<ArenaFightResult> c("ArenaFightResult", false);
    c.field("record", &ArenaFightResult::record)
        .field("rank", &ArenaFightResult::rank)
        .field("OreArea", &ArenaFightResult::OreArea)
        .field("OreID", &ArenaFightResult::OreID)
        .field("enemyGroupID", &ArenaFightResult::enemyGroupID)
        .field("pid", &ArenaFightResult::pid)
        .list_field("myTeam", &ArenaFightResult::myTeam)
        .list_field("enemyTeam", &ArenaFightResult::enemyTeam)
        .list_field("dam", &ArenaFightResult::dam)
        .method("InitInfo", &ArenaFightResult::InitInfo);
    RegisterRewardsAndWin(c);
  }
  {
    script::Class<PvpFightResult> c("PvpFightResult", false);
    c.field("type", &PvpFightResult::type).field("record", &PvpFightResult::record).field("rank", &PvpFightResult::rank);
    RegisterRewardsAndWin(c);
  }
  {
    script::Class<OreFightResult> c("OreFightResult", false);
    c.field("type", &OreFightResult::type)
        .field("record", &OreFightResult::record)
        .field("OreArea", &OreFightResult::OreArea)
        .field("OreID", &OreFightResult::OreID)
        .field("enemyGroupID", &OreFightResult::enemyGroupID);
    RegisterRewardsAndWin(c);
  }
  {
    // This holder adds nothing of its own, so scripts get just the shared win, rewards and
    // recordTurnList.
    script::Class<FumoFightResult> c("FumoFightResult", false);
    RegisterRewardsAndWin(c);
  }
  {
    script::Class<FairPVPFightResult> c("FairPVPFightResult", false);
    c.field("pid", &FairPVPFightResult::pid);
    RegisterRewardsAndWin(c);
  }
  {
    script::Class<ArmyTowerFightResult> c("ArmyTowerFightResult", false);
    RegisterRewardsAndWin(c);
  }
  {
    // One registration serves two GameData fields, xianluFightResule and killstarFightResult,
    // since both hold a PvpTeamFight.
    script::Class<PvpTeamFight> c("PvpTeamFight", false);
    c.field("teamType", &PvpTeamFight::teamType).field("teamFight", &PvpTeamFight::teamFight);
    RegisterRewardsAndWin(c);
  }
  // These three types are bound from an unnamed object in one chain, because they skip the shared
  // reward step.
  script::Class<FightInfo>("FightInfo", false)
      .field("isWin", &FightInfo::isWin)
      .field("winState", &FightInfo::winState)
      .field("turnCount", &FightInfo::turnCount)
      .field("failCount", &FightInfo::failCount)
      .field("curFightTurnMax", &FightInfo::curFightTurnMax)
      .field("fightTypeIndex", &FightInfo::fightTypeIndex)
      .method("GetRoundMax", &FightInfo::GetRoundMax);
  // The strings repeat the member spelling exactly, including the small l in
  // defeatlittleMonsterCount. Scripts look fields up by these strings, so changing one breaks its
  // readers.
  script::Class<GoldDungeonFightInfo>("GoldDungeonFightInfo", false)
      .field("littleMonsterID", &GoldDungeonFightInfo::littleMonsterID)
      .field("bigMonsterID", &GoldDungeonFightInfo::bigMonsterID)
      .field("defeatlittleMonsterCount", &GoldDungeonFightInfo::defeatlittleMonsterCount)
      .field("defeatBigMonster", &GoldDungeonFightInfo::defeatBigMonster)
      .field("level", &GoldDungeonFightInfo::level)
      .field("littleMonsterCount", &GoldDungeonFightInfo::littleMonsterCount);
  script::Class<TowerFightInfo>("TowerFightInfo", false).field("layer", &TowerFightInfo::layer);

  // Makes the holders reachable from the session object. The names keep the members' spelling,
  // such as fairpvpFightResule, and pvpFightResultDic goes through map_field because it is a
  // std::map from int to holder.
  script::Class<GameData>("GameData")
      .field("pvpFightResult", &GameData::pvpFightResult)
      .map_field("pvpFightResultDic", &GameData::pvpFightResultDic)
      .field("oreFightResult", &GameData::oreFightResult)
      .field("fumoFightResult", &GameData::fumoFightResult)
      .field("fairpvpFightResule", &GameData::fairpvpFightResule)
      .field("armyTowerFightResult", &GameData::armyTowerFightResult)
      .field("xianluFightResule", &GameData::xianluFightResule)
      .field("killstarFightResult", &GameData::killstarFightResult)
      .field("goldDungeonFightInfo", &GameData::goldDungeonFightInfo)
      .field("towerFightInfo", &GameData::towerFightInfo);
}

}  // namespace data::bind
