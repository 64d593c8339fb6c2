/// The long-term goals and what is saved about each. Play raises an achievement's counter; each of
/// its three tiers pays gems once. Ids run from 1 and are part of saved games.
#pragma once

#include "core/SavedKey.h"
#include "core/data/AchievementFigures.h"

#include <array>
#include <string>
#include <string_view>

namespace skillet {

struct Achievement {
    static constexpr int count = AchievementFigures::count;
    static constexpr int tiers = AchievementFigures::tiers;

    static const Achievement& withId(int id);
    /// Over all achievements, those that have not been collected.
    static int tiersLeft();

    /// 0 to 3.
    int tiersCollected() const;
    bool isFinished() const;
    /// The index of the running tier; a finished achievement keeps its last.
    int tier() const;
    int target() const { return targets.at(tier()); }
    int reward() const { return gems.at(tier()); }
    std::string describe() const;

    /// Whether the running tier is reached and its reward waits.
    bool isCollectable() const;
    void markReached() const;
    /// Pays the running tier and moves on to the next.
    void collect() const;

    int id;
    SavedKey counter;
    std::string_view title;
    std::array<int, tiers> targets;
    std::array<int, tiers> gems;
    /// "TAV" stands for the target.
    std::string_view description;
};

} // namespace skillet
