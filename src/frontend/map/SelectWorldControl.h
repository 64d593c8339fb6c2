/// A restaurant on the map. A tap opens its level list, or explains the keys while it is closed. A
/// press that turns into a drag of the map opens nothing.
#pragma once

#include "engine/Engine.h"
#include "engine/input/PointerTarget.h"

namespace skillet {

class Animator;
class Image;
class Text;

class SelectWorldControl : public PointerTarget {
public:
    void UnlockIt();
    void EnableNewResIndicator();
    /// Pins it as the place where the player has got to.
    void markAsLatest();
    /// What a tap does, at once.
    void OpenResOnReturn();
    /// The same, after the button has sprung back.
    void openresnow();
    void OpenInfoPopup();

    void onPress(Vec2 point) override;
    void onRelease(bool completed) override;
    void describe(Fields& fields) override;
    void check() const override;

    int restaurantNumber = 0;
    bool isThisUnlocked = false;

private:
    void onCreate() override;

    Ref<Image> thisResImg;
    Ref<Animator> myanim;
    Ref<SceneObject> openLook;
    Ref<SceneObject> closedLook;
    Ref<SceneObject> newResIcon;
    Ref<SceneObject> pin;
    Ref<Text> nameText;
    Ref<Text> keysNeededText;
};

} // namespace skillet
