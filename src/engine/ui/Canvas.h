/// The containers of the interface.
#pragma once

#include "engine/draw/Visual.h"

namespace skillet {

/// Makes its object cover the view, whatever its parent is, in units of one pixel of a 1334 x 750
/// screen. It is painted over the world. While it is disabled, nothing below it is seen or tapped.
class Canvas : public Visual {
public:
    /// Of a canvas that is given no order and inherits no higher one.
    static constexpr int defaultOrder = 1000;

    void affect(Placed& place) const override;

private:
    void onAttach() override;
};

/// Fades a whole branch, or takes it out of play.
class CanvasGroup : public Visual {
public:
    float alpha = 1;
    /// False swallows taps without acting on them.
    bool interactable = true;
    /// False lets taps through to whatever lies below.
    bool blocksTaps = true;

    void affect(Placed& place) const override;
    void describe(Fields& fields) override;
};

/// Cuts everything below its object off at the object's rectangle.
class Clip : public Visual {
public:
    void affect(Placed& place) const override;
};

} // namespace skillet
