// The tutorial steps the windows report, numbered as the tutorial's finishing types.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

enum class GuidFin : int32_t { BtnPressOver = 0, SetValue = 3, OpenWindow = 4, CloseWindow = 5, OpenWindowOver = 6 };

// Tells the tutorial that a window finished the step `fin` on `name`.
void CheckNextGuid(GuidFin fin, const std::string& name);

}  // namespace ui
