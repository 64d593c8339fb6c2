/*
 * Stops game time while the clip is enabled and counts down in real time. Enabling starts play,
 * which marks the clip as watched when the count ends and then calls Close; Close reports that
 * mark and destroys the object.
 */
#include "services/ads/AdClip.h"

#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tween.h"
#include "platform/Ads.h"

namespace skillet {
namespace {

/// A finished clip closes by itself after this.
constexpr float lingerSeconds = 1;

} // namespace

void AdClip::describe(Fields& fields) {
    REQUIRED(countdown);
    REQUIRED(progress);
    OPERATION(Click);
    OPERATION(Close);
}

void AdClip::onEnable() {
    earlierTimeScale_ = Time::scale();
    Time::setScale(0);
    start(play());
}

void AdClip::onDisable() {
    // A scale that other code has set above zero in the meantime is left alone.
    if (Time::scale() <= 0) Time::setScale(earlierTimeScale_);
}

Routine AdClip::play() {
    AudioController::play(Sound::PlaySound, object());
    Tween::custom(this, lengthSeconds, [this](float share) { progress->setFillAmount(share); })
        .ease(Ease::Linear)
        .realTime();
    for (int left = lengthSeconds; left > 0; --left) {
        countdown->text = fmt::format("Reward in {}", left);
        AWAIT(Wait::realSeconds(1));
    }
    // Set before the linger, so closing during that last second still counts as watched.
    watched_ = true;
    countdown->text = "Reward earned!";
    AudioController::play(Sound::OvenReady, object());
    AWAIT(Wait::realSeconds(lingerSeconds));
    Close();
}

void AdClip::Click() {
    platform().ads.click();
}

void AdClip::Close() {
    platform().ads.close(watched_);
    object()->destroy();
}

} // namespace skillet
