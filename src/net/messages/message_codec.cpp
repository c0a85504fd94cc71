#include "net/messages/message_codec.h"

#include <google/protobuf/descriptor.h>

#include <climits>
#include <memory>
#include <string>

namespace net {

namespace gp = google::protobuf;

namespace {

// True when a set singular field holds its default. Only values with a "no value" form count:
// numbers, bools, enums and strings; bytes and messages that are present differ from absent.
bool HoldsDefault(const gp::Message& m, const gp::Reflection& r, const gp::FieldDescriptor& f) {
  using FD = gp::FieldDescriptor;
  switch (f.cpp_type()) {
    case FD::CPPTYPE_INT32: return r.GetInt32(m, &f) == f.default_value_int32();
    case FD::CPPTYPE_INT64: return r.GetInt64(m, &f) == f.default_value_int64();
    case FD::CPPTYPE_UINT32: return r.GetUInt32(m, &f) == f.default_value_uint32();
    case FD::CPPTYPE_UINT64: return r.GetUInt64(m, &f) == f.default_value_uint64();
    case FD::CPPTYPE_BOOL: return r.GetBool(m, &f) == f.default_value_bool();
    case FD::CPPTYPE_ENUM: return r.GetEnumValue(m, &f) == f.default_value_enum()->number();
    case FD::CPPTYPE_STRING: {
      if (f.type() == FD::TYPE_BYTES) return false;
      std::string scratch;
      return r.GetStringReference(m, &f, &scratch) == f.default_value_string();
    }
    case FD::CPPTYPE_FLOAT: return r.GetFloat(m, &f) == f.default_value_float();
    case FD::CPPTYPE_DOUBLE: return r.GetDouble(m, &f) == f.default_value_double();
    case FD::CPPTYPE_MESSAGE: return false;
  }
  return false;
}

// True when writing `m` as it stands would break the rules: a set field holding its default or a
// required field missing, here or in a nested message. The common case needs no copy.
bool NeedsNormalising(const gp::Message& m) {
  const gp::Descriptor* d = m.GetDescriptor();
  const gp::Reflection* r = m.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const gp::FieldDescriptor* f = d->field(i);
    const bool nested = f->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE;
    if (f->is_repeated()) {
      if (!nested) continue;
      const int n = r->FieldSize(m, f);
      for (int k = 0; k < n; ++k) {
        if (NeedsNormalising(r->GetRepeatedMessage(m, f, k))) return true;
      }
      continue;
    }
    if (!r->HasField(m, f)) {
      if (f->is_required()) return true;
      continue;
    }
    if (nested) {
      if (NeedsNormalising(r->GetMessage(m, f))) return true;
    } else if (!f->is_required() && HoldsDefault(m, *r, *f)) {
      return true;
    }
  }
  return false;
}

void SetToDefault(gp::Message& m, const gp::Reflection& r, const gp::FieldDescriptor& f) {
  using FD = gp::FieldDescriptor;
  switch (f.cpp_type()) {
    case FD::CPPTYPE_INT32: r.SetInt32(&m, &f, f.default_value_int32()); break;
    case FD::CPPTYPE_INT64: r.SetInt64(&m, &f, f.default_value_int64()); break;
    case FD::CPPTYPE_UINT32: r.SetUInt32(&m, &f, f.default_value_uint32()); break;
    case FD::CPPTYPE_UINT64: r.SetUInt64(&m, &f, f.default_value_uint64()); break;
    case FD::CPPTYPE_BOOL: r.SetBool(&m, &f, f.default_value_bool()); break;
    case FD::CPPTYPE_ENUM: r.SetEnum(&m, &f, f.default_value_enum()); break;
    case FD::CPPTYPE_STRING: r.SetString(&m, &f, f.default_value_string()); break;
    case FD::CPPTYPE_FLOAT: r.SetFloat(&m, &f, f.default_value_float()); break;
    case FD::CPPTYPE_DOUBLE: r.SetDouble(&m, &f, f.default_value_double()); break;
    case FD::CPPTYPE_MESSAGE: r.MutableMessage(&m, &f); break;
  }
}

// Clears set fields that hold their default and marks missing required fields present with
// their default, so that they are written.
void Normalise(gp::Message& m) {
  const gp::Descriptor* d = m.GetDescriptor();
  const gp::Reflection* r = m.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const gp::FieldDescriptor* f = d->field(i);
    const bool nested = f->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE;
    if (f->is_repeated()) {
      if (!nested) continue;
      const int n = r->FieldSize(m, f);
      for (int k = 0; k < n; ++k) Normalise(*r->MutableRepeatedMessage(&m, f, k));
      continue;
    }
    if (!r->HasField(m, f)) {
      if (f->is_required()) SetToDefault(m, *r, *f);
      continue;
    }
    if (nested) {
      Normalise(*r->MutableMessage(&m, f));
    } else if (!f->is_required() && HoldsDefault(m, *r, *f)) {
      r->ClearField(&m, f);
    }
  }
}

Bytes WriteAsIs(const gp::Message& m) {
  const size_t size = m.ByteSizeLong();
  if (size > static_cast<size_t>(INT_MAX)) throw std::length_error("message too large to serialise");
  Bytes out(size);
  if (size > 0) m.SerializePartialToArray(out.data(), static_cast<int>(size));
  return out;
}

}  // namespace

Bytes Serialize(const gp::Message& message) {
  if (!NeedsNormalising(message)) return WriteAsIs(message);
  std::unique_ptr<gp::Message> copy(message.New());
  copy->CopyFrom(message);
  Normalise(*copy);
  return WriteAsIs(*copy);
}

void Deserialize(const uint8_t* data, size_t size, gp::Message& out) {
  if (size > static_cast<size_t>(INT_MAX)) throw MessageDecodeError("message body too large");
  if (!out.ParsePartialFromArray(data, static_cast<int>(size))) {
    throw MessageDecodeError("invalid encoding of " + out.GetTypeName());
  }
}

}  // namespace net
