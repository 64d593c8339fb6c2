/*
 * Drives one run of the game. Its state sits in a single `Runtime`, which makes itself reachable
 * through `runtime()` for as long as it lives. Each frame advances the clock, takes input, steps
 * the world in a fixed order, draws, and only then destroys what was marked for it.
 */
#include "engine/Application.h"

#include "engine/PerRun.h"
#include "engine/Runtime.h"
#include "engine/Services.h"
#include "engine/draw/Stage.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/DiskWriter.h"
#include "platform/Http.h"
#include "platform/Log.h"

#include <algorithm>

namespace skillet {
namespace {

// After a stall of two seconds the game moves on by a third of one, which also limits how many
// fixed steps have to be caught up.
constexpr float longestFrameSeconds = 1.f / 3;
constexpr std::size_t faultsKept = 100;

Runtime* current = nullptr;

void advance(FrameClock& clock, float seconds) {
    ++clock.frame;
    clock.realDelta = std::clamp(seconds, 0.f, longestFrameSeconds);
    clock.delta = clock.realDelta * clock.scale;
    clock.realTime += clock.realDelta;
    clock.time += clock.delta;
}

// Captures are served even while the display wants no frames. The list is emptied as it is taken,
// so each request is met once.
void draw(Runtime& run) {
    Display& display = run.platform.display;
    if (!display.wantsFrames() && run.captures.empty()) return;
    const DrawList frame = Stage::current().drawList();
    for (const std::string& name : std::exchange(run.captures, {})) {
        run.captured[name] = display.capture(frame, run.platform.files.pathOf(name));
    }
    if (display.wantsFrames()) display.present(frame);
}

Platform withHttp(const Platform& platform, Http& http) {
    return {.display = platform.display,
            .audio = platform.audio,
            .clock = platform.clock,
            .storage = platform.storage,
            .ads = platform.ads,
            .analytics = platform.analytics,
            .notifications = platform.notifications,
            .gameServices = platform.gameServices,
            .review = platform.review,
            .http = http,
            .files = platform.files,
            .writer = platform.writer,
            .opener = platform.opener,
            .share = platform.share,
            .settings = platform.settings};
}

} // namespace

// May only be called while a `Runtime` exists, as nothing checks the pointer.
Runtime& runtime() {
    return *current;
}

// `http` is built first because the run's own `platform` refers to it. Decorations draw from a
// second generator, so they do not disturb the sequence of `random`.
Runtime::Runtime(const Platform& platform, Content& content, const ComponentRegistry& registry,
                 std::uint64_t seed)
    : http(platform.http, [this] { return clock.realTime; }), platform(withHttp(platform, http)),
      content(content), registry(registry), preferences(platform.storage), random(seed),
      decorationRandom(~seed) {
    // Throwing before the assignment leaves the running application current, since the destructor
    // of a half-built object does not run.
    if (current) throw std::logic_error("only one application can run at a time");
    current = this;
}

Runtime::~Runtime() {
    // `current` is cleared last, so that code run by this teardown can still call `runtime()`.
    routines.clear();
    world.discard();
    current = nullptr;
}

void Runtime::reportFault(const Component& where, const std::exception& error) {
    std::string fault =
        fmt::format("{} on {}: {}", where.typeName(), where.object()->path(), error.what());
    // A component that fails in every frame is logged once. Beyond the limit new faults are
    // neither kept nor logged.
    if (faults.size() >= faultsKept || std::ranges::count(faults, fault) > 0) return;
    Log::error("{}", fault);
    faults.push_back(std::move(fault));
}

Application::Application(const Platform& platform, Content& content,
                         const ComponentRegistry& registry, std::uint64_t seed)
    : runtime_(std::make_unique<Runtime>(platform, content, registry, seed)) {
    resetPerRunState();
    MasterVolume::set(1);
}

Application::~Application() = default;

void Application::openScene(std::string_view name) {
    runtime_->world.beginLoad(name);
    runtime_->world.activateLoaded();
}

void Application::post(const PointerEvent& event) {
    runtime_->pointers.post(event);
}

void Application::frame(float seconds) {
    Runtime& run = *runtime_;
    advance(run.clock, seconds);
    run.platform.http.poll();
    run.world.continueLoad();
    run.world.runFirstFrames();

    run.pointers.dispatch();
    // Runs as often as game time requires, perhaps not at all. If the step were 0.02, a first
    // frame of 0.05 would take two and leave 0.01 for later. A clock scale of 0 stops these steps.
    while (run.clock.fixedTime + Time::fixedDelta <= run.clock.time) {
        run.clock.fixedTime += Time::fixedDelta;
        run.world.run(Component::Step::Fixed);
    }
    run.world.run(Component::Step::Update);
    run.routines.resumeDue();
    run.world.run(Component::Step::Animate);
    run.tweens.advance();
    run.world.run(Component::Step::Late);
    // Repeated so that what became due during this frame is handled before it is drawn.
    run.world.runFirstFrames();

    draw(run);
    run.routines.resumeAtEndOfFrame();
    run.world.destroyDoomed();
}

void Application::setPaused(bool paused) {
    if (paused) runtime_->pointers.cancelAll();
    runtime_->platform.audio.setSuspended(paused);
    runtime_->world.announcePause(paused);
    // What was saved on the way must be on the disk before the system may end the game unasked.
    if (paused) runtime_->platform.writer.finish();
}

void Application::quit() {
    // The order matters: shutting down may still change preferences, flushing passes them on, and
    // the writer then finishes.
    runtime_->world.shutDown();
    runtime_->preferences.flush();
    runtime_->platform.writer.finish();
}

bool Application::capture(const std::string& file) {
    return runtime_->platform.display.capture(Stage::current().drawList(), file);
}

const std::vector<std::string>& Application::faults() const {
    return runtime_->faults;
}

} // namespace skillet
