/// Plays keyframe states on its object and the objects below it. Each time it is enabled it begins
/// again with the start state. What a state has changed goes back to rest when the state is left.
#pragma once

#include "engine/animation/AnimationSet.h"
#include "engine/scene/Component.h"

namespace skillet {

class CanvasGroup;
class Graphic;

class Animator : public Component {
public:
    const AnimationSet* animations = nullptr;
    /// Overrides the start state of the set.
    std::string startState;
    float speed = 1;
    bool realTime = false;

    /// Nothing changes when that state is already the current one. An unknown state is a fault.
    void play(std::string_view state);
    /// Plays the state from its beginning in any case.
    void restart(std::string_view state);
    void setTrigger(std::string_view trigger);
    /// Empty when nothing plays.
    std::string_view currentState() const;

    /// For a component's `check`: throws `ValueError` unless each name is a state or a trigger.
    void require(std::initializer_list<std::string_view> names) const;

    void describe(Fields& fields) override;
    void check() const override;

private:
    /// A track of the current state with what it drives, and the value that had before.
    struct Channel {
        const AnimationTrack* track;
        Ref<SceneObject> object;
        Ref<Graphic> graphic;
        Ref<CanvasGroup> group;
        AnimationTrack::Key rest;
    };

    void onEnable() override;
    void onAnimate() override;

    const AnimationState* findTriggered(std::string_view trigger) const;
    Channel bind(const AnimationTrack& track) const;
    void enter(const AnimationState* state);
    void pose();
    /// False when an event changed the state or stopped the animator.
    bool fireEvents(float upTo);
    static void write(const Channel& channel, const AnimationTrack::Key& key);

    const AnimationState* state_ = nullptr;
    std::vector<Channel> channels_;
    float time_ = 0;
    float eventsFiredUpTo_ = -1;
    int entries_ = 0;
    bool finished_ = false;
    /// A state asked for while not running, which then stands in for the start state.
    const AnimationState* requested_ = nullptr;
};

} // namespace skillet
