/*
 * Runs each seed as a parallel job that alternates stretches of random input with a Wayfinder who
 * must reach a goal. The jobs write their progress into shared memory, from which playMonkey adds
 * up a report once they are done. If any seed failed, the first of them is played again in this
 * process with pictures, or the command for doing so is printed.
 */
#include "playtest/monkey/MonkeyPlaytest.h"

#include "playtest/Parallel.h"
#include "playtest/monkey/Mischief.h"
#include "playtest/monkey/Session.h"
#include "playtest/monkey/Wayfinder.h"

#include <fmt/core.h>
#include <sys/mman.h>

#include <filesystem>
#include <span>

namespace skillet {
namespace {

using Goal = Wayfinder::Goal;

constexpr std::array goals{Goal::Kitchen, Goal::Sale, Goal::Interruption, Goal::Interruption,
                           Goal::Result};
constexpr std::array mischiefSeconds{3.f, 10.f, 30.f, 60.f, 150.f};
constexpr std::int64_t picturedActions = 12;

/// How far a seed has come.
struct Tally {
    float seconds;
    // The witness raises this before the action runs, so when an action fails, the count is that
    // action's own number. The replay relies on this to know which pictures to take.
    std::int64_t actions;
    int wins;
};

/// In memory that the jobs share with this process, so that it outlives a job that crashes.
class SharedTallies {
public:
    explicit SharedTallies(std::size_t count) {
        // Anonymous memory starts as zeros, so the tallies need no setting up. A length of zero
        // makes mmap fail, so a count of zero ends in bad_alloc.
        void* memory = mmap(nullptr, count * sizeof(Tally), PROT_READ | PROT_WRITE,
                            MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        bySeed = {static_cast<Tally*>(memory), count};
    }
    ~SharedTallies() { munmap(bySeed.data(), bySeed.size_bytes()); }
    // A copy would unmap the same memory a second time.
    SharedTallies(const SharedTallies&) = delete;
    SharedTallies& operator=(const SharedTallies&) = delete;

    std::span<Tally> bySeed;
};

/// Counts the wins into `wins` as they come.
void play(Session& session, int minutes, int& wins) {
    for (bool isLast = false; !isLast;) {
        const float until = session.seconds() + session.pick(mischiefSeconds);
        session.keepsToStations = session.oneIn(3);
        while (session.seconds() < until) makeMischief(session);

        // Decided after the mischief and before the goal is chosen, so the last round always aims
        // for a result. With 10 minutes, a stretch of 150 s begun at 595 s still runs out, and the
        // round that ends past 600 s is the last. Even zero minutes give one round.
        isLast = session.seconds() >= static_cast<float>(minutes * 60);
        session.keepsToStations = false;
        const Goal goal = isLast ? Goal::Result : session.pick(goals);
        // An idle player is the one who meets the offers to continue.
        const bool idles = goal == Goal::Interruption && session.oneIn(2);
        Wayfinder player(session, Skill::named(idles ? "idle" : "steady"));
        player.reach(goal);
        if (player.hasWon()) ++wins;
    }
}

void replay(const std::string& contentFolder, const MonkeyOptions& options, int seed,
            std::int64_t failingAction) {
    const std::string& folder = options.replayFolder;
    std::filesystem::create_directories(folder);
    std::int64_t number = 0;
    // Stands outside the try block because the handler still needs the game for its last picture.
    Session session(contentFolder, seed,
                    [&](Simulation& game, float seconds, const std::string& action) {
                        fmt::print("{:5} {:7.2f} s  {}\n", ++number, seconds, action);
                        // Flushed each time, so that the last action is on record even if it
                        // brings the process down.
                        std::fflush(stdout);
                        // With 100 as the failing action, pictures are taken before actions 89 to
                        // 100.
                        if (number > failingAction - picturedActions)
                            game.shot(fmt::format("{}/before-{}.png", folder, number));
                    });
    try {
        int wins = 0;
        play(session, options.minutes, wins);
    } catch (const std::exception& error) {
        session.game.shot(folder + "/failure.png");
        fmt::print("seed {}: {}\n", seed, error.what());
    }
}

} // namespace

bool playMonkey(const std::string& contentFolder, const MonkeyOptions& options) {
    // Must be mapped before the jobs start, or they would not share it. It is indexed by job, so
    // seed `firstSeed + job` is at `job`.
    const SharedTallies tallies(options.seeds);
    const auto results = runInParallel("monkey", options.seeds, [&](int job) {
        Tally& tally = tallies.bySeed[job];
        Session session(contentFolder, options.firstSeed + job,
                        [&](Simulation&, float seconds, const std::string&) {
                            tally.seconds = seconds;
                            ++tally.actions;
                        });
        play(session, options.minutes, tally.wins);
        return std::string();
    });

    Tally total{};
    std::vector<int> failed;
    for (int job = 0; job < options.seeds; ++job) {
        const Tally& tally = tallies.bySeed[job];
        total = {total.seconds + tally.seconds, total.actions + tally.actions,
                 total.wins + tally.wins};
        if (results[job].failure.empty()) continue;
        failed.push_back(job);
        fmt::print("seed {} after {:.0f} s: {}\n", options.firstSeed + job, tally.seconds,
                   results[job].failure);
    }
    fmt::print("monkey: {} seeds, {:.1f} hours, {} actions, {} wins, {} failures\n", options.seeds,
               total.seconds / 3600, total.actions, total.wins, failed.size());
    if (failed.empty()) return true;

    const int seed = options.firstSeed + failed.front();
    if (options.replayFolder.empty())
        fmt::print("To see one: monkey --first-seed {} --seeds 1 --minutes {} --replay DIR\n", seed,
                   options.minutes);
    else
        replay(contentFolder, options, seed, tallies.bySeed[failed.front()].actions);
    return false;
}

} // namespace skillet
