/*
 * Keeps the player's choice of boosters in the preferences: a flag and a stock count for each, and
 * a comma-separated list of those waiting for the next level. Taking one sets its flag and lowers
 * its stock, and giving it back undoes both. Once levelStarts() has emptied the list, drop()
 * clears the flag without a refund.
 */
#include "frontend/boosters/BoosterChoice.h"

#include "engine/Engine.h"
#include "engine/content/Parse.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

namespace skillet::BoosterChoice {
namespace {

using Keys = SharedPreferences;

struct Choice {
    Booster kind;
    Keys::Key flag;
};

constexpr std::array<Choice, 4> choices{{
    {Booster::AutoServe, Keys::isAutoServeSelected},
    {Booster::DoubleCredit, Keys::isDoubleProfitSelected},
    {Booster::FastCook, Keys::isFastCookingSelected},
    {Booster::BurnProof, Keys::isBurnResistSelected},
}};

std::string_view nameOf(Booster kind) {
    // The enum's value is the index, so its values must count up from 0 in the order of the names.
    return enumNames(kind)[static_cast<std::size_t>(kind)];
}

void setWaiting(Booster kind, bool waits) {
    const std::string text = prefs().getString(Keys::BoostersAwaitingLevel);
    std::vector<std::string_view> names = splitList(text);
    // Removed first in either case, so a booster taken twice is listed once.
    std::erase(names, nameOf(kind));
    if (waits) names.push_back(nameOf(kind));
    prefs().setString(Keys::BoostersAwaitingLevel, fmt::format("{}", fmt::join(names, ",")));
}

} // namespace

Keys::Key flagOf(Booster kind) {
    const auto* choice = std::ranges::find(choices, kind, &Choice::kind);
    // Thrown before take() or giveBack() has written anything, so a refused booster leaves stock
    // and list alone.
    if (choice == choices.end())
        throw std::invalid_argument(fmt::format("{} lasts no whole level", nameOf(kind)));
    return choice->flag;
}

void take(Booster kind, bool forNextLevel) {
    prefs().setFlag(flagOf(kind));
    prefs().increment(Keys::booster(kind), -1);
    setWaiting(kind, forNextLevel);
}

void giveBack(Booster kind) {
    prefs().setFlag(flagOf(kind), false);
    prefs().increment(Keys::booster(kind));
    setWaiting(kind, false);
}

void keptByLevel() {
    prefs().increment(Keys::C_UseBooster);
}

void drop(Booster kind) {
    if (!prefs().isSet(flagOf(kind))) return;
    if (isWaiting(kind)) {
        giveBack(kind);
    } else {
        prefs().setFlag(flagOf(kind), false);
    }
}

bool isWaiting(Booster kind) {
    const std::string text = prefs().getString(Keys::BoostersAwaitingLevel);
    return std::ranges::count(splitList(text), nameOf(kind)) > 0;
}

void levelStarts() {
    const auto had =
        std::ranges::count_if(choices, [](const Choice& choice) { return isWaiting(choice.kind); });
    // Counted before the list is emptied: two waiting boosters add 2.
    prefs().increment(Keys::C_UseBooster, static_cast<int>(had));
    prefs().setString(Keys::BoostersAwaitingLevel, "");
    // From here on the level has them, and a game that is killed must not find them waiting.
    prefs().flush();
}

} // namespace skillet::BoosterChoice
