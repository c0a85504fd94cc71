// The list widgets' item pool as the window layer provides it: copies come from and go back to
// the window manager's list-item pool, and an object carrying a window control stays where it is
// when a grid clears without the pool. The client installs it for the widget layer.
#pragma once

#include "toolkit/widgets.h"

namespace ui::controls {

class WindowItemPool final : public toolkit::ItemPool {
 public:
  engine::GameObject* Take(const engine::GameObject& tmpl) override;
  void Give(engine::GameObject& item) override;
  bool IsControl(const engine::GameObject& item) override;
};

}  // namespace ui::controls
