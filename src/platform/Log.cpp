#include "platform/Log.h"

#include <atomic>
#include <cstdint>

namespace skillet {
namespace {

std::atomic<LogSink*> currentSink = nullptr;

/// The length of the UTF-8 sequence that starts the text and its character, or 0 when the text
/// does not start with a whole one of the shortest form.
std::pair<std::size_t, char32_t> characterAtStart(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {1, lead};
    // The lowest second byte of each length keeps out overlong forms and, after 0xed, the halves
    // of surrogate pairs; the highest keeps out what lies beyond U+10FFFF.
    struct Form {
        std::size_t length;
        std::uint8_t lowestSecond, highestSecond;
    };
    Form form{};
    if (lead >= 0xc2 && lead <= 0xdf)
        form = {2, 0x80, 0xbf};
    else if (lead == 0xe0)
        form = {3, 0xa0, 0xbf};
    else if (lead == 0xed)
        form = {3, 0x80, 0x9f};
    else if (lead >= 0xe1 && lead <= 0xef)
        form = {3, 0x80, 0xbf};
    else if (lead == 0xf0)
        form = {4, 0x90, 0xbf};
    else if (lead >= 0xf1 && lead <= 0xf3)
        form = {4, 0x80, 0xbf};
    else if (lead == 0xf4)
        form = {4, 0x80, 0x8f};
    else
        return {0, 0};
    if (text.size() < form.length) return {0, 0};
    if (byte(1) < form.lowestSecond || byte(1) > form.highestSecond) return {0, 0};
    char32_t character = lead & (0x7f >> form.length);
    for (std::size_t at = 1; at < form.length; ++at) {
        if ((byte(at) & 0xc0) != 0x80) return {0, 0};
        character = (character << 6) | (byte(at) & 0x3f);
    }
    return {form.length, character};
}

/// Characters that end a line or steer a terminal where a reader sees them.
bool mustBeEscaped(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character <= 0x9f) || character == 0x2028 ||
           character == 0x2029;
}

std::string escaped(char32_t character) {
    switch (character) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
    }
    const auto number = static_cast<std::uint32_t>(character);
    return character < 0x80 ? fmt::format("\\x{:02x}", number) : fmt::format("\\u{:04x}", number);
}

} // namespace

std::string Log::asOneLine(std::string_view message) {
    std::string line;
    line.reserve(std::min(message.size(), longestLine));
    while (!message.empty()) {
        const auto [length, character] = characterAtStart(message);
        std::string piece;
        if (length == 0) {
            piece = fmt::format("\\x{:02x}", static_cast<std::uint8_t>(message.front()));
        } else if (mustBeEscaped(character)) {
            piece = escaped(character);
        }
        const std::string_view written = piece.empty() ? message.substr(0, length) : piece;
        // A cut leaves no half of a character or of an escape.
        if (line.size() + written.size() > longestLine) break;
        line += written;
        message.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return line;
}

void Log::setSink(LogSink* sink) {
    currentSink = sink;
}

void Log::write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (LogSink* sink = currentSink) sink->write(level, asOneLine(fmt::vformat(format, args)));
}

} // namespace skillet
