/*
 * Brings up SDL's video, a window and a painter on first need, then turns SDL's events into the
 * game's input and draw lists into frames. Reading events and presenting both begin by opening, so
 * either may come first. The size can be asked for, and the wish to stay awake set, before that.
 * The presence of a painter is what marks the window as open.
 */
#include "desktop/Window.h"

#include "desktop/PointerReader.h"
#include "desktop/StartPhases.h"
#include "desktop/render/Painter.h"
#include "desktop/render/Renderer.h"
#include "platform/Log.h"

#include <SDL.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace skillet {
namespace {

constexpr const char* title = "Skilletmoor";
constexpr PixelSize smallestSize{320, 180};
constexpr int longestWaitMilliseconds = 250;
/// The old frame stays up for this long at most, rather than show one with pictures missing.
constexpr Uint64 longestHoldMilliseconds = 400;

/// Closing the terminal that started the game must not lose what has not been saved yet.
void quitOnHangUp() {
    // A hang-up that was already ignored, as under nohup, goes back to being ignored, so such a
    // game outlives its terminal.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN);
}

/// SDL's video, for as long as this lives. SDL also turns SIGINT and SIGTERM into its quit event.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_APP_NAME, title);
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Unless told otherwise, SDL would fall back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM", SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format(
                "There is no display to open a window on ({}). Is DISPLAY or WAYLAND_DISPLAY set?",
                SDL_GetError()));
        }
        SDL_StopTextInput();
        // Comes after SDL_InitSubSystem, because a hang-up is passed on as SIGTERM, which SDL
        // turns into a quit event only once it is running.
        quitOnHangUp();
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

[[noreturn]] void failToOpen() {
    throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
}

WindowHandle openHidden(PixelSize size, bool fullscreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, flags);
    if (!window) failToOpen();
    // Never more than the size asked for: 300 by 400 gives a minimum of 300 by 180.
    const PixelSize smallest = glm::min(size, smallestSize);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    return {window, SDL_DestroyWindow};
}

} // namespace

// Members are destroyed from the last to the first, so the painter goes before its window and the
// window before SDL's video. Keep that order.
struct Window::State {
    Vec2 size;
    bool fullscreen = false;
    bool awake = false;
    std::optional<Video> video;
    WindowHandle window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<Painter> painter;
    PointerReader pointers;
    std::optional<Uint64> incompleteSince;
    bool hasShownAFrame = false;
};

Window::Window(Vec2 size, bool fullscreen) : state_(std::make_unique<State>()) {
    state_->size = size;
    state_->fullscreen = fullscreen;
    if (fullscreen) open();
}

Window::~Window() = default;

void Window::open() {
    State& state = *state_;
    if (state.painter) return;
    state.video.emplace();
    if (mayHaveGpu()) {
        state.window = openHidden(state.size, state.fullscreen);
        state.painter = makeGpuPainter(state.window.get());
    }
    const bool onGpu = state.painter != nullptr;
    if (!onGpu) {
        state.window = openHidden(state.size, state.fullscreen);
        state.painter = makeSoftwarePainter(state.window.get());
    }
    if (!state.painter) failToOpen();
    // Applies a wish that came before there was any video to apply it to.
    keepAwake(state.awake);
    SDL_ShowWindow(state.window.get());
    Log::info("Opened a window through {}, painted {}", SDL_GetCurrentVideoDriver(),
              onGpu ? "by the graphics card" : "in software");
}

Vec2 Window::size() const {
    return state_->painter ? Vec2(state_->painter->size()) : state_->size;
}

Window::Events Window::pollEvents(bool wait) {
    open();
    // Given no event to fill, SDL leaves the one that ended the wait in the queue, for the loop
    // below to read.
    if (wait) SDL_WaitEventTimeout(nullptr, longestWaitMilliseconds);
    SDL_PumpEvents();
    PixelSize points{1};
    SDL_GetWindowSize(state_->window.get(), &points.x, &points.y);
    // On a dense screen, a window 800 points wide may be 1600 pixels wide, so the reader gets both
    // sizes before it sees any event.
    state_->pointers.setSizes(points, size());

    Events events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const auto pointer = state_->pointers.read(event)) events.pointers.push_back(*pointer);
        if (event.type == SDL_QUIT) events.quit = true;
        if (event.type == SDL_RENDER_DEVICE_RESET) state_->painter->forgetTextures();
    }
    events.hidden =
        SDL_GetWindowFlags(state_->window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
    return events;
}

void Window::present(const DrawList& frame) {
    open();
    const SpriteList sprites = renderer().render(frame, size(), Renderer::Mode::Live);
    std::optional<Uint64>& since = state_->incompleteSince;
    if (sprites.complete) {
        since.reset();
    } else {
        if (!since) since = SDL_GetTicks64();
        // The time runs from the first incomplete frame, and only a complete one clears it. If
        // that was at 1000 ms, incomplete frames are dropped until 1400 ms, and from then on they
        // are shown.
        if (SDL_GetTicks64() - *since < longestHoldMilliseconds) return;
    }
    state_->painter->present(sprites);
    if (!std::exchange(state_->hasShownAFrame, true)) {
        logStartPhase("first frame");
        Log::info("The first frame is on screen");
    }
}

void Window::keepAwake(bool awake) {
    state_->awake = awake;
    if (!state_->video) return;
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace skillet
