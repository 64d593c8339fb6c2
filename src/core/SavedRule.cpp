/*
 * Tells which texts are well formed, by fixed words, by letters or by the words inside; fixed
 * words must match exactly, so "True" is no flag.
 */
#include "core/SavedRule.h"

#include "core/Booster.h"
#include "core/SavedBounds.h"
#include "engine/content/Parse.h"

#include <algorithm>

namespace skillet {

bool SavedRuleMakers::isFlag(std::string_view text) {
    return text == "true" || text == "false";
}

bool SavedRuleMakers::isYesOrNo(std::string_view text) {
    return text == "YES" || text == "NO";
}

bool SavedRuleMakers::isRewardType(std::string_view text) {
    return text == "coin" || text == "gems" || text == "win" || text == "addlife";
}

bool SavedRuleMakers::isAchievementState(std::string_view text) {
    return text == "true1" || text == "true2" || text == "true3" || text == "false" || text == "NO";
}

bool SavedRuleMakers::isRecentCustomers(std::string_view text) {
    constexpr std::size_t remembered = 5;
    // The length is exact: "a12a9" passes, "a12" does not.
    return text.size() == remembered && std::ranges::all_of(text, [](char letter) {
               return letter == 'a' || (letter >= '0' && letter <= '9');
           });
}

bool SavedRuleMakers::isBoosterList(std::string_view text) {
    // Answered before the split, so that an empty list does not depend on what `splitList` makes
    // of no text.
    if (text.empty()) return true;
    const auto names = enumNames(Booster{});
    return std::ranges::all_of(splitList(text), [&](std::string_view name) {
        return std::ranges::find(names, name) != names.end();
    });
}

bool SavedRuleMakers::isSavedReward(std::string_view text) {
    constexpr std::size_t words = 5;
    const auto numbers = splitWords(text);
    // A text without words passes as no reward; otherwise there must be exactly five, each a
    // number by the rules of `numberIn`, so "1 2 3 4" fails.
    return numbers.empty() ||
           (numbers.size() == words && std::ranges::all_of(numbers, [](std::string_view word) {
                return SavedBounds::numberIn(word).has_value();
            }));
}

} // namespace skillet
