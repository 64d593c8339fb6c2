/*
 * Rewrites the six words of an HTTP date as a numeric date and leaves the check of its figures to
 * `DateTime::parse`; a wrong word count, zone or month gives none.
 */
#include "core/HttpDate.h"

#include "engine/content/Parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace skillet {

std::optional<DateTime> parseHttpDate(std::string_view text) {
    static constexpr std::array<std::string_view, 12> months{
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    enum Word { Weekday, Day, Month, Year, Clock, Zone, Count };

    const auto words = splitWords(text);
    if (words.size() != Count || words[Zone] != "GMT") return std::nullopt;
    const auto* month = std::ranges::find(months, words[Month]);
    if (month == months.end()) return std::nullopt;
    // `Nov` is at place 10, so it becomes 11, and the result reads "1994-11-06 08:49:37".
    const auto read = DateTime::parse(fmt::format(
        "{}-{:02}-{:0>2} {}", words[Year], month - months.begin() + 1, words[Day], words[Clock]));
    return read ? std::optional(read->withOffset(0)) : std::nullopt;
}

} // namespace skillet
