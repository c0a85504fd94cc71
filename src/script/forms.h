// The form a binding hands a value to scripts in, named beside the binding:
//   AsList{shared list} or AsList(std::vector<E>): the live list object (the native list itself,
//     0-based, writes reach it; a vector is moved into a new shared list);
//   AsTable{value}: ToTable(value), a new script table: a collection's elements at 1..n, a
//     record's or message's fields and properties by name (writes to it do not reach the record);
//   AsDict{map}: ToDict(map), a keyed table filled in the map's order.
// e.g. .static_method("GetHeroSkill", [](int id) { return script::AsList(SkillsOf(id)); })
// Without a wrapper a std::vector crosses as a script table and a shared record as a reference.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "script/to_table.h"

namespace script {

template <class List>
struct AsList {
  AsList(std::shared_ptr<List> shared) : list(std::move(shared)) {}
  template <class V>
    requires std::is_same_v<std::remove_cvref_t<V>, List>
  AsList(V&& value) : list(std::make_shared<List>(std::forward<V>(value))) {}
  std::shared_ptr<List> list;
};
template <class List>
AsList(std::shared_ptr<List>) -> AsList<List>;
template <class E, class A>
AsList(std::vector<E, A>) -> AsList<std::vector<E, A>>;

template <class T>
struct AsTable {
  T value;
};
template <class T>
AsTable(T) -> AsTable<T>;

template <class Map>
struct AsDict {
  Map map;
};
template <class Map>
AsDict(Map) -> AsDict<Map>;

template <class List>
struct HasOwnConvert<AsList<List>> : std::true_type {};
template <class T>
struct HasOwnConvert<AsTable<T>> : std::true_type {};
template <class Map>
struct HasOwnConvert<AsDict<Map>> : std::true_type {};

template <class List>
struct Convert<AsList<List>> {
  static void Push(lua_State* L, const AsList<List>& v) { script::Push(L, v.list); }
  static bool Is(lua_State* L, int idx) { return Convert<std::shared_ptr<List>>::Is(L, idx); }
  static AsList<List> Get(lua_State* L, int idx) { return AsList<List>(Convert<std::shared_ptr<List>>::Get(L, idx)); }
};

template <class T>
struct Convert<AsTable<T>> {
  static void Push(lua_State* L, const AsTable<T>& v) { detail::PushAsTable(L, v.value); }
};

template <class Map>
struct Convert<AsDict<Map>> {
  static void Push(lua_State* L, const AsDict<Map>& v) {
    if constexpr (detail::IsSharedPtr<Map>::value) {
      if (v.map)
        detail::PushDict(L, *v.map);
      else
        lua_createtable(L, 0, 0);
    } else {
      detail::PushDict(L, v.map);
    }
  }
  static bool Is(lua_State* L, int idx) { return Convert<Map>::Is(L, idx); }
  static AsDict<Map> Get(lua_State* L, int idx) { return AsDict<Map>{Convert<Map>::Get(L, idx)}; }
};

}  // namespace script
