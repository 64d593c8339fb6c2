#include "tutorials/tips/TutorialRes06.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/input/Touches.h"
#include "frontend/levels/NewLevelPopup.h"
#include "level/MainGameController.h"
#include "level/popups/GameOverPopup.h"
#include "tutorials/Spotlight.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr float secondsBeforeFreeze = 1;
constexpr float secondsBeforeBoosterTip = 1;
constexpr float secondsBeforeToppingTip = 0.011f;
constexpr int boostersGiven = 2;

enum class Holds { Nothing, Time, ClockAndPatience };

/// In the order in which they are looked for.
constexpr std::array<std::pair<std::string_view, int>, 3> toppingTips{{
    {"MD3", TutorialRes06::Strawberry},
    {"MD1D2", TutorialRes06::Chocolate},
    {"MD3D4", TutorialRes06::Fruit},
}};

bool isSeen(int tip) {
    return prefs().isSet(Keys::indexed(Keys::TutRes06, tip));
}

} // namespace

struct TutorialRes06::Row {
    Tip id;
    /// Absent where the target is known only when the tip is asked for.
    Ref<SceneObject> TutorialRes06::*target;
    Holds holds;
    std::string_view text;
};

const TutorialRes06::Row* TutorialRes06::rowOf(int id) {
    using Self = TutorialRes06;
    using enum Holds;
    // clang-format off
    static constexpr std::array<Row, 9> rows{{
        {Strawberry,   &Self::chickenFill, Nothing,          "Apply strawberry paste over the pancake."},
        {DishesTarget, &Self::targetBar,   Time,             "Serve this number of dishes to beat the Target."},
        {Chocolate,    &Self::cheez,       Nothing,          "Your Customers need Different Flavors.Serve the vanilla concha with this Choco Chunks!"},
        {Fruit,        &Self::salad,       Nothing,          "Add fruits to the strawberry conca to make them more delicious."},
        {LikesTarget,  &Self::targetBar,   Time,             "Serving before half patience time will increase the thumbs ups."},
        {Candy,        &Self::candiesObj,  ClockAndPatience, "Use Candy Booster to Increase Patience of the Customers to Max."},
        {Upgrades,     nullptr,            Nothing,          "Upgrade Your Kitchen Equipment to serve faster and More customers."},
        {Cupcake,      &Self::cupcakeObj,  ClockAndPatience, "Using Cupcake will keep customers stand still for a while."},
        {FirstBurn,    nullptr,            Time,             "Burned Something? Tap Twice to Trash it!"},
    }};
    // clang-format on
    const auto* row = std::ranges::find(rows, id, &Row::id);
    return row == rows.end() ? nullptr : row;
}

void TutorialRes06::describe(Fields& fields) {
    REQUIRED(TutMain);
    REQUIRED(upgradeHint);
    REQUIRED(targetBar);
    REQUIRED(candiesObj);
    REQUIRED(cupcakeObj);
    FIELD(chickenFill);
    FIELD(cheez);
    FIELD(salad);
    FIELD(ovens);
    OPERATION(onChalkButton);
    OPERATION(DisableGameWinMsg);
    OPERATION(HideLastMessageOnLevelComplete);
    OPERATION(HideBlackImgOfToppings);
}

void TutorialRes06::onFirstFrame() {
    constexpr int restaurant = GameData::FirstRestaurantIndex;
    const int selectedLevel = NewLevelPopup::resLevel;
    const int globalLevel = NewLevelPopup::levelNum;
    const auto giveBooster = [this](Booster kind, Tip tip) {
        prefs().increment(Keys::booster(kind), boostersGiven);
        ShowThisTutorial(tip);
    };

    if (std::ranges::count(GameData::TargetType, "dishes") > 0 && !isSeen(DishesTarget))
        return ShowThisTutorial(DishesTarget);
    // These levels are left to the topping tips, which come with the customers.
    if (selectedLevel == GameData::MD2unlockLevel.at(restaurant) && !isSeen(Chocolate)) return;
    if (selectedLevel == GameData::MD4unlockLevel.at(restaurant) && !isSeen(Fruit)) return;
    if (GameData::MainTarget == "likes" && !prefs().isSet(Keys::isLikesTutCompleted) &&
        !isSeen(LikesTarget))
        return ShowThisTutorial(LikesTarget);
    if (globalLevel == GameData::CandyBoosterUnlockLevel && !isSeen(Candy))
        return giveBooster(Booster::Candy, Candy);
    if (selectedLevel == GameData::res6SideOrderUnlockLevel) return;
    // Nothing shows for this one, and the pause menu ends it.
    if (globalLevel == GameData::BPBoosterUnlockLevel && !prefs().isSet(Keys::isPauseTutCompleted))
        isTutorialActive = true;
    else if (globalLevel == GameData::CCBoosterUnlockLevel && !isSeen(Cupcake))
        giveBooster(Booster::Cupcake, Cupcake);
}

void TutorialRes06::ShowThisTutorial(int id) {
    const Row* tip = rowOf(id);
    if (!tip || isSeen(id)) return;
    prefs().setFlag(Keys::indexed(Keys::TutRes06, id));
    Ref<SceneObject> target;
    if (tip->target) target = this->*tip->target;
    if (id == Upgrades && GameOverPopup::Instance)
        target = GameOverPopup::Instance->upgradeButton();
    present(*tip, target);
}

void TutorialRes06::present(const Row& tip, SceneObject* target) {
    DisableAll();
    tutorialID = tip.id;
    if (tip.holds == Holds::ClockAndPatience) {
        delayed_ = start(WaitForSideBoosterToEnable(&tip, target));
        return;
    }
    EnableAll(tip, target);
    if (tip.holds == Holds::Time) delayed_ = start(StopTimer());
}

Spotlight& TutorialRes06::overlay() const {
    return tutorialID == Upgrades ? *upgradeHint : *TutMain;
}

void TutorialRes06::EnableAll(const Row& tip, SceneObject* target) {
    isTutorialActive = true;
    overlay().shineOn(target, tip.text);
    overlay().hand->setActive(tip.id != Upgrades);
}

Routine TutorialRes06::StopTimer() {
    AWAIT(Wait::seconds(secondsBeforeFreeze));
    // A popup that has just stopped time is the one to start it again.
    holdsTime_ = Time::scale() > 0;
    Time::setScale(0);
}

Routine TutorialRes06::WaitForSideBoosterToEnable(const Row* tip, Ref<SceneObject> button) {
    holdsClockAndPatience_ = true;
    MainGameController::StopTimeAndPatience(true);
    AWAIT(Wait::seconds(secondsBeforeBoosterTip));
    EnableAll(*tip, button);
}

void TutorialRes06::DisableAll() {
    releaseLevel();
    isTutorialActive = false;
    overlay().hide();
}

void TutorialRes06::releaseLevel() {
    delayed_.stop();
    if (std::exchange(holdsTime_, false)) Time::setScale(1);
    if (std::exchange(holdsClockAndPatience_, false))
        MainGameController::StopTimeAndPatience(false);
}

void TutorialRes06::onUpdate() {
    if (!isTutorialActive) return;
    if (tutorialID != Upgrades && !MainGameController::isInPlay())
        DisableAll();
    else if (Input::wasPressed())
        onChalkButton();
}

void TutorialRes06::onChalkButton() {
    if (!overlay().isMessageFullSize()) return;
    AudioController::click();
    if (tutorialID == LikesTarget) prefs().setFlag(Keys::isLikesTutCompleted);
    if (tutorialID == FirstBurn) MainGameController::Instance->SetCustomerCreation();
    DisableAll();
}

void TutorialRes06::DisableGameWinMsg() {
    if (tutorialID == Strawberry || tutorialID == LikesTarget) onChalkButton();
}

void TutorialRes06::HideLastMessageOnLevelComplete() {
    if (tutorialID == Chocolate || tutorialID == Fruit) DisableAll();
}

void TutorialRes06::checkForTutorial(const std::vector<std::string>& orderlist) {
    for (const auto& [code, tip] : toppingTips) {
        if (std::ranges::count(orderlist, code) == 0 || isSeen(tip)) continue;
        start(ShowToppingTutorails(tip));
        return;
    }
}

Routine TutorialRes06::ShowToppingTutorails(int idToPass) {
    AWAIT(Wait::seconds(secondsBeforeToppingTip));
    // It pushes aside neither a lesson nor another tip, and does not cover a popup.
    AWAIT(Wait::until([this] {
        return MainGameController::Instance->isNewTutFinished && !isTutorialActive &&
               Time::scale() > 0;
    }));
    if (MainGameController::isInPlay()) ShowThisTutorial(idToPass);
}

void TutorialRes06::ShowFirstBurnDishTutorial(std::string_view stoveName) {
    const auto oven = std::ranges::find_if(ovens, [&](const Ref<SceneObject>& place) {
        return stoveName.find(place->name) != std::string_view::npos;
    });
    start(showBurnTip(oven == ovens.end() ? Ref<SceneObject>{} : *oven));
}

Routine TutorialRes06::showBurnTip(Ref<SceneObject> oven) {
    // The same burn has opened the save-me message. Whoever declines it has no dish left to trash.
    AWAIT(Wait::until([] { return !MainGameController::Instance->saveMessage->isActive(); }));
    if (prefs().isSet(Keys::FirstDishBurned) || !MainGameController::isInPlay()) co_return;
    prefs().setFlag(Keys::FirstDishBurned);
    present(*rowOf(FirstBurn), oven);
}

} // namespace skillet
