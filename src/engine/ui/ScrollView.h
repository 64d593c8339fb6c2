/// A window onto a larger child, `content`, which follows the finger or the wheel, coasts on real
/// time and stops at its edges. Content that is too small to scroll rests at the top left.
#pragma once

#include "engine/input/PointerTarget.h"

namespace skillet {

class ScrollView : public PointerTarget {
public:
    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    /// An optional knob, anchored along its parent at the scroll position.
    Ref<SceneObject> scrollbarHandle;
    /// The knob's share of its parent's length; 0 goes by how much of the content is seen.
    float handleSize = 0;

    /// 0 shows the left or bottom end of the content, 1 its right or top end.
    Vec2 normalizedPosition() const;
    void setHorizontalPosition(float position) { setPosition(0, position); }
    void setVerticalPosition(float position) { setPosition(1, position); }
    /// Brings a descendant of the content as near to the middle as the edges allow.
    void centreOn(const SceneObject& item);
    /// The same for the point halfway between two descendants, so that both are seen.
    void centreBetween(const SceneObject& first, const SceneObject& second);
    void onWheel(Vec2 notches);

    void affect(Placed& place) const override;
    bool keepsDrags() const override { return true; }
    void onPress(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onRelease(bool completed) override;
    void describe(Fields& fields) override;

protected:
    void onLateUpdate() override;

private:
    /// How far the content can move from where it is: back to `min`, on to `max`.
    Rect travel() const;
    Vec2 toLocal(Vec2 worldPoint) const;
    /// The middle of a descendant of the content, in this object's own space.
    Vec2 centreOf(const SceneObject& item) const;
    void bringToMiddle(Vec2 point);
    void arrangeContent();
    void setPosition(int axis, float position);
    void moveBy(Vec2 offset);
    void placeHandle();

    bool held_ = false;
    Vec2 finger_{0};
    Vec2 draggedThisFrame_{0};
    Vec2 velocity_{0};
};

} // namespace skillet
