// Helpers shared by the store's operation files.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/database.h"
#include "data/game_data.h"

namespace data::store::detail {

// The session's state, or null outside a session.
inline GameData* Game() { return Database::game.get(); }

template <class T>
std::vector<T> Copy(const NumList<T>& list) {
  return list ? std::vector<T>(list->begin(), list->end()) : std::vector<T>{};
}
inline std::vector<std::string> Copy(const StrList& list) {
  return list ? std::vector<std::string>(list->begin(), list->end()) : std::vector<std::string>{};
}
// The list's messages, shared with the list (a script holding one keeps it alive).
template <class T>
std::vector<std::shared_ptr<T>> Shared(const MsgList<T>& list) {
  std::vector<std::shared_ptr<T>> out;
  if (!list) return out;
  out.reserve(size_t(list->size()));
  for (int i = 0; i < list->size(); ++i) out.push_back(Share(list, list->Mutable(i)));
  return out;
}
template <class M>
typename M::mapped_type Find(const M& map, const typename M::key_type& key) {
  auto it = map.find(key);
  return it == map.end() ? typename M::mapped_type{} : it->second;
}

}  // namespace data::store::detail
