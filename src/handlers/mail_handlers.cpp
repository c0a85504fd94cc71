// Mail: the list reply replaces both mailboxes, opening, deleting and taking rewards change single
// mails in place (a plain mail before a table mail of the same id), and the mail window and the
// main screen are told.
#include <memory>

#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "net/senders/message_send.h"
#include "proto/Mail.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;

// The plain mail of that id, else the table mail, as (open, stat) fields; nothing for neither.
template <class F>
void WithMail(data::PlayerInfo& player, int64_t id, F&& change) {
  if (auto it = player.mails.find(id); it != player.mails.end() && it->second) {
    change(it->second->open, it->second->stat);
  } else if (auto t = player.tmails.find(id); t != player.tmails.end() && t->second) {
    change(t->second->open, t->second->stat);
  }
}

using List = std::shared_ptr<pb::PBMailListResponse>;
using Open = std::shared_ptr<pb::PBMailOpenResponse>;
using Del = std::shared_ptr<pb::PBMailDelResponse>;

void ReceivePBMailReceiveResponse(const std::shared_ptr<pb::PBMailReceiveResponse>& reply, data::GameData& game) {
  for (int64_t id : reply->mid()) WithMail(*game.player, id, [](int32_t&, int32_t& stat) { stat = 1; });
  ShowAwards(reply->rewards());
  if (reply->mid_size() > 0) {
    CallOpen("MailUI", "ReceivePBMailReceiveResponse");
    Sound("get");
  } else {
    net::MessageSend::Instance().SendPBMailListRequest();
  }
}

}  // namespace

std::vector<HandlerEntry> MailHandlers() {
  // clang-format off
  return {
      Row<pb::PBMailListResponse>("ReceivePBMailListResponse", {
          .write = [](data::GameData& g, const List& m) {
            g.player->Setmails(data::Share(m, m->mutable_mails()));
            g.player->Settmails(data::Share(m, m->mutable_tmails()));
            g.player->stamp = m->stamp();
            g.player->stat = m->stat();
          },
          .windows = {{Reach::Open, "MailUI", "ShowMailListinfo"}, {Reach::Open, "MainBtnUI", "CheckTopBtn"}}}),
      Row<pb::PBMailOpenResponse>("ReceivePBMailOpenResponse", {
          .write = [](data::GameData& g, const Open& m) {
            for (int64_t id : m->mid()) WithMail(*g.player, id, [](int32_t& open, int32_t&) { open = 1; });
          },
          .windows = {{Reach::Open, "MailUI", "ShowMailinfo"}}}),
      Row<pb::PBMailDelResponse>("ReceivePBMailDelResponse", {
          .write = [](data::GameData& g, const Del& m) {
            for (int64_t id : m->mid())
              if (!g.player->mails.erase(id)) g.player->tmails.erase(id);
          },
          .windows = {{Reach::Open, "MailUI", "ShowMailListinfo"}}}),
      Entry<pb::PBMailReceiveResponse>("ReceivePBMailReceiveResponse", ReceivePBMailReceiveResponse),
  };
  // clang-format on
}

}  // namespace handlers
