// The hero's own growth: base values, awake rates, flat growth and PK values from its tables at
// a chosen level, awake, star and fly-up, and the 22 outputs built from the working maps.
#include <array>

#include "config/fight_value.h"
#include "engine/fixed_math.h"
#include "data/attribute_columns.h"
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

// Uses find rather than operator[], so reading a missing key gives 0 without adding it to the map.
int64_t Read(const HeroInfo::AttrMap& map, int32_t key) {
  auto it = map.find(key);
  return it == map.end() ? 0 : it->second;
}

void AddTo(HeroInfo::AttrMap& map, int32_t key, int64_t value) {
  auto [it, inserted] = map.emplace(key, value);
  if (!inserted) it->second = WrapAdd64(it->second, value);
}

// One of life, attack and the two defences: its columns in the growth, awake and star rows.
struct GrowthColumns {
  // The key under which this attribute is kept in the working maps.
  int32_t id;
  // The value at level 1.
  int32_t ConfigHeroAttr::*init;
  // Gained per level above 1.
  int32_t ConfigHeroAttr::*inc;
  // Added after the star rate, so stars do not scale it.
  int32_t ConfigHeroAttr::*add;
  int32_t ConfigHeroAwake::*awakeAdd;
  // Goes to percentattrs and is applied in BuildOutput, unlike starRate, which already scales the
  // base value.
  int32_t ConfigHeroAwake::*awakeRate;
  int32_t ConfigHeroStar::*starRate;
  // Goes to constantattrs, outside both rates.
  int32_t ConfigHeroStar::*starAdd;
  int32_t ConfigHeroFlyUp::*fly;
};

// The entries follow the field order of GrowthColumns. Several neighbouring columns have the same
// pointer type, so a swapped pair would still compile and give wrong numbers.
const std::array<GrowthColumns, 4> kGrowth{{
    {FightValue::HEALTH, &ConfigHeroAttr::health, &ConfigHeroAttr::hpInc, &ConfigHeroAttr::hpAdd,
     &ConfigHeroAwake::hpAdd, &ConfigHeroAwake::hpRate, &ConfigHeroStar::hpRate,
     &ConfigHeroStar::hpAdd, &ConfigHeroFlyUp::hp},
    {FightValue::ATTACK, &ConfigHeroAttr::attck, &ConfigHeroAttr::atkInc, &ConfigHeroAttr::atkAdd,
     &ConfigHeroAwake::atkAdd, &ConfigHeroAwake::atkRate, &ConfigHeroStar::atkRate,
     &ConfigHeroStar::atkAdd, &ConfigHeroFlyUp::atk},
    {FightValue::PHYSIC_DEFENCE, &ConfigHeroAttr::pDefInit, &ConfigHeroAttr::pDefInc, &ConfigHeroAttr::pDefAdd,
     &ConfigHeroAwake::pDefAdd, &ConfigHeroAwake::pDefRate, &ConfigHeroStar::pDefRate,
     &ConfigHeroStar::pDefAdd, &ConfigHeroFlyUp::pdef},
    {FightValue::MAGIC_DEFENCE, &ConfigHeroAttr::mDefInit, &ConfigHeroAttr::mDefInc, &ConfigHeroAttr::mDefAdd,
     &ConfigHeroAwake::mDefAdd, &ConfigHeroAwake::mDefRate, &ConfigHeroStar::mDefRate,
     &ConfigHeroStar::mDefAdd, &ConfigHeroFlyUp::mdef},
}};

// Rows of a group whose step column is at most `upTo`.
template <class Row>
std::vector<RowPtr<Row>> Reached(const std::shared_ptr<std::vector<RowPtr<Row>>>& group,
                                 int32_t Row::*step, int32_t upTo) {
  // Growth rows hold increments, so a hero at step 3 needs the rows of steps up to 3 and not just
  // the third; a missing group counts as no rows.
  std::vector<RowPtr<Row>> out;
  if (!group) return out;
  for (const auto& row : *group) {
    if (row.get()->*step <= upTo) out.push_back(row);
  }
  return out;
}

template <class Row>
int64_t Sum(const std::vector<RowPtr<Row>>& rows, int32_t Row::*column) {
  int64_t sum = 0;
  for (const auto& row : rows) sum = WrapAdd64(sum, row.get()->*column);
  return sum;
}

// A hero row naming no attribute row computes from zeros.
const ConfigHeroAttr& AttrRowOf(const ConfigHero& hero) {
  // Static, because the function returns a reference that has to outlive the call.
  static const ConfigHeroAttr kEmpty{};
  auto row = FindRow<ConfigHeroAttr>(hero.attrId);
  return row ? *row : kEmpty;
}

}  // namespace

// Sorts a value into one of the three maps by its key range: below Rate(0) base, from there to
// below Added(0) percent, the rest constant. Negative keys are dropped, and repeated keys add up.
void HeroInfo::SaveAttrCount(int32_t key, int64_t value) {
  if (key < 0) return;
  AttrMap& map = key < FightValue::Rate(0) ? baseattrs : (key < FightValue::Added(0) ? percentattrs : constantattrs);
  AddTo(map, key, value);
}

// Adds to baseattrs without clearing it, so ComputeOwnGrowth empties the maps first. configHero
// must be set, as it is dereferenced unchecked.
void HeroInfo::Calculatebaseattrs(int32_t level, int32_t awake, int32_t star, int32_t flyup) {
  const ConfigHeroAttr& base = AttrRowOf(*configHero);
  auto fly = flyup != 0 ? FindRow<ConfigHeroFlyUp>(flyup) : nullptr;
  const auto awakeRows = Reached(DataManager::GetHeroAwake(configHero->awakeId),
                                 &ConfigHeroAwake::awake, awake);
  const auto starRows =
      Reached(DataManager::GetHerostar(configHero->starId), &ConfigHeroStar::level, star);
  for (const GrowthColumns& c : kGrowth) {
    // Level 1 gives the plain starting value: with init 1000 and inc 100, level 11 gives 1000 +
    // 100 * 10 = 2000.
    const int32_t b = WrapAdd32(base.*c.init, WrapMul32(base.*c.inc, WrapSub32(level, 1)));
    const int64_t flyValue = fly ? fly.get()->*c.fly : 0;
    const int64_t grown = WrapAdd64(WrapAdd64(b, Sum(awakeRows, c.awakeAdd)), flyValue);
    // Rates are in ten-thousandths. A grown value of 2500 with star rates summing to 2000 gives
    // 2500 * 12000 / 10000 = 3000, and an add of 50 makes it 3050. Multiplying before dividing
    // keeps the fraction until the end.
    const int64_t value = WrapAdd64(
        DivTrunc64(WrapMul64(grown, WrapAdd64(10000, Sum(starRows, c.starRate))), 10000), base.*c.add);
    AddTo(baseattrs, c.id, value);
  }
  // Read gives 0 for an absent key anyway; this makes the shared defence key present in the map
  // itself.
  AddTo(baseattrs, FightValue::DEFENCE, 0);
  // The remaining columns come straight from the attribute row, whatever the level, awake, star or
  // fly-up.
  for (size_t k = kHeroGrowingColumns; k < std::size(kHeroAttrColumns); ++k) {
    AddTo(baseattrs, kHeroAttrColumns[k].id, base.*kHeroAttrColumns[k].column);
  }
}

void HeroInfo::Calculatepercentattrs(int32_t awake) {
  const auto awakeRows = Reached(DataManager::GetHeroAwake(configHero->awakeId),
                                 &ConfigHeroAwake::awake, awake);
  for (const GrowthColumns& c : kGrowth) AddTo(percentattrs, FightValue::Rate(c.id), Sum(awakeRows, c.awakeRate));
  AddTo(percentattrs, FightValue::Rate(FightValue::DEFENCE), 0);
}

void HeroInfo::Calculateconstantattrs(int32_t awake, int32_t star, int32_t flyup) {
  if (flyup != 0) {
    if (auto fly = FindRow<ConfigHeroFlyUp>(flyup)) {
      int32_t stages = 0;
      GlobalParam(54004, stages);
      // Stage ids start at group * 1000 + flytype * 100 + 1 and lie 6 apart. For group 1, type 0
      // and three stages they are 1001, 1007 and 1013; a hero at 1008 gets the skills of the first
      // two, since 1013 lies beyond it.
      const int64_t first = int64_t(fly->group) * 1000 + int64_t(fly->flytype) * 100 + 1;
      for (int32_t i = 0; i < stages; ++i) {
        const int64_t id = first + 6 * int64_t(i);
        if (id > flyup) break;
        auto stage = FindRow<ConfigHeroFlyUp>(int32_t(id));
        auto skill = stage ? FindRow<ConfigHeroFlyUpSkill>(stage->skill) : nullptr;
        // A stage without a skill row is passed over, and later stages still count.
        if (!skill) continue;
        for (const IntIntTerm& pair : skill->addValue) {
          // The key picks the map, so a fly-up skill can also raise base values and rates here.
          if (pair.key >= 1) SaveAttrCount(pair.key, pair.value);
        }
      }
    }
  }
  const auto awakeRows = Reached(DataManager::GetHeroAwake(configHero->awakeId),
                                 &ConfigHeroAwake::awake, awake);
  // Stored under the row's own id, without the sorting that SaveAttrCount does.
  for (const auto& row : awakeRows) AddTo(constantattrs, row->addAttrId, row->addAttrNum);
  const auto starRows =
      Reached(DataManager::GetHerostar(configHero->starId), &ConfigHeroStar::level, star);
  for (const GrowthColumns& c : kGrowth) AddTo(constantattrs, c.id, Sum(starRows, c.starAdd));
  // emplace keeps an amount that a fly-up skill has already put under this key.
  constantattrs.emplace(FightValue::Added(FightValue::DEFENCE), 0);
}

void HeroInfo::CalculatePKAttr(int32_t star) {
  // The quality of the player's own hero, not of this one.
  int32_t quality = 0;
  if (const GameData* game = Database::game.get()) {
    if (auto lead = FindRow<ConfigHero>(game->heroId)) quality = lead->quality;
  }
  // The row id is 100 * quality + star, so quality 3 with 5 stars reads row 305; without a session
  // or lead hero row the quality is 0.
  auto row = FindRow<ConfigPKAttr>(WrapAdd32(star, WrapMul32(100, quality)));
  if (!row) return;
  AddTo(baseattrs, FightValue::PK_DAMAGE_INCREASE, row->dmgInc);
  AddTo(baseattrs, FightValue::PK_DAMAGE_REDUCE, row->dmgDown);
}

// The maps are cleared first because the steps below add to what they find; without that, a second
// call would double the sums.
void HeroInfo::ComputeOwnGrowth(int32_t level, int32_t awake, int32_t star, int32_t flyup) {
  baseattrs.clear();
  percentattrs.clear();
  constantattrs.clear();
  Calculatebaseattrs(level, awake, star, flyup);
  Calculatepercentattrs(awake);
  Calculateconstantattrs(awake, star, flyup);
  CalculatePKAttr(star);
}

HeroInfo::AttrMap HeroInfo::BuildOutput(bool fairPvp) const {
  AttrMap out;
  for (int32_t k : kHeroOutputIds) {
    int64_t v = 0;
    // Selects the flat entry for life, attack and the two defences: fair PvP reads the Added key,
    // the normal output the plain one, where star flat growth is kept.
    const int32_t flatKey = fairPvp ? FightValue::Added(k) : k;
    if (k == FightValue::HEALTH || k == FightValue::ATTACK) {
      // A base of 3050 with a rate of 1500 gives 3050 * 11500 / 10000 = 3507 after truncation, and
      // a flat 100 makes 3607.
      v = WrapAdd64(DivTrunc64(WrapMul64(Read(baseattrs, k), WrapAdd64(10000, Read(percentattrs, FightValue::Rate(k)))), 10000),
                Read(constantattrs, flatKey));
    } else if (k == FightValue::PHYSIC_DEFENCE || k == FightValue::MAGIC_DEFENCE) {
      // The shared defence counts in full toward both physical and magic defence, in base, rate
      // and flat amount.
      const int64_t base = WrapAdd64(Read(baseattrs, k), Read(baseattrs, FightValue::DEFENCE));
      const int64_t rate =
          WrapAdd64(WrapAdd64(10000, Read(percentattrs, FightValue::Rate(k))), Read(percentattrs, FightValue::Rate(FightValue::DEFENCE)));
      v = WrapAdd64(WrapAdd64(DivTrunc64(WrapMul64(base, rate), 10000), Read(constantattrs, flatKey)),
                Read(constantattrs, FightValue::Added(FightValue::DEFENCE)));
    } else {
      // The other outputs take no rate and are stored in hundredths: 250 + 49 gives 2, as the
      // division truncates.
      v = DivTrunc64(WrapAdd64(Read(baseattrs, k), Read(constantattrs, FightValue::Added(k))), 100);
    }
    out.emplace(k, v);
  }
  return out;
}

// Overwrites the hero's working maps, so they describe the level, awake, star and fly-up asked
// for, which may differ from the hero's own.
HeroInfo::AttrMap HeroInfo::GetHeroAttrs(int32_t level, int32_t awake, int32_t star,
                                         int32_t flyup) {
  ComputeOwnGrowth(level, awake, star, flyup);
  if (const GameData* game = Database::game.get()) {
    // Comes after the hero's own growth, whose clearing would wipe these sums; a hero that
    // IsTeamhero does not find gets none.
    if (auto pos = IsTeamhero(*game, hid)) AddAccountSources(*pos);
  }
  return BuildOutput(false);
}

// Leaves the account's sources out, so the result rests on the hero's growth and the lead hero's
// quality; it overwrites the working maps too.
HeroInfo::AttrMap HeroInfo::GetFairPvpHeroAttrs(int32_t level, int32_t awake, int32_t star,
                                                int32_t flyup) {
  ComputeOwnGrowth(level, awake, star, flyup);
  return BuildOutput(true);
}

}  // namespace data
