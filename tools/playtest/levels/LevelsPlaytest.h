/// The `levels` playtest: the autoplayer plays the tiers, and the results are held against what the
/// level tables promise each kind of player.
#pragma once

#include <optional>
#include <string>

namespace skillet {

struct LevelsOptions {
    int seeds = 1;
    int firstSeed = 1;
    std::optional<int> restaurant;
    std::optional<int> level;
    std::optional<int> tier;
    std::string player = "steady";
    bool withoutUpgrades = false;
    bool asReplay = false;
    /// Files to write, unless empty: a line for each run, and a picture of the margins.
    std::string table;
    std::string chart;
};

/// Prints the report and says whether all is well.
bool playLevels(const std::string& contentFolder, const LevelsOptions& options);

} // namespace skillet
