/// Plays one clip at a time for its object: a new play replaces the old one.
///
/// Disabling the source or hiding its object ends a loop or music at once. A single effect rings
/// out, so that a button which closes its own popup is still heard.
#pragma once

#include "engine/scene/Component.h"
#include "platform/Audio.h"

namespace skillet {

class Content;

/// audio/PATH.ogg.
struct AudioClip {
    std::string file;
    float seconds = 0;

    static AudioClip load(Content& content, const std::string& path);
};

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool music = false;

    /// From the start. Nothing happens without a clip or while the source is not running.
    void play();
    void stop();
    /// Goes by the clip's length and real time, so it is the same with and without a sound card.
    bool isPlaying() const;
    float volume() const { return volume_; }
    void setVolume(float volume);

    void describe(Fields& fields) override;

private:
    void onDisable() override;

    float volume_ = 1;
    bool started_ = false;
    float endsAt_ = 0;
    Audio::Voice voice_ = Audio::noVoice;
};

} // namespace skillet
