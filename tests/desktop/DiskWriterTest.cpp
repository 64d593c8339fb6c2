/// Whatever waits for the disk goes to the one disk writer. Here a job that holds the writer up
/// stands for a disk that takes its time over a sync: nothing that the game does on a frame may
/// wait for it, and a quit must.
#include "platform/DiskWriter.h"
#include "core/SharedPreferences.h"
#include "desktop/Database.h"
#include "desktop/Files.h"
#include "desktop/LocalDataFolder.h"
#include "desktop/ScratchFolder.h"
#include "engine/Services.h"
#include "platform/DataFolder.h"
#include "platform/GameServices.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <latch>
#include <mutex>
#include <thread>

namespace skillet {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Holds the writer up until it opens: everything handed over after it waits behind it.
class SlowDisk {
public:
    explicit SlowDisk(DiskWriter& writer) {
        writer.add([this] { gate_.wait(); });
    }
    ~SlowDisk() {
        opener_ = {};
        open();
    }
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;

    void open() {
        std::call_once(opened_, [this] { gate_.count_down(); });
    }
    void openAfter(std::chrono::milliseconds delay) {
        opener_ = std::jthread([this, delay] {
            std::this_thread::sleep_for(delay);
            open();
        });
    }

private:
    std::latch gate_{1};
    std::once_flag opened_;
    std::jthread opener_;
};

/// The errors that are logged while it lives, from any thread.
class Errors : public LogSink {
public:
    Errors() { Log::setSink(this); }
    ~Errors() override { Log::setSink(nullptr); }
    Errors(const Errors&) = delete;
    Errors& operator=(const Errors&) = delete;

    void write(LogLevel level, std::string_view line) override {
        const std::lock_guard lock(mutex_);
        if (level == LogLevel::Error) lines_ += std::string(line) + '\n';
    }
    std::string lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::string lines_;
};

TEST(DiskWriter, TheDataFolderAnswersAtOnceAndReadsAsItsWritesWillLeaveIt) {
    const ScratchFolder scratch;
    const Errors errors;
    DiskWriter writer;
    LocalDataFolder files(scratch.path(), writer);
    {
        SlowDisk disk(writer);
        EXPECT_TRUE(files.write("best-times.txt", "1 90\n"));
        EXPECT_TRUE(files.write("best-times.txt", "1 80\n"));
        EXPECT_TRUE(files.write("CustomAds/Ad1.jpg", "kept"));
        EXPECT_TRUE(files.write("CustomAds/Ad2.jpg", "dropped"));
        EXPECT_TRUE(files.remove("CustomAds/Ad2.jpg"));
        // A file stands on the way once the write before is made.
        EXPECT_TRUE(files.write("notes", "a file"));
        EXPECT_TRUE(files.write("notes/inside", "lost"));

        EXPECT_FALSE(fs::exists(scratch / "best-times.txt")) << "written on the frame";
        EXPECT_FALSE(fs::exists(scratch / "CustomAds"));
        EXPECT_EQ(files.read("best-times.txt"), "1 80\n");
        EXPECT_TRUE(files.exists("CustomAds/Ad1.jpg"));
        EXPECT_FALSE(files.exists("CustomAds/Ad2.jpg"));
        EXPECT_EQ(files.read("CustomAds/Ad2.jpg"), std::nullopt);
        EXPECT_THAT(files.filesIn("CustomAds"), testing::ElementsAre("Ad1.jpg"));

        // An addition needs the file as it is on the disk, so a read of it waits for the writer.
        files.append("best-times.txt", "2 70\n", 1000);
        disk.openAfter(100ms);
        EXPECT_EQ(files.read("best-times.txt"), "1 80\n2 70\n");
    }
    writer.finish();
    EXPECT_EQ(readFile(scratch / "best-times.txt"), "1 80\n2 70\n");
    EXPECT_EQ(readFile(scratch / "CustomAds/Ad1.jpg"), "kept");
    EXPECT_FALSE(fs::exists(scratch / "CustomAds/Ad2.jpg")) << "the removal came last";
    EXPECT_THAT(files.filesIn("CustomAds"), testing::ElementsAre("Ad1.jpg"));
    EXPECT_EQ(files.read("notes"), "a file");
    EXPECT_EQ(files.read("notes/inside"), std::nullopt) << "a failed write leaves the disk's";
    EXPECT_THAT(errors.lines(),
                testing::HasSubstr("Cannot write \"notes/inside\": something other than a "
                                   "folder stands on the way to it"));
}

using DiskWriterTest = GameTest;

TEST_F(DiskWriterTest, TheGameSavesWithoutWaitingForTheDiskAndLeavesOnlyOnceItIsWritten) {
    for (const bool quits : {false, true}) {
        const ScratchFolder folder;
        launch({.data = folder.path()});
        const auto savedCoins = [&] {
            const auto rows = Database(folder / "preferences.db")
                                  .run("SELECT value FROM entries WHERE key = 'coinsCount'");
            return rows.empty() ? PreferenceValue{} : *rows.at(0).at(0);
        };
        // A flush that waited for the disk would return late, rather than never.
        constexpr auto slow = 1000ms;
        SlowDisk disk(platform().writer);
        disk.openAfter(slow);
        const Clock::time_point began = Clock::now();
        prefs().setInt(SharedPreferences::coinsCount, 777);
        EXPECT_TRUE(prefs().flush());
        platform().gameServices.submitScore(3, 4200);
        EXPECT_LT(Clock::now() - began, slow / 2) << quits;
        EXPECT_NE(savedCoins(), PreferenceValue{777}) << quits;
        EXPECT_FALSE(fs::exists(folder / "best-times.txt")) << quits;

        const auto onTheDisk = [&] {
            EXPECT_GE(Clock::now() - began, slow) << quits;
            EXPECT_EQ(savedCoins(), PreferenceValue{777}) << quits;
            EXPECT_EQ(readFile(folder / "best-times.txt"), "3 4200\n") << quits;
        };
        if (quits) {
            game->quit();
            onTheDisk();
        } else {
            game->whileAway = onTheDisk;
            game->away(60);
            game->quit();
        }
    }
}

} // namespace
} // namespace skillet
