/*
 * Decides which line-up positions show a red point and answers the single checks behind it.
 * TeamRedPoint takes the shown line-up, finds the open positions and asks PositionRed for each,
 * which tries hero, equipment, jewels, runes, free jewel types and pets until one has something to
 * offer. The checks join bag records with config rows and compare costs with the player's
 * balances. Some of them also switch on a stored red point when they succeed, so their order and
 * early exits decide which flags get set.
 */
#include "queries/lineup_red_points.h"

#include <algorithm>
#include <map>

#include "data/data_manager.h"
#include "data/hero_info.h"
#include "data/store.h"
#include "queries/equipment_views.h"
#include "queries/jewel_rune_views.h"
#include "queries/query_support.h"
#include "queries/record_attrs.h"
#include "queries/red_point_keys.h"

namespace queries {

using namespace DataTables;
using data::pb::PBEquipInfo;
using data::pb::PBPositionInfo;

namespace {

// Numbers handed to GateOpen; a check whose gate is closed answers false.
constexpr int32_t kStarUpGate = 6;
constexpr int32_t kJewelLevelGate = 7;
constexpr int32_t kPetGate = 11;
constexpr int32_t kRuneGate = 42;
constexpr int32_t kJewelAwakeGate = 43;
// From this star on, Starup looks up no step row and leaves both prices at 0.
constexpr int32_t kTopEquipStar = 15;

// The line-up the line-up window shows, or nothing when its index is outside the list.
data::TeamInfo* ShownTeam() {
  // The pointer owns nothing, so callers use it at once and do not keep it.
  data::GameData* game = Game();
  if (!game) return nullptr;
  auto team = game->Team(game->CurrentTeamIndex);
  return team && team->list ? team.get() : nullptr;
}

const data::PlayerInfo* Player() {
  data::GameData* game = Game();
  return game ? game->player.get() : nullptr;
}

// The player level reaches the level a ConfigGlobal row names; a missing row opens nothing.
bool LevelReaches(int32_t globalId) {
  int32_t need = 0;
  const data::PlayerInfo* player = Player();
  return player && data::GlobalParam(globalId, need) && player->level >= need;
}

const auto& Equips() { return BagMap(&data::BagInfo::allEquipInfo); }

// An attribute the record does not carry reads as 0.
int32_t EquipAttr(const PBEquipInfo& e, int i) { return e.attrs_size() > i ? e.attrs(i) : 0; }

// An empty cost list counts as covered.
bool ItemsCovered(const std::vector<IntIntTerm>& costs) {
  for (const auto& c : costs)
    if (data::store::GetItemCount(c.key) < c.value) return false;
  return true;
}

// Position n is open when every position before it is and its unlock row (id n + 1) is met.
std::vector<bool> OpenPositions(int count) {
  std::vector<bool> open(size_t(std::max(count, 0)), false);
  const data::PlayerInfo* player = Player();
  if (!player || count < 1) return open;
  // The first position needs no row, only a player.
  open[0] = true;
  for (int n = 1; n < count; ++n) {
    auto row = data::FindRow<ConfigHeroPosDeblock>(n + 1);
    // Leaving the loop keeps all later positions closed. With three positions, failing row 2 gives
    // true, false, false, and row 3 is not looked at.
    if (!row) break;
    // A dungeon or level below 1 in the row sets no condition.
    const bool dungeon = row->cid < 1 || row->cid <= player->CurDungeonID;
    const bool level = row->rid < 1 || row->rid <= player->level;
    if (!dungeon || !level) break;
    open[size_t(n)] = true;
  }
  return open;
}

// The position of the shown line-up holding hero `pid` (the last match), or nothing.
const PBPositionInfo* PositionOf(int32_t pid) {
  data::TeamInfo* team = ShownTeam();
  const PBPositionInfo* found = nullptr;
  if (team)
    for (const auto& pos : *team->list)
      if (pos.hid() == pid) found = &pos;
  return found;
}

// The slot types a position's jewels (or runes) already take, when fewer than `limit` and fewer
// than the slots the player's level opens; nothing when no slot is left for another type.
template <class Record, class Row, class Uids, class TypeOf>
std::optional<std::vector<int32_t>> TakenTypes(const std::map<int32_t, std::shared_ptr<Record>>& bag,
                                              const Uids& uids, size_t limit, int32_t firstGlobal,
                                              int32_t globals, TypeOf typeOf) {
  std::vector<int32_t> types;
  for (int32_t uid : uids) {
    // Empty slots, uids the bag lacks and records without a config row take up no type.
    if (uid < 0) continue;
    auto record = Find(bag, uid);
    auto row = record ? data::FindRow<Row>(record->bid) : nullptr;
    if (row) types.push_back(typeOf(*row));
  }
  if (types.size() >= limit) return std::nullopt;
  // Each global row the player's level reaches opens one slot. With two of four reached, one taken
  // type leaves room, while two taken types answer nothing.
  size_t open = 0;
  for (int32_t k = 0; k < globals; ++k)
    if (LevelReaches(firstGlobal + k)) ++open;
  if (types.size() >= open) return std::nullopt;
  return types;
}

std::optional<std::vector<int32_t>> TakenJewelTypes(int32_t pid) {
  // A hero who is not in the shown line-up counts as wearing nothing, so the answer can be an
  // empty list, which differs from no answer at all. The slots open by rows 3008 to 3011.
  const PBPositionInfo* pos = PositionOf(pid);
  static const google::protobuf::RepeatedField<int32_t> none;
  return TakenTypes<data::Jewelinfo, ConfigJewel>(Jewels(), pos ? pos->jewels() : none, 4, 3008, 4,
                                                  [](const ConfigJewel& r) { return r.type; });
}

std::optional<std::vector<int32_t>> TakenRuneTypes(int32_t pid) {
  // Works as for jewels, with up to eight slots opened by rows 56000 to 56007.
  const PBPositionInfo* pos = PositionOf(pid);
  static const google::protobuf::RepeatedField<int32_t> none;
  return TakenTypes<data::Runeinfo, ConfigRuneInfo>(Runes(), pos ? pos->runes() : none, 8, 56000, 8,
                                                    [](const ConfigRuneInfo& r) { return r.type; });
}

bool Taken(const std::vector<int32_t>& types, int32_t type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// The first free jewel (or rune) whose slot type is not taken and `fits`, as its type.
template <class Record, class Row, class Free, class TypeOf, class Fits>
std::optional<int32_t> FreeType(const std::map<int32_t, std::shared_ptr<Record>>& bag, const std::vector<int32_t>& taken,
                                Free free, TypeOf typeOf, Fits fits) {
  // The bag is walked by ascending key, so the record with the lowest key that passes all tests
  // decides the type.
  for (const auto& [uid, record] : bag) {
    if (!record || !free(*record)) continue;
    auto row = data::FindRow<Row>(record->bid);
    if (row && !Taken(taken, typeOf(*row)) && fits(typeOf(*row))) return typeOf(*row);
  }
  return std::nullopt;
}

// The ways to raise a hero are tried in turn, and the first that is possible ends the search.
bool HeroCanRise(int32_t hid) {
  data::BagInfo* bag = Bag();
  auto hero = bag ? bag->GetHeroInfo(hid) : nullptr;
  return hero && (hero->IsCanLevel() || hero->IsCanAwake() || hero->IsCanStar() || hero->HeroFlyUp());
}

bool EquipmentOffers(const PBPositionInfo& pos) {
  // Worn pieces are asked first whether they can be raised; a negative uid is an empty slot.
  for (int32_t uid : pos.equips())
    if (uid >= 0 && Holds([uid] { return CheckEquipaddlevel(uid) || CheckEquipBreak(uid) || Starup(uid); }))
      return true;
  // Only the first four slots are looked at. The slot number doubles as the equipment index a
  // spare piece must have.
  for (int k = 0; k < 4 && k < pos.equips_size(); ++k)
    if (pos.equips(k) < 0 && CheckteamEquips(k)) return true;
  return false;
}

// Stops at the first jewel with an offer; the check that succeeds has then already set the jewel
// red point.
bool JewelsOffer(const PBPositionInfo& pos) {
  for (int32_t uid : pos.jewels())
    if (uid >= 0 && (CheckJeweladdstar(uid) || CheckJeweladdAwake(uid))) return true;
  return false;
}

bool RunesOffer(const PBPositionInfo& pos) {
  bool any = false;
  // Holds stands to the left of `any`, so each rune is checked even after one has made an offer.
  // With the two swapped, the first hit would skip the rest.
  for (int32_t uid : pos.runes())
    if (uid >= 0)
      any = Holds([uid] { return CheckRuneIsLevel(uid) || CheckRuneIsAwake(uid) || CheckIsRuneStart(uid); }) || any;
  return any;
}

// A slot the record does not list offers nothing, unlike a listed slot with a negative uid. The
// slot number is also the pet type looked for.
bool PetSlotOffers(const PBPositionInfo& pos, int slot) {
  return pos.pets_size() > slot && pos.pets(slot) < 0 && CheckIsPet(slot);
}

// A position without a hero is red at once. The jewel checks, which can set a stored flag, run
// only when neither hero nor equipment has an offer.
bool PositionRed(const PBPositionInfo& pos) {
  if (pos.hid() < 1) return true;
  if (HeroCanRise(pos.hid())) return true;
  if (EquipmentOffers(pos) || JewelsOffer(pos)) return true;
  if (RunesOffer(pos)) return true;
  if (CheckteamJewels(pos.hid())) return true;
  return PetSlotOffers(pos, 0) || PetSlotOffers(pos, 1);
}

}  // namespace

// Gives one flag for each position of the shown line-up, in order, or an empty list when no
// line-up is shown.
std::vector<bool> TeamRedPoint() {
  std::vector<bool> out;
  data::TeamInfo* team = ShownTeam();
  if (!team) return out;
  const auto& list = *team->list;
  const std::vector<bool> open = OpenPositions(list.size());
  out.reserve(size_t(list.size()));
  // The open test comes first, so a closed position is false and none of its checks run.
  for (int i = 0; i < list.size(); ++i) out.push_back(open[size_t(i)] && PositionRed(list.Get(i)));
  return out;
}

// Gives the base ids of the jewels worn at one position. An index outside the line-up gives an
// empty list, and uids the bag lacks are skipped.
std::vector<int32_t> GetTeaminfoHero(int32_t heroindex) {
  std::vector<int32_t> bids;
  data::TeamInfo* team = ShownTeam();
  if (!team || heroindex < 0 || heroindex >= team->list->size()) return bids;
  for (int32_t uid : team->list->Get(heroindex).jewels()) {
    if (uid == -1) continue;
    if (auto jewel = Find(Jewels(), uid)) bids.push_back(jewel->bid);
  }
  return bids;
}

// True when an equipment piece is below its own star limit and the player can pay for the next
// star.
bool Starup(int32_t equipid) {
  auto piece = Find(Equips(), equipid);
  auto row = piece ? data::FindRow<ConfigEquipment>(piece->bid()) : nullptr;
  const data::PlayerInfo* player = Player();
  if (!row || !player) return false;
  const int32_t star = EquipAttr(*piece, 3);
  int32_t money = 0, material = 0;
  if (star < kTopEquipStar) {
    // Step rows are keyed by the star to be reached: a piece at star 4 reads row 5. Only the first
    // cost entry is used, as an amount to compare with balance 17.
    auto step = data::FindRow<ConfigEquipStarUp>(star + 1);
    // Without the step's row its price is unknown: nothing to offer.
    if (!step) return false;
    money = step->money;
    material = step->cost.empty() ? 0 : step->cost[0].value;
  }
  // The row's starUp is the piece's star limit, and 0 means it takes no stars.
  return row->starUp != 0 && GateOpen(kStarUpGate) && star < row->starUp && player->Money(2) >= money &&
         player->Money(17) >= material;
}

// Looks for one piece that is not in use and whose config index matches; pieces without a row are
// passed over.
bool CheckteamEquips(int32_t index) {
  for (const auto& [uid, piece] : Equips()) {
    if (!piece || piece->use_size() > 0) continue;
    auto row = data::FindRow<ConfigEquipment>(piece->bid());
    if (row && row->index == index) return true;
  }
  return false;
}

// False when no slot is left. The optional tells whether a type was found, not its value, so type
// 0 still counts as a find.
bool CheckteamJewels(int32_t pid) {
  auto taken = TakenJewelTypes(pid);
  return taken && FreeType<data::Jewelinfo, ConfigJewel>(
                      Jewels(), *taken, [](const data::Jewelinfo& j) { return !JewelWorn(j); },
                      [](const ConfigJewel& r) { return r.type; }, [](int32_t) { return true; });
}

// Answers the wanted type itself when a jewel not worn has it and the hero can still take it. The
// answer is -1 when no slot is left, the type is taken or no such jewel exists.
int32_t CheckteamJewelsPosition(int32_t pid, int32_t jewelpostype) {
  auto taken = TakenJewelTypes(pid);
  if (!taken) return -1;
  return FreeType<data::Jewelinfo, ConfigJewel>(
             Jewels(), *taken, [](const data::Jewelinfo& j) { return !JewelWorn(j); },
             [](const ConfigJewel& r) { return r.type; }, [&](int32_t t) { return t == jewelpostype; })
      .value_or(-1);
}

// Same contract as CheckteamJewelsPosition, for runes that are not worn.
int32_t CheckteamRunesPosition(int32_t pid, int32_t jewelpostype) {
  auto taken = TakenRuneTypes(pid);
  if (!taken) return -1;
  return FreeType<data::Runeinfo, ConfigRuneInfo>(
             Runes(), *taken, [](const data::Runeinfo& r) { return !RuneWorn(r); },
             [](const ConfigRuneInfo& r) { return r.type; }, [&](int32_t t) { return t == jewelpostype; })
      .value_or(-1);
}

bool CheckIsPet(int32_t type) {
  data::GameData* game = Game();
  if (!game || !GateOpen(kPetGate)) return false;
  for (const auto& [id, pet] : game->petPackInfo->pets) {
    // A pet without a use list counts as free, like one with an empty list.
    if (!pet || (pet->use && !pet->use->empty())) continue;
    auto row = data::FindRow<ConfigPet>(pet->id);
    if (row && row->type == type) return true;
  }
  return false;
}

bool CheckIsRuneStart(int32_t runeId) {
  const data::PlayerInfo* player = Player();
  if (!player || !GateOpen(kRuneGate)) return false;
  auto rune = Find(Runes(), runeId);
  auto info = rune ? data::FindRow<ConfigRuneInfo>(rune->bid) : nullptr;
  auto steps = info ? data::DataManager::GetRuneStar(info->starGroupID) : nullptr;
  // An empty group or a null step ends the check here, so `back()` and the loop below can
  // dereference without tests.
  if (!steps || steps->empty() || std::any_of(steps->begin(), steps->end(), [](const auto& s) { return !s; }))
    return false;
  int64_t materials = 0;
  for (const auto& [uid, r] : Runes())
    if (r && r->bid == rune->bid && AttrOf(*r, 3) == 0 && BaseRune(*r)) ++materials;
  const int32_t star = RuneStar(*rune);
  const int32_t level = RuneLevel(*rune);
  if (star >= steps->back()->level) return false;
  // Unstarred: the first step the rune's level reaches; else the step after the current star.
  data::RowPtr<ConfigRuneStar> target;
  for (size_t i = 0; i < steps->size() && !target; ++i) {
    const auto& step = (*steps)[i];
    if (star == 0 && step->level <= level) target = step;
    // The step of the current star ends the search: when no step follows it, or the rune's level
    // does not reach the one that does, there is no target.
    if (star != 0 && step->level == star) {
      if (i + 1 < steps->size() && (*steps)[i + 1]->level <= level) target = (*steps)[i + 1];
      break;
    }
  }
  if (!target) return false;
  if (player->Money(2) < target->costCoin || materials < target->costCards) return false;
  return ItemsCovered(target->cost);
}

// Answers whether a worn jewel below the player's level can pay for its current level from balance
// 20. Success also sets the jewel red point, while a false answer leaves that flag as it was.
bool CheckJeweladdstar(int32_t jewelid) {
  const data::PlayerInfo* player = Player();
  if (!player || !GateOpen(kJewelLevelGate)) return false;
  auto jewel = Find(Jewels(), jewelid);
  if (!jewel || !JewelWorn(*jewel)) return false;
  const int32_t level = JewelLevel(*jewel);
  if (level >= player->level) return false;
  auto info = data::FindRow<ConfigJewel>(jewel->bid);
  auto cost = data::FindRow<ConfigJewelLevelUp>(level);
  // Costs are listed by quality from 1, so quality 2 reads index 1; this test keeps the index
  // inside the list.
  if (!info || !cost || info->quality < 1 || size_t(info->quality) > cost->exp.size()) return false;
  if (player->Money(20) < cost->exp[size_t(info->quality - 1)]) return false;
  SetRed(red::kJewels, true);
  return true;
}

bool CheckJeweladdAwake(int32_t jewelid) {
  const data::PlayerInfo* player = Player();
  if (!player || !GateOpen(kJewelAwakeGate)) return false;
  auto jewel = Find(Jewels(), jewelid);
  if (!jewel || !JewelWorn(*jewel)) return false;
  auto info = data::FindRow<ConfigJewel>(jewel->bid);
  if (!info) return false;
  data::RowPtr<ConfigJewelQuality> quality;
  // The limit is looked up by the quality field and not by the table key, so the rows are scanned
  // and the first match is used.
  for (const auto& [key, row] : data::Table<ConfigJewelQuality>().Data())
    if (row && row->quality == info->quality) {
      quality = row;
      break;
    }
  const int32_t awake = JewelStar(*jewel);
  if (!quality || awake >= quality->awakeMax) return false;
  data::RowPtr<ConfigJewelStarUp> step;
  if (auto steps = data::DataManager::getjewelStarUp(info->starGroup))
    for (const auto& s : *steps)
      if (s && s->star == awake) {
        step = s;
        break;
      }
  if (!step || JewelLevel(*jewel) < step->limitLv) return false;
  // Costs are added up per item before the store is asked: two entries of 3 and 4 for one item
  // need 7, which a separate test of each would miss.
  std::map<int32_t, int64_t> need;
  for (const auto& c : step->cos) need[c.key] += c.value;
  for (const auto& [item, count] : need)
    if (data::store::GetItemCount(item) < count) return false;
  // Counts spare copies of the same base id: not this jewel, not worn, level 1 and without a star.
  // Counting stops once enough are found, as only reaching cosSelf matters.
  int32_t materials = 0;
  for (const auto& [uid, j] : Jewels()) {
    if (materials >= step->cosSelf) break;
    if (j && j->uid != jewel->uid && j->bid == jewel->bid && JewelLevel(*j) == 1 && AttrOf(*j, 3) == 0 &&
        JewelStar(*j) == 0 && !JewelWorn(*j))
      ++materials;
  }
  if (materials < step->cosSelf || player->Money(2) < step->costCoin) return false;
  // Set only after every cost is covered; the exits above do not touch the flag.
  SetRed(red::kJewels, true);
  return true;
}

int32_t Getequipgemhold(int32_t level) {
  // Tried from the highest hole down, so the first row met gives the count. If row 9004 asks for
  // level 40 and row 9003 for 30, level 35 fails the first and answers 3.
  for (int32_t holes = 5; holes >= 1; --holes) {
    int32_t need = 0;
    if (data::GlobalParam(9000 + holes, need) && level >= need) return holes;
  }
  return 0;
}

// True when the piece has an open hole without a gem and the bag lists a gem made for its
// equipment index.
bool CheckEquipPutGem(int32_t equipuid) {
  auto piece = Find(Equips(), equipuid);
  auto row = piece ? data::FindRow<ConfigEquipment>(piece->bid()) : nullptr;
  if (!row) return false;
  const int32_t holes = Getequipgemhold(EquipAttr(*piece, 0));
  bool emptyHole = false;
  // An open hole the record does not list holds nothing.
  for (int i = 0; i < holes && !emptyHole; ++i) emptyHole = i >= piece->gems_size() || piece->gems(i) <= 0;
  if (!emptyHole) return false;
  for (const auto& [id, gem] : BagMap(&data::BagInfo::allGemInfo)) {
    auto g = gem ? data::FindRow<ConfigGem>(gem->bid()) : nullptr;
    if (g && g->inEquip == row->index) return true;
  }
  return false;
}

// Checks the worn equipment of team 0, whichever line-up is shown. Unlike the jewel checks it
// writes its flag both ways, so a run without a find clears the gem red point.
bool CheckteamEquipsPutGem() {
  data::GameData* game = Game();
  auto team = game ? game->Team(0) : nullptr;
  bool red = false;
  if (team && team->list)
    for (const auto& pos : *team->list) {
      for (int32_t uid : pos.equips())
        if (uid >= 0 && CheckEquipPutGem(uid)) {
          red = true;
          break;
        }
      // The inner break leaves only the equipment loop; this one ends the walk over the positions.
      if (red) break;
    }
  SetRed(red::kGemInlay, red);
  return red;
}

}  // namespace queries
