// Decoding through NetMessage and writing through Serialize, each against the bare protobuf call
// on the same message, so the ratio shows what our layer costs.
#include <benchmark/benchmark.h>

#include "net/messages/message_codec.h"
#include "net/messages/net_message.h"
#include "proto/Game.pb.h"

namespace {

// All values are fixed, so the benchmarks here work on equal messages. The lists and the 64-bit
// fashion values add repeated, nested and long-number fields to the plain ones.
protobuf::PBPlayerResponse SamplePlayer() {
  protobuf::PBPlayerResponse m;
  auto* p = m.mutable_player();
  p->set_pid(123456);
  p->set_account("account-name");
  p->set_name("player name");
  p->set_level(60);
  for (int i = 0; i < 12; ++i) p->add_money(1000 * i + 7);
  for (int i = 0; i < 16; ++i) p->add_attrs(i * 3);
  for (int i = 0; i < 8; ++i) {
    auto* f = p->add_fashions();
    f->set_key(i + 1);
    f->set_value(1700000000000LL + i);
  }
  m.set_session(42);
  m.set_ssid(987654321012LL);
  return m;
}

// Bodies for the decoding benchmarks come from one writer, so the bare parse and both NetMessage
// forms read the same bytes.
net::Bytes SampleBody() { return net::Serialize(SamplePlayer()); }

void BM_ParseBare(benchmark::State& state) {
  const net::Bytes body = SampleBody();
  for (auto _ : state) {
    // A new message per iteration keeps its allocation in the measured time; the partial parse
    // does not fail on unset required fields.
    protobuf::PBPlayerResponse m;
    benchmark::DoNotOptimize(m.ParsePartialFromArray(body.data(), static_cast<int>(body.size())));
  }
}
BENCHMARK(BM_ParseBare);

void BM_NetMessageTo(benchmark::State& state) {
  const net::NetMessage message{SampleBody()};
  for (auto _ : state) benchmark::DoNotOptimize(message.To<protobuf::PBPlayerResponse>());
}
BENCHMARK(BM_NetMessageTo);

void BM_NetMessageToObject(benchmark::State& state) {
  const net::NetMessage message{SampleBody()};
  // Same body as BM_NetMessageTo, but the type is given by name at run time instead of as a
  // template argument.
  for (auto _ : state) benchmark::DoNotOptimize(message.ToObject("protobuf.PBPlayerResponse"));
}
BENCHMARK(BM_NetMessageToObject);

void BM_SerializeBare(benchmark::State& state) {
  const auto m = SamplePlayer();
  for (auto _ : state) benchmark::DoNotOptimize(m.SerializePartialAsString());
}
BENCHMARK(BM_SerializeBare);

void BM_Serialize(benchmark::State& state) {
  const auto m = SamplePlayer();
  for (auto _ : state) benchmark::DoNotOptimize(net::Serialize(m));
}
BENCHMARK(BM_Serialize);

void BM_SerializeWithDefaultsSet(benchmark::State& state) {
  auto m = SamplePlayer();
  // The only difference from BM_Serialize is this explicit zero, so comparing the two shows what
  // such a field costs.
  m.mutable_player()->set_guild(0);
  for (auto _ : state) benchmark::DoNotOptimize(net::Serialize(m));
}
BENCHMARK(BM_SerializeWithDefaultsSet);

}  // namespace

BENCHMARK_MAIN();
