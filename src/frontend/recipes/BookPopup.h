/// How the recipe book's popups open and close: through the animator on their object, on real time.
#pragma once

#include "engine/Engine.h"

namespace skillet {

struct BookPopup {
    std::string_view closingState;
    float closingSeconds;

    /// Also takes back a closing that is under way.
    static void open(SceneObject* popup);
    /// The popup takes no taps from now on, and is hidden when the animation is over.
    void close(SceneObject* popup) const;
    /// For a component's `check`.
    void require(const SceneObject* popup) const;
};

constexpr BookPopup bookPage{"PopUpClose", 0.66f};
constexpr BookPopup unlockNotice{"CloseRecipeUnlock", 1.9f};

} // namespace skillet
