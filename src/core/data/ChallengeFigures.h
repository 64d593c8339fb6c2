/// The figures of the daily challenges: how long each day of the cycle lasts and what each kind of
/// challenge may ask for. The challenges draw from them, and the save is bounded by them.
#pragma once

#include "core/GameData.h"

#include <algorithm>
#include <array>
#include <utility>

namespace skillet {

/// How a kind of challenge draws the amount that it asks for.
struct ChallengeDraw {
    int least = 0;
    int most = 0;
    /// With less than this left to be had, the kind is not offered; 0 where nothing runs out.
    int fewestLeft = 0;
};

/// What a day that asks for won levels draws.
struct ChallengeLevelGoal {
    int day;
    int fewestLevelsLeft;
    int least;
    int most;
};

struct ChallengeFigures {
    static constexpr int days = 11;
    /// The hours of each day of the cycle, by day 1 to 11.
    static constexpr std::array<int, days> dayHours{24, 24, 24, 12, 24, 12, 24, 12, 24, 12, 24};
    static constexpr int longestDayHours = *std::ranges::max_element(dayHours);
    /// The most challenges that one day offers.
    static constexpr int mostChallenges = 3;

    /// The kinds are numbered 1 to 15; the numbers are part of saved games.
    static constexpr int kinds = 15;
    static constexpr int winLevels = 1;
    static constexpr int upgradeKitchen = 6;

    using Draw = ChallengeDraw;
    /// The usual draw of each kind, by kind 1 to 15. Winning levels draws by the day, and
    /// upgrading a kitchen asks for the latest restaurant.
    // clang-format off
    static constexpr std::array<Draw, kinds> draws{{
        {},           {10, 11, 5}, {40, 54},  {100, 129}, {50, 69},
        {},           {25, 34},    {12, 14},  {15, 19},   {5, 9},
        {5, 7},       {80, 99},    {2, 2, 2}, {5, 9},     {3, 4},
    }};
    // clang-format on

    using LevelGoal = ChallengeLevelGoal;
    static constexpr int winsInARowDay = 8;
    static constexpr std::array<LevelGoal, 3> levelGoals{{
        {1, 8, 12, 15},
        {winsInARowDay, 4, 4, 7},
        {11, 8, 8, 11},
    }};

    /// The fewest and the most that a day may ask of the kind. A draw never asks for more than is
    /// left to be had, so the fewest is lower where that runs out.
    static constexpr std::pair<int, int> neededRange(int kind) {
        if (kind == winLevels) {
            std::pair<int, int> range{levelGoals.front().least, levelGoals.front().most};
            for (const LevelGoal& goal : levelGoals) {
                range.first = std::min({range.first, goal.least, goal.fewestLevelsLeft});
                range.second = std::max(range.second, goal.most);
            }
            return range;
        }
        if (kind == upgradeKitchen) return {1, GameData::restaurantPositions};
        const Draw& draw = draws.at(kind - 1);
        return {draw.fewestLeft > 0 ? std::min(draw.least, draw.fewestLeft) : draw.least,
                draw.most};
    }
};

} // namespace skillet
