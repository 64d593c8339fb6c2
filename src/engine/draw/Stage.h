/// A snapshot of the scene in painting order. Drawing, taps and inspection all work from it, so
/// what is seen on top is what a tap reaches. Do not keep one across frames.
#pragma once

#include "engine/draw/Visual.h"

namespace skillet {

class Stage {
public:
    static Stage current();
    /// A scene that is still loading, hidden objects included, to tell which pictures it needs.
    static Stage preview(SceneObject& top);

    const std::vector<Placed>& places() const { return places_; }
    DrawList drawList() const;
    /// The topmost object that is solid at a pixel, or null.
    const Placed* pick(Vec2 pixel) const;

    /// The enabled visuals of a place.
    static std::vector<const Visual*> visualsOf(const Placed& place);

private:
    Stage(SceneObject& top, bool withHidden);
    void visit(SceneObject& object, Placed place);

    bool withHidden_;
    Transform canvasToScreen_;
    std::vector<Placed> places_;
};

} // namespace skillet
