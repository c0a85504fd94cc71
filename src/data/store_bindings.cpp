// The rest of the store's operations under the script class "Database": the readers of
// records and lists that the first binding file does not declare, and the configuration views.
#include <algorithm>

#include "data/database.h"
#include "data/script_binding_parts.h"
#include "data/script_convert.h"
#include "data/store.h"

namespace data::bind {

namespace {

namespace s = store;

// Orders a friend list in place: a list object (the native list itself) or a script's own array.
void SortFriendList(const script::Ref& value) {
  // An empty ref ends the call before value.state() is read, so nothing below runs without a value
  // to work on.
  if (!value.Valid()) return;
  lua_State* L = value.state();
  // A value that is not a table is tried as a native list. It is pushed, converted and popped at
  // once, which leaves the Lua stack as deep as before; the shared pointer in native keeps the
  // vector alive after the pop.
  if (!value.IsTable()) {
    value.Push(L);
    auto native = script::Convert<std::shared_ptr<std::vector<std::shared_ptr<FriendInfo>>>>::Get(L, -1);
    lua_pop(L, 1);
    // The sort works on the vector behind the pointer, so whoever holds the same list sees the new
    // order. A value that does not convert gives null and is ignored without an error.
    if (native) s::GetFriendInfoSort(*native);
    return;
  }
  // A script array cannot be sorted in place by the store, so its entries are read into a vector,
  // sorted there and written back over the same positions.
  const script::Table list = value.AsTable();
  const int64_t n = list.Length();
  std::vector<std::shared_ptr<FriendInfo>> friends;
  // The length is clamped to 0 before the cast, because a negative number turned into size_t would
  // ask for a huge reservation.
  friends.reserve(static_cast<size_t>(std::max<int64_t>(n, 0)));
  for (int64_t i = 1; i <= n; ++i) {
    auto f = list.Get<std::shared_ptr<FriendInfo>>(i);
    // This return comes before the first write, so an array that fails halfway through the reading
    // keeps its old order in full. An entry that does not convert to a friend stops the sort just
    // as a hole does.
    if (!f) return;  // an array with holes is left as it is
    friends.push_back(std::move(f));
  }
  s::GetFriendInfoSort(friends);
  // Lua positions start at 1 and vector positions at 0: entry 1 takes friends[0], entry n takes
  // friends[n - 1].
  for (int64_t i = 1; i <= n; ++i) list.RawSet(i, friends[static_cast<size_t>(i - 1)]);
}

// Binds each store function under the name that scripts call. Functions bound by address hand
// their result to the binder as it is; those wrapped in RecordAsTable pass through that template
// first, with the store function as its compile-time argument. When the return type of a store
// function changes, check which of the two forms its entry uses.
void RegisterReaders() {
  // GetReward and GetplayerProfileList are each registered twice, once without arguments and once
  // with an int32_t. The static_casts are needed because the bare address of an overloaded
  // function is ambiguous; the lambda picks its overload by calling it with the group.
  script::Class<Database>("Database")
      .static_method("IsIphonePlatform", &s::IsIphonePlatform)
      .static_method("GetSettingState", &s::GetSettingState)
      .static_method("GetTalkTaskList", &s::GetTalkTaskList)
      .static_method("GetFashionInfo", &s::GetFashionInfo)
      .static_method("GetAlltmailsTable", &s::GetAlltmailsTable)
      .static_method("GettmailsTable", RecordAsTable<&s::GettmailsTable>)
      .static_method("GetFightInfo", RecordAsTable<&s::GetFightInfo>)
      .static_method("GetFightRoundMax", &s::GetFightRoundMax)
      .static_method("GetOpenedMin", &s::GetOpenedMin)
      .static_method("CheckMinisOpen", &s::CheckMinisOpen)
      .static_method("GetMininfo", RecordAsTable<&s::GetMininfo>)
      .static_method("ClearReUI", &s::ClearReUI)
      .static_method("SetVanitybeforid", &s::SetVanitybeforid)
      .static_method("DicClear", &s::DicClear)
      .static_method("GetLimitTittle", &s::GetLimitTittle)
      .static_method("GetTittleRemove", &s::GetTittleRemove)
      .static_method("GetReward", static_cast<std::vector<int32_t> (*)()>(&s::GetReward))
      .static_method("GetReward", [](int32_t group) { return s::GetReward(group); })
      .static_method("ReturnNewTitleId", &s::ReturnNewTitleId)
      .static_method("SetEventJewelShop", &s::SetEventJewelShop)
      .static_method("GetPayCard", RecordAsTable<&s::GetPayCard>)
      .static_method("GetallPayCard", &s::GetallPayCard)
      .static_method("Getbuybackinfos", &s::Getbuybackinfos)
      .static_method("GetCardResult", &s::GetCardResult)
      .static_method("GetGuildInfo", &s::GetGuildInfo)
      .static_method("GetGuildMember", &s::GetGuildMember)
      .static_method("GetGuildHomeInfo", RecordAsTable<&s::GetGuildHomeInfo>)
      .static_method("GetMyGuildInfo", RecordAsTable<&s::GetMyGuildInfo>)
      .static_method("GetMyGuildBuilding", &s::GetMyGuildBuilding)
      .static_method("GetGuildMissionInfo", RecordAsTable<&s::GetGuildMissionInfo>)
      .static_method("GetGuildMissionList", &s::GetGuildMissionList)
      .static_method("GetGuildSkillInfo", &s::GetGuildSkillInfo)
      .static_method("SetbackguildUI", &s::SetbackguildUI)
      .static_method("GetplayerProfileList",
                     RecordAsTable<static_cast<std::shared_ptr<pb::PBPlayerProfile> (*)(int32_t)>(
                         &s::GetplayerProfileList)>)
      .static_method("GetplayerProfileList",
                     RecordAsTable<static_cast<std::shared_ptr<pb::PBPlayerProfile> (*)()>(&s::GetplayerProfileList)>)
      .static_method("GetRankinfo", &s::GetRankinfo)
      .static_method("GetHelperList", &s::GetHelperList)
      .static_method("GetPvpteaminfo", RecordAsTable<&s::GetPvpteaminfo>)
      .static_method("GetfairylandalloppoInfo", &s::GetfairylandalloppoInfo)
      .static_method("GetfairylandallfightInfo", &s::GetfairylandallfightInfo)
      .static_method("GetfairylandoppoInfo", RecordAsTable<&s::GetfairylandoppoInfo>)
      .static_method("GetfairylandfightInfo", RecordAsTable<&s::GetfairylandfightInfo>)
      .static_method("GetPenglaiInfo", RecordAsTable<&s::GetPenglaiInfo>)
      .static_method("Getxianluzhengfenginfo", RecordAsTable<&s::Getxianluzhengfenginfo>)
      .static_method("GetOnlineGiftshowReward", &s::GetOnlineGiftshowReward)
      .static_method("GetOnlineGiftReward", &s::GetOnlineGiftReward)
      .static_method("GetMorrowRewardinfo", &s::GetMorrowRewardinfo)
      .static_method("GetServerStartTaskinfo", RecordAsTable<&s::GetServerStartTaskinfo>)
      .static_method("GetRareHeroState", RecordAsTable<&s::GetRareHeroState>)
      .static_method("GetPayLevelUp", &s::GetPayLevelUp)
      .static_method("GetEmojiCount", &s::GetEmojiCount);
}

// GetFriendInfoSort is the one entry here bound to a local function. The store's version takes a
// C++ vector by reference, while a script may pass either a native list or an array of its own,
// and SortFriendList accepts both.
void RegisterSelectionsAndViews() {
  script::Class<Database>("Database")
      .static_method("GetAchieve", &s::GetAchieve)
      .static_method("GetServerStartshopinfo", RecordAsTable<&s::GetServerStartshopinfo>)
      .static_method("GetVipInfo", RecordAsTable<&s::GetVipInfo>)
      .static_method("GetFriendInfoSort", &SortFriendList)
      .static_method("SortGuildMember", &s::SortGuildMember)
      .static_method("GetConfigSkill", &s::GetConfigSkill)
      .static_method("GetConfigHeroSkill", &s::GetConfigHeroSkill)
      .static_method("GetConfigSpell", &s::GetConfigSpell)
      .static_method("GetSkill", &s::GetSkill)
      .static_method("GetSkillByID", &s::GetSkillByID)
      .static_method("GetSkillbyGroup", &s::GetSkillbyGroup)
      .static_method("GetFategroup", &s::GetFategroup)
      .static_method("GetDailySignUpGrid", &s::GetDailySignUpGrid)
      .static_method("GetTalks", &s::GetTalks)
      .static_method("GetNowChapter", &s::GetNowChapter)
      .static_method("GetServerStartTaskdatas", &s::GetServerStartTaskdatas)
      .static_method("GetEmojibyGroup", &s::GetEmojibyGroup)
      .static_method("GetDetailTip", &s::GetDetailTip)
      .static_method("GetGodFightHaixuanReward", &s::GetGodFightHaixuanReward);
}

}  // namespace

// Both calls add to the same script class, "Database". No name appears in both groups, so neither
// call depends on entries made by the other; a name added to one group should be checked against
// the other.
void RegisterStoreOperations() {
  RegisterReaders();
  RegisterSelectionsAndViews();
}

}  // namespace data::bind
