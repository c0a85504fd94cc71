/*
 * Checks the protobuf schema and the registry over it as a whole, walking descriptors at run time
 * instead of testing types by hand. The walks start from the registry's lists of messages and id
 * enums, and the lookups between id, enum member and type must agree in both directions. Totals
 * and exceptions are written out exactly, so a changed schema fails here until they are brought up
 * to date. The later walks use reflection to check the field rules that encoding depends on.
 */
#include "net/messages/message_registry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "net/messages/message_codec.h"
#include "proto/Activity.pb.h"
#include "proto/Login.pb.h"
#include "proto/Pvp.pb.h"

namespace net {
namespace {

namespace gp = google::protobuf;

const MessageRegistry& Registry() { return MessageRegistry::Instance(); }

// The size test has to come first: for a tail longer than s the subtraction would wrap around and
// compare would throw.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(MessageRegistryTest, SchemaSize) {
  EXPECT_EQ(Registry().Files().size(), 19u);
  EXPECT_EQ(Registry().Messages().size(), 714u);
  EXPECT_EQ(Registry().IdEnums().size(), 19u);

  std::set<int32_t> ids;
  size_t members = 0;
  // members counts entries and the set counts distinct numbers, so an id used twice, within one
  // enum or across two, leaves the set smaller.
  for (const gp::EnumDescriptor* e : Registry().IdEnums()) {
    for (int i = 0; i < e->value_count(); ++i, ++members) ids.insert(e->value(i)->number());
  }
  EXPECT_EQ(members, 598u);
  EXPECT_EQ(ids.size(), 598u) << "ids must be distinct across enums";

  size_t withId = 0;
  for (const gp::Descriptor* type : Registry().Messages()) withId += Registry().IdOfType(type).has_value();
  // This is the 598 members less the two that have no class.
  EXPECT_EQ(withId, 596u);
}

// Every member names its class ("__" + name), except the two spelled apart and the two without a
// class; the id maps round-trip.
TEST(MessageRegistryTest, MembersAndClassesMatch) {
  const std::map<std::string, std::string> spelledApart = {
      {"__PBMoleRankActivityResponse", "protobuf.PBMoleRankActivityRespone"},
      {"__PBQuitOreResonse", "protobuf.PBQuitOreResponse"},
  };
  std::set<std::string> withoutClass;
  for (const gp::EnumDescriptor* e : Registry().IdEnums()) {
    for (int i = 0; i < e->value_count(); ++i) {
      const gp::EnumValueDescriptor* v = e->value(i);
      EXPECT_EQ(Registry().MemberOfId(v->number()), v);
      const gp::Descriptor* type = Registry().TypeOfId(v->number());
      // Members without a class are collected and compared as a set below, so a third one fails as
      // surely as a vanished one. The checks further down in the loop need a type, hence the
      // continue.
      if (type == nullptr) {
        withoutClass.insert(v->name());
        continue;
      }
      auto apart = spelledApart.find(v->name());
      // Dropping the two underscores and adding the package turns __PBSessionRequest into
      // protobuf.PBSessionRequest.
      EXPECT_EQ(type->full_name(), apart != spelledApart.end() ? apart->second : "protobuf." + v->name().substr(2));
      EXPECT_EQ(Registry().IdOfType(type), v->number());
      // Field 1 must use the very enum that lists the id, or the default of cmd could not be that
      // member.
      EXPECT_EQ(type->FindFieldByNumber(1)->enum_type(), e) << type->name();
    }
  }
  EXPECT_EQ(withoutClass, (std::set<std::string>{"__PBServerFriendListRequest", "__PBServerFriendListResponse"}));
  EXPECT_EQ(Registry().TypeOfId(0), nullptr);
  EXPECT_EQ(Registry().MemberOfId(0), nullptr);
  EXPECT_EQ(Registry().IdOfType(protobuf::PBAreaInfo::descriptor()), std::nullopt);
  EXPECT_EQ(Registry().IdOfType(protobuf::Package::descriptor()), std::nullopt);

  EXPECT_EQ(protobuf::PBQuitOreResponse().cmd(), 208013);
  EXPECT_EQ(protobuf::PBMoleRankActivityRespone().cmd(), protobuf::__PBMoleRankActivityResponse);
  EXPECT_EQ(protobuf::PBSessionRequest().cmd(), protobuf::__PBSessionRequest);
  EXPECT_EQ(protobuf::PBSessionRequest::descriptor()->FindFieldByName("cmd")->enum_type()->name(), "SessionCmd");
}

TEST(MessageRegistryTest, ResponsesAnswerTheirRequestsById) {
  std::map<std::string, int32_t> byName;
  for (const gp::EnumDescriptor* e : Registry().IdEnums()) {
    for (int i = 0; i < e->value_count(); ++i) byName[e->value(i)->name()] = e->value(i)->number();
  }
  // Entered a second time under the regular spelling, so that swapping the suffix of
  // __PBQuitOreRequest finds it. The odd name stays in the map, where the Request filter passes
  // over it.
  byName["__PBQuitOreResponse"] = byName.at("__PBQuitOreResonse");
  int pairs = 0;
  std::set<std::string> unanswered;
  for (const auto& [name, id] : byName) {
    if (!EndsWith(name, "Request")) continue;
    auto answer = byName.find(name.substr(0, name.size() - 7) + "Response");
    if (answer == byName.end()) {
      unanswered.insert(name);
      continue;
    }
    ++pairs;
    // Ids below 100000 are answered 10000 higher, so 10001 by 20001; the others are answered
    // 100000 higher, as 108013 is by 208013.
    EXPECT_EQ(answer->second - id, id < 100000 ? 10000 : 100000) << name;
  }
  EXPECT_EQ(pairs, 269);  // 268 regular pairs and the misspelled ore answer
  EXPECT_EQ(unanswered, (std::set<std::string>{"__PBSendTeamProfileRequest", "__PBTitleHomeRequest"}));
}

TEST(MessageRegistryTest, ResultFields) {
  int stringResult = 0, otherResult = 0, pushesWithText = 0;
  std::set<std::string> noResult;
  for (const gp::Descriptor* type : Registry().Messages()) {
    const gp::FieldDescriptor* result = type->FindFieldByName("result");
    const bool isText = result != nullptr && result->type() == gp::FieldDescriptor::TYPE_STRING;
    const std::string& name = type->name();
    // PBMoleRankActivityRespone ends in the second spelling; without that test it would be counted
    // among the pushes.
    if (!EndsWith(name, "Response") && !EndsWith(name, "Respone")) {
      pushesWithText += isText;
      continue;
    }
    if (result == nullptr) {
      noResult.insert(name);
    } else if (isText) {
      ++stringResult;
    } else {
      ++otherResult;
      EXPECT_EQ(name, "PBVersionResponse");
      EXPECT_EQ(result->type(), gp::FieldDescriptor::TYPE_INT32);
    }
  }
  EXPECT_EQ(stringResult, 265);
  EXPECT_EQ(otherResult, 1);
  EXPECT_EQ(noResult, (std::set<std::string>{
                          "PBChatSoundResponse", "PBPlayerResponse", "PBPingResponse", "PBScriptResponse",
                          "PBGroupPVPResponse", "PBGGuildBattleInfoResponse", "PBGDartBlessRewardResponse",
                          "PBGDartBlessNoticeResponse", "PBCityWorShipsResponse", "PBDartRobResponse",
                          "PBAreaListResponse", "PBCheckTokenResponse", "PBTaskDelResponse",
                          "PBRuneListResponse", "PBPetListResponse", "PBPetOutputHomeResponse"}));
  EXPECT_EQ(pushesWithText, 11);
}

// What the wire rules need of every field: ids only at tag 1, lists never packed, required only for the
// envelope's `cmd` and `content`.
TEST(MessageRegistryTest, FieldShapes) {
  for (const gp::Descriptor* type : Registry().Messages()) {
    for (int i = 0; i < type->field_count(); ++i) {
      const gp::FieldDescriptor* f = type->field(i);
      // Lists travel as one tag per element, so a packed option on a field would change its bytes.
      EXPECT_FALSE(f->is_packed()) << f->full_name();
      EXPECT_EQ(f->is_required(), type->name() == "Package" && f->number() <= 2) << f->full_name();
      if (f->type() == gp::FieldDescriptor::TYPE_ENUM) {
        EXPECT_EQ(f->number(), 1) << f->full_name();
      }
    }
  }
}

// Every type decodes from zero bytes into its constructor defaults, own id in `cmd`, and a message
// holding only defaults encodes to zero bytes even with its `cmd` set explicitly.
TEST(MessageRegistryTest, EveryTypeFromZeroBytes) {
  for (const gp::Descriptor* type : Registry().Messages()) {
    // Package writes its two required fields even when they are unset, so it could not pass the
    // zero-byte check at the end.
    if (type->name() == "Package") continue;
    auto message = Registry().New(type);
    ASSERT_NE(message, nullptr) << type->name();
    Deserialize(Bytes{}, *message);
    const gp::Reflection* r = message->GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
      const gp::FieldDescriptor* f = type->field(i);
      // Protobuf reflection has no presence for repeated fields and HasField must not be called on
      // them; a size of 0 is the counterpart.
      if (f->is_repeated()) {
        EXPECT_EQ(r->FieldSize(*message, f), 0) << f->full_name();
      } else {
        EXPECT_FALSE(r->HasField(*message, f)) << f->full_name();
      }
    }
    if (auto id = Registry().IdOfType(type)) {
      const gp::FieldDescriptor* cmd = type->FindFieldByNumber(1);
      // cmd was found not present above and still reads as the type's id, which therefore comes
      // from the default. Setting it makes it present, and Serialize must drop it all the same.
      EXPECT_EQ(r->GetEnumValue(*message, cmd), *id) << type->name();
      r->SetEnumValue(message.get(), cmd, *id);
    }
    EXPECT_TRUE(Serialize(*message).empty()) << type->name();
  }
}

TEST(MessageRegistryTest, NamesResolveOnlyInsideTheSchema) {
  EXPECT_EQ(Registry().TypeOfName("protobuf.PBTeamInviteRequest"), protobuf::PBTeamInviteRequest::descriptor());
  EXPECT_EQ(Registry().TypeOfName("protobuf.Package"), protobuf::Package::descriptor());
  EXPECT_EQ(Registry().TypeOfName("PBTeamInviteRequest"), nullptr);
  // Protobuf's own pool of generated types can know this name, so a lookup there without a check
  // against the schema's files would let it through.
  EXPECT_EQ(Registry().TypeOfName("google.protobuf.FileDescriptorProto"), nullptr);
  EXPECT_EQ(Registry().New(nullptr), nullptr);
}

}  // namespace
}  // namespace net
