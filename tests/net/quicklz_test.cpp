#include "net/quicklz.h"

#include <gtest/gtest.h>

#include <random>

#include "test_data.h"

namespace net::quicklz {
namespace {

using test::QuickLzVectors;
using test::ReadData;

constexpr size_t kLimit = 1 << 24;

TEST(QuickLz, ReferenceVectorsDecodeAndEncodeByteForByte) {
  const auto names = QuickLzVectors();
  ASSERT_EQ(names.size(), 23u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const Bytes raw = ReadData("quicklz/" + name + ".raw");
    const Bytes qlz = ReadData("quicklz/" + name + ".qlz");
    EXPECT_EQ(Decompress(qlz, kLimit), raw);
    EXPECT_EQ(Compress(raw), qlz);
  }
}

TEST(QuickLz, RoundTripsMessageLikeAndRandomData) {
  std::mt19937 rng(7);
  for (size_t size : {1u, 3u, 11u, 12u, 215u, 216u, 1000u, 40955u, 100000u}) {
    for (int kind = 0; kind < 3; ++kind) {
      Bytes data(size);
      for (size_t i = 0; i < size; ++i) {
        // random, runs of few symbols, and repeated short records with a counter
        data[i] = kind == 0 ? uint8_t(rng()) : kind == 1 ? uint8_t(rng() % 3 ? 'A' : 'B') : uint8_t((i % 17) ^ (i / 170));
      }
      SCOPED_TRACE(testing::Message() << size << " kind " << kind);
      const Bytes block = Compress(data);
      EXPECT_EQ(Decompress(block, kLimit), data);
    }
  }
}

TEST(QuickLz, EmptyInputHasNoBlock) { EXPECT_TRUE(Compress({}).empty()); }

TEST(QuickLz, OtherLevelsAreRejected) {
  for (const char* name : {"run100.level2", "run100.level3", "text_4k.level2"}) {
    EXPECT_THROW(Decompress(ReadData(std::string("quicklz/other-levels/") + name + ".qlz"), kLimit), Error) << name;
  }
}

TEST(QuickLz, DeclaredSizeOverLimitIsRejectedBeforeDecoding) {
  const Bytes qlz = ReadData("quicklz/records_40000.qlz");
  EXPECT_THROW(Decompress(qlz, 39999), Error);
  EXPECT_EQ(Decompress(qlz, 40000).size(), 40000u);
}

TEST(QuickLz, MalformedBlocksAreRejected) {
  struct Case {
    const char* what;
    const char* error;  // part of the expected error text: the check that must fire
    Bytes block;
  };
  const Case cases[] = {
      {"empty", "is empty", {}},
      {"short header cut", "header truncated", {0x45, 0x0c}},
      {"long header cut", "header truncated", {0x47, 0x10, 0, 0, 0, 0x02}},
      {"streaming flag", "streaming", {0x55, 0x0c, 0x02, 0, 0, 0, 0x80, 'a', 'b', 0, 0, 0}},
      {"total beyond buffer", "total size", {0x45, 0x0d, 0x02, 0, 0, 0, 0x80, 'a', 'b', 0, 0, 0}},
      {"total below header", "total size", {0x45, 0x02, 0x02}},
      {"stored body short", "stored block truncated", {0x44, 0x05, 0x03, 'a', 'b'}},
      {"compressed size 0", "size 0", {0x45, 0x0c, 0x00, 0, 0, 0, 0x80, 0, 0, 0, 0, 0}},
      {"no sentinel", "sentinel", {0x45, 0x0c, 0x02, 0, 0, 0, 0x00, 'a', 'b', 0, 0, 0}},
      {"control word cut", "control word truncated", {0x45, 0x05, 0x02, 0, 0}},
      {"literal cut", "literal truncated", {0x45, 0x08, 0x02, 0, 0, 0, 0x80, 'a'}},
      // 20 bytes: 4 literals, then a match whose slot was never filled
      {"empty slot", "source invalid", {0x45, 0x19, 0x14, 0x10, 0, 0, 0x80, 'a', 'b', 'c', 'd', 0x11, 0x0f,
                      'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p'}},
      // 20 bytes: a match at position 0 (distance 0 from nothing)
      {"match at start", "source invalid", {0x45, 0x0b, 0x14, 0x01, 0, 0, 0x80, 0x01, 0, 'a', 'b'}},
      // long form with length 2
      {"long length 2", "too short", {0x45, 0x0f, 0x14, 0x10, 0, 0, 0x80, 'a', 'b', 'c', 'd', 0x00, 0x00, 0x02, 'x'}},
      // 10 literals then a match that would run into the last 4 bytes
      {"match past end", "past end", {0x45, 0x13, 0x0e, 0x00, 0x04, 0, 0x80, 'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c', 'a',
                          0x15, 0x5a}},
      {"size beyond body", "inconsistent", {0x47, 0x0f, 0, 0, 0, 0xff, 0xff, 0xff, 0x00, 0, 0, 0, 0x80, 'a', 'b'}},
  };
  for (const auto& c : cases) {
    try {
      Decompress(c.block, kLimit);
      ADD_FAILURE() << c.what << " accepted";
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(QuickLz, ReadsOnlyTheBlocksOwnBytes) {
  Bytes qlz = ReadData("quicklz/text_4k.qlz");
  const Bytes raw = ReadData("quicklz/text_4k.raw");
  qlz.insert(qlz.end(), {0xde, 0xad});  // the next block, not ours to read
  EXPECT_EQ(Decompress(qlz, kLimit), raw);
}

TEST(QuickLz, CorruptedBlocksNeverOverrun) {
  // Under the sanitizers this catches any out-of-bounds access; otherwise it checks that
  // each corruption yields either an error or exactly the declared size. A large block and a
  // small one: they decode with differently kept position tables.
  std::mt19937 rng(11);
  for (const auto& [name, size] : {std::pair<const char*, size_t>{"records_40000", 40000u}, {"text_4k", 4096u}}) {
    const Bytes good = ReadData(std::string("quicklz/") + name + ".qlz");
    for (int round = 0; round < 300; ++round) {
      Bytes bad = good;
      for (int k = 0; k < 1 + round % 5; ++k) bad[9 + rng() % (bad.size() - 9)] = uint8_t(rng());
      if (round % 7 == 0) bad.resize(rng() % bad.size());
      try {
        EXPECT_EQ(Decompress(bad, kLimit).size(), size) << name;
      } catch (const Error&) {
      }
    }
  }
}

TEST(QuickLz, PositionsOfAnEarlierBlockAreNoMatchSource) {
  // The first block enters "abc" at position 0. The second (19 bytes: 4 literals, a match of
  // 3 naming the hash of "abc", 12 literals) never entered it, so its match must fail rather
  // than copy from position 0.
  const Bytes first = Compress(Bytes{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'd', 'e', 'f', 'g', 'h', 'd', 'e', 'f', 'g', 'h'});
  const Bytes second = {0x45, 0x19, 0x13, 0x10, 0, 0, 0x80, 'w', 'x', 'y', 'z', 0x71, 0x45,
                        'e',  'f',  'g',  'h',  'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p'};
  ASSERT_EQ(Decompress(first, kLimit).size(), 18u);
  try {
    Decompress(second, kLimit);
    ADD_FAILURE() << "stale table entry accepted";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("source invalid"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace net::quicklz
