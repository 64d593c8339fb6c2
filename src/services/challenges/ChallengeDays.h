/// The cycle of challenge days: what each asks for, how long it lasts and what it pays.
#pragma once

#include "core/data/ChallengeFigures.h"
#include "services/rewards/Reward.h"

#include <vector>

namespace skillet {

struct ChallengeDay {
    static constexpr int count = ChallengeFigures::days;
    static constexpr int mostChallenges = ChallengeFigures::mostChallenges;

    struct Offer {
        int kind;
        std::string_view title;
        /// "CAN" stands for the needed amount.
        std::string_view description;
    };

    /// `day` is 1 to 11.
    static const ChallengeDay& numbered(int day);

    /// The titles of its challenges, joined by "+".
    std::string heading() const;
    /// For the challenge at that position of today's list, collected on the map.
    Reward reward(int position) const;
    /// The same when it is claimed after a won level, where there is room for two things only.
    Reward rewardAfterWin(int position) const;

    /// How long the day lasts.
    int hours() const;

    std::string_view rewardString;
    std::vector<Offer> offers;
};

} // namespace skillet
