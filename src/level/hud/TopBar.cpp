/*
 * Keeps the strip's icons, numbers and bar in step with the running level. onFirstFrame picks what
 * stays fixed: the limit, the target icon and the condition, so GameData and TargetHandler must
 * hold the level by then. onUpdate polls the preferences and counters, and showProgress redraws
 * only when the amount has changed.
 */
#include "level/hud/TopBar.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tween.h"
#include "level/MainGameController.h"
#include "level/PauseManager.h"
#include "level/TargetHandler.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr Vec2 iconPunch{0.25f};
constexpr float iconPunchSeconds = 0.4f;

struct Progress {
    int amount;
    int target;
};

// Money is a static of the controller, while likes and sold dishes are kept in the preferences. A
// target that is neither coins nor likes counts as dishes.
Progress mainProgress() {
    if (GameData::MainTarget == "coins")
        return {MainGameController::totalMoneyMade, TargetHandler::coins};
    if (GameData::MainTarget == "likes")
        return {prefs().getInt(Keys::LikesFromCustomers), TargetHandler::likes};
    return {prefs().getInt(Keys::SoldDishes), TargetHandler::dishes};
}

} // namespace

void TopBar::describe(Fields& fields) {
    REQUIRED(m_TargetIcon);
    REQUIRED(t1_icon);
    REQUIRED(FillingBar);
    REQUIRED(customerObj);
    REQUIRED(timerObj);
    REQUIRED(NB);
    REQUIRED(DC);
    REQUIRED(FC);
    REQUIRED(AS);
    REQUIRED(img_likes);
    REQUIRED(img_dishes);
    REQUIRED(img_coins);
    REQUIRED(img_NLC);
    REQUIRED(img_NoBurn);
    REQUIRED(img_NoTrash);
    REQUIRED(targetTxt);
    REQUIRED(limitText);
    OPERATION(PauseBtnPressed);
}

void TopBar::check() const {
    // onFirstFrame writes through this Image without a test.
    if (!m_TargetIcon->get<Image>()) throw ValueError("m_TargetIcon needs an Image");
}

void TopBar::onFirstFrame() {
    // Set here and not on creation, so the bar cannot be reached through Instance before its first
    // frame.
    Instance = this;
    customerObj->setActive(GameData::limitType == "customers");
    timerObj->setActive(GameData::limitType == "time");
    // A reference to the image's own pointer, so the assignments below change the icon itself.
    const Picture*& icon = m_TargetIcon->get<Image>()->picture;
    if (GameData::MainTarget == "coins")
        icon = img_coins;
    else
        icon = GameData::MainTarget == "likes" ? img_likes : img_dishes;
    showCondition();
}

void TopBar::showCondition() {
    const std::pair<int, const Picture*> conditions[] = {{TargetHandler::nlc, img_NLC},
                                                         {TargetHandler::trash, img_NoTrash},
                                                         {TargetHandler::burn, img_NoBurn}};
    for (const auto& [threshold, picture] : conditions) {
        // The first condition that is set wins, in the sequence nlc, trash, burn; with none, the
        // icon is left as it is.
        if (threshold == TargetHandler::unset) continue;
        t1_icon->picture = picture;
        t1_icon->object()->setActive(true);
        return;
    }
}

void TopBar::onUpdate() {
    DC->setActive(prefs().isSet(Keys::isDoubleProfitSelected));
    FC->setActive(prefs().isSet(Keys::isFastCookingSelected));
    NB->setActive(prefs().isSet(Keys::isBurnResistSelected));
    // The level clears this booster's entry as it starts.
    AS->setActive(MainGameController::Instance->AutoServe ||
                  prefs().isSet(Keys::isAutoServeSelected));
    showProgress();
    if (customerObj->isActive()) showRemainingCustomers();
}

void TopBar::showProgress() {
    const auto [amount, target] = mainProgress();
    // shownProgress starts at -1, so the first update writes the text even for an amount of 0,
    // though without the punch.
    if (amount == shownProgress) return;
    if (amount > 0) Tween::punchScale(m_TargetIcon, iconPunch, iconPunchSeconds);
    shownProgress = amount;
    targetTxt->text = fmt::format("{}/{}", amount, target);
    // An amount of 30 with a front score of 120 fills a quarter; the lower bound of 1 prevents a
    // division by zero.
    FillingBar->setFillAmount(static_cast<float>(amount) /
                              static_cast<float>(std::max(GameData::StarsScore.front(), 1)));
}

void TopBar::showRemainingCustomers() {
    const int remaining = prefs().getInt(Keys::NoOfRemainingCustomers, 1);
    // The last customer may still be on the way out.
    limitText->setNumber(MainGameController::gameIsFinished && remaining == 1 ? 0 : remaining);
}

void TopBar::PauseBtnPressed() {
    AudioController::click();
    PauseManager::Instance->PauseGame();
}

} // namespace skillet
