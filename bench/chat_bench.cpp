// The chat path: a chat reply of 100 lines decoded and handled into the store (channel queue,
// the strip, red points) against decoding the same reply alone; the ratio is the store's cost.
#include <benchmark/benchmark.h>

#include "data/database.h"
#include "data/game_data.h"
#include "data/syn_clock.h"
#include "handlers/message_receive.h"
#include "net/message_dispatcher.h"
#include "net/messages/message_codec.h"
#include "net/messages/net_message.h"
#include "proto/Chat.pb.h"

namespace {

constexpr int kLines = 100;

net::Bytes ChatReply() {
  protobuf::PBSendChatResponse m;
  m.set_channel(0);
  for (int i = 0; i < kLines; ++i) {
    auto* c = m.add_chats();
    c->set_pid(100000 + i % 7);
    c->set_name("player " + std::to_string(i % 7));
    c->set_icon(20001);
    c->set_flag(0x1020304);
    c->set_message("line " + std::to_string(i) + " of the world channel, with a little more text");
  }
  return net::Serialize(m);
}

void BM_ChatDecodeOnly(benchmark::State& state) {
  const net::NetMessage message{ChatReply()};
  for (auto _ : state) benchmark::DoNotOptimize(message.To<protobuf::PBSendChatResponse>());
}
BENCHMARK(BM_ChatDecodeOnly);

void BM_ChatIntoTheStore(benchmark::State& state) {
  Database::OnEnterGame();
  Database::game->account = "bench";
  Database::game->session = "127.0.0.1";
  Database::game->player->pid = 1;
  data::SynNowTimeHook() = [] { return int64_t{1700000000000}; };
  handlers::MessageReceive::Instance();
  const net::Bytes body = ChatReply();
  const int32_t cmd = protobuf::PBSendChatResponse().cmd();
  for (auto _ : state) net::MessageDispatcher::Instance().Dispatch(cmd, body);
  benchmark::DoNotOptimize(Database::game->chatManager->GetChannel(0)->chatList.size());
}
BENCHMARK(BM_ChatIntoTheStore);

}  // namespace

BENCHMARK_MAIN();
