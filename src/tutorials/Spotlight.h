/// The overlay of every tip and lesson: a dimming with a hole, a hand and a message. It measures
/// its control every frame, in the interface or in the kitchen, so it fits any screen and keeps up
/// with things that are still moving. Its template says whether taps reach what lies below.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Text;

class Spotlight : public Component {
public:
    /// Shows nothing yet, but takes the taps that it would take while it shines.
    void block();
    /// An empty message shows no box. Without a target all is dimmed and the hand is on the box.
    void shineOn(SceneObject* target, std::string_view message);
    void hide();

    /// What a tap under the hand of the scene's spotlight works; absent while no hand shows.
    static Ref<SceneObject> thingToTap();

    void describe(Fields& fields) override;

    /// Where the message goes, as far as the screen allows; without one, beside the control.
    Ref<SceneObject> messageSpot;
    Ref<SceneObject> hand;

private:
    void onLateUpdate() override;

    void placeHole(const Rect& lit);
    void placeHand(const Rect& lit);
    void placeMessage(const Rect& lit);

    Ref<SceneObject> hole;
    Ref<SceneObject> messageBox;
    Ref<Text> messageText;

    Ref<SceneObject> control;
    std::optional<int> controlsOwnOrder;
};

} // namespace skillet
