/*
 * Turns a share of the cooking or burning time into the fill of a ring, and hides that ring's
 * holder once the share reaches 1.
 */
#include "stations/main/StoveTimer.h"

#include "engine/draw/Image.h"

namespace skillet {
namespace {

constexpr float warningShare = 0.5f;

} // namespace

void StoveTimer::describe(Fields& fields) {
    REQUIRED(GreenImage);
    REQUIRED(RedImage);
    REQUIRED(GreenBG);
    REQUIRED(RedBG);
    REQUIRED(RedImageBG);
}

void StoveTimer::showCooking(float share) {
    GreenImage->setFillAmount(share);
    GreenBG->setActive(share < 1);
}

void StoveTimer::showBurning(float share, bool mayWarn) {
    RedImage->setFillAmount(share);
    RedBG->setActive(share < 1);
    // Both ends are strict: 0.5 shows no warning yet, 0.6 does, and 1 clears it.
    RedImageBG->setActive(mayWarn && share > warningShare && share < 1);
}

} // namespace skillet
