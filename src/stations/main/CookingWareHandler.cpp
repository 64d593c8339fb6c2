/*
 * Keeps the reference that marks a stove as taken, and switches its fire and pictures along with
 * it. load lights the stove and clear puts it out. setLidShut sets the same look from the lid, so
 * whichever is called last decides it.
 */
#include "stations/main/CookingWareHandler.h"

#include "engine/draw/Image.h"
#include "stations/main/IngredientsCookHandler.h"

namespace skillet {

void CookingWareHandler::describe(Fields& fields) {
    FIELD(anma);
    FIELD(grillOff);
    FIELD(grillOn);
    FIELD(frameOpen);
    FIELD(frameClose);
    FIELD(xd);
}

bool CookingWareHandler::isCookingWareEmpty() const {
    return !item_;
}

void CookingWareHandler::load(IngredientsCookHandler& item) {
    item_ = &item;
    AnimateStove(true);
}

void CookingWareHandler::clear() {
    item_ = {};
    AnimateStove(false);
}

void CookingWareHandler::AnimateStove(bool animate) {
    Kitchen::show(anma, animate);
    const Ref<Sprite> body = object()->get<Sprite>();
    // A stove without a picture for the new state keeps the one it shows.
    if (const Picture* look = animate ? grillOn : grillOff) body->picture = look;
    if (xd) body->setEnabled(!animate);
}

void CookingWareHandler::setLidShut(bool shut) {
    Kitchen::show(frameClose, shut);
    Kitchen::show(frameOpen, !shut);
    AnimateStove(shut);
}

} // namespace skillet
