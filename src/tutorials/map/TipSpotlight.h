/// The overlay of a tip: a dimming with a hole, a hand and a message. It measures its control every
/// frame, so it fits any screen and keeps up with popups that are still moving. While it is active
/// nothing below it can be tapped.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Text;

class TipSpotlight : public Component {
public:
    /// Takes all taps, but shows nothing yet.
    void block();
    /// An empty message shows no box.
    void shineOn(SceneObject* target, std::string_view message);
    void hide();

    void describe(Fields& fields) override;

private:
    void onLateUpdate() override;

    void placeHole(const Rect& lit);
    void placeHand(const Rect& lit);
    void placeMessage(const Rect& lit);

    Ref<SceneObject> hole;
    Ref<SceneObject> hand;
    Ref<SceneObject> messageBox;
    Ref<Text> messageText;

    Ref<SceneObject> control;
    std::optional<int> controlsOwnOrder;
};

} // namespace skillet
