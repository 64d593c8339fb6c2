/// Steps of the program's start, logged as the time on the clock that every process shares, so
/// that whoever started the game can tell how long each step took: "Start phase window: 1234.5 ms".
#pragma once

#include <chrono>
#include <string_view>

namespace skillet {

using StartClock = std::chrono::steady_clock;

void logStartPhase(std::string_view phase, StartClock::time_point at = StartClock::now());

} // namespace skillet
