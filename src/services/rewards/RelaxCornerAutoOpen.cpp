/*
 * Runs one idle timer of 20 seconds. Each press and the ready callback of `GameTimeManager` lead
 * to `Restart`, which drops the running count and begins a new one. When the time is up with
 * nothing in the way, `Timer` clears the flag that `Restart` tests, starts the cool-down and shows
 * the corner.
 */
#include "services/rewards/RelaxCornerAutoOpen.h"

#include "core/GameTimeManager.h"
#include "engine/input/Touches.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "tutorials/map/TutorialLevelScreen.h"

namespace skillet {
namespace {

constexpr float idleSeconds = 20;

} // namespace

void RelaxCornerAutoOpen::describe(Fields& fields) {
    REQUIRED(RC);
}

void RelaxCornerAutoOpen::onCreate() {
    instance = this;
    // Goes through `instance` because the callback is stored outside this component and may be
    // called when it is gone.
    GameTimeManager::onRelaxCornerReady = [] {
        if (instance) instance->Restart();
    };
}

void RelaxCornerAutoOpen::onFirstFrame() {
    Log::info("reactivate is {}", GameTimeManager::reactivateRelaxCorner);
    Restart();
}

void RelaxCornerAutoOpen::onUpdate() {
    if (Input::wasPressed()) Restart();
}

void RelaxCornerAutoOpen::Restart() {
    if (!GameTimeManager::reactivateRelaxCorner) return;
    // Two timers would otherwise count side by side, and a tap would not postpone the older one.
    stopAllRoutines();
    start(Timer());
}

Routine RelaxCornerAutoOpen::Timer() {
    AWAIT(Wait::seconds(idleSeconds));
    // It does not push in over anything, nor under it. The next tap counts again.
    if (LoadingScript::isLeavingScene() || TutorialLevelScreen::isTutorialActive ||
        isAnythingOpen())
        co_return;
    GameTimeManager::reactivateRelaxCorner = false;
    GameTimeManager::instance->StartCountDown();
    RC->setActive(true);
}

} // namespace skillet
