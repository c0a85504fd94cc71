// The enumerations of the game flow: the state index, the feature scene of the SPECIALUI state,
// the build's scene mode and channel, and the id classes by ten-thousands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

enum class GameStatus : int32_t {
  SPLASH = 0,
  PRELOAD = 1,
  UPDATE = 2,
  LOADING = 3,
  LOGIN = 4,
  Open = 5,
  CHANGE = 6,
  HOME = 7,
  BATTLE = 8,
  ARENA = 9,
  OPERA = 10,
  SPECIALUI = 11,
  MANOR = 12,
  MAX_STATUS = 13,  // the count; no state
};

// The states' names by index, as scripts and the run's trace spell them.
inline constexpr std::array<std::string_view, 13> kGameStatusNames{
    "SPLASH", "PRELOAD", "UPDATE", "LOADING", "LOGIN", "Open", "CHANGE",
    "HOME",   "BATTLE",  "ARENA",  "OPERA",   "SPECIALUI", "MANOR"};

// The name of a state index ("HOME"), or "state N" outside the list.
inline std::string StateName(int index) {
  if (index < 0 || index >= int(kGameStatusNames.size())) return "state " + std::to_string(index);
  return std::string(kGameStatusNames[size_t(index)]);
}

enum class SpecialUIs : int32_t {
  ARMYGROUPTOWER = 0,
  FAIRYLAND = 1,
  DART = 2,
  PENGLAI = 3,
  BUZHENG = 4,
  GUILD = 5,
  GETCARD = 6,
};

enum class GameSceneType : int32_t { GameScene = 0, CeHua = 1, Art = 2 };

enum class PlatformType : int32_t {
  Local = 0,
  Palowen = 1,
  Drusket = 2,
  Fennigate = 3,
  Orrel = 4,
  OrrelIos = 5,
};

enum class IDType : int32_t {
  IDTYPE_PROPTERTY = 0,
  IDTYPE_ITEM = 1,
  IDTYPE_HERO = 2,
  IDTYPE_JEWEL = 3,
  IDTYPE_EQUIP = 4,
  IDTYPE_GEMS = 5,
  IDTYPE_PETS = 6,
  IDTYPE_OTHER = 7,
  IDTYPE_MAX = 8,
};

}  // namespace core
