/// The player who takes over from the monkey, wherever it left off, and wants to cook. It knows no
/// route: it prefers buttons whose names lead on or out, and tires of each one that it has tried.
/// In a kitchen that is free, the autoplayer cooks. It never restarts the game.
#pragma once

#include "autoplayer/Autoplayer.h"
#include "engine/draw/Inspection.h"

#include <map>

namespace skillet {

class Session;

class Wayfinder {
public:
    enum class Goal {
        Kitchen,      ///< one that is free to cook in
        Sale,         ///< a dish sold
        Interruption, ///< whatever next takes the kitchen away: a tip, an offer or the end
        Result,       ///< the end of a level, after a sale
    };

    Wayfinder(Session& session, Skill skill);

    /// Throws `std::runtime_error` when that takes longer than any player would try.
    void reach(Goal goal);

    /// Whether the level that it played to its result was won.
    bool hasWon() const;

private:
    bool isKitchenFree() const;
    bool hasReached(Goal goal) const;
    void checkThatTipsPass();
    void cook();
    void use(const Sighting& seen);
    void tapOnward();
    int reluctance(const Sighting& seen);

    Session& session_;
    Skill skill_;
    std::map<std::string, int> tries_;
    Ref<MainGameController> level_;
    std::optional<Autoplayer> cook_;
    bool hasSold_ = false;
    int tapsAtLastSale_ = 0;
    float lastTapSeconds_;
    int tip_ = 0;
    float tipSinceSeconds_ = 0;
};

} // namespace skillet
