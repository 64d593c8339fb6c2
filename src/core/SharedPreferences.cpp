/*
 * Forms the texts of save keys that come in families: each public call picks its prefix and leaves
 * `indexed` to append the number.
 */
#include "core/SharedPreferences.h"

#include "engine/content/Parse.h"

namespace skillet {

std::string SharedPreferences::indexed(Key prefix, int number) {
    // Plain decimal without padding or separator: 7 adds "7", 12 adds "12".
    return std::string(prefix) + std::to_string(number);
}

std::string SharedPreferences::levelState(int restaurant, int level) {
    return indexed(resLevelsState.at(restaurant), level);
}

std::string SharedPreferences::kitchenUpgrade(itemNameInCode code, int position) {
    // The item's name goes before the position; another order would miss entries already saved.
    return indexed(std::string(KitchenUpgrade).append(nameOf(code)), position);
}

std::string SharedPreferences::keyCollected(int globalLevel) {
    return indexed(isKeyCollected, globalLevel);
}

std::string SharedPreferences::keyAnimated(int globalLevel) {
    return indexed(isKeyAnimated, globalLevel);
}

std::string SharedPreferences::levelTimeScore(int globalLevel) {
    return indexed(LevelTimeScore, globalLevel);
}

} // namespace skillet
