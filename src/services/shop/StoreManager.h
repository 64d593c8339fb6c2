/// The shop: four tabs, both balances and the stock of boosters, which it sells in packs for gems.
/// The map shows and hides its own; a level creates one from the template "shop/Store" when it is
/// needed, and that one is destroyed as it closes.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Text;

class StoreManager : public Component {
public:
    static constexpr int coinsTab = 0;
    static constexpr int gemsTab = 1;
    static constexpr int boostersTab = 2;

    /// The shop that is open and not yet closing.
    static inline Ref<StoreManager>& Instance = perRun<Ref<StoreManager>>();

    /// A number that is no tab hides them all.
    void OpenSelectedStore(int storeid);
    /// Stops the level until the shop has closed.
    void holdLevel();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onEnable() override;
    void onUpdate() override { showBalances(); }

    void BuyBoosters(int btnNumber);
    void BuyGems();
    void BuyCoins();
    void RewardCoins();
    void onCloseBtn();
    void PlayBtnSound();
    Routine HideThis();
    void showBalances();

    std::vector<Ref<SceneObject>> topBtns;
    std::vector<Ref<SceneObject>> iapPanels;
    std::vector<Ref<SceneObject>> boosters;
    Ref<SceneObject> FreeCoinsPopup;
    Ref<Text> coinsText;
    Ref<Text> gemsText;
    /// Closing hides the shop instead of destroying it.
    bool Angry = false;
    /// Shown once such a shop has closed.
    Ref<SceneObject> WWTGG;

    std::vector<Ref<Text>> stockTexts_;
    bool holdsLevel_ = false;
};

} // namespace skillet
