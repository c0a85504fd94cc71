// Script access to the hero records and what they are made of: HeroInfo with its queries,
// the value sets, the bag that holds the records, and the grouped table views (DataManager).
// The value sets inside a hero travel as parts of the shared record, so a script holding one
// keeps the hero alive and sees the hero's own sums.
#include "data/data_manager.h"
#include "data/hero_info.h"
#include "data/player_records.h"
#include "data/script_binding_parts.h"
#include "data/script_convert.h"

namespace data::bind {

namespace {

// A part of a shared hero as a shared reference (a copy when the hero is not shared).
template <class Part>
std::shared_ptr<Part> PartOf(const HeroInfo& hero, const Part& part) {
  // A hero not owned by a shared_ptr yields an empty weak pointer here, so lock() returns null
  // instead of throwing as shared_from_this would. The cast drops the const that the reference
  // brought along.
  auto owner = std::const_pointer_cast<HeroInfo>(hero.weak_from_this().lock());
  // With no owner to keep alive, the caller gets its own copy; changes to it do not reach the
  // hero.
  if (!owner) return std::make_shared<Part>(part);
  // The aliasing constructor shares the hero's reference count but points at the part, so nothing
  // is copied and the hero outlives the handle. This holds only for a part stored inside that same
  // hero, so pass a member and not a temporary or something the hero merely points to.
  return std::shared_ptr<Part>(owner, const_cast<Part*>(&part));
}

// Copies the group's list, so adding or removing entries in the result leaves the table view as it
// was, while the rows themselves stay shared. A missing group becomes an empty list, which lets a
// script loop over the result without a nil check.
template <class Row>
std::vector<RowPtr<Row>> RowsOrEmpty(const DataManager::Group<Row>& group) {
  return group ? *group : std::vector<RowPtr<Row>>{};
}

// Binds the two value sets, which differ in how they are keyed: TypedAttrVals holds entries with
// type, id and value, and AttrValues is a plain map of sums. Both can be created by scripts as
// well as reached through a hero or passed to its methods.
void RegisterValueSets() {
  using TypeAttr = TypedAttrVals::TypeAttr;
  script::Class<TypeAttr>("TypeAttr")
      .constructor<int32_t, int32_t, int32_t>()
      .field("type", &TypeAttr::type)
      .field("id", &TypeAttr::id)
      .field("val", &TypeAttr::val)
      .method("Add", &TypeAttr::Add);
  // ToTable and GetValuesListTable bind the same member and give the same table; both names have
  // to stay for the scripts that use them. GetValuesList differs by wrapping the result in a
  // shared_ptr, which makes it a list object. That list is new on every call, so adding or
  // removing entries in it does not change vals.
  script::Class<TypedAttrVals>("TypedAttrVals")
      .constructor<>()
      .map_field("vals", &TypedAttrVals::vals)
      .method("Add", &TypedAttrVals::Add)
      .method("Get", &TypedAttrVals::Get)
      .method("ToTable", &TypedAttrVals::GetValuesList)  // as table
      // A new native list of the entries themselves, as a list object.
      .method("GetValuesList",
              [](const TypedAttrVals& v) { return std::make_shared<std::vector<TypedAttrVals::Entry>>(v.GetValuesList()); })
      .method("GetValuesListTable", &TypedAttrVals::GetValuesList)  // as table
      .method("clear", &TypedAttrVals::clear);
  // ToTable returns vals by value, because a lambda with a deduced return type drops references.
  // The script therefore gets a snapshot that later calls to Add or clear do not touch.
  script::Class<AttrValues>("AttrValues")
      .constructor<>()
      .map_field("vals", &AttrValues::vals)
      .method("Add", &AttrValues::Add)
      .method("Get", &AttrValues::Get)
      .method("clear", &AttrValues::clear)
      .method("ToTable", [](const AttrValues& v) { return v.vals; });
}

// Members bind directly where their signature suits scripts; a lambda steps in where the result
// must be a shared part, a copy of a list or an empty list in place of a missing group. When
// adding a member that returns a reference, decide first which of these the script should get.
void RegisterHero() {
  script::Class<HeroFateInfo>("HeroFateInfo", false)
      .field("configFate", &HeroFateInfo::configFate)
      .field("fateid", &HeroFateInfo::fateid)
      .field("isActive", &HeroFateInfo::isActive);
  // baseattrs, percentattrs and constantattrs are working maps: GetHeroAttrs and
  // GetFairPvpHeroAttrs clear and rebuild them for the arguments given. A script that asks for a
  // preview at a higher level and then reads the maps sees the preview's sums. Amounts put in
  // through SaveAttrCount likewise last only until the next such call. heroSkillAdd and
  // skillSpellAdd go through PartOf, so on a shared hero they are the hero's own sets and not
  // copies.
  script::Class<HeroInfo>("HeroInfo")
      .field("haveThisHero", &HeroInfo::haveThisHero)
      .field("hid", &HeroInfo::hid)
      .list_field("attrs", &HeroInfo::attrs)
      .list_field("exAttrs", &HeroInfo::exAttrs)
      .field("heroChipCount", &HeroInfo::heroChipCount)
      .field("configHero", &HeroInfo::configHero)
      .field("configHeroChip", &HeroInfo::configHeroChip)
      .pushed_property("lt",
                       [](lua_State* L, const HeroInfo& h) {
                         // Only a table of this very state is handed out.
                         if (h.lt && h.lt->BelongsTo(L))
                           h.lt->Push(L);
                         else
                           script::Push(L, nullptr);
                       })
      .field("commonSkill", &HeroInfo::commonSkill)
      .field("rageSkill", &HeroInfo::rageSkill)
      .field("heroSkillName", &HeroInfo::heroSkillName)
      .field("skillicon", &HeroInfo::skillicon)
      .field("heroSkillId", &HeroInfo::heroSkillId)
      .field("addRange", &HeroInfo::addRange)
      .property("heroSkillAdd", [](const HeroInfo& h) { return PartOf(h, h.heroSkillAdd); })
      .property("skillSpellAdd", [](const HeroInfo& h) { return PartOf(h, h.skillSpellAdd); })
      .list_field("heroSkillNext", &HeroInfo::heroSkillNext)
      .list_field("heroAwakeAdd", &HeroInfo::heroAwakeAdd)
      .field("heroattck", &HeroInfo::heroattck)
      .field("herospell", &HeroInfo::herospell)
      .list_field("heroActiveFateList", &HeroInfo::heroActiveFateList)
      .list_field("heroIncativeFateList", &HeroInfo::heroIncativeFateList)
      .map_field("heroFateInfoDic", &HeroInfo::heroFateInfoDic)
      .list_field("heroskill", &HeroInfo::heroskill)
      .map_field("baseattrs", &HeroInfo::baseattrs)
      .map_field("percentattrs", &HeroInfo::percentattrs)
      .map_field("constantattrs", &HeroInfo::constantattrs)
      .method("SetHeroInfo", &HeroInfo::SetHeroInfo)
      .method("GetAttrs", [](const HeroInfo& h) { return Copy(h.attrs); })
      .method("GetExAttrs", [](const HeroInfo& h) { return Copy(h.exAttrs); })
      .method("GetPercentattrs", [](const HeroInfo& h) { return h.GetPercentattrs(); })
      .method("GetHeroSkillList", [](HeroInfo& h) { return h.GetHeroSkillList(); })
      // The record's own list of skills in force, as a list object.
      .method("GetHeroSkill", [](HeroInfo& h) {
        // Called for what it leaves in heroskill; its result is dropped, and the list is taken
        // from the field afterwards, so the order matters.
        h.GetHeroSkill();
        // For a shared hero this is the member itself: a list the script already holds shows later
        // changes to heroskill, and holding it keeps the whole hero alive.
        return PartOf(h, h.heroskill);
      })
      .method("GetHeroSkillNext", [](HeroInfo& h) { return h.GetHeroSkillNext(); })
      .method("GetAddheroSkill", &HeroInfo::GetAddheroSkill)
      .method("GetskillSpellAdd", [](const HeroInfo& h) { return PartOf(h, h.skillSpellAdd); })
      .method("GetheroAwakeAdd", [](const HeroInfo& h) { return RowsOrEmpty(h.GetheroAwakeAdd()); })
      .method("GetheroStarAdd", [](const HeroInfo& h) { return RowsOrEmpty(h.GetheroStarAdd()); })
      .method("getCommonSkill", &HeroInfo::getCommonSkill)
      .method("getRageSkill", &HeroInfo::getRageSkill)
      .method("GetSpellHeroSkill", &HeroInfo::GetSpellHeroSkill)
      .method("GetHeroFlyAttrs", &HeroInfo::GetHeroFlyAttrs)
      .method("UpdateHeroFateInfo", &HeroInfo::UpdateHeroFateInfo)
      .static_method("AddheroSkillNext",
                     [](TypedAttrVals* tya, std::shared_ptr<const DataTables::ConfigHeroSkill> chs) {
                       // The native function takes references, so both pointers are tested before
                       // they are dereferenced; with either one null the call does nothing.
                       if (tya && chs) HeroInfo::AddheroSkillNext(*tya, *chs);
                     })
      .method("SetupHeroSkill", &HeroInfo::SetupHeroSkill)
      .method("GetHeroAttrs", &HeroInfo::GetHeroAttrs)
      .method("GetFairPvpHeroAttrs", &HeroInfo::GetFairPvpHeroAttrs)
      .method("SaveAttrCount", &HeroInfo::SaveAttrCount)
      .method("IsCanLevel", &HeroInfo::IsCanLevel)
      .method("IsCanStar", &HeroInfo::IsCanStar)
      .method("IsCanAwake", &HeroInfo::IsCanAwake)
      .method("IsCanCombine", &HeroInfo::IsCanCombine)
      .method("HeroFlyUp", &HeroInfo::HeroFlyUp)
      .method("GetHeroInfoTable",
              [](HeroInfo& h, lua_State* L) { return script::ToTable(L, h.configHero); });
}

// The maps bound here also feed the native checks. HeroFlyUp, for one, looks up its second cost
// item in the session bag's allPropInfo and answers false when the item has no entry there, even
// if the cost would be zero.
void RegisterBag() {
  // No constructor is bound, so scripts work with a bag the client hands them and do not build one
  // through this class.
  script::Class<BagInfo>("BagInfo", false)
      .map_field("heroInfoDic", &BagInfo::heroInfoDic)
      .map_field("allPropInfo", &BagInfo::allPropInfo)
      .map_field("allJewelInfo", &BagInfo::allJewelInfo)
      .map_field("allJewelinfodic", &BagInfo::allJewelinfodic)
      .map_field("allEquipInfo", &BagInfo::allEquipInfo)
      .map_field("allGemInfo", &BagInfo::allGemInfo)
      .map_field("allRuneinfoodic", &BagInfo::allRuneinfoodic)
      .field("propmax", &BagInfo::propmax)
      .field("jewelmax", &BagInfo::jewelmax)
      .field("equipmax", &BagInfo::equipmax)
      .field("runemax", &BagInfo::runemax)
      .field("heroCount", &BagInfo::heroCount)
      .field("haveHeroCount", &BagInfo::haveHeroCount)
      .field("notHaveHeroCount", &BagInfo::notHaveHeroCount)
      .map_field("teamHeroDic", &BagInfo::teamHeroDic)
      .map_field("haveHeroDic", &BagInfo::haveHeroDic)
      .map_field("notHaveHeroDic", &BagInfo::notHaveHeroDic)
      .list_field("allTeamsJewelInfo", &BagInfo::allTeamsJewelInfo)
      .field("isShowPutonJewel", &BagInfo::isShowPutonJewel)
      .field("isShowPutonRune", &BagInfo::isShowPutonRune)
      .method("CreateHeroInfo", &BagInfo::CreateHeroInfo)
      .method("SetHeroInfoDic", &BagInfo::SetHeroInfoDic)
      .method("SetHeroChipInfo", &BagInfo::SetHeroChipInfo)
      .method("GetHeroInfo", &BagInfo::GetHeroInfo)
      .method("GetHeroStar", &BagInfo::GetHeroStar)
      .method("GetHeroLuaTable", &BagInfo::GetHeroLuaTable);
}

// Binds table lookups as static functions, so a script needs no DataManager object. Most are
// wrapped in lambdas that fix the parameter list, which is needed where a name has overloads,
// since the address of an overloaded function alone does not say which one is meant.
void RegisterDataManager() {
  using D = DataManager;
  using namespace DataTables;
  // Getspell, GetPetStar and GetRuneStar are registered twice, with one and with two arguments.
  // Scripts should treat the list objects as read-only: GetHeroAwake and GetHerostar hand out the
  // same groups that hero growth, IsCanAwake and IsCanStar read, so an edit would change those
  // results for all heroes in the group.
  script::Class<DataManager>("DataManager")
      .static_method("Getspell", [](int32_t type) { return D::Getspell(type); })
      .static_method("Getspell", [](int32_t id, int32_t level) { return D::Getspell(id, level); })
      .static_method("GetSkill", &D::GetSkill)
      .static_method("GetSkillgroup", [](int32_t g) { return D::GetSkillgroup(g); })
      .static_method("GetSkillFlyUp", &D::GetSkillFlyUp)
      .static_method("GetSpellBySkillID", &D::GetSpellBySkillID)
      .static_method("GetBuffType", [](int32_t g) { return D::GetBuffType(g); })
      .static_method("GetHeroSkill", [](int32_t g) { return D::GetHeroSkill(g); })
      .static_method("GetHeroAwake", [](int32_t g) { return D::GetHeroAwake(g); })
      .static_method("GetHerostar", [](int32_t g) { return D::GetHerostar(g); })
      .static_method("getHeroFate", [](int32_t g) { return D::getHeroFate(g); })
      .static_method("GetHeroFlyUp", [](int32_t g) { return D::GetHeroFlyUp(g); })
      // A script table of the group (empty for a missing group); the other lookups hand out the
      // view's own list as a list object, nil for a missing group.
      .static_method("HeroFlyTab", [](int32_t g) { return RowsOrEmpty(D::HeroFlyTab(g)); })
      .static_method("GetValue", &D::GetValue)
      .static_method("getjewelStarUp", [](int32_t g) { return D::getjewelStarUp(g); })
      .static_method("Getgem", &D::Getgem)
      .static_method("GetgemResonate", [](int32_t p) { return D::GetgemResonate(p); })
      .static_method("GetPetStar", [](int32_t g) { return D::GetPetStar(g); })
      .static_method("GetPetStar", [](int32_t g, int32_t l) { return D::GetPetStar(g, l); })
      .static_method("GetPetAwakegroup", [](int32_t g) { return D::GetPetAwakegroup(g); })
      .static_method("GetPetAwake", &D::GetPetAwake)
      .static_method("GetPetTalent", [](int32_t g) { return D::GetPetTalent(g); })
      .static_method("GetPetInfo", &D::GetPetInfo)
      .static_method("GetRuneStar", [](int32_t g) { return D::GetRuneStar(g); })
      .static_method("GetRuneStar", [](int32_t g, int32_t l) { return D::GetRuneStar(g, l); })
      .static_method("GetRuneAwakegroup", [](int32_t g) { return D::GetRuneAwakegroup(g); })
      .static_method("GetRuneAwake", &D::GetRuneAwake)
      .static_method("GetConfigConsStageGrid",
                     [](int32_t g) { return D::GetConfigConsStageGrid(g); })
      .static_method("GetConfigConsStageByStage", &D::GetConfigConsStageByStage)
      .static_method("GetGodAllSelect", &D::GetGodAllSelect)
      .static_method("GetGodRankReward", [](int32_t p) { return D::GetGodRankReward(p); })
      .static_method("Getguildskills", [](int32_t t) { return D::Getguildskills(t); })
      .static_method("GetManorSkill", [](int32_t t) { return D::GetManorSkill(t); })
      .static_method("GetDailySignupGrid", [](int32_t g) { return D::GetDailySignupGrid(g); })
      .static_method("GetServerStartTask", [](int32_t g) { return D::GetServerStartTask(g); })
      .static_method("GetReward", [](int32_t g) { return D::GetReward(g); })
      .static_method("GetCost", [](int32_t g) { return D::GetCost(g); })
      .static_method("GetTalks", [](int32_t g) { return D::GetTalks(g); })
      .static_method("GetEmojis", [](int32_t g) { return D::GetEmojis(g); })
      .static_method("GetEmojitabs", &D::GetEmojitabs)
      .static_method("GetManual", [](int32_t g) { return D::GetManual(g); })
      .static_method("GetGuidInfoList", [](int32_t g) { return D::GetGuidInfoList(g); })
      .static_method("GetCityNpc", [] { return D::GetCityNpc(); })
      .static_method("GetChapter", &D::GetChapter)
      .static_method("GetItemName", &D::GetItemName)
      .static_method("GetJewelInfo", &D::GetJewelInfo)
      .static_method("Getspellgrade", &D::Getspellgrade);
}

}  // namespace

// The one entry point of these bindings; the functions it calls are local to this source, so a new
// registration function has to be added here to take effect. The order runs from the parts to what
// holds them: the value sets, the hero that contains them, then the bag that contains heroes.
void RegisterHeroClasses() {
  DescribeIdLists();
  RegisterValueSets();
  RegisterHero();
  RegisterBag();
  RegisterDataManager();
}

}  // namespace data::bind
