// A message's fields as one log line, with its secrets masked: every text or byte field that
// holds a password, a login check, a token or a key shows "***" instead of its value, at any
// depth and in lists. Every line that prints a message's fields goes through here.
#pragma once

#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace net {

// Whether the field carries a secret (by its name and type).
bool IsSecretField(const google::protobuf::FieldDescriptor& field);

// The message's fields on one line (protobuf's short text form), secrets masked.
std::string LogFields(const google::protobuf::Message& message);

inline constexpr const char* kMasked = "***";

}  // namespace net
