/*
 * Each job is forked into a child that sends its text back through a pipe, so a crash ends that
 * child alone. The parent keeps at most one worker per core, sleeps in poll until a pipe has news,
 * and reaps a worker at the end of its pipe. How the child ended then decides whether its text is
 * a result or an error message.
 */
#include "playtest/Parallel.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <system_error>
#include <thread>

namespace skillet {
namespace {

constexpr unsigned longestJobSeconds = 30 * 60;
constexpr int statusAfterThrow = 3;

struct Worker {
    int job;
    pid_t process;
    int pipe;
};

[[noreturn]] void work(int pipe, const std::function<std::string()>& run) {
    // A hung job is ended by SIGALRM after 1800 seconds, which bounds the parent's wait, as its
    // poll has no timeout.
    alarm(longestJobSeconds);
    std::string output;
    int status = 0;
    try {
        output = run();
    } catch (const std::exception& error) {
        output = error.what();
        status = statusAfterThrow;
    }
    FILE* stream = fdopen(pipe, "w");
    std::fwrite(output.data(), 1, output.size(), stream);
    // Since _exit flushes nothing, every stream is flushed here, the pipe's among them.
    std::fflush(nullptr);
    _exit(status);
}

Worker startWorker(int job, const std::function<std::string(int)>& run) {
    std::array<int, 2> ends{};
    // Text still buffered here would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t process = pipe(ends.data()) == 0 ? fork() : -1;
    if (process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a job");
    if (process == 0) work(ends[1], [&] { return run(job); });
    // An open write end here would keep read from ever reporting the end, and later children would
    // inherit it.
    close(ends[1]);
    return {job, process, ends[0]};
}

/// Takes what the worker has written. True once it has ended.
bool collect(const Worker& worker, JobResult& result) {
    std::array<char, BUFSIZ> buffer{};
    if (const ssize_t count = read(worker.pipe, buffer.data(), buffer.size()); count > 0) {
        result.output.append(buffer.data(), count);
        return false;
    }
    close(worker.pipe);
    int status = 0;
    waitpid(worker.process, &status, 0);
    if (WIFSIGNALED(status))
        result.failure = fmt::format("died: {}", strsignal(WTERMSIG(status)));
    else if (WEXITSTATUS(status) == statusAfterThrow)
        result.failure = std::move(result.output);
    else if (WEXITSTATUS(status) != 0)
        result.failure = fmt::format("ended with status {}", WEXITSTATUS(status));
    return true;
}

} // namespace

std::vector<JobResult> runInParallel(std::string_view label, int jobs,
                                     const std::function<std::string(int)>& run) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const bool showsProgress = isatty(STDERR_FILENO) != 0;
    std::vector<JobResult> results(jobs);
    std::vector<Worker> workers;
    for (int started = 0; started < jobs || !workers.empty();) {
        while (started < jobs && workers.size() < cores)
            workers.push_back(startWorker(started++, run));

        std::vector<pollfd> pipes;
        pipes.reserve(workers.size());
        for (const Worker& worker : workers) pipes.push_back({worker.pipe, POLLIN, 0});
        poll(pipes.data(), pipes.size(), -1);
        // Going backwards, an erase moves just the workers already visited, so pipes[i] still
        // belongs to workers[i].
        for (auto i = std::ssize(workers); i-- > 0;) {
            if (pipes[i].revents != 0 && collect(workers[i], results[workers[i].job]))
                workers.erase(workers.begin() + i);
        }
        // With 12 started and 8 still running, 4 are done.
        if (showsProgress)
            fmt::print(stderr, "\r{}: {} of {}", label, started - std::ssize(workers), jobs);
    }
    if (showsProgress) fmt::print(stderr, "\r\033[K");
    return results;
}

} // namespace skillet
