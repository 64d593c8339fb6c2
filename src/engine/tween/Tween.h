/// A change of an object over time. Each factory starts one and returns it for setting up:
///
///     Tween::scale(box, Vec2{0}, 0.45f).ease(Ease::InBack).realTime().onComplete(this, [this] {
///     ... });
///
/// Do not keep the reference. A tween takes its start value when its delay is over, runs on while
/// its target is hidden and dies with it. Of two on one property, the later wins.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace skillet {

enum class PathType { Linear, CatmullRom };
std::span<const std::string_view> enumNames(PathType);

class Tween {
public:
    static Tween& move(SceneObject* target, Vec2 worldPosition, float seconds);
    static Tween& scale(SceneObject* target, Vec2 scale, float seconds);
    /// From where the target is through the points, at an even speed.
    static Tween& path(SceneObject* target, std::vector<Vec2> worldPoints, float seconds,
                       PathType type);
    static Tween& localPath(SceneObject* target, std::vector<Vec2> points, float seconds,
                            PathType type);
    /// Calls `apply` with the eased progress from 0 to 1 for as long as `owner` lives.
    static Tween& custom(Component* owner, float seconds, std::function<void(float)> apply);
    /// A wobble that dies down. It is only seen: position and scale keep their values.
    static Tween& punchScale(SceneObject* target, Vec2 strength, float seconds);
    static Tween& punchPosition(SceneObject* target, Vec2 strength, float seconds);

    /// Ends the target's tweens where they are, without their callbacks.
    static void kill(SceneObject* target);

    /// `OutQuad` unless set.
    Tween& ease(Ease curve);
    Tween& delay(float seconds);
    /// The goal of a move or a scale is added to its start value.
    Tween& relative();
    Tween& realTime();
    /// A callback runs only while its owner lives.
    Tween& onComplete(Component* owner, std::function<void()> callback);

private:
    friend class TweenPlayer;

    enum class Kind { WorldPosition, Position, Scale, ScalePunch, PositionPunch, Custom };
    struct Callback {
        Ref<Component> owner;
        std::function<void()> run;

        void operator()() const;
    };

    static Tween& add(SceneObject* target, Kind kind, std::vector<Vec2> points, float seconds);
    static Tween& punch(SceneObject* target, Kind kind, Vec2 strength, float seconds);
    void advance();
    void begin();
    void show(float progress);
    Vec2 pointAt(float share) const;

    Ref<SceneObject> target_;
    Kind kind_ = Kind::Position;
    /// The goals; once begun, the whole way from the start value on.
    std::vector<Vec2> points_;
    PathType pathType_ = PathType::Linear;
    Ref<Component> customOwner_;
    std::function<void(float)> custom_;
    Ease curve_ = Ease::OutQuad;
    float seconds_ = 0;
    float elapsed_ = 0; ///< negative during the delay
    bool relative_ = false;
    bool realTime_ = false;
    bool begun_ = false;
    bool ended_ = false;
    Callback onComplete_;
};

} // namespace skillet
