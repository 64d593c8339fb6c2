/*
 * Works out which world rectangle appears in which pixel rectangle. Both have the same
 * proportions, so a single zoom serves both axes.
 */
#include "engine/draw/Camera.h"

#include "engine/Runtime.h"
#include "engine/content/Fields.h"

#include <algorithm>

namespace skillet {
namespace {

constexpr float narrowestScreen = 4.f / 3;
constexpr float widestScreen = 2.235f;
constexpr float leastShareOfWidth = 0.92f;
constexpr Vec2 designCanvas{1334, 750};

} // namespace

Transform View::toScreen() const {
    const float zoom = pixels.size().y / world.size().y;
    // World y points up and screen y down.
    const Vec2 flipped{zoom, -zoom};
    return Transform::of(pixels.centre() - world.centre() * flipped, 0, flipped);
}

float View::canvasUnit() const {
    const Vec2 units = world.size() / designCanvas;
    // The smaller ratio keeps both sides at or above the design size: a 20 x 10 world gives a
    // canvas of 1500 x 750.
    return std::min(units.x, units.y);
}

View Camera::currentView() {
    if (const Camera* camera = runtime().camera)
        return camera->viewFrom(camera->object()->position);
    static const Camera standIn;
    return standIn.viewFrom(Vec2{0});
}

View Camera::viewFrom(Vec2 centre) const {
    // At least one pixel each way, so that the division below is defined.
    const Vec2 screen = glm::max(Screen::size(), Vec2{1});
    const float shape = std::clamp(screen.x / screen.y, narrowestScreen, widestScreen);
    const float heightInPixels = std::min(screen.y, screen.x / shape);
    const float halfHeight = orthographicSize * std::max(1.f, aspect * leastShareOfWidth / shape);
    // Raising the centre by the added half height keeps the bottom edge in place. With the default
    // fields at 4:3, the half height grows from 5.05 to about 6.2 and the centre rises by about
    // 1.15.
    centre.y += halfHeight - orthographicSize;
    const Vec2 proportions{shape, 1};
    return {Rect::around(centre, 2 * halfHeight * proportions),
            Rect::around(screen / 2.f, heightInPixels * proportions)};
}

void Camera::describe(Fields& fields) {
    FIELD(orthographicSize);
    FIELD(aspect);
}

void Camera::onEnable() {
    runtime().camera = this;
}

} // namespace skillet
