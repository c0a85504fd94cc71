// The when-created step of the layout controls, which scripts may run again: the control's own
// look-up of its widgets and parts (fields already set stay) and the base's click listener.
#include "script/class.h"
#include "ui/controls/buttons.h"
#include "ui/controls/controls_setup.h"
#include "ui/controls/images.h"
#include "ui/controls/lists.h"
#include "ui/controls/scrolls.h"
#include "ui/controls/texts.h"

namespace ui::controls {
namespace {

template <class C>
void Step(const char* name) {
  script::Class<C>(name).method("Awake", [](C& c) { c.Awake(); });
}

}  // namespace

void CreationSteps() {
  Step<GUIButton>("GUIButton");
  Step<GUI_IconBtn>("GUI_IconBtn");
  Step<GUIPress>("GUIPress");
  Step<GUIGrid>("GUIGrid");
  Step<GUITable>("GUITable");
  Step<GUIScrollView>("GUIScrollView");
  Step<GUILabel>("GUILabel");
  Step<GUIUrlLabel>("GUIUrlLabel");
  Step<GUIInput>("GUIInput");
  Step<GUITittle>("GUITittle");
  Step<GUIImage>("GUIImage");
  Step<GUISprite>("GUISprite");
  Step<GUIPanel>("GUIPanel");
  Step<GUIPlan>("GUIPlan");
  Step<GUIAnchor>("GUIAnchor");
}

}  // namespace ui::controls
