/*
 * Pins the wire form that Serialize and Deserialize share byte by byte, since a round trip alone
 * would not notice both sides drifting together. A table drives the encoding half: a factory
 * builds a message and its bytes are compared with a hand-written sequence. The decoding half
 * feeds such sequences to Deserialize and looks at values and presence afterwards. In the
 * sequences a field opens with its number times 8 plus its wire type, so 0x22 is field 4 with a
 * length before its content.
 */
#include "net/messages/message_codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "proto/Chat.pb.h"
#include "proto/Common.pb.h"
#include "proto/Game.pb.h"
#include "proto/Login.pb.h"

namespace net {
namespace {

// Takes ints so that hex numbers and characters such as 'a' can share one list; the cast keeps
// just the low 8 bits.
Bytes B(std::initializer_list<int> v) {
  Bytes out;
  for (int x : v) out.push_back(static_cast<uint8_t>(x));
  return out;
}

struct EncodeCase {
  const char* what;
  std::function<std::unique_ptr<google::protobuf::Message>()> make;
  Bytes expected;
};

class EncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, WritesExpectedBytes) {
  auto message = GetParam().make();
  EXPECT_EQ(Serialize(*message), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Wire, EncodeTest,
    testing::Values(
        EncodeCase{"fresh request", [] { return std::make_unique<protobuf::PBPingRequest>(); }, {}},
        EncodeCase{"every field explicitly set to its default, cmd to its own id",
                   [] {
                     // A field that has been set is present even at its default value, and
                     // protobuf's own encoding would write it. Serialize drops these four, cmd
                     // included because its default is this type's own id.
                     auto m = std::make_unique<protobuf::PBLoginRequest>();
                     m->set_cmd(protobuf::__PBLoginRequest);
                     m->set_version(0);
                     m->set_platform("");
                     m->set_account("");
                     return m;
                   },
                   {}},
        EncodeCase{"defaults left out, other fields kept",
                   [] {
                     auto m = std::make_unique<protobuf::PBLoginRequest>();
                     m->set_version(0);
                     m->set_account("a");
                     return m;
                   },
                   B({0x22, 0x01, 'a'})},
        EncodeCase{"ping envelope",
                   [] {
                     // 100006 splits into the 7-bit groups 0x26, 0x0D and 0x06, lowest first,
                     // which gives A6 8D 06. The empty content is required and stays as 12 00,
                     // while the mark of 0 disappears.
                     auto m = std::make_unique<protobuf::Package>();
                     m->set_cmd(100006);
                     m->set_content("");
                     m->set_mark(0);
                     return m;
                   },
                   B({0x08, 0xA6, 0x8D, 0x06, 0x12, 0x00})},
        EncodeCase{"required fields written even when never set",
                   [] { return std::make_unique<protobuf::Package>(); }, B({0x08, 0x00, 0x12, 0x00})},
        EncodeCase{"repeated int32 unpacked, fields in tag order",
                   [] {
                     // The params are added before type to show that call order does not matter:
                     // type is field 2 (0x10) and leads, then 0x18 precedes both param values.
                     auto m = std::make_unique<protobuf::PBStartFightRequest>();
                     m->add_param(5);
                     m->add_param(6);
                     m->set_type(1);
                     return m;
                   },
                   B({0x10, 0x01, 0x18, 0x05, 0x18, 0x06})},
        EncodeCase{"-1 as a ten-byte varint",
                   [] {
                     auto m = std::make_unique<protobuf::PBStartFightRequest>();
                     // A negative int32 is sign-extended to 64 bits, which takes nine bytes of
                     // 0xFF and a final 0x01.
                     m->set_type(-1);
                     return m;
                   },
                   B({0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
        EncodeCase{"all-default entry still one element of its list",
                   [] {
                     auto m = std::make_unique<protobuf::PBRefreshPlayer>();
                     // Both values inside the entry are dropped, leaving length 0, but its own tag
                     // must stay or the receiver would count one element fewer.
                     auto* e = m->add_money();
                     e->set_key(0);
                     e->set_value(0);
                     return m;
                   },
                   B({0x12, 0x00})},
        EncodeCase{"present empty record differs from absent",
                   [] {
                     auto m = std::make_unique<protobuf::PBEndFightRequest>();
                     m->mutable_data();
                     return m;
                   },
                   B({0x22, 0x00})},
        EncodeCase{"present empty bytes differ from absent",
                   [] {
                     auto m = std::make_unique<protobuf::PBSendChatRequest>();
                     m->set_message("");
                     m->set_sound("");
                     return m;
                   },
                   B({0x2A, 0x00})},
        EncodeCase{"fight event: defaults cleared inside nested records, targets unpacked",
                   [] {
                     auto m = std::make_unique<protobuf::PBEndFightRequest>();
                     // Lengths count what is left after clearing: attack 6 bytes (10 03 18 01 18
                     // 02), round 8, turn 10, data 12. Measuring before the zero position and
                     // delta are removed would make the outer lengths too large.
                     auto* attack = m->mutable_data()->add_turnlist()->add_rounds()->add_attacks();
                     attack->set_position(0);
                     attack->set_type(3);
                     attack->add_defender(1);
                     attack->add_defender(2);
                     attack->set_delta(0);
                     return m;
                   },
                   B({0x22, 0x0C, 0x0A, 0x0A, 0x2A, 0x08, 0x0A, 0x06, 0x10, 0x03, 0x18, 0x01, 0x18, 0x02})}));

// The presence of a version set to 0 is what clearing defaults in place would destroy, so it shows
// whether the caller's object was touched.
TEST(SerializeTest, LeavesCallersMessageAlone) {
  protobuf::PBLoginRequest m;
  m.set_version(0);
  m.set_account("a");
  Serialize(m);
  EXPECT_TRUE(m.has_version());
  EXPECT_EQ(m.account(), "a");
}

TEST(DeserializeTest, SkipsUnknownTagsAndKeepsKnownFields) {
  // system_time 5, unknown varint tag 9, unknown length-delimited tag 10, version 3.
  const Bytes body = B({0x10, 0x05, 0x48, 0x07, 0x52, 0x02, 'A', 'B', 0x18, 0x03});
  protobuf::PBPingResponse m;
  Deserialize(body, m);
  // The body has no tag 1, so cmd reports the default the type was built with.
  EXPECT_EQ(m.cmd(), protobuf::__PBPingResponse);
  EXPECT_EQ(m.system_time(), 5);
  EXPECT_EQ(m.version(), 3);
}

TEST(DeserializeTest, EnvelopeWithoutRequiredFieldsReadsDefaults) {
  protobuf::Package empty;
  Deserialize(Bytes{}, empty);
  EXPECT_EQ(empty.cmd(), 0);
  EXPECT_EQ(empty.content(), "");

  protobuf::Package noContent;
  Deserialize(B({0x08, 0xA6, 0x8D, 0x06}), noContent);
  EXPECT_EQ(noContent.cmd(), 100006);
  // A body without the required content is accepted, and presence still tells a missing content
  // from an empty one.
  EXPECT_FALSE(noContent.has_content());
}

TEST(DeserializeTest, RejectsBytesThatAreNoEncoding) {
  const Bytes broken[] = {
      B({0x10}),                    // varint cut short
      B({0x1A, 0x05, 0x01}),        // length past the end
      B({0x0F}),                    // wire type 7 does not exist
      B({0x00, 0x01}),              // field number 0
  };
  for (const Bytes& body : broken) {
    protobuf::PBStartFightRequest m;
    EXPECT_THROW(Deserialize(body, m), MessageDecodeError);
  }
}

TEST(DeserializeTest, ReplacesEarlierContent) {
  protobuf::PBStartFightRequest m;
  m.set_type(7);
  m.add_param(1);
  // The body names param alone, so type falls back to 0 and the earlier 1 is gone instead of
  // standing before the 9.
  Deserialize(B({0x18, 0x09}), m);
  EXPECT_EQ(m.type(), 0);
  ASSERT_EQ(m.param_size(), 1);
  EXPECT_EQ(m.param(0), 9);
}

}  // namespace
}  // namespace net
