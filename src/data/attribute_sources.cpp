// What the player's account adds to a hero of the current team: equipment, gems, jewels, skill
// trees, fates, fashion, equipment resonance, (lead heroes) formation and constellation, titles
// and pets. Every source only adds to the working maps.
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "config/fight_value.h"
#include "engine/fixed_math.h"
#include "data/data_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/hero_info.h"
#include "data/hero_queries.h"

namespace data {

using namespace DataTables;
using namespace engine::fixed;
namespace FightValue = config::FightValue;

namespace {

// Walks the account's data for one hero and adds what each source gives to that hero's attributes.
// Two paths lead into the hero: flat values summed by key in constantattrs, and id-value pairs
// passed to SaveAttrCount. Sources bundles the hero, the game data, the bag and the team position,
// and has one method per source; AddAccountSources builds it and runs them in turn. Records or
// table rows that cannot be found are skipped, so incomplete data yields a smaller bonus instead
// of an error. Sums use wrapping arithmetic.
template <class Map>
typename Map::mapped_type Lookup(const Map& map, int32_t key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

// Calls fn(row) for every row of the table whose id lies in 1..n. Ids past the table's last
// row name nothing, so a huge n from the server costs one pass, never a long loop.
template <class Row, class Fn>
void ForIdsUpTo(int64_t n, Fn fn) {
  if (n < 1) return;
  for (const auto& [key, row] : Table<Row>().Data()) {
    if (key >= 1 && key <= n) fn(*row);
  }
}

// Holds only references, so it must not outlive the call that builds it. All its methods work on
// the same hero.
struct Sources {
  HeroInfo& hero;
  const GameData& game;
  const BagInfo& bag;
  const pb::PBPositionInfo& pos;

  void Const(int32_t key, int64_t value) {
    // The first value under a key is inserted and later ones are added to it: 500 from one item
    // and 200 from another leave 700.
    auto [it, inserted] = hero.constantattrs.emplace(key, value);
    if (!inserted) it->second = WrapAdd64(it->second, value);
  }
  void Pairs(const std::vector<IntIntTerm>& pairs) {
    for (const IntIntTerm& p : pairs) hero.SaveAttrCount(p.key, p.value);
  }
  template <class List>
  void Quad(const List& v) {
    // A list shorter than four counts as zero for the missing entries. The order is health,
    // attack, physical defence, magic defence.
    auto at = [&](size_t i) -> int64_t { return i < v.size() ? v[i] : 0; };
    hero.SaveAttrCount(FightValue::HEALTH, at(0));
    hero.SaveAttrCount(FightValue::ATTACK, at(1));
    hero.SaveAttrCount(FightValue::PHYSIC_DEFENCE, at(2));
    hero.SaveAttrCount(FightValue::MAGIC_DEFENCE, at(3));
  }
  std::shared_ptr<pb::PBEquipInfo> Equip(int32_t uid) const {
    return uid < 0 ? nullptr : Lookup(bag.allEquipInfo, uid);
  }

  void Equipment() {
    for (int32_t uid : pos.equips()) {
      auto e = Equip(uid);
      auto row = e ? FindRow<ConfigEquipment>(e->bid()) : nullptr;
      if (!row) continue;
      // The base value already covers the first step, so growth counts from attrs(0) minus one.
      // With attrs(0) = 5, health 100 and hpInc 20, the item gives 100 + 20 * 4 = 180.
      const int32_t steps = WrapSub32(e->attrs_size() > 0 ? e->attrs(0) : 0, 1);
      // Keys 1, 3, 4 and 5 take health, attack, physical and magic defence here and for pets; the
      // keys must agree for the sums to meet.
      Const(1, WrapAdd32(row->health, WrapMul32(row->hpInc, steps)));
      Const(3, WrapAdd32(row->attck, WrapMul32(row->atkInc, steps)));
      Const(4, WrapAdd32(row->pDefInit, WrapMul32(row->pDefInc, steps)));
      Const(5, WrapAdd32(row->mDefInit, WrapMul32(row->mDefInc, steps)));
      hero.SaveAttrCount(row->addId, row->addAttr);
    }
  }

  // Slot position -> resonance rate reached by the total gem level.
  static std::map<int32_t, int32_t> ResonanceRates(int64_t total) {
    std::map<int32_t, int32_t> rates;
    MapList<int32_t, RowPtr<ConfigGemResonate>> byLevel;
    for (const auto& [key, row] : Table<ConfigGemResonate>().Data()) byLevel.Add(row->level, row);
    const std::vector<int32_t> levels = byLevel.GetKList();
    RowPtr<ConfigGemResonate> reached;
    for (size_t i = 0; i < levels.size(); ++i) {
      // Picks the highest level not above the total, which relies on ascending levels. With levels
      // 10, 20 and 30, a total of 25 picks 20; a total below 10 picks nothing and the rates stay
      // empty.
      if (levels[i] <= total && (i + 1 == levels.size() || levels[i + 1] > total)) {
        reached = byLevel.Get(levels[i], 0);
        break;
      }
    }
    if (!reached) return rates;
    rates[reached->position] = reached->addPercent;
    // Positions below the reached one take the last row of their group, so reaching position 3
    // also fills 2 and 1 where they have rows.
    for (int32_t p = reached->position - 1; p >= 1; --p) {
      auto group = DataManager::GetgemResonate(p);
      if (!group || group->empty()) continue;
      rates[group->back()->position] = group->back()->addPercent;
    }
    return rates;
  }

  void Gems() {
    // The gems are walked twice: the rates depend on the level total over all the equipment, so no
    // gem can be added before the first pass ends.
    int64_t total = 0;
    for (int32_t uid : pos.equips()) {
      if (uid == -1) continue;
      auto e = Equip(uid);
      if (!e) continue;
      for (int32_t g : e->gems()) {
        if (g == 0) continue;
        if (auto gem = FindRow<ConfigGem>(g)) total = WrapAdd64(total, gem->level);
      }
    }
    const auto rates = ResonanceRates(total);
    for (int32_t uid : pos.equips()) {
      auto e = Equip(uid);
      if (!e) continue;
      for (int i = 0; i < e->gems_size(); ++i) {
        auto gem = e->gems(i) > 0 ? FindRow<ConfigGem>(e->gems(i)) : nullptr;
        if (!gem) continue;
        // Gem slots count from 0, resonance positions from 1.
        auto rate = rates.find(i + 1);
        for (const IntIntTerm& p : gem->attr) {
          int64_t v = p.value;
          // The rate is in ten-thousandths on top of the full value: 200 at rate 1500 gives 200 *
          // 11500 / 10000 = 230. Multiplying first keeps the fraction until the final truncation.
          if (rate != rates.end()) v = DivTrunc64(WrapMul64(v, WrapAdd64(10000, rate->second)), 10000);
          hero.SaveAttrCount(p.key, v);
        }
      }
    }
  }

  void Jewels() {
    for (int32_t uid : pos.jewels()) {
      auto j = uid < 0 ? nullptr : Lookup(bag.allJewelinfodic, uid);
      auto cfg = j ? FindRow<ConfigJewel>(j->bid) : nullptr;
      if (!cfg) continue;
      auto rows = DataManager::getjewelStarUp(cfg->starGroup);
      if (!rows) continue;
      const int32_t star = At(j->attrs, 2, 0);
      RowPtr<ConfigJewelStarUp> r;
      // There is no break, so the last row with a matching star is used; without a match the jewel
      // adds nothing.
      for (const auto& row : *rows) {
        if (row->star == star) r = row;
      }
      if (!r) continue;
      const int32_t level = At(j->attrs, 0, 0);
      Const(1, WrapSub32(WrapAdd32(level, r->health), r->hpInc));
      Const(3, WrapSub32(WrapAdd32(level, r->attck), r->atkInc));
      Const(4, WrapSub32(WrapAdd32(level, r->pDefInit), r->pDefInc));
      Const(231, r->pkAdd);
      Const(232, r->pkDown);
    }
  }

  void SkillTrees() {
    // configHero is dereferenced directly, so the hero must have its table row before the sources
    // run.
    const ConfigHero& cfg = *hero.configHero;
    if (game.heroSkillList && cfg.attack >= 0 && cfg.attack < game.heroSkillList->size()) {
      for (const pb::IntIntEntry& e : game.heroSkillList->Get(cfg.attack).info()) {
        hero.SaveAttrCount(e.key(), e.value());
      }
    }
    if (!game.herospecialSkillList) return;
    for (const pb::PBSpecialSkill& s : *game.herospecialSkillList) {
      // Ids 4 to 7 stand for camps 0 to 3. A value of 150 under id 6 counts as 300 for a hero of
      // camp 2 and as 150 for the others.
      if (s.id() < 4 || s.id() > 7) continue;
      const bool ownCamp = s.id() - 4 == cfg.camp;
      for (const pb::IntIntEntry& e : s.info()) {
        hero.SaveAttrCount(e.key(), ownCamp ? WrapMul32(e.value(), 2) : e.value());
      }
    }
  }

  void Fates() {
    // Must come first: the loop reads the isActive flags from the dictionary this call updates.
    hero.UpdateHeroFateInfo();
    for (const auto& [group, info] : hero.heroFateInfoDic) {
      if (info && info->isActive && info->configFate) Pairs(info->configFate->reward);
    }
  }

  void Fashion(int64_t now) {
    if (!game.player || !game.player->fashions) return;
    for (const pb::IntLongEntry& f : *game.player->fashions) {
      auto row = FindRow<ConfigFashion>(f.key());
      if (!row) continue;
      // An entry whose time lies before now takes the forever pairs; one at or after now takes the
      // limit pairs.
      Pairs(f.value() < now ? row->forever : row->limit);
    }
  }

  void EquipResonance() {
    int32_t stars = 0;
    for (int32_t uid : pos.equips()) {
      if (auto e = Equip(uid)) stars = WrapAdd32(stars, e->attrs_size() > 3 ? e->attrs(3) : 0);
    }
    // With no stars at all nothing is added, even if the table had a row for level 0.
    if (stars == 0) return;
    RowPtr<ConfigEquipResonate> best;
    for (const auto& [key, row] : Table<ConfigEquipResonate>().Data()) {
      // Keeps the highest level not above the star sum, whatever the order of the table.
      if (row->level <= stars && (!best || row->level > best->level)) best = row;
    }
    if (!best) return;
    // These go under the rate ids of the four attributes, not under the attributes themselves.
    hero.SaveAttrCount(FightValue::Rate(FightValue::HEALTH), best->hp);
    hero.SaveAttrCount(FightValue::Rate(FightValue::ATTACK), best->atk);
    hero.SaveAttrCount(FightValue::Rate(FightValue::PHYSIC_DEFENCE), best->pdef);
    hero.SaveAttrCount(FightValue::Rate(FightValue::MAGIC_DEFENCE), best->mdef);
  }

  void Formation() {
    const int32_t score = Getzhenfascore(game);
    const auto& rows = Table<ConfigSpellScore>().Data();
    // Stays at the row count when no row's score is above the player's. Otherwise the first such
    // row ends the range: with scores 100, 200 and 300 for ids 1 to 3, a score of 250 gives n = 2.
    // This needs scores that rise with the ids.
    int64_t n = int64_t(rows.size());
    for (const auto& [key, row] : rows) {
      if (row->score > score) {
        n = int64_t(row->id) - 1;
        break;
      }
    }
    ForIdsUpTo<ConfigSpellScore>(n, [&](const ConfigSpellScore& row) { Quad(row.attr); });
  }

  void Constellation() {
    if (!game.constellation) return;
    const int32_t level = game.constellation->level();
    const int32_t stage = game.constellation->stage();
    // Level 1 at stage 0 is the starting point, with nothing completed yet.
    if (level < 1 || (level == 1 && stage == 0)) return;
    auto countOf = [](int32_t grid) -> int32_t {
      auto rows = DataManager::GetConfigConsStageGrid(grid);
      return rows ? int32_t(rows->size()) : 0;
    };
    // A level counts as completed only once its stage reaches the number of its stage rows: level
    // 3 at stage 2 of 5 gives 2, at stage 5 it gives 3.
    const int64_t completed = stage < countOf(level) ? int64_t(level) - 1 : level;
    int32_t grid = level, at = stage;
    // Stage 0 of a later level means that the last stage reached is the final one of the level
    // before: level 3, stage 0 looks up grid 2 at its row count.
    if (level >= 2 && stage <= 0) {
      grid = level - 1;
      at = countOf(grid);
    }
    auto last = DataManager::GetConfigConsStageByStage(grid, at);
    // Stage rows are added by id up to this one, so their ids must rise from grid to grid. If no
    // row is found, k is 0 and no stage is added.
    const int64_t k = last ? last->id : 0;
    ForIdsUpTo<ConfigConstellation>(completed,
                                    [&](const ConfigConstellation& row) { Pairs(row.addAttrs); });
    ForIdsUpTo<ConfigConsStage>(k, [&](const ConfigConsStage& row) { Quad(row.attr); });
  }

  void Titles(int64_t now, bool lead) {
    auto apply = [&](int32_t tid) {
      auto row = FindRow<ConfigTitle>(tid);
      if (!row) return;
      // Type 1 titles count for lead heroes only, type 2 for every hero; other types add nothing.
      if ((row->attrType == 1 && lead) || row->attrType == 2) Pairs(row->attr);
    };
    if (game.TittleForever) {
      for (int32_t tid : *game.TittleForever) apply(tid);
    }
    if (game.TittleLimit) {
      for (const pb::PBTitleLimit& t : *game.TittleLimit) {
        // A limited title still counts at the exact moment of its end time.
        if (t.time() >= now) apply(t.tid());
      }
    }
  }

  // Adds and rates of a pet's star or awake row; zeros when it has none.
  struct PetStep {
    int32_t hpAdd = 0, hpRate = 0, atkAdd = 0, atkRate = 0, pDefAdd = 0, pDefRate = 0,
            mDefAdd = 0, mDefRate = 0;
    template <class Row>
    static PetStep Of(const RowPtr<Row>& r) {
      if (!r) return {};
      return {r->hpAdd, r->hpRate, r->atkAdd, r->atkRate, r->pDefAdd, r->pDefRate, r->mDefAdd,
              r->mDefRate};
    }
  };

  static int64_t PetValue(int32_t init, int32_t inc, int32_t level, int32_t awakeAdd,
                          int32_t awakeRate, int32_t starAdd, int32_t starRate) {
    const int32_t factor = WrapAdd32(WrapAdd32(1, DivTrunc32(awakeRate, 10000)), DivTrunc32(starRate, 10000));
    // Growth uses the full level here, not level minus one, and the flat adds come after the
    // factor. With both rates 0, init 100, inc 10, level 5 and adds of 20 and 30, the result is
    // 150 + 50 = 200.
    const int32_t v =
        WrapAdd32(WrapAdd32(WrapMul32(WrapAdd32(init, WrapMul32(inc, level)), factor), awakeAdd), starAdd);
    return FloorThroughFloat(v);
  }

  // The collection bonus of all the player's pets: the sums of the score rows reached.
  std::array<int64_t, 4> PetCollectionBonus() const {
    const int32_t total = GetAllPetPackScore(game);
    const int32_t k = GetPetScoreNextlevel(total);
    auto row = FindRow<ConfigPetScoreAttr>(k);
    // Row k counts only if its score has been reached: with k = 4 and a row score of 400, a total
    // of 350 sums rows 1 to 3 and a total of 400 sums rows 1 to 4.
    const int64_t n = row && total < row->score ? int64_t(k) - 1 : k;
    std::array<int64_t, 4> sums{};
    ForIdsUpTo<ConfigPetScoreAttr>(n, [&](const ConfigPetScoreAttr& r) {
      sums[0] = WrapAdd64(sums[0], r.hpAdd);
      sums[1] = WrapAdd64(sums[1], r.atkAdd);
      sums[2] = WrapAdd64(sums[2], r.pDefAdd);
      sums[3] = WrapAdd64(sums[3], r.mDefAdd);
    });
    return sums;
  }

  void Pets() {
    std::optional<std::array<int64_t, 4>> bonus;
    for (int32_t id : pos.pets()) {
      if (id < 0 || !game.petPackInfo) continue;
      auto row = FindRow<ConfigPet>(id);
      auto p = Lookup(game.petPackInfo->pets, id);
      auto base = row ? FindRow<ConfigPetAttr>(row->attrId) : nullptr;
      // Both the player's own pet record and the base attribute row are needed.
      if (!p || !base) continue;
      const int32_t level = At(p->attrs, 0, 0), star = At(p->attrs, 2, 0),
                    awake = At(p->attrs, 3, 0);
      const PetStep s = star != 0 ? PetStep::Of(DataManager::GetPetStar(row->starId, star)) : PetStep{};
      const PetStep a =
          awake != 0 ? PetStep::Of(DataManager::GetPetAwake(row->awakeId, awake)) : PetStep{};
      Const(1, PetValue(base->health, base->hpInc, level, a.hpAdd, a.hpRate, s.hpAdd, s.hpRate));
      Const(3, PetValue(base->attck, base->atkInc, level, a.atkAdd, a.atkRate, s.atkAdd, s.atkRate));
      Const(4, PetValue(base->pDefInit, base->pDefInc, level, a.pDefAdd, a.pDefRate, s.pDefAdd,
                        s.pDefRate));
      Const(5, PetValue(base->mDefInit, base->mDefInc, level, a.mDefAdd, a.mDefRate, s.mDefAdd,
                        s.mDefRate));
      // Worked out at the first pet that passes the checks and reused for the rest. Each such pet
      // adds the same sums, and a team without one gets no collection bonus.
      if (!bonus) bonus = PetCollectionBonus();
      Const(1, (*bonus)[0]);
      Const(3, (*bonus)[1]);
      Const(4, (*bonus)[2]);
      Const(5, (*bonus)[3]);
    }
  }
};

}  // namespace

void HeroInfo::AddAccountSources(const pb::PBPositionInfo& pos) {
  const GameData* game = Database::game.get();
  // Without game data or a bag the hero keeps what it has; the bag is bound as a reference below,
  // so it must exist.
  if (!game || !game->bagInfo) return;
  Sources s{*this, *game, *game->bagInfo, pos};
  // Read once so that fashion and titles are judged against the same moment.
  const int64_t now = SynNowTime();
  const bool lead = CheckHeroIsLead(hid);
  s.Equipment();
  s.Gems();
  s.Jewels();
  s.SkillTrees();
  s.Fates();
  s.Fashion(now);
  s.EquipResonance();
  if (lead) {
    s.Formation();
    s.Constellation();
  }
  s.Titles(now, lead);
  s.Pets();
}

}  // namespace data
