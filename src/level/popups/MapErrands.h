/// What makes the player go back to the map after a win instead of straight on.
#pragma once

namespace skillet {

/// True while a tutorial, a new restaurant or the game's ending waits on the map, or when no level
/// is open after this global one.
bool GetCanReturn(int wonLevel);

} // namespace skillet
