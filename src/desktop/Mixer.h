/// An open audio device: its channels, the decoded effects and the one piece of music. Calls may
/// take a while, which is why `MixerAudio` makes them on another thread.
#pragma once

#include "platform/Audio.h"

#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <unordered_map>

namespace skillet {

class Mixer {
public:
    /// Null, after logging why, when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void play(Audio::Voice voice, const Audio::Playback& playback);
    void stop(Audio::Voice voice);
    void setVolume(Audio::Voice voice, float volume);
    void setMasterVolume(float volume);
    void setSuspended(bool suspended);

private:
    static constexpr int channelCount = 48;

    struct Channel {
        Audio::Voice voice = Audio::noVoice;
        float volume = 1;
        bool loops = false;
    };

    Mixer() = default;
    void playEffect(const Channel& sound, const std::string& file);
    void playMusic(const Channel& sound, const std::string& file);
    void stopMusic();
    int pickChannel() const;
    void applyVolumes() const;

    std::unordered_map<std::string, Mix_Chunk*> effects_; ///< null for one that cannot be read
    std::array<Channel, channelCount> channels_;
    Channel musicChannel_;
    Mix_Music* music_ = nullptr;
    float masterVolume_ = 1;
    bool suspended_ = false;
};

} // namespace skillet
