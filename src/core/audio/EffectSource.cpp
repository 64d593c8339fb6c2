/*
 * Scales the controller's sound level to a volume, 50 giving 0.5, then plays; without a controller
 * onEnable does neither.
 */
#include "core/audio/EffectSource.h"

#include "core/audio/AudioController.h"

namespace skillet {

void EffectSource::onEnable() {
    if (!AudioController::Instance) return;
    setVolume(static_cast<float>(AudioController::Instance->soundLevel) / 100);
    play();
}

} // namespace skillet
