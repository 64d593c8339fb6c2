/// Takes the pointer events of a frame to whatever lies on top at their position.
#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/input/Touches.h"
#include "platform/Input.h"

#include <map>

namespace skillet {

class Stage;

class PointerRouter {
public:
    void post(const PointerEvent& event) { queue_.push_back(event); }
    void dispatch();
    /// Lets go of everything, as when the application is sent to the background.
    void cancelAll();

    /// What a press at that pixel would act on, or null.
    static PointerTarget* targetAt(const Stage& stage, Vec2 pixel);

    const std::vector<Touch>& touches() const { return touches_; }
    const MouseState& mouse() const { return mouse_; }

private:
    /// One finger from its press to its release.
    struct Grip {
        Vec2 start{0};
        Ref<PointerTarget> target;
        /// The scroll view that takes over if the finger travels.
        Ref<PointerTarget> scroller;
    };

    void press(const PointerEvent& event);
    void drag(Grip& grip, Vec2 pixel);
    void release(int pointer, const Vec2* pixel);
    void record(const PointerEvent& event);

    std::vector<PointerEvent> queue_;
    std::map<int, Grip> grips_;
    std::vector<Touch> touches_;
    MouseState mouse_;
};

} // namespace skillet
