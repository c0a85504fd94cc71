#include "ui/lua/table_views.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "data/database.h"
#include "script/class.h"
#include "script/state.h"
#include "ui/lua/row_bindings.h"

namespace ui {
namespace {

void PushCell(lua_State* L, const config::ColumnValue& value) {
  std::visit([L](const auto* v) { script::Push(L, *v); }, value);
}

// A row in Lua: the reference keeps the row alive after its table has read another file.
class RowBox final : public script::Box {
 public:
  RowBox(const script::ClassInfo* cls, config::RowRef r) : Box(cls), row(std::move(r)) {}
  void* Raw() const override { return const_cast<config::RowRef*>(&row); }
  config::RowRef row;
};

// One class per row type, described from its columns: a read-only field per column.
const script::ClassInfo* RowClass(std::span<const config::ColumnInfo> columns,
                                  std::string_view rowType) {
  static std::unordered_map<const config::ColumnInfo*, std::unique_ptr<script::ClassInfo>> classes;
  std::unique_ptr<script::ClassInfo>& cls = classes[columns.data()];
  if (!cls) {
    DescribeRowTerms();
    cls = std::make_unique<script::ClassInfo>();
    cls->name = rowType.empty() ? "row" : std::string(rowType);
    for (size_t i = 0; i < columns.size(); ++i) {
      script::Member& m =
          cls->Add(std::string(columns[i].name), script::Member::Kind::Field, false);
      m.get = [i](lua_State* L, void* self) {
        PushCell(L, static_cast<const config::RowRef*>(self)->Value(i));
      };
    }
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
      PushCell(L, row->Value(i));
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

void RegisterTableViews() {
  static const bool done = [] {
    DescribeRowTerms();
    script::Class<Database>("Database")
        .static_method("GetTable",
                       [](std::string name) { return ScriptView{Database::FindTable(name)}; })
        .static_method("GetTableByID", [](std::string name, double id) {
          // Keys are integers: a fraction names no row.
          if (std::isnan(id) || std::trunc(id) != id) return ScriptView{};
          return ScriptView{Database::FindTable(name), true, script::TruncToInt64(id)};
        });
    return true;
  }();
  (void)done;
}

}  // namespace ui
