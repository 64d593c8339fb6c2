// SDL_mixer loads a dozen decoders and synthesisers before the program's first line, which costs
// the start a few milliseconds, and only the sound's own thread needs any of them. The game is
// therefore linked against these stand-ins for the calls that it makes: the first opens the
// library, and each hands its arguments on. Without the library the device cannot be opened, which
// the game takes as having no sound.
#include <SDL_mixer.h>

#include "desktop/OnDemand.h"

namespace {

constinit const skillet::OnDemandLibrary library("libSDL2_mixer-2.0.so.0");

} // namespace

// Each finds its namesake in the library once, the first time that it is called, and gives
// `otherwise` when there is none.
#define SKILLET_MIXER_CALL(result, name, otherwise, parameters, arguments)                         \
    result SDLCALL name parameters {                                                               \
        static auto* const real = library.find<decltype(name)>(#name);                             \
        if (!real) return otherwise;                                                               \
        return real arguments;                                                                     \
    }

extern "C" {

int SDLCALL Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
    static auto* const real = library.find<decltype(Mix_OpenAudio)>("Mix_OpenAudio");
    if (real) return real(frequency, format, channels, chunkSize);
    SDL_SetError("%s cannot be loaded: %s", library.name(), dlerror());
    return -1;
}

Mix_Chunk* SDLCALL Mix_LoadWAV_RW(SDL_RWops* source, int closeSource) {
    static auto* const real = library.find<decltype(Mix_LoadWAV_RW)>("Mix_LoadWAV_RW");
    if (real) return real(source, closeSource);
    if (closeSource) SDL_RWclose(source);
    return nullptr;
}

SKILLET_MIXER_CALL(void, Mix_CloseAudio, void(), (), ())
SKILLET_MIXER_CALL(void, Mix_Quit, void(), (), ())
SKILLET_MIXER_CALL(int, Mix_AllocateChannels, 0, (int count), (count))
SKILLET_MIXER_CALL(Mix_Music*, Mix_LoadMUS, nullptr, (const char* file), (file))
SKILLET_MIXER_CALL(void, Mix_FreeChunk, void(), (Mix_Chunk * chunk), (chunk))
SKILLET_MIXER_CALL(void, Mix_FreeMusic, void(), (Mix_Music * music), (music))
SKILLET_MIXER_CALL(int, Mix_PlayChannel, -1, (int channel, Mix_Chunk* chunk, int loops),
                   (channel, chunk, loops))
SKILLET_MIXER_CALL(int, Mix_PlayMusic, -1, (Mix_Music * music, int loops), (music, loops))
SKILLET_MIXER_CALL(int, Mix_HaltChannel, 0, (int channel), (channel))
SKILLET_MIXER_CALL(int, Mix_GroupAvailable, -1, (int tag), (tag))
SKILLET_MIXER_CALL(int, Mix_Volume, 0, (int channel, int volume), (channel, volume))
SKILLET_MIXER_CALL(int, Mix_VolumeMusic, 0, (int volume), (volume))
SKILLET_MIXER_CALL(void, Mix_Pause, void(), (int channel), (channel))
SKILLET_MIXER_CALL(void, Mix_Resume, void(), (int channel), (channel))
SKILLET_MIXER_CALL(void, Mix_PauseMusic, void(), (), ())
SKILLET_MIXER_CALL(void, Mix_ResumeMusic, void(), (), ())

} // extern "C"
