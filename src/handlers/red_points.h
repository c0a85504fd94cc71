// Red-point checks the handlers compute themselves, from the player state alone.
#pragma once

namespace data {
class GameData;
}

namespace handlers {

// Database.DailyTaskRedPoint: red point 8 is set when a daily task waits to be submitted, or a
// score chest not yet taken has its score reached (30, 70 and 100 for the first three, 100 for
// any further one); returns it.
bool DailyTaskRedPoint(data::GameData& game);

}  // namespace handlers
