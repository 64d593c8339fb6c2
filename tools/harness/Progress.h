/// Shortcuts into the middle of the game: the save of a player who has come to a level, and the
/// start of that level.
#pragma once

namespace skillet {

class Simulation;

struct LevelChoice {
    int restaurant = 6; ///< its number
    int level = 0;      ///< within the restaurant
    int tier = 0;       ///< its wins so far, 0 to 2

    bool operator==(const LevelChoice&) const = default;
};

/// Every earlier level is won and has given its key, every tutorial and announcement has been seen,
/// and the kitchen has the upgrades of `purchasePlan`. Coins, gems, boosters and lives are left
/// alone. Throws `ValueError` for a level that does not exist.
void writeProgress(const LevelChoice& choice);

/// The same for a player who has finished the game, bought every upgrade and come back.
void writeReplayProgress(const LevelChoice& choice);

/// Puts that restaurant's kitchen back as it opened.
void removeUpgrades(int restaurant);

/// Generates the level from the save as it stands, and opens its kitchen as the start button does,
/// but without the loading screen. Returns after the kitchen's first frame.
void startLevel(Simulation& game, const LevelChoice& choice);

/// `writeProgress`, then `startLevel`.
void enterLevel(Simulation& game, const LevelChoice& choice);

} // namespace skillet
