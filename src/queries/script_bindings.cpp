// Results other than numbers and booleans reach the scripts as new tables made at each call:
// lists as arrays of the live records, a record as a table of its fields; the results that are
// lists themselves, and the list members of records, are list objects. A lookup that finds
// nothing answers nil.
#include "queries/script_bindings.h"

#include "data/database.h"
#include "queries/item_views.h"
#include "queries/jewel_decompose.h"
#include "data/data_manager.h"
#include "data/store_access.h"
#include "queries/choice_lists.h"
#include "queries/equipment_views.h"
#include "queries/event_book.h"
#include "queries/formation_views.h"
#include "queries/gem_views.h"
#include "queries/hero_decompose.h"
#include "queries/hero_views.h"
#include "queries/pet_rune_views.h"
#include "queries/pet_team.h"
#include "queries/jewel_rune_views.h"
#include "queries/prices.h"
#include "queries/query_support.h"
#include "queries/rewards_ranking.h"
#include "queries/activity_red_points.h"
#include "queries/feature_red_points.h"
#include "queries/lineup_red_points.h"
#include "queries/red_point_keys.h"
#include "queries/shortage_prompts.h"
#include "script/class.h"
#include "script/forms.h"
#include "script/to_table.h"

#include <deque>

namespace queries {

namespace {

// A new empty script table, for the views whose keys are set one by one.
script::Table NewTable(lua_State* L) {
  // lua_createtable pushes the new table with no array slots and room for 4 named ones, which is a
  // size hint and not a limit. Ref::Pop then takes it off the stack, so the table lives on through
  // the reference.
  lua_createtable(L, 0, 4);
  return script::Table(script::Ref::Pop(L));
}

// A record's table, or nil for nothing.
template <class T>
script::Table TableOrNil(lua_State* L, const std::shared_ptr<T>& record) {
  // An empty script::Table is what reaches the script as nil, so a missing record has to be caught
  // here, before ToTable would be given a null pointer.
  return record ? script::ToTable(L, record) : script::Table{};
}

// Sets the pattern the other Register functions repeat: each opens the class under the same name
// "Database" and chains its queries onto it. A query with a plain result can be bound by its
// address; one that returns records is wrapped in a lambda that takes the lua_State, which the
// script does not pass, followed by the script's own arguments.
void RegisterItemViews() {
  using Item = data::pb::PBItemInfo;
  script::Class<Database>("Database")
      .static_method("SortProp",
                     [](const std::shared_ptr<Item>& x, const std::shared_ptr<Item>& y) {
                       // SortProp takes references, so both pointers must be set before they are
                       // dereferenced below. A missing prop ends the call with a QueryError.
                       if (!x || !y) throw QueryError("SortProp needs two props");
                       return SortProp(*x, *y);
                     })
      .static_method("GetAllItemInfoTable",
                     [](lua_State* L) { return script::ToTable(L, GetAllItemInfoTable()); })
      .static_method("GetPackAllItemInfoTable",
                     [](lua_State* L) { return script::ToTable(L, GetPackAllItemInfoTable()); })
      .static_method("GetItemInfoByID",
                     [](lua_State* L, int32_t id) { return script::ToTable(L, GetItemInfoByID(id)); })
      .static_method("GetItemInfoTable",
                     [](lua_State* L, int32_t id) { return TableOrNil(L, GetItemInfoTable(id)); })
      .static_method("GetEquipInfoByID", &GetEquipInfoByID);
}

// Turns a comparator on references into one on shared_ptr, the form in which scripts hold records.
// Cmp is a template argument and not a parameter, so each use, such as Compare<data::Jewelinfo,
// &SortJewes>, is a function of its own whose address can be registered. The result of Cmp comes
// back unchanged, so its sign convention applies.
template <class T, int (*Cmp)(const T&, const T&)>
int Compare(const std::shared_ptr<T>& x, const std::shared_ptr<T>& y) {
  if (!x || !y) throw QueryError("a comparator needs two records");
  return Cmp(*x, *y);
}

// Binds the jewel queries first and the rune queries after them, many in matching pairs such as
// GetpackJewels and GetpackRunes. Single-record queries such as GetTeamJewel can answer nil
// through TableOrNil. The script names, unusual spellings like SortJewes included, are what
// scripts call, so changing one breaks its callers.
void RegisterJewelRuneViews() {
  script::Class<Database>("Database")
      .static_method("SortJewes", &Compare<data::Jewelinfo, &SortJewes>)
      .static_method("SortRunes", &Compare<data::Runeinfo, &SortRunes>)
      .static_method("GetAllJewelInfoTabel",
                     [](lua_State* L) { return script::ToTable(L, GetAllJewelInfoTabel()); })
      .static_method("GetpackJewels", [](lua_State* L) { return script::ToTable(L, GetpackJewels()); })
      .static_method("GetTeamJewel", [](lua_State* L, int32_t uid) { return TableOrNil(L, GetTeamJewel(uid)); })
      .static_method("GetPlayerJewelinfo",
                     [](lua_State* L, int32_t bid) { return TableOrNil(L, GetPlayerJewelinfo(bid)); })
      .static_method("GetAllTeamJewel", [](lua_State* L) { return script::ToTable(L, GetAllTeamJewel()); })
      .static_method("GetJewelUpstarChoosetab",
                     [](lua_State* L, int32_t target, int32_t typenum) {
                       return script::ToTable(L, GetJewelUpstarChoosetab(target, typenum));
                     })
      .static_method("GetJewelBagAllInfo", [](lua_State* L) { return script::ToTable(L, GetJewelBagAllInfo()); })
      .static_method("GetJewelBagAllResolveInfo",
                     [](lua_State* L) { return script::ToTable(L, GetJewelBagAllResolveInfo()); })
      .static_method("GetBagAllJewel",
                     [](lua_State* L, int32_t id, int32_t count) {
                       // count chooses the kind of result, not just its size: 0 gives jewel
                       // records for this id, and any other number gives uids. A script that calls
                       // with (id, 0) reads record fields, while one that calls with (id, 3) gets
                       // uids, with 3 passed on as the count.
                       return count == 0 ? script::ToTable(L, GetBagAllJewelRecords(id))
                                         : script::ToTable(L, GetBagAllJewelUids(id, count));
                     })
      .static_method("GetJewelInfoTable",
                     [](lua_State* L, int32_t id) { return script::ToTable(L, GetJewelInfoTable(id)); })
      .static_method("IsHaveJew", &IsHaveJew)
      .static_method("GetJewelskilllevel", &GetJewelskilllevel)
      .static_method("GetJewelUpstarinfo",
                     [](lua_State* L, int32_t group, int32_t star) {
                       return TableOrNil(L, GetJewelUpstarinfo(group, star));
                     })
      .static_method("GetJewelUpstarGroup",
                     [](lua_State* L, int32_t group) { return script::ToTable(L, GetJewelUpstarGroup(group)); })
      .static_method("GetSetshowJewel", &GetSetshowJewel)
      .static_method("GetAllRuneInfoTabel", [](lua_State* L) { return script::ToTable(L, GetAllRuneInfoTabel()); })
      .static_method("GetpackRunes", [](lua_State* L) { return script::ToTable(L, GetpackRunes()); })
      .static_method("GetTeamRune", [](lua_State* L, int32_t uid) { return TableOrNil(L, GetTeamRune(uid)); })
      .static_method("GetAllTeamRunes", [](lua_State* L) { return script::ToTable(L, GetAllTeamRunes()); })
      .static_method("GetAllTeamRune", [](lua_State* L) { return script::ToTable(L, GetAllTeamRune()); })
      .static_method("GetRuneBagAllInfo", [](lua_State* L) { return script::ToTable(L, GetRuneBagAllInfo()); })
      .static_method("GetRuneBagCanDecomposeInfo",
                     [](lua_State* L) { return script::ToTable(L, GetRuneBagCanDecomposeInfo()); })
      .static_method("GetRunenum",
                     [](lua_State* L, int32_t id, int32_t uid) { return script::ToTable(L, GetRunenum(id, uid)); })
      .static_method("GetRuneOnlynum",
                     [](lua_State* L, int32_t id, int32_t uid) { return script::ToTable(L, GetRuneOnlynum(id, uid)); })
      .static_method("GetallBaseOnlyRune", [](lua_State* L) { return script::ToTable(L, GetallBaseOnlyRune()); })
      .static_method("GetRuneInfoTable",
                     [](lua_State* L, int32_t id) { return script::ToTable(L, GetRuneInfoTable(id)); })
      .static_method("IsHaveRune", &IsHaveRune)
      .static_method("GetSetshowRune", &GetSetshowRune)
      .static_method("CheckRuneIsLevel", &CheckRuneIsLevel)
      .static_method("CheckRuneIsAwake", &CheckRuneIsAwake);
}

// GetAllTeamEquip is bound twice, without an argument and with an index, and the lambdas separate
// the two C++ overloads: each body calls the one it means. GetAllTeamInfoEquip is wrapped too but
// returns its result without ToTable, so the script gets what the query returns and not a table
// built from it.
void RegisterEquipmentViews() {
  using Equip = data::pb::PBEquipInfo;
  script::Class<Database>("Database")
      .static_method("SortEquips", &Compare<Equip, &SortEquips>)
      .static_method("GetAllEquipInfoTable", [](lua_State* L) { return script::ToTable(L, GetAllEquipInfoTable()); })
      .static_method("GetEquipInfoTable",
                     [](lua_State* L, int32_t id) { return script::ToTable(L, GetEquipInfoTable(id)); })
      .static_method("IsHaveEquip", &IsHaveEquip)
      .static_method("GetAllTeamEquip", [](lua_State* L) { return script::ToTable(L, GetAllTeamEquip()); })
      .static_method("GetAllTeamEquip",
                     [](lua_State* L, int32_t index) { return script::ToTable(L, GetAllTeamEquip(index)); })
      .static_method("GetAllTeamInfoEquip", [](int32_t index) { return GetAllTeamInfoEquip(index); })
      .static_method("GetTeamEquip", [](lua_State* L, int32_t uid) { return TableOrNil(L, GetTeamEquip(uid)); })
      .static_method("CheckTeamEquip", &CheckTeamEquip)
      .static_method("GetGuildMissionEquip",
                     [](lua_State* L, int32_t index) { return script::ToTable(L, GetGuildMissionEquip(index)); })
      .static_method("CheckShortcutEquip", &CheckShortcutEquip)
      .static_method("CheckEquipaddlevel", &CheckEquipaddlevel)
      .static_method("CheckEquipBreak", &CheckEquipBreak)
      .static_method("GetAllGemInfoTable", [](lua_State* L) { return script::ToTable(L, GetAllGemInfoTable()); })
      .static_method("GetGemInfoTabel", [](lua_State* L, int32_t id) { return TableOrNil(L, GetGemInfoTabel(id)); })
      .static_method("GetGeminfoattype", [](lua_State* L, int32_t type, int32_t level) {
        return script::ToTable(L, GetGeminfoattype(type, level));
      });
}

// GetCoinCost has a two-argument and a one-argument overload under one script name. Its bare
// address would be ambiguous, so each static_cast names the exact signature to take; a signature
// changed in C++ has to be changed here as well, or the line stops compiling.
void RegisterPrices() {
  script::Class<Database>("Database")
      .static_method("GetCoinCost", static_cast<int32_t (*)(int32_t, int32_t)>(&GetCoinCost))
      .static_method("GetCoinCost", static_cast<int32_t (*)(int32_t)>(&GetCoinCost))
      .static_method("GetIncPrice",
                     [](lua_State* L, int32_t group, int32_t times) { return TableOrNil(L, GetIncPrice(group, times)); })
      .static_method("GetBuyGoodsMax",
                     [](lua_State* L, int32_t goods, int32_t bought, int32_t count, int32_t coin) {
                       // The four arguments share one type, so the compiler would not notice a
                       // swap; the order goods, bought, count, coin has to match the query.
                       return script::ToTable(L, GetBuyGoodsMax(goods, bought, count, coin));
                     })
      .static_method("GetAllVIMTIME", &GetAllVIMTIME)
      .static_method("GetAllVITTIME", &GetAllVITTIME)
      .static_method("SetRedbool", &SetRedbool)
      .static_method("GetRedbool", &GetRedbool);
}

// Gives scripts heroes, teams and hero skills with different degrees of sharing. Some results are
// tables built for the call, while GetBagHeroInfoByType and GetTeamInfo hand over the stored
// lists. GetBagHeroInfoQuilty puts its result in a new vector behind a shared_ptr, so that the
// script receives a list object.
void RegisterHeroViews() {
  // Shared by the two fate bindings below. It returns a copy of the shared_ptr, since a deduced
  // return type drops the reference, and both bindings capture it by value, so they keep working
  // after RegisterHeroViews has returned.
  auto fates = [](int32_t hid) {
    data::BagInfo* bag = Bag();
    // Without a bag the dictionary pointer is null; forming the address of a member through a null
    // bag would be undefined.
    const auto& hero = Require(bag ? &bag->heroInfoDic : nullptr, hid, "hero");
    // Runs before heroFateInfoDic is read, so that scripts get the entries as of this call. A fate
    // query is therefore not a pure read of the hero.
    hero->UpdateHeroFateInfo();
    return hero;
  };
  script::Class<Database>("Database")
      .static_method("GetHeroInfo", &GetHeroInfo)
      .static_method("GetHeroStar", &GetHeroStar)
      .static_method("GetHeroInfoTable",
                     [](lua_State* L, int32_t hid) {
                       data::BagInfo* bag = Bag();
                       return bag ? bag->GetHeroLuaTable(L, hid) : script::Table{};
                     })
      .static_method("GetHeroFateInfo",
                     [fates](lua_State* L, int32_t hid) { return script::ToDict(L, fates(hid)->heroFateInfoDic); })
      .static_method("GetHeroFataInfoatt",
                     [fates](lua_State* L, int32_t hid) {
                       // Keeps just the fates and drops their group keys, so the script gets an
                       // array in the dictionary's iteration order. To find a fate by its group, a
                       // script uses GetHeroFateInfo, which keeps the keys through ToDict.
                       std::vector<std::shared_ptr<data::HeroFateInfo>> list;
                       for (const auto& [group, fate] : fates(hid)->heroFateInfoDic) list.push_back(fate);
                       return script::ToTable(L, list);
                     })
      .static_method("GetAllHeroInfoTable",
                     [](lua_State* L) {
                       data::BagInfo* bag = Bag();
                       // With a bag the result is keyed like heroInfoDic, by hero id; without one
                       // it is an empty array and not nil, so a script can loop over it without a
                       // check. The element type int has no effect, since the vector is empty.
                       return bag ? script::ToDict(L, bag->heroInfoDic) : script::ToTable(L, std::vector<int>{});
                     })
      .static_method("CheckHeroIsLead", &CheckHeroIsLead)
      .static_method("Checkhavehero", &Checkhavehero)
      .static_method("SortHeroList", &SortHeroList)
      .static_method("GetBagHeroInfo", &GetBagHeroInfo)
      .static_method("GetBagHeroInfoByType",
                     [](lua_State* L, int32_t type) {
                       // The stored lists themselves, just sorted in place.
                       const BagHeroLists lists = GetBagHeroInfoByType(type);
                       script::Table t = NewTable(L);
                       // Because these lists are the stored ones, a later call that sorts them
                       // again also reorders what an earlier caller still holds.
                       t.RawSet("team", lists.team);
                       t.RawSet("have", lists.have);
                       t.RawSet("notHave", lists.notHave);
                       return t;
                     })
      .static_method("GetBagHeroInfoQuilty",
                     [](const std::vector<int32_t>& ids) { return std::make_shared<std::vector<int32_t>>(GetBagHeroInfoQuilty(ids)); })
      .static_method("SortheroInfoTable",
                     [](lua_State* L, std::vector<int32_t> ids) { return script::ToTable(L, SortheroInfoTable(ids)); })
      .static_method("GetTeamInfo",
                     [](lua_State* L, int32_t index) {
                       // The team's own lists as list objects: a script's change reaches the team.
                       const auto team = GetTeamInfo(index);
                       script::Table t = NewTable(L);
                       // tid is a plain value, so the script gets a copy: assigning to it in this
                       // table leaves the team as it was, unlike a change made through the three
                       // lists below.
                       t.RawSet("tid", team->tid);
                       t.RawSet("list", script::AsList{team->list});
                       t.RawSet("spells", script::AsList{team->spells});
                       t.RawSet("formation", script::AsList{team->formation});
                       return t;
                     })
      .static_method("GetHeroSkillList",
                     [](lua_State* L) {
                       data::GameData* game = Game();
                       // The other branch has to name the vector type that Shared produces for the
                       // conditional expression to compile. It makes the answer without a session
                       // an empty table instead of nil.
                       return script::ToTable(L, game ? data::store::detail::Shared(game->heroSkillList)
                                                      : std::vector<std::shared_ptr<data::pb::PBHeroSkill>>{});
                     })
      .static_method("GetHeroSpecialSkillList",
                     [](lua_State* L) {
                       data::GameData* game = Game();
                       return script::ToTable(L, game ? data::store::detail::Shared(game->herospecialSkillList)
                                                      : std::vector<std::shared_ptr<data::pb::PBSpecialSkill>>{});
                     })
      .static_method("UpdateTeamListFateInfo", [] {})
      .static_method("GetDefaultHeroResourceID", &GetDefaultHeroResourceID)
      .static_method("GetHeroFashionID", &GetHeroFashionID);
}

// GetHeroDecompose and GetheroDecompose are two different queries whose names differ in one
// capital letter. Lua is case-sensitive, so scripts can reach both, and a slip calls the other one
// without an error. SetDecomposeBool returns a list, although it is named like a setter.
void RegisterDecomposition() {
  script::Class<Database>("Database")
      .static_method("CheckHeroInTeam", &CheckHeroInTeam)
      .static_method("GetRebornHeroInfoTable", [](lua_State* L) { return script::ToTable(L, GetRebornHeroInfoTable()); })
      .static_method("GetHeroDecompose", [](lua_State* L) { return script::ToTable(L, GetHeroDecompose()); })
      .static_method("SetNowDecompose", &SetNowDecompose)
      .static_method("GetNowDecompose",
                     [](lua_State* L, std::vector<int32_t> num) { return script::ToTable(L, GetNowDecompose(num)); })
      .static_method("GetheroDecompose", [](lua_State* L) { return script::ToTable(L, GetheroDecompose()); })
      .static_method("SetDecomposeBool", [](lua_State* L) { return script::ToTable(L, SetDecomposeBool()); })
      .static_method("GetHeroDecCount", [](lua_State* L) { return script::ToTable(L, GetHeroDecCount()); });
}

// Offers the team lookup in two forms: IsTeamhero is bound as it is, and GetTeamHeroInfo turns the
// same result into a table and insists on finding one. SortPetPack returns a new vector behind a
// shared_ptr, so a script that reorders it changes its own list while the pets in it remain shared
// records.
void RegisterPetsAndTeams() {
  script::Class<Database>("Database")
      .static_method("IsTeamhero", &IsTeamhero)
      .static_method("GetTeamHeroInfo",
                     [](lua_State* L, int32_t id) {
                       auto pos = IsTeamhero(id);
                       // A hero outside the team is an error here and not nil, so a script that is
                       // not sure has to ask IsTeamhero first. The id in the message shows which
                       // hero was asked for.
                       if (!pos) throw QueryError(fmt::format("hero {} is not in the team", id));
                       return script::ToTable(L, pos);
                     })
      .static_method("IsTeampet", &IsTeampet)
      .static_method("CheckPetCanStarUp", &CheckPetCanStarUp)
      .static_method("CheckPetCanAwake", &CheckPetCanAwake)
      .static_method("SortPet", &Compare<data::PetInfo, &SortPet>)
      .static_method("SortPetPack", [] { return std::make_shared<std::vector<std::shared_ptr<data::PetInfo>>>(SortPetPack()); });
}

// FindspellsFaZhenid is bound under one name with one and with two arguments, and each static_cast
// selects its overload.
void RegisterFormations() {
  script::Class<Database>("Database")
      .static_method("GetFazhenId", &GetFazhenId)
      .static_method("GetSpellinfo", [](lua_State* L, int32_t id) { return TableOrNil(L, GetSpellinfo(id)); })
      .static_method("IsSpellUp", &IsSpellUp)
      .static_method("SetSpells", &SetSpells)
      .static_method("FindspellsFaZhenid", static_cast<int32_t (*)(int32_t)>(&FindspellsFaZhenid))
      .static_method("FindspellsFaZhenid", static_cast<int32_t (*)(int32_t, int32_t)>(&FindspellsFaZhenid))
      .static_method("Getzhenfascore", &Getzhenfascore)
      .static_method("GetzhanfaUPid", &GetzhanfaUPid)
      .static_method("GetHeroSkillinfo",
                     [](lua_State* L, int32_t skill, int32_t awakeGroup, int32_t awake, int32_t typenum) {
                       return script::ToTable(L, GetHeroSkillinfo(skill, awakeGroup, awake, typenum));
                     })
      .static_method("GetexclusiveSkillAttr",
                     [](lua_State* L, int32_t group, int32_t awake, int32_t star) {
                       auto pairs = GetexclusiveSkillAttr(group, awake, star);
                       // Two cases stay apart: no pairs at all gives nil, whereas a list that
                       // exists but is empty still goes to ToTable and gives a table.
                       return pairs ? script::ToTable(L, *pairs) : script::Table{};
                     })
      .static_method("GetAwake", [](lua_State* L, int32_t group) { return script::ToTable(L, GetAwake(group)); })
      .static_method("GetStar", [](lua_State* L, int32_t group) { return script::ToTable(L, GetStar(group)); })
      .static_method("GetHeroUPLevelNeedExp", &GetHeroUPLevelNeedExp);
}

// GetAllActivityDailyParam and GetActivityDailyParam are separate script names rather than
// overloads: the first takes no argument, the second an aid. Their results go straight to ToTable,
// without the nil branch of TableOrNil.
void RegisterEventBook() {
  script::Class<Database>("Database")
      .static_method("SendEventsHomeRequest", &SendEventsHomeRequest)
      .static_method("ReceiveEventsHomeRequest", &ReceiveEventsHomeRequest)
      .static_method("SetEventnum", &SetEventnum)
      .static_method("GetPlayisOpen", &GetPlayisOpen)
      .static_method("GetPlayerGuildOffice", &GetPlayerGuildOffice)
      .static_method("GetAllActivityDailyParam",
                     [](lua_State* L) { return script::ToTable(L, GetAllActivityDailyParam()); })
      .static_method("GetActivityDailyParam",
                     [](lua_State* L, int32_t aid) { return script::ToTable(L, GetActivityDailyParam(aid)); })
      .static_method("GetConfigXianluScore", [](lua_State* L) { return script::ToTable(L, GetConfigXianluScore()); })
      .static_method("GetQunXianfight", &GetQunXianfight);
}

// The argument order is not uniform: GetSelectjewel and GetSelectrune take the hero first, while
// GetSelectEquip takes index first and hid second. GemMessage is the one result here that goes
// through ToDict, so its own keys reach the script, and a loop counting from 1 need not find them
// all.
void RegisterChoiceAndGemViews() {
  script::Class<Database>("Database")
      .static_method("GetSelectjewel",
                     [](lua_State* L, int32_t hero, int32_t type) { return script::ToTable(L, GetSelectjewel(hero, type)); })
      .static_method("GetSelectrune",
                     [](lua_State* L, int32_t hero, int32_t type) { return script::ToTable(L, GetSelectrune(hero, type)); })
      .static_method("GetSelectEquip",
                     [](lua_State* L, int32_t index, int32_t hid) { return script::ToTable(L, GetSelectEquip(index, hid)); })
      .static_method("SortGemEquip", &Compare<data::pb::PBEquipInfo, &SortGemEquip>)
      .static_method("GetGemUIallEquips", [](lua_State* L) { return script::ToTable(L, GetGemUIallEquips()); })
      .static_method("GemLevel", &GemLevel)
      .static_method("StarUpLevl", &StarUpLevl)
      .static_method("RuneStarSum", &RuneStarSum)
      .static_method("GemId", &GemId)
      .static_method("GemMessage", [](lua_State* L, int32_t level) { return script::ToDict(L, GemMessage(level)); })
      .static_method("GemAtt", &GemAtt)
      .static_method("Gem", &Gem)
      .static_method("Gems", [](lua_State* L) { return script::ToTable(L, Gems()); })
      .static_method("Star", &Star)
      .static_method("EquipLevel", &EquipLevel);
}

// A row list of a grouped view, or nil for a group without rows.
template <class Row>
script::Table GroupOrNil(lua_State* L, const std::shared_ptr<std::vector<data::RowPtr<Row>>>& rows) {
  // A group that is absent and a group with zero rows look the same to the script: both are nil.
  // The pointer test has to come first, as rows->empty() would dereference a null pointer.
  return rows && !rows->empty() ? script::ToTable(L, *rows) : script::Table{};
}

// Several lookups here read DataManager directly instead of calling a query. Those that also take
// a level or an awake stage turn away values below 1 themselves; the plain group lookups leave the
// empty case to GroupOrNil.
void RegisterPetRuneViews() {
  using data::DataManager;
  // The explicit return type matters: without it the lambda would deduce a value and copy the
  // jewel. The reference stays valid for the call because the binding's own parameter j refers to
  // a shared_ptr that holds the record until the query returns.
  auto jewel = [](const std::shared_ptr<data::Jewelinfo>& j) -> const data::Jewelinfo& {
    if (!j) throw QueryError("a jewel is needed");
    return *j;
  };
  script::Class<Database>("Database")
      .static_method("CheckPetCanCombining", &CheckPetCanCombining)
      .static_method("SortNoHabePet", &SortNoHabePet)
      .static_method("GetPetsInfo",
                     [](lua_State* L) {
                       // A new pet pack whose two lists reach the script as list objects.
                       const auto pack = GetPetsInfo();
                       script::Table t = NewTable(L);
                       // The lists are moved out instead of copied, which leaves pack without
                       // them; the pack was made for this call and is not read again. const on
                       // pack covers the pointer and not the object behind it, so the move is
                       // allowed.
                       t.RawSet("havepets", script::AsList(std::move(pack->havepets)));
                       t.RawSet("nohave", script::AsList(std::move(pack->nohave)));
                       return t;
                     })
      .static_method("GetPetinfo", [](lua_State* L, int32_t id) { return TableOrNil(L, GetPetinfo(id)); })
      .static_method("GetPetChip", [](lua_State* L, int32_t id) { return TableOrNil(L, GetPetChip(id)); })
      .static_method("GetAallPetchipinfo", [](lua_State* L) { return script::ToTable(L, GetAallPetchipinfo()); })
      .static_method("GetPetScore", &GetPetScore)
      .static_method("GetAllPetPackScore", &GetAllPetPackScore)
      .static_method("GetPetScoreNextlevel", &GetPetScoreNextlevel)
      .static_method("GetCanRebornPets", [](lua_State* L) { return script::ToTable(L, GetCanRebornPets()); })
      .static_method("CheckPetCanLevelup", &CheckPetCanLevelup)
      .static_method("GetSelectpet",
                     [](lua_State* L, int32_t hero, int32_t type) { return script::ToTable(L, GetSelectpet(hero, type)); })
      .static_method("GetPetposinfo", [](lua_State* L, int32_t id) { return TableOrNil(L, GetPetposinfo(id)); })
      .static_method("GetPetStarInfo",
                     [](lua_State* L, int32_t group, int32_t level) {
                       // Level 0 or below answers nil without a lookup, so a script may pass a
                       // level of 0 as it is. From 1 on, GetPetStar is asked, and a missing row
                       // gives nil as well.
                       return level < 1 ? script::Table{} : TableOrNil(L, DataManager::GetPetStar(group, level));
                     })
      .static_method("GetRuneStarInfoSingle",
                     [](lua_State* L, int32_t group, int32_t level) {
                       return level < 1 ? script::Table{} : TableOrNil(L, DataManager::GetRuneStar(group, level));
                     })
      .static_method("GetPetAwakeInfo",
                     [](lua_State* L, int32_t group, int32_t awake) {
                       // awake only decides whether there is an answer; it does not select a row.
                       // With awake 0 the script gets nil, and with awake 1 or 5 it gets the same
                       // whole group, from which it has to pick the row itself.
                       return awake < 1 ? script::Table{} : GroupOrNil(L, DataManager::GetPetAwakegroup(group));
                     })
      .static_method("GetRuneAwakeInfo",
                     [](lua_State* L, int32_t group, int32_t awake) {
                       // The same rule for runes: an awake of 1 or more returns the full group,
                       // the same rows as GetRuneawakegroup, which has no such lower bound.
                       return awake < 1 ? script::Table{} : GroupOrNil(L, DataManager::GetRuneAwakegroup(group));
                     })
      .static_method("GetPetawakegroup",
                     [](lua_State* L, int32_t group) { return GroupOrNil(L, DataManager::GetPetAwakegroup(group)); })
      .static_method("GetRuneawakegroup",
                     [](lua_State* L, int32_t group) { return GroupOrNil(L, DataManager::GetRuneAwakegroup(group)); })
      .static_method("GetPetTalentGroup",
                     [](lua_State* L, int32_t group) { return GroupOrNil(L, DataManager::GetPetTalent(group)); })
      .static_method("GetPetTalentInfo",
                     [](lua_State* L, int32_t group, int32_t star) { return TableOrNil(L, GetPetTalentInfo(group, star)); })
      .static_method("GetRuneStarInfo",
                     [](lua_State* L, int32_t group, int32_t star) { return TableOrNil(L, GetRuneStarInfo(group, star)); })
      .static_method("GetPetSkilllevel", &GetPetSkilllevel)
      .static_method("GetRuneSkilllevel", &GetRuneSkilllevel)
      .static_method("GetRuneinfo", [](lua_State* L, int32_t id) { return TableOrNil(L, GetRuneinfo(id)); })
      .static_method("GetallCanDecomposeJewel", [](lua_State* L) { return script::ToTable(L, GetallCanDecomposeJewel()); })
      .static_method("SortDecomposeJewes", &Compare<data::Jewelinfo, &SortDecomposeJewes>)
      .static_method("IsJewelCanDecompose",
                     [jewel](const std::shared_ptr<data::Jewelinfo>& j) { return IsJewelCanDecompose(jewel(j)); })
      .static_method("IsJewelCanReborn",
                     [jewel](const std::shared_ptr<data::Jewelinfo>& j) { return IsJewelCanReborn(jewel(j)); })
      .static_method("HeroFlyUp", &HeroFlyUp);
}

void RegisterRewardsAndRanking() {
  // GetDamRank hands out these records, so their fields have to be known to the scripts. dam
  // shares ownership with the fight result, so the entry stays valid for as long as a script holds
  // the row, even if the session moves on to another fight.
  script::Class<FightResultDam>("FightResultDam", false)
      .field("dam", &FightResultDam::dam)
      .field("pid", &FightResultDam::pid)
      .field("herolvl", &FightResultDam::herolvl)
      .field("playername", &FightResultDam::playername);
  script::Class<Database>("Database")
      .static_method("GetConfigXianluReward", [](lua_State* L) { return TableOrNil(L, GetConfigXianluReward()); })
      .static_method("GetGodFightLevelGroup", &GetGodFightLevelGroup)
      .static_method("GetGodFightPaiweiReward",
                     [](lua_State* L, int32_t level, int32_t rank) {
                       auto reward = GetGodFightPaiweiReward(level, rank);
                       // nullopt, which means no reward rows for the level's group or no band that
                       // holds the rank, becomes nil. A band that matches but has no rewards still
                       // gives a table, so nil and an empty table mean different things.
                       return reward ? script::ToTable(L, *reward) : script::Table{};
                     })
      .static_method("GetGuildTowersBuildlevel", &GetGuildTowersBuildlevel)
      .static_method("CheckDayliyBoonisOpen", &CheckDayliyBoonisOpen)
      .static_method("GetArenaFightDefFormation",
                     [](lua_State* L, int32_t turn) { return script::ToTable(L, GetArenaFightDefFormation(turn)); })
      .static_method("GetArenaFightFirstHand", &GetArenaFightFirstHand)
      .static_method("IsJewPackFull", &IsJewPackFull)
      .static_method("GetskillAddVit", &GetskillAddVit)
      .static_method("SetOpenServerlooktype", &SetOpenServerlooktype)
      .static_method("GetRewards", [](std::vector<int32_t> flat) { return GetRewards(flat); })
      .static_method("GetDamRank", [](lua_State* L) { return script::ToTable(L, GetDamRank()); });
}

// A list of flags as a script array of booleans.
script::Table Flags(lua_State* L, const std::vector<bool>& flags) {
  // vector<bool> packs its values as bits and yields proxy objects instead of bool references.
  // Copying into a deque<bool>, which stores real bool elements in the same order, gives ToTable
  // ordinary values. Script arrays count from 1, so cards[1] in RefreshRedStateDic is entry 2 for
  // a script.
  return script::ToTable(L, std::deque<bool>(flags.begin(), flags.end()));
}

void RegisterRedPoints() {
  // Takes a function pointer and returns a binding for it. fn is captured by value in the inner
  // lambda, since the parameter is gone once flags returns, while the binding is called later.
  auto flags = [](std::vector<bool> (*fn)()) { return [fn](lua_State* L) { return Flags(L, fn()); }; };
  auto dayFlags = [](std::vector<bool> (*fn)(int32_t)) {
    // The parameter type of dayFlags also resolves overloads: dayFlags(&CheckOpenServerRed) can
    // only mean the version that takes an int32_t and returns a list, so no cast is needed there.
    return [fn](lua_State* L, int32_t day) { return Flags(L, fn(day)); };
  };
  // TeamRedPoint and GetCardRedPoint each have a second script name ending in Table that runs the
  // same C++ function. CheckOpenServerRed is the reverse, one name for two functions: with a day
  // it returns flags, without arguments a single bool. RefreshRedStateDic rewrites keys and
  // ShowTitleRed may raise the title key, so these two are not pure reads.
  script::Class<Database>("Database")
      .static_method("RefreshRedStateDic", &RefreshRedStateDic)
      .static_method("FaZhenRedPoint", &FaZhenRedPoint)
      .static_method("ShowTitleRed", &ShowTitleRed)
      .static_method("CheckPetPackRed", &CheckPetPackRed)
      .static_method("GetRankRewardid", &GetRankRewardid)
      // line-up
      .static_method("TeamRedPoint", flags(&TeamRedPoint))
      .static_method("TeamRedPointTable", flags(&TeamRedPoint))
      .static_method("GetTeaminfoHero", [](lua_State* L, int32_t index) { return script::ToTable(L, GetTeaminfoHero(index)); })
      .static_method("Starup", &Starup)
      .static_method("CheckteamEquips", &CheckteamEquips)
      .static_method("CheckteamJewels", &CheckteamJewels)
      .static_method("CheckteamJewelsPosition", &CheckteamJewelsPosition)
      .static_method("CheckteamRunesPosition", &CheckteamRunesPosition)
      .static_method("CheckIsPet", &CheckIsPet)
      .static_method("CheckIsRuneStart", &CheckIsRuneStart)
      .static_method("CheckJeweladdstar", &CheckJeweladdstar)
      .static_method("CheckJeweladdAwake", &CheckJeweladdAwake)
      .static_method("Getequipgemhold", &Getequipgemhold)
      .static_method("CheckEquipPutGem", &CheckEquipPutGem)
      .static_method("CheckteamEquipsPutGem", &CheckteamEquipsPutGem)
      // features
      .static_method("CheckBoxOpenNew", &CheckBoxOpenNew)
      .static_method("CheckDungeonUIRedState", &CheckDungeonUIRedState)
      .static_method("CheckRoleBookUIRedState", &CheckRoleBookUIRedState)
      .static_method("CheckRoleBookUIHaveAward", &CheckRoleBookUIHaveAward)
      .static_method("CheckFriendUIRedState", &CheckFriendUIRedState)
      .static_method("CheckFriendAddRedState", &CheckFriendAddRedState)
      .static_method("CheckLocalFriendAddRedState", &CheckLocalFriendAddRedState)
      .static_method("CheckOtherFriendAddRedState", &CheckOtherFriendAddRedState)
      .static_method("CheckConstellationUp", &CheckConstellationUp)
      .static_method("CheckOpenServerRed", dayFlags(&CheckOpenServerRed))
      .static_method("CheckOpenServerRed", static_cast<bool (*)()>(&CheckOpenServerRed))
      .static_method("GetOpenServerDatared", dayFlags(&GetOpenServerDatared))
      .static_method("SetOpenServerDatared", dayFlags(&SetOpenServerDatared))
      .static_method("GetAchieveRedPoint", flags(&GetAchieveRedPoint))
      .static_method("GetPointLevel", &GetPointLevel)
      .static_method("GetAchieveLevel", &GetAchieveLevel)
      .static_method("GetCardRedPoint", flags(&GetCardRedPoint))
      .static_method("GetCardRedPointTable", flags(&GetCardRedPoint))
      .static_method("CheckVipScoreGet", &CheckVipScoreGet)
      .static_method("SetVipScore", &SetVipScore)
      .static_method("GuildApplysRedPoint", &GuildApplysRedPoint)
      .static_method("GuildXianBaoRedPoint", &GuildXianBaoRedPoint)
      .static_method("GuildWelfareRedPoint", &GuildWelfareRedPoint)
      .static_method("GuildSkillRedPoint", &GuildSkillRedPoint)
      .static_method("DailyTaskRedPoint", &DailyTaskRedPoint)
      // activities
      .static_method("ActivitylookRed", &ActivitylookRed)
      .static_method("GetEverydaySinglePay", &GetEverydaySinglePay)
      .static_method("GetTotalPay", &GetTotalPay)
      .static_method("GetTotalCost", &GetTotalCost)
      .static_method("CheckChallengeUIRed", &CheckChallengeUIRed)
      .static_method("GetSevenDaysPay", &GetSevenDaysPay)
      .static_method("GetEverydayPay", &GetEverydayPay)
      .static_method("GetEverydayCost", &GetEverydayCost)
      .static_method("IsCanActivityGOD", &IsCanActivityGOD)
      .static_method("IsCanExchange", &IsCanExchange)
      .static_method("CheckSuSuRed", &CheckSuSuRed)
      .static_method("CheckBuyMonthCard", &CheckBuyMonthCard)
      .static_method("CheckJewBox", &CheckJewBox)
      .static_method("GetPayDouble", &GetPayDouble)
      .static_method("GetArenaDouble", &GetArenaDouble)
      .static_method("GetWBossDouble", &GetWBossDouble)
      .static_method("GetRoseDouble", &GetRoseDouble)
      .static_method("GetGoldDunDouble", &GetGoldDunDouble)
      .static_method("GetGuildHalf", &GetGuildHalf)
      .static_method("GetEverydayPurchasing", &GetEverydayPurchasing)
      .static_method("CheckMoheRed", &CheckMoheRed)
      .static_method("CheckDialRed", &CheckDialRed)
      .static_method("CheckHongjunBoxRed", &CheckHongjunBoxRed)
      .static_method("SetActivityRed", &SetActivityRed)
      .static_method("SetActivityLook", &SetActivityLook)
      .static_method("SetActivityMainRed", &SetActivityMainRed)
      .static_method("SetDailyBoonred", &SetDailyBoonred)
      // prompts and open checks
      .static_method("DiamondCanBuy", &DiamondCanBuy)
      .static_method("CoinCanBuy", &CoinCanBuy)
      .static_method("SendGuwuTry", &SendGuwuTry)
      .static_method("CheckGuildfoodCanOpen", &CheckGuildfoodCanOpen)
      .static_method("CheckGuildTowerCanOpen", &CheckGuildTowerCanOpen)
      .static_method("SetGuildSalaryRed", &SetGuildSalaryRed)
      .static_method("ShowGetRewards", [](std::vector<int32_t> flat) { ShowGetRewards(flat); })
      .static_method("ShowCostItems", [](std::vector<int32_t> flat) { ShowCostItems(flat); });
}

}  // namespace

// Registers the groups above once; after that, calls return without doing anything. The work sits
// in the initialiser of a function-local static, which C++ runs one time and guards against
// concurrent first calls. If a group throws, the static counts as not initialised, and the next
// call starts again from RegisterItemViews.
void RegisterScriptClasses() {
  static const bool done = [] {
    // A new Register function needs its own call in this lambda: the functions are local to this
    // file, so without one its bindings never reach the scripts.
    RegisterItemViews();
    RegisterJewelRuneViews();
    RegisterEquipmentViews();
    RegisterPrices();
    RegisterHeroViews();
    RegisterDecomposition();
    RegisterPetsAndTeams();
    RegisterFormations();
    RegisterEventBook();
    RegisterChoiceAndGemViews();
    RegisterPetRuneViews();
    RegisterRewardsAndRanking();
    RegisterRedPoints();
    // The value is not examined; it gives the static something to hold, and the (void) cast below
    // keeps compilers from warning about an unused variable.
    return true;
  }();
  (void)done;
}

}  // namespace queries
