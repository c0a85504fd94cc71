// Receive-path costs: a mix of server frames through envelope decoding, unpacking and dispatch
// to handlers that decode their message, against a bare protocol-buffers parse of the same
// bytes; and QuickLZ against memcpy of the same data and against a plain bounded decoder.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <stdexcept>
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
    // A field named cmd is skipped, so it keeps whatever the new message came with.
    if (f->name() == "cmd") continue;
    // A repeated field gets 1 to 6 elements and a single one is set once; only the repeated case
    // draws a number for its count.
    const int count = f->is_repeated() ? 1 + int(rng() % 6) : 1;
    for (int k = 0; k < count; ++k) {
      const bool rep = f->is_repeated();
      switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
          rep ? r->AddInt32(&m, f, int32_t(rng() % 100000)) : r->SetInt32(&m, f, int32_t(rng() % 100000));
          break;
        case FieldDescriptor::CPPTYPE_INT64:
          // The generator yields 32 bits, so times 1000 the value can reach about 4.29e12, beyond
          // what an int32 could hold.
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
          // Callers start at depth 0, so messages at depths 0 to 2 fill their sub-messages and one
          // at depth 3 fills only its plain fields. Without this bound a message type that
          // contains itself would recurse forever. A repeated message field at the bound stays
          // empty, as AddMessage is not reached either.
          if (depth < 3) Fill(rep ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), rng, depth + 1);
          break;
        // The remaining kinds, such as enums, unsigned numbers and floating point, stay unset.
        // Byte fields do get a text, since protobuf reports them as CPPTYPE_STRING.
        default:
          break;
      }
    }
  }
}

// The bytes total is the sum of the body sizes, so one pass over all bodies processes exactly that
// many bytes.
struct Mix {
  std::vector<net::Bytes> bodies;  // frame bodies: envelopes
  size_t bytes = 0;
};

// Many small pushes and replies, some medium ones, a few large ones.
const Mix& FrameMix() {
  // Built on the first call and then shared, so the benchmarks that use it see the same bodies in
  // the same order.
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
      // A name the registry does not know is left out; with every name known the weights give 20 +
      // 10 + 5 + 5 + 2 + 1 = 43 bodies.
      if (type == nullptr) continue;
      for (int i = 0; i < weight; ++i) {
        auto message = registry.New(type);
        Fill(*message, rng, 0);
        // The id is dereferenced unchecked, so a type listed in the weights must have one in the
        // registry.
        out.bodies.push_back(net::EncodeEnvelope(*registry.IdOfType(type), net::Serialize(*message)));
        out.bytes += out.bodies.back().size();
      }
    }
    // Without the shuffle the bodies would stand in runs of one type, twenty in a row for the
    // first.
    std::shuffle(out.bodies.begin(), out.bodies.end(), rng);
    return out;
  }();
  return mix;
}

// The baseline does only what protobuf itself must do: parse the outer package, pick the type by
// its cmd, and parse the content into a new message.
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
    // Types without an id cannot be dispatched, and an id that already has a callback keeps it, so
    // no id is registered twice here.
    if (!id || dispatcher.GetCallback(*id, false)) continue;
    // The type is captured by value because the loop variable changes. The handler parses into a
    // new message, which matches the work of the second parse in BM_BareParse.
    dispatcher.Register(*id, [&registry, type](const net::NetMessage& m) {
      auto message = registry.New(type);
      net::Deserialize(m.data, *message);
      benchmark::DoNotOptimize(message);
    });
  }
  for (auto _ : state) {
    for (const auto& body : mix.bodies) {
      // The envelope is made anew for each body, so its content can be moved on to Unpack while
      // the shared mix stays intact for the next iteration.
      net::Envelope envelope = net::DecodeEnvelope(body);
      dispatcher.Dispatch(envelope.cmd, net::GeneratedMessage::Unpack(std::move(envelope.content), envelope.mark));
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations() * mix.bytes));
  // Drops the handlers registered above, so they do not stay in the shared dispatcher after this
  // benchmark.
  net::MessageDispatcher::ResetForTests();
}
BENCHMARK(BM_DecodeUnpackDispatch);

net::Bytes ReadVector(const std::string& name) {
  // Binary mode keeps the bytes as they are on every platform. A file that cannot be opened yields
  // an empty result, not an error.
  std::ifstream in(std::string(RPG_SOURCE_DIR) + "/tests/net/data/quicklz/" + name, std::ios::binary);
  return net::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Log lines with JSON payloads, about 256 KB: the text-like traffic the decoder mostly sees.
net::Bytes LogLines() {
  std::mt19937 rng(11);
  std::string text;
  const char* const events[] = {"login", "enter_dungeon", "end_fight", "buy_item", "chat"};
  // Whole lines are added until the text reaches 262144 bytes, so the result may run over by part
  // of a line. Adding 10 to a number from 0 to 49 keeps minutes and seconds at two digits without
  // padding.
  while (text.size() < (256u << 10)) {
    text += "2026-12-28 21:" + std::to_string(10 + rng() % 50) + ":" + std::to_string(10 + rng() % 50) +
            " INFO [game] {\"event\":\"" + events[rng() % 5] + "\",\"pid\":" + std::to_string(100000 + rng() % 900) +
            ",\"level\":" + std::to_string(rng() % 90) + ",\"items\":[" + std::to_string(rng() % 5000) + "," +
            std::to_string(rng() % 5000) + "],\"ok\":true}\n";
  }
  return net::Bytes(text.begin(), text.end());
}

// A JSON reply of about `size` bytes: player records with nested objects, names, numbers, flags.
net::Bytes JsonReply(size_t size) {
  std::mt19937 rng(5);
  const char* const names[] = {"Aria", "Borin", "Cyra", "Dax", "Elowen", "Fenn", "Gale", "Hrok"};
  const char* const kinds[] = {"sword", "staff", "bow", "shield", "potion", "scroll"};
  std::string s = "{\"ok\":true,\"players\":[";
  while (s.size() < size) {
    // The comma depends on the last character: the text starts by ending in an opening bracket, so
    // the first record gets none, while each later one follows a closing brace.
    if (s.back() == '}') s += ",";
    s += "{\"id\":" + std::to_string(10000 + rng() % 90000) + ",\"name\":\"" + names[rng() % 8] +
         std::to_string(rng() % 100) + "\",\"lv\":" + std::to_string(1 + rng() % 99) +
         ",\"hp\":" + std::to_string(rng() % 20000) + ",\"pos\":{\"x\":" + std::to_string(rng() % 2048) +
         ",\"y\":" + std::to_string(rng() % 2048) + "},\"bag\":[";
    // The bag size k, from 1 to 4, is drawn once when the loop starts, not on each test of the
    // condition.
    for (unsigned j = 0, k = 1 + rng() % 4; j < k; ++j) {
      s += std::string(j ? "," : "") + "{\"kind\":\"" + kinds[rng() % 6] + "\",\"n\":" + std::to_string(rng() % 64) + "}";
    }
    s += std::string("],\"online\":") + (rng() % 2 ? "true" : "false") + "}";
  }
  s += "]}";
  return net::Bytes(s.begin(), s.end());
}

// The raw inputs: 0 text_4k, 1 records_40000, 2 mixed_300k, 3 the frame mix's contents, 4 log
// lines with JSON, 5 a JSON reply of about 200 KB, 6 one of about 2 KB (a typical message).
net::Bytes Input(int64_t which) {
  if (which == 6) return JsonReply(2 << 10);
  if (which == 5) return JsonReply(200 << 10);
  if (which == 4) return LogLines();
  if (which == 0) return ReadVector("text_4k.raw");
  if (which == 1) return ReadVector("records_40000.raw");
  if (which == 2) return ReadVector("mixed_300k.raw");
  net::Bytes all;
  // Reached for 3 and for any other number not handled above. Whole encoded bodies are joined,
  // envelope fields included.
  for (const auto& body : FrameMix().bodies) all.insert(all.end(), body.begin(), body.end());
  return all;
}

// The baseline decoder: the plain bounded form, one item at a time with byte copies, on the
// same blocks (header checks left out: the blocks are our own).
net::Bytes PlainDecompress(const net::Bytes& block) {
  // Bit 1 of the first byte selects the header form: 9 bytes with two little-endian 4-byte sizes,
  // or 3 bytes with two 1-byte sizes. The first size counts the whole block with its header, the
  // second the unpacked data.
  const size_t hs = (block[0] & 2) ? 9 : 3;
  auto read4 = [](const uint8_t* b) { return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24; };
  const size_t total = hs == 9 ? read4(block.data() + 1) : block[1];
  const size_t n = hs == 9 ? read4(block.data() + 5) : block[2];
  // With bit 0 clear the data is stored unpacked, so the n bytes after the header are the result.
  if ((block[0] & 1) == 0) return net::Bytes(block.begin() + long(hs), block.begin() + long(hs + n));
  const uint8_t* in = block.data() + hs;
  const size_t in_size = total - hs;
  constexpr size_t kTableSize = 4096;
  constexpr uint32_t kSentinel = 0x80000000u;
  using Error = std::runtime_error;
  // Folds the upper 12 bits of a 3-byte value onto the lower 12, which always gives an index
  // within the 4096 slots. For 0x123456 it is 0x123 ^ 0x456 = 0x575.
  auto Hash = [](uint32_t v) { return ((v >> 12) ^ v) & 0xFFF; };
  auto Read3 = [](const uint8_t* b) { return b[0] | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16); };
  auto Read4 = read4;
  std::vector<uint8_t> out(n);
  uint8_t* o = out.data();
  std::array<uint32_t, kTableSize> slot;
  // Marks a slot without a position; zero would not do, since position 0 is a real match source.
  constexpr uint32_t kEmpty = 0xFFFFFFFFu;
  slot.fill(kEmpty);
  size_t i = 0;       // read position in the body
  size_t pos = 0;     // output position
  size_t hashed = 0;  // next output position to enter into the table
  uint32_t r = 1;
  auto insert_to = [&](size_t last) {  // enters positions hashed..last
    for (; hashed <= last; ++hashed) slot[Hash(Read3(o + hashed))] = uint32_t(hashed);
  };
  while (pos < n) {
    // A control word holds 31 item flags below its top bit. After 31 shifts that top bit has
    // arrived at bit 0 and r is 1, so the next word is due; starting r at 1 makes the first pass
    // read one.
    if (r == 1) {
      // Each read is checked before i moves, so i never passes in_size and this unsigned
      // subtraction cannot wrap.
      if (in_size - i < 4) throw Error("QuickLZ control word truncated");
      r = Read4(in + i);
      i += 4;
      if ((r & kSentinel) == 0) throw Error("QuickLZ control word without sentinel");
    }
    const bool match = r & 1;
    r >>= 1;
    if (!match) {
      if (in_size - i < 1) throw Error("QuickLZ literal truncated");
      o[pos++] = in[i++];
      continue;
    }
    if (in_size - i < 2) throw Error("QuickLZ match truncated");
    const uint32_t w = in[i] | (uint32_t(in[i + 1]) << 8);
    i += 2;
    // The upper 12 bits name a hash slot, not a distance, and the low 4 bits code the length. For
    // w = 0x5753 the slot is 0x575 and the length 3 + 2 = 5. Codes 1 to 15 mean 3 to 17 bytes;
    // code 0 takes the length from the next byte.
    const uint32_t h = w >> 4;
    size_t len = w & 0xF;
    if (len == 0) {
      if (in_size - i < 1) throw Error("QuickLZ match length truncated");
      len = in[i++];
      if (len < 3) throw Error("QuickLZ match too short");
    } else {
      len += 2;
    }
    // A match never reaches into the last 4 bytes of a block.
    if (n < 4 || pos + len > n - 4) throw Error("QuickLZ match past end");
    // Literals are not entered as they are written but here, before the next lookup, and only
    // where all three hashed bytes exist. With hashed = 5 and pos = 10 this enters 5, 6 and 7, the
    // last covering bytes 7 to 9.
    if (pos >= 3 && hashed + 3 <= pos) insert_to(pos - 3);
    const uint32_t src = slot[h];
    if (src == kEmpty || size_t(src) + 3 > pos) throw Error("QuickLZ match source invalid");
    // Copying forward one byte at a time matters when source and target overlap: with src = pos -
    // 3 and len = 8 the later bytes repeat ones this loop has just written.
    for (size_t k = 0; k < len; ++k) o[pos + k] = o[src + k];
    // Must follow the lookup and the copy. The positions just before pos can be hashed only now
    // that the match bytes are there, and entering pos earlier could overwrite the very slot the
    // match refers to.
    insert_to(pos);
    // Positions inside the match are never entered. The slots have to agree with those the
    // compressor had at the same item, or later matches would resolve to other data.
    hashed = pos + len;
    pos += len;
  }
  return out;
}

void BM_QuickLzCompress(benchmark::State& state) {
  const net::Bytes raw = Input(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(net::quicklz::Compress(raw));
  // Throughput counts raw bytes, not packed ones, in all the QuickLZ benchmarks and in BM_Memcpy,
  // so their rates compare directly.
  state.SetBytesProcessed(int64_t(state.iterations() * raw.size()));
}
BENCHMARK(BM_QuickLzCompress)->DenseRange(0, 6);

void BM_QuickLzDecompress(benchmark::State& state) {
  const net::Bytes raw = Input(state.range(0));
  const net::Bytes block = net::quicklz::Compress(raw);
  for (auto _ : state) benchmark::DoNotOptimize(net::quicklz::Decompress(block, raw.size()));
  state.SetBytesProcessed(int64_t(state.iterations() * raw.size()));
}
BENCHMARK(BM_QuickLzDecompress)->DenseRange(0, 6);

void BM_QuickLzDecompressPlain(benchmark::State& state) {
  const net::Bytes raw = Input(state.range(0));
  const net::Bytes block = net::quicklz::Compress(raw);
  // Checked once, outside the timing. After SkipWithError the loop below runs no iterations, so a
  // wrong baseline reports no speed.
  if (PlainDecompress(block) != raw) state.SkipWithError("baseline decoder disagrees");
  for (auto _ : state) benchmark::DoNotOptimize(PlainDecompress(block));
  state.SetBytesProcessed(int64_t(state.iterations() * raw.size()));
}
BENCHMARK(BM_QuickLzDecompressPlain)->DenseRange(0, 6);

void BM_Memcpy(benchmark::State& state) {
  const net::Bytes raw = Input(state.range(0));
  for (auto _ : state) {
    // The target is allocated within the timed loop, as PlainDecompress allocates its output on
    // each call.
    net::Bytes copy(raw.size());
    std::memcpy(copy.data(), raw.data(), raw.size());
    benchmark::DoNotOptimize(copy);
  }
  state.SetBytesProcessed(int64_t(state.iterations() * raw.size()));
}
BENCHMARK(BM_Memcpy)->DenseRange(0, 6);

}  // namespace

BENCHMARK_MAIN();
