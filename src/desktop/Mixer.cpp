/*
 * Plays voices through SDL_mixer: effects on a fixed set of channels, and music, one piece at a
 * time, on its own. `channels_` remembers the sound last started on each channel, which is how
 * `stop` and `setVolume` find a voice. Volumes are stored as given, and `applyVolumes` scales them
 * by the master volume. Effects are decoded on first use and held until the destructor.
 */
#include "desktop/Mixer.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace skillet {
namespace {

constexpr int samplesPerSecond = 44100;
constexpr int speakers = 2;
constexpr int bufferSamples = 1024;
constexpr int forever = -1;
// SDL_mixer takes -1 for all channels when pausing or resuming, and for no particular group when
// looking for a free one.
constexpr int everyChannel = -1;

/// The mixer would leak a stream that it opened itself and could not make sense of.
Mix_Chunk* decode(const std::string& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return nullptr;
    Mix_Chunk* effect = Mix_LoadWAV_RW(stream, SDL_FALSE);
    SDL_RWclose(stream);
    return effect;
}

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (Mix_OpenAudio(samplesPerSecond, MIX_DEFAULT_FORMAT, speakers, bufferSamples) != 0) {
        Log::info("Playing without sound: {}", Mix_GetError());
        return nullptr;
    }
    // The library's count must match `channels_`, whose indices are its channel numbers.
    Mix_AllocateChannels(channelCount);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Music and effects are freed while the device is still open, which also ends any that are
    // playing.
    stopMusic();
    for (const auto& [file, effect] : effects_) Mix_FreeChunk(effect);
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::play(Audio::Voice voice, const Audio::Playback& playback) {
    const Channel sound{voice, playback.volume, playback.loop};
    if (playback.music) {
        playMusic(sound, playback.file);
    } else {
        playEffect(sound, playback.file);
    }
    // A newly started sound is not paused even if the others are, so the pause is made again.
    if (suspended_) setSuspended(true);
}

void Mixer::playEffect(const Channel& sound, const std::string& file) {
    // A file that fails stays in the map as null, so it is tried and logged only once.
    const auto [effect, isNew] = effects_.try_emplace(file);
    if (isNew) effect->second = decode(file);
    if (!effect->second) {
        if (isNew) Log::error("Cannot play {}: {}", file, Mix_GetError());
        return;
    }
    const int channel = pickChannel();
    channels_.at(channel) = sound;
    // A channel keeps the volume of its previous sound, so the new one is set before playing
    // starts.
    applyVolumes();
    Mix_PlayChannel(channel, effect->second, sound.loops ? forever : 0);
}

void Mixer::playMusic(const Channel& sound, const std::string& file) {
    stopMusic();
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_) {
        Log::error("Cannot play {}: {}", file, Mix_GetError());
        return;
    }
    // Set only once the file has loaded; after a failure `stopMusic` has left no voice here.
    musicChannel_ = sound;
    applyVolumes();
    Mix_PlayMusic(music_, sound.loops ? forever : 0);
}

void Mixer::stopMusic() {
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicChannel_ = {};
}

/// A free channel or else the oldest sound's, sparing loops, whose end would be noticed.
int Mixer::pickChannel() const {
    if (const int free = Mix_GroupAvailable(everyChannel); free >= 0) return free;
    // False sorts before true, then the lower voice wins: among a loop with voice 3 and plain
    // sounds 9 and 12, voice 9 gives way. A loop is cut off only when all channels loop.
    const auto oldest = std::ranges::min_element(channels_, {}, [](const Channel& channel) {
        return std::pair{channel.loops, channel.voice};
    });
    return static_cast<int>(oldest - channels_.begin());
}

void Mixer::stop(Audio::Voice voice) {
    if (voice == musicChannel_.voice) stopMusic();
    for (int channel = 0; channel < channelCount; ++channel) {
        // An entry outlives its sound, but halting a finished channel does nothing. A voice whose
        // channel was taken over is no longer found.
        if (channels_.at(channel).voice == voice) Mix_HaltChannel(channel);
    }
}

void Mixer::setVolume(Audio::Voice voice, float volume) {
    if (voice == musicChannel_.voice) musicChannel_.volume = volume;
    for (Channel& channel : channels_) {
        if (channel.voice == voice) channel.volume = volume;
    }
    applyVolumes();
}

void Mixer::setMasterVolume(float volume) {
    masterVolume_ = volume;
    applyVolumes();
}

void Mixer::applyVolumes() const {
    const auto level = [this](const Channel& channel) {
        // The product is clamped, not its factors: volume 2 at master 0.25 gives 0.5, which is 64
        // of 128.
        return static_cast<int>(
            std::lround(std::clamp(channel.volume * masterVolume_, 0.f, 1.f) * MIX_MAX_VOLUME));
    };
    Mix_VolumeMusic(level(musicChannel_));
    for (int channel = 0; channel < channelCount; ++channel)
        Mix_Volume(channel, level(channels_.at(channel)));
}

void Mixer::setSuspended(bool suspended) {
    suspended_ = suspended;
    if (suspended) {
        Mix_Pause(everyChannel);
        Mix_PauseMusic();
    } else {
        Mix_Resume(everyChannel);
        Mix_ResumeMusic();
    }
}

} // namespace skillet
