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
    /// The longest that unlimited lives may still run. Claims add up from the later of now and
    /// the end, and the relax corner pays again every ten minutes, so play can stack many hours: a
    /// week leaves any real stack alone.
    static constexpr std::int64_t longestUnlimitedLivesSeconds = 7 * DateTime::secondsPerDay;

    /// `now` is the device's local time.
    static void apply(Preferences& save, DateTime now);
};

} // namespace skillet
