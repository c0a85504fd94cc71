#include "script/collections.h"

#include <unordered_map>

namespace script::detail {
namespace {

// Keepers by list address. An entry's list cannot move while its keeper lives (the keeper holds
// it), so a live entry always names the right list; expired entries are swept as the table grows.
std::unordered_map<const void*, std::weak_ptr<ElementKeeper>>& Keepers() {
  static std::unordered_map<const void*, std::weak_ptr<ElementKeeper>> keepers;
  return keepers;
}

}  // namespace

void ThrowOutside(int64_t i, int64_t count) {
  throw TypeError(fmt::format("index {} is outside the list (Count {})", i, count));
}

std::shared_ptr<ElementKeeper> FindKeeper(const void* list) {
  auto& keepers = Keepers();
  auto it = keepers.find(list);
  return it == keepers.end() ? nullptr : it->second.lock();
}

std::shared_ptr<ElementKeeper> KeeperFor(const void* list, const std::shared_ptr<void>& owner) {
  if (std::shared_ptr<ElementKeeper> keeper = FindKeeper(list)) return keeper;
  auto& keepers = Keepers();
  static size_t sweepAt = 64;
  if (keepers.size() >= sweepAt) {
    std::erase_if(keepers, [](const auto& entry) { return entry.second.expired(); });
    sweepAt = std::max<size_t>(64, keepers.size() * 2);
  }
  auto keeper = std::make_shared<ElementKeeper>();
  keeper->list = owner;
  keepers[list] = keeper;
  return keeper;
}

bool HasTableCopy(lua_State* L, int idx) {
  Box* b = ToBox(L, idx);
  return b && (b->cls()->pushCopy || IsListObject(L, idx));
}

void PushTableCopy(lua_State* L, int idx) {
  idx = lua_absindex(L, idx);
  Box* b = ToBox(L, idx);
  void* self = b ? b->Raw() : nullptr;
  if (!self) throw TypeError("a collection that is gone");
  if (b->cls()->pushCopy) {
    b->cls()->pushCopy(L, self);  // ..., copy
    return;
  }
  const int64_t n = ListObjectCount(L, idx);
  lua_createtable(L, static_cast<int>(std::min<int64_t>(n, int64_t{1} << 26)), 0);  // ..., copy
  const int copy = lua_gettop(L);
  lua_Integer i = 0;
  ForEachListElement(L, idx, [&] {
    lua_pushvalue(L, -1);            // ..., copy, element, element
    lua_rawseti(L, copy, ++i);       // ..., copy, element
  });
}

}  // namespace script::detail
