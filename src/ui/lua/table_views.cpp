#include "ui/lua/table_views.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "config/row_scripts.h"
#include "data/database.h"
#include "data/store.h"
#include "script/class.h"
#include "script/state.h"

namespace ui {
namespace {

// A row in Lua: the reference keeps the row alive after its table has read another file.
class RowBox final : public script::Box {
 public:
  RowBox(const script::ClassInfo* cls, config::RowRef r) : Box(cls), row(std::move(r)) {}
  void* Raw() const override { return const_cast<config::RowRef*>(&row); }
  config::RowRef row;
};

// The class of a row type for rows pushed through their table (without the row type): the same
// description as the row type's own, reading through the row reference.
const script::ClassInfo* RowClass(std::span<const config::ColumnInfo> columns,
                                  std::string_view rowType) {
  static std::unordered_map<const config::ColumnInfo*, std::unique_ptr<script::ClassInfo>> classes;
  std::unique_ptr<script::ClassInfo>& cls = classes[columns.data()];
  if (!cls) {
    cls = std::make_unique<script::ClassInfo>();
    config::DescribeRowClass(*cls, rowType.empty() ? "row" : rowType, columns,
                             [](const void* row, size_t column) {
                               return static_cast<const config::RowRef*>(row)->Value(column);
                             });
  }
  return cls.get();
}

// Leaves the stack as it was when a native error interrupts a build.
template <class F>
script::Table Build(lua_State* L, F&& fill) {
  const int top = lua_gettop(L);
  try {
    fill();
  } catch (...) {
    lua_settop(L, top);
    throw;
  }
  return script::Table(script::Ref::Pop(L));
}

std::unordered_map<const script::State*, TableViews*>& ViewsByState() {
  static std::unordered_map<const script::State*, TableViews*> views;
  return views;
}

// What a Database static hands back: the view is made by the views of the calling state.
struct ScriptView {
  std::shared_ptr<config::IBaseTable> table;
  bool oneRow = false;
  int64_t id = 0;
};

}  // namespace
}  // namespace ui

template <>
struct script::Convert<ui::ScriptView> {
  static void Push(lua_State* L, const ui::ScriptView& v) {
    ui::TableViews* views = ui::TableViews::Of(L);
    if (!v.table || !views) {
      lua_pushnil(L);
      return;
    }
    (v.oneRow ? views->GetTableById(*v.table, v.id) : views->ToTable(*v.table)).Push(L);
  }
};

namespace ui {

TableViews::TableViews(script::State& lua) : lua_(lua) { ViewsByState()[&lua] = this; }

TableViews::~TableViews() { ViewsByState().erase(&lua_); }

TableViews* TableViews::Of(lua_State* L) {
  auto it = ViewsByState().find(script::State::From(L));
  return it == ViewsByState().end() ? nullptr : it->second;
}

void PushRow(lua_State* L, const config::RowRef& row, std::string_view rowType) {
  const script::ClassInfo* cls = RowClass(row.Columns(), rowType);
  script::PushBox<RowBox>(L, cls, cls, row);
}

script::Table TableViews::ToTable(const config::IBaseTable& table) {
  auto it = views_.find(&table);
  if (it != views_.end() && it->second.Valid()) return it->second;
  lua_State* L = lua_.L();
  script::Table view = Build(L, [&] {
    const int n = std::clamp(table.getDataCount(), 0, 1 << 26);
    lua_createtable(L, n, n);
    table.ForEachRow([&](int64_t key, const config::RowRef& row) {
      lua_pushinteger(L, key);
      PushRow(L, row, table.Name());
      lua_rawset(L, -3);
    });
  });
  views_[&table] = view;
  return view;
}

script::Table TableViews::GetTableById(const config::IBaseTable& table, int64_t id) {
  std::optional<config::RowRef> row = table.FindRow(id);
  if (!row) return {};
  lua_State* L = lua_.L();
  return Build(L, [&] {
    lua_createtable(L, 10, 10);
    const auto columns = row->Columns();
    for (size_t i = 0; i < columns.size(); ++i) {
      lua_pushlstring(L, columns[i].name.data(), columns[i].name.size());
      config::PushColumnValue(L, row->Value(i));
      lua_rawset(L, -3);
    }
  });
}

script::Table TableViews::luaTable(const config::IBaseTable& table) const {
  auto it = views_.find(&table);
  return it != views_.end() && it->second.Valid() ? it->second : script::Table();
}

void TableViews::OnParsed(const config::IBaseTable& table, bool uselua) {
  views_.erase(&table);
  if (uselua) ToTable(table);
}

// One row's view; keys are integers, so a fraction names no row.
ScriptView RowView(std::shared_ptr<config::IBaseTable> table, double id) {
  if (std::isnan(id) || std::trunc(id) != id) return ScriptView{};
  return ScriptView{std::move(table), true, script::TruncToInt64(id)};
}

void RegisterTableViews() {
  static const bool done = [] {
    using config::IBaseTable;
    script::Class<IBaseTable>("IBaseTable", false)
        .property("Name", [](const IBaseTable& t) { return t.Name(); })
        .method("ToTable", [](IBaseTable& t) { return ScriptView{t.shared_from_this()}; })
        .method("GetTableById", [](IBaseTable& t, double id) { return RowView(t.shared_from_this(), id); });
    script::Class<Database>("Database")
        .static_method("GetTable",
                       [](std::string name) { return ScriptView{Database::FindTable(name)}; })
        // With a number: the table that the item id's range selects.
        .static_method("GetTable", [](int32_t itemID) { return ScriptView{data::store::GetTable(itemID)}; })
        .static_method("GetTableNew", [](std::string name) { return Database::FindTable(name); })
        .static_method("GetTableByID",
                       [](std::string name, double id) { return RowView(Database::FindTable(name), id); });
    return true;
  }();
  (void)done;
}

}  // namespace ui
