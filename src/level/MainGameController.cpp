/*
 * Sets up a level and sets it going. `onCreate` copies the chosen restaurant and level, picks the
 * customer models, hides the food, reports the start and has `Init` clear the results, seats and
 * capacities. `onFirstFrame` then resets the saved tallies and starts a routine that shows the
 * food, plays the music and lets customers in. Much of the state is static or saved in the
 * preferences, so it outlives a level and has to be reset here. The remaining methods tell whether
 * play goes on, show the save message, stop the clock and leave for the map.
 */
#include "level/MainGameController.h"

#include "core/CameraController.h"
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/content/Template.h"
#include "engine/draw/Text.h"
#include "frontend/boosters/BoosterChoice.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/map/ResSceneControler.h"
#include "level/DirectedTutorial.h"
#include "level/customers/CustomerController.h"
#include "level/customers/CustomerOrderData.h"
#include "level/delivery/Combo.h"
#include "level/generator/DataAutoGeneration.h"
#include "level/popups/OutOfCustomers.h"
#include "level/popups/SaveMeMessagePopup.h"
#include "services/analytics/TrackAnalytics.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr float secondsBeforeMusic = 0.7f;
constexpr float secondsFromMusicToCustomers = 0.6f;
constexpr float secondsBeforeClockLesson = 2;
constexpr int clockLessonStep = 7;
/// Of each cycle of starts in a restaurant, the first few play its first track.
constexpr int startsWithFirstTrack = 5;

/// More than the history of recent models remembers, and each with a one-digit number.
constexpr std::size_t fewestModels = 6;
constexpr std::size_t mostModels = 10;

// Compares exactly, which works because 5 and 4 have exact float values. Any other delay, 4.5 or 6
// included, counts as "Hard".
std::string difficultyOf(float customerDelay) {
    constexpr float easyDelay = 5;
    constexpr float mediumDelay = 4;
    if (customerDelay == easyDelay) return "Easy";
    return customerDelay == mediumDelay ? "Medium" : "Hard";
}

} // namespace

void MainGameController::describe(Fields& fields) {
    REQUIRED(canvas);
    FIELD(iPhoneCustomers);
    FIELD(iPadCustomers);
    FIELD(drinkTutCustomerIphone);
    FIELD(drinkTutCustomerIpad);
    FIELD(custoemrToIgnore);
    REQUIRED(seatPositions);
    FIELD(CollectableCoins);
    FIELD(AllFoodItems);
    FIELD(Plates);
    FIELD(Drinks);
    FIELD(Sides);
    FIELD(OrderData);
    FIELD(store);
    REQUIRED(clockTick);
    REQUIRED(blackScreen);
    REQUIRED(AnimSnow);
    REQUIRED(timeText);
    REQUIRED(pauseBtn);
    REQUIRED(restaurantClosedBoard);
    REQUIRED(SN1);
    REQUIRED(SN2);
    FIELD(isNewTutFinished);
    OPERATION(FreezeTime);
    OPERATION(OpenStore);
    OPERATION(CrossClicked);
    OPERATION(ShowReataurantClosedBoard);
    OPERATION(PauseTimeDuringTutorial);
}

void MainGameController::check() const {
    if (object()->childCount() > 0) throw ValueError("its object must have no children");
    if (seatPositions.size() != seats) throw ValueError("there must be four seatPositions");
    // An empty layout passes, since a tablet without models of its own falls back to the phone's
    // list in `onCreate`.
    for (const Objects* models : {&iPhoneCustomers, &iPadCustomers}) {
        if (!models->empty() && (models->size() < fewestModels || models->size() > mostModels))
            throw ValueError("a layout needs six to ten customer models");
    }
}

// The order matters: the level and restaurant numbers are copied first because `reportLevelStart`
// and `Init` work from them.
void MainGameController::onCreate() {
    Instance = this;
    limitType = GameData::limitType;
    hULNum = NewLevelPopup::hUL;
    currentLevelNum = NewLevelPopup::levelNum;
    currentResLevel = NewLevelPopup::resLevel;
    selectdRes = ResSceneControler::resID;
    resIndex = ResSceneControler::resIndex;
    const bool tablet = isTablet(CameraController::CheckDeviceType());
    customers = tablet && !iPadCustomers.empty() ? iPadCustomers : iPhoneCustomers;

    // The lesson belongs to levels of the first restaurant that are not limited by customers. The
    // preference is saved before the routine starts, so later levels do not start it again.
    if (limitType != "customers" && resIndex == 0 && prefs().getInt(Keys::clockLessonShown) != 1) {
        prefs().setInt(Keys::clockLessonShown, 1);
        start(timetUT());
    }
    Scene::releaseUnusedResources();
    // The food stays hidden until `ShowGameTargetPopUpAtStart` shows it in the first frame.
    DisableAllFoodItems(true);
    reportLevelStart();
    Init();
    start(ShowMsgtoPickCoins());
}

// Clears what the last level left behind and takes over the generated data, so the generator must
// have filled `customerDelay` and `customersOrder` before this runs.
void MainGameController::Init() {
    gameIsFinished = didLossCustomer = isMedalCollected = false;
    canShowOutOfCustomerPop = true;
    totalMoneyMade = moneyMade = 0;
    CustomerController::canShowLeavingMsg = false;
    OutOfCustomers::canUseExtraCustomersOrder = false;
    delay = DataAutoGeneration::customerDelay;
    Log::error("delay customer is {}", delay);
    seconds = secondsLeft();

    // Found by name under the canvas, so renaming one of these objects in a scene breaks the
    // lookup.
    addTimePopup = canvas->find("AddTime-Popup");
    saveMessage = canvas->find("SaveMessage");
    outOfCustomersPopup = canvas->find("OutOfCustomers");

    prefs().setFlag(Keys::isGameCompleted, false);
    for (const Keys::Key& key : Keys::isCoinsCollected) prefs().setFlag(key);
    // The game may have been closed in the middle of the last level.
    for (const Keys::Key& key : Keys::isCustomerLeaving) prefs().setFlag(key, false);
    endTimedBoosters();
    // One customer comes for each generated order.
    seatOrders(static_cast<int>(GameData::customersOrder.size()));
    Log::error("customer count is {}", totalCustomers);
    setCapacities();
}

// Counts from 1 across the restaurants, while the indices behind it count from 0.
int MainGameController::level_number() const {
    return GameData::globalLevel(resIndex, currentResLevel) + 1;
}

void MainGameController::reportLevelStart() {
    level_count = prefs().increment(Keys::levelStarts);
    level_name = fmt::format("Restaurant {} Level: {}", resIndex + 1, currentResLevel + 1);
    // Read from the generator, because `delay` is not set until `Init` runs after this report.
    level_diff = difficultyOf(DataAutoGeneration::customerDelay);
    TrackAnalytics::MetricaAnalyticsLevelInfo(true, level_number(), level_name, level_count,
                                              level_diff, "", 0);
}

// Frees the four seats and sets the saved number of remaining customers and the total to the same
// count, so that both start out equal.
void MainGameController::seatOrders(int count) {
    prefs().setInt(Keys::NoOfRemainingCustomers, count);
    availableSeatForCustomers.fill(true);
    totalCustomers = count;
    currentCustomerID = -1;
}

void MainGameController::setCapacities() const {
    const auto bought = [this](ItemCode code) {
        return prefs().getInt(Keys::kitchenUpgrade(code, resIndex));
    };
    // Turns an upgrade level into a number of places, one more for each level. With `atFirst` 2,
    // level 0 gives 2 and level 2 gives 4; a level below 0 or above `maxUpgradeLevel` gives
    // `otherwise`.
    const auto placesFrom = [&](ItemCode code, int atFirst, int otherwise) {
        const int level = bought(code);
        return level >= 0 && level <= maxUpgradeLevel ? atFirst + level : otherwise;
    };
    // The first restaurant counts its ovens alone, and has two to begin with.
    const std::array counts = selectdRes == GameData::FirstRestaurantIndex
                                  ? std::array{0, 0, placesFrom(ItemCode::MB, 2, 0), 0}
                                  : std::array{bought(ItemCode::MP), bought(ItemCode::AP),
                                               bought(ItemCode::MB), bought(ItemCode::AB)};
    // The position in `counts` is the index in `mainIngredientsInfo`, so both must keep the order
    // MP, AP, MB, AB.
    for (std::size_t kind = 0; kind < counts.size(); ++kind)
        mainIngredientsInfo.at(kind) = {true, counts.at(kind), 0};
    // Side orders have one place at level 0, and also when the level is out of range.
    sideOrderInfo.front() = {true, placesFrom(ItemCode::SM, 1, 1), 0};
}

void MainGameController::onFirstFrame() {
    combo = Scene::findComponent<Combo>();
    prefs().setFlag(Keys::isPatienceFreezed, false);
    prefs().setFlag(Keys::isgameOver, false);
    for (const Keys::Key& key :
         {Keys::TrashedDishes, Keys::BurnedDishes, Keys::SoldDishes, Keys::LikesFromCustomers})
        prefs().setInt(key, 0);
    prefs().setString(Keys::LastCustomers, "aaaaa");

    // A player counts as new until `DirectedGamePlay` is set, which also decides below whether the
    // pause button shows.
    const bool isNewPlayer = !prefs().isSet(Keys::DirectedGamePlay);
    // Replaces the stock of this booster instead of adding to it. The counter is read before this
    // start is added below, so starts that find 0 or 1 get none, and one that finds 2 gets a
    // single booster.
    if (isNewPlayer && selectdRes == GameData::FirstRestaurantIndex)
        prefs().setInt(Keys::booster(Booster::ExtraCustomers),
                       prefs().getInt(Keys::FirstLevelCounter) > 1 ? 1 : 0);
    if (currentResLevel == 0) prefs().increment(Keys::FirstLevelCounter);

    // An upgrade may have been bought since the level was generated.
    GameData::GetProductPrice(resIndex);
    GameData::GetCookingTime(resIndex);
    start(ShowGameTargetPopUpAtStart());
    pauseBtn->setActive(!isNewPlayer);
    // The selection is used up here, so it holds for this level and not for the next.
    if (prefs().isSet(Keys::isAutoServeSelected)) {
        prefs().setFlag(Keys::isAutoServeSelected, false);
        AutoServe = true;
    }
    BoosterChoice::levelStarts();
}

// Spaces out the opening: the food appears at once, the music follows after 0.7 seconds and
// customers may come 0.6 seconds later, 1.3 seconds from the start. The check for the end of the
// level begins only then, when customers can arrive.
Routine MainGameController::ShowGameTargetPopUpAtStart() {
    DisableAllFoodItems(false);
    AWAIT(Wait::seconds(secondsBeforeMusic));
    StartGame();
    AWAIT(Wait::seconds(secondsFromMusicToCustomers));
    canCreateNewCustomer = true;
    start(CheckIfAllCustomersServed());
}

// The counter is kept for each restaurant. Values 0 to 4 play `SN1` and later ones `SN2`, until
// the remainder brings it back to 0 after `startsPerMusicCycle` starts.
void MainGameController::StartGame() const {
    const FormedKey key = Keys::soundCounter.at(resIndex);
    const int starts = prefs().getInt(key);
    AudioController::playMusic(starts < startsWithFirstTrack ? SN1 : SN2);
    prefs().setInt(key, (starts + 1) % GameData::startsPerMusicCycle);
}

// The conditions are tested after the wait, because the level may have ended or been left in those
// two seconds.
Routine MainGameController::timetUT() {
    AWAIT(Wait::seconds(secondsBeforeClockLesson));
    // Only the tutorial's own step releases the kitchen again.
    if (!DirectedTutorial::instance || !isInPlay()) co_return;
    isNewTutFinished = false;
    // Clock and patience stop before the step is shown, so reading it costs the player no time.
    StopTimeAndPatience(true);
    DirectedTutorial::show(clockLessonStep);
}

// `Instance` is tested first because `hasPlayerLeft` is read through it; without a level the
// answer is false.
bool MainGameController::isInPlay() {
    return Instance && !gameIsFinished && !Instance->hasPlayerLeft &&
           !LoadingScript::isLeavingScene();
}

void MainGameController::DisableAllFoodItems(bool value) {
    for (const auto& item : AllFoodItems) item->setActive(!value);
}

// Setter and getter in one: `value` counts only when `set` is true, and the result is the state
// after the call.
bool MainGameController::getSetDontShowMessageStatus(bool set, bool value) {
    if (set) dontShowMessageAgain = value;
    return dontShowMessageAgain;
}

// Returns true only if the message was shown and the game's time stopped; on false nothing has
// changed, and the caller has to carry on without it.
bool MainGameController::showSaveMessage(int messageID) {
    if (dontShowMessageAgain || !isInPlay()) return false;
    // Set before the popup is activated, so that the number is in place when the popup's own code
    // runs.
    SaveMeMessagePopup::messageID = messageID;
    saveMessage->setActive(true);
    Time::setScale(0);
    return true;
}

// The music ends for good as far as this method goes; it plays the sound once and does not start a
// track again.
void MainGameController::PlaySfx(Sound name, SceneObject* source) {
    AudioController::stopMusic();
    AudioController::play(name, source);
}

// Both flags change together, so that the level's clock and the customers' patience halt and
// resume as one.
void MainGameController::StopTimeAndPatience(bool stop) {
    prefs().setFlag(Keys::isPatienceFreezed, stop);
    prefs().setFlag(Keys::isTimerStopped, stop);
}

void MainGameController::leaveForMap() {
    LoadingScript::load("LevelsLayer");
    // Hides the parent of the first model, and with it the models that stand under the same
    // parent.
    if (!customers.empty()) customers.front()->parent()->setActive(false);
}

} // namespace skillet
