/// The date header of an HTTP answer.
#pragma once

#include "platform/DateTime.h"

namespace skillet {

/// Reads "Sun, 06 Nov 1994 08:49:37 GMT" as a moment in universal time.
std::optional<DateTime> parseHttpDate(std::string_view text);

} // namespace skillet
