/*
 * Keeps the campaign's books per restaurant and compares them with the saved game after each
 * result and purchase. `beginLevel` notes the wins and belongings at the start, and `endLevel`
 * works out from them what a win or a loss must have left, so the two belong in pairs and in that
 * order. Time, results and purchases all go to the page of the restaurant whose level was begun
 * last.
 */
#include "playtest/campaign/Ledger.h"

#include "core/SharedPreferences.h"
#include "frontend/levels/LevelProgress.h"
#include "level/MainGameController.h"
#include "tutorials/map/TutorialLevelScreen.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr double secondsPerHour = 3600;
// Heading and lines share this format, so a field fixes only its side and width and takes text as
// well as numbers.
constexpr auto columns = "{:<18}{:>6}{:>7}{:>7}{:>7}{:>7}{:>10}{:>7}{:>9}{:>8}{:>5}  {}";

const Restaurant& restaurantOf(int globalLevel) {
    return GameData::restaurantAt(GameData::positionOfGlobalLevel(globalLevel));
}

int winsOf(int globalLevel) {
    return LevelProgress::state(restaurantOf(globalLevel).restaurantNumber,
                                GameData::levelInRestaurant(globalLevel), LevelProgress::open);
}

void expect(std::string_view occasion, const Belongings& expected) {
    // All three amounts must match exactly: a coin too many fails just like a coin too few.
    if (const Belongings now = Belongings::now(); now != expected)
        throw std::runtime_error(
            fmt::format("{} left {}, not {}", occasion, now.text(), expected.text()));
}

} // namespace

Belongings Belongings::now() {
    return {prefs().getInt(Keys::coinsCount), prefs().getInt(Keys::diamondsCount),
            prefs().getInt(Keys::Keys)};
}

std::string Belongings::text() const {
    return fmt::format("{} coins, {} gems, {} keys", coins, gems, keys);
}

void Ledger::addTime(double seconds) {
    seconds_ += seconds;
    // Time between levels counts too, on the page of the level begun last. The belongings are
    // overwritten at each call, so the page ends up with those of its last moment.
    page().seconds += seconds;
    page().atEnd = Belongings::now();
}

void Ledger::beginLevel(int globalLevel) {
    level_ = globalLevel;
    position_ = GameData::positionOfGlobalLevel(globalLevel);
    // Taken before the play, because `endLevel` can no longer read the old values from the saved
    // game.
    winsBefore_ = winsOf(globalLevel);
    before_ = Belongings::now();
    if (winsBefore_ == LevelProgress::locked)
        throw std::runtime_error("a locked level has started");
}

void Ledger::endLevel(bool won) {
    ++page().plays;
    // A win moves the level's state up by exactly one, and a loss must leave it as it was.
    const int wins = winsBefore_ + (won ? 1 : 0);
    if (winsOf(level_) != wins)
        throw std::runtime_error(fmt::format("{} wins are booked, not {}", winsOf(level_), wins));
    if (!won) {
        ++page().losses;
        return expect("the loss", before_);
    }
    const int takings = MainGameController::totalMoneyMade;
    const int keyAt = restaurantOf(level_).levels.at(GameData::levelInRestaurant(level_)).KeyAtStar;
    page().coinsWon += takings;
    // Gems follow the number of wins: the win that makes it 2 brings 2 gems if `Levels::tiers` is
    // at least 2, and a win beyond the tiers brings none. The key comes only with the win whose
    // number equals `keyAt`, so replays after it add coins but no second key.
    expect("the win", {before_.coins + takings, before_.gems + (wins <= Levels::tiers ? wins : 0),
                       before_.keys + (wins == keyAt ? 1 : 0)});
}

void Ledger::bookPurchase(const Belongings& before, int price) {
    ++page().upgrades;
    page().coinsSpent += price;
    // `before` has to be taken ahead of the tap that buys, or the price would seem to be missing
    // twice.
    expect("the upgrade", {before.coins - price, before.gems, before.keys});
}

std::string Ledger::heading() {
    return fmt::format(columns, "Restaurant", "plays", "losses", "waits", "breaks", "hours",
                       "coins won", "spent", "upgrades", "rewards", "tips", "left with");
}

std::string Ledger::line(int position) const {
    const Page& page = pages_.at(position);
    // The hours become text first, since the shared format sets no precision: 5400 seconds give
    // 1.5.
    return fmt::format(columns, GameData::restaurantAt(position).restaurantName, page.plays,
                       page.losses, page.waitsForLives, page.breaks,
                       fmt::format("{:.1f}", page.seconds / secondsPerHour), page.coinsWon,
                       page.coinsSpent, page.upgrades, page.rewards, page.tips.size(),
                       page.atEnd.text());
}

std::string Ledger::summary() const {
    return fmt::format("{} keys in {:.1f} hours of play", Belongings::now().keys,
                       seconds_ / secondsPerHour);
}

void Ledger::checkTipsWereMet() {
    using enum MapTip::Id;
    // Whether these come depends on how the player plays, and the first is never marked as done.
    constexpr std::array uncertain{ReplayForKey, LifeLost, NoLives, KeysNeeded, Achievement};
    for (int id = 0; id < std::ssize(Keys::TutLevelScreen); ++id) {
        // A number without a tip gives null and is passed over.
        const MapTip* tip = MapTip::find(id);
        if (tip && std::ranges::count(uncertain, tip->id) == 0 && !TutorialLevelScreen::isDone(id))
            throw std::runtime_error(fmt::format("this tip never came: {}", tip->message));
    }
}

} // namespace skillet
