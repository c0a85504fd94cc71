// Script access to the player data: the class "Database" (the store's operations and `game`),
// GameData and the records, declared once with the script layer. Call before the script state
// binds its classes.
#pragma once

namespace data {

void RegisterScriptClasses();

}  // namespace data
