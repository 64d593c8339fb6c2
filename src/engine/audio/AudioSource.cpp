#include "engine/audio/AudioSource.h"

#include "engine/content/Fields.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <optional>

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

struct Ends {
    std::string head;
    std::string tail;
};

/// What the length of a clip needs: the first page, which holds the stream's header alone, and the
/// last, which holds the number of samples. A page holds at most 65,307 bytes, so the last one
/// begins within the tail. Empty for a file too short to leave anything unread.
std::optional<Ends> endsOf(const std::string& path) {
    constexpr std::streamoff head = 4 << 10;
    constexpr std::streamoff tail = 68 << 10;
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    if (!stream || size <= head + tail) return std::nullopt;
    Ends ends{std::string(head, '\0'), std::string(tail, '\0')};
    stream.seekg(0);
    stream.read(ends.head.data(), head);
    stream.seekg(size - tail);
    stream.read(ends.tail.data(), tail);
    if (!stream) return std::nullopt;
    return ends;
}

} // namespace

AudioClip AudioClip::load(Content& content, const std::string& path) {
    constexpr std::size_t rateInVorbisHeader = 12;
    constexpr std::size_t sampleCountInPage = 6;
    const std::string file = "audio/" + path + ".ogg";
    const auto rateIn = [](const std::string& bytes) {
        return numberAfter<std::uint32_t>(bytes, bytes.find("\1vorbis"), rateInVorbisHeader);
    };
    const auto samplesIn = [](const std::string& bytes) {
        return numberAfter<std::int64_t>(bytes, bytes.rfind("OggS"), sampleCountInPage);
    };
    std::uint32_t rate = 0;
    std::int64_t samples = 0;
    if (const std::optional<Ends> ends = endsOf(content.pathOf(file))) {
        rate = rateIn(ends->head);
        samples = samplesIn(ends->tail);
    }
    // A file that is not laid out as expected is read whole, to be judged as before.
    if (rate == 0 || samples <= 0) {
        const std::string bytes = content.readFile(file);
        rate = rateIn(bytes);
        samples = samplesIn(bytes);
    }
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
