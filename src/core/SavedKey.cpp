/*
 * Forms the keys of families, checking each index before any text is returned; a key points at its
 * family's rule, so the family must outlive it.
 */
#include "core/SavedKey.h"

#include <fmt/core.h>

#include <stdexcept>

namespace skillet {

void KeyFamily::checkRange(int index, int first, int last, std::string_view family) {
    if (index < first || index > last) {
        throw std::out_of_range(
            fmt::format("{} has no key numbered {}, only {} to {}", family, index, first, last));
    }
}

FormedKey NumberedKeys::at(int number) const {
    checkRange(number, first_, last_, prefix_);
    return {fmt::format("{}{}{}", prefix_, number, suffix_), rule()};
}

FormedKey GridKeys::at(int first, int second) const {
    checkRange(first, first_, last_, prefix_);
    // The first number is checked before this, so `secondLast_` is asked only about rows that
    // exist.
    checkRange(second, secondFirst_, secondLast_(first),
               fmt::format("{}{}{}", prefix_, first, middle_));
    return {fmt::format("{}{}{}{}{}", prefix_, first, middle_, second, suffix_), rule()};
}

FormedKey ItemKeys::at(ItemCode code, int position) const {
    const auto codes = enumNames(ItemCode{});
    const auto index = static_cast<std::size_t>(code);
    // A negative code has become a huge index by the cast, so this one comparison refuses it too.
    if (index >= codes.size()) throw std::out_of_range(fmt::format("{} has no such item", prefix_));
    checkRange(position, 0, positions_ - 1, fmt::format("{}{}", prefix_, codes[index]));
    return {fmt::format("{}{}{}", prefix_, codes[index], position), rule()};
}

} // namespace skillet
