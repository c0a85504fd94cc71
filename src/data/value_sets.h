// Small accumulators of integer attribute values: the hero record sums the additions of its
// special skills into them, and scripts may fill their own. Values are 32-bit and wrap.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace data {

// Sums per (type, attribute id). For the hero's special skills the type is the skill row's
// `addRange`, the range of fighters the addition reaches.
class TypedAttrVals {
 public:
  class TypeAttr {
   public:
    TypeAttr(int32_t type, int32_t id, int32_t val) : type(type), id(id), val(val) {}
    void Add(int32_t v);

    int32_t type;
    int32_t id;
    int32_t val;
  };
  using Entry = std::shared_ptr<TypeAttr>;

  // Keyed by type * 100000 + id (32-bit); ids stay below 100000, so keys never collide.
  // Entries enumerate in the order their keys were first added.
  tsl::ordered_map<int32_t, Entry> vals;

  static int32_t KeyOf(int32_t type, int32_t id);

  void Add(int32_t type, int32_t id, int32_t val);
  // The summed value; 0 for a pair never added.
  int32_t Get(int32_t type, int32_t id) const;
  // The entries themselves (not copies), in enumeration order.
  std::vector<Entry> GetValuesList() const;
  void clear() { vals.clear(); }
};

// Sums per single key (for the hero record: spell id -> summed spell level).
class AttrValues {
 public:
  tsl::ordered_map<int32_t, int32_t> vals;

  void Add(int32_t key, int32_t val);
  // The summed value; 0 for a key never added.
  int32_t Get(int32_t key) const;
  void clear() { vals.clear(); }
};

}  // namespace data
