/// The most that one reward gives of each kind, which a reward read back from the save is held to:
/// 200 gems on the seventh day of the calendar, 600 coins in the second welcome gift, 3 boosters on
/// the calendar and in the challenges, and 3 hours of unlimited lives for a challenge. The tables
/// that pay them check that they stay so.
#pragma once

namespace skillet {

struct RewardFigures {
    static constexpr int largestGems = 200;
    static constexpr int largestCoins = 600;
    static constexpr int largestBoosters = 3;
    static constexpr double largestHours = 3;
    /// The days of the daily reward calendar.
    static constexpr int calendarDays = 7;
    /// The rewards of the relax corner's ladder, one rung for each video watched.
    static constexpr int relaxCornerRungs = 5;
};

} // namespace skillet
