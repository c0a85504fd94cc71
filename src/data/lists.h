// List types of the player records. A record that takes a list from a decoded message keeps
// that very list, shared with the message: the list (and the message around it) lives as long
// as any holder, so a script or a record still holding it after the next reply never reads
// freed memory. Lists that no message fills are made fresh with the same types.
#pragma once

#include <google/protobuf/repeated_field.h>

#include <cstdint>
#include <memory>
#include <string>

namespace data {

template <class T>
using NumList = std::shared_ptr<google::protobuf::RepeatedField<T>>;
template <class T>
using MsgList = std::shared_ptr<google::protobuf::RepeatedPtrField<T>>;
using IntList = NumList<int32_t>;
using LongList = NumList<int64_t>;
using StrList = MsgList<std::string>;

template <class T>
NumList<T> NewNums() {
  return std::make_shared<google::protobuf::RepeatedField<T>>();
}
template <class T>
MsgList<T> NewMsgs() {
  return std::make_shared<google::protobuf::RepeatedPtrField<T>>();
}
inline IntList NewInts() { return NewNums<int32_t>(); }
inline LongList NewLongs() { return NewNums<int64_t>(); }
inline StrList NewStrs() { return NewMsgs<std::string>(); }

// A part (nested message or list) of a shared message, sharing its ownership.
template <class M, class Part>
std::shared_ptr<Part> Share(const std::shared_ptr<M>& owner, Part* part) {
  return std::shared_ptr<Part>(owner, part);
}

// Element `index` of a list, or `fallback` when the index is outside it (server data and script
// arguments pick indexes; a miss is an answer, never a crash).
template <class List, class T>
T At(const List& list, int64_t index, T fallback) {
  if (!list || index < 0 || index >= list->size()) return fallback;
  return static_cast<T>(list->Get(static_cast<int>(index)));
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
  if (!list) return false;
  for (const auto& v : *list)
    if (v == value) return true;
  return false;
}

}  // namespace data
