/*
 * Splits a number of seconds into hours, minutes and seconds and formats it from the largest unit
 * that is not zero.
 */
#include "frontend/widgets/Countdown.h"

#include <fmt/core.h>

namespace skillet {

std::string countdownText(std::int64_t secondsLeft) {
    constexpr int sixty = 60;
    const std::int64_t seconds = secondsLeft % sixty;
    const std::int64_t minutes = secondsLeft / sixty % sixty;
    // Hours do not wrap into days: 90061 seconds give "25:01:01".
    const std::int64_t hours = secondsLeft / sixty / sixty;
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (minutes > 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{:02}", seconds);
}

} // namespace skillet
