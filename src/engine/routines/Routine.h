/// Timed routines: coroutines that wait on the frame loop.
///
///     Routine Oven::bake(float seconds) {      // parameters by value, always
///         AWAIT(Wait::seconds(seconds));
///         AWAIT(ringBell());                   // another routine, to its end
///     }
///     start(bake(3));
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

/// The only way to wait. It names the operand, because g++ 12 miscompiles temporaries inside a
/// `co_await` expression.
#define AWAIT(...)                                                                                 \
    do {                                                                                           \
        auto awaited = (__VA_ARGS__);                                                              \
        co_await awaited;                                                                          \
    } while (false)

namespace skillet {

/// No wait ends in the frame in which it began, except the one for that frame's end.
struct Wait {
    enum class Kind { Scaled, Real, EndOfFrame, Condition };

    static Wait seconds(float scaled) { return {Kind::Scaled, scaled, {}}; }
    static Wait realSeconds(float real) { return {Kind::Real, real, {}}; }
    static Wait nextFrame() { return realSeconds(0); }
    static Wait endOfFrame() { return {Kind::EndOfFrame, 0, {}}; }
    /// Tested once a frame, also while the game is paused.
    static Wait until(std::function<bool()> condition) {
        return {Kind::Condition, 0, std::move(condition)};
    }

    Kind kind = Kind::Real;
    float duration = 0;
    std::function<bool()> condition;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Frame frame) : frame_(frame) {}
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    Frame frame() const { return frame_; }

private:
    Frame frame_;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner;

    Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Wait& next) {
        wait = std::move(next);
        return {};
    }
    std::suspend_always await_transform(Routine& routine) {
        inner = std::move(routine);
        return {};
    }
    void await_transform(Wait&&) = delete;
    void await_transform(Routine&&) = delete;
};

struct RunningRoutine;

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool isRunning() const;
    /// A routine that stops itself still runs on to its next wait.
    void stop();

private:
    std::weak_ptr<RunningRoutine> routine_;
};

} // namespace skillet
