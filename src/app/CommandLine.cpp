/*
 * Turns text such as 1334x750 into a size, and sends a wrong number of sides, an unreadable number
 * or a side out of range to one shared throw.
 */
#include "app/CommandLine.h"

#include "engine/content/Parse.h"

#include <fmt/core.h>

namespace skillet {

Vec2 parseScreenSize(std::string_view text) {
    constexpr int shortestSide = 240;
    constexpr int longestSide = 8192;
    try {
        const auto sides = splitList(text, 'x');
        if (sides.size() == 2) {
            const Vec2 size{parse<int>(sides[0]), parse<int>(sides[1])};
            // Clamping moves a side that is out of range, so 200x750 becomes 240x750, no longer
            // equals the input and is refused.
            if (size == glm::clamp(size, Vec2{shortestSide}, Vec2{longestSide})) return size;
        }
    } catch (const ValueError&) { // NOLINT(bugprone-empty-catch)
        // Reported below, with the form that is expected.
    }
    throw std::invalid_argument(fmt::format("--size {}: expected WxH, each from {} to {}", text,
                                            shortestSide, longestSide));
}

} // namespace skillet
