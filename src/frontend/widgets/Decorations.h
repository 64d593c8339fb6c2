/// Small motions that content puts on single objects. None of them touches the game's state.
#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace skillet {

/// Turns its object steadily, like the rays behind a prize.
class RaysAnimation : public Component {
public:
    float RotateSpeed = 20; ///< degrees per second
    bool isAntiClockWise = false;

    void describe(Fields& fields) override;

private:
    void onUpdate() override;
};

/// Turns its object by a fixed angle every frame, also while the game is paused.
class FrameRotator : public Component {
public:
    // Degrees per frame.
    static constexpr float RotateSample = 1;
    static constexpr float FlareRotator = 0.1f;

    explicit FrameRotator(float degrees) : degreesPerFrame(degrees) {}

private:
    void onUpdate() override;

    float degreesPerFrame;
};

/// Keeps its object upright under a turning parent.
class LinentRotate : public Component {
    void onUpdate() override;
};

/// Draws its object's picture in eight frames, like a stroke of chalk.
class ChalkFiller : public Component {
public:
    void check() const override;

private:
    void onEnable() override { start(fill()); }

    Routine fill();
};

/// Makes a button beat between its own size and a slightly smaller one.
class BuyButtonAnimate : public Component {
    void onEnable() override;
    void onDisable() override;

    Routine beat();

    Vec2 restScale{1};
    RoutineHandle beating;
};

/// Makes another object hop on request.
class BleBleBle : public Component {
public:
    Ref<SceneObject> bleh;

    void Bleh();
    void describe(Fields& fields) override;
};

/// Flies its object through points of the world on request, and puts it back when it is hidden.
class ParticlePath : public Component {
public:
    std::vector<Vec2> waypoints;
    float duration = 1; ///< seconds
    PathType pathType = PathType::Linear;

    void MoveNow();
    void describe(Fields& fields) override;

private:
    void onEnable() override { home = object()->position; }
    void onDisable() override;

    Vec2 home{0};
};

/// Lets code wait for the end of an animation that calls it.
class AnimationEndingEvent : public Component {
public:
    static inline bool& isanimationFinished = perRun(false);

    void OnAnimationFinishedPlaying() { isanimationFinished = true; }
    void describe(Fields& fields) override { OPERATION(OnAnimationFinishedPlaying); }

private:
    void onCreate() override { isanimationFinished = false; }
};

/// Moves a text and its holder onto two markers each time it is shown.
// NOLINTNEXTLINE(readability-identifier-naming): the scenes know the component by this name.
class juggadGenuine : public Component {
public:
    Ref<SceneObject> TargetText;
    Ref<SceneObject> TargetTextTarget;
    Ref<SceneObject> Holder;
    Ref<SceneObject> HolderTarget;

    void describe(Fields& fields) override;

private:
    void onEnable() override;
};

} // namespace skillet
