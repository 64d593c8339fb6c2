/// Runs jobs on every core. Only one game can run in a process, so each job gets a process of its
/// own; a job that crashes or hangs takes no other with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace skillet {

struct JobResult {
    std::string output;
    /// What the job threw, or how its process died. Empty when it returned.
    std::string failure;
};

/// The results are in the order of the jobs. On a terminal, progress is shown after `label`.
/// Content that this process has already read is shared with the jobs. Call it before anything has
/// been drawn here, because the display's threads do not survive a fork.
std::vector<JobResult> runInParallel(std::string_view label, int jobs,
                                     const std::function<std::string(int job)>& run);

} // namespace skillet
