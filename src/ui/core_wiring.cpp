// The window layer's answers to the hooks that the layers below it leave open: the store's notes
// and award lines, the hub's message box and connection drop, and the label pivot for scripts.
#include "ui/core_wiring.h"

#include "config/csv_table.h"
#include "config/rows/text_tables.h"
#include "core/common_fun_manager.h"
#include "data/data_manager.h"
#include "data/store_services.h"
#include "net/tcp_connect.h"
#include "script/class.h"
#include "toolkit/widgets.h"
#include "ui/gui_manager.h"
#include "ui/message_box.h"
#include "ui/ui_services.h"

namespace ui {

void WireLowerLayers() {
  data::StoreServices& store = data::Services();
  store.showNote = [](const std::string& text) {
    if (GUIManager* m = GUIManager::Instance()) m->ShowNote(text);
  };
  store.showAward = [](const std::vector<std::pair<int32_t, int32_t>>& awards) {
    std::vector<IntIntTerm> terms;
    for (const auto& [id, count] : awards) terms.push_back({id, count});
    if (GUIManager* m = GUIManager::Instance()) m->ShowAward(terms, false, true, nullptr);
  };
  core::CommonFunManager::WindowHooks& hooks = core::CommonFunManager::Instance().windowHooks;
  hooks.messageBox = [](int style, const std::string& content, const std::string& title,
                        const std::function<void(int)>& answer) {
    if (GUIManager* m = GUIManager::Instance()) m->MessageBox(style, content, title, answer);
  };
  hooks.dropConnection = [] { net::TcpConnect::Instance().DropConnect(); };
}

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
  return UiServices::Instance().isChangeGame() ? row->Changetip : row->text;
}

std::string ItemNameOf(int id) { return data::DataManager::GetItemName(id); }

}  // namespace ui
