// The message types of the schema and their ids, read once from the compiled descriptors: a
// message with an id carries it as the default of its tag-1 field `cmd`, typed by its file's id
// enum. Records and the envelope have no id; two enum members have no message.
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace net {

class MessageRegistry {
 public:
  // The protobuf package of every schema file; full names are "protobuf.PBLoginResponse".
  static constexpr std::string_view kPackage = "protobuf";

  static const MessageRegistry& Instance();

  const std::vector<const google::protobuf::FileDescriptor*>& Files() const { return files_; }
  // Every message type of the schema, file by file in declaration order.
  const std::vector<const google::protobuf::Descriptor*>& Messages() const { return messages_; }
  const std::vector<const google::protobuf::EnumDescriptor*>& IdEnums() const { return enums_; }

  // The message type of an id; null for an id that no message carries.
  const google::protobuf::Descriptor* TypeOfId(int32_t id) const;
  // The id enum member of an id; null for an id outside the enums.
  const google::protobuf::EnumValueDescriptor* MemberOfId(int32_t id) const;
  // The id of a message type; none for records, the envelope and types outside the schema.
  std::optional<int32_t> IdOfType(const google::protobuf::Descriptor* type) const;
  // A message type by its full name, found only among the schema's own types.
  const google::protobuf::Descriptor* TypeOfName(std::string_view fullName) const;
  // A new message of the type with its constructor defaults.
  std::unique_ptr<google::protobuf::Message> New(const google::protobuf::Descriptor* type) const;

 private:
  MessageRegistry();

  std::vector<const google::protobuf::FileDescriptor*> files_;
  std::vector<const google::protobuf::Descriptor*> messages_;
  std::vector<const google::protobuf::EnumDescriptor*> enums_;
  std::unordered_map<int32_t, const google::protobuf::Descriptor*> typeById_;
  std::unordered_map<int32_t, const google::protobuf::EnumValueDescriptor*> memberById_;
  std::unordered_map<const google::protobuf::Descriptor*, int32_t> idByType_;
  std::unordered_map<std::string, const google::protobuf::Descriptor*> typeByName_;
};

}  // namespace net
