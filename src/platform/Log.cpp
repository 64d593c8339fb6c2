#include "platform/Log.h"

#include <algorithm>
#include <array>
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

/// Characters that end a line, steer a terminal, turn the order in which the rest reads, or hide
/// where a reader sees them: the controls of C0 and C1, the line and paragraph separators, the
/// marks and embeddings that set the direction of text, and the format characters of no width.
bool mustBeEscaped(char32_t character) {
    struct Range {
        char32_t first, last;
    };
    static constexpr std::array<Range, 13> escapedRanges{{
        {0x00, 0x1f},     // C0 controls
        {0x7f, 0x9f},     // delete and C1 controls
        {0xad, 0xad},     // soft hyphen
        {0x61c, 0x61c},   // Arabic letter mark
        {0x180e, 0x180e}, // Mongolian vowel separator
        {0x200b,
         0x200f}, // zero-width space, non-joiner and joiner, left-to-right and right-to-left
        {0x2028, 0x202e},   // line and paragraph separators, embeddings and overrides
        {0x2060, 0x2064},   // word joiner and invisible operators
        {0x2066, 0x206f},   // isolates, and the deprecated format characters
        {0xfeff, 0xfeff},   // zero-width no-break space
        {0xfff9, 0xfffb},   // interlinear annotation
        {0xfffe, 0xffff},   // not characters
        {0xe0000, 0xe007f}, // tags
    }};
    return std::ranges::any_of(escapedRanges, [character](const Range& range) {
        return character >= range.first && character <= range.last;
    });
}

/// Every escape starts with a backslash, and a backslash of the message is one too, so that each
/// line reads back as exactly one message.
std::string escaped(char32_t character) {
    switch (character) {
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
    }
    const auto number = static_cast<std::uint32_t>(character);
    if (character < 0x80) return fmt::format("\\x{:02x}", number);
    return character <= 0xffff ? fmt::format("\\u{:04x}", number)
                               : fmt::format("\\U{:08x}", number);
}

} // namespace

std::string Log::asOneLine(std::string_view message) {
    std::string line;
    line.reserve(std::min(message.size(), longestLine));
    // Where the line can end with room for the mark of a cut.
    std::size_t lastRoomyEnd = 0;
    while (!message.empty()) {
        const auto [length, character] = characterAtStart(message);
        std::string piece;
        if (length == 0) {
            piece = fmt::format("\\x{:02x}", static_cast<std::uint8_t>(message.front()));
        } else if (character == '\\' || mustBeEscaped(character)) {
            piece = escaped(character);
        }
        const std::string_view written = piece.empty() ? message.substr(0, length) : piece;
        if (line.size() + written.size() > longestLine) {
            // A cut leaves no half of a character or of an escape, and says that it was made.
            line.resize(lastRoomyEnd);
            line += cutMark;
            break;
        }
        line += written;
        if (line.size() + cutMark.size() <= longestLine) lastRoomyEnd = line.size();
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
