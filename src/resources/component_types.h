// Registers the components of this folder that object templates may name.
#pragma once

namespace resources {
// "ChangeTexture", "FormBgLoad", "loadPrefab". Safe to call more than once.
void RegisterComponentTypes();
}  // namespace resources
