/*
 * Fills a dial by adding each frame's share of the configured seconds, and hides the dial and its
 * outline once it is full.
 */
#include "level/boosters/FillClock.h"

#include "engine/draw/Image.h"

namespace skillet {

void FillClock::describe(Fields& fields) {
    fields.field(rules.imageField, image, true);
    fields.field(rules.outlineField, outline, true);
}

void FillClock::onEnable() {
    image->setFillAmount(0);
}

void FillClock::onUpdate() {
    // Tested before the step, so a dial that has just become full is hidden on the next update.
    // The same call brings back what onDisable hid.
    show(image->fillAmount() < 1);
    image->setFillAmount(image->fillAmount() + Time::delta() / rules.seconds);
}

void FillClock::show(bool shown) {
    if (image) image->object()->setActive(shown);
    if (outline) outline->setActive(shown);
}

} // namespace skillet
