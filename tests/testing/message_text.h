// A message as one line of the fields that are present (non-empty lists), in tag order, defaults
// absent: "shop=11 ids=[1,2] name=\"x\" data={...}". Tests compare requests by it.
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testing_text {

namespace gp = google::protobuf;

inline std::string RenderValue(const gp::Message& m, const gp::FieldDescriptor& f, int index);

// The fields of `m` that are present, in tag order.
inline std::string Render(const gp::Message& m) {
  const gp::Descriptor* d = m.GetDescriptor();
  const gp::Reflection* r = m.GetReflection();
  std::vector<const gp::FieldDescriptor*> fields;
  for (int i = 0; i < d->field_count(); ++i) fields.push_back(d->field(i));
  std::sort(fields.begin(), fields.end(), [](auto* a, auto* b) { return a->number() < b->number(); });
  std::string out;
  for (const gp::FieldDescriptor* f : fields) {
    std::string value;
    if (f->is_repeated()) {
      const int n = r->FieldSize(m, f);
      if (n == 0) continue;
      value = "[";
      for (int k = 0; k < n; ++k) value += (k ? "," : "") + RenderValue(m, *f, k);
      value += "]";
    } else {
      if (!r->HasField(m, f)) continue;
      value = RenderValue(m, *f, -1);
    }
    out += (out.empty() ? "" : " ") + f->name() + "=" + value;
  }
  return out;
}

inline std::string RenderValue(const gp::Message& m, const gp::FieldDescriptor& f, int k) {
  using FD = gp::FieldDescriptor;
  const gp::Reflection* r = m.GetReflection();
  const bool rep = k >= 0;
  switch (f.cpp_type()) {
    case FD::CPPTYPE_INT32: return std::to_string(rep ? r->GetRepeatedInt32(m, &f, k) : r->GetInt32(m, &f));
    case FD::CPPTYPE_INT64: return std::to_string(rep ? r->GetRepeatedInt64(m, &f, k) : r->GetInt64(m, &f));
    case FD::CPPTYPE_ENUM: return std::to_string(rep ? r->GetRepeatedEnumValue(m, &f, k) : r->GetEnumValue(m, &f));
    case FD::CPPTYPE_STRING: return "\"" + (rep ? r->GetRepeatedString(m, &f, k) : r->GetString(m, &f)) + "\"";
    case FD::CPPTYPE_MESSAGE: return "{" + Render(rep ? r->GetRepeatedMessage(m, &f, k) : r->GetMessage(m, &f)) + "}";
    default: return "?";
  }
}

// The message's type name, then its fields: "PBAddPointRequest type=1 addtype=1".
inline std::string MessageText(const gp::Message& m) {
  const std::string fields = Render(m);
  return m.GetDescriptor()->name() + (fields.empty() ? "" : " " + fields);
}

}  // namespace testing_text
