// The hierarchy path of an object, as Transform::Find reads it back.
#pragma once

#include <string>

#include "engine/object.h"

namespace engine {

// "/" for root itself, else the names below root down to target joined by "/" (from the top of
// target's tree when root is nullptr or not above it).
std::string PathFromRoot(const GameObject* root, const GameObject& target);

}  // namespace engine
