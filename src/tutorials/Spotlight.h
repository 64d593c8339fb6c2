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
    /// As a share of the usual dimming.
    void setDimming(float share);
    /// The box is on show and has finished growing in.
    bool isMessageFullSize() const;
    /// Whether taps reach what lies below, as its template says.
    bool letsTapsThrough() const;

    /// What a tap under the hand of the scene's spotlight works; absent while no hand shows.
    static Ref<SceneObject> thingToTap();

    void describe(Fields& fields) override;

    /// Where the message goes, as far as the screen allows; without one, beside the control.
    Ref<SceneObject> messageSpot;
    Ref<SceneObject> hand;
    // These two hold until it is hidden or shines on something else.
    /// The hole widens to take this in too.
    Ref<SceneObject> alsoLit;
    /// The hand is on the box although a control is lit.
    bool pointsAtMessage = false;

private:
    void onLateUpdate() override;

    Rect boundsOf(const SceneObject& thing) const;
    void placeHole(const Rect& lit);
    void placeHand(const Rect& lit);
    void placeHandOnMessage();
    void placeMessage(const Rect& lit);

    Ref<SceneObject> hole;
    Ref<SceneObject> messageBox;
    Ref<Text> messageText;

    Ref<SceneObject> control;
    std::optional<int> controlsOwnOrder;
};

} // namespace skillet
