#include "platform/Log.h"

#include <gtest/gtest.h>

namespace skillet {
namespace {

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
        if (character <= 0x9f || character == 0x2028 || character == 0x2029) return false;
        at += length;
    }
    return true;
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
    for (const auto& [text, shown] : cases) {
        const std::string line = Log::asOneLine("Final: " + text + " warning: forged");
        EXPECT_EQ(line, "Final: " + shown + " warning: forged") << shown;
        EXPECT_TRUE(readsAsOneLine(line)) << shown;
    }
    // A message that ends inside a character is not read past its end, whatever follows it.
    const std::string_view cutShort = std::string_view("cut \xe2\x82\xac").substr(0, 6);
    EXPECT_EQ(Log::asOneLine(cutShort), "cut \\xe2\\x82");
}

TEST(Log, CutsALongMessageBetweenCharactersAndEscapes) {
    // Units of three and six bytes written do not fit the longest line evenly.
    for (const std::string& unit :
         {std::string("\xc3\xa9"), std::string("\n"), std::string(1, '\0'), std::string("\xff"),
          std::string("\xe2\x82\xac"), std::string("\xe2\x80\xa8")}) {
        std::string message;
        while (message.size() < 3 * Log::longestLine) message += unit;
        const std::string line = Log::asOneLine(message);
        EXPECT_LE(line.size(), Log::longestLine);
        EXPECT_GT(line.size(), Log::longestLine - 8);
        EXPECT_TRUE(readsAsOneLine(line));
        const std::string whole = Log::asOneLine(unit);
        EXPECT_EQ(line.size() % whole.size(), 0U);
        EXPECT_EQ(line.substr(line.size() - whole.size()), whole);
    }
}

} // namespace
} // namespace skillet
