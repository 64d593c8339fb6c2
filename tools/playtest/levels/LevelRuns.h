/// Has the autoplayer play tiers of levels, each from a fresh save, on every core.
#pragma once

#include "autoplayer/Autoplayer.h"
#include "harness/Progress.h"

#include <span>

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

    bool isCleanWin() const {
        return report.result == LevelReport::Result::Win && report.keptCondition;
    }
    /// "steady, seed 3, restaurant 6 level 4 tier 2"
    std::string name() const;
};

/// Fills in the report of each.
void playRuns(const std::string& contentFolder, std::vector<LevelRun>& runs);

/// Groups the neighbours that play the same tier.
std::vector<std::span<const LevelRun>> splitByTier(std::span<const LevelRun> runs);
float meanMargin(std::span<const LevelRun> runs);

} // namespace skillet
