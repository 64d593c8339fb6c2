/*
 * Turns passing time into lives, whether the timer was running or stopped. While lives are missing
 * and the timer is stopped, an update first settles the time since DateOfExit, then counts its own
 * frame, and last rewrites the label if the reading changed. Disabling or pausing suspends the
 * timer, which sends the next update back through that settlement.
 */
#include "frontend/lives/LIFESAddCounter.h"

#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "engine/draw/Text.h"
#include "frontend/lives/InitScript.h"
#include "frontend/widgets/Countdown.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

/// A life comes this early, so that the label never rests on zero.
constexpr double lastSecond = 1;
constexpr std::int64_t secondsPerMinute = 60;

int missingLives() {
    return InitScript::CapOfLife - InitScript::lifes;
}

} // namespace

void LIFESAddCounter::onFirstFrame() {
    prefs().setReal(Keys::NoOfSecondsForLife, TotalTimeForRestLife);
    text = object()->get<Text>();
}

void LIFESAddCounter::onDisable() {
    InitScript::suspendTimer();
}

void LIFESAddCounter::onApplicationPause(bool paused) {
    if (paused) InitScript::suspendTimer();
}

void LIFESAddCounter::onUpdate() {
    // Waits for a running date check, since CheckPassedTime relies on its result.
    if (!InitScript::startTimer && missingLives() > 0 && !GameTimeManager::isCheckingTime) {
        CheckPassedTime();
    }
    if (InitScript::startTimer) TimeCount(Time::delta());

    if (!text) return;
    const Reading reading = read();
    if (reading != shown) text->text = format(reading);
    shown = reading;
}

void LIFESAddCounter::CheckPassedTime() {
    const std::int64_t away = Time::wallClock().secondsSince(InitScript::DateOfExit);
    const double elapsed = GameTimeManager::isTimeOk && away > 0 ? static_cast<double>(away) : 0;
    // With three lives missing at 1800 seconds each, more than 5400 seconds away fills them
    // without starting the timer.
    if (elapsed > static_cast<double>(TotalTimeForRestLife) * missingLives()) {
        InitScript::RestLifeTimer = 0;
        InitScript::RestoreLifes();
        return;
    }
    InitScript::startTimer = true;
    TimeCount(elapsed);
}

// With 600 seconds left and 3000 passed, rest falls to -2400, then rises to -600 and 1200: two
// lives earned, 1200 seconds to go.
void LIFESAddCounter::TimeCount(double seconds) {
    double& rest = InitScript::RestLifeTimer;
    if (rest <= 0) rest = TotalTimeForRestLife;
    rest -= seconds;
    int earned = 0;
    for (; rest <= lastSecond && earned < missingLives(); ++earned) {
        // A remainder between 0 and 1 is dropped, while a negative one carries over into the next
        // period.
        rest = std::min(rest, 0.0) + TotalTimeForRestLife;
    }
    // Called after the loop because it changes lifes, which limits the loop, and saves the timer,
    // which has to be final by then.
    if (earned > 0) InitScript::AddLife(earned);
}

LIFESAddCounter::Reading LIFESAddCounter::read() {
    if (prefs().isSet(Keys::isUnlimitedLifeActive)) {
        const DateTime end = prefs().getDate(Keys::TimeTillLifeActive);
        return {Reading::Kind::Unlimited,
                std::max<std::int64_t>(0, end.secondsSince(Time::wallClock()))};
    }
    if (missingLives() <= 0) return {Reading::Kind::Full};
    return {Reading::Kind::Refilling,
            static_cast<std::int64_t>(std::max(0.0, InitScript::RestLifeTimer))};
}

std::string LIFESAddCounter::format(Reading reading) {
    if (reading.kind == Reading::Kind::Full) return "Full";
    if (reading.kind == Reading::Kind::Unlimited) return countdownText(reading.seconds);
    const std::int64_t hours = reading.seconds / DateTime::secondsPerHour;
    const std::int64_t minutes = reading.seconds / secondsPerMinute;
    const std::int64_t seconds = reading.seconds % secondsPerMinute;
    // 3725 seconds read 01:02:05 with hours and 62:05 without.
    if (InitScript::Instance->TotalTimeForRestLifeHours > 0) {
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes % secondsPerMinute, seconds);
    }
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

} // namespace skillet
