/*
 * Turns the first touch into a gesture and the gesture into rotation. In each update, detect()
 * brings currentSwipeAction up to date and SA copies its direction; the fixed update reads SA,
 * currentSwipe and dragging to steer the object or let it run down. A lock stops the turning one
 * way until a swipe goes the other way. InputController listens for long presses on the same
 * object.
 */
#include "frontend/swipe/SwipeManager.h"

#include "frontend/swipe/InputHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skillet {
namespace {

constexpr float fastestTurnDegrees = 3;

} // namespace

void SwipeManager::describe(Fields& fields) {
    FIELD(minSwipeLength);
    FIELD(longPressDuration);
    REQUIRED(Rotate);
    FIELD(RotaionSpeed);
    FIELD(toZeroTime);
    FIELD(LockRight);
    FIELD(LockLeft);
    FIELD(PopupsToCheck);
}

SwipeDirection SwipeManager::GetSwipeDirection(Vec2 swipe) {
    using enum SwipeDirection;
    struct Sector {
        float belowDegrees;
        SwipeDirection right;
        SwipeDirection left;
    };
    constexpr Sector sectors[] = {
        {67.5f, UpRight, UpLeft}, {112.5f, Right, Left}, {157.5f, DownRight, DownLeft}};

    // The angle is measured from straight up and ignores the side, which the sign of x then
    // decides. A swipe of (30, 10) lies at about 72 degrees and is Right; (-30, 10) is Left.
    const float fromUp = std::atan2(std::abs(swipe.x), swipe.y) * 180 / std::numbers::pi_v<float>;
    for (const Sector& sector : sectors) {
        if (fromUp < sector.belowDegrees) return swipe.x > 0 ? sector.right : sector.left;
    }
    return None;
}

void SwipeManager::onUpdate() {
    const std::vector<Touch> touches = InputHelper::GetTouches();
    if (!touches.empty()) detect(touches.front());
    SA = currentSwipeAction.direction;
}

void SwipeManager::detect(const Touch& touch) {
    SwipeAction& gesture = currentSwipeAction;
    switch (touch.phase) {
    case TouchPhase::Began:
        dragging = true;
        gesture = {gesture.direction, gesture.rawDirection, touch.position,
                   touch.position,    Time::now(),          Time::now()};
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        follow(touch);
        // Tests the longest distance, so a finger that went out and came back is no long press.
        // The flag lets it fire once per gesture.
        if (!gesture.longPress && gesture.duration > longPressDuration &&
            gesture.longestDistance < minSwipeLength) {
            gesture.direction = SwipeDirection::None;
            gesture.longPress = true;
            raise(onLongPress);
        }
        break;
    case TouchPhase::Ended:
        dragging = false;
        // Updates the distance first, because the test below needs the place where the finger
        // lifted.
        follow(touch);
        if (gesture.distance < minSwipeLength || gesture.longPress)
            gesture.direction = SwipeDirection::None;
        else
            raise(onSwipe);
        break;
    case TouchPhase::Canceled: break;
    }
}

void SwipeManager::follow(const Touch& touch) {
    SwipeAction& gesture = currentSwipeAction;
    gesture.endPosition = touch.position;
    gesture.endTime = Time::now();
    gesture.duration = gesture.endTime - gesture.startTime;
    gesture.rawDirection = currentSwipe = gesture.endPosition - gesture.startPosition;
    gesture.direction = GetSwipeDirection(gesture.rawDirection);
    gesture.distance = glm::length(gesture.rawDirection);
    gesture.longestDistance = std::max(gesture.longestDistance, gesture.distance);
}

void SwipeManager::raise(const Subscribers& subscribers) const {
    for (const auto& subscriber : subscribers) subscriber(currentSwipeAction);
}

void SwipeManager::onFixedUpdate() {
    if (std::ranges::any_of(PopupsToCheck,
                            [](const auto& popup) { return popup && popup->isActive(); }))
        return;
    // A swipe away from a lock releases it, and the exchange makes that happen once, not in every
    // step.
    if (SA == SwipeDirection::Left && std::exchange(LockRight, false)) dragging = true;
    if (SA == SwipeDirection::Right && std::exchange(LockLeft, false)) dragging = true;
    if (dragging)
        steer();
    else
        coast();
}

void SwipeManager::steer() {
    const bool left = SA == SwipeDirection::Left;
    if (!left && SA != SwipeDirection::Right) return;
    if (left ? LockLeft : LockRight) {
        dragging = false;
        return;
    }
    // The bounds keep the sign of the direction: with a RotaionSpeed of 0.01, x = -200 turns by -2
    // and x = -500 is held at -3.
    RotationAmount = std::clamp(currentSwipe.x * RotaionSpeed, left ? -fastestTurnDegrees : 0,
                                left ? 0 : fastestTurnDegrees);
    Rotate->rotation += RotationAmount;
}

void SwipeManager::coast() {
    // Zeroed so that the next touch does not steer by the old swipe before it has moved.
    currentSwipe = Vec2{0};
    if (LockLeft || LockRight) RotationAmount = 0;
    const float slowing = Time::fixedDelta / toZeroTime;
    // Takes off at most what is left, so the turn ends at zero without swinging back: steps of
    // 0.02 lead from 0.05 to 0.03, 0.01 and 0. A negative toZeroTime would reverse the bounds of
    // the clamp.
    RotationAmount -= std::clamp(RotationAmount, -slowing, slowing);
    Rotate->rotation += RotationAmount;
}

void InputController::check() const {
    // onFirstFrame uses the SwipeManager without a test, so it is demanded here.
    if (!object()->get<SwipeManager>()) throw ValueError("its object needs a SwipeManager");
}

void InputController::onFirstFrame() {
    object()->get<SwipeManager>()->onLongPress.emplace_back(HandleLongPress);
}

void InputController::HandleLongPress(SwipeAction /*gesture*/) {
    Log::error("Long");
}

} // namespace skillet
