/*
 * Assembles a simulated device around the game and plays it frame by frame on the calling thread.
 * The constructor chooses files, storage, display and network once; `launch` builds the remaining
 * services and the application on top, so a save outlives a relaunch while the application does
 * not. Running, tapping and dragging all come down to `step`, which moves the clock and then runs
 * a frame. Pointer events are only posted, and take effect in a following frame.
 */
#include "harness/Simulation.h"

#include "desktop/AnalyticsFile.h"
#include "desktop/CurlHttp.h"
#include "desktop/LocalDataFolder.h"
#include "desktop/LocalGameServices.h"
#include "desktop/LocalNotifications.h"
#include "desktop/OffscreenDisplay.h"
#include "desktop/SqliteStorage.h"
#include "desktop/StorePageReview.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "harness/ObjectPath.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace skillet {
namespace {

constexpr float frameSeconds = 1.f / Simulation::framesPerSecond;

double threadBusySeconds() {
    // Counts the calling thread only, so two readings can be subtracted only if the same thread
    // took both.
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

/// Content never changes, so each folder is read once however many games a process plays.
Content& sharedContent(const std::string& folder) {
    static std::map<std::string, Content> byFolder;
    // Constructs the content only when the folder is new. Entries of a `std::map` do not move, so
    // references handed out earlier stay valid when another folder is added.
    return byFolder.try_emplace(folder, folder).first->second;
}

/// Simulated seconds pass faster than any server answers, so a frame gives a request a moment of
/// real time. A prompt answer then arrives in the same frame of every run.
class OnlineHttp : public CurlHttp {
public:
    /// The addresses may be on loopback, which the desktop does not count as a network.
    bool isNetworkReachable() override { return true; }

    std::shared_ptr<const HttpResponse> get(const HttpRequest& request) override {
        auto response = CurlHttp::get(request);
        fresh_.push_back(response);
        return response;
    }

    void poll() override {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 250ms;
        // Taking the list empties it, so a response is waited for in one poll only, and one that
        // misses the 250 ms does not hold up later frames. With no new requests the loop ends
        // after a single poll, without sleeping.
        const auto fresh = std::exchange(fresh_, {});
        for (CurlHttp::poll(); !std::ranges::all_of(fresh, &HttpResponse::done); CurlHttp::poll()) {
            if (std::chrono::steady_clock::now() > deadline) return;
            std::this_thread::sleep_for(1ms);
        }
    }

private:
    std::vector<std::shared_ptr<const HttpResponse>> fresh_;
};

bool namesAnAddress(const Settings& settings) {
    return !(settings.dateCheckUrl + settings.remoteConfigIndexUrl + settings.crossPromoListUrl)
                .empty();
}

} // namespace

Simulation::Simulation() : Simulation(Options{}) {}

Simulation::Simulation(Options options)
    : clock(options.now, options.zone), options_(std::move(options)) {
    // `clock` is declared before `options_`, so it is built before `options` is moved from. Moving
    // that member below `options_` would make it read an emptied object.
    const bool inMemory = options_.data.empty();
    // A temporary folder is needed even when preferences stay in memory, because analytics,
    // notifications and game services also work with files.
    files_ = std::make_unique<LocalDataFolder>(
        inMemory ? temporary_.emplace().path() : options_.data, writer_);
    if (inMemory)
        storage_ = std::make_unique<MemoryStorage>();
    else
        storage_ = std::make_unique<SqliteStorage>(options_.data, writer_);
    // Merged over what the folder already holds, and done before `launch` so that the first start
    // finds it.
    if (!options_.saved.empty()) storage_->save(options_.saved, false);

    display_ = std::make_unique<OffscreenDisplay>(options_.size, options_.drawsEveryFrame);
    if (namesAnAddress(options_.settings))
        http_ = std::make_unique<OnlineHttp>();
    else
        http_ = std::make_unique<OfflineHttp>();
    launch();
}

// Defined here because the header only forward-declares some of the owned types, and deleting them
// needs their full definitions. `application_` is declared after the services, so it is destroyed
// before them.
Simulation::~Simulation() = default;

void Simulation::launch() {
    // On a relaunch this replaces services that the previous application was given, so `close`
    // must have destroyed that application first.
    analytics_ = std::make_unique<AnalyticsFile>(*files_, clock);
    notifications_ = std::make_unique<LocalNotifications>(*files_, clock);
    gameServices_ = std::make_unique<LocalGameServices>(*files_);
    review_ = std::make_unique<StorePageReview>(opener, options_.settings);
    const Platform platform{
        *display_,   audio,           clock,          *storage_, ads,
        *analytics_, *notifications_, *gameServices_, *review_,  *http_,
        *files_,     writer_,         opener,         share_,    options_.settings};
    // Each launch gets its own seed, yet the sequence repeats from run to run: with seed 1 the
    // launches use 1, 2, 3.
    application_ = launchGame(platform, sharedContent(options_.content),
                              options_.seed + launches_++, *options_.components);
    openScene(options_.firstScene);
}

void Simulation::close() {
    // Collects the faults while the application still exists; `faults` already includes those of
    // earlier launches, so nothing is lost or counted twice.
    earlierFaults_ = faults();
    application_.reset();
}

void Simulation::openScene(std::string_view scene) {
    application_->openScene(scene);
    step();
}

void Simulation::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame sees the time at its end.
        clock.advance(frameSeconds);
        const auto start = std::chrono::steady_clock::now();
        const double busyAtStart = threadBusySeconds();
        application_->frame(frameSeconds);
        if (!options_.onFrameTimed) continue;
        options_.onFrameTimed(
            {.seconds =
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
             .busySeconds = threadBusySeconds() - busyAtStart});
    }
}

void Simulation::run(float seconds) {
    // Rounds to the nearest frame: 0.5 seconds is 30 frames, while 0.005 seconds is 0.3 of a frame
    // and runs none.
    step(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

bool Simulation::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and once more after the last. One second
    // gives up to 60 frames and 61 tests, and zero seconds gives one test without a frame.
    for (long left = std::lround(seconds * framesPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

bool Simulation::runUntilScene(std::string_view scene, float seconds) {
    return runUntil([scene] { return Scene::name() == scene; }, seconds);
}

void Simulation::tapAt(Vec2 pixel) {
    // Each event gets its own frame, so the game sees the pointer held down before it is let go.
    for (const auto kind : {PointerEvent::Kind::Press, PointerEvent::Kind::Release}) {
        application_->post({kind, pixel});
        step();
    }
}

bool Simulation::tryTap(const SceneObject* object) {
    const auto seen = lookAt(object);
    if (!seen || !seen->tappable) return false;
    tapAt(seen->rect.centre());
    return true;
}

void Simulation::tap(std::string_view path, float patience) {
    // Like a player, wait for a button that is still growing or sliding to come to rest, but not
    // for one that never does.
    constexpr float stillPixels = 1;
    constexpr int longestWaitForRest = framesPerSecond;
    std::optional<Sighting> seen;
    int framesInReach = 0;
    const auto isReady = [&] {
        // Keeps the sighting of the previous frame for comparison, so the first look can never
        // succeed. If the object vanishes for a frame, the comparison starts afresh.
        const auto before = std::exchange(seen, find(path, true));
        if (!seen || !before) return false;
        // The counter goes up only in frames where the object moved a pixel or more. After 60 of
        // them, the next such frame accepts it while still in motion.
        return glm::distance(seen->rect.centre(), before->rect.centre()) < stillPixels ||
               ++framesInReach > longestWaitForRest;
    };
    // The extra frame makes up for the first look, which has nothing to compare with, so even a
    // patience of 0 allows two looks. If time runs out while the object is tappable but still
    // moving, it is tapped where it was last seen.
    if (runUntil(isReady, patience + frameSeconds) || seen) return tapAt(seen->rect.centre());

    std::string problem = fmt::format("cannot tap {} in {}; tappable:", path, Scene::name());
    for (const Sighting& other : lookAtScreen()) {
        if (other.tappable) problem += " " + other.object->path();
    }
    throw std::runtime_error(problem);
}

void Simulation::drag(Vec2 from, Vec2 to) {
    constexpr int frames = framesPerSecond / 3;
    application_->post({PointerEvent::Kind::Press, from});
    // The first step delivers the press before any move is posted. Over 20 frames the pointer
    // advances a twentieth of the way each time; the last move lands exactly on `to` and shares
    // the final frame with the release.
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        application_->post(
            {PointerEvent::Kind::Move, glm::mix(from, to, static_cast<float>(frame) / frames)});
    }
    application_->post({PointerEvent::Kind::Release, to});
    step();
}

std::optional<Sighting> Simulation::find(std::string_view path, bool tappable) const {
    const ObjectPath wanted(path);
    std::optional<Sighting> topmost;
    for (Sighting& seen :
         lookAtScreen([&](const SceneObject& object) { return wanted.means(object); })) {
        // Each later match replaces the one before, so the last in the order of `lookAtScreen` is
        // returned.
        if (seen.tappable || !tappable) topmost = std::move(seen);
    }
    return topmost;
}

std::optional<Sighting> Simulation::see(std::string_view path) const {
    return find(path, false);
}
bool Simulation::canTap(std::string_view path) const {
    return find(path, true).has_value();
}
std::string Simulation::textOf(std::string_view path) const {
    return see(path).value_or(Sighting{}).text;
}

bool Simulation::showsText(std::string_view text) const {
    return std::ranges::any_of(lookAtScreen(), [text](const Sighting& seen) {
        return seen.text.find(text) != std::string::npos;
    });
}

bool Simulation::shot(const std::string& file) {
    return application_->capture(file);
}

void Simulation::away(double seconds) {
    // The game is paused before the clock jumps and resumed only after the due notifications are
    // delivered, so it runs no frame in between.
    application_->setPaused(true);
    if (whileAway) whileAway();
    clock.advance(seconds);
    notifications_->deliverDue(
        [this](const Notification& due) { notificationsShown.push_back(due); });
    application_->setPaused(false);
    step();
}

void Simulation::relaunch(double secondsLater) {
    // This quit is the whole difference from a crash; the rest of the sequence is shared.
    application_->quit();
    crashAndRelaunch(secondsLater);
}

void Simulation::crashAndRelaunch(double secondsLater) {
    close();
    if (whileAway) whileAway();
    clock.advance(secondsLater);
    launch();
}

void Simulation::relaunchEdited(const PreferenceEntries& edits, double secondsLater) {
    application_->quit();
    close();
    // Written after the old application is gone, so it cannot overwrite the edits, and before the
    // new one starts and loads them. Entries that are not named keep their values.
    storage_->save(edits, false);
    if (whileAway) whileAway();
    clock.advance(secondsLater);
    launch();
}

void Simulation::quit() {
    application_->quit();
    // Leaves no application behind. Of the relaunching methods only `crashAndRelaunch` works from
    // here, since the others call the application first.
    close();
}

std::vector<std::string> Simulation::faults() const {
    std::vector<std::string> all = earlierFaults_;
    if (application_) std::ranges::copy(application_->faults(), std::back_inserter(all));
    return all;
}

std::optional<PreferenceValue> Simulation::flushed(std::string_view key) const {
    // Reads the storage rather than the running game, so a change that has not been flushed does
    // not show.
    for (auto& [name, value] : storage_->load()) {
        if (name == key) return value;
    }
    return std::nullopt;
}

} // namespace skillet
