/*
 * Prints a protobuf message for the log from a masked copy. Mask walks the copy by reflection,
 * going down into nested messages, and IsSecretField decides by type and name which fields are
 * overwritten.
 */
#include "net/log_fields.h"

#include <memory>
#include <string_view>
#include <vector>

namespace net {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Masks the message's secrets in place; true when it held one.
bool Mask(Message& message) {
  const Reflection* r = message.GetReflection();
  std::vector<const FieldDescriptor*> fields;
  // ListFields returns only fields that are present, so masking does not add empty submessages to
  // the copy.
  r->ListFields(message, &fields);
  bool masked = false;
  for (const FieldDescriptor* f : fields) {
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
      if (f->is_repeated()) {
        // The |= does not short-circuit, so every element is masked even after one held a secret.
        for (int i = 0; i < r->FieldSize(message, f); ++i) masked |= Mask(*r->MutableRepeatedMessage(&message, f, i));
      } else {
        masked |= Mask(*r->MutableMessage(&message, f));
      }
      continue;
    }
    if (!IsSecretField(*f)) continue;
    masked = true;
    if (f->is_repeated()) {
      for (int i = 0; i < r->FieldSize(message, f); ++i) r->SetRepeatedString(&message, f, i, kMasked);
    } else {
      r->SetString(&message, f, kMasked);
    }
  }
  return masked;
}

}  // namespace

bool IsSecretField(const FieldDescriptor& field) {
  // This type covers both string and bytes fields; a numeric field is not masked, whatever its
  // name.
  if (field.cpp_type() != FieldDescriptor::CPPTYPE_STRING) return false;
  const std::string_view name = field.name();
  // Short words must match the whole name: "key" is masked, "key_id" is not, while "token_id" is
  // caught by the substring list below.
  for (std::string_view exact : {"password", "passwd", "pwd", "check", "token", "key", "secret", "sign"})
    if (name == exact) return true;
  for (std::string_view part : {"password", "token", "secret"})
    if (name.find(part) != std::string_view::npos) return true;
  return false;
}

std::string LogFields(const Message& message) {
  // A copy is masked: the message itself goes on the wire as it is.
  std::unique_ptr<Message> copy(message.New());
  copy->CopyFrom(message);
  Mask(*copy);
  return copy->ShortDebugString();
}

}  // namespace net
