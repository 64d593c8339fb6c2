/// A table of sounds: the resource data/sounds/NAME.xml.
#pragma once

#include "core/audio/SoundsNames.h"

#include <string>
#include <vector>

namespace skillet {

class Content;
struct AudioClip;

struct SoundsInfo {
    Sound sName = Sound::MainMenu;
    const AudioClip* clip = nullptr;
    bool loop = false;
    float voulme = 1;
};

struct SoundsData {
    std::vector<SoundsInfo> AllSounds;

    /// The first entry of that name, or null.
    const SoundsInfo* find(Sound name) const;

    static SoundsData load(Content& content, const std::string& name);
};

} // namespace skillet
