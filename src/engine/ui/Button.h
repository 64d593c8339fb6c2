/// Controls that act when the finger is lifted from their object's rectangle.
#pragma once

#include "engine/content/Action.h"
#include "engine/input/PointerTarget.h"

namespace skillet {

class Button : public PointerTarget {
public:
    Action onClick;
    /// While false, the button swallows taps and is drawn grey.
    bool interactable = true;
    /// False keeps its colours while it is not interactable.
    bool greysOut = true;
    /// How far it dips under the finger; 1 for a button as large as the screen.
    float pressScale = 0.93f;

    void affect(Placed& place) const override;
    bool acceptsPresses() const override { return interactable; }
    void onPress(Vec2 point) override;
    void onRelease(bool completed) override;
    void describe(Fields& fields) override;
    void check() const override;

private:
    virtual void click() { onClick(); }
};

/// A button that flips `isOn` before it acts, and shows `mark` while it is on.
class Toggle : public Button {
public:
    Ref<SceneObject> mark;

    bool isOn() const { return isOn_; }
    /// Does not run `onClick`.
    void setOn(bool on);

    void describe(Fields& fields) override;

private:
    void onEnable() override { setOn(isOn_); }
    void click() override;

    bool isOn_ = false;
};

} // namespace skillet
