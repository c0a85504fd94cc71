// What the radio group and the tab group share: members bound by child position (entry i is the
// member on child i), one member selected at a time, a member's index read from its name
// ("GUIRadio_2", "GUITab_0"), and the grid keys that place the members.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/widgets.h"
#include "ui/controls/control_keys.h"
#include "ui/fast_gui.h"

namespace ui::controls {

// The number left when every occurrence of `prefix` is removed from the name; nothing when the rest
// is not a decimal integer.
std::optional<int> IndexInName(const std::string& name, std::string_view prefix);

// The cell keys of the grid (cell height, cell width, items per line), read and written in order.
void ReadGridCells(toolkit::Grid& grid, const CtrlInfo& info);
void SaveGridCells(const toolkit::Grid& grid, CtrlInfo& info);

// RADIOCOUNT gives the number of entries (at most 1024), all unbound until OnInit.
template <class M>
void ReadMemberCount(std::vector<engine::Handle<M>>& members, const CtrlInfo& info) {
  if (const Value* v = Key(info, KeyType::RADIOCOUNT))
    members.assign(static_cast<size_t>(std::clamp(v->valInt, 0, 1024)), {});
}

// Binds entry i to the member on child i of `parent`; returns the entries that have no child.
template <class M>
std::vector<size_t> BindMembersByChild(engine::Transform& parent, std::vector<engine::Handle<M>>& members) {
  std::vector<size_t> childless;
  for (size_t i = 0; i < members.size(); ++i) {
    engine::Transform* child = parent.GetChild(static_cast<int>(i));
    members[i] = child ? child->gameObject().template GetComponent<M>() : nullptr;
    if (!child) childless.push_back(i);
  }
  return childless;
}

// Member `index` on, every other off; an index outside the entries turns all off.
template <class M>
void SelectOnly(const std::vector<engine::Handle<M>>& members, int index) {
  for (size_t i = 0; i < members.size(); ++i)
    if (M* m = members[i].Get()) m->SetCurrState(static_cast<int>(i) == index);
}

}  // namespace ui::controls
