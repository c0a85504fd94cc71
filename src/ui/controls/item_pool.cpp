#include "ui/controls/item_pool.h"

#include "ui/gui_control.h"
#include "ui/gui_manager.h"

namespace ui::controls {

// Without a window manager (before it is made, after it is gone) the widget layer's own answer.
engine::GameObject* WindowItemPool::Take(const engine::GameObject& tmpl) {
  GUIManager* m = GUIManager::Instance();
  return m ? m->GetGridObj(tmpl) : toolkit::ItemPool::Take(tmpl);
}

void WindowItemPool::Give(engine::GameObject& item) {
  if (GUIManager* m = GUIManager::Instance()) m->AddGridObj(item);
}

bool WindowItemPool::IsControl(const engine::GameObject& item) { return item.GetComponent<GUIControl>() != nullptr; }

}  // namespace ui::controls
