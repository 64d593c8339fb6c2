/*
 * Ten measures are run in turn, each in a forked process whose returned text is printed when it
 * ends. Some start whole programs and time them from outside; the rest play inside a Simulation,
 * whose frame callback gathers the times. Medians, percentiles and worst values then go through
 * line() and atMost(), which lay out the columns and mark a missed goal in the text alone. A job
 * that throws or dies turns the final result to false.
 */
#include "playtest/bench/Bench.h"

#include "autoplayer/Autoplayer.h"
#include "core/GameData.h"
#include "frontend/loading/LoadingScript.h"
#include "harness/Progress.h"
#include "harness/Simulation.h"
#include "platform/Display.h"
#include "playtest/Parallel.h"
#include "playtest/bench/Process.h"
#include "playtest/gallery/Tour.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <optional>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace skillet {
namespace {

constexpr double millisecondsPerSecond = 1000;
constexpr double medianFrameGoal = 16.7;

/// A size of the window that the frames are measured at, with the goals there.
struct Resolution {
    Vec2 size;
    // In milliseconds, like medianFrameGoal.
    double worstFrameGoal;
    /// In MiB, through all kitchens and the map; set for the phone alone.
    std::optional<double> peakMemoryGoal;
};

/// The phone's and a full desktop screen, which has nearly twice the pixels to paint.
constexpr std::array resolutions{Resolution{defaultScreenSize, 33, 200},
                                 Resolution{{1920, 1080}, 50, std::nullopt}};

std::string nameOf(const Resolution& resolution) {
    return fmt::format("{}x{}", resolution.size.x, resolution.size.y);
}

/// The diner's last level, with everything bought, has the most stations and the most dishes.
constexpr LevelChoice busiestLevel{.restaurant = 0, .level = 39, .tier = 2};

std::string line(std::string_view what, double value, std::string_view unit,
                 std::string_view goal = "") {
    return fmt::format("{:<50}{:>9.2f} {:<5}{}\n", what, value, unit, goal);
}

// A value equal to the goal passes. The comparison uses the unrounded value, so 33.001 against 33
// prints as 33.00 and is still marked.
std::string atMost(std::string_view what, double value, std::string_view unit, double goal) {
    return line(what, value, unit,
                fmt::format("at most {}{}", goal, value > goal ? "  MISSED" : ""));
}

// The callback that options() hands out holds this object's address, so the object has to stay in
// place and outlive the Simulation. Declaring it before the game ensures that, since locals are
// destroyed in reverse order.
class FrameTimes {
public:
    Simulation::Options options(const std::string& content, bool drawn,
                                Vec2 size = defaultScreenSize) {
        return {.content = content,
                .size = size,
                .drawsEveryFrame = drawn,
                .onFrameTimed = [this](const Simulation::FrameTime& frame) {
                    milliseconds_.push_back(frame.seconds * millisecondsPerSecond);
                }};
    }
    void clear() { milliseconds_.clear(); }
    // Sorts in place and rounds the rank down: of 200 frames, a share of 0.99 gives 0.99 * 199 =
    // 197.01, so index 197, and a share of 1 gives the last. Needs at least one frame.
    double percentile(double share) {
        std::ranges::sort(milliseconds_);
        return milliseconds_.at(
            static_cast<std::size_t>(share * static_cast<double>(milliseconds_.size() - 1)));
    }
    double worst() { return percentile(1); }
    double mean() const {
        return std::accumulate(milliseconds_.begin(), milliseconds_.end(), 0.0) /
               static_cast<double>(milliseconds_.size());
    }

private:
    std::vector<double> milliseconds_;
};

// drawing() takes these steps itself, because it has to clear the timings between the start of the
// level and the play.
void playLevel(Simulation& game, const LevelChoice& level) {
    writeReplayProgress(level);
    startLevel(game, level);
    Autoplayer(game, Skill::steady()).play();
}

std::string startUp(const std::string& content) {
    std::array<StartUp, 5> starts;
    for (StartUp& start : starts) start = measureStartUp(content);
    std::ranges::sort(starts, {}, &StartUp::secondsToTitle);
    const StartUp& median = starts[starts.size() / 2];
    std::string report =
        atMost("Start to title: median of five", median.secondsToTitle * millisecondsPerSecond,
               "ms", 250) +
        line("  worst", starts.back().secondsToTitle * millisecondsPerSecond, "ms");
    // Each step's own median, so that a step that slows shows itself.
    for (std::size_t i = 0; i < median.phases.size(); ++i) {
        // Steps are matched by position and name, so a start that logged something else there is
        // left out. The median start matches itself, so times is never empty. With four left,
        // index 2 is the upper of the middle two.
        std::vector<double> times;
        for (const StartUp& start : starts) {
            if (i < start.phases.size() && start.phases[i].first == median.phases[i].first)
                times.push_back(start.phases[i].second * millisecondsPerSecond);
        }
        std::ranges::sort(times);
        report += line(fmt::format("  until {}: median", median.phases[i].first),
                       times[times.size() / 2], "ms");
    }
    return report + atMost("Resident on the title", median.memory.residentMiB, "MiB", 68.5);
}

/// Pairs of starts, the game's then the peer's, each as a new player's, with nothing kept from the
/// last. Both are timed by the same preloaded timer, to the first frame that each puts on screen.
std::string besideThePeer(const std::string& content, const std::string& peer) {
    constexpr int pairs = 9;
    constexpr std::string_view what = "Title in nine pairs with the peer";
    std::vector<std::string> peerCommand;
    std::istringstream words(peer);
    for (std::string word; words >> word;) peerCommand.push_back(word);
    // access takes a path and does not search PATH, so the peer is named by its full path.
    // Returning a line, unlike throwing, leaves the benchmark's result true.
    if (peerCommand.empty() || access(peerCommand[0].c_str(), X_OK) != 0)
        return fmt::format("{}: not measured, {} is not installed\n", what,
                           peer.substr(0, peer.find(' ')));
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"))
        return fmt::format("{}: not measured, there is no display\n", what);

    std::vector<double> game;
    std::vector<double> other;
    // Taking turns spreads a slow spell of the machine over both programs, which keeps their ratio
    // steadier. With nine values sorted, index 4 is the median.
    for (int i = 0; i < pairs; ++i) {
        const TemporaryDirectory home;
        std::vector<std::string> command = gameCommand(content, home.path() + "/data");
        command.insert(command.end(), {"--size", nameOf(resolutions.front())});
        game.push_back(secondsToFirstFrame(command, home.path()) * millisecondsPerSecond);
        const TemporaryDirectory peerHome;
        other.push_back(secondsToFirstFrame(peerCommand, peerHome.path()) * millisecondsPerSecond);
    }
    std::ranges::sort(game);
    std::ranges::sort(other);
    const double gameMedian = game[pairs / 2];
    const double peerMedian = other[pairs / 2];
    return line(fmt::format("{}: median", what), gameMedian, "ms") +
           line("  the peer's first frame: median", peerMedian, "ms") +
           atMost("  the game's over the peer's", gameMedian / peerMedian, "x", 0.3);
}

std::string logic(const std::string& content) {
    constexpr double speedGoal = 200;
    FrameTimes frames;
    Simulation game(frames.options(content, false));
    playLevel(game, busiestLevel);
    // The length of a frame in real time over the mean time to compute it. At 50 frames a second a
    // frame lasts 20 ms, so a mean of 0.08 ms would be 250 times real time. The goal is a lower
    // bound, which is why atMost() does not fit.
    const double speed = millisecondsPerSecond / Simulation::framesPerSecond / frames.mean();
    return line("Logic per frame: median", frames.percentile(0.5) * 1000, "us") +
           line("  99th percentile", frames.percentile(0.99) * 1000, "us") +
           line("  worst", frames.worst() * 1000, "us") +
           line("  faster than real time", speed, "x",
                fmt::format("at least {}{}", speedGoal, speed < speedGoal ? "  MISSED" : ""));
}

std::string drawing(const std::string& content, const Resolution& resolution) {
    FrameTimes frames;
    Simulation game(frames.options(content, true, resolution.size));
    writeReplayProgress(busiestLevel);
    startLevel(game, busiestLevel);
    // Drops the frames of loading and starting the level, which could otherwise set the worst
    // figure.
    frames.clear();
    Autoplayer(game, Skill::steady()).play();
    game.run(3);
    return atMost(fmt::format("Drawn frame, busiest kitchen, {}: median", nameOf(resolution)),
                  frames.percentile(0.5), "ms", medianFrameGoal) +
           line("  99th percentile", frames.percentile(0.99), "ms") +
           atMost("  worst, the result popup included", frames.worst(), "ms",
                  resolution.worstFrameGoal);
}

std::string sceneSwitches(const std::string& content, const Resolution& resolution) {
    FrameTimes frames;
    Simulation game(frames.options(content, true, resolution.size));
    double worst = 0;
    for (const int restaurant : GameData::restaurantUnlockOrder) {
        // Entering the kitchen is not measured: its frames are cleared below, and what counts is
        // the way out to LevelsLayer and back, with a further run after each switch.
        enterLevel(game, {.restaurant = restaurant, .level = 10});
        const std::string kitchen = Scene::name();
        frames.clear();
        for (const std::string& scene : {std::string("LevelsLayer"), kitchen}) {
            LoadingScript::load(scene);
            if (!game.runUntilScene(scene)) throw std::runtime_error(scene + " did not load");
            game.run(1);
        }
        worst = std::max(worst, frames.worst());
    }
    const std::string_view peak = "  peak resident, through all kitchens and the map";
    // The kernel keeps this high-water mark for the whole process, so it has to be read after the
    // last restaurant.
    const double peakMiB = memoryOf().peakMiB;
    return atMost(fmt::format("Scene switches, {}: worst frame", nameOf(resolution)), worst, "ms",
                  resolution.worstFrameGoal) +
           (resolution.peakMemoryGoal ? atMost(peak, peakMiB, "MiB", *resolution.peakMemoryGoal)
                                      : line(peak, peakMiB, "MiB"));
}

/// Each tour of the gallery starts with empty caches, so every popup opens for the first time.
std::string popups(const std::string& content, const Resolution& resolution) {
    // In seconds until the return converts it, unlike in sceneSwitches(), where FrameTimes has
    // already converted.
    double worst = 0;
    std::string slowest;
    for (const Tour& tour : Tour::readAll()) {
        // Skips a frame within one and a half frame lengths of a scene load. At 50 frames a second
        // that is 30 ms, so a frame at 20 ms is skipped and one at 40 ms counts.
        const auto note = [&](const Simulation::FrameTime& frame) {
            // A tour jumps into its scenes, where a player would wait on the loading screen.
            if (Time::sinceSceneLoad() < 1.5f / Simulation::framesPerSecond) {
                // Preparation still under way is waited out here, off the record, so that it does
                // not slow the frames measured next.
                while (platform().display.isPreparing())
                    std::this_thread::sleep_for(std::chrono::milliseconds{1});
                return;
            }
            if (frame.seconds <= worst) return;
            worst = frame.seconds;
            slowest = tour.name;
        };
        Simulation game({.content = content,
                         .size = resolution.size,
                         .drawsEveryFrame = true,
                         .onFrameTimed = note});
        tour.play(game, [](const std::string&) {});
    }
    return atMost(fmt::format("Popups, {}: worst frame ({})", nameOf(resolution), slowest),
                  worst * millisecondsPerSecond, "ms", resolution.worstFrameGoal);
}

std::string growth(const std::string& content) {
    constexpr int levels = 50;
    // One Simulation serves both rounds, so anything kept per level shows as a difference between
    // the two figures.
    Simulation game({.content = content});
    const TemporaryDirectory folder;
    const auto playLevels = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The remainder cycles through the restaurants: with six positions, i = 7 would play
            // position 1.
            playLevel(game, {.restaurant = GameData::restaurantUnlockOrder.at(
                                 i % GameData::restaurantPositions),
                             .level = 12});
            game.shot(folder.path() + "/result.png");
            // This record would otherwise lengthen with the levels played and count as growth.
            game.audio.played.clear();
        }
        return memoryOf().residentMiB;
    };
    // The first round fills the caches.
    std::string report =
        line("Resident after 50 levels in all kitchens", playLevels(levels), "MiB");
    return report + line("  after 50 more", playLevels(levels), "MiB");
}

} // namespace

bool runBenchmark(const std::string& content, const BenchOptions& options) {
    std::vector<std::function<std::string(const std::string&)>> measures{
        startUp, [&](const std::string& from) { return besideThePeer(from, options.peer); }, logic};
    // These three share a signature, so each is queued at every resolution before the next. The
    // lambda copies the function and the resolution, because framed is gone by the time it runs.
    for (const auto framed : {drawing, sceneSwitches, popups}) {
        for (const Resolution& resolution : resolutions)
            measures.emplace_back(
                [=](const std::string& from) { return framed(from, resolution); });
    }
    measures.emplace_back(growth);
    bool measured = true;
    for (const auto& measure : measures) {
        // One at a time and each in a fresh process, so that none warms or slows another.
        const JobResult result =
            runInParallel("bench", 1, [&](int) { return measure(content); }).front();
        fmt::print("{}",
                   result.failure.empty() ? result.output : "FAILED: " + result.failure + "\n");
        // Going on after a failure lets the remaining measures report; one failure is enough to
        // keep the result false.
        measured &= result.failure.empty();
    }
    return measured;
}

} // namespace skillet
