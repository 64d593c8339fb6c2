#include "platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>

namespace skillet {
namespace {

/// The characters that turn the order in which text reads, end a line or take no room.
bool isInvisibleOrTurning(char32_t character) {
    constexpr std::array<std::pair<char32_t, char32_t>, 7> ranges{{{0x61c, 0x61c},
                                                                   {0x200b, 0x200f},
                                                                   {0x2028, 0x202e},
                                                                   {0x2060, 0x2069},
                                                                   {0xfeff, 0xfeff},
                                                                   {0xad, 0xad},
                                                                   {0xe0000, 0xe007f}}};
    return std::ranges::any_of(ranges, [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

/// Whether a reader of the line sees it as one line of text: no byte that ends a line or steers a
/// terminal, and nothing but whole UTF-8 characters of their shortest form.
bool readsAsOneLine(std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        const auto lead = static_cast<unsigned char>(line[at]);
        if (lead < 0x20 || lead == 0x7f) return false;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
        if (length == 0 || lead > 0xf4 || at + length > line.size()) return false;
        char32_t character = lead & (0x7f >> length);
        for (std::size_t next = at + 1; next < at + length; ++next) {
            const auto byte = static_cast<unsigned char>(line[next]);
            if ((byte & 0xc0) != 0x80) return false;
            character = (character << 6) | (byte & 0x3f);
        }
        const char32_t shortest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        const bool surrogate = character >= 0xd800 && character <= 0xdfff;
        if (character < shortest || surrogate || character > 0x10ffff) return false;
        if (character <= 0x9f || isInvisibleOrTurning(character)) return false;
        at += length;
    }
    return true;
}

std::string utf8(char32_t character) {
    if (character < 0x80) return {static_cast<char>(character)};
    if (character < 0x800) {
        return {static_cast<char>(0xc0 | character >> 6),
                static_cast<char>(0x80 | (character & 0x3f))};
    }
    if (character < 0x10000) {
        return {static_cast<char>(0xe0 | character >> 12),
                static_cast<char>(0x80 | (character >> 6 & 0x3f)),
                static_cast<char>(0x80 | (character & 0x3f))};
    }
    return {static_cast<char>(0xf0 | character >> 18),
            static_cast<char>(0x80 | (character >> 12 & 0x3f)),
            static_cast<char>(0x80 | (character >> 6 & 0x3f)),
            static_cast<char>(0x80 | (character & 0x3f))};
}

/// What a reader of the log takes for the message: each escape read back, and whether the line
/// says that it was cut. Nothing for a backslash that starts no escape.
std::optional<std::pair<std::string, bool>> readBack(std::string_view line) {
    std::string message;
    const auto number = [&](std::size_t at, std::size_t digits) -> std::optional<std::uint32_t> {
        std::uint32_t value = 0;
        const auto [end, error] =
            std::from_chars(line.data() + at, line.data() + at + digits, value, 16);
        if (at + digits > line.size() || error != std::errc{} || end != line.data() + at + digits)
            return std::nullopt;
        return value;
    };
    for (std::size_t at = 0; at < line.size();) {
        if (line[at] != '\\') {
            message += line[at++];
            continue;
        }
        if (line.substr(at) == "\\cut") return std::pair(message, true);
        const char kind = at + 1 < line.size() ? line[at + 1] : '\0';
        const std::map<char, char> single{{'\\', '\\'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}};
        if (single.contains(kind)) {
            message += single.at(kind);
            at += 2;
            continue;
        }
        const std::size_t digits = kind == 'x' ? 2 : kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
        const auto value = digits ? number(at + 2, digits) : std::nullopt;
        if (!value) return std::nullopt;
        message += kind == 'x' ? std::string(1, static_cast<char>(*value)) : utf8(*value);
        at += 2 + digits;
    }
    return std::pair(message, false);
}

TEST(Log, WritesEveryControlCharacterAndEveryStrayByteAsAVisibleEscape) {
    struct Case {
        std::string text;
        std::string shown;
    };
    std::vector<Case> cases{
        {"\n", "\\n"},
        {"\r", "\\r"},
        {"\t", "\\t"},
        {"\xe2\x80\xa8", "\\u2028"},
        {"\xe2\x80\xa9", "\\u2029"},
        {"\\", "\\\\"},
        {"\\n", "\\\\n"}, // as a server may write it
        {"\\u202e", "\\\\u202e"},
        {"\xd8\x9c", "\\u061c"},
        {"\xc2\xad", "\\u00ad"},
        {"\xf3\xa0\x80\x81", "\\U000e0001"},
        {"\xc0\x8a", "\\xc0\\x8a"},          // an overlong newline
        {"\xe0\x80\x8a", "\\xe0\\x80\\x8a"}, // and in three bytes
        {"\xf0\x80\x80\x8a", "\\xf0\\x80\\x80\\x8a"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"}, // half of a surrogate pair
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"\xe2\x82", "\\xe2\\x82"}, // cut short
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x8d\xb3", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x8d\xb3"}};
    for (int byte = 0; byte <= 0xff; ++byte) {
        if (byte == '\n' || byte == '\r' || byte == '\t' || (byte >= 0x20 && byte < 0x7f)) continue;
        cases.push_back({std::string(1, static_cast<char>(byte)), fmt::format("\\x{:02x}", byte)});
    }
    for (char32_t control = 0x80; control <= 0x9f; ++control) {
        cases.push_back({{static_cast<char>(0xc2), static_cast<char>(control)},
                         fmt::format("\\u{:04x}", static_cast<std::uint32_t>(control))});
    }
    // The marks, embeddings, overrides and isolates of direction, and the characters of no width.
    for (const char32_t control : {0x200bU, 0x200eU, 0x200fU, 0x202aU, 0x202bU, 0x202cU, 0x202dU,
                                   0x202eU, 0x2060U, 0x2066U, 0x2067U, 0x2068U, 0x2069U, 0xfeffU}) {
        cases.push_back(
            {utf8(control), fmt::format("\\u{:04x}", static_cast<std::uint32_t>(control))});
    }
    for (const auto& [text, shown] : cases) {
        const std::string line = Log::asOneLine("Final: " + text + " warning: forged");
        EXPECT_EQ(line, "Final: " + shown + " warning: forged") << shown;
        EXPECT_TRUE(readsAsOneLine(line)) << shown;
        EXPECT_EQ(readBack(line), std::pair("Final: " + text + " warning: forged", false)) << shown;
    }
    // A message that ends inside a character is not read past its end, whatever follows it.
    const std::string_view cutShort = std::string_view("cut \xe2\x82\xac").substr(0, 6);
    EXPECT_EQ(Log::asOneLine(cutShort), "cut \\xe2\\x82");
}

TEST(Log, CutsALongMessageBetweenCharactersAndEscapesAndSaysSo) {
    // Units of three and six bytes written do not fit the longest line evenly.
    for (const std::string& unit :
         {std::string("\xc3\xa9"), std::string("\n"), std::string(1, '\0'), std::string("\xff"),
          std::string("\xe2\x82\xac"), std::string("\xe2\x80\xa8"), std::string("\\")}) {
        std::string message;
        while (message.size() < 3 * Log::longestLine) message += unit;
        const std::string line = Log::asOneLine(message);
        EXPECT_LE(line.size(), Log::longestLine);
        EXPECT_GT(line.size(), Log::longestLine - 8 - Log::cutMark.size());
        EXPECT_TRUE(readsAsOneLine(line));
        ASSERT_TRUE(line.ends_with(Log::cutMark));
        const std::string kept = line.substr(0, line.size() - Log::cutMark.size());
        const std::string whole = Log::asOneLine(unit);
        EXPECT_EQ(kept.size() % whole.size(), 0U);
        EXPECT_EQ(kept.substr(kept.size() - whole.size()), whole);
        const auto read = readBack(line);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->second);
        EXPECT_TRUE(message.starts_with(read->first));
    }
    // Up to the last byte that fits, nothing is cut; a message that ends as the mark does is no
    // cut.
    std::vector<std::string> uncut(3, std::string(Log::longestLine, 'a'));
    uncut[1].resize(Log::longestLine - 1);
    uncut[1].back() = '\\'; // which takes two
    uncut[2] = "the server said \\cut";
    for (const std::string& message : uncut) {
        const std::string line = Log::asOneLine(message);
        EXPECT_TRUE(readBack(line) == std::pair(message, false)) << line.substr(line.size() - 20);
    }
    EXPECT_TRUE(readBack(Log::asOneLine(std::string(Log::longestLine + 1, 'a'))) ==
                std::pair(std::string(Log::longestLine - Log::cutMark.size(), 'a'), true));
}

} // namespace
} // namespace skillet
