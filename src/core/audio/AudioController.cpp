/*
 * Turns a sound's name into a clip on an audio source, with effects on the source of the object
 * passed in and music on bgSource. The static calls forward to Instance, which onCreate sets along
 * with the volumes and tables, so they do nothing before it has run. Both paths look the name up
 * in a table and scale the entry's own volume by a percentage.
 */
#include "core/audio/AudioController.h"

#include "core/SharedPreferences.h"
#include "engine/audio/AudioSource.h"

namespace skillet {
namespace {

constexpr int defaultPercent = 50;

// An entry of volume 0.8 at 50 percent plays at 0.8 * 50 / 100 = 0.4.
float volumeOf(const SoundsInfo& sound, int percent) {
    return sound.voulme * static_cast<float>(percent) / 100;
}

const SoundsInfo* findIn(const SoundsData* table, Sound name) {
    return table ? table->find(name) : nullptr;
}

} // namespace

void AudioController::play(Sound name, SceneObject* source) {
    if (Instance) Instance->PlaySfxSound(name, source, false);
}

void AudioController::playCustomer(Sound name, SceneObject* source) {
    if (Instance) Instance->PlaySfxSound(name, source, true);
}

void AudioController::stop(SceneObject* source) {
    if (Instance) Instance->StopPlaySfx(source);
}

void AudioController::click(SceneObject* source) {
    if (Instance) play(Sound::ButtonClick, source ? source : Instance->object());
}

void AudioController::playMusic(Sound name) {
    if (Instance) Instance->PlayBgMusic(name);
}

void AudioController::stopMusic() {
    if (Instance && Instance->bgSource) Instance->bgSource->stop();
}

void AudioController::describe(Fields& fields) {
    OPERATION(PlayBgMusic);
    FIELD(bgSource);
    FIELD(sFX);
    FIELD(customer);
    FIELD(bG);
}

void AudioController::check() const {
    if (bgSource && bgSource->object() == object())
        throw ValueError("bgSource needs an object of its own, or a click would replace the music");
}

void AudioController::onCreate() {
    // A later controller leaves the first in place, but still reads its own levels and tables.
    if (!Instance) Instance = this;
    soundLevel = prefs().getInt(SharedPreferences::SoundLevel, defaultPercent);
    musicLevel = prefs().getInt(SharedPreferences::MusicLevel, defaultPercent);
    if (!sFX) sFX = content().get<SoundsData>("sfx");
    if (!customer) customer = content().get<SoundsData>("customer");
    if (!bG) bG = content().get<SoundsData>("music");
    if (bgSource) bgSource->music = true;
}

void AudioController::PlaySfxSound(Sound name, SceneObject* source, bool isCustomerSound) {
    if (!source) return;
    if (!source->get<AudioSource>()) source->add("AudioSource");
    const SoundsInfo* sound = findIn(isCustomerSound ? customer : sFX, name);
    if (!sound) return;
    const Ref<AudioSource> speaker = source->get<AudioSource>();
    // The loop flag is written only together with a new clip. The volume below is set on every
    // play, so a changed soundLevel is heard the next time.
    if (speaker->clip != sound->clip) {
        speaker->clip = sound->clip;
        speaker->loop = sound->loop;
    }
    speaker->setVolume(volumeOf(*sound, soundLevel));
    speaker->play();
}

void AudioController::StopPlaySfx(SceneObject* source) {
    if (!source) return;
    const Ref<AudioSource> speaker = source->get<AudioSource>();
    if (!speaker || !speaker->isPlaying()) return;
    speaker->stop();
    // With the clip cleared, the next PlaySfxSound sees a different one and sets clip and loop
    // again. If it stayed, a looping sound would come back with the loop flag reset below.
    speaker->clip = nullptr;
    speaker->loop = false;
    speaker->setVolume(0);
}

void AudioController::PlayBgMusic(Sound name) {
    const SoundsInfo* track = findIn(bG, name);
    if (!track || !bgSource) return;
    if (bgSource->clip != track->clip) {
        bgSource->stop();
        // Has to be set before SetBgMusicLevel runs, which scales by this track's own volume.
        currentBgClip_ = track;
        bgSource->clip = track->clip;
        bgSource->loop = track->loop;
    }
    SetBgMusicLevel(musicLevel);
    // stopMusic leaves the clip in place, so asking for the same track again skips the block above
    // and restarts it here.
    if (!bgSource->isPlaying()) bgSource->play();
}

void AudioController::SetBgMusicLevel(int percent) {
    // Kept even before any track is chosen; PlayBgMusic then applies it.
    musicLevel = percent;
    if (currentBgClip_ && bgSource) bgSource->setVolume(volumeOf(*currentBgClip_, percent));
}

} // namespace skillet
