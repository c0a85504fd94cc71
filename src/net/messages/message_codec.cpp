#include "net/messages/message_codec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/wire_format.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
  if (size > 0) m.SerializeWithCachedSizesToArray(out.data());
  return out;
}

// What the wire check must know of one field number, worked out once per message type.
struct FieldCheck {
  enum Kind : uint8_t { kSkip, kInt32, kInt64, kUInt32, kUInt64, kSInt32, kSInt64, kBool, kFloat, kDouble,
                        kString, kMessage };
  Kind kind = kSkip;
  int8_t required = -1;  // bit of the required-field mask, or -1
  uint8_t wireType = 0;   // what the field's own encoding uses; others are unknown fields
  uint64_t bits = 0;     // the default of a number field, as the decoded wire value would hold it
  const gp::FieldDescriptor* field = nullptr;
  const struct TypePlan* nested = nullptr;
};

struct TypePlan {
  std::vector<FieldCheck> byNumber;  // indexed by field number; numbers past the end are unknown
  uint64_t requiredMask = 0;
  bool exact = true;  // false: a field the wire check cannot judge (groups, > 64 required)
};

uint64_t DoubleBits(double v) { return std::bit_cast<uint64_t>(v); }

FieldCheck CheckOf(const gp::FieldDescriptor& f) {
  using FD = gp::FieldDescriptor;
  FieldCheck c;
  c.field = &f;
  c.wireType = uint8_t(gp::internal::WireFormat::WireTypeForFieldType(f.type()));
  if (f.is_repeated() && f.cpp_type() != FD::CPPTYPE_MESSAGE) return c;  // never holds a default
  // A required field is written whatever it holds; only its presence is checked.
  const bool judge = !f.is_repeated() && !f.is_required();
  switch (f.type()) {
    case FD::TYPE_INT32: c.kind = FieldCheck::kInt32; c.bits = uint64_t(int64_t(f.default_value_int32())); break;
    case FD::TYPE_SFIXED32: c.kind = FieldCheck::kInt32; c.bits = uint64_t(int64_t(f.default_value_int32())); break;
    case FD::TYPE_SINT32: c.kind = FieldCheck::kSInt32; c.bits = uint64_t(int64_t(f.default_value_int32())); break;
    case FD::TYPE_INT64: case FD::TYPE_SFIXED64: c.kind = FieldCheck::kInt64; c.bits = uint64_t(f.default_value_int64()); break;
    case FD::TYPE_SINT64: c.kind = FieldCheck::kSInt64; c.bits = uint64_t(f.default_value_int64()); break;
    case FD::TYPE_UINT32: case FD::TYPE_FIXED32: c.kind = FieldCheck::kUInt32; c.bits = f.default_value_uint32(); break;
    case FD::TYPE_UINT64: case FD::TYPE_FIXED64: c.kind = FieldCheck::kUInt64; c.bits = f.default_value_uint64(); break;
    case FD::TYPE_BOOL: c.kind = FieldCheck::kBool; c.bits = f.default_value_bool(); break;
    case FD::TYPE_ENUM: c.kind = FieldCheck::kInt32; c.bits = uint64_t(int64_t(f.default_value_enum()->number())); break;
    case FD::TYPE_FLOAT: c.kind = FieldCheck::kFloat; c.bits = DoubleBits(f.default_value_float()); break;
    case FD::TYPE_DOUBLE: c.kind = FieldCheck::kDouble; c.bits = DoubleBits(f.default_value_double()); break;
    case FD::TYPE_STRING: c.kind = FieldCheck::kString; break;
    case FD::TYPE_BYTES: c.kind = FieldCheck::kSkip; break;
    case FD::TYPE_MESSAGE: c.kind = FieldCheck::kMessage; break;
    case FD::TYPE_GROUP: c.kind = FieldCheck::kSkip; break;
  }
  if (!judge && c.kind != FieldCheck::kMessage) c.kind = FieldCheck::kSkip;
  return c;
}

// One plan per message type, made on first use and kept for the run.
const TypePlan& PlanOf(const gp::Descriptor* d) {
  static std::unordered_map<const gp::Descriptor*, std::unique_ptr<TypePlan>> plans;
  auto [it, fresh] = plans.try_emplace(d);
  if (!fresh) return *it->second;
  it->second = std::make_unique<TypePlan>();
  TypePlan& plan = *it->second;  // entered before its nested types, so recursive types end
  int maxNumber = 0;
  for (int i = 0; i < d->field_count(); ++i) maxNumber = std::max(maxNumber, d->field(i)->number());
  if (maxNumber > 4096 || d->extension_range_count() > 0) {
    plan.exact = false;
    return plan;
  }
  plan.byNumber.resize(size_t(maxNumber) + 1);
  int required = 0;
  for (int i = 0; i < d->field_count(); ++i) {
    const gp::FieldDescriptor& f = *d->field(i);
    FieldCheck c = CheckOf(f);
    if (f.type() == gp::FieldDescriptor::TYPE_GROUP) plan.exact = false;
    if (f.is_required()) {
      if (required == 64) {
        plan.exact = false;
      } else {
        c.required = int8_t(required);
        plan.requiredMask |= uint64_t(1) << required++;
      }
    }
    plan.byNumber[size_t(f.number())] = c;
  }
  for (FieldCheck& c : plan.byNumber) {
    if (c.kind == FieldCheck::kMessage) c.nested = &PlanOf(c.field->message_type());
  }
  return plan;
}

bool ReadVarint(const uint8_t*& p, const uint8_t* end, uint64_t& v) {
  v = 0;
  for (int shift = 0; shift < 70 && p < end; shift += 7) {
    const uint8_t b = *p++;
    v |= uint64_t(b & 0x7F) << shift;
    if ((b & 0x80) == 0) return true;
  }
  return false;
}

uint64_t Fixed(const uint8_t* p, int n) {
  uint64_t v = 0;
  for (int i = 0; i < n; ++i) v |= uint64_t(p[i]) << (8 * i);
  return v;
}

int64_t ZigZag(uint64_t v) { return int64_t(v >> 1) ^ -int64_t(v & 1); }

// Reads the bare encoding of one message of `plan`'s type and tells whether writing it as it is
// would break the rules: a set value equal to its default or a required field missing, here or
// nested. Anything it cannot judge counts as breaking them, so the careful path decides.
bool WireNeedsNormalising(const uint8_t* p, const uint8_t* end, const TypePlan& plan) {
  if (!plan.exact) return true;
  uint64_t seen = 0;
  while (p < end) {
    uint64_t tag;
    if (!ReadVarint(p, end, tag)) return true;
    const uint64_t number = tag >> 3;
    const FieldCheck* c = number < plan.byNumber.size() ? &plan.byNumber[number] : nullptr;
    if (c && (c->field == nullptr || c->wireType != (tag & 7))) c = nullptr;
    if (c && c->required >= 0) seen |= uint64_t(1) << c->required;
    const FieldCheck::Kind kind = c ? c->kind : FieldCheck::kSkip;
    switch (tag & 7) {
      case 0: {
        uint64_t v;
        if (!ReadVarint(p, end, v)) return true;
        switch (kind) {
          case FieldCheck::kInt32: if (int32_t(v) == int32_t(c->bits)) return true; break;
          case FieldCheck::kUInt32: if (uint32_t(v) == uint32_t(c->bits)) return true; break;
          case FieldCheck::kInt64: case FieldCheck::kUInt64: if (v == c->bits) return true; break;
          case FieldCheck::kSInt32: if (int32_t(ZigZag(v)) == int32_t(c->bits)) return true; break;
          case FieldCheck::kSInt64: if (ZigZag(v) == int64_t(c->bits)) return true; break;
          case FieldCheck::kBool: if ((v != 0) == (c->bits != 0)) return true; break;
          default: break;
        }
        break;
      }
      case 1: {
        if (end - p < 8) return true;
        const uint64_t v = Fixed(p, 8);
        p += 8;
        if (kind == FieldCheck::kDouble && std::bit_cast<double>(v) == std::bit_cast<double>(c->bits)) return true;
        if ((kind == FieldCheck::kInt64 || kind == FieldCheck::kUInt64) && v == c->bits) return true;
        break;
      }
      case 5: {
        if (end - p < 4) return true;
        const uint32_t v = uint32_t(Fixed(p, 4));
        p += 4;
        if (kind == FieldCheck::kFloat &&
            double(std::bit_cast<float>(v)) == std::bit_cast<double>(c->bits)) return true;
        if (kind == FieldCheck::kInt32 && int32_t(v) == int32_t(c->bits)) return true;
        if (kind == FieldCheck::kUInt32 && v == uint32_t(c->bits)) return true;
        break;
      }
      case 2: {
        uint64_t n;
        if (!ReadVarint(p, end, n) || n > uint64_t(end - p)) return true;
        if (kind == FieldCheck::kString) {
          const std::string& def = c->field->default_value_string();
          if (n == def.size() && std::equal(def.begin(), def.end(), p)) return true;
        } else if (kind == FieldCheck::kMessage) {
          if (WireNeedsNormalising(p, p + n, *c->nested)) return true;
        }
        p += n;
        break;
      }
      default:
        return true;  // groups
    }
  }
  return seen != plan.requiredMask;
}

}  // namespace

// The common case costs one bare write and one read of its bytes; only a message that breaks the
// rules is copied and normalised.
Bytes Serialize(const gp::Message& message) {
  Bytes bare = WriteAsIs(message);
  const TypePlan& plan = PlanOf(message.GetDescriptor());
  if (!WireNeedsNormalising(bare.data(), bare.data() + bare.size(), plan)) return bare;
  if (!NeedsNormalising(message)) return bare;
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
