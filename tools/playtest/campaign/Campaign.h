/// The `campaign` playtest: a new player goes from an empty data folder to the last key, in
/// sittings with hours or days between them.
#pragma once

#include "app/CommandLine.h"

#include <optional>
#include <string>

namespace skillet {

struct CampaignOptions {
    int seed = 1;
    Vec2 size = defaultScreenSize;
    /// Without a number, the campaign ends when the game has congratulated the player.
    std::optional<int> keys;
    bool printsDiary = false;
    /// Unless empty, the folder for a picture of each moment in the diary.
    std::string film;
};

/// Prints the report and says whether all is well.
bool playCampaign(const std::string& contentFolder, const CampaignOptions& options);

} // namespace skillet
