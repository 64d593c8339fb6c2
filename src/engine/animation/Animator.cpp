/*
 * Plays one state at a time by writing sampled track values to scene objects every frame. Entering
 * a state puts back what the previous one changed, binds each track to its target, remembers the
 * target's value as its rest, and poses at time 0. Each frame then advances the time, poses, fires
 * the events that were passed, and loops, moves on or finishes. Poses and events can run game code
 * that enters another state, so a counter of entries tells the running steps when to stop.
 */
#include "engine/animation/Animator.h"

#include "engine/content/Action.h"
#include "engine/draw/Image.h"
#include "engine/ui/Canvas.h"

#include <fmt/core.h>

#include <algorithm>

namespace skillet {

using Property = AnimationTrack::Property;

void Animator::describe(Fields& fields) {
    REQUIRED(animations);
    FIELD(startState);
    FIELD(speed);
    FIELD(realTime);
    OPERATION(play);
    OPERATION(restart);
    OPERATION(setTrigger);
}

void Animator::check() const {
    if (!startState.empty() && !animations->find(startState))
        throw ValueError("there is no state " + startState);
    // A trial run: the channels and actions are thrown away, and only a failure to bind or resolve
    // matters. This way a wrong path or call shows up here and not in the middle of play.
    for (const AnimationState& state : animations->states) {
        for (const AnimationTrack& track : state.tracks) bind(track);
        for (const auto& event : state.events) {
            event.call.read([this](std::string_view call) { Action::resolve(call, *object()); });
        }
    }
}

void Animator::require(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) {
        if (animations->find(name) || findTriggered(name)) continue;
        throw ValueError(
            fmt::format("the animator on {} lacks the state {}", object()->path(), name));
    }
}

const AnimationState* Animator::findTriggered(std::string_view trigger) const {
    const auto found = std::ranges::find(animations->states, trigger, &AnimationState::trigger);
    return found == animations->states.end() ? nullptr : &*found;
}

std::string_view Animator::currentState() const {
    return state_ ? std::string_view(state_->name) : "";
}

void Animator::play(std::string_view state) {
    // A finished state still counts as the current one, so this does not replay it; restart()
    // does.
    if (!isRunning() || currentState() != state) restart(state);
}

void Animator::restart(std::string_view state) {
    const AnimationState* found = animations->find(state);
    if (!found) throw std::logic_error(fmt::format("there is no animation state {}", state));
    if (isRunning())
        enter(found);
    else
        requested_ = found;
}

void Animator::setTrigger(std::string_view trigger) {
    const AnimationState* state = findTriggered(trigger);
    if (!state) throw std::logic_error(fmt::format("there is no animation trigger {}", trigger));
    // A looping state that is already playing goes on undisturbed, while one that does not loop
    // starts over. While the animator is not running, a known trigger has no effect and is not
    // remembered.
    if (isRunning() && (state != state_ || !state->loop)) enter(state);
}

void Animator::onEnable() {
    const AnimationState* requested = std::exchange(requested_, nullptr);
    // When no state is found, enter() gets null and the animator stays idle.
    enter(requested ? requested
                    : animations->find(startState.empty() ? animations->start : startState));
}

Animator::Channel Animator::bind(const AnimationTrack& track) const {
    const auto fail = [&](std::string_view problem) {
        track.source.fail(
            fmt::format("path=\"{}\": {} below {}", track.path, problem, object()->path()));
    };
    Channel channel{&track, object()->find(track.path)};
    // The code below relies on fail() not returning, since it uses the object right away.
    if (!channel.object) fail("there is no such object");
    const SceneObject& target = *channel.object;
    Vec2& rest = channel.rest.value;
    switch (track.property) {
    case Property::Position:
    case Property::Offset: rest = target.position; break;
    case Property::Scale: rest = target.scale; break;
    case Property::Rotation: rest.x = target.rotation; break;
    case Property::Active: rest.x = target.isActive() ? 1 : 0; break;
    case Property::Alpha:
        // A canvas group takes precedence over a graphic on the same object, here and in write().
        channel.group = target.get<CanvasGroup>();
        channel.graphic = target.get<Graphic>();
        if (!channel.group && !channel.graphic) fail("there is nothing to fade");
        rest.x = channel.group ? channel.group->alpha : channel.graphic->color.a;
        break;
    case Property::Fill:
    case Property::Picture:
        const Ref<Image> image = target.get<Image>();
        if (!image) fail("there is no image");
        channel.graphic = image;
        channel.rest = {0, Vec2{image->fillAmount()}, image->picture};
    }
    return channel;
}

void Animator::write(const Channel& channel, const AnimationTrack::Key& key) {
    // The reference may have become empty since the track was bound.
    if (!channel.object) return;
    SceneObject& target = *channel.object;
    switch (channel.track->property) {
    case Property::Position:
    case Property::Offset: target.position = key.value; break;
    case Property::Scale: target.scale = key.value; break;
    case Property::Rotation: target.rotation = key.value.x; break;
    case Property::Active: target.setActive(key.value.x > 0); break;
    case Property::Alpha:
        (channel.group ? channel.group->alpha : channel.graphic->color.a) = key.value.x;
        break;
    case Property::Fill: static_cast<Image&>(*channel.graphic).setFillAmount(key.value.x); break;
    case Property::Picture: static_cast<Image&>(*channel.graphic).picture = key.picture; break;
    }
}

void Animator::enter(const AnimationState* state) {
    // The old values must go back before the new tracks are bound, because bind() takes whatever
    // it finds as the rest. Otherwise a half-faded object would stay half faded for good.
    for (const Channel& channel : std::exchange(channels_, {})) write(channel, channel.rest);
    state_ = state;
    time_ = 0;
    // Below zero, so that an event at time 0 still fires on the first frame.
    eventsFiredUpTo_ = -1;
    finished_ = false;
    // Comparing states would miss a restart of the same one; the counter does not.
    ++entries_;
    if (!state) return;
    for (const AnimationTrack& track : state->tracks) channels_.push_back(bind(track));
    pose();
}

void Animator::pose() {
    // By index and by value: showing an object runs game code, which may enter another state.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const Channel channel = channels_[i];
        AnimationTrack::Key key = channel.track->sample(time_);
        // Offset and scale are relative to the rest: at a rest scale of 2, a key of 1.2 gives 2.4.
        // Other properties replace the rest value.
        if (channel.track->property == Property::Offset) key.value += channel.rest.value;
        if (channel.track->property == Property::Scale) key.value *= channel.rest.value;
        write(channel, key);
    }
}

bool Animator::fireEvents(float upTo) {
    const float from = std::exchange(eventsFiredUpTo_, upTo);
    const int entry = entries_;
    for (const auto& event : state_->events) {
        // The start is excluded and the end included, so no event fires twice. From 0.3 up to 0.5,
        // an event at 0.3 is skipped and one at 0.5 fires.
        if (event.time <= from || event.time > upTo) continue;
        Action::resolve(event.call.value, *object())();
        if (entries_ != entry || !isRunning()) return false;
    }
    return true;
}

void Animator::onAnimate() {
    if (!state_ || finished_) return;
    const float reached = time_ + speed * (realTime ? Time::realDelta() : Time::delta());
    const float length = state_->length;
    const int entry = entries_;
    // With length 1, a step of 0.3 from 0.9 reaches 1.2: a loop poses at 0.2, any other state at
    // 1. Events get the unwrapped 1.2, so those near the end are not lost.
    time_ =
        state_->loop && reached >= length ? std::fmod(reached, length) : std::min(reached, length);
    pose();
    if (entries_ != entry || !fireEvents(reached) || reached < length) return;
    if (state_->loop)
        eventsFiredUpTo_ = -1;
    else if (!state_->next.empty())
        enter(animations->find(state_->next));
    else
        finished_ = true;
}

} // namespace skillet
