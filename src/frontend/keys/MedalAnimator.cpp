/*
 * Flies an icon from a target set beforehand to a fixed end point, shrinking it on the way, then
 * hides it and punches the end point with a sound. Each target serves one flight.
 */
#include "frontend/keys/MedalAnimator.h"

#include "core/audio/AudioController.h"
#include "engine/tween/Tween.h"

namespace skillet {
namespace {

constexpr Vec2 landingPunch{0.4f};
constexpr float landingSeconds = 0.5f;

} // namespace

void MedalAnimator::describe(Fields& fields) {
    REQUIRED(medalImg);
    REQUIRED(finalPos);
    FIELD(lerpTime);
    FIELD(initSize);
    FIELD(destSize);
}

// The target moves out of the member into the flight, so isMovementAvailable is false as soon as
// the flight begins.
void MedalAnimator::moveTobar() {
    medalImg->setActive(true);
    // Both ends are looked up on the way, because the list is still growing and may be scrolled.
    const auto fly = [this, from = std::exchange(medalBtnPos, {})](float progress) {
        if (!from) return;
        medalImg->setWorldPosition(
            glm::mix(from->worldPosition(), finalPos->worldPosition(), progress));
        // With the default sizes, a progress of 0.5 gives a scale of 1.4.
        medalImg->scale = Vec2{glm::mix(initSize, destSize, progress)};
    };
    // Puts the icon at its start at once, so it does not show where the last flight left it.
    fly(0);
    Tween::custom(this, lerpTime, fly).ease(Ease::InCubic).onComplete(this, [this] {
        // onDisable hides the icon, so a flight that was cut short ends without punch or sound.
        if (!medalImg->isActive()) return;
        medalImg->setActive(false);
        Tween::punchScale(finalPos, landingPunch, landingSeconds);
        AudioController::play(Sound::RewardCollect, finalPos);
    });
}

void MedalAnimator::onDisable() {
    medalBtnPos = {};
    if (medalImg) medalImg->setActive(false);
}

} // namespace skillet
