/// How many achievements there are and how many tiers each has, for the achievements and for the
/// bounds of what the save holds about them.
#pragma once

namespace skillet {

struct AchievementFigures {
    /// Ids run from 1 to this.
    static constexpr int count = 35;
    static constexpr int tiers = 3;
};

} // namespace skillet
