/// Grows a popup's child "BG" when the popup is shown, and shrinks it away on request, both on real
/// time. A popup that is closing takes no taps, so nothing in it can be pressed twice.
#pragma once

#include "engine/Engine.h"
#include "engine/content/Action.h"

namespace skillet {

/// Popups are painted from this order up, over the screen that they open on.
constexpr int popupOrder = 1100;

/// Whether a popup, a tip, a video, a notice or the loading screen is showing: anything painted
/// from `popupOrder` up, and any popup painted lower, such as the level list.
bool isAnythingOpen();

class PopupOpenClose : public Component {
public:
    static constexpr float animationSeconds = 0.45f;

    /// Runs each time the popup has grown to its full size.
    Action onOpened;

    /// Closes the popup, runs `callback` and hides it. While it is already closing, the request and
    /// its callback are dropped. The callback may use any component of this popup.
    void HandlePopup(std::function<void()> callback = {});
    /// Closes the popup and leaves its canvas enabled.
    void HandlePopup2();
    bool isClosing() const { return closing; }

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override;
    void onEnable() override;

    void close(std::function<void()> beforeHiding);
    void setClosing(bool value);

    Ref<SceneObject> animatingObj;
    Vec2 targetSize{1};
    bool closing = false;
};

} // namespace skillet
