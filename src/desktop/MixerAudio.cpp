/*
 * Turns each call into a task for a single worker thread, which opens the mixer and then makes the
 * calls on it. Voices are numbered on the caller's side, so `play` returns a voice before the file
 * has been decoded, and even when nothing will be heard.
 */
#include "desktop/MixerAudio.h"

#include "desktop/Mixer.h"
#include "desktop/WorkerPool.h"
#include "platform/Log.h"

#include <SDL.h>
#include <dlfcn.h>

namespace skillet {
namespace {

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA would fill the terminal with complaints.
void hushAlsa() {
    using Handler = decltype(&ignoreComplaint);
    // Looked up at run time, so the program need not be linked against ALSA; null when the
    // function is not loaded.
    const auto setHandler =
        reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreComplaint);
}

} // namespace

MixerAudio::MixerAudio() {
    hushAlsa();
    // SDL's subsystems must all be started from one thread.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info("Playing without sound: {}", SDL_GetError());
        return;
    }
    worker_ = std::make_unique<WorkerPool>(1);
    worker_->add([this] { mixer_ = Mixer::open(); });
}

MixerAudio::~MixerAudio() {
    if (!worker_) return;
    // The order matters: the tasks use the mixer, so the worker goes first, and the mixer closes
    // its device before SDL's audio ends.
    worker_.reset();
    mixer_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

template <class Call> void MixerAudio::post(Call call) {
    if (!worker_) return;
    worker_->add([this, call] {
        // Checked when the task runs, because the device may still be opening when the call is
        // posted.
        if (mixer_) call(*mixer_);
    });
}

Audio::Voice MixerAudio::play(const Playback& playback) {
    post([voice = ++lastVoice_, playback](Mixer& mixer) { mixer.play(voice, playback); });
    return lastVoice_;
}

void MixerAudio::stop(Voice voice) {
    post([voice](Mixer& mixer) { mixer.stop(voice); });
}

void MixerAudio::setVolume(Voice voice, float volume) {
    post([voice, volume](Mixer& mixer) { mixer.setVolume(voice, volume); });
}

void MixerAudio::setMasterVolume(float volume) {
    post([volume](Mixer& mixer) { mixer.setMasterVolume(volume); });
}

void MixerAudio::setSuspended(bool suspended) {
    post([suspended](Mixer& mixer) { mixer.setSuspended(suspended); });
}

} // namespace skillet
