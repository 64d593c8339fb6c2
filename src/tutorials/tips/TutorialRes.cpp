/*
 * Runs a kitchen's tips in one of two ways, depending on whether its rules have texts. With texts,
 * the first frame picks at most one unfinished run for the level, `ShowThisTutorial` puts a step
 * on the overlay, `onUpdate` keeps the hand aimed, and a tap on the box ends a run and saves its
 * flag. Without texts the overlay stays unused, and `checkForTutorial` turns newly ordered codes
 * into steps of the directed tutorial. `tutorialID` outlives the step it names, so
 * `isTutorialActive` tells whether one is showing.
 */
#include "tutorials/tips/TutorialRes.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "frontend/levels/NewLevelPopup.h"
#include "level/DirectedTutorial.h"
#include "level/MainGameController.h"
#include "level/customers/CustomerController.h"
#include "level/customers/OrderHolder.h"
#include "level/delivery/Serving.h"
#include "stations/drinks/sides/SideOrderHandler.h"
#include "stations/main/CookingWareHandler.h"
#include "stations/main/IngredientsCookHandler.h"
#include "stations/main/TipSteps.h"
#include "tutorials/Spotlight.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;
using namespace TipSteps;

/// As a share of the usual dimming.
constexpr float lighterDimming = 2.f / 3;

bool isEither(Pair steps, int step) {
    return step == steps.main || step == steps.entree;
}

/// What is on the stove, since that takes the tap.
Ref<SceneObject> topOf(const CookingWareHandler& stove) {
    return stove.item() ? stove.item()->object() : stove.object();
}

/// The order bubble of the last seated customer who waits for a main dish of any kind.
Ref<SceneObject> EnableCustomerPointer() {
    const auto isMain = [](const std::string& code) {
        return code.starts_with(letterOf(Course::Main));
    };
    // Each match replaces the one before, and the result stays null when no seated customer waits
    // for a main.
    Ref<SceneObject> bubble;
    for (const auto& customer : CustomerController::present()) {
        if (customer->isOnSeat && std::ranges::any_of(customer->customerOrder, isMain))
            bubble = customer->CustomerOrderHolder->object()->parent();
    }
    return bubble;
}

} // namespace

void TutorialRes::describe(Fields& fields) {
    // A kitchen without texts declares no fields, so its `TutMain` stays null, which `DisableAll`
    // has to allow for.
    if (!rules_.texts) return;
    REQUIRED(TutMain);
    REQUIRED(closeButton);
    REQUIRED(servingSpot);
    FIELD(main1);
    REQUIRED(main2);
    REQUIRED(mBurner);
    REQUIRED(mPlate);
    FIELD(apatizer1);
    REQUIRED(apatizer2);
    REQUIRED(aBurner);
    REQUIRED(aPlate);
    REQUIRED(sideDish);
    OPERATION(onChalkButton);
}

void TutorialRes::check() const {
    // These two are needed only if the steps that point at them have a text; without texts both
    // conditions are false.
    if ((!text(placeBase.main).empty() && !main1) ||
        (!text(placeBase.entree).empty() && !apatizer1))
        throw ValueError("this kitchen's tips point at main1 and apatizer1");
}

void TutorialRes::onFirstFrame() {
    if (!rules_.texts) return;
    const auto isDue = [this](int level, int lastStep) {
        // A run is due on its own level until the flag of its last step is saved, so one broken
        // off halfway starts again from its beginning.
        return NewLevelPopup::resLevel == level && !prefs().isSet(finishedKey(lastStep));
    };
    if (isDue(0, serve.main))
        start(StartTutorial());
    else if (isDue(GameData::AunlockLevel.at(rules_.restaurant), serve.entree))
        startAt(placeBase.entree);
    else if (isDue(GameData::SideOrderUnlockLevel.at(rules_.restaurant), sideOrder))
        startAt(sideOrder);
}

Routine TutorialRes::StartTutorial() {
    AWAIT(Wait::endOfFrame());
    startAt(placeBase.main);
}

void TutorialRes::startAt(int step) {
    // Skips an empty first step: in a kitchen whose step 6 has no text, the entree run opens at 7.
    ShowThisTutorial(text(step).empty() ? step + 1 : step);
}

std::string_view TutorialRes::text(int step) const {
    // Steps count from 1 and the array from 0, so step 11 reads index 10. Steps 0 and 12 give an
    // empty text instead of making `at` throw.
    return rules_.texts && step >= 1 && step <= TipRules::steps ? rules_.texts->at(step - 1) : "";
}

FormedKey TutorialRes::finishedKey(int lastStep) const {
    // The main run is recorded per restaurant, the other runs under their last step in the
    // kitchen's own keys.
    return lastStep == serve.main ? Keys::isResTutorialCompleted.at(rules_.restaurant)
                                  : rules_.tipSteps->at(lastStep);
}

void TutorialRes::ShowThisTutorial(int id) {
    // Tested before `DisableAll`, so a step without a text leaves the one on show untouched.
    if (text(id).empty()) return;
    DisableAll();
    tutorialID = id;
    EnableAll();
}

void TutorialRes::EnableAll() {
    if (text(tutorialID).empty()) return;
    isTutorialActive = true;
    // Any other step gets an empty spot, which clears the one left by a serving step.
    TutMain->messageSpot = isEither(serve, tutorialID) ? servingSpot : Ref<SceneObject>{};
    const auto [message, target] = GetTutMessageAndPosition();
    TutMain->shineOn(target, message);
    const bool dimsLess = tutorialID == serve.main && rules_.has(TipRules::DimsLessToServe);
    TutMain->setDimming(dimsLess ? lighterDimming : 1);
    closeButton->setActive(endsOnBox());
    aimHand();
}

void TutorialRes::DisableAll() {
    if (rules_.has(TipRules::RestartsTime)) Time::setScale(1);
    if (rules_.has(TipRules::LogsEnd)) Log::error("Disabling every thing here");
    isTutorialActive = false;
    if (TutMain) TutMain->hide();
}

std::pair<std::string_view, Ref<SceneObject>> TutorialRes::GetTutMessageAndPosition() const {
    const Ref<SceneObject> mainStove = topOf(*mBurner);
    const Ref<SceneObject> entreeStove = topOf(*aBurner);
    // Indexed by step less one: step 8 reads index 7, the entree stove. The stove entries are
    // looked up anew on each call, because the item lying there changes.
    const std::array<Ref<SceneObject>, TipRules::steps> byStep{
        main1,     main2,     mainStove,   mainStove,   mPlate, //
        apatizer1, apatizer2, entreeStove, entreeStove, aPlate, sideDish->object()};
    return {text(tutorialID), byStep.at(tutorialID - 1)};
}

void TutorialRes::onUpdate() {
    if (!isTutorialActive) return;
    if (MainGameController::isInPlay())
        aimHand();
    else
        DisableAll();
}

void TutorialRes::aimHand() {
    TutMain->hand->setActive(!isEither(waitUntilCooked, tutorialID));
    // On a step that the box can end, the hand moves to the box while the station has nothing to
    // do, for example at step 5 when no customer can be chosen for a main.
    TutMain->pointsAtMessage = endsOnBox() && !isStationOfUse();
    if (tutorialID == serve.main && rules_.has(TipRules::LightsCustomer))
        TutMain->alsoLit = EnableCustomerPointer();
}

bool TutorialRes::isStationOfUse() const {
    if (tutorialID == sideOrder) return sideDish->canPlace();
    const Course course = tutorialID == serve.main ? Course::Main : Course::Entree;
    return Serving::chooseCustomer(letterOf(course)) != nullptr;
}

/// Dressings are held back while a step shows, so a dish that nobody wants plain must not be the
/// only way on.
bool TutorialRes::endsOnBox() const {
    return isEither(serve, tutorialID) ||
           (tutorialID == sideOrder && rules_.has(TipRules::BoxEndsSideOrder));
}

void TutorialRes::onChalkButton() {
    if (!isTutorialActive || !endsOnBox() || !TutMain->isMessageFullSize()) return;
    AudioController::click();
    // The steps that end on the box are the last of their runs, so this is the same key that
    // `onFirstFrame` looks at.
    prefs().setFlag(finishedKey(tutorialID));
    DisableAll();
}

void TutorialRes::checkForTutorial(const std::vector<std::string>& orderlist) {
    // A scene may carry the first restaurant's tips as well, and one overlay is enough at a time.
    // Until the first of them has been shown, their flag alone puts nothing on the screen.
    const auto isScreenFree = [other = of(GameData::FirstRestaurantIndex)] {
        return !other || !other->isTutorialActive || other->tutorialID == 0;
    };
    if (isScreenFree())
        explainNovelty(orderlist);
    else
        after(Wait::until(isScreenFree), [this, orderlist] { explainNovelty(orderlist); });
}

void TutorialRes::explainNovelty(const std::vector<std::string>& orderlist) const {
    // Play may have ended while the call waited for the screen.
    if (!MainGameController::isInPlay()) return;
    for (const TipRules::Novelty& novelty : rules_.novelties) {
        // Codes are compared whole, so "MD1D2" does not count as "MD2" unless the row lists it
        // too.
        if (std::ranges::find_first_of(orderlist, novelty.codes) == orderlist.end()) continue;
        const FormedKey key = rules_.tipSteps->at(novelty.key);
        if (prefs().isSet(key)) continue;
        DirectedTutorial::show(novelty.directedStep);
        prefs().setFlag(key);
        // One novelty per call; others in the same order keep their keys unset and wait for a
        // later one.
        return;
    }
}

} // namespace skillet
