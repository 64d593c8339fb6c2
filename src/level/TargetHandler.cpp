/*
 * Copies the generated level's limits from GameData into static thresholds, and marks the optional
 * targets that the level does not list.
 */
#include "level/TargetHandler.h"

#include "core/GameData.h"

#include <algorithm>

namespace skillet {

void TargetHandler::SetTarget2() {
    // With only "burn" listed, burn becomes 0, while trash and nlc become -1, so 0 remains a real
    // threshold.
    const auto ifListed = [](std::string_view target, int threshold) {
        return std::ranges::count(GameData::TargetType, target) > 0 ? threshold : unset;
    };
    time = GameData::limit;
    coins = GameData::coins;
    likes = ifListed("likes", GameData::likes);
    dishes = ifListed("dishes", GameData::dishes);
    trash = ifListed("trash", 0);
    burn = ifListed("burn", 0);
    nlc = ifListed("nlc", 0);
}

} // namespace skillet
