/// Has the autoplayer play tiers of levels, each from a fresh save, on every core.
#pragma once

#include "autoplayer/Autoplayer.h"
#include "harness/Progress.h"

namespace skillet {

struct LevelRun {
    LevelChoice choice;
    int seed = 1;
    Skill skill = Skill::steady();
    /// The kitchen as it opened, whatever the winnings could have bought.
    bool withoutUpgrades = false;
    /// As a replay by a player who has finished the game and bought everything.
    bool asReplay = false;

    /// Its problems include the engine's faults, and a crash.
    LevelReport report;

    /// "steady, seed 3, restaurant 6 level 4 tier 2"
    std::string name() const;
};

/// Fills in the report of each.
void playRuns(const std::string& contentFolder, std::vector<LevelRun>& runs);

} // namespace skillet
