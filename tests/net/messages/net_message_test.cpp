/*
 * Checks how a NetMessage, which holds undecoded body bytes, is turned into protobuf messages. To
 * takes the type at compile time and ToObject takes a full name at run time; both report a failure
 * as MessageDecodeError.
 */
#include "net/messages/net_message.h"

#include <gtest/gtest.h>

#include "proto/Game.pb.h"
#include "proto/Login.pb.h"

namespace net {
namespace {

TEST(NetMessageTest, EmptyBodyDecodesToConstructorDefaults) {
  const NetMessage message{Bytes{}};
  auto response = message.To<protobuf::PBLoginResponse>();
  EXPECT_EQ(response->cmd(), protobuf::__PBLoginResponse);
  EXPECT_EQ(response->result(), "");
  EXPECT_EQ(response->port(), 0);
  EXPECT_EQ(response->areas_size(), 0);
}

TEST(NetMessageTest, EveryCallDecodesANewMessage) {
  const NetMessage message{Bytes{0x18, 0x03}};
  auto first = message.To<protobuf::PBPingResponse>();
  first->set_version(99);
  // The bytes are decoded again, so the change to first does not show and version reads 3, not 99.
  auto second = message.To<protobuf::PBPingResponse>();
  EXPECT_EQ(second->version(), 3);
  EXPECT_NE(first.get(), second.get());
}

TEST(NetMessageTest, ToObjectFindsSchemaTypesByFullNameOnly) {
  const NetMessage message{Bytes{0x18, 0x03}};
  auto decoded = message.ToObject("protobuf.PBPingResponse");
  ASSERT_NE(decoded, nullptr);
  auto* ping = dynamic_cast<protobuf::PBPingResponse*>(decoded.get());
  ASSERT_NE(ping, nullptr);
  EXPECT_EQ(ping->version(), 3);
  EXPECT_EQ(ping->cmd(), protobuf::__PBPingResponse);

  // One name lacks the package, one does not exist, one lies outside the schema and one is empty;
  // the caller gets an exception and not a null pointer.
  for (const char* name : {"PBPingResponse", "protobuf.NoSuchMessage", "google.protobuf.FileDescriptorProto", ""}) {
    EXPECT_THROW(message.ToObject(name), MessageDecodeError) << name;
  }
}

TEST(NetMessageTest, BytesThatDoNotDecodeFail) {
  // Field 3 announces five bytes and none follow.
  const NetMessage message{Bytes{0x1A, 0x05}};
  EXPECT_THROW(message.To<protobuf::PBPingResponse>(), MessageDecodeError);
  EXPECT_THROW(message.ToObject("protobuf.PBPingResponse"), MessageDecodeError);
}

}  // namespace
}  // namespace net
