/// What play can leave in the save. A save may have been edited, damaged or written by a faulty
/// build, and the game would show and keep whatever it found; so at each launch, before the first
/// scene, every entry named here is brought within its bounds and written back so.
#pragma once

#include "core/GameData.h"
#include "core/SharedPreferences.h"

#include <cstdint>

namespace skillet {

struct SavedBounds {
    /// The most that one reward gives of each kind: 200 gems on the seventh day of the calendar,
    /// 600 coins in the second welcome gift, 3 boosters on the calendar and in the challenges, and
    /// 3 hours of unlimited lives for a challenge.
    static constexpr int largestGems = 200;
    static constexpr int largestCoins = 600;
    static constexpr int largestBoosters = 3;
    static constexpr double largestHours = 3;
    /// A video doubles a claim, and so the longest that unlimited lives may still run.
    static constexpr std::int64_t longestUnlimitedLivesSeconds =
        static_cast<std::int64_t>(2 * largestHours) * DateTime::secondsPerHour;

    /// `now` is the device's local time.
    static void apply(Preferences& save, DateTime now);
};

} // namespace skillet
