/// The text of a countdown, without the units that have run out: "01:02:03", "12:05" or "05".
#pragma once

#include <cstdint>
#include <string>

namespace skillet {

std::string countdownText(std::int64_t secondsLeft);

} // namespace skillet
