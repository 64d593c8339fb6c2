/// The mixer. A voice is one playing of one clip; calls on a voice that has ended do nothing.
#pragma once

#include <string>

namespace skillet {

class Audio {
public:
    using Voice = int;
    static constexpr Voice noVoice = 0;

    struct Playback {
        std::string file; ///< Ogg Vorbis
        float volume = 1;
        bool loop = false;
        /// Music is streamed rather than decoded ahead, and only one piece plays at a time.
        bool music = false;
    };

    virtual ~Audio() = default;

    virtual Voice play(const Playback& playback) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    /// Scales every voice, from 0 to 1.
    virtual void setMasterVolume(float volume) = 0;
    /// Holds every voice where it is while the application is in the background.
    virtual void setSuspended(bool suspended) = 0;
};

} // namespace skillet
