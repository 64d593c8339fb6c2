/// A value from 0 to 1 that follows the finger across its object's width.
#pragma once

#include "engine/content/Action.h"
#include "engine/draw/Image.h"
#include "engine/input/PointerTarget.h"

namespace skillet {

class Slider : public PointerTarget {
public:
    Action onValueChanged;
    Ref<Image> fillImage;
    /// A child, which is anchored at the value.
    Ref<SceneObject> handle;

    float value() const { return value_; }
    /// Does not run `onValueChanged`.
    void setValue(float value);

    bool keepsDrags() const override { return true; }
    void onPress(Vec2 point) override { onDrag(point); }
    void onDrag(Vec2 point) override;
    void describe(Fields& fields) override;

private:
    void onEnable() override { setValue(value_); }

    float value_ = 0;
};

} // namespace skillet
