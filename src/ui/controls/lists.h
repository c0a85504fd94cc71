// The list controls: a grid whose items come from the list-item pool and a table whose items are
// fresh copies. Scripts fill them with items by name; the items' pictures are prepared by
// deferred routines that call the script back; a load counter tells a routine whether its fill
// is still the current one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "script/ref.h"
#include "toolkit/widgets.h"
#include "ui/gui_control.h"

namespace ui {

using Items = std::vector<engine::Handle<engine::GameObject>>;

// The counter moves on by one; a fill wraps to the lowest value, a clear to 0.
int32_t NextFillId(int32_t id);
int32_t NextClearId(int32_t id);

class GUIGrid : public engine::Cloneable<GUIGrid, GUIControl> {
 public:
  GUIGrid() { type = GUIType::GUI_ASYNCGRID; }
  void Describe(engine::Fields& f) { f.Name("GUIGrid").Handle(uiGrid); }
  void Awake() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;

  Items GUIAddChild(const engine::GameObject& obj, const std::vector<std::string>& names, script::Function callback);
  Items GUIAddChildEx(const engine::GameObject& obj, const std::vector<std::string>& names,
                      script::Function callback);
  engine::Routine AsyncInitPrefab(Items gos, script::Function callback, int32_t id);
  engine::Routine AsyncInitPrefabOne(engine::Handle<engine::GameObject> go, int32_t id);
  engine::Routine AsyncInitPrefabEx(Items gos, script::Function callback, int32_t id);
  void ClearActivedChild(bool intoPool);
  void RemoveChild(const std::string& name, bool intoPool);
  // Labels named "fontlab_" + a UI-text id take that row's text.
  static void CheckLabel(engine::GameObject& obj);

  engine::Handle<toolkit::Grid> uiGrid;
  script::Function onLoadPrefab;
  int32_t loadId = 0;
};

class GUITable : public engine::Cloneable<GUITable, GUIControl> {
 public:
  GUITable() { type = GUIType::GUI_TABLE; }
  void Describe(engine::Fields& f) { f.Name("GUITable").Handle(uiTable); }
  void Awake() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;

  Items GUIAddChild(const engine::GameObject& obj, const std::vector<std::string>& names, script::Function callback);
  Items GUIAddChildEx(const engine::GameObject& obj, const std::vector<std::string>& names,
                      script::Function callback);
  engine::Routine AsyncInitPrefab(Items gos);
  engine::Routine AsyncInitPrefabEx(Items gos, script::Function callback, int32_t id);
  void ClearActivedChild();
  // False (an error for the script) for an index outside the items.
  bool TabelRemoveChild(int index);

  engine::Handle<toolkit::Table> uiTable;
  script::Function onLoadPrefab;
  int32_t loadId = 0;
};

}  // namespace ui
