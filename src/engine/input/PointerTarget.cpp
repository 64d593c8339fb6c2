/*
 * A tap area hands presses and releases to the running `Tappable` components of its own object,
 * which it looks up afresh on each call.
 */
#include "engine/input/PointerTarget.h"

#include "engine/Runtime.h"
#include "engine/content/Fields.h"

namespace skillet {

void TapArea::describe(Fields& fields) {
    FIELD(size);
    FIELD(offset);
}

std::vector<Component*> TapArea::listeners() const {
    std::vector<Component*> found;
    for (const auto& component : object()->components()) {
        // `Component` and `Tappable` are unrelated types, so only a dynamic cast can tell whether
        // an object is both.
        if (component->isRunning() && dynamic_cast<Tappable*>(component.get()))
            found.push_back(component.get());
    }
    return found;
}

Rect TapArea::solidArea(const Placed& /*place*/) const {
    return listeners().empty() ? Rect{} : Rect::around(offset, size);
}

void TapArea::onPress(Vec2 /*point*/) {
    for (Component* listener : listeners()) {
        // An earlier listener's `onTap` may have disabled this one since the list was made.
        if (listener->isRunning())
            guarded(*listener, [&] { dynamic_cast<Tappable&>(*listener).onTap(); });
    }
}

void TapArea::onRelease(bool /*completed*/) {
    for (Component* listener : listeners()) {
        if (auto* releasable = dynamic_cast<Releasable*>(listener))
            guarded(*listener, [&] { releasable->onTouchEnd(); });
    }
}

} // namespace skillet
