/// Reading the pieces of a downloaded file.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace skillet {

inline std::string_view withoutBlanksAround(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// Nothing unless the whole text is one decimal number that fits the type.
template <class Number> std::optional<Number> decimalIn(std::string_view text) {
    text = withoutBlanksAround(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return number;
}

} // namespace skillet
