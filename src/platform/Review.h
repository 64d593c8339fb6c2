/// Lets the player review the game where they got it.
#pragma once

#include <functional>

namespace skillet {

class Review {
public:
    virtual ~Review() = default;

    /// Asks whether a review can be given now. `answer` is called once.
    virtual void requestFlow(const std::function<void(bool granted)>& answer) = 0;
    /// Starts the review that was granted.
    virtual void launchFlow() = 0;
};

} // namespace skillet
