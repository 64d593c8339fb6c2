/// The map's challenge button, which counts down the day of the running challenges.
#include "frontend/map/ResSceneControler.h"

#include "core/GameTimeManager.h"
#include "engine/draw/Text.h"
#include "frontend/widgets/Countdown.h"
#include "services/challenges/DailyChallengeSystem.h"

namespace skillet {
namespace {

constexpr float secondsBetweenTimeChecks = 10;

// The system may not exist yet, so the pointer is tested first and the check can be polled from
// the start.
bool areChallengesRunning() {
    const DailyChallengeSystem* challenges = DailyChallengeSystem::instance;
    return challenges && challenges->challengesAwailable && GameTimeManager::isTimeOk;
}

} // namespace

Routine ResSceneControler::enableChallengeButton() {
    AWAIT(Wait::until(areChallengesRunning));
    ChalLevelBtn->setActive(true);
    showChallengeCountdown();
}

void ResSceneControler::updateChallengeButton() {
    if (!ChalLevelBtn->isActive()) return;
    // Hiding the button makes later updates return early, so the flag stays true and
    // CheckTimeAfterWait keeps trying. Once the button is back, the next update works the flag out
    // anew.
    canStartCheckingTime = !areChallengesRunning();
    if (canStartCheckingTime) {
        ChalLevelBtn->setActive(false);
    } else {
        showChallengeCountdown();
    }
}

void ResSceneControler::showChallengeCountdown() {
    DailyChallengeSystem& challenges = *DailyChallengeSystem::instance;
    const int seconds =
        std::max(0, static_cast<int>(challenges.curChalEndDate.secondsSince(Time::wallClock())));
    // The exchange stores the new value and yields the old one, so the text is rebuilt only when
    // the second changes. The first call always writes, as nothing is stored yet.
    if (std::exchange(shownSeconds, seconds) != seconds)
        challengeCountdown->text = countdownText(seconds);
    // Zero can last for many frames, so a running check holds back further requests.
    if (seconds == 0 && !GameTimeManager::isCheckingTime) {
        GameTimeManager::instance->CheckTimeWithServer();
        start(challenges.Init());
    }
}

Routine ResSceneControler::CheckTimeAfterWait() {
    while (true) {
        AWAIT(Wait::until([this] { return canStartCheckingTime; }));
        AWAIT(Wait::realSeconds(secondsBetweenTimeChecks));
        GameTimeManager::instance->CheckTimeWithServer();
        // The outcome counts only once the check has ended.
        AWAIT(Wait::until([] { return !GameTimeManager::isCheckingTime; }));
        if (areChallengesRunning() && DailyChallengeSystem::isUnlocked()) {
            ChalLevelBtn->setActive(true);
        }
    }
}

} // namespace skillet
