#include "desktop/WorkerPool.h"

#include <SDL_thread.h>

#include <algorithm>

namespace skillet {

WorkerPool::WorkerPool(unsigned most)
    : size_(std::min(most, std::max(std::thread::hardware_concurrency(), 2U) - 1)) {}

void WorkerPool::add(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    while (threads_.size() < size_) {
        threads_.emplace_back([this](const std::stop_token& stop) {
            work(stop);
            // SDL keeps an error text per thread, and frees it unasked only for threads of its own.
            SDL_TLSCleanup();
        });
    }
}

void WorkerPool::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
        if (stop.stop_requested()) return;
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
    }
}

} // namespace skillet
