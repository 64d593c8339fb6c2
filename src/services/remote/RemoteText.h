/// Numbers in a text that may hold anything, such as a downloaded file or a saved entry.
#pragma once

#include "engine/content/Parse.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace skillet {

/// Nothing unless the whole text is one decimal number that fits the type.
template <class Number> std::optional<Number> decimalIn(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return number;
}

} // namespace skillet
