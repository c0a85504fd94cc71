#include "net/messages/message_codec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/wire_format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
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

// What the wire check must know of one field number, worked out once per message type. The bare
// encoding is protobuf's own, so a number holds its default exactly when its bytes are the
// default's encoding; floating-point values are compared as numbers (-0 equals 0).
struct FieldCheck {
  enum Action : uint8_t { kNone, kEncoded, kFloat, kDouble, kString, kMessage };
  Action action = kNone;
  uint8_t wireType = 0xFF;  // what the field's own encoding uses; others are unknown fields
  int8_t required = -1;     // bit of the required-field mask, or -1
  uint8_t encodedSize = 0;
  std::array<uint8_t, 10> encoded{};  // kEncoded: the default's bytes
  double number = 0;                  // kFloat, kDouble: the default
  const std::string* text = nullptr;  // kString: the default
  const struct TypePlan* nested = nullptr;
};

struct TypePlan {
  std::vector<FieldCheck> byNumber;  // indexed by field number; numbers past the end are unknown
  std::array<const FieldCheck*, 128> byTag{};  // one-byte tags straight to their check
  uint64_t requiredMask = 0;
  bool exact = true;  // false: a field the wire check cannot judge (groups, > 64 required)
};

void EncodeVarint(FieldCheck& c, uint64_t v) {
  c.encodedSize = 0;
  do {
    c.encoded[c.encodedSize++] = uint8_t((v & 0x7F) | (v >= 0x80 ? 0x80 : 0));
    v >>= 7;
  } while (v != 0);
}

void EncodeFixed(FieldCheck& c, uint64_t v, int size) {
  c.encodedSize = uint8_t(size);
  for (int i = 0; i < size; ++i) c.encoded[size_t(i)] = uint8_t(v >> (8 * i));
}

uint64_t ZigZagOf(int64_t v) { return (uint64_t(v) << 1) ^ uint64_t(v >> 63); }

FieldCheck CheckOf(const gp::FieldDescriptor& f) {
  using FD = gp::FieldDescriptor;
  FieldCheck c;
  c.wireType = uint8_t(gp::internal::WireFormat::WireTypeForFieldType(f.type()));
  if (f.cpp_type() == FD::CPPTYPE_MESSAGE) {
    c.action = FieldCheck::kMessage;
    return c;
  }
  // Repeated values never count as defaults; a required field is written whatever it holds.
  if (f.is_repeated() || f.is_required()) return c;
  c.action = FieldCheck::kEncoded;
  switch (f.type()) {
    case FD::TYPE_INT32: EncodeVarint(c, uint64_t(int64_t(f.default_value_int32()))); break;
    case FD::TYPE_ENUM: EncodeVarint(c, uint64_t(int64_t(f.default_value_enum()->number()))); break;
    case FD::TYPE_SINT32: EncodeVarint(c, ZigZagOf(f.default_value_int32())); break;
    case FD::TYPE_INT64: EncodeVarint(c, uint64_t(f.default_value_int64())); break;
    case FD::TYPE_SINT64: EncodeVarint(c, ZigZagOf(f.default_value_int64())); break;
    case FD::TYPE_UINT32: EncodeVarint(c, f.default_value_uint32()); break;
    case FD::TYPE_UINT64: EncodeVarint(c, f.default_value_uint64()); break;
    case FD::TYPE_BOOL: EncodeVarint(c, f.default_value_bool() ? 1 : 0); break;
    case FD::TYPE_SFIXED32: EncodeFixed(c, uint32_t(f.default_value_int32()), 4); break;
    case FD::TYPE_FIXED32: EncodeFixed(c, f.default_value_uint32(), 4); break;
    case FD::TYPE_SFIXED64: EncodeFixed(c, uint64_t(f.default_value_int64()), 8); break;
    case FD::TYPE_FIXED64: EncodeFixed(c, f.default_value_uint64(), 8); break;
    case FD::TYPE_FLOAT: c.action = FieldCheck::kFloat; c.number = f.default_value_float(); break;
    case FD::TYPE_DOUBLE: c.action = FieldCheck::kDouble; c.number = f.default_value_double(); break;
    case FD::TYPE_STRING: c.action = FieldCheck::kString; c.text = &f.default_value_string(); break;
    default: c.action = FieldCheck::kNone; break;  // bytes: present differs from absent
  }
  return c;
}

const FieldCheck kUnknownField;

// The check of a field tag: unknown numbers and foreign wire types are unknown fields.
const FieldCheck& CheckOfTag(const TypePlan& plan, uint64_t tag) {
  const uint64_t number = tag >> 3;
  if (number >= plan.byNumber.size()) return kUnknownField;
  const FieldCheck& c = plan.byNumber[number];
  return c.wireType == (tag & 7) ? c : kUnknownField;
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
  for (int i = 0; i < d->field_count(); ++i) {
    FieldCheck& c = plan.byNumber[size_t(d->field(i)->number())];
    if (c.action == FieldCheck::kMessage) c.nested = &PlanOf(d->field(i)->message_type());
  }
  for (size_t tag = 0; tag < plan.byTag.size(); ++tag) plan.byTag[tag] = &CheckOfTag(plan, tag);
  return plan;
}

inline bool ReadVarint(const uint8_t*& p, const uint8_t* end, uint64_t& v) {
  if (p < end && *p < 0x80) {  // most tags and lengths
    v = *p++;
    return true;
  }
  v = 0;
  for (int shift = 0; shift < 70 && p < end; shift += 7) {
    const uint8_t b = *p++;
    v |= uint64_t(b & 0x7F) << shift;
    if ((b & 0x80) == 0) return true;
  }
  return false;
}

// The plan of the last type asked for, so a burst of one message type skips the map.
struct LastPlan {
  const gp::Descriptor* type = nullptr;
  const TypePlan* plan = nullptr;
};

// Reads the bare encoding of one message of `plan`'s type and tells whether writing it as it is
// would break the rules: a set value equal to its default or a required field missing, here or
// nested. Anything it cannot judge counts as breaking them, so the careful path decides.
bool WireNeedsNormalising(const uint8_t* p, const uint8_t* const end, const TypePlan& plan) {
  if (!plan.exact) return true;
  uint64_t seen = 0;
  while (p < end) {
    const FieldCheck* c;
    uint64_t tag = *p;
    if (tag < 0x80) [[likely]] {
      ++p;
      c = plan.byTag[tag];
    } else {
      if (!ReadVarint(p, end, tag)) return true;
      c = &CheckOfTag(plan, tag);
    }
    const uint8_t wireType = uint8_t(tag & 7);
    const size_t left = size_t(end - p);
    if (left == 0) return true;  // a tag without its value
    if (c->required >= 0) seen |= uint64_t(1) << c->required;
    // The first byte rules out almost every non-default value without a branch on the action.
    if ((c->action == FieldCheck::kEncoded) & (p[0] == c->encoded[0])) {
      if (left >= c->encodedSize && std::equal(p, p + c->encodedSize, c->encoded.data())) return true;
    }
    if (wireType == 0) {
      if (left >= 8) {
        // The length of a varint from its continuation bits, without a loop.
        uint64_t w;
        std::memcpy(&w, p, 8);
        const uint64_t stops = ~w & 0x8080808080808080ull;
        if (stops != 0) {
          p += (std::countr_zero(stops) >> 3) + 1;
          continue;
        }
      }
      while (p < end && (*p & 0x80)) ++p;
      if (p == end) return true;
      ++p;
    } else if (wireType == 2) {
      uint64_t n;
      if (!ReadVarint(p, end, n) || n > uint64_t(end - p)) return true;
      if (c->action == FieldCheck::kMessage) {
        if (WireNeedsNormalising(p, p + n, *c->nested)) return true;
      } else if (c->action == FieldCheck::kString) {
        if (n == c->text->size() && std::equal(c->text->begin(), c->text->end(), p)) return true;
      }
      p += n;
    } else if (wireType == 1) {
      if (left < 8) return true;
      if (c->action == FieldCheck::kDouble) {
        uint64_t bits;
        std::memcpy(&bits, p, 8);
        if (std::bit_cast<double>(bits) == c->number) return true;
      }
      p += 8;
    } else if (wireType == 5) {
      if (left < 4) return true;
      if (c->action == FieldCheck::kFloat) {
        uint32_t bits;
        std::memcpy(&bits, p, 4);
        if (double(std::bit_cast<float>(bits)) == c->number) return true;
      }
      p += 4;
    } else {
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
  static LastPlan last;
  const gp::Descriptor* type = message.GetDescriptor();
  if (last.type != type) last = {type, &PlanOf(type)};
  const TypePlan& plan = *last.plan;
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
