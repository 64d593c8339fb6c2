/*
 * Keeps a slot's state and sprite in step: present shows a dish and makes it serveable, and
 * vacate, which SideDish calls after a serve, brings back the empty look.
 */
#include "stations/drinks/sides/SideOrderTapHandler.h"

#include "engine/draw/Image.h"

namespace skillet {

void SideOrderTapHandler::describe(Fields& fields) {
    FIELD(emptySide);
}

void SideOrderTapHandler::check() const {
    SideDish::check();
    if (!emptySide && rules.emptySide.empty()) throw ValueError("this slot needs emptySide");
}

void SideOrderTapHandler::onCreate() {
    // A picture named by content wins over the one in the rules; check demands at least one of the
    // two.
    if (!emptySide) emptySide = content().get<Picture>(rules.emptySide);
}

void SideOrderTapHandler::present(const Picture* dish) {
    state = State::Serveable;
    const Ref<Sprite> sprite = object()->get<Sprite>();
    sprite->picture = dish;
    sprite->setEnabled(true);
}

void SideOrderTapHandler::vacate() {
    using Emptied = SideSlotRules::Emptied;
    if (rules.counter) prefs().increment(*rules.counter);
    state = State::Empty;
    const Ref<Sprite> sprite = object()->get<Sprite>();
    sprite->picture = emptySide;
    // present switches the sprite on again for the next dish.
    if (rules.emptied == Emptied::Hidden) sprite->setEnabled(false);
    if (rules.emptied == Emptied::OpaquePicture) sprite->color.a = 1;
}

} // namespace skillet
