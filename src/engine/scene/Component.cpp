/*
 * Keeps a component's running state in step with its own flag and its object's activity: `catchUp`
 * compares them and calls whichever callbacks are due. Routines go to the runtime's scheduler with
 * this component as owner.
 */
#include "engine/scene/Component.h"

#include "engine/Runtime.h"

namespace skillet {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame after the caller has
// returned.
Routine delayed(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

} // namespace

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    catchUp();
}

RoutineHandle Component::start(Routine routine) {
    return runtime().routines.start(*this, std::move(routine));
}

RoutineHandle Component::after(Wait wait, std::function<void()> action) {
    return start(delayed(std::move(wait), std::move(action)));
}

void Component::stopAllRoutines() {
    runtime().routines.stopAll(*this);
}

void Component::catchUp() {
    if (!created_ && object_->isActiveInScene() && !object_->isDoomed()) {
        // Set before the callback, so that a nested `catchUp` cannot create it twice.
        created_ = true;
        guarded(*this, [this] { onCreate(); });
    }
    // Creation may have hidden, disabled or destroyed us, so the flags are read afresh.
    const bool shouldRun = enabled_ && object_->isActiveInScene();
    if (shouldRun == running_ || (shouldRun && object_->isDoomed())) return;
    running_ = shouldRun;
    if (running_) {
        runtime().world.enlist(*this);
        guarded(*this, [this] { onEnable(); });
    } else {
        guarded(*this, [this] { onDisable(); });
    }
}

} // namespace skillet
