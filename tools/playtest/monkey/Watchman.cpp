/*
 * Decides after each action whether the game is still in order, and throws with a description if
 * not. The constructor notes the keys, wins and upgrades of the save; each check then compares
 * them with the present and raises the noted values, so that progress may grow but not fall. After
 * a crash or an edited save, the forgive methods must adjust those values before the next check,
 * or an expected loss would count as a failure.
 */
#include "playtest/monkey/Watchman.h"

#include "core/GameData.h"
#include "core/SavedBounds.h"
#include "core/SharedPreferences.h"
#include "frontend/levels/LevelProgress.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "harness/Simulation.h"
#include "level/MainGameController.h"
#include "services/shop/StoreManager.h"
#include "tutorials/map/TutorialLevelScreen.h"

#include <algorithm>
#include <set>

namespace skillet {
namespace {

using Keys = SharedPreferences;
using LevelProgress::locked;

/// A popup may take this long to come or go.
constexpr float longestDisorderSeconds = 2;
/// These can be tapped only while nothing is open: in a kitchen, on the map, on the title.
constexpr std::array uncoveredButtons{"TopBar/Pause", "OptionsMenu/Menu", "Play"};

template <class... Args>
void require(bool holds, fmt::format_string<Args...> what, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(what, std::forward<Args>(args)...));
}

/// The declared key of an entry that the watchman follows by its text.
SavedKeyRef held(const std::string& key) {
    // The result is not tested, so `key` must be the name of a declared key, as the names in
    // `achieved_` and `levels_` are.
    return *SavedBounds::keyNamed(key);
}

void checkBalances() {
    const auto check = [](const Keys::Key& key) {
        require(prefs().getInt(key) >= 0, "{} is {}", key, prefs().getInt(key));
    };
    for (const Keys::Key& key : {Keys::coinsCount, Keys::diamondsCount, Keys::Lifes}) check(key);
    for (const Keys::Key& key : Keys::BoosterCount) check(key);
}

} // namespace

Watchman::Watchman(Simulation& game) : game_(game) {
    const auto watch = [this](SavedKeyRef key) {
        achieved_.push_back({std::string(key.name()), prefs().getInt(key, locked)});
    };
    watch(Keys::Keys);
    watch(Keys::HighestLevelUnlocked);
    for (int position = 0; position < GameData::restaurantPositions; ++position) {
        const Restaurant& restaurant = GameData::restaurantAt(position);
        // Fills `levels_` in the order of play, which checkKeys needs to find the next level
        // without a key.
        for (int level = 0; level < GameData::LevelsInRestaurants.at(position); ++level) {
            levels_.push_back({Keys::levelState(restaurant.restaurantNumber, level).name(),
                               Keys::keyCollected(GameData::globalLevel(position, level)).name()});
            watch(held(levels_.back().wins));
        }
        for (const KitchenUpgradeInfo* item : restaurant.kitchenUpgrades.forSale())
            watch(Keys::kitchenUpgrade(item->itemmNameInCode, position));
    }
}

void Watchman::check() {
    if (const auto faults = game_.faults(); !faults.empty())
        throw std::runtime_error(faults.front());
    checkBalances();
    checkLives();
    checkProgress();
    checkKeys();
    checkBounds();
    // Runs the game on until the disorder ends or the time is up, so a check can itself move the
    // game forward. The message describes the state at the end of the wait.
    if (!game_.runUntil([this] { return disorder().empty(); }, longestDisorderSeconds))
        throw std::runtime_error(disorder());
}

void Watchman::forgiveUnflushed() {
    for (auto& [key, best] : achieved_) {
        // Falls back to what was flushed, not to what the game now holds, so that a greater loss
        // still shows. With a best of 7, a flushed 5 and a present 4, the best becomes 5 and the
        // next check reports the fall to 4.
        if (prefs().getInt(held(key), locked) < best)
            best = std::get<int>(game_.flushed(key).value_or(locked));
    }
}

void Watchman::forgiveEdited(const std::vector<std::string>& keys) {
    for (auto& [key, best] : achieved_) {
        if (std::ranges::find(keys, key) != keys.end()) best = prefs().getInt(held(key), locked);
    }
    // Taken anew whatever was edited, or a lower number would look like a life paid for a level.
    lives_ = prefs().getInt(Keys::Lifes);
}

void Watchman::checkBounds() {
    const DateTime now = Time::wallClock();
    // Dates are checked once after a launch; the exchange clears the mark, so later checks skip
    // them.
    const bool withDates = std::exchange(hasJustLaunched_, false);
    for (const SavedBounds::Entry& entry : SavedBounds::entries()) {
        if (!withDates && entry.rule->kind == SavedBounds::Kind::Date) continue;
        if (SavedBounds::allows(prefs(), entry.key, now)) continue;
        const PreferenceValue& value = *prefs().findRow(entry.key);
        require(false, "{} holds {}, which is outside its bounds", entry.key,
                std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value));
    }
}

void Watchman::checkLives() {
    const int lives = prefs().getInt(Keys::Lifes);
    require(lives <= GameData::maxLives, "there are {} lives", lives);
    if (std::exchange(lives_, lives) > lives) {
        // `paidLevel_` is the level that was there at the last loss. A fall from 5 to 4 sets it,
        // and a fall from 4 to 3 while it is still set fails.
        require(!paidLevel_, "one level cost two lives");
        paidLevel_ = MainGameController::Instance;
    }
    const bool isCooking = MainGameController::Instance && MainGameController::isInPlay();
    require(!isCooking || lives > 0 || prefs().isSet(Keys::isUnlimitedLifeActive),
            "a level is played without a life");
}

void Watchman::checkProgress() {
    for (auto& [key, best] : achieved_) {
        const int now = prefs().getInt(held(key), locked);
        require(now >= best, "{} fell from {} to {}", key, best, now);
        // Reads as "if this is a kitchen upgrade, it is within its limit"; other entries pass.
        require(now <= maxUpgradeLevel || !key.starts_with(Keys::KitchenUpgrade.prefix()),
                "{} is {}", key, now);
        best = now;
    }
}

void Watchman::checkKeys() const {
    const auto hasGivenKey = [](const LevelEntries& level) {
        return prefs().isSet(held(level.key));
    };
    const auto earned = std::ranges::count_if(levels_, hasGivenKey);
    const int owned = prefs().getInt(Keys::Keys);
    require(earned == owned, "{} levels have given their key, but the player has {}", earned,
            owned);
    // With all keys owned, the search below would find no level, and its result could not be read.
    if (owned == 0 || owned == GameData::totalLevels) return;

    // Global levels count from zero, so the number of keys is also the number of the next level.
    // If the first restaurant had 40 levels, 39 keys would still belong to it, and 40 would
    // require the second to be open.
    const int latest = GameData::positionOf(LevelProgress::latestRestaurant());
    require(latest == GameData::positionOfGlobalLevel(owned),
            "with {} keys, {} restaurants are open", owned, latest + 1);
    const auto next = std::ranges::find_if_not(levels_, hasGivenKey);
    require(prefs().getInt(held(next->wins), locked) != locked,
            "the next key is in {}, which is locked", next->wins);
}

std::string Watchman::disorder() const {
    std::set<std::string> open;
    for (const auto& popup : Scene::findComponents<PopupOpenClose>()) {
        // A popup on its way out does not count, so its successor of the same name may already be
        // open.
        if (!popup->isRunning() || popup->isClosing()) continue;
        const std::string& name = popup->object()->name;
        if (!open.insert(name).second) return name + " is open twice";
        if (Time::scale() > 0 && MainGameController::Instance && MainGameController::isInPlay())
            return "the level runs on behind " + name;
    }
    if (StoreManager::Instance && StoreManager::Instance->isRunning() && !game_.see("Store/BG"))
        return "the shop is open but cannot be seen";
    if (ResSceneControler::Instance && !TutorialLevelScreen::isTutorialActive &&
        !Scene::find("OptionsMenu")->isActive())
        return "the map's buttons are gone";
    if (Time::scale() > 0 && MasterVolume::get() > 0) return {};
    // Stopped time or silence is in order while something is open. Only if one of these buttons
    // can be tapped is nothing open, and then the pause or the silence has been left behind.
    if (std::ranges::none_of(uncoveredButtons,
                             [this](const char* path) { return game_.canTap(path); }))
        return {};
    return Time::scale() == 0 ? "time stands still with nothing open"
                              : "the sound is off with nothing open";
}

} // namespace skillet
