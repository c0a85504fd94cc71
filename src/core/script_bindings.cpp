/*
 * Tells the script layer which classes and enums of the game core it can use, and under which
 * names. RegisterScriptClasses is the entry point: it runs the Describe functions once and then
 * adds the enums. Many members are bound directly by pointer; lambdas stand in where a call needs
 * a chosen overload, a converted argument or a copied value. The quoted names are the contract
 * with the scripts, so renaming a C++ member leaves scripts alone, while changing a string changes
 * what they must write.
 */
#include "core/script_bindings.h"

#include "config/rows/play_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_setting_info.h"
#include "core/global_setting.h"
#include "proto/Common.pb.h"
#include "script/class.h"

namespace core {
namespace {

using H = CommonFunManager;
using G = GameSettingInfo;
using PlayRow = std::shared_ptr<const DataTables::ConfigPlay>;

// Fields are listed by hand, so one added to GameSettingInfo reaches scripts only once it is named
// here. The strings repeat the spelling of the C++ members, guidStroy and BoosChek included, and
// scripts have to use that spelling.
void DescribeGameSettingInfo() {
  script::Class<G> c("GameSettingInfo");
  c.constructor<>();
  // The stored fields by name; the lists are the record's own (list objects), the pair crosses as a
  // two-element array.
  c.list_field("story", &G::story).field("bAuto", &G::bAuto).field("SelHero", &G::SelHero)
      .field("GameSpeed", &G::GameSpeed).field("bFail", &G::bFail).list_field("guidStroy", &G::guidStroy)
      .field("weChatCount", &G::weChatCount).field("openAdTime", &G::openAdTime)
      .field("PTNewSection", &G::PTNewSection).field("JYNewSection", &G::JYNewSection)
      .field("SYNewSection", &G::SYNewSection).field("bSweep", &G::bSweep)
      .field("lastLoginTime", &G::lastLoginTime).list_field("newOpenActIds", &G::newOpenActIds)
      .property(
          "activeRedPointList",
          [](const G& g) { return std::vector<int32_t>(g.activeRedPointList.begin(), g.activeRedPointList.end()); },
          [](G& g, std::vector<int32_t> v) {
            // Copies at most two values, so {5} changes only the first entry and {5, 6, 7} drops
            // the 7. The getter returns a fresh vector, which means that editing the array a
            // script has read does not change the record; the script must assign the array back.
            for (size_t i = 0; i < 2 && i < v.size(); ++i) g.activeRedPointList[i] = v[i];
          })
      .list_field("exchangeActiveIds", &G::exchangeActiveIds).field("fashionOpen", &G::fashionOpen)
      .field("jewelMetlingOpen", &G::jewelMetlingOpen).field("soulChangeOpen", &G::soulChangeOpen)
      .list_field("shopMarkList", &G::shopMarkList).list_field("gemOreEnemyList", &G::gemOreEnemyList)
      .list_field("roleAidPosOpenList", &G::roleAidPosOpenList).list_field("showBossList", &G::showBossList)
      .field("isAutoUseVitDrug", &G::isAutoUseVitDrug).field("isAutoAtkFriendBoss", &G::isAutoAtkFriendBoss)
      .field("friendBossAtkWay", &G::friendBossAtkWay).field("resetFBCount", &G::resetFBCount)
      .list_field("changeActivityIdList", &G::changeActivityIdList)
      .field("closeSpriteFightTips", &G::closeSpriteFightTips).field("RecordTimeNow", &G::RecordTimeNow)
      .field("MarketLoginTime", &G::MarketLoginTime).field("MarketRedPoint", &G::MarketRedPoint)
      .field("hidVipRespectBtn", &G::hidVipRespectBtn).field("IsVipRespect", &G::IsVipRespect)
      .field("superVipLink", &G::superVipLink).field("isstrenghero", &G::isstrenghero)
      .list_field("TalkTaskIDList", &G::TalkTaskIDList).list_field("setting", &G::setting)
      .field("GameSpeedIndex", &G::GameSpeedIndex).field("IsAutoFight", &G::IsAutoFight)
      .list_field("showOpenGuidePanelList", &G::showOpenGuidePanelList).field("TimeHero", &G::TimeHero)
      .field("TimeFirstFull", &G::TimeFirstFull).field("Rewards", &G::Rewards).field("multiple", &G::multiple)
      .field("BoosChek", &G::BoosChek);
  // The LoadData lambda owns the string for the length of the call and returns nothing, so a
  // script gets no result from it.
  c.method("Clear", &G::Clear)
      .method("LoadData", [](G& g, std::string data) { g.LoadData(data); })
      .method("SaveData", &G::SaveData);
}

// Scripts share the record's list and can leave it at any length. Writing entry 2 changes only the
// record until SetupQuality is called. Clear also removes the device defaults: loading "1,1;"
// after it gives {1, 1, 0, 0, 0, 0, 0}, because At answers 0 for the entries that are gone. The
// LoadData lambda drops the bool, so a script is not told when a text is refused and the record
// stays as it was.
void DescribeGlobalSetting() {
  script::Class<GlobalSetting>("GlobalSetting")
      .constructor<>()
      .list_field("setting", &GlobalSetting::setting)
      .method("Clear", &GlobalSetting::Clear)
      .method("LoadData", [](GlobalSetting& g, std::string data) { g.LoadData(data); })
      .method("SaveData", &GlobalSetting::SaveData)
      .method("SetupQuality", &GlobalSetting::SetupQuality);
}

// Taking the address of an overloaded method is ambiguous, so each overload has its own lambda
// with the parameter types spelled out. GetResidueTime, for example, is bound once for a number
// and a text, and once for a text, a number and a text. The lambdas take std::string by value,
// which keeps the characters alive until the call returns.
void DescribeHub() {
  script::Class<H> c("CommonFunManager");
  // The lambda asks for the shared hub when the property is read, so registration itself neither
  // creates the hub nor holds on to it.
  c.static_property("Instance", [] { return H::SharedInstance(); });
  // XorKey crosses by value in both directions: a script that edits the array it read must assign
  // it back. GetZoomValue is a method in C++ but a property without a setter here; its getter is
  // handed a const hub and casts that away for the call.
  c.field("mSysTime", &H::mSysTime).field("mTimeVal", &H::mTimeVal).field("invitetime", &H::invitetime)
      .field("invitemaxtime", &H::invitemaxtime).field("announceUrl", &H::announceUrl)
      .field("adeKey", &H::adeKey).field("minVersion", &H::minVersion)
      .property(
          "XorKey", [](const H& h) { return h.XorKey; },
          [](H& h, std::vector<uint8_t> key) { h.XorKey = std::move(key); })
      .field("gameSettingInfo", &H::gameSettingInfo).field("globalSetting", &H::globalSetting)
      .field("fightTimeScale", &H::fightTimeScale).field("OneDayTimer", &H::OneDayTimer)
      .field("timeScale", &H::timeScale).field("GodFightOpentimes", &H::GodFightOpentimes)
      .field("jewelTypeSprName", &H::jewelTypeSprName)
      .property("GetZoomValue", [](const H& h) { return const_cast<H&>(h).GetZoomValue(); });
  // Adds to the same class object; breaking the chain into statements does not start a second
  // class.
  c.field("bundleStr", &H::bundleStr).field("modelRotation", &H::modelRotation)
      .field("modelPositionOffset", &H::modelPositionOffset).field("AnimSpeed", &H::AnimSpeed)
      .field("ActName", &H::ActName).field("AtkAnimName", &H::AtkAnimName)
      .field("CampSpriteName", &H::CampSpriteName).field("ClassesSpriteName", &H::ClassesSpriteName)
      .field("CardBg1", &H::CardBg1).field("CardBg2", &H::CardBg2).field("CardBg3", &H::CardBg3)
      .field("ShowRoleLightPos", &H::ShowRoleLightPos);

  // Clock and texts.
  c.method("GetSelfNowTime", &H::GetSelfNowTime).method("GetSynNowTime", &H::GetSynNowTime)
      .method("NowWeek", &H::NowWeek).method("CheckTimeisMin", &H::CheckTimeisMin)
      .method("TimerDifference", &H::TimerDifference).method("GetTimer", &H::GetTimer)
      .method("GetZeroTime", &H::GetZeroTime).method("CountTimeTiming", &H::CountTimeTiming)
      .method("GetTimeRate", &H::GetTimeRate)
      .method("GetTimedouble", [](const H& h, int32_t c, std::string t) { return h.GetTimedouble(c, t); })
      .method("GetMinutesnum", [](const H& h, std::string t) { return h.GetMinutesnum(t); })
      .method("GetTime", [](const H& h, int64_t d, std::string f) { return h.GetTime(d, f); })
      .method("GetTimeFromType", [](const H& h, int64_t t, std::string f) { return h.GetTimeFromType(t, f); })
      .method("GetResidueTime", [](const H& h, int64_t t, std::string f) { return h.GetResidueTime(t, f); })
      .method("GetResidueTime",
              [](const H& h, std::string t, int32_t c, std::string f) { return h.GetResidueTime(t, c, f); })
      .method("GetStartResidueTime",
              [](const H& h, std::string t, std::string f) { return h.GetStartResidueTime(t, f); })
      .method("GetCloseTime", [](const H& h, std::string t, int32_t k) { return h.GetCloseTime(t, k); })
      .method("GetLimitFashionTime", &H::GetLimitFashionTime).method("GetTimerBad", &H::GetTimerBad)
      .method("GetTenThousandNum", &H::GetTenThousandNum);

  // Schedules: the by-id forms first, so that a numeric first argument picks them.
  c.method("CheckPlayOpen", [](const H& h, int32_t id, int32_t type) { return h.CheckPlayOpen(id, type); })
      .method("CheckPlayOpen", [](const H& h, std::string t, int32_t k) { return h.CheckPlayOpen(t, k); })
      .method("CheckPlayOpen",
              [](const H& h, int32_t id, int32_t type, PlayRow row) { return h.CheckPlayOpen(id, type, row); })
      .method("GetPlayEndTime", [](const H& h, std::string t, int32_t k) { return h.GetPlayEndTime(t, k); })
      .method("GetPlayOverTime", [](const H& h, int32_t id) { return h.GetPlayOverTime(id); })
      .method("GetPlayOverTime", [](const H& h, std::string t, int32_t k) { return h.GetPlayOverTime(t, k); })
      .method("CheckActivityisOpen",
              [](const H& h, std::string a, std::string b) { return h.CheckActivityisOpen(a, b); })
      .method("CheckPlayUnlock", [](H& h, int32_t id) { return h.CheckPlayUnlock(id); })
      .method("CheckPlayUnlock", [](H& h, int32_t id, PlayRow row) { return h.CheckPlayUnlock(id, row); })
      .method("CheckPlayOpenThisDay", &H::CheckPlayOpenThisDay).method("Checkplayisapply", &H::Checkplayisapply)
      .method("GetPlayApplyOverTime", &H::GetPlayApplyOverTime)
      .method("CheckTaskComplete", &H::CheckTaskComplete).method("CheckTaskDun", &H::CheckTaskDun)
      .method("GetHuifuTime", &H::GetHuifuTime).method("GetHuifuTimeHour", &H::GetHuifuTimeHour)
      .method("GetFightRoundcd", &H::GetFightRoundcd)
      .method("GetPenglaiTimes", [](const H& h, std::string t) { return h.GetPenglaiTimes(t); });

  // Flags and ids.
  c.method("GetIntValue", &H::GetIntValue).method("BinarySwitch", &H::BinarySwitch)
      .method("SetIntValue", &H::SetIntValue).method("SetBinarySwitch", &H::SetBinarySwitch)
      .method("getbitnum", &H::getbitnum).method("Getbitnum", &H::Getbitnum)
      .method("GetIDType", &H::GetIDType).static_method("GetIDTypeEx", &H::GetIDTypeEx)
      .method("CheckIsPlayer", &H::CheckIsPlayer).method("CheckInviteinfo", &H::CheckInviteinfo);

  // Settings.
  c.method("LoadGlobalData", [](H& h, std::string pid) { h.LoadGlobalData(pid); })
      .method("SaveGlobalData", &H::SaveGlobalData).method("SetSettingState", &H::SetSettingState)
      .method("IsMusicOpen", &H::IsMusicOpen).method("IsSoundOpen", &H::IsSoundOpen)
      .method("HasShadow", &H::HasShadow).method("HasOutline", &H::HasOutline).method("HasBloom", &H::HasBloom)
      .method("LoadData", [](H& h, std::string pid) { h.LoadData(pid); })
      .method("SaveData", &H::SaveData).method("SetLimitHero", &H::SetLimitHero)
      .method("ShowActiveLimitHero", &H::ShowActiveLimitHero).method("SetTimeFirstFull", &H::SetTimeFirstFull)
      .method("ShowActiveTimeFirstFull", &H::ShowActiveTimeFirstFull).method("SetRewards", &H::SetRewards)
      .method("RewardsCount", &H::RewardsCount).method("SavePetGuajiMultiple", &H::SavePetGuajiMultiple)
      .method("PetGuajiMultiple", &H::PetGuajiMultiple).method("SaveBossTiaozhan", &H::SaveBossTiaozhan)
      .method("BossTiaozhan", &H::BossTiaozhan).method("SetOpenGuidePanel", &H::SetOpenGuidePanel)
      .method("SetTeaminfoisstrenghero", &H::SetTeaminfoisstrenghero).method("AddTalkTaskID", &H::AddTalkTaskID)
      .method("SetFightSpeed", &H::SetFightSpeed).method("GetAutoFightState", &H::GetAutoFightState)
      .method("SetAutoFightState", &H::SetAutoFightState).method("ChangeGameSpeed", &H::ChangeGameSpeed);

  c.method("GetConfigLoadingTipsByID", &H::GetConfigLoadingTipsByID);
  c.method("DropConnect", &H::DropConnect);
  // The script side supplies shared pointers to messages, while the hub is given a list of plain
  // messages, so each one is copied.
  c.method("ShowAward", [](H& h, std::vector<std::shared_ptr<const protobuf::IntIntEntry>> list) {
    std::vector<protobuf::IntIntEntry> rewards;
    // Null entries are skipped and the order is kept: a, null, b arrives as a, b.
    for (const auto& e : list)
      if (e) rewards.push_back(*e);
    // Runs even when nothing was collected, so the hub can receive an empty list.
    h.ShowAward(rewards);
  });
}

}  // namespace

// These two declarations must stay in core itself. Inside the unnamed namespace they would name
// separate functions with internal linkage, and the calls below would find no definition.
void DescribeGameManager();
void DescribeHubServices();

namespace {

// Callers must write the enum type out, as in DescribeEnum<U>, because E cannot be deduced from a
// nested braced list.
template <class E>
void DescribeEnum(const char* name, std::initializer_list<std::pair<const char*, E>> values) {
  script::Enum e(name);
  for (const auto& [n, v] : values) e.value(n, static_cast<int64_t>(v));
}

}  // namespace

void RegisterScriptClasses() {
  // The initializer of a function static runs once, and other threads arriving meanwhile wait for
  // it, so repeated calls declare nothing twice. None of the functions called here may call
  // RegisterScriptClasses again, since re-entering the initialization is undefined behaviour.
  static const bool done = [] {
    DescribeGameSettingInfo();
    DescribeGlobalSetting();
    DescribeHub();
    DescribeHubServices();
    DescribeGameManager();
    using S = GameStatus;
    {
      script::Enum states("GameStatus");
      // A name's position in the table becomes its number in scripts: the name at index 3 gets the
      // value 3. The table must therefore follow the order of GameStatus, and a name inserted in
      // the middle shifts all those after it.
      for (size_t i = 0; i < kGameStatusNames.size(); ++i) states.value(std::string(kGameStatusNames[i]), int64_t(i));
      // Added apart from the loop, with its number taken from the enumerator and not from a table
      // position.
      states.value("MAX_STATUS", static_cast<int64_t>(S::MAX_STATUS));
    }
    using U = SpecialUIs;
    // Text and enumerator are paired by hand here and in the lists below; the compiler checks the
    // enumerator but not the text, and a new enumerator stays unknown to scripts until it gets a
    // pair.
    DescribeEnum<U>("SpecialUIs", {{"ARMYGROUPTOWER", U::ARMYGROUPTOWER}, {"FAIRYLAND", U::FAIRYLAND},
                                   {"DART", U::DART}, {"PENGLAI", U::PENGLAI}, {"BUZHENG", U::BUZHENG},
                                   {"GUILD", U::GUILD}, {"GETCARD", U::GETCARD}});
    using I = IDType;
    DescribeEnum<I>("IDType", {{"IDTYPE_PROPTERTY", I::IDTYPE_PROPTERTY}, {"IDTYPE_ITEM", I::IDTYPE_ITEM},
                               {"IDTYPE_HERO", I::IDTYPE_HERO}, {"IDTYPE_JEWEL", I::IDTYPE_JEWEL},
                               {"IDTYPE_EQUIP", I::IDTYPE_EQUIP}, {"IDTYPE_GEMS", I::IDTYPE_GEMS},
                               {"IDTYPE_PETS", I::IDTYPE_PETS}, {"IDTYPE_OTHER", I::IDTYPE_OTHER},
                               {"IDTYPE_MAX", I::IDTYPE_MAX}});
    using P = PlatformType;
    DescribeEnum<P>("PlatformType", {{"Local", P::Local}, {"Palowen", P::Palowen}, {"Drusket", P::Drusket},
                                     {"Fennigate", P::Fennigate}, {"Orrel", P::Orrel}, {"OrrelIos", P::OrrelIos}});
    using T = GameSceneType;
    DescribeEnum<T>("GameSceneType", {{"GameScene", T::GameScene}, {"CeHua", T::CeHua}, {"Art", T::Art}});
    return true;
  }();
  (void)done;
}

}  // namespace core
