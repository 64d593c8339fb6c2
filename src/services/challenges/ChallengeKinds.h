/// What a challenge can ask for: the counter that play raises, and how the needed amount is drawn.
#pragma once

#include "core/SavedKey.h"
#include "core/data/ChallengeFigures.h"

namespace skillet {

struct ChallengeKind {
    /// These numbers are part of saved games.
    enum Id {
        WinLevels = 1,
        CollectKeys,
        ServeCustomers,
        ServeDishes,
        ServeToppings,
        UpgradeKitchen,
        GetLikes,
        BurnDishes,
        LoseCustomers,
        UseBoosters,
        WatchVideos,
        ServeDrinks,
        CollectAchievements,
        Pause,
        ReplayLevel
    };
    /// The needed amount of a challenge that the player can no longer complete.
    static constexpr int notOffered = -1;

    static const ChallengeKind& withId(int id);

    bool isAccepted() const;
    void setAccepted(bool accepted) const;
    /// 0 until it is accepted.
    int progress() const;
    void resetProgress() const;
    int needed() const;
    /// Draws and saves the needed amount for that challenge day.
    void drawNeeded(int day) const;

    /// The range of the needed amount, unless it depends on how far the player has come.
    const ChallengeDraw& draw() const { return ChallengeFigures::draws.at(id - 1); }

    Id id;
    /// Null where progress is the kitchen's own state.
    const SavedKey* counterKey;
    SavedKey neededKey;
};

} // namespace skillet
