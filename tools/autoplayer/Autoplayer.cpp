/*
 * Plays a running level in the simulation with the speed of a chosen skill and reports how it
 * went. play() repeats step() until judge() has found a result; each step judges, perhaps taps,
 * lets some frames pass and then keeps the score. Time is counted in frames in now_, and the
 * kitchen model is told about each stretch that passes, whether a tap or waiting used it up. The
 * level must be running before an Autoplayer is made.
 */
#include "autoplayer/Autoplayer.h"

#include "autoplayer/Cook.h"
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "harness/Simulation.h"
#include "level/MainGameController.h"
#include "level/TargetHandler.h"
#include "level/customers/CustomerController.h"
#include "level/popups/SaveMeMessagePopup.h"

#include <algorithm>
#include <cmath>

namespace skillet {
namespace {

using Keys = SharedPreferences;
using Result = LevelReport::Result;

// Each row holds the name, the taps per second and the seconds until something is noticed. At 60
// frames a second, 1.25 taps would mean a gap of 48 frames.
constexpr Skill skills[] = {
    {"steady", 2, 0.5f}, {"casual", 1.25f, 0.8f}, {"slow", 0.8f, 1}, {"idle", 0, 1}};

constexpr int framesPerGlance = 6;
// The frames a tap takes up. act() returns them as already passed, so step() adds them to now_
// without running them again.
constexpr int framesPerTap = 2;
constexpr int framesWithinDoubleTap = 8;
// Three minutes without a dish sold or a new customer.
constexpr int framesUntilStuck = 180 * Simulation::framesPerSecond;
/// A station may be hidden for a moment, by a hint or a flying dish, but not for this many glances.
constexpr int mostFailedTaps = 50;

float secondsOf(int frames) {
    return static_cast<float>(frames) / Simulation::framesPerSecond;
}

Ref<MainGameController> runningLevel() {
    if (!MainGameController::Instance) throw ValueError("no level is running");
    return MainGameController::Instance;
}

} // namespace

Skill Skill::named(std::string_view name) {
    const auto* skill = std::ranges::find(skills, name, &Skill::name);
    if (skill == std::end(skills))
        throw ValueError("the player must be steady, casual, slow or idle");
    return *skill;
}

// Below the target this is the missing share: 80 of 100 gives -0.2. Once it is reached, the result
// is scaled up by the limit left over: 120 of 100 with half the limit used gives 120 / 0.5 / 100 -
// 1 = 1.4. Without a target it is -1.
float LevelReport::margin() const {
    if (target <= 0) return -1;
    return static_cast<float>(reached) / (reached < target ? 1 : limitUsed) /
               static_cast<float>(target) -
           1;
}

std::string_view LevelReport::resultName() const {
    // The order must match the values of Result, which serve as the index.
    constexpr std::array names{"playing", "win", "lose", "stuck"};
    return names.at(static_cast<std::size_t>(result));
}

Autoplayer::Autoplayer(Simulation& game, Skill skill)
    : game_(game), skill_(skill), level_(runningLevel()), kitchen_(skill.noticeSeconds),
      offers_(Scene::findComponents<ContinuePopup>()) {}

LevelReport Autoplayer::play() {
    while (!isOver()) step();
    return report_;
}

void Autoplayer::step() {
    judge();
    if (isOver()) return;
    // The caller may have run frames or tapped since the last step.
    kitchen_.watch(0);
    const int acted = now_ >= nextTap_ ? act() : 0;
    if (acted > 0) kitchen_.watch(secondsOf(acted));
    const int untilTap = nextTap_ - now_ - acted;
    // Waits a glance at most, but less if the next tap is due sooner: with 3 frames to go it waits
    // 3 and not 6.
    const int waited = untilTap > 0 ? std::min(untilTap, framesPerGlance) : framesPerGlance;
    game_.step(waited);
    now_ += acted + waited;
    // The level may go away while frames run. Nothing can be scored then, and the next judge()
    // counts it as lost.
    if (!level_) return;
    kitchen_.watch(secondsOf(waited));
    keepScore();
}

int Autoplayer::act() {
    // Offers are declined before the skill is looked at, so even the idle player closes them.
    for (const Ref<ContinuePopup>& offer : offers_) {
        if (!offer->isRunning()) continue;
        if (offer->object()->get<SaveMeMessagePopup>()) report_.keptCondition = false;
        if (game_.tryTap(offer->object()->findDescendant("Close"))) return framesPerTap;
    }
    if (skill_.tapsPerSecond <= 0 || !MainGameController::isInPlay() || Time::scale() == 0)
        return 0;
    // An offer that could not be closed yet still blocks the kitchen.
    if (std::ranges::any_of(offers_, &ContinuePopup::isRunning)) return 0;
    const Move move = chooseMove(kitchen_, 1 / skill_.tapsPerSecond);
    return move ? make(move) : 0;
}

int Autoplayer::make(const Move& move) {
    if (!game_.tryTap(move.target)) {
        // Noted only when the count hits the limit, and a tap that works starts the count again.
        // After a failure nextTap_ stays as it was, so the next step tries again.
        if (++failedTaps_ == mostFailedTaps) note("cannot tap " + move.target->path());
        return 0;
    }
    failedTaps_ = 0;
    ++report_.taps;
    nextTap_ =
        now_ + static_cast<int>(std::ceil(Simulation::framesPerSecond / skill_.tapsPerSecond));
    if (!move.isDoubleTap) return framesPerTap;
    game_.step(framesWithinDoubleTap);
    // The second tap has to follow within a few frames. Together this takes 2 + 8 + 2 = 12 frames,
    // or 10 if the second tap fails.
    return framesPerTap + framesWithinDoubleTap + (game_.tryTap(move.target) ? framesPerTap : 0);
}

void Autoplayer::keepScore() {
    const int sold = prefs().getInt(Keys::SoldDishes);
    // Either a sale or a new customer changes the sum, which restarts the wait for being stuck.
    const int progress = sold + level_->currentCustomerID;
    if (std::exchange(progress_, progress) != progress) lastProgress_ = now_;
    // A loss clears the coins.
    report_.coins = std::max(report_.coins, MainGameController::totalMoneyMade);
    const auto score = [this](int target, int reached) {
        report_.target = target;
        report_.reached = reached;
    };
    if (GameData::MainTarget == "coins")
        score(TargetHandler::coins, report_.coins);
    else if (GameData::MainTarget == "dishes")
        score(TargetHandler::dishes, sold);
    else
        score(TargetHandler::likes, prefs().getInt(Keys::LikesFromCustomers));
    // The score above is still updated after the end, but time, limit and patience keep their last
    // values from play.
    if (MainGameController::gameIsFinished) return;

    report_.seconds = Time::sinceSceneLoad();
    // Without a time limit the customers are counted: id 4 of a limit of 10 gives 5 / 10 = 0.5.
    const float used = GameData::limitType == "time"
                           ? report_.seconds
                           : static_cast<float>(level_->currentCustomerID + 1);
    report_.limitUsed = std::min(used / static_cast<float>(GameData::limit), 1.f);
    report_.lowestPatience = std::min(report_.lowestPatience, kitchen_.lowestPatience());
    if (TargetHandler::nlc != TargetHandler::unset && MainGameController::didLossCustomer)
        report_.keptCondition = false;
    if (const std::string code = kitchen_.impossibleWish(); !code.empty())
        note("the kitchen cannot make the order " + code);
}

void Autoplayer::judge() {
    // The test for a missing level has to come first, since the others look into it. A loss takes
    // precedence over a win, and both over being stuck.
    if (!level_ || level_->endGamePopup)
        report_.result = Result::Lose;
    else if (level_->gameWinPopup)
        report_.result = Result::Win;
    else if (now_ - lastProgress_ > framesUntilStuck)
        report_.result = Result::Stuck;
}

// Keeps each problem once, as the same one can turn up at every glance.
void Autoplayer::note(const std::string& problem) {
    if (std::ranges::count(report_.problems, problem) == 0) report_.problems.push_back(problem);
}

} // namespace skillet
