// MessageSend: the one object through which every request leaves the client, one sender per
// request, callable from native code and (through the script binding) from the scripts.
//
// Every sender builds a new request, fills it from its arguments (a few also from the session
// data) and hands it to SendMessageFun with the request's own id, unpacked. The login-chain
// senders first open a connection and send in its completion; all others send on whatever
// connection is open. No sender waits for an answer.
//
// The uniform senders (fill and send, nothing else) are declared once in uniform_senders.inc;
// the senders below the generated block decide something and are written out.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/senders/sender_table.h"
#include "proto/Common.pb.h"
#include "script/ref.h"

namespace google::protobuf {
class Message;
}

namespace net {

// A sender refused its arguments (a missing required table, a table element that is not a
// number); nothing has been sent. From a script it becomes a script error naming the sender.
class SendError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MessageSend {
 public:
  static MessageSend& Instance();

  // Serialises the request, wraps it in the reused envelope and hands the frame to the
  // connection. Every sender passes the request's own id and false for both switches.
  void SendMessageFun(const google::protobuf::Message& sendProto, int32_t cmd, bool compress = false,
                      bool encrypt = false);

  // ---- login chain (connect first, send in the completion) ----
  void SendVersionRequest(int32_t version);
  void SendPreLoginRequest(const std::string& account, const std::string& password);
  void SendRegistRequest(const std::string& account, const std::string& password, int32_t type);
  void SendLoginRequest();
  void SendAreaListRequest();
  void SendSessionRequest();
  void SendReloginRequest();
  // ---- session requests on the open connection ----
  void SendCreateRequest(const std::string& name, int32_t role);
  void SendPlayerRequest();
  void SendPing();

  // ---- uniform senders, one per line of uniform_senders.inc ----
#define SENDER(name, request, params, fields) void name(RPG_SND_EACH(RPG_SND_DECL, params));
#include "net/senders/uniform_senders.inc"
#undef SENDER

  // ---- senders that decide something ----
  // Player and VIP.
  void SendPlayerGuide(int32_t guidid);
  void SendPBVIPHomeRequest(int32_t ptid = 0);
  // Fights and dungeons.
  void SendPBStartFightRequest(int32_t type, const script::Table& param);
  void SendPBEndFightRequest(int32_t type, const script::Table& param = {});
  // The fight end of the battle state; not reachable from scripts.
  void SendPBEndFightRequestUseList(int32_t type, const std::vector<int32_t>& param);
  void SendPBMineJumpFightRequest(const script::Table& param);
  // Heroes, items, tasks.
  void SendPBSpellTeamChangeRequest();
  void SendPBSellRequest(int32_t typenum, const script::Table& tabel);
  void SendPBTaskSubmitRequest(int32_t type, int32_t tid);
  // PvP and world modes.
  void SendPBPVPTeamSetRequest(int32_t type, int32_t teamType, int32_t param, const script::Table& pid,
                               const std::string& password);
  void SendPBRefreshDartRequest(int32_t type);
  // Guild.
  void SendPBGuildLogRequest();
  void SendPBGuildSettingRequest(int32_t mode, int32_t level, const std::optional<std::string>& info,
                                 int32_t icon, int32_t frame, const std::optional<std::string>& showinfo,
                                 int32_t type);
  void SendPBMemberManageRequest(int32_t target, int32_t manage, int32_t office);
  // Activities.
  void SendPBAchieveActivityRequest(int32_t aid, int32_t plan);

  // The envelope every send reuses.
  protobuf::Package m_SendPB;

 private:
  // The shared steps of the uniform senders (uniform_senders.cpp).
  void SendUniform(int index, std::initializer_list<SenderArg> args);
};

}  // namespace net
