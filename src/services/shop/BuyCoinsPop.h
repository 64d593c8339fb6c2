/// Tells the player what they are short of, and leads them to the shop.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Text;

class BuyCoinsPop : public Component {
public:
    static constexpr int lacksCoins = 0;
    static constexpr int lacksGems = 1;
    static constexpr int lacksBoosters = 2;

    /// Creates the scene's not-enough popup under `parent` and sets it to that variant.
    static void open(int val, SceneObject* parent);

    /// The boosters variant stops the level while it is open.
    void SetThisPopup(int val);

    void describe(Fields& fields) override;

private:
    void OnOKBtn();
    void OnCloseBtn();
    Routine ActiveStore();
    void openShopInLevel();
    void HideThis();

    Ref<Text> discpTxt;
    Ref<Text> discpTxt2;
    Ref<SceneObject> Coins;
    Ref<SceneObject> Gems;
    Ref<SceneObject> Boosters;

    int openedPopup = lacksCoins;
    bool holdsLevel_ = false;
};

} // namespace skillet
