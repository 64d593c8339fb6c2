/// The base of components that have a part in the picture or stand in the way of a tap.
#pragma once

#include "engine/scene/Component.h"
#include "platform/Display.h"

namespace skillet {

/// An object as the stage found it, with all that it inherits from its ancestors.
struct Placed {
    SceneObject* object = nullptr;
    Rect rect; ///< in its own space
    Transform toScreen;
    Rect clip;
    float restScale = 1;
    float alpha = 1;
    int order = 0;
    bool hidden = false;
    bool grey = false;
    /// False lets taps through to whatever lies below.
    bool takesTaps = true;
    /// False swallows taps without acting on them.
    bool interactable = true;

    /// A command for a shape at this place, faded and clipped like it.
    DrawCommand command(const Rect& area, Color color) const {
        return {PanelShape{}, area, toScreen, restScale, color.withAlpha(color.a * alpha),
                grey,         clip};
    }
};

class Visual : public Component {
public:
    /// Changes how this object and everything below it is shown. Asked of disabled components too.
    virtual void affect(Placed& /*place*/) const {}
    virtual void paint(const Placed& /*place*/, std::vector<DrawCommand>& /*commands*/) const {}
    /// Where, in its object's space, it keeps taps from what lies below; empty for nowhere.
    virtual Rect solidArea(const Placed& /*place*/) const { return {}; }
};

} // namespace skillet
