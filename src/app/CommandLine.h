/// The screen size as the game and its tools take it on the command line.
#pragma once

#include "platform/Geometry.h"

#include <string_view>

namespace skillet {

constexpr Vec2 defaultScreenSize{1334, 750};

/// "1334x750". Throws `std::invalid_argument` for anything else, or for an unusable size.
Vec2 parseScreenSize(std::string_view text);

} // namespace skillet
