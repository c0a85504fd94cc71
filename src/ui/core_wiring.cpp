// The window layer's parts of lower-layer classes: the hub's label pivot for scripts and the texts
// the notes show.
#include "ui/core_wiring.h"

#include "config/csv_table.h"
#include "config/rows/text_tables.h"
#include "core/common_fun_manager.h"
#include "core/look.h"
#include "script/class.h"
#include "toolkit/widgets.h"

namespace ui {

void RegisterCoreScriptExtras() {
  // The hub's pivot setter works on widgets, which live in this layer.
  script::Class<core::CommonFunManager>("CommonFunManager")
      .method("SetLabelPivot", [](core::CommonFunManager&, toolkit::Widget* widget, int typenum) {
        if (!widget) throw script::ScriptError("SetLabelPivot needs a widget");
        if (typenum < 0 || typenum > 8) throw script::ScriptError("SetLabelPivot: no pivot " + std::to_string(typenum));
        widget->SetPivot(static_cast<toolkit::Pivot>(typenum));
      });
}

std::optional<std::string> ConfigTextOf(int id) {
  auto row = config::CSVTable<int, DataTables::ConfigText>::Instance().getDataById(id);
  if (!row) return std::nullopt;
  return row->text;
}

std::string UiTextOf(int id) {
  auto row = config::CSVTable<int, DataTables::ConfigUIText>::Instance().getDataById(id);
  if (!row) return "";
  return core::ChangeGameFlag() ? row->Changetip : row->text;
}

}  // namespace ui
