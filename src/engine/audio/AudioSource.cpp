#include "engine/audio/AudioSource.h"

#include "engine/content/Fields.h"

#include <cstring>
#include <limits>

namespace skillet {
namespace {

/// The little-endian number that lies `offset` bytes after a marker; 0 when it is not there.
template <class Number>
Number numberAfter(const std::string& bytes, std::size_t marker, std::size_t offset) {
    Number value = 0;
    if (marker != std::string::npos && marker + offset + sizeof value <= bytes.size()) {
        std::memcpy(&value, bytes.data() + marker + offset, sizeof value);
    }
    return value;
}

} // namespace

AudioClip AudioClip::load(Content& content, const std::string& path) {
    constexpr std::size_t rateInVorbisHeader = 12;
    constexpr std::size_t sampleCountInPage = 6;
    const std::string file = "audio/" + path + ".ogg";
    const std::string bytes = content.readFile(file);
    const auto rate = numberAfter<std::uint32_t>(bytes, bytes.find("\1vorbis"), rateInVorbisHeader);
    const auto samples = numberAfter<std::int64_t>(bytes, bytes.rfind("OggS"), sampleCountInPage);
    if (rate == 0 || samples <= 0) throw ValueError(content.pathOf(file) + " is not Ogg Vorbis");
    return {content.pathOf(file), static_cast<float>(samples) / static_cast<float>(rate)};
}

void AudioSource::describe(Fields& fields) {
    FIELD(clip);
    FIELD(loop);
    FIELD(music);
    fields.field("volume", volume_, false);
    OPERATION(play);
    OPERATION(stop);
}

void AudioSource::play() {
    if (!clip || !isRunning()) return;
    stop();
    voice_ = platform().audio.play({clip->file, volume_, loop, music});
    started_ = true;
    endsAt_ = loop ? std::numeric_limits<float>::max() : Time::realNow() + clip->seconds;
}

void AudioSource::stop() {
    if (std::exchange(started_, false)) platform().audio.stop(voice_);
}

bool AudioSource::isPlaying() const {
    return started_ && Time::realNow() < endsAt_;
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    if (isPlaying()) platform().audio.setVolume(voice_, volume);
}

void AudioSource::onDisable() {
    if (music || endsAt_ == std::numeric_limits<float>::max()) stop();
}

} // namespace skillet
