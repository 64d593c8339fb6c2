/// The tips that teach a dish ask for one action each, first for the main and then for the entree.
/// While a tip shows, only the station that it asks for acts, and doing so brings up the next tip.
#pragma once

#include "level/TextTutorial.h"
#include "stations/Course.h"

namespace skillet {

namespace TipSteps {

using Pair = ByCourse<int>;

constexpr Pair placeBase{1, 6};
constexpr Pair placeRawItem{2, 7};
constexpr Pair waitUntilCooked{3, 8};
constexpr Pair pickUp{4, 9};
constexpr Pair serve{5, 10};
constexpr int sideOrder = 11;

} // namespace TipSteps

/// Moves on from that course's tip. False when another tip shows, which forbids the action.
inline bool passTip(TipSteps::Pair steps, Course course) {
    if (!TextTutorial::isActive()) return true;
    const int step = TextTutorial::step();
    if (step != steps[course]) return false;
    TextTutorial::show(step + 1);
    return true;
}

} // namespace skillet
