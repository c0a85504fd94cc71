#pragma once

#include <optional>
#include <string>

namespace ui {

// Script members of lower-layer classes that need this layer's types.
void RegisterCoreScriptExtras();

// The texts the notes show: a ConfigText row's text, a ConfigUIText row's text (its Changetip in
// the alternate look, empty without a row).
std::optional<std::string> ConfigTextOf(int id);
std::string UiTextOf(int id);

}  // namespace ui
