/// The `monkey` playtest: stretches of random input from saves of every stage, and after each the
/// proof that a player can still get to a level and play it.
#pragma once

#include <string>

namespace skillet {

struct MonkeyOptions {
    int seeds = 56;
    int firstSeed = 1;
    /// Of play, for each seed.
    int minutes = 10;
    /// Unless empty, the first seed that fails is played again, with every action printed, and
    /// pictures of its last moments are put into this folder.
    std::string replayFolder;
};

/// Prints the report and says whether all is well.
bool playMonkey(const std::string& contentFolder, const MonkeyOptions& options);

} // namespace skillet
