/*
 * Runs a shop from the moment it is enabled until it has closed. Enabling makes it the `Instance`
 * and collects the stock labels, which showBalances needs. From then on each update copies the
 * stored balances to the labels, so a purchase only has to change the preferences. Closing gives
 * up `Instance` first, waits for the animation, and then restarts time if the shop was holding the
 * level.
 */
#include "services/shop/StoreManager.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "services/ads/AdsHandler.h"
#include "services/shop/BuyCoinsPop.h"

namespace skillet {
namespace {

constexpr int boostersPerPack = 3;
constexpr int highlightChild = 1;
constexpr float closingSeconds = 0.5f;
constexpr Vec2 purchasePunch{0.5f};
constexpr float purchasePunchSeconds = 0.4f;

} // namespace

void StoreManager::describe(Fields& fields) {
    REQUIRED(topBtns);
    REQUIRED(iapPanels);
    REQUIRED(boosters);
    REQUIRED(FreeCoinsPopup);
    REQUIRED(coinsText);
    REQUIRED(gemsText);
    FIELD(Angry);
    FIELD(WWTGG);
    OPERATION(OpenSelectedStore);
    OPERATION(BuyBoosters);
    OPERATION(BuyGems);
    OPERATION(BuyCoins);
    OPERATION(RewardCoins);
    OPERATION(onCloseBtn);
    OPERATION(PlayBtnSound);
}

void StoreManager::check() const {
    // A booster's kind is its index here, in the prices and in the stored counts, and a tab's
    // number is the index of both its button and its panel.
    if (boosters.size() != boosterKinds || topBtns.size() != iapPanels.size()) {
        throw ValueError("a shop needs a display for each booster and a panel for each tab");
    }
    object()->get<Animator>()->require({"StoreClose"});
}

void StoreManager::onEnable() {
    Instance = this;
    // Undoes what HideThis did, for a shop that was hidden and is now shown again.
    object()->get<CanvasGroup>()->interactable = true;
    // Without this, showing the shop again would add a second set of labels.
    stockTexts_.clear();
    for (const auto& display : boosters)
        stockTexts_.push_back(display->find("Amount")->child(0)->get<Text>());
    showBalances();
}

void StoreManager::showBalances() {
    coinsText->setNumber(prefs().getInt(SharedPreferences::coinsCount));
    gemsText->setNumber(prefs().getInt(SharedPreferences::diamondsCount));
    for (int kind = 0; kind < boosterKinds; ++kind) {
        stockTexts_.at(kind)->setNumber(prefs().getInt(SharedPreferences::BoosterCount.at(kind)));
    }
}

void StoreManager::OpenSelectedStore(int storeid) {
    PlayBtnSound();
    for (int tab = 0; tab < std::ssize(iapPanels); ++tab) {
        iapPanels[tab]->setActive(tab == storeid);
        topBtns[tab]->child(highlightChild)->setActive(tab == storeid);
    }
}

void StoreManager::BuyBoosters(int btnNumber) {
    PlayBtnSound();
    const int price = GameData::GemsRequiredToBuyBoosters.at(btnNumber);
    // Having exactly the price is enough: with 20 gems and a price of 20 the purchase goes through
    // and leaves 0.
    if (prefs().getInt(SharedPreferences::diamondsCount) < price) {
        return BuyCoinsPop::open(BuyCoinsPop::lacksGems, object()->parent());
    }
    prefs().increment(SharedPreferences::diamondsCount, -price);
    prefs().increment(SharedPreferences::BoosterCount.at(btnNumber), boostersPerPack);

    const Ref<SceneObject> stock = stockTexts_.at(btnNumber)->object()->parent();
    AudioController::play(Sound::KUSucess, stock);
    // Runs in real time, since the level behind the shop may be stopped.
    Tween::punchScale(stock, purchasePunch, purchasePunchSeconds).realTime();
}

void StoreManager::BuyGems() {
    PlayBtnSound();
    AdsHandler::offer("gems", true);
    AdsHandler::Instance->ShowStandardVideo();
}

void StoreManager::BuyCoins() {
    PlayBtnSound();
    FreeCoinsPopup->setActive(true);
}

void StoreManager::RewardCoins() {
    PlayBtnSound();
    AdsHandler::offer("coin", false);
    AdsHandler::Instance->ShowStandardVideo();
}

void StoreManager::PlayBtnSound() {
    AudioController::click(object());
}

void StoreManager::holdLevel() {
    holdsLevel_ = true;
    Time::setScale(0);
}

void StoreManager::onCloseBtn() {
    PlayBtnSound();
    start(HideThis());
}

Routine StoreManager::HideThis() {
    object()->get<Animator>()->play("StoreClose");
    object()->get<CanvasGroup>()->interactable = false;
    // Given up before the wait, so that code looking for an open shop does not get one that is
    // about to go.
    Instance = {};
    // A scaled wait would not end while this shop holds the level at scale 0.
    AWAIT(Wait::realSeconds(closingSeconds));
    // The flag is cleared as it is read, because a shop that is only hidden keeps its fields for
    // the next opening. Time that already runs keeps its scale.
    if (std::exchange(holdsLevel_, false) && Time::scale() <= 0) Time::setScale(1);
    if (!Angry) co_return object()->destroy();
    if (WWTGG) WWTGG->setActive(true);
    object()->setActive(false);
}

} // namespace skillet
