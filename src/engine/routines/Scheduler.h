/// Owns the routines that have been started and resumes them, always in the order of their starts.
#pragma once

#include "engine/routines/Routine.h"

#include <vector>

namespace skillet {

class Component;

class Scheduler {
public:
    RoutineHandle start(Component& owner, Routine routine);
    void stopAll(const Component& owner);
    void resumeDue();
    void resumeAtEndOfFrame();
    void clear() { running_.clear(); }

    static bool isAlive(const RunningRoutine& routine);

private:
    static bool isDue(RunningRoutine& routine);
    static void resume(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> running_;
};

} // namespace skillet
