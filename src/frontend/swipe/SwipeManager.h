/// Follows the first touch, reports swipes and long presses, and turns an object while the player
/// drags sideways. After a drag the object coasts to rest.
#pragma once

#include "engine/Engine.h"
#include "engine/input/Touches.h"

namespace skillet {

enum class SwipeDirection { None, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

/// One gesture. Positions and distances are screen pixels, times scaled seconds.
struct SwipeAction {
    SwipeDirection direction = SwipeDirection::None;
    Vec2 rawDirection{0};
    Vec2 startPosition{0};
    Vec2 endPosition{0};
    float startTime = 0;
    float endTime = 0;
    float duration = 0;
    bool longPress = false;
    float distance = 0;
    float longestDistance = 0;
};

class SwipeManager : public Component {
public:
    using Subscribers = std::vector<std::function<void(SwipeAction)>>;

    static inline Ref<SwipeManager>& instance = perRun<Ref<SwipeManager>>();

    Subscribers onSwipe;
    Subscribers onLongPress;

    /// Never `Up` or `Down`: straight up counts as `UpLeft`, and straight down as `None`.
    static SwipeDirection GetSwipeDirection(Vec2 swipe);

    void describe(Fields& fields) override;

private:
    void onCreate() override { instance = this; }
    void onUpdate() override;
    void onFixedUpdate() override;

    void detect(const Touch& touch);
    void follow(const Touch& touch);
    void raise(const Subscribers& subscribers) const;
    void steer();
    void coast();

    float minSwipeLength = 100;
    float longPressDuration = 0.5f;
    Ref<SceneObject> Rotate;
    float RotaionSpeed = 0; ///< degrees per step for each pixel of the drag
    float toZeroTime = 1;   ///< seconds in which the coasting slows by one degree per step
    // End stops. A drag the other way releases each.
    bool LockRight = false;
    bool LockLeft = false;
    /// While one of these is shown, nothing turns.
    std::vector<Ref<SceneObject>> PopupsToCheck;

    SwipeAction currentSwipeAction;
    Vec2 currentSwipe{0};
    SwipeDirection SA = SwipeDirection::None;
    bool dragging = false;
    float RotationAmount = 0; ///< degrees in the last step
};

/// Listens to the gestures of the `SwipeManager` on its object.
class InputController : public Component {
public:
    void check() const override;

private:
    void onFirstFrame() override;
    static void HandleLongPress(SwipeAction gesture);
};

} // namespace skillet
