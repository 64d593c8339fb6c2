/// The four boosters that last a whole level are paid for when they are chosen, and a flag tells
/// the level to use one. A choice made between levels waits for the next level to start. Wherever
/// a waiting choice is dropped before that, the booster goes back into stock. A booster counts as
/// used only once a level has it, so giving one back never takes from the day's count.
#pragma once

#include "core/Booster.h"
#include "core/SharedPreferences.h"

namespace skillet::BoosterChoice {

/// Auto-serve, double credit, fast cook and burn-proof have one each.
SharedPreferences::Key flagOf(Booster kind);

/// Takes one from stock. With `forNextLevel` no level is running, so the choice waits for the next
/// one.
void take(Booster kind, bool forNextLevel);
/// Puts it back into stock.
void giveBack(Booster kind);
/// The running level keeps one that its pause panel took, and has used it.
void keptByLevel();
/// Clears a set flag, and gives the booster back when its choice was still waiting.
void drop(Booster kind);
bool isWaiting(Booster kind);
/// The level that starts now has every waiting choice, and uses them. This reaches the disk at
/// once.
void levelStarts();

} // namespace skillet::BoosterChoice
