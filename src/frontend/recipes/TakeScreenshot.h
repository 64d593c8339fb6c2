/// Captures the screen, flashes, and hands the picture to the share sheet. It runs on real time.
#pragma once

#include "engine/Engine.h"
#include "engine/content/Template.h"

namespace skillet {

class TakeScreenshot : public Component {
public:
    /// In the data folder; each capture replaces the last.
    static constexpr const char* fileName = "ShareImg.png";

    /// Captures after that many seconds.
    void TakeAShot(float wTime) { start(captureAndShare(wTime)); }

    void describe(Fields& fields) override { REQUIRED(blink); }

private:
    Routine captureAndShare(float waittime);

    /// The flash, which removes itself.
    const Template* blink = nullptr;
};

} // namespace skillet
