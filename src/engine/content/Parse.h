/// Values as content writes them. Every parser throws `ValueError` on a text that it cannot read.
///
/// An enumeration becomes readable through a function beside it that lists its names in order:
///
///     std::span<const std::string_view> enumNames(Mood);
#pragma once

#include "engine/content/ContentError.h"
#include "platform/Geometry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skillet {

std::string_view trim(std::string_view text);
/// The trimmed pieces between separators; none for a blank text.
std::vector<std::string_view> splitList(std::string_view text, char separator = ',');
/// The pieces between runs of white space.
std::vector<std::string_view> splitWords(std::string_view text);

void parseInto(std::string_view text, bool& value);
void parseInto(std::string_view text, int& value);
void parseInto(std::string_view text, float& value);
void parseInto(std::string_view text, std::string& value);
/// "x y", or one number for both.
void parseInto(std::string_view text, Vec2& value);
/// "#rrggbb" or "#rrggbbaa".
void parseInto(std::string_view text, Color& value);

int indexOfName(std::string_view text, std::span<const std::string_view> names);

template <class Enum>
requires std::is_enum_v<Enum>
void parseInto(std::string_view text, Enum& value) {
    value = static_cast<Enum>(indexOfName(text, enumNames(value)));
}

template <class Enum> std::string_view nameOf(Enum value) {
    return enumNames(value)[static_cast<std::size_t>(value)];
}

/// Separated by commas.
template <class T> void parseInto(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : splitList(text)) {
        T value{};
        parseInto(item, value);
        values.push_back(std::move(value));
    }
}

template <class T> T parse(std::string_view text) {
    T value{};
    parseInto(text, value);
    return value;
}

} // namespace skillet
