/*
 * Maps progress from 0 to 1 onto the named easing curves. Each family is written once in its "in"
 * form, and `out` and `inOut` derive the other two by mirroring it; elastic and bounce are written
 * directly in their "out" form.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace skillet {
namespace {

using Curve = float (*)(float);
constexpr float pi = std::numbers::pi_v<float>;

float sine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float quart(float t) {
    return t * t * t * t;
}
// Dips below zero first: t = 0.5 gives about -0.088.
float back(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

// The curve turned by half a circle: `quad` at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float out(Curve in, float t) {
    return 1 - in(1 - t);
}
// Two half-size copies that meet at 0.5: `quad` gives 0.125 at 0.25 and 0.875 at 0.75.
float inOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// Swings around 1 with a period of 0.3 while the swing fades; t = 0.15 gives about 1.35.
float elastic(float t) {
    return 1 - std::exp2(-10 * t) * std::cos(t * 20 * pi / 3);
}

/// A fall and three hops, each half as long as the one before.
float bounce(float t) {
    // The fall takes 1 unit and the hops 1, 0.5 and 0.25, which makes 2.75.
    const float time = t * 2.75f;
    if (time < 1) return quad(time);
    if (time < 2) return quad(time - 1.5f) + 0.75f;
    if (time < 2.5f) return quad(time - 2.25f) + 0.9375f;
    return quad(time - 2.625f) + 0.984375f;
}

} // namespace

// The names stand in the order of the cases in `ease`.
std::span<const std::string_view> enumNames(Ease) {
    static constexpr std::string_view names[] = {
        "Linear",    "Step",    "InSine",    "OutSine",    "InOutSine", "InQuad",   "OutQuad",
        "InOutQuad", "InCubic", "OutCubic",  "InOutCubic", "InQuart",   "OutQuart", "InOutQuart",
        "InBack",    "OutBack", "InOutBack", "OutElastic", "OutBounce"};
    return names;
}

// The ends are exact for every curve, so `Step` jumps to 1 only when t reaches 1. In between, the
// back and elastic curves leave the range from 0 to 1.
float ease(Ease curve, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return out(sine, t);
    case Ease::InOutSine: return inOut(sine, t);
    case Ease::InQuad: return quad(t);
    case Ease::OutQuad: return out(quad, t);
    case Ease::InOutQuad: return inOut(quad, t);
    case Ease::InCubic: return cubic(t);
    case Ease::OutCubic: return out(cubic, t);
    case Ease::InOutCubic: return inOut(cubic, t);
    case Ease::InQuart: return quart(t);
    case Ease::OutQuart: return out(quart, t);
    case Ease::InOutQuart: return inOut(quart, t);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return out(back, t);
    case Ease::InOutBack: return inOut(back, t);
    case Ease::OutElastic: return elastic(t);
    case Ease::OutBounce: return bounce(t);
    }
    return t;
}

} // namespace skillet
