#include "net/senders/script_bindings.h"

#include <fmt/format.h>

#include <tuple>

#include "engine/single_instance.h"
#include "net/senders/message_send.h"
#include "script/class.h"

namespace net {
namespace {

using script::Overload;

// Adds `fn` as the method `name`, callable with `required` up to all of its arguments: the left
// out ones read as nil. Conversion errors are prefixed with the sender's name.
template <class... A>
void BindSender(const char* name, void (MessageSend::*fn)(A...), int required) {
  script::ClassInfo& info = script::InfoOf<MessageSend>();
  Overload full = script::detail::Unpack<std::tuple<A...>>::template Make<void>(
      [fn](void* self, auto&&... args) { (static_cast<MessageSend*>(self)->*fn)(std::forward<decltype(args)>(args)...); });
  script::Member& member = info.Add(name, script::Member::Kind::Method, false);
  constexpr int arity = static_cast<int>(sizeof...(A));
  for (int count = required; count <= arity; ++count) {
    Overload o;
    o.arity = count;
    // The conversions of the full call check the kinds, so every count-matching form is taken.
    o.match = [](lua_State*, int) { return true; };
    o.invoke = [invoke = full.invoke, name](lua_State* L, void* self, int first) {
      lua_settop(L, first + arity - 1);  // the left-out arguments as nil
      try {
        return invoke(L, self, first);
      } catch (const script::TypeError& e) {
        throw script::TypeError(fmt::format("{}: {}", name, e.what()));
      }
    };
    member.overloads.push_back(std::move(o));
  }
}

// Adds a form without arguments to the method `name` bound before.
void BindSender(const char* name, void (*fn)(MessageSend&)) {
  Overload bare;
  bare.arity = 0;
  bare.match = [](lua_State*, int) { return true; };
  bare.invoke = [fn](lua_State*, void* self, int) { return fn(*static_cast<MessageSend*>(self)), 0; };
  for (script::Member& m : script::InfoOf<MessageSend>().members) {
    if (m.name != name) continue;
    m.overloads.push_back(std::move(bare));
    return;
  }
}

int RequiredOf(std::string_view sender) {
  for (const UniformEntry& e : UniformEntries()) {
    if (e.sender == sender) return RequiredArgs(e.args);
  }
  return 0;
}

}  // namespace

void RegisterScriptClasses() {
  static const bool once = [] {
    script::Class<MessageSend> c("MessageSend");
    c.static_property("Instance", [] { return engine::SingleInstance<MessageSend>::Shared(); });

    // The login chain and the session requests.
    BindSender("SendVersionRequest", &MessageSend::SendVersionRequest, 1);
    BindSender("SendPreLoginRequest", &MessageSend::SendPreLoginRequest, 2);
    BindSender("SendRegistRequest", &MessageSend::SendRegistRequest, 3);
    BindSender("SendLoginRequest", &MessageSend::SendLoginRequest, 0);
    BindSender("SendAreaListRequest", &MessageSend::SendAreaListRequest, 0);
    BindSender("SendSessionRequest", &MessageSend::SendSessionRequest, 0);
    BindSender("SendReloginRequest", &MessageSend::SendReloginRequest, 0);
    BindSender("SendCreateRequest", &MessageSend::SendCreateRequest, 2);
    BindSender("SendPlayerRequest", &MessageSend::SendPlayerRequest, 0);
    BindSender("SendPing", &MessageSend::SendPing, 0);

    // The senders that decide something (SendPBEndFightRequestUseList is native only).
    BindSender("SendPlayerGuide", &MessageSend::SendPlayerGuide, 1);
    BindSender("SendPBVIPHomeRequest", &MessageSend::SendPBVIPHomeRequest, 0);
    BindSender("SendPBStartFightRequest", &MessageSend::SendPBStartFightRequest, 2);
    BindSender("SendPBEndFightRequest", &MessageSend::SendPBEndFightRequest, 1);
    BindSender("SendPBMineJumpFightRequest", &MessageSend::SendPBMineJumpFightRequest, 1);
    BindSender("SendPBSpellTeamChangeRequest", &MessageSend::SendPBSpellTeamChangeRequest, 0);
    BindSender("SendPBSellRequest", &MessageSend::SendPBSellRequest, 2);
    BindSender("SendPBTaskSubmitRequest", &MessageSend::SendPBTaskSubmitRequest, 2);
    BindSender("SendPBPVPTeamSetRequest", &MessageSend::SendPBPVPTeamSetRequest, 5);
    BindSender("SendPBRefreshDartRequest", &MessageSend::SendPBRefreshDartRequest, 1);
    BindSender("SendPBGuildLogRequest", &MessageSend::SendPBGuildLogRequest, 0);
    BindSender("SendPBGuildSettingRequest", &MessageSend::SendPBGuildSettingRequest, 7);
    BindSender("SendPBMemberManageRequest", &MessageSend::SendPBMemberManageRequest, 3);
    BindSender("SendPBAchieveActivityRequest", &MessageSend::SendPBAchieveActivityRequest, 2);

    // The uniform senders.
#define SENDER(name, request, params, fields) BindSender(#name, &MessageSend::name, RequiredOf(#name));
#include "net/senders/uniform_senders.inc"
#undef SENDER
    // Scripts ask for the dungeon list both with its two types and bare; the request carries neither.
    BindSender("SendPBDungeonsRequest", +[](MessageSend& send) { send.SendPBDungeonsRequest(0, 0); });
    return true;
  }();
  (void)once;
}

}  // namespace net
