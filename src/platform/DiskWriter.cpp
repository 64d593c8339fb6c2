/*
 * Runs queued jobs one at a time on a thread that add() starts when none is busy; the mutex guards
 * queue, flag and thread handle.
 */
#include "platform/DiskWriter.h"

#include "platform/Log.h"

#include <exception>

namespace skillet {

DiskWriter::~DiskWriter() {
    finish();
}

void DiskWriter::add(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (busy_) return;
    // The thread before has nothing left to do but end.
    if (thread_.joinable()) thread_.join();
    busy_ = true;
    thread_ = std::thread([this] { work(); });
}

void DiskWriter::finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_; });
    // Taken out under the lock, so that no add() joins the same thread.
    std::thread ended = std::move(thread_);
    lock.unlock();
    if (ended.joinable()) ended.join();
}

void DiskWriter::work() {
    std::unique_lock lock(mutex_);
    while (!jobs_.empty()) {
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            Log::error("A write to the disk failed: {}", error.what());
        }
        lock.lock();
    }
    // Cleared under the same lock that found the queue empty, so that no job added meanwhile is
    // stranded.
    busy_ = false;
    idle_.notify_all();
}

} // namespace skillet
