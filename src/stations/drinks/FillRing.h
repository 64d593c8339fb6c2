/// The ring that shows how far a cup or a side cooker has come. It is only a display, with a clock
/// of its own: it stands still during a tip while the work goes on.
#pragma once

#include "engine/draw/Image.h"
#include "stations/Course.h"

namespace skillet {

struct FillRing {
    Ref<Image> image;
    // Around and behind the image while it fills.
    Ref<SceneObject> outline;
    Ref<SceneObject> background;

    bool isFull() const { return image->fillAmount() >= 1; }

    /// By this frame's share of `seconds`.
    void advance(float seconds) const {
        showFrame(true);
        image->setFillAmount(image->fillAmount() + Time::delta() / seconds);
    }
    void showFrame(bool shown) const {
        outline->setActive(shown);
        Kitchen::show(background, shown);
    }
    void startOver() const {
        image->setFillAmount(0);
        image->object()->setActive(true);
        outline->setActive(false);
    }
};

} // namespace skillet
