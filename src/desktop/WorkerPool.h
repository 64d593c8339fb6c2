/// A few threads that work through jobs in order. They start with the first job; jobs that have not
/// begun when the pool goes are dropped.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace skillet {

class WorkerPool {
public:
    /// Has `most` threads at most, and leaves one core to the caller where there are several.
    explicit WorkerPool(unsigned most);

    unsigned size() const { return size_; }
    void add(std::function<void()> job);
    /// Adds a job that makes something, for all who wait for it to share.
    template <class Make> auto make(Make job) {
        using Made = std::invoke_result_t<Make&>;
        const auto task = std::make_shared<std::packaged_task<Made()>>(std::move(job));
        add([task] { (*task)(); });
        return task->get_future().share();
    }

private:
    void work(const std::stop_token& stop);

    unsigned size_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

} // namespace skillet
