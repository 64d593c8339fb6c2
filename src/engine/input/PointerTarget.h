/// The base of everything that a finger can work. Points are in the world.
#pragma once

#include "engine/draw/Visual.h"

namespace skillet {

class PointerTarget : public Visual {
public:
    Rect solidArea(const Placed& place) const override { return place.rect; }

    /// False swallows presses without acting on them.
    virtual bool acceptsPresses() const { return true; }
    /// False lets a scroll view around it take over once the finger travels.
    virtual bool keepsDrags() const { return false; }

    virtual void onPress(Vec2 /*point*/) {}
    virtual void onDrag(Vec2 /*point*/) {}
    /// `completed` when the finger was lifted while it could still reach this target.
    virtual void onRelease(bool /*completed*/) {}
};

/// A `Tappable` that also hears the end of a touch that began on it, wherever the finger is by
/// then.
class Releasable : public Tappable {
public:
    virtual void onTouchEnd() = 0;
};

/// Makes an object of the kitchen tappable: a press goes to each of its enabled `Tappable`
/// components. While it has none, taps pass through.
class TapArea : public PointerTarget {
public:
    Vec2 size{1.2f};
    Vec2 offset{0};

    Rect solidArea(const Placed& place) const override;
    void onPress(Vec2 point) override;
    void onRelease(bool completed) override;
    void describe(Fields& fields) override;

private:
    std::vector<Component*> listeners() const;
};

} // namespace skillet
