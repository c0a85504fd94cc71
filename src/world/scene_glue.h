// The scripts' small functions on the scene objects, widgets and animations they hold and on the
// feature scenes' components, registered as statics of the script class "Database".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ranking_info.h"
#include "proto/Activity.pb.h"

namespace engine {
class Animation;
class GameObject;
}

namespace world {

// Plays `ani1` (all clips stopped first), queues a cross-fade to `ani2`, then sets every clip's
// speed to speed * anispeed; nothing for an empty `ani1`.
void DOAnimCross(engine::Animation* ani, const std::string& ani1, float speed, const std::string& ani2, float anispeed);
// True when `str` begins with `str1`.
bool CheckRedPacket(const std::string& str, const std::string& str1);
// The red-packet effect: shown at the scene root for 3 seconds, hosted by the game manager.
void CreatRedPacket();

// The mole ranking lives with its records (the ranking reply builds it too).
using data::GetMiceRank;

void InstallSceneGlue();

}  // namespace world
