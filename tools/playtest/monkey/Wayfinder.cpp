/*
 * Plays the game onward from whatever state it is in until a goal is met, or throws when the game
 * seems stuck. Each round of reach() either lets an autoplayer cook, when nothing blocks the
 * kitchen and taps are recent, or picks the least reluctant thing on screen and taps or drags it.
 * Both branches share the time of the last tap, which decides whose turn comes next. Cooking also
 * records the level and the sale that the goals are judged by.
 */
#include "playtest/monkey/Wayfinder.h"

#include "core/SharedPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "frontend/loading/LoadingScript.h"
#include "level/MainGameController.h"
#include "level/TextTutorial.h"
#include "playtest/monkey/Session.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr float patienceSeconds = 900;
constexpr float longestTipSeconds = 60;
constexpr float secondsBetweenTaps = 0.6f;
/// When the autoplayer has done nothing for this long, a tip may be in its way.
constexpr float longestLullSeconds = 6;
constexpr int mostTapsForASale = 50;
constexpr int secondsForALife = 3600;
constexpr int stepsBetweenChecks = 5;

struct Leaning {
    std::string_view pathPart;
    int reluctance;
};

/// The first row that fits counts. Each try adds one.
constexpr Leaning leanings[] = {
    {"/Start", 0}, {"/Resume", 0},          {"/Play", 0},    {"/Accept", 0},
    {"/Next", 0},  {"/Row(copy)/Level", 1}, {"/Land/", 1},   {"/WorldView", 3},
    {"/Stay", 1},  {"/Close", 2},           {"/TopBar/", 8}, {"/Leave", 20},
};
// An unlisted button costs 4, so one under "/Start" at 0 draws level with it only after four
// tries, and loses to it after a fifth.
constexpr int usualReluctance = 4;
/// These would get round a level that cannot end or a map that does not answer.
constexpr std::array<std::string_view, 2> waysOut{"Pause", "Home"};

} // namespace

// The lull is counted from now, so a kitchen that is already free goes to the autoplayer first.
Wayfinder::Wayfinder(Session& session, Skill skill)
    : session_(session), skill_(skill), lastTapSeconds_(session.seconds()) {}

// The goal is tested before each round, so one that already holds returns without touching the
// game. The deadline is set anew for each call.
void Wayfinder::reach(Goal goal) {
    const float deadline = session_.seconds() + patienceSeconds;
    while (!hasReached(goal)) {
        if (session_.seconds() > deadline) {
            std::string problem = fmt::format("stuck in {}; tappable:", Scene::name());
            for (const Sighting& seen : session_.tappable()) problem += " " + seen.object->path();
            throw std::runtime_error(problem);
        }
        // A save without the entry reads as one life, so only a stored 0 leads to waiting.
        if (!MainGameController::isInPlay() && prefs().getInt(Keys::Lifes, 1) == 0 &&
            session_.oneIn(10))
            session_.act("wait for a life", [this] { session_.game.away(secondsForALife); });
        checkThatTipsPass();
        if (isKitchenFree() && session_.seconds() - lastTapSeconds_ < longestLullSeconds)
            cook();
        else
            tapOnward();
    }
}

/// Losing the level would end a tip too, but that is no way out.
void Wayfinder::checkThatTipsPass() {
    const int tip =
        TextTutorial::isActive() && MainGameController::isInPlay() ? TextTutorial::step() : 0;
    // The exchange stores the new tip and compares the old one. The clock restarts on every change
    // and while there is no tip, so only one unchanged step can run up the limit.
    if (std::exchange(tip_, tip) != tip || tip == 0) tipSinceSeconds_ = session_.seconds();
    if (session_.seconds() - tipSinceSeconds_ > longestTipSeconds)
        throw std::runtime_error(fmt::format("tip {} of {} does not pass", tip, Scene::name()));
}

bool Wayfinder::isKitchenFree() const {
    return MainGameController::Instance && MainGameController::isInPlay() && Time::scale() > 0 &&
           MainGameController::Instance->isNewTutFinished && !TextTutorial::isActive() &&
           (session_.game.canTap("TopBar/Pause") || session_.game.canTap("MainSupply"));
}

// An interruption needs a level that cook() has taken up, so a kitchen not yet cooked in cannot
// count as interrupted. A sale stays on record for the life of this object, even when the level
// changes.
bool Wayfinder::hasReached(Goal goal) const {
    if (goal == Goal::Kitchen) return isKitchenFree();
    if (goal == Goal::Interruption) return level_ && !isKitchenFree();
    return hasSold_ && (goal == Goal::Sale || !level_ || level_->endGamePopup || hasWon());
}

// False once the level is gone, so ask while it still exists.
bool Wayfinder::hasWon() const {
    return level_ && level_->gameWinPopup;
}

// The level and its autoplayer are set together, so cook_ holds a value whenever level_ does. The
// tap mark returns to 0 with the new autoplayer, and old tries no longer count.
void Wayfinder::cook() {
    if (!level_ || cook_->isOver()) {
        level_ = MainGameController::Instance;
        cook_.emplace(session_.game, skill_);
        tries_.clear();
        tapsAtLastSale_ = 0;
    }
    const int taps = cook_->report().taps;
    const int sold = prefs().getInt(Keys::SoldDishes);
    session_.act("cook", [this] {
        for (int step = 0; step < stepsBetweenChecks; ++step) cook_->step();
    });
    if (prefs().getInt(Keys::SoldDishes) > sold) {
        hasSold_ = true;
        tapsAtLastSale_ = cook_->report().taps;
    }
    // With the last sale at tap 120, tap 170 still passes and 171 throws.
    if (cook_->report().taps - tapsAtLastSale_ > mostTapsForASale)
        throw std::runtime_error("the kitchen of " + Scene::name() + " is jammed");
    if (!cook_->report().problems.empty())
        throw std::runtime_error(cook_->report().problems.front());
    // Steps without a tap leave the time alone, so a long lull sends reach() to tapOnward().
    if (cook_->report().taps > taps) lastTapSeconds_ = session_.seconds();
}

// A path not tried yet enters the map at 0. A "/Close" button tried three times costs 2 + 3 = 5,
// more than a fresh unlisted one at 4.
int Wayfinder::reluctance(const Sighting& seen) {
    const std::string path = seen.object->path();
    const auto* leaning = std::ranges::find_if(
        leanings, [&](const Leaning& row) { return path.find(row.pathPart) != std::string::npos; });
    return tries_[path] + (leaning == std::end(leanings) ? usualReluctance : leaning->reluctance);
}

void Wayfinder::use(const Sighting& seen) {
    const Vec2 centre = seen.rect.centre();
    if (!seen.object->get<ScrollView>()) return session_.game.tapAt(centre);
    // Towards the first restaurants and levels, which are always open.
    session_.game.drag(centre, seen.rect.max);
}

void Wayfinder::tapOnward() {
    std::vector<Sighting> choices = session_.tappable();
    std::erase_if(choices, [](const Sighting& seen) {
        return std::ranges::count(waysOut, seen.object->name) > 0;
    });
    // What is open over a free kitchen has buttons; the stations are the autoplayer's business.
    if (isKitchenFree())
        std::erase_if(choices, [](const Sighting& seen) {
            return !seen.object->get<Button>() || Session::isInTopBar(seen);
        });
    // Whatever covers the middle of the map, it can be dragged.
    if (const auto map = session_.game.see("WorldView");
        map && !map->tappable && session_.game.canTap("OptionsMenu/Menu"))
        choices.push_back(*map);
    // Among equals the last one painted wins, which is the latest level or restaurant.
    std::ranges::reverse(choices);
    // The first of equal minimums is returned, which is why the list was reversed.
    const auto best = std::ranges::min_element(
        choices, {}, [this](const Sighting& seen) { return reluctance(seen); });
    if (best != choices.end() && !LoadingScript::isLeavingScene()) {
        const std::string path = best->object->path();
        // Counted before the tap, so a button that does nothing still loses favour.
        ++tries_[path];
        session_.act("go on by " + path, [&] { use(*best); });
    }
    // Runs even when nothing was tapped, so time moves on towards the deadline. The reset after it
    // gives the autoplayer a fresh lull.
    session_.act("wait", [this] { session_.game.run(secondsBetweenTaps); });
    lastTapSeconds_ = session_.seconds();
}

} // namespace skillet
