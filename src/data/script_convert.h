// Helpers shared by the binding files of the folder: wire lists become arrays of copies (numbers)
// or of shared messages; maps cross through the script layer's own converters.
#pragma once

#include <google/protobuf/repeated_field.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/lists.h"
#include "data/store_access.h"
#include "script/class.h"
#include "script/to_table.h"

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

// The message a writer needs: nil fails in the calling script.
template <class M>
const std::shared_ptr<M>& Needed(const std::shared_ptr<M>& msg, const char* writer) {
  if (!msg) throw script::TypeError(std::string(writer) + " needs a message");
  return msg;
}

// A script array written into a number list: a fresh list, so holders of the old one keep it.
template <class T>
void Assign(NumList<T>& list, const std::vector<T>& values) {
  list = NewNums<T>();
  list->Add(values.begin(), values.end());
}

// A record handed over as a table of its fields and properties (ToTable): the script reads a
// snapshot, and writes to the table never reach the record. A missing record is nothing.
template <class T>
std::optional<script::Table> RecordTable(lua_State* L, const std::shared_ptr<T>& record) {
  if (!record) return std::nullopt;
  return script::ToTable(L, record);
}

namespace detail {
template <auto Fn, class = decltype(Fn)>
struct TableOf;
template <auto Fn, class R, class... A>
struct TableOf<Fn, R (*)(A...)> {
  static std::optional<script::Table> Call(lua_State* L, A... args) { return RecordTable(L, Fn(args...)); }
};
}  // namespace detail

// The store reader Fn with its record result as a table: `RecordAsTable<&store::GetShopInfo>`.
template <auto Fn>
constexpr auto RecordAsTable = &detail::TableOf<Fn>::Call;

}  // namespace data::bind
