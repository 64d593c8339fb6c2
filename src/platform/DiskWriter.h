/// The one thread that waits for the disk, so that no frame has to: whatever must reach the disk
/// before it counts, such as a file replaced with its sync or a save's transaction, is handed over
/// here and done in the order in which it came. The thread runs while there is work and ends when
/// there is none, so that an idle writer holds no thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace skillet {

class DiskWriter {
public:
    DiskWriter() = default;
    /// Finishes everything that was handed over.
    ~DiskWriter();
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

    /// Returns at once. A job reports its own failures; one that throws is logged.
    void add(std::function<void()> job);
    /// Returns once everything that was handed over before is done: for the game when it quits or
    /// goes to the background, and for whoever needs the files on the disk.
    void finish();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    std::thread thread_;
};

} // namespace skillet
