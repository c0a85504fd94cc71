// Native data as new Lua tables (copies) for handing to script functions; forms.h names the
// choice at a binding.
//   ToTable(L, v): a collection becomes an array (elements at 1..n in enumeration order; a map's
//     elements are key-value pair objects with Key and Value); a record becomes a table of its
//     fields (instance and static, declaration order) and then its properties under their names,
//     so pairs() walks it and writes to the table do not reach the record; a protocol message a
//     table keyed by its field names. Values are pushed as the layer pushes any native value
//     (records, messages and nested lists as object references): nothing is converted
//     recursively.
//   ToDict(L, map): a keyed table, sized once, filled with raw sets in the map's order.
#pragma once

#include <array>
#include <deque>
#include <list>
#include <lua.hpp>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "script/class.h"
#include "script/convert.h"
#include "script/message.h"
#include "script/ref.h"

namespace script {

// Key-value pairs of maps: value objects with the properties Key and Value.
template <class K, class V>
struct Convert<std::pair<K, V>> {
  using P = std::pair<K, V>;
  static const ClassInfo* Info() {
    static const ClassInfo* info = [] {
      Class<P>("KeyValuePair", false)
          .value()
          .property("Key", [](const P& p) -> const K& { return p.first; })
          .property("Value", [](const P& p) -> const V& { return p.second; });
      return &InfoOf<P>();
    }();
    return info;
  }
  static void Push(lua_State* L, const P& p) { PushBox<ValueBox<P>>(L, Info(), p); }
};

namespace detail {

template <class T, class = void>
struct IsRange : std::false_type {};
template <class T>
struct IsRange<T, std::void_t<decltype(std::begin(std::declval<const T&>())),
                              decltype(std::end(std::declval<const T&>()))>>
    : std::negation<std::is_convertible<T, std::string_view>> {};

// Sets t[name] for each field of cls (bases after own), then each property, in the table on top.
void PushRecordMembers(lua_State* L, const ClassInfo* cls, void* self);

// A list's elements at 1..n; `owner` shares the list (null: message elements are copies).
template <class List>
void PushListTable(lua_State* L, const std::shared_ptr<void>& owner, const List& list) {
  lua_createtable(L, 10, 10);
  const int64_t n = ListTraits<List>::Size(list);
  for (int64_t i = 0; i < n; ++i) {
    ListTraits<List>::Push(L, owner, list, i);
    lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
  }
}

template <class T>
void PushAsTable(lua_State* L, const T& value) {
  if constexpr (IsSharedPtr<T>::value) {
    using U = std::remove_const_t<typename T::element_type>;
    if (!value) {
      lua_createtable(L, 10, 10);
    } else if constexpr (std::is_base_of_v<google::protobuf::Message, U>) {
      PushMessageTable(L, value);
    } else if constexpr (LiveList<U>) {
      PushListTable(L, std::const_pointer_cast<U>(value), *value);
    } else if constexpr (IsRange<U>::value) {
      PushAsTable(L, *value);
    } else {
      // Live collection members of the record alias into it and keep it alive.
      const TableOwner owner{&InfoOf<U>(), const_cast<U*>(value.get()), std::const_pointer_cast<U>(value)};
      TableOwnerScope scope(owner);
      PushAsTable(L, *value);
    }
  } else if constexpr (LiveList<T>) {
    PushListTable(L, nullptr, value);
  } else if constexpr (IsRange<T>::value) {
    lua_createtable(L, 10, 10);
    lua_Integer i = 0;
    for (const auto& element : value) {
      script::Push(L, element);
      lua_rawseti(L, -2, ++i);
    }
  } else {
    static_assert(std::is_class_v<T>, "ToTable takes a collection, a record or a message");
    lua_createtable(L, 10, 10);
    PushRecordMembers(L, &InfoOf<T>(), const_cast<T*>(&value));
  }
}

}  // namespace detail

template <class T>
Table ToTable(lua_State* L, const T& value) {
  detail::PushAsTable(L, value);
  return Table(Ref::Pop(L));
}

template <class Map>
Table ToDict(lua_State* L, const Map& map) {
  detail::PushDict(L, map);
  return Table(Ref::Pop(L));
}

}  // namespace script
