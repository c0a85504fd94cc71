// How the player data's containers cross into scripts, shared by every binding file of the
// folder (the converters must be the same in each of them). Maps become keyed tables in their
// own order; wire lists become arrays of copies (numbers) or of shared messages.
#pragma once

#include <google/protobuf/repeated_field.h>
#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <vector>

#include "data/lists.h"
#include "data/store_access.h"
#include "script/class.h"
#include "script/to_table.h"

namespace script {

template <class K, class V, class C, class A>
struct HasOwnConvert<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class C, class A>
struct Convert<std::map<K, V, C, A>> {
  static void Push(lua_State* L, const std::map<K, V, C, A>& m) { ToDict(L, m).Push(L); }
};
template <class K, class V>
struct HasOwnConvert<tsl::ordered_map<K, V>> : std::true_type {};
template <class K, class V>
struct Convert<tsl::ordered_map<K, V>> {
  static void Push(lua_State* L, const tsl::ordered_map<K, V>& m) { ToDict(L, m).Push(L); }
};

}  // namespace script

namespace data::bind {

using store::detail::Copy;

// The list's messages, shared with the list.
template <class T>
std::vector<std::shared_ptr<T>> Elements(const MsgList<T>& list) {
  return store::detail::Shared(list);
}

// Messages held by value: scripts get copies of their own.
template <class M>
std::vector<std::shared_ptr<M>> Copies(const std::vector<M>& values) {
  std::vector<std::shared_ptr<M>> out;
  out.reserve(values.size());
  for (const M& m : values) out.push_back(std::make_shared<M>(m));
  return out;
}

// A script array written into a number list: a fresh list, so holders of the old one keep it.
template <class T>
void Assign(NumList<T>& list, const std::vector<T>& values) {
  list = NewNums<T>();
  list->Add(values.begin(), values.end());
}

}  // namespace data::bind
