/*
 * Reads the values that content writes as text. Numbers go through readNumber, and the parsers for
 * vectors and colors build on the smaller functions. The split functions return views into the
 * text they are given, so that text must outlive the pieces.
 */
#include "engine/content/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace skillet {
namespace {

constexpr std::string_view whiteSpace = " \t\r\n";

template <class Number, class... Base>
bool readNumber(std::string_view text, Number& value, Base... base) {
    const char* end = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars is given the end.
    const auto result = std::from_chars(text.data(), end, value, base...);
    // The whole text must be used up, so "12px" fails, as does a number too large for its type.
    return result.ec == std::errc{} && result.ptr == end;
}

} // namespace

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(whiteSpace);
    // A blank text has no first character to keep, and substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::vector<std::string_view> splitList(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (trim(text).empty()) return pieces;
    // The <= lets a trailing separator yield an empty last piece: "a," gives "a" and "".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // The text begins with the word just stored, so cutting off its length leaves the rest.
    for (text = trim(text); !text.empty(); text = trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(whiteSpace)));
    }
    return words;
}

void parseInto(std::string_view text, bool& value) {
    if (text != "true" && text != "false") throw ValueError("expected true or false");
    value = text == "true";
}

void parseInto(std::string_view text, int& value) {
    if (!readNumber(text, value)) throw ValueError("expected a whole number");
}

void parseInto(std::string_view text, float& value) {
    // from_chars also accepts "inf" and "nan".
    if (!readNumber(text, value) || !std::isfinite(value)) throw ValueError("expected a number");
}

void parseInto(std::string_view text, std::string& value) {
    value = text;
}

void parseInto(std::string_view text, Vec2& value) {
    const auto words = splitWords(text);
    if (words.empty() || words.size() > 2) throw ValueError("expected one or two numbers");
    // With one word, front and back are the same: "3" gives (3, 3).
    value = {parse<float>(words.front()), parse<float>(words.back())};
}

void parseInto(std::string_view text, Color& value) {
    constexpr int hexadecimal = 16;
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    const bool shaped =
        text.starts_with('#') && (hasAlpha || text.size() == std::string_view("#rrggbb").size());
    unsigned bits = 0;
    if (!shaped || !readNumber(text.substr(1), bits, hexadecimal))
        throw ValueError("expected #rrggbb or #rrggbbaa");
    // Without alpha the color is made opaque: "#ff8000" becomes 0xff8000ff, whose channels are 1,
    // 128/255, 0 and 1.
    if (!hasAlpha) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xff) / 0xff;
    };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

// The match is exact, and parseInto casts the index to the enumeration, so the names must stand in
// the order of its values, counted from zero.
int indexOfName(std::string_view text, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, text);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string message = "expected one of";
    for (const std::string_view name : names) message.append(" ").append(name);
    throw ValueError(message);
}

} // namespace skillet
