/*
 * Shows tips that appear once per save, chosen by the level on the first frame, by customers'
 * orders, by a burned dish or by a call from elsewhere. They all pass through `SetSimilerLines`,
 * which closes the last tip, records the new one and shows it at once or, for a booster, after a
 * wait. A tip may stop time or hold the clock and patience; two flags remember which, and
 * `releaseLevel` undoes just that. `delayed_` holds the routine still pending for the tip, so
 * closing the tip cancels it. `tutorialID` is kept after closing and also decides which of the two
 * overlays is meant.
 */
#include "tutorials/tips/TutorialRes06.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/input/Touches.h"
#include "engine/ui/Button.h"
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

/// In the order in which they are looked for.
constexpr std::array<std::pair<std::string_view, int>, 3> toppingTips{{
    {"MD3", TutorialRes06::Strawberry},
    {"MD1D2", TutorialRes06::Chocolate},
    {"MD3D4", TutorialRes06::Fruit},
}};

bool isSeen(int tip) {
    return prefs().isSet(Keys::TutRes06.at(tip));
}

} // namespace

struct TutorialRes06::Row {
    Tip id;
    /// Absent where the target is known only when the tip is asked for.
    Ref<SceneObject> TutorialRes06::*target;
    // Makes `SetSimilerLines` hold the clock and patience and show the tip after a wait instead of
    // at once.
    bool isAboutBooster;
    std::string_view text;
};

// Finds a tip by id, so the order of the rows does not matter, and returns null for an id without
// one, such as 17. The table is static, so the pointer stays valid.
const TutorialRes06::Row* TutorialRes06::rowOf(int id) {
    using Self = TutorialRes06;
    // clang-format off
    static constexpr std::array<Row, 9> rows{{
        {Strawberry,   &Self::chickenFill, false, "Apply strawberry paste over the pancake."},
        {DishesTarget, &Self::targetBar,   false, "Serve this number of dishes to beat the Target."},
        {Chocolate,    &Self::cheez,       false, "Your Customers need Different Flavors.Serve the vanilla concha with this Choco Chunks!"},
        {Fruit,        &Self::salad,       false, "Add fruits to the strawberry conca to make them more delicious."},
        {LikesTarget,  &Self::targetBar,   false, "Serving before half patience time will increase the thumbs ups."},
        {Candy,        &Self::candiesObj,  true,  "Use Candy Booster to Increase Patience of the Customers to Max."},
        {Upgrades,     nullptr,            false, "Upgrade Your Kitchen Equipment to serve faster and More customers."},
        {Cupcake,      &Self::cupcakeObj,  true,  "Using Cupcake will keep customers stand still for a while."},
        {FirstBurn,    nullptr,            false, "Burned Something? Tap Twice to Trash it!"},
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
    FIELD(ObjectToDisable);
    FIELD(AllButtons);
    OPERATION(onChalkButton);
    OPERATION(DisableGameWinMsg);
    OPERATION(HideLastMessageOnLevelComplete);
    OPERATION(HideBlackImgOfToppings);
    OPERATION(DisableTouch);
    OPERATION(EnableTouch);
}

void TutorialRes06::onFirstFrame() {
    constexpr int restaurant = GameData::FirstRestaurantIndex;
    const int selectedLevel = NewLevelPopup::resLevel;
    const int globalLevel = NewLevelPopup::levelNum;
    const auto giveBooster = [this](Booster kind, Tip tip) {
        // Both callers test `isSeen` first and showing the tip sets that flag, so the gift is made
        // once: a stock of 3 becomes 5 and stays so on the next visit.
        prefs().increment(Keys::booster(kind), boostersGiven);
        ShowThisTutorialWP(tip);
    };

    // The tests run by priority and each return ends the search, so one level start brings at most
    // one tip. A target already explained lets the later tests have their turn.
    if (std::ranges::count(GameData::TargetType, "dishes") > 0 && !isSeen(DishesTarget))
        return ShowThisTutorialWP(DishesTarget);
    // These levels are left to the topping tips, which come with the customers.
    if (selectedLevel == GameData::MD2unlockLevel.at(restaurant) && !isSeen(Chocolate)) return;
    if (selectedLevel == GameData::MD4unlockLevel.at(restaurant) && !isSeen(Fruit)) return;
    if (GameData::MainTarget == "likes" && !prefs().isSet(Keys::isLikesTutCompleted))
        return ShowThisTutorialWP(LikesTarget);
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
    Log::error("t4");
    if (showOnce(id)) Log::error("t5");
}

void TutorialRes06::ShowThisTutorialWP(int id) {
    // A booster tip has already put its own routine in `delayed_`, and a second one would
    // overwrite that handle. The test relies on `WaitForSideBoosterToEnable` having set the flag
    // by the time `start` returns.
    if (showOnce(id) && !holdsClockAndPatience_) delayed_ = start(StopTimer());
}

bool TutorialRes06::showOnce(int id) {
    const Row* tip = rowOf(id);
    if (!tip || isSeen(id)) return false;
    // Saved before anything shows, so a tip that is cut short does not come back.
    prefs().setFlag(Keys::TutRes06.at(id));
    SetSimilerLines(*tip, GetTutPositions(*tip));
    return true;
}

Ref<SceneObject> TutorialRes06::GetTutPositions(const Row& tip) const {
    // The upgrade button belongs to the popup and has no field here. Without a popup the target is
    // empty and the tip is left with its text.
    if (tip.id == Upgrades && GameOverPopup::Instance)
        return GameOverPopup::Instance->upgradeButton();
    return tip.target ? this->*tip.target : Ref<SceneObject>{};
}

void TutorialRes06::SetSimilerLines(const Row& tip, SceneObject* target) {
    // Must come before `tutorialID` changes, because `overlay` goes by that id: after an upgrade
    // tip, the new id would hide `TutMain` and leave `upgradeHint` up. It also stops the old
    // `delayed_` before a new one is stored.
    DisableAll();
    tutorialID = tip.id;
    // Kept in a field because a booster tip reaches `EnableAll` only after its wait.
    target_ = target;
    if (tip.isAboutBooster)
        delayed_ = start(WaitForSideBoosterToEnable());
    else
        EnableAll();
}

Spotlight& TutorialRes06::overlay() const {
    return tutorialID == Upgrades ? *upgradeHint : *TutMain;
}

void TutorialRes06::EnableAll() {
    const Row* tip = rowOf(tutorialID);
    if (!tip) return;
    isTutorialActive = true;
    overlay().shineOn(target_, tip->text);
    overlay().hand->setActive(tutorialID != Upgrades);
}

Routine TutorialRes06::StopTimer() {
    AWAIT(Wait::seconds(secondsBeforeFreeze));
    // A popup that has just stopped time is the one to start it again.
    holdsTime_ = Time::scale() > 0;
    Time::setScale(0);
}

Routine TutorialRes06::WaitForSideBoosterToEnable() {
    // The hold begins at once, but `isTutorialActive` stays false until the wait is over, so
    // `onUpdate` ignores taps until then.
    holdsClockAndPatience_ = true;
    MainGameController::StopTimeAndPatience(true);
    AWAIT(Wait::seconds(secondsBeforeBoosterTip));
    Log::error("reaching here after appling aksnklasd");
    EnableAll();
}

void TutorialRes06::DisableAll() {
    releaseLevel();
    isTutorialActive = false;
    overlay().hide();
}

void TutorialRes06::releaseLevel() {
    // Stopped first, so that a tip closed within its first second cannot freeze time after it has
    // gone.
    delayed_.stop();
    // The exchange clears the flag as it reads it, so a second call, such as `onDisable` after
    // `DisableAll`, changes nothing.
    if (std::exchange(holdsTime_, false)) Time::setScale(1);
    if (std::exchange(holdsClockAndPatience_, false))
        MainGameController::StopTimeAndPatience(false);
}

void TutorialRes06::onUpdate() {
    if (!isTutorialActive) return;
    // The upgrade tip lies over the popup of a lost level, where play is over, so the end of play
    // must not close it.
    if (tutorialID != Upgrades && !MainGameController::isInPlay())
        DisableAll();
    else if (Input::wasPressed())
        onChalkButton();
}

void TutorialRes06::onChalkButton() {
    // A tap that went through has done its work below, and the tip goes with whatever it opened.
    if (!overlay().isMessageFullSize() && !overlay().letsTapsThrough()) return;
    AudioController::click();
    if (tutorialID == LikesTarget) prefs().setFlag(Keys::isLikesTutCompleted);
    if (tutorialID == FirstBurn) MainGameController::Instance->SetCustomerCreation();
    DisableAll();
}

void TutorialRes06::DisableGameWinMsg() {
    if (tutorialID == Strawberry || tutorialID == LikesTarget) onChalkButton();
}

void TutorialRes06::HideLastMessageOnLevelComplete() {
    // Topping tips do not stop time themselves. The scale is set to 1 whichever tip came last and
    // whoever stopped time, unlike in `releaseLevel`.
    if (tutorialID == Chocolate || tutorialID == Fruit) DisableAll();
    Time::setScale(1);
}

void TutorialRes06::HideBlackImgOfToppings() {
    DisableAll();
    Time::setScale(1);
}

void TutorialRes06::allowTouch(bool allowed) {
    for (const auto& station : ObjectToDisable) station->setEnabled(allowed);
    for (const auto& button : AllButtons) button->interactable = allowed;
}

void TutorialRes06::checkForTutorial(const std::vector<std::string>& orderlist) {
    Log::error("t1");
    for (const auto& [code, tip] : toppingTips) {
        // The first code found in the table's order decides. An order of "MD1D2" and "MD3" picks
        // Strawberry, seen or not, and Chocolate waits for an order without "MD3"; `showOnce`
        // later drops a Strawberry that was seen.
        if (std::ranges::count(orderlist, code) == 0) continue;
        // Strawberry keeps the other toppings waiting even once it has been explained.
        if (tip == Strawberry)
            Log::error("t2");
        else if (isSeen(tip))
            continue;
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
    Log::error("t3");
    // Play may have ended during the waits, and the tip would then be used up without being of
    // help.
    if (MainGameController::isInPlay()) ShowThisTutorial(idToPass);
}

void TutorialRes06::ShowFirstBurnDishTutorial(std::string_view stoveName) {
    const auto oven = std::ranges::find_if(ovens, [&](const Ref<SceneObject>& place) {
        // The place's name has to occur within the stove's name, not the reverse. With no match
        // the tip still shows, but points at nothing.
        return stoveName.find(place->name) != std::string_view::npos;
    });
    start(showBurnTip(oven == ovens.end() ? Ref<SceneObject>{} : *oven));
}

Routine TutorialRes06::showBurnTip(Ref<SceneObject> oven) {
    // The same burn has opened the save-me message. Whoever declines it has no dish left to trash.
    AWAIT(Wait::until([] { return !MainGameController::Instance->saveMessage->isActive(); }));
    // Looked up after the wait, so that of two burns waiting together the first sets the flag and
    // the second leaves. This tip goes by its own key and does not pass through `showOnce`.
    if (prefs().isSet(Keys::FirstDishBurned) || !MainGameController::isInPlay()) co_return;
    prefs().setFlag(Keys::FirstDishBurned);
    SetSimilerLines(*rowOf(FirstBurn), oven);
    // Comes after `SetSimilerLines`, whose `DisableAll` would stop a routine stored earlier.
    delayed_ = start(StopTimer());
}

} // namespace skillet
