/*
 * Decides at each look what the player does: follow a pointing hand, else cook, else use the
 * menus. `step` also notices a new level, which gets a skill and an autoplayer, and adds the time
 * that has passed to the ledger. `endLevel` books the result and picks the next goal, which the
 * menus and the purchases then work towards. Two limits measured in the ledger's seconds turn a
 * standstill or an endless loop into an exception.
 */
#include "playtest/campaign/Player.h"

#include "core/SharedPreferences.h"
#include "engine/draw/Text.h"
#include "frontend/levels/LevelProgress.h"
#include "level/MainGameController.h"
#include "tutorials/Spotlight.h"
#include "tutorials/map/TutorialLevelScreen.h"

namespace skillet {
namespace {

constexpr float secondsToRead = 1;
/// Long enough for food to burn.
constexpr float secondsOfDaydream = 14;
constexpr int cookingStepsPerLook = 8;
constexpr int mostSecondsWithNothingToDo = 40;
constexpr int mostSecondsWithoutResult = 900;
constexpr int mostPlaysWithoutWin = 25;

// Chances, as one in so many.
constexpr int slowLevelChance = 12;
constexpr int badEveningChance = 60;
/// At each look in the kitchen.
constexpr int daydreamChance = 1000;
constexpr int replayAtOnceChance = 2;
constexpr int keepsGameOpenChance = 3;

/// More than the lives, so that it ends by itself only while they are unlimited.
constexpr int playsOfBadEvening = GameData::maxLives + 2;

/// What a hand's overlay says, or stands for where the hand speaks for itself.
std::string tipAbout(const SceneObject& thing) {
    // The text of an overlay whose hand is showing comes first, then the tip of a running map
    // tutorial. Failing both, the path of the thing serves as the tip, so that hands without words
    // are still told apart.
    for (const auto& light : Scene::findComponents<Spotlight>()) {
        const Ref<Text> message = light->object()->getInChildren<Text>();
        if (light->hand->isActiveInScene() && !message->text.empty()) return message->text;
    }
    const MapTip* tip = TutorialLevelScreen::isTutorialActive
                            ? MapTip::find(TutorialLevelScreen::tutorialID)
                            : nullptr;
    return tip ? std::string(tip->message) : thing.path();
}

} // namespace

Player::Player(Simulation& game, RandomSource& dice, Diary diary)
    : game_(game), dice_(dice), diary_(std::move(diary)) {}

void Player::step() {
    const DateTime start = game_.clock.now();
    lastBreakSeconds_ = 0;
    // `level_` still holds the level before, so each new controller is begun exactly once.
    if (MainGameController::Instance && MainGameController::Instance != level_) beginLevel();
    // The order is a priority, and the first that acts ends the look. If none acts, `lastDeed_`
    // stays and the time without a deed goes on growing.
    if (followHand() || cook() || useMenus()) lastDeed_ = ledger_.seconds();
    // A break taken during this step is not play: 1801 seconds with a break of 1800 add 1. A break
    // between steps needs no correction, as `start` is read after it.
    ledger_.addTime(static_cast<double>(game_.clock.now().secondsSince(start)) - lastBreakSeconds_);

    if (ledger_.seconds() - lastDeed_ > mostSecondsWithNothingToDo)
        throw std::runtime_error("there is no way on");
    if (ledger_.seconds() - lastResult_ > mostSecondsWithoutResult)
        throw std::runtime_error("the player goes round in circles");
}

void Player::leave(int seconds) {
    const bool keepsGameOpen = oneIn(keepsGameOpenChance);
    diary_(fmt::format("{} for {} minutes", keepsGameOpen ? "looks away" : "quits", seconds / 60));
    ++ledger_.page().breaks;
    lastBreakSeconds_ = seconds;
    // The limit on time without a result starts afresh after a break.
    lastResult_ = ledger_.seconds();
    errands_ = {"LeftButtons/Challenge", "OptionsMenu/Menu", "Tray/Achievements"};
    if (keepsGameOpen) return game_.away(seconds);

    // Closing the game must not change what the player owns, so the belongings are compared across
    // the relaunch. The autoplayer is dropped first because the level it was playing does not go
    // on afterwards.
    const Belongings before = Belongings::now();
    cook_.reset();
    game_.relaunch(seconds);
    if (Belongings::now() != before)
        throw std::runtime_error(
            fmt::format("{} became {} overnight", before.text(), Belongings::now().text()));
    chooseNextLevel();
}

bool Player::followHand() {
    if (!Spotlight::thingToTap()) return false;
    game_.run(secondsToRead);
    // Asked again because the hand may have moved on or gone while the player was reading. If it
    // has gone, the same step goes on to cooking or the menus.
    const Ref<SceneObject> thing = Spotlight::thingToTap();
    if (!thing) return false;
    const std::string tip = tipAbout(*thing);
    ledger_.page().tips.insert(tip);
    diary_("reads: " + tip);
    return game_.tryTap(thing);
}

void Player::beginLevel() {
    level_ = MainGameController::Instance;
    // The level needs a frame to find out which one it is.
    game_.step();
    goal_ = level_->currentLevelNum;
    ledger_.beginLevel(goal_);
    const Skill skill = chooseSkill();
    diary_(fmt::format("starts level {}, {}", GameData::levelInRestaurant(goal_) + 1, skill.name));
    cook_.emplace(game_, skill);
}

// A bad evening is a run of `playsOfBadEvening` idle plays, counted down here and cut short by
// `waitForLives`. It cannot begin on global level 0.
Skill Player::chooseSkill() {
    if (goal_ > 0 && badPlaysLeft_ == 0 && oneIn(badEveningChance))
        badPlaysLeft_ = playsOfBadEvening;
    if (badPlaysLeft_ == 0) return oneIn(slowLevelChance) ? Skill::named("slow") : Skill::steady();
    --badPlaysLeft_;
    return Skill::named("idle");
}

bool Player::cook() {
    if (!cook_) return false;
    const bool isPaused = Time::scale() == 0;
    // While a tutorial of the level is running the player waits for its hand instead of cooking.
    // Returning false gives the menus their turn and does not count as a deed, so a hand that
    // never comes ends in an exception.
    if (!level_->isNewTutFinished && MainGameController::isInPlay() && !isPaused) {
        game_.run(secondsToRead);
        return false;
    }
    // A pause may come from a popup that the menus can answer. If they find nothing to do, the
    // autoplayer goes on below.
    if (isPaused && useMenus()) return true;
    if (!isPaused && goal_ > 0 && oneIn(daydreamChance)) {
        game_.run(secondsOfDaydream);
        return true;
    }
    // Few steps at a time, so that `followHand` soon gets to see a new hand.
    for (int i = 0; i < cookingStepsPerLook && !cook_->isOver(); ++i) {
        cook_->step();
        // Whatever stops the game is read before the autoplayer can wave it away.
        if (!isPaused && Time::scale() == 0) break;
    }
    if (!cook_->report().problems.empty())
        throw std::runtime_error(cook_->report().problems.front());
    if (cook_->isOver()) endLevel();
    return true;
}

void Player::endLevel() {
    // A copy, because the autoplayer that made the report is destroyed on the next line.
    const LevelReport report = cook_->report();
    cook_.reset();
    if (report.result == LevelReport::Result::Stuck)
        throw std::runtime_error("the level never ends");
    const bool won = report.result == LevelReport::Result::Win;
    ledger_.endLevel(won);
    lastResult_ = ledger_.seconds();
    // Counts plays without a win in a row, whatever their level: 25 are allowed and the 26th
    // throws.
    playsWithoutWin_ = won ? 0 : playsWithoutWin_ + 1;
    if (playsWithoutWin_ > mostPlaysWithoutWin) throw std::runtime_error("the level cannot be won");
    // A win that leaves the key missing keeps the goal half of the time, which leads to a replay.
    // A loss always keeps it.
    if (won && (LevelProgress::hasKey(goal_) || !oneIn(replayAtOnceChance))) chooseNextLevel();
    game_.run(dice_.range(0.f, 3.f));
    diary_(fmt::format("{} with {} of {}; has {}", won ? "wins" : "loses", report.reached,
                       report.target, Belongings::now().text()));
}

/// The newest level while there is one, and then those whose key is missing.
void Player::chooseNextLevel() {
    const int restaurant = LevelProgress::latestRestaurant();
    const int position = GameData::positionOf(restaurant);
    // Runs from the last level down and lets each level without a key replace the goal. It stops
    // early only at an open level when the player owns a key, and otherwise ends with the lowest
    // candidate. Say level 3 is open and levels 0 and 2 lack their keys: with a key in hand the
    // goal is 3, with none it is 0. If nothing qualifies, the goal stays as it was.
    for (int level = GameData::LevelsInRestaurants.at(position) - 1; level >= 0; --level) {
        const int state = LevelProgress::state(restaurant, level, LevelProgress::open);
        const int global = GameData::globalLevel(position, level);
        if (state == LevelProgress::locked || LevelProgress::hasKey(global)) continue;
        goal_ = global;
        if (state == LevelProgress::open && prefs().getInt(SharedPreferences::Keys) > 0) return;
    }
}

std::optional<Purchase> Player::nextPurchase() const {
    const int position = GameData::positionOfGlobalLevel(goal_);
    const int restaurant = GameData::restaurantUnlockOrder.at(position);
    for (const Purchase& purchase : purchasePlan(restaurant)) {
        // Only the first unfinished purchase counts. If it costs 800 and the player has 500,
        // nothing is bought, even when a later one costs 100, so the order of the plan is kept.
        if (GameData::upgradeLevel(purchase.item, position) >= purchase.upgradeLevel) continue;
        const bool isDue =
            LevelProgress::state(restaurant, purchase.beforeLevel) != LevelProgress::locked;
        if (isDue && purchase.coins <= Belongings::now().coins) return purchase;
        break;
    }
    return std::nullopt;
}

} // namespace skillet
