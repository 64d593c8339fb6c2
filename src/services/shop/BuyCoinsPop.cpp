/*
 * Fills a popup with the texts and the picture of one of three shortages, and on OK opens the
 * matching shop tab, in the level or from the map. The popup may stop the clock, and holdsLevel_
 * records that it did, so that whoever stopped time is the one to start it again. Inside a level,
 * OK passes that duty on to the StoreManager before the popup closes.
 */
#include "services/shop/BuyCoinsPop.h"

#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "frontend/widgets/PopupReferences.h"
#include "level/MainGameController.h"
#include "services/shop/StoreManager.h"

#include <array>

namespace skillet {
namespace {

// The table below has one row for each `lacks` constant, in the order of their values, because the
// popup's number is the index.
struct Variant {
    const char* discription;
    const char* discription2;
    int tab;
};

// clang-format off
constexpr std::array<Variant, 3> variants{{
    {"You Don't have Enough Coins.",   "Buy Coins Now!",    StoreManager::gemsTab},
    {"You Don't have Enough Gems.",    "Buy Gems Now!",     StoreManager::gemsTab},
    {"You Don't have Enough Boosters", "Buy Boosters Now!", StoreManager::boostersTab},
}};
// clang-format on

constexpr float secondsBeforeBoosterShop = 0.1f;

} // namespace

void BuyCoinsPop::describe(Fields& fields) {
    REQUIRED(discpTxt);
    REQUIRED(discpTxt2);
    REQUIRED(Coins);
    REQUIRED(Gems);
    REQUIRED(Boosters);
    OPERATION(OnOKBtn);
    OPERATION(OnCloseBtn);
}

void BuyCoinsPop::open(int val, SceneObject* parent) {
    Scene::instantiate(PopupReferences::instance->NotEnoughPopup, parent)
        ->get<BuyCoinsPop>()
        ->SetThisPopup(val);
}

void BuyCoinsPop::SetThisPopup(int val) {
    // A number outside 0 to 2 throws here, before this popup has changed.
    discpTxt->text = variants.at(val).discription;
    discpTxt2->text = variants.at(val).discription2;
    openedPopup = val;
    Coins->setActive(val == lacksCoins);
    Gems->setActive(val == lacksGems);
    Boosters->setActive(val == lacksBoosters);
    // Over a pause or an offer, time already stands still and is theirs to start again.
    const bool coversLevel =
        MainGameController::Instance && MainGameController::isInPlay() && Time::scale() > 0;
    holdsLevel_ = val == lacksBoosters || coversLevel;
    if (holdsLevel_) Time::setScale(0);
}

void BuyCoinsPop::OnOKBtn() {
    AudioController::click(object());
    start(ActiveStore());
}

void BuyCoinsPop::OnCloseBtn() {
    AudioController::click(object());
    HideThis();
}

Routine BuyCoinsPop::ActiveStore() {
    // Real time, because this variant has set the time scale to 0 and a scaled wait would not end.
    if (openedPopup == lacksBoosters) AWAIT(Wait::realSeconds(secondsBeforeBoosterShop));
    if (MainGameController::Instance) {
        openShopInLevel();
    } else {
        ResSceneControler::Instance->OpenSpecificStore(variants.at(openedPopup).tab);
    }
    HideThis();
}

void BuyCoinsPop::openShopInLevel() {
    if (!StoreManager::Instance) MainGameController::Instance->OpenStore();
    StoreManager::Instance->OpenSelectedStore(variants.at(openedPopup).tab);
    // The customers must not lose patience behind the shop.
    if (std::exchange(holdsLevel_, false)) StoreManager::Instance->holdLevel();
}

void BuyCoinsPop::HideThis() {
    object()->get<PopupOpenClose>()->HandlePopup([this] {
        if (holdsLevel_ && Time::scale() <= 0) Time::setScale(1);
    });
}

} // namespace skillet
