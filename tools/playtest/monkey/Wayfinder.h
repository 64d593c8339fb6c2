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
    enum class Goal { Kitchen, Sale, Result };

    explicit Wayfinder(Session& session);

    /// Goes on to a kitchen that is free, to a dish sold, or to the result of a level after that.
    /// Throws `std::runtime_error` when that takes longer than any player would try.
    void reach(Goal goal);

    /// Whether the level that it played to its result was won.
    bool hasWon() const;

private:
    bool isKitchenFree() const;
    bool hasReached(Goal goal) const;
    void cook();
    void use(const Sighting& seen);
    void tapOnward();
    int reluctance(const Sighting& seen);

    Session& session_;
    std::map<std::string, int> tries_;
    Ref<MainGameController> level_;
    std::optional<Autoplayer> cook_;
    bool hasSold_ = false;
    float lastTapSeconds_;
};

} // namespace skillet
