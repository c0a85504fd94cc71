/*
 * Both accumulators look a key up first, then either add to its entry or insert a new one, so a
 * repeated key keeps its place in the order.
 */
#include "data/value_sets.h"

#include "data/lists.h"
#include "engine/fixed_math.h"

namespace data {

using namespace engine::fixed;

void TypedAttrVals::TypeAttr::Add(int32_t v) { val = WrapTo32(int64_t(val) + v); }

int32_t TypedAttrVals::KeyOf(int32_t type, int32_t id) {
  // The 64-bit product avoids signed overflow before wrapping. Type 3 with id 25 gives 300025.
  return WrapTo32(int64_t(type) * 100000 + id);
}

void TypedAttrVals::Add(int32_t type, int32_t id, int32_t val) {
  const int32_t key = KeyOf(type, id);
  auto it = vals.find(key);
  if (it != vals.end()) {
    it->second->Add(val);
  } else {
    vals.emplace(key, std::make_shared<TypeAttr>(type, id, val));
  }
}

int32_t TypedAttrVals::Get(int32_t type, int32_t id) const {
  auto it = vals.find(KeyOf(type, id));
  return it == vals.end() ? 0 : it->second->val;
}

std::vector<TypedAttrVals::Entry> TypedAttrVals::GetValuesList() const {
  std::vector<Entry> out;
  out.reserve(vals.size());
  // Copies only the shared pointers, so a later Add shows through the list, and the entries
  // outlive clear().
  for (const auto& [key, entry] : vals) out.push_back(entry);
  return out;
}

void AttrValues::Add(int32_t key, int32_t val) {
  auto it = vals.find(key);
  if (it != vals.end()) {
    // The ordered map's iterator gives only const access through it->second, so changing the value
    // needs it.value().
    it.value() = WrapTo32(int64_t(it->second) + val);
  } else {
    vals.emplace(key, val);
  }
}

int32_t AttrValues::Get(int32_t key) const {
  auto it = vals.find(key);
  return it == vals.end() ? 0 : it->second;
}

}  // namespace data
