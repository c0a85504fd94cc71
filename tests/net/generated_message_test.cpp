/*
 * Checks how message bodies are packed for the wire and unpacked again, and which errors bad input
 * raises. Packing compresses first and encrypts second; a mark with one bit for each step tells
 * Unpack what to undo, in reverse order. The cipher key is derived from an installed key array and
 * the key text in the settings. Several tests change those shared settings, so the fixture resets
 * them after each test.
 */
#include "net/generated_message.h"

#include <gtest/gtest.h>

#include <functional>

#include "net/aes_security.h"
#include "net/envelope.h"
#include "net/frame_reader.h"
#include "net/message_dispatcher.h"
#include "net/quicklz.h"
#include "net/settings.h"
#include "test_data.h"

namespace net {
namespace {

class Packing : public testing::Test {
 protected:
  // Without the reset, a changed key text or length limit would carry over into the next test.
  void TearDown() override { ResetSettings(); }
  // A key array whose derived key is 00 01 .. 0f under the current key text.
  static Bytes KeyArrayFor0To15() {
    // Derivation XORs bytes 15 to 30 with the key text, four characters in turn. Storing i ^
    // text[i % 4] there cancels the text and leaves i. The first 15 bytes are filler, and the text
    // needs at least four characters.
    Bytes key(31, 0xee);
    const std::string& text = Settings().key_text;
    for (int i = 0; i < 16; ++i) key[15 + i] = uint8_t(i) ^ uint8_t(text[i % 4]);
    return key;
  }
};

TEST_F(Packing, MarksAndBits) {
  // MakeMark takes encryption first (bit 30) and compression second (bit 29).
  EXPECT_EQ(GeneratedMessage::MakeMark(true, true), 0x60000000);
  EXPECT_EQ(GeneratedMessage::MakeMark(true, false), 0x40000000);
  EXPECT_EQ(GeneratedMessage::MakeMark(false, true), 0x20000000);
  EXPECT_EQ(GeneratedMessage::MakeMark(false, false), 0);
  EXPECT_EQ(GeneratedMessage::MarkupBit(5, 30), 0x40000005);
  // Bit 31 and positions outside the word leave the value as it is.
  EXPECT_EQ(GeneratedMessage::MarkupBit(5, 31), 5);
  EXPECT_EQ(GeneratedMessage::MarkupBit(5, 40), 5);
  EXPECT_EQ(GeneratedMessage::MarkupBit(5, -1), 5);
  EXPECT_TRUE(GeneratedMessage::IsBitMarked(0x40000000, 30));
  // -1 has every bit set, so these answers come from the range check and not from the value.
  EXPECT_FALSE(GeneratedMessage::IsBitMarked(-1, 31));
  EXPECT_FALSE(GeneratedMessage::IsBitMarked(-1, 32));
  EXPECT_FALSE(GeneratedMessage::IsBitMarked(-1, -1));
  EXPECT_TRUE(GeneratedMessage::CheckCompress(0x20000000));
  EXPECT_FALSE(GeneratedMessage::CheckCrypt(0x20000000));
}

TEST_F(Packing, UnpackPassesThroughUnmarkedAndUnknownBits) {
  const Bytes body{1, 2, 3, 0xff};
  // None of these marks has bit 29 or 30; the last one has every other bit set.
  for (int32_t mark : {0, 1, int32_t(0x80000000u), 0x10000000, int32_t(0x9fffffffu)})
    EXPECT_EQ(GeneratedMessage::Unpack(body, mark), body) << std::hex << mark;
  // Empty content passes whatever the mark, even without a key.
  EXPECT_TRUE(GeneratedMessage::Unpack({}, 0x60000000).empty());
}

TEST_F(Packing, UnpackDecompresses) {
  const Bytes raw = test::ReadData("quicklz/records_40000.raw");
  EXPECT_EQ(GeneratedMessage::Unpack(test::ReadData("quicklz/records_40000.qlz"), 0x20000000), raw);
  EXPECT_THROW(GeneratedMessage::Unpack({0x45, 0x01, 0x02}, 0x20000000), quicklz::Error);
  // The body that unpacked above now fails, because its unpacked length is over the limit.
  Settings().max_unpacked_length = 1000;
  EXPECT_THROW(GeneratedMessage::Unpack(test::ReadData("quicklz/records_40000.qlz"), 0x20000000), quicklz::Error);
}

TEST_F(Packing, EncryptedBodiesNeedAnInstalledKeyOfAtLeast31Bytes) {
  const Bytes sixteen(16, 7);
  EXPECT_THROW(GeneratedMessage::Unpack(sixteen, 0x40000000), UnpackError);
  // Packing takes its flags the other way round from MakeMark: compression, then encryption.
  EXPECT_THROW(GeneratedMessage::Packing(sixteen, 1, false, true), UnpackError);
  // Derivation reads up to index 30, so 30 bytes are one too few. InitKey accepts them and the
  // failure only comes at first use, as a CipherError.
  GeneratedMessage::InitKey(Bytes(30, 1));
  EXPECT_THROW(GeneratedMessage::Unpack(sixteen, 0x40000000), CipherError);
}

TEST_F(Packing, EveryBadInputFailsAsANetError) {
  // An in-memory source whose Read hands out at most what is left and removes it, so repeated
  // reads move forward.
  struct BufferSource : ByteSource {
    Bytes bytes;
    size_t Available() override { return bytes.size(); }
    size_t Read(uint8_t* out, size_t size) override {
      size = std::min(size, bytes.size());
      std::copy_n(bytes.begin(), size, out);
      bytes.erase(bytes.begin(), bytes.begin() + long(size));
      return size;
    }
  };
  const std::vector<std::pair<const char*, std::function<void()>>> failures = {
      {"no key", [] { GeneratedMessage::Unpack(Bytes(16, 7), 0x40000000); }},
      {"cipher", [] { AESSecurity::AesDecrypt(Bytes(15, 7), Bytes(16, 1)); }},
      {"quicklz", [] { GeneratedMessage::Unpack({0x45, 0x01, 0x02}, 0x20000000); }},
      {"envelope", [] { DecodeEnvelope({0xFF, 0xFF}); }},
      {"frame", [] {
         BufferSource source;
         source.bytes = {0x80, 0, 0, 0};
         FrameReader reader;
         std::deque<Bytes> done;
         reader.Step(source, done);
       }},
      {"dispatch", [] {
         MessageDispatcher dispatcher;
         dispatcher.Register(1, [](const NetMessage&) {});
         // The second registration of id 1 is the one that throws. The dispatcher is local, so the
         // shared one is not touched.
         dispatcher.Register(1, [](const NetMessage&) {});
       }},
  };
  for (const auto& [what, fail] : failures) EXPECT_THROW(fail(), NetError) << what;
}

TEST_F(Packing, CipherMatchesThePublishedAesVector) {
  // FIPS-197 C.1: key 00..0f, plain 00 11 .. ff. PKCS7 adds one whole block of 0x10.
  Bytes plain;
  for (int i = 0; i < 16; ++i) plain.push_back(uint8_t(i * 0x11));
  const Bytes key = KeyArrayFor0To15();
  const Bytes cipher = AESSecurity::AesEncrypt(plain, key);
  ASSERT_EQ(cipher.size(), 32u);
  // Only the first block can be compared with the published vector; the second is the encrypted
  // padding.
  const Bytes first(cipher.begin(), cipher.begin() + 16);
  EXPECT_EQ(first, (Bytes{0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30, 0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a}));
  EXPECT_EQ(AESSecurity::AesDecrypt(cipher, key), plain);
}

TEST_F(Packing, KeyTextIsASetting) {
  Settings().key_text = "WXYZ";
  // The array must be built after the text is set, because the text goes into its bytes.
  const Bytes key = KeyArrayFor0To15();
  const Bytes derived = XorByte(key);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(derived[i], i);
  Settings().key_text = "abcd";
  EXPECT_NE(XorByte(key), derived);
}

TEST_F(Packing, CompressThenEncryptUnpacksInReverse) {
  GeneratedMessage::InitKey(KeyArrayFor0To15());
  const Bytes raw = test::ReadData("quicklz/text_4k.raw");
  const Bytes packed = GeneratedMessage::Packing(raw, 1, true, true);
  EXPECT_EQ(packed.size() % 16, 0u);
  // Being smaller than the input even after padding shows that compression really ran.
  EXPECT_LT(packed.size(), raw.size());
  EXPECT_EQ(GeneratedMessage::Unpack(packed, GeneratedMessage::MakeMark(true, true)), raw);
  EXPECT_EQ(GeneratedMessage::Packing(raw, 1, false, false), raw);

  Bytes cut = packed;
  // One byte less is no longer a multiple of 16, which the cipher rejects.
  cut.pop_back();
  EXPECT_THROW(GeneratedMessage::Unpack(cut, 0x40000000), CipherError);
  Bytes tampered = packed;
  tampered.back() ^= 0x55;  // garbles the last block, so its padding
  // The expected type is broad because a garbled block may fail on its padding or, if that happens
  // to look valid, later in decompression.
  EXPECT_THROW(GeneratedMessage::Unpack(tampered, 0x60000000), std::runtime_error);
}

}  // namespace
}  // namespace net
