/// The four boosters that last a whole level are paid for when they are chosen, and a flag tells
/// the level to use one. A choice made between levels waits for the next level to start. Wherever
/// a waiting choice is dropped before that, the booster goes back into stock and no longer counts
/// as used.
#pragma once

#include "core/Booster.h"
#include "core/SharedPreferences.h"

namespace skillet::BoosterChoice {

/// Auto-serve, double credit, fast cook and burn-proof have one each.
SharedPreferences::Key flagOf(Booster kind);

/// Takes one from stock and counts it as used. With `forNextLevel` no level is running, so the
/// choice waits for the next one.
void take(Booster kind, bool forNextLevel);
/// Puts it back into stock and stops counting it.
void giveBack(Booster kind);
/// Clears a set flag, and gives the booster back when its choice was still waiting.
void drop(Booster kind);
bool isWaiting(Booster kind);
/// The level that starts now has every waiting choice.
void levelStarts();

} // namespace skillet::BoosterChoice
