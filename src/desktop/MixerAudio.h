/// Sound through SDL_mixer. Opening the device and decoding clips happen on a thread of their own,
/// so no call holds up a frame. Without a device everything is accepted and nothing is heard.
#pragma once

#include "platform/Audio.h"

#include <memory>

namespace skillet {

class Mixer;
class WorkerPool;

class MixerAudio : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    Voice play(const Playback& playback) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    void setMasterVolume(float volume) override;
    void setSuspended(bool suspended) override;

private:
    template <class Call> void post(Call call);

    Voice lastVoice_ = noVoice;
    std::unique_ptr<Mixer> mixer_; ///< the worker's alone; null without a device
    std::unique_ptr<WorkerPool> worker_;
};

} // namespace skillet
