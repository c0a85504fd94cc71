// The feature senders that decide something: they read or write the session data, open the
// waiting window, read nested tables or leave fields out for sentinel arguments.
#include "data/database.h"
#include "data/game_data.h"
#include "data/syn_clock.h"
#include "net/senders/message_send.h"
#include "net/senders/sender_port.h"
#include "net/senders/table_args.h"
#include "proto/Activity.pb.h"
#include "proto/Box.pb.h"
#include "proto/Game.pb.h"
#include "proto/Guild.pb.h"
#include "proto/Item.pb.h"
#include "proto/Mail.pb.h"
#include "proto/Pvp.pb.h"
#include "proto/Vip.pb.h"

namespace data::store {
// The build's platform type (data/store.h, which pulls in every row family).
int32_t PlatformTypeIndex();
}  // namespace data::store

namespace net {
namespace {

// The sentinel of an int argument that leaves its field out.
constexpr int32_t kLeaveOut = -1;

template <class T>
void Send(MessageSend& self, const T& request) {
  self.SendMessageFun(request, request.cmd(), false, false);
}

}  // namespace

void MessageSend::SendPlayerGuide(int32_t guidid) {
  // The step is recorded locally whether or not the server answers.
  const auto& game = Database::game;
  if (game && game->player) game->player->guide = guidid;
  protobuf::PBNewPlayerGuideRequest request;
  request.set_guide_point(game && game->player ? game->player->guide : guidid);
  Send(*this, request);
}

void MessageSend::SendPBVIPHomeRequest(int32_t /*ptid*/) {
  // `ptid` reaches no field: the platform is the build's, and `type` stays unset.
  protobuf::PBVIPHomeRequest request;
  request.set_platform(data::store::PlatformTypeIndex());
  Send(*this, request);
}

void MessageSend::SendPBSpellTeamChangeRequest() {
  protobuf::PBSpellTeamChangeRequest request;
  const auto& game = Database::game;
  if (game && game->player) {
    const auto team = game->Team(game->player->team);
    if (team && team->spells) {
      for (int32_t id : *team->spells) request.add_ids(id);
    }
  }
  Send(*this, request);
}

void MessageSend::SendPBSellRequest(int32_t typenum, const script::Table& tabel) {
  constexpr const char* kSender = "SendPBSellRequest";
  RequireTable(tabel, kSender, "tabel");
  protobuf::PBSellRequest request;
  request.set_type(typenum);
  for (const auto& [key, value] : ReadPairs(tabel, kSender)) {
    protobuf::IntIntEntry& entry = *request.add_items();
    entry.set_key(key);
    entry.set_value(value);
  }
  Send(*this, request);
}

void MessageSend::SendPBTaskSubmitRequest(int32_t type, int32_t tid) {
  // Opened even when the send is then dropped for a missing connection; the reply closes it.
  SenderPort::Instance().OpenWindow("WaitingUI", true, false);
  protobuf::PBTaskSubmitRequest request;
  request.set_type(type);
  request.set_tid(tid);
  Send(*this, request);
}

void MessageSend::SendPBPVPTeamSetRequest(int32_t type, int32_t teamType, int32_t param, const script::Table& pid,
                                          const std::string& password) {
  const auto pids = ReadNumbers(pid, Reading::Sequence, false, "SendPBPVPTeamSetRequest");
  protobuf::PBPVPTeamSetRequest request;
  request.set_type(type);
  request.set_teamtype(teamType);
  if (param != kLeaveOut) request.set_param(param);
  for (int64_t v : pids) request.add_pid(static_cast<int32_t>(v));
  request.set_password(password);
  Send(*this, request);
}

void MessageSend::SendPBRefreshDartRequest(int32_t type) {
  const auto& game = Database::game;
  if (type == 1 && game && game->dartHomeInfo) game->dartHomeInfo->SetFlag(true);
  protobuf::PBRefreshDartRequest request;
  request.set_type(type);
  Send(*this, request);
}

void MessageSend::SendPBGuildLogRequest() {
  // Asks only for what the client has not seen; the stamp moves at the send, answered or not.
  protobuf::PBGuildLogRequest request;
  const auto& game = Database::game;
  if (game) {
    request.set_from(game->guildlogtime);
    game->guildlogtime = data::SynNowTime();
  }
  Send(*this, request);
}

void MessageSend::SendPBGuildSettingRequest(int32_t mode, int32_t level, const std::optional<std::string>& info,
                                            int32_t icon, int32_t frame,
                                            const std::optional<std::string>& showinfo, int32_t type) {
  protobuf::PBGuildSettingRequest request;
  if (mode != kLeaveOut) request.set_mode(mode);
  if (level != kLeaveOut) request.set_level(level);
  if (info) request.set_info(*info);
  if (icon != kLeaveOut) request.set_icon(icon);
  if (frame != kLeaveOut) request.set_frame(frame);
  if (showinfo) request.set_showinfo(*showinfo);
  request.set_type(type);
  Send(*this, request);
}

void MessageSend::SendPBMemberManageRequest(int32_t target, int32_t manage, int32_t office) {
  protobuf::PBMemberManageRequest request;
  request.set_target(target);
  request.set_manage(manage);
  if (office != kLeaveOut) request.set_office(office);
  Send(*this, request);
}

void MessageSend::SendPBAchieveActivityRequest(int32_t aid, int32_t plan) {
  protobuf::PBAchieveActivityRequest request;
  request.set_aid(aid);
  request.set_plan(plan);
  request.set_ptid(data::store::PlatformTypeIndex());
  Send(*this, request);
}

}  // namespace net
