/// The orthographic camera; the one enabled last is used. It never stretches the picture.
///
/// It frames `orthographicSize` units above and below its object, `aspect` times as wide. A wider
/// screen shows more at the sides. A narrower one crops up to 8 % of the frame's width and then
/// shows more at the top instead. Screens beyond 4:3 and 20:9 get bars.
#pragma once

#include "engine/scene/Component.h"
#include "platform/Geometry.h"

namespace skillet {

/// Which part of the world goes where on the screen.
struct View {
    Rect world;
    Rect pixels;

    Transform toScreen() const;
    /// In interface units: at least 1334 x 750, and more along one side.
    Vec2 canvasSize() const { return world.size() / canvasUnit(); }
    Transform canvasToWorld() const { return Transform::of(world.centre(), 0, Vec2{canvasUnit()}); }

private:
    float canvasUnit() const;
};

class Camera : public Component {
public:
    float orthographicSize = 5.05f;
    float aspect = 1334.f / 750;

    /// That of a phone's camera at the origin while the scene has none.
    static View currentView();

    void describe(Fields& fields) override;

private:
    void onEnable() override;

    View viewFrom(Vec2 centre) const;
};

} // namespace skillet
