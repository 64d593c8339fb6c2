/// An audio source for the effects that content plays by itself: its clip sounds each time that it
/// is enabled, at the volume that the player has set for sounds.
#pragma once

#include "engine/audio/AudioSource.h"

namespace skillet {

class EffectSource : public AudioSource {
private:
    void onEnable() override;
};

} // namespace skillet
