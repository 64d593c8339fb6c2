/*
 * Runs each started routine as a stack of coroutines, of which the top one is resumed. `start`
 * runs it to its first wait at once; later `resumeDue` takes up timed and conditional waits, and
 * `resumeAtEndOfFrame` the remaining kind. Stopping only sets a flag, and the entry stays listed
 * until the sweep at the end of the frame.
 */
#include "engine/routines/Scheduler.h"

#include "engine/Runtime.h"

namespace skillet {

struct RunningRoutine {
    Ref<Component> owner;
    // The object's `spell_` at the start; once the two differ, the routine counts as dead.
    int ownerSpell = 0;
    /// The routine that was started, then each one that it is waiting for.
    std::vector<Routine> stack;
    Wait wait;
    double dueAt = 0;
    std::int64_t waitingSinceFrame = 0;
    bool ended = false;
};

namespace {

/// Sixty frames of a sixtieth of a second must count as a whole second.
constexpr double roundingSeconds = 1e-5;

double clockOf(const Wait& wait) {
    return wait.kind == Wait::Kind::Scaled ? runtime().clock.time : runtime().clock.realTime;
}

/// Runs the routine to its next wait. False when it has finished instead.
bool runToNextWait(RunningRoutine& routine) {
    while (!routine.stack.empty()) {
        const Routine::Frame frame = routine.stack.back().frame();
        frame.resume();
        if (frame.done()) {
            routine.stack.pop_back();
            // The finished routine may have stopped the whole stack; otherwise the loop resumes
            // the one that waited for it, in the same frame.
            if (!Scheduler::isAlive(routine)) return false;
        } else if (frame.promise().inner.frame()) {
            // Moving it out leaves `inner` empty, so the outer routine's next wait is not mistaken
            // for another nested routine.
            routine.stack.push_back(std::move(frame.promise().inner));
        } else {
            routine.wait = std::move(frame.promise().wait);
            // A wait of 1 s begun at 10 is due at 10.99999.
            routine.dueAt = clockOf(routine.wait) + routine.wait.duration - roundingSeconds;
            routine.waitingSinceFrame = runtime().clock.frame;
            return true;
        }
    }
    return false;
}

} // namespace

bool RoutineHandle::isRunning() const {
    const auto routine = routine_.lock();
    return routine && Scheduler::isAlive(*routine);
}

void RoutineHandle::stop() {
    if (const auto routine = routine_.lock()) routine->ended = true;
}

bool Scheduler::isAlive(const RunningRoutine& routine) {
    return !routine.ended && routine.owner && routine.owner->object()->spell_ == routine.ownerSpell;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    if (!owner.object()->isActiveInScene()) return {};
    const auto started = std::make_shared<RunningRoutine>();
    started->owner = &owner;
    started->ownerSpell = owner.object()->spell_;
    started->stack.push_back(std::move(routine));
    // Listed before its first run, so that a `stopAll` from inside the routine finds it.
    running_.push_back(started);
    resume(*started);
    return RoutineHandle{started};
}

void Scheduler::stopAll(const Component& owner) {
    for (const auto& routine : running_) {
        if (routine->owner == &owner) routine->ended = true;
    }
}

void Scheduler::resume(RunningRoutine& routine) {
    bool waiting = false;
    guarded(*routine.owner, [&] { waiting = runToNextWait(routine); });
    // An exception leaves `waiting` false, which ends the routine just as finishing does.
    if (!waiting) routine.ended = true;
}

bool Scheduler::isDue(RunningRoutine& routine) {
    const Wait& wait = routine.wait;
    if (wait.kind == Wait::Kind::EndOfFrame || routine.waitingSinceFrame == runtime().clock.frame)
        return false;
    if (wait.kind != Wait::Kind::Condition) return clockOf(wait) >= routine.dueAt;
    bool answered = false;
    bool holds = false;
    guarded(*routine.owner, [&] {
        holds = wait.condition();
        answered = true;
    });
    // A condition that throws ends its routine instead of being tested again every frame.
    if (!answered) routine.ended = true;
    return holds;
}

void Scheduler::resumeDue() {
    // Resumed routines may start others, which are appended and have already run to their first
    // wait. The fixed count leaves those out, and indexing survives a reallocation.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        RunningRoutine& routine = *running_[i];
        if (isAlive(routine) && isDue(routine)) resume(routine);
    }
}

void Scheduler::resumeAtEndOfFrame() {
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        RunningRoutine& routine = *running_[i];
        if (routine.wait.kind == Wait::Kind::EndOfFrame && isAlive(routine)) resume(routine);
    }
    // Only here, where no routine is on the call stack, are their frames freed.
    std::erase_if(running_, [](const auto& routine) { return !isAlive(*routine); });
}

} // namespace skillet
