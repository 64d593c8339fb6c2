/// How the player gets from one level to the next.
#include "playtest/campaign/Player.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "frontend/levels/LevelProgress.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/map/SelectWorldControl.h"
#include "harness/ObjectPath.h"
#include "level/MainGameController.h"

#include <algorithm>

namespace skillet {
namespace {

/// Long enough for a popup to open or close, and for a tip to follow it.
constexpr float secondsBetweenTaps = 0.8f;
// Half an hour, in seconds.
constexpr int secondsPerLife = 30 * 60;
constexpr int visitsMapChance = 6;
/// As a share of the view that is dragged.
constexpr float longestDrag = 0.3f;

// clang-format off
/// Buttons that are pressed whenever they can be.
constexpr std::string_view rewards[] = {
    "WelcomeGift/Claim", "WelcomeGift2/Claim", "ClaimPopup/Claim", "DailyRewardPopup/Claim",
    "ReturnerRewardPopup/OK", "ChallengeReward/OK", "BG/Free",
};
// Tried only after the rewards, so a daily reward that can be claimed is not closed unclaimed.
constexpr std::string_view answers[] = {
    "PrivacyPopup/Accept", "Canvas/Play", "PausePopup/Resume", "KeysPopup/Main", "GameEndPopup/NoThanks",
    "RateUs/Later", "RecipeUnlock/Close", "DailyRewardPopup/Close", "RelaxCorner/Close",
};
// clang-format on

} // namespace

// Takes a fresh look at the screen and lets the first method that finds its screen act on it. The
// methods search `tappable_`, which holds only what could be tapped at this look, so it has to be
// filled before they run.
bool Player::useMenus() {
    game_.run(secondsBetweenTaps);
    // A level may have started during the wait. Nothing is tapped then, and the next `step` begins
    // it.
    if (MainGameController::Instance != level_ && MainGameController::Instance) return true;
    tappable_.clear();
    for (const Sighting& seen : lookAtScreen(
             [](const SceneObject& object) { return object.get<PointerTarget>() != nullptr; })) {
        if (seen.tappable) tappable_.push_back(seen.object);
    }
    // Each method returns false when its screen is absent, which passes the turn on. Popups come
    // first and the search for a level last, so the way onward is taken only when nothing else is
    // waiting.
    return answerPopup() || waitForLives() || collectRewards() || shop() || startLevel() ||
           leaveResult() || runErrand() || findLevel();
}

bool Player::answerPopup() {
    const auto taps = [this](std::string_view path) { return tap(path); };
    // `any_of` stops at the first path that could be tapped, so one look answers one popup. Only a
    // reward is booked.
    if (!std::ranges::any_of(rewards, taps)) return std::ranges::any_of(answers, taps);
    ++ledger_.page().rewards;
    return true;
}

bool Player::waitForLives() {
    if (!tap("NoLifePopup/Close")) return false;
    ++ledger_.page().waitsForLives;
    // Without lives the bad evening is over, however many plays it had left.
    badPlaysLeft_ = 0;
    // Waits for one life up to all of them: a draw of 2 gives 3600 seconds. The wait is booked as
    // a break as well, since `leave` counts it.
    leave(secondsPerLife * dice_.range(1, GameData::maxLives + 1));
    return true;
}

bool Player::collectRewards() {
    const Ref<SceneObject> close = find("AchievementsPopup/Close");
    if (!close) return false;
    // Goes through all buttons in the scene and not just `tappable_`, because a reward may lie
    // outside the visible part of the list, where `reachFor` drags it into view over several
    // looks.
    for (const auto& button : Scene::findComponents<Button>()) {
        SceneObject& object = *button->object();
        const bool isReward = ObjectPath("AchievementsPopup/Collect").means(object);
        if (!button->interactable || !object.isActiveInScene()) continue;
        if (!isReward && !ObjectPath("AchievementsPopup/Accept").means(object)) continue;
        // While no Collect button can be tapped, the player is still dragging and nothing is
        // booked.
        if (isReward && find("AchievementsPopup/Collect")) ++ledger_.page().rewards;
        return reachFor(object);
    }
    // Reached only when no button is left to press.
    return tap(close);
}

// A purchase takes two looks: the first taps the tile, the second finds the item's popup and buys.
// After that `nextPurchase` names the next one, until there is none and the shop is closed.
bool Player::shop() {
    const bool isOffered = find("ItemInfo/Close") != nullptr;
    if (!isOffered && !find("KitchenUpgrades/Header/Close")) return false;
    const std::optional<Purchase> purchase = nextPurchase();
    if (!purchase) return tap("KitchenUpgrades/Close");
    if (!isOffered) return tap(fmt::format("Tiles/{}", nameOf(purchase->item)));
    // Read before the tap, since `bookPurchase` compares the saved game with it right after.
    const Belongings before = Belongings::now();
    if (!tap("ItemInfo/Upgrade")) return false;
    ledger_.bookPurchase(before, purchase->coins);
    return true;
}

bool Player::startLevel() {
    if (!find("LevelPopup/Start")) return false;
    // The popup decides which level comes next, and `nextPurchase` reads the goal, so this has to
    // come before the shopping decision.
    goal_ = NewLevelPopup::levelNum;
    return (nextPurchase() && tap("LevelPopup/Upgrade")) || tap("LevelPopup/Start");
}

// After a loss the player buys what is due, or else replays, with one visit to the map in six.
// After a win the goal set by `endLevel` decides: having won level 12, goal 12 means a replay and
// goal 13 means Continue, while any other goal is reached over the map.
bool Player::leaveResult() {
    if (find("GameOverPopup/Map")) {
        if (nextPurchase() && tap("GameOverPopup/Upgrade")) return true;
        return tap(oneIn(visitsMapChance) ? "GameOverPopup/Map" : "GameOverPopup/Replay");
    }
    if (!find("WinPopup/Continue")) return false;
    const int won = level_->currentLevelNum;
    // Waiting errands always lead to the map, as their buttons are there.
    if (errands_.empty() && !oneIn(visitsMapChance)) {
        if (goal_ == won && tap("WinPopup/Replay")) return true;
        if (goal_ == won + 1) return tap("WinPopup/Continue");
    }
    return tap("WinPopup/Map") || tap("WinPopup/Continue");
}

bool Player::runErrand() {
    if (errands_.empty()) return false;
    // The level list has to be closed before the buttons of the map are pressed.
    if (tap("LevelList/Close")) return true;
    if (!find("OptionsMenu/Menu")) return false;
    tap(errands_.front());
    // Removed whether or not the tap succeeded, so a button that is not there cannot hold up the
    // rest.
    errands_.pop_front();
    return true;
}

bool Player::findLevel() {
    if (find("LevelList/Close")) {
        // The list may have no button for the goal. Closing it then leads back to the map.
        const Ref<SceneObject> button = Scene::findComponent<NewLevelPopup>()->buttonOf(goal_);
        return button ? reachFor(*button) : tap("LevelList/Close");
    }
    if (!find("OptionsMenu/Menu")) return false;
    for (const auto& place : Scene::findComponents<SelectWorldControl>()) {
        // `chooseNextLevel` picks goals only in the latest restaurant, so that is the place to
        // open.
        if (place->restaurantNumber == LevelProgress::latestRestaurant())
            return reachFor(*place->object());
    }
    return false;
}

Ref<SceneObject> Player::find(std::string_view path) const {
    const ObjectPath wanted(path);
    const auto thing =
        std::ranges::find_if(tappable_, [&](const auto& object) { return wanted.means(*object); });
    // Null when nothing matches, which `tap` turns into false. That lets the callers chain paths
    // with `||`.
    return thing == tappable_.end() ? Ref<SceneObject>{} : *thing;
}

bool Player::tap(SceneObject* thing) {
    if (!thing) return false;
    diary_("taps " + thing->path());
    return game_.tryTap(thing);
}

bool Player::reachFor(SceneObject& thing) {
    if (const auto seen = lookAt(&thing); seen && seen->tappable) return tap(&thing);
    const Ref<ScrollView> view = thing.getInParents<ScrollView>();
    if (!view) return false;
    const Rect window = lookAt(view->object()).value().rect;
    const Vec2 reach = window.size() * longestDrag;
    const Vec2 way = window.centre() - Screen::worldToScreen(thing.worldPosition());
    // The drag starts in the middle and covers at most 0.3 of the view along each axis. In a view
    // 1000 wide, a thing 700 to the right of the centre is drawn 300 to the left, and later looks
    // do the rest. A drag counts as a deed, like a tap.
    game_.drag(window.centre(), window.centre() + glm::clamp(way, -reach, reach));
    return true;
}

} // namespace skillet
