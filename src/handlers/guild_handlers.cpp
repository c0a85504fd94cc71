// Guild membership, list and settings: the browse list, the own guild's home with its event-book
// slots and follow-up requests, creating, applying and withdrawing, the daily sign-in, members,
// applications, leaving, the log, invitations, settings, the name and two pushes.
#include <memory>
#include <string>

#include "config/rows/guild_tables.h"
#include "config/rows/text_tables.h"
#include "core/common_fun_manager.h"
#include "data/game_data.h"
#include "data/rows.h"
#include "handlers/handler_table.h"
#include "net/senders/message_send.h"
#include "proto/Guild.pb.h"
#include "queries/event_book.h"
#include "queries/shortage_prompts.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// Shown when the first page of the guild list comes back empty.
constexpr int32_t kNoGuilds = 18023;
constexpr int32_t kAdmitted = 18065;
constexpr int32_t kRemoved = 18066;
constexpr int32_t kHomeFailedText = 1714;
constexpr int32_t kBattleBuildGlobal = 30002;
// GlobalParam keys of the two thresholds the guild has to reach before its battle home is
// requested.
constexpr int32_t kBattleAttrGlobal = 30001;
constexpr int32_t kGuildWarPlay = 15;
// Upper bound of the held invitations; the oldest one makes room for a new one.
constexpr size_t kMaxInvites = 10;
// Event-book slots that the guild home reply recomputes. Slot 12 is also written by the battle
// home reply in guild_pk_handlers.cpp.
constexpr int kSignSlot = 8, kPkSlot = 11, kBattleSlot = 12, kFoodSlot = 14;

net::MessageSend& Send() { return net::MessageSend::Instance(); }
bool IsOpen(const std::string& window) { return WindowCalls::Instance().IsWindowOpen(window); }

// The office row of the player in the guild, or nothing.
std::shared_ptr<const DataTables::ConfigGuildOffice> OfficeRow(int32_t office) {
  // An office of -1 means no office and skips the lookup; callers have to test the result for
  // null.
  return office == -1 ? nullptr : data::FindRow<DataTables::ConfigGuildOffice>(office);
}

// A missing list or an index past its end reads as 0, so a threshold above 0 counts as not
// reached. A negative index is not checked; the callers pass 0 and 1.
int32_t At(const data::IntList& list, int index) { return list && index < list->size() ? list->Get(index) : 0; }

void ReceivePBGuildListResponse(const std::shared_ptr<pb::PBGuildListResponse>& reply, data::GameData& game) {
  // The map is rebuilt from this reply, so it holds the guilds of the latest page and not a
  // growing collection.
  game.guildInfo.clear();
  // Assignment through the index lets a later entry with the same id replace an earlier one.
  for (auto& g : *reply->mutable_list()) game.guildInfo[g.id()] = std::make_shared<data::GuildInfo>(data::Share(reply, &g));
  const ListOf applied{reply, "apply"};
  // The order of the tests decides who gets the list. An open creation window comes first; next,
  // an open GuildUI brings up the list window if that is closed; a list window already open is
  // refreshed with the total; with none of them open, the creation window is opened.
  if (IsOpen("Guild_CreatUI"))
    CallFound("Guild_CreatUI", "ShowInfo", {applied});
  else if (IsOpen("GuildUI") && !IsOpen("Guild_GuildListUI"))
    OpenWithCall("Guild_GuildListUI", "ShowInfo");
  else if (IsOpen("Guild_GuildListUI"))
    CallFound("Guild_GuildListUI", "ShowInfo", {reply->total()});
  else
    OpenWithCall("Guild_CreatUI", "ShowInfo", {applied});
  // An empty later page stays silent, because it only means the list has ended.
  if (reply->page() == 0 && reply->list().empty()) ShowTextNote(kNoGuilds);
}

void HomeFailed() {
  // A failed home names no text of its own: the player window shows its "no guild" text.
  if (!IsOpen("PlayerInfoUI")) return;
  // Without the text row the player window gets an empty string.
  auto row = data::FindRow<DataTables::ConfigUIText>(kHomeFailedText);
  CallFound("PlayerInfoUI", "ReceiveChangeGuildName", {row ? row->text : std::string()});
}

// Stores the own guild and derives the rest from it: the applications request, the event-book
// slots, the battle home request and the open windows. Other handlers here, such as the sign-in,
// send the home request to have all of this recomputed.
void ReceivePBGuildHomeResponse(const std::shared_ptr<pb::PBGuildHomeResponse>& reply, data::GameData& game) {
  // Any result text counts as a failure and returns before the held guild is touched, so the
  // earlier guild data stays as it was.
  if (!reply->result().empty()) {
    if (IsOpen("PlayerInfoUI"))
      HomeFailed();
    else
      WindowCalls::Instance().ShowNote(reply->result());
    return;
  }
  auto& mine = *game.myguildInfo;
  // Has to run before the steps below, since the member lookup, builds, attributes and sign state
  // are read from the object it fills.
  mine.SetGuildInfo(reply);
  const int32_t pid = game.player->pid;
  if (!IsOpen("Guild_MemberListUI")) {
    auto member = mine.guildMember.find(pid);
    // The member entry may be absent or hold a null pointer, so both are tested before its job is
    // read.
    if (member != mine.guildMember.end() && member->second) {
      auto row = OfficeRow(member->second->job);
      // The applications are requested for offices whose row has `join` at 1 or more, and not
      // while the member window is open.
      if (row && row->join >= 1) Send().SendPBGuildAppliesRequest();
    }
  }
  // The guild PK and battle slots are worked out only while the main button window is open; the
  // sign-in and food slots further down are written either way.
  if (IsOpen("MainBtnUI")) {
    const auto office = OfficeRow(queries::GetPlayerGuildOffice(pid));
    const bool opens = office && office->openActivity == 1;
    // Lowered first and raised again only when all three conditions hold: PK state 0, an office
    // with openActivity 1 and the play open for applying. A slot raised earlier is thereby reset
    // when one of them stops holding.
    SetEventBook(game, kPkSlot, 0, true);
    if (game.theGuildPkState == 0 && opens && core::CommonFunManager::Instance().Checkplayisapply(kGuildWarPlay))
      SetEventBook(game, kPkSlot, 1, true);
    const auto& info = *mine.info;
    // Both comparisons include the threshold itself: with a threshold of 5, a first build of 5
    // passes and 4 does not. The office condition is the same one the PK slot uses.
    const bool battle = At(info.builds, 0) >= GlobalParam(kBattleBuildGlobal) &&
                        At(info.attrs, 1) >= GlobalParam(kBattleAttrGlobal) && opens;
    CallOpen("Guild_SupplyUI", "ShowInfo");
    // When the battle is available the slot is not written here: ReceivePBGBattleHomeResponse sets
    // it from the battle state. Otherwise no such reply is asked for, so the slot is cleared at
    // once.
    if (battle)
      Send().SendPBGBattleHomeRequest(0);
    else
      SetEventBook(game, kBattleSlot, 0, true);
  }
  // A sign value below 1 means not signed in yet and raises the slot. ReceivePBGuildSignUpResponse
  // writes the same field.
  SetEventBook(game, kSignSlot, mine.sign < 1 ? 1 : 0, true);
  SetEventBook(game, kFoodSlot, queries::CheckGuildfoodCanOpen() ? 1 : 0, true);
  CallOpen("Guild_SupplyUI", "ShowInfo");
  if (IsOpen("GuildUI")) {
    CallFound("GuildUI", "Showpeoplecount");
    CallFound("GuildUI", "ShowInfo");
  }
  if (IsOpen("Guild_MemberListUI")) {
    // List type 2 refreshes just the head count and keeps its rows; types 0, 1, 3 and 4 redraw the
    // list, and other values do nothing.
    switch (game.GuildMemberListType) {
      case 0:
      case 1:
      case 3:
      case 4:
        CallFound("Guild_MemberListUI", "ShowMemberListInfo");
        break;
      case 2:
        CallFound("Guild_MemberListUI", "Showpeoplecount");
        break;
      default:
        break;
    }
  }
  CallOpen("PlayerInfoUI", "ReceiveChangeGuildName", {reply->info().name()});
  queries::SetGuildSalaryRed();
}

void ReceivePBGuildCreateResponse(const std::shared_ptr<pb::PBGuildCreateResponse>& reply, data::GameData& game) {
  // The new guild id is stored before GuildUI opens, so the window starts with the player already
  // a member.
  game.player->guiId = reply->guild();
  // Called before the loop closes this window; afterwards the call would have no open window to
  // reach.
  CallOpen("Guild_CreatguildUI", "CreatReceive");
  for (const char* w : {"Guild_CreatUI", "Guild_CreatguildUI", "MainBtnUI"})
    if (IsOpen(w)) Close(w);
  OpenWindow("GuildUI");
}

void ReceivePBGuildSignUpResponse(const std::shared_ptr<pb::PBGuildSignUpResponse>& reply, data::GameData& game) {
  // The reply type becomes the sign state, which the home handler compares with 1 to set the
  // sign-in slot.
  game.myguildInfo->sign = reply->type();
  // The home reply brings the guild data and the event-book slots up to date after the sign-in.
  Send().SendPBGuildHomeRequest();
  CallOpen("GuildUI", "ReceivePBGuildSignUpResponse", {reply->signnum()});
  if (IsOpen("Guild_XianbaoUI")) Close("Guild_XianbaoUI");
  ShowAwards(reply->reward());
}

void ReceivePBGuildRefresh(const std::shared_ptr<pb::PBGuildRefresh>& reply, data::GameData& game) {
  switch (reply->type()) {
    case 1:
      game.player->guiId = reply->gid();
      ShowTextNote(kAdmitted, reply->param());
      break;
    case 2:
      // A guild id of 0 stands for no guild. The log time is reset with it, as in
      // ReceivePBGuildExitResponse.
      game.player->guiId = 0;
      game.guildlogtime = 0;
      ShowTextNote(kRemoved);
      // With GuildUI closed, the ids and the note are enough; with it open, the player is taken
      // out of the guild screens.
      if (IsOpen("GuildUI")) {
        WindowCalls::Instance().CloseAllUI();
        // Set before the state change is started, so the flag is in place when HOME is entered.
        game.HomeStateFlag = "GuildUI";
        ChangeThroughChange(core::GameStatus::HOME);
      }
      break;
    case 3: {
      // The push carries just its parameter and the guild id; the other fields are filled with -1,
      // 0 and empty strings.
      auto invite = std::make_shared<data::InviteInfo>(1, -1, 0, reply->param(), reply->gid(), -1, -1, -1, "", "", 0);
      // Erased before the append, so the list stays within its bound: with 10 held, the first goes
      // and the new one makes 10 again.
      if (game.inviteInfo.size() >= kMaxInvites) game.inviteInfo.erase(game.inviteInfo.begin());
      game.inviteInfo.push_back(invite);
      CallOpen("MainBtnUI", "ShowInviteBtninfo");
      Sound("tinkle");
      break;
    }
    default:
      break;
  }
}

void ReceivePBMemberManageResponse(const std::shared_ptr<pb::PBMemberManageResponse>& reply) {
  CallOpen("Guild_MemberListUI", "MemberManageReceive", {reply->manage()});
  const int32_t manage = reply->manage();
  // These three actions are followed by a fresh applications list; other actions ask for the guild
  // home, whose reply updates the members.
  if (manage == 3 || manage == 5 || manage == 6)
    Send().SendPBGuildAppliesRequest();
  else
    Send().SendPBGuildHomeRequest();
}

void ReceivePBGuildExitResponse(const std::shared_ptr<pb::PBGuildExitResponse>&, data::GameData& game) {
  game.player->guiId = 0;
  game.guildlogtime = 0;
  // The member window is told first, because the loop below closes it.
  CallOpen("Guild_MemberListUI", "QuitReceive");
  for (const char* w : {"Guild_MemberListUI", "GuildUI"})
    if (IsOpen(w)) Close(w);
  // The window record is cleared before the main buttons open.
  WindowCalls::Instance().RecordClear();
  OpenWindow("MainBtnUI");
  // Log replies append to this list, so without the clear the entries of the left guild would come
  // before those of the next one.
  game.guildlog->Clear();
}

void ReceivePBGuildLogResponse(const std::shared_ptr<pb::PBGuildLogResponse>& reply, data::GameData& game) {
  // Entries are added behind those already held: 20 held and 5 in the reply give 25, and the
  // window is shown all of them.
  for (const auto& log : reply->logs()) *game.guildlog->Add() = log;
  // The whole log as it stands now: copies, so a later reply or leaving the guild before the
  // window has loaded does not change what it is shown.
  Messages logs;
  for (const auto& log : *game.guildlog) logs.push_back(std::make_shared<pb::PBGuildLog>(log));
  OpenWithCall("GuildEventUI", "ShowInfo", {std::move(logs)});
}

void ReceivePBApplyGuildInviteResponse(const std::shared_ptr<pb::PBApplyGuildInviteResponse>& reply,
                                       data::GameData& game) {
  // Membership is recorded first, then the window opens, and the home reply requested last
  // supplies the guild data and refreshes the open GuildUI.
  game.player->guiId = reply->guild();
  OpenWindow("GuildUI");
  Send().SendPBGuildHomeRequest();
}

void ReceivePBGuildSettingResponse(const std::shared_ptr<pb::PBGuildSettingResponse>& reply, data::GameData& game) {
  // Both the guild object and its info are dereferenced without a test, so they must exist before
  // a settings reply is handled.
  auto& info = *game.myguildInfo->info;
  // Type 2 changes the `info` text and type 4 the `showinfo` text; other types leave the guild
  // unchanged. The text is stored before the windows are called, so they can read the new one.
  if (reply->type() == 2) {
    info.info = reply->info();
    if (IsOpen("GuildUI")) CallOpen("Guild_ChangeGuildGonggaoUI", "ReceivePBGuildSettingResponse");
  } else if (reply->type() == 4) {
    info.showinfo = reply->showinfo();
    if (IsOpen("Guild_ManagerUI")) {
      CallFound("Guild_ManagerUI", "RefreshGuildInfo");
      CallFound("Guild_ManagerUI", "ShowXuanYanInfo");
      if (IsOpen("Guild_ChangeGuildGonggaoUI")) Close("Guild_ChangeGuildGonggaoUI");
    }
  }
}

using Join = std::shared_ptr<pb::PBGuildJoinResponse>;
using Cancel = std::shared_ptr<pb::PBGuildCancleApplyResponse>;

}  // namespace

// Joining and withdrawing share one window method, Refreshinfo, and differ in its second argument:
// true after applying, false after withdrawing.
std::vector<HandlerEntry> GuildHandlers() {
  // clang-format off
  return {
      Entry<pb::PBGuildListResponse>       ("ReceivePBGuildListResponse",        ReceivePBGuildListResponse),
      Entry<pb::PBGuildHomeResponse>       ("ReceivePBGuildHomeResponse",        ReceivePBGuildHomeResponse, OnResult::Push),
      Entry<pb::PBGuildCreateResponse>     ("ReceivePBGuildCreateResponse",      ReceivePBGuildCreateResponse),
      Row<pb::PBGuildJoinResponse>         ("ReceivePBGuildJoinResponse",        {
          .windows = {{Reach::Open, "Guild_CreatUI", "Refreshinfo",
                       {[](const Join& m) -> ScriptArg { return m->guild(); }, [](const Join&) -> ScriptArg { return true; }}}}}),
      Row<pb::PBGuildCancleApplyResponse>  ("ReceivePBGuildCancleApplyResponse", {
          .windows = {{Reach::Open, "Guild_CreatUI", "Refreshinfo",
                       {[](const Cancel& m) -> ScriptArg { return m->guild(); }, [](const Cancel&) -> ScriptArg { return false; }}}}}),
      Entry<pb::PBGuildSignUpResponse>     ("ReceivePBGuildSignUpResponse",      ReceivePBGuildSignUpResponse),
      Entry<pb::PBGuildRefresh>            ("ReceivePBGuildRefresh",             ReceivePBGuildRefresh, OnResult::Push),
      Entry<pb::PBMemberManageResponse>    ("ReceivePBMemberManageResponse",     ReceivePBMemberManageResponse),
      Row<pb::PBGuildAppliesResponse>      ("ReceivePBGuildAppliesResponse",     {
          .write = [](data::GameData& g, const std::shared_ptr<pb::PBGuildAppliesResponse>& m) {
            // Kept in the guild object as well as passed to the member window, so the applications
            // stay available after the reply is handled.
            g.myguildInfo->applies = data::Share(m, m->mutable_applies());
          },
          .windows = {{Reach::Open, "Guild_MemberListUI", "ShowShenheListInfo",
                       {ListField<pb::PBGuildAppliesResponse>("applies")}}}}),
      Entry<pb::PBGuildExitResponse>       ("ReceivePBGuildExitResponse",        ReceivePBGuildExitResponse),
      Entry<pb::PBGuildLogResponse>        ("ReceivePBGuildLogResponse",         ReceivePBGuildLogResponse),
      Row<pb::PBGuildInviteListResponse>   ("ReceivePBGuildInviteListResponse",  {
          .windows = {{Reach::Open, "Guild_MemberListUI", "ShowSugListInfo",
                       {ListField<pb::PBGuildInviteListResponse>("list")}}}}),
      Row<pb::PBGuildInviteResponse>       ("ReceivePBGuildInviteResponse",      {}),
      Entry<pb::PBApplyGuildInviteResponse>("ReceivePBApplyGuildInviteResponse", ReceivePBApplyGuildInviteResponse),
      Entry<pb::PBGuildSettingResponse>    ("ReceivePBGuildSettingResponse",     ReceivePBGuildSettingResponse),
      Row<pb::PBChangeNameResponse>        ("ReceivePBChangeNameResponse",       {
          .windows = {{Reach::Close, "Guild_ChangeGuildNameUI"},
                      {Reach::Open, "GuildUI", "ReceivePBChangeNameResponse",
                       {[](const std::shared_ptr<pb::PBChangeNameResponse>& m) -> ScriptArg { return m->name(); }}}}}),
      Row<pb::PBGuildInfoRefresh>          ("ReceivePBGuildInfoRefresh",         {
          .result = OnResult::Push,
          .write = [](data::GameData& g, const std::shared_ptr<pb::PBGuildInfoRefresh>& m) { g.myguildInfo->Refresh(m); }}),
  };
  // clang-format on
}

}  // namespace handlers
