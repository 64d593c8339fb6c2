/// The standard easing curves.
#pragma once

#include <span>
#include <string_view>

namespace skillet {

enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};
std::span<const std::string_view> enumNames(Ease);

/// Maps progress from 0 to 1 onto the curve, which ends at exactly 1.
float ease(Ease curve, float progress);

} // namespace skillet
