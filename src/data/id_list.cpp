#include "data/id_list.h"

#include <lua.hpp>

#include "script/object.h"

namespace data {

void DescribeIdLists() {
  static const bool done = [] {
    script::ClassInfo& c = script::InfoOf<std::vector<int32_t>>();
    c.name = "IdList";
    script::Member& count = c.Add("Count", script::Member::Kind::Property, false);
    count.get = [](lua_State* L, void* self) {
      lua_pushinteger(L, static_cast<lua_Integer>(static_cast<std::vector<int32_t>*>(self)->size()));
    };
    c.length = [](void* self) -> int64_t { return static_cast<int64_t>(static_cast<std::vector<int32_t>*>(self)->size()); };
    c.dynamicGet = [](lua_State* L, void* self, int key) {
      if (!lua_isinteger(L, key)) return false;
      const auto& list = *static_cast<std::vector<int32_t>*>(self);
      const lua_Integer i = lua_tointeger(L, key);
      if (i < 0 || static_cast<uint64_t>(i) >= list.size()) return false;
      lua_pushinteger(L, list[static_cast<size_t>(i)]);
      return true;
    };
    return true;
  }();
  (void)done;
}

}  // namespace data
