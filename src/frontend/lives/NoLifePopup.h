/// Offers a player without lives a full refill for gems, or one life for a video. It is created for
/// each showing and destroys itself once it has closed.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Text;

class NoLifePopup : public Component {
public:
    static constexpr int refillGems = 75;

    void OnBuyWithGems();
    void OnWatchAds();
    /// `force` is the player's own closing, which is reported.
    void CloseLifePopup(bool force);

    void describe(Fields& fields) override;

private:
    void onCreate() override;

    Ref<Text> price;
};

} // namespace skillet
