// Receive-path costs: a mix of server frames through envelope decoding, unpacking and dispatch
// to handlers that decode their message, against a bare protocol-buffers parse of the same
// bytes; and QuickLZ against memcpy of the same data.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "net/envelope.h"
#include "net/generated_message.h"
#include "net/message_dispatcher.h"
#include "net/messages/message_codec.h"
#include "net/messages/message_registry.h"
#include "net/quicklz.h"
#include "proto/Common.pb.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Fills every field with plausible values: small ids, short texts, a few list elements.
void Fill(Message& m, std::mt19937& rng, int depth) {
  const auto* d = m.GetDescriptor();
  const auto* r = m.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    if (f->name() == "cmd") continue;
    const int count = f->is_repeated() ? 1 + int(rng() % 6) : 1;
    for (int k = 0; k < count; ++k) {
      const bool rep = f->is_repeated();
      switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
          rep ? r->AddInt32(&m, f, int32_t(rng() % 100000)) : r->SetInt32(&m, f, int32_t(rng() % 100000));
          break;
        case FieldDescriptor::CPPTYPE_INT64:
          rep ? r->AddInt64(&m, f, int64_t(rng()) * 1000) : r->SetInt64(&m, f, int64_t(rng()) * 1000);
          break;
        case FieldDescriptor::CPPTYPE_BOOL:
          rep ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true);
          break;
        case FieldDescriptor::CPPTYPE_STRING: {
          const std::string s = "name" + std::to_string(rng() % 1000);
          rep ? r->AddString(&m, f, s) : r->SetString(&m, f, s);
          break;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
          if (depth < 3) Fill(rep ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), rng, depth + 1);
          break;
        default:
          break;
      }
    }
  }
}

struct Mix {
  std::vector<net::Bytes> bodies;  // frame bodies: envelopes
  size_t bytes = 0;
};

// Many small pushes and replies, some medium ones, a few large ones.
const Mix& FrameMix() {
  static const Mix mix = [] {
    const auto& registry = net::MessageRegistry::Instance();
    const std::pair<const char*, int> weights[] = {
        {"protobuf.PBPingResponse", 20},     {"protobuf.PBPlayerResponse", 10},
        {"protobuf.PBStartFightResponse", 5}, {"protobuf.PBEndFightResponse", 5},
        {"protobuf.PBGameLoginResponse", 2},  {"protobuf.PBVersionResponse", 1},
    };
    std::mt19937 rng(3);
    Mix out;
    for (const auto& [name, weight] : weights) {
      const auto* type = registry.TypeOfName(name);
      if (type == nullptr) continue;
      for (int i = 0; i < weight; ++i) {
        auto message = registry.New(type);
        Fill(*message, rng, 0);
        out.bodies.push_back(net::EncodeEnvelope(*registry.IdOfType(type), net::Serialize(*message)));
        out.bytes += out.bodies.back().size();
      }
    }
    std::shuffle(out.bodies.begin(), out.bodies.end(), rng);
    return out;
  }();
  return mix;
}

void BM_BareParse(benchmark::State& state) {
  const auto& mix = FrameMix();
  const auto& registry = net::MessageRegistry::Instance();
  for (auto _ : state) {
    for (const auto& body : mix.bodies) {
      protobuf::Package package;
      package.ParseFromArray(body.data(), int(body.size()));
      auto message = registry.New(registry.TypeOfId(package.cmd()));
      message->ParseFromString(package.content());
      benchmark::DoNotOptimize(message);
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations() * mix.bytes));
}
BENCHMARK(BM_BareParse);

void BM_DecodeUnpackDispatch(benchmark::State& state) {
  const auto& mix = FrameMix();
  const auto& registry = net::MessageRegistry::Instance();
  net::MessageDispatcher::ResetForTests();
  auto& dispatcher = net::MessageDispatcher::Instance();
  for (const auto* type : registry.Messages()) {
    const auto id = registry.IdOfType(type);
    if (!id || dispatcher.GetCallback(*id, false)) continue;
    dispatcher.Register(*id, [&registry, type](const net::NetMessage& m) {
      auto message = registry.New(type);
      net::Deserialize(m.data, *message);
      benchmark::DoNotOptimize(message);
    });
  }
  for (auto _ : state) {
    for (const auto& body : mix.bodies) {
      net::Envelope envelope = net::DecodeEnvelope(body);
      dispatcher.Dispatch(envelope.cmd, net::GeneratedMessage::Unpack(std::move(envelope.content), envelope.mark));
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations() * mix.bytes));
  net::MessageDispatcher::ResetForTests();
}
BENCHMARK(BM_DecodeUnpackDispatch);

net::Bytes ReadVector(const std::string& name) {
  std::ifstream in(std::string(RPG_SOURCE_DIR) + "/tests/net/data/quicklz/" + name, std::ios::binary);
  return net::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The raw inputs: 0 text_4k, 1 records_40000, 2 mixed_300k, 3 the frame mix's contents.
net::Bytes Input(int64_t which) {
  if (which == 0) return ReadVector("text_4k.raw");
  if (which == 1) return ReadVector("records_40000.raw");
  if (which == 2) return ReadVector("mixed_300k.raw");
  net::Bytes all;
  for (const auto& body : FrameMix().bodies) all.insert(all.end(), body.begin(), body.end());
  return all;
}

void BM_QuickLzCompress(benchmark::State& state) {
  const net::Bytes raw = Input(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(net::quicklz::Compress(raw));
  state.SetBytesProcessed(int64_t(state.iterations() * raw.size()));
}
BENCHMARK(BM_QuickLzCompress)->DenseRange(0, 3);

void BM_QuickLzDecompress(benchmark::State& state) {
  const net::Bytes raw = Input(state.range(0));
  const net::Bytes block = net::quicklz::Compress(raw);
  for (auto _ : state) benchmark::DoNotOptimize(net::quicklz::Decompress(block, raw.size()));
  state.SetBytesProcessed(int64_t(state.iterations() * raw.size()));
}
BENCHMARK(BM_QuickLzDecompress)->DenseRange(0, 3);

void BM_Memcpy(benchmark::State& state) {
  const net::Bytes raw = Input(state.range(0));
  for (auto _ : state) {
    net::Bytes copy(raw.size());
    std::memcpy(copy.data(), raw.data(), raw.size());
    benchmark::DoNotOptimize(copy);
  }
  state.SetBytesProcessed(int64_t(state.iterations() * raw.size()));
}
BENCHMARK(BM_Memcpy)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
