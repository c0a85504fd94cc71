#pragma once

#include <optional>
#include <string>

namespace ui {

// Fills the store's note and award hooks and the hub's message-box and connection hooks (the
// hub's return to the login screen belongs to the game manager).
void WireLowerLayers();
// Script members of lower-layer classes that need this layer's types.
void RegisterCoreScriptExtras();

// The texts the notes show: a ConfigText row's text, a ConfigUIText row's text (its Changetip in
// the alternate look, empty without a row), an item's display name.
std::optional<std::string> ConfigTextOf(int id);
std::string UiTextOf(int id);
std::string ItemNameOf(int id);

}  // namespace ui
