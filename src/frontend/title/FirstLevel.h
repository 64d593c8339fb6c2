/// A new player's way into the first level, from the title's play button or from the story's end.
#pragma once

#include "engine/routines/Routine.h"

namespace skillet {

/// Locks every other level, then chooses and generates the first one. Start it together with the
/// loading screen: it is done a second before that begins to load.
Routine prepareFirstLevel();

} // namespace skillet
