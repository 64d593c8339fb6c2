/// What the map does when the player arrives on it.
#include "frontend/map/ResSceneControler.h"

#include "core/GameData.h"
#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "frontend/boosters/BoosterChoice.h"
#include "frontend/keys/MedilManger.h"
#include "frontend/levels/LevelProgress.h"
#include "frontend/map/SelectWorldControl.h"
#include "frontend/settings/OptionsHelper.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/achievements/AchievementPopup.h"
#include "tutorials/map/TutorialLevelScreen.h"

#include <algorithm>

namespace skillet {
namespace {

using Pref = SharedPreferences;

// Levels of the first restaurant.
constexpr int firstGiftLevel = 1;
// This level and the two below are compared with winsOf, which reads the first restaurant
// whichever one was played last.
constexpr int secondGiftLevel = 2;
constexpr int listReopensAfterLevel = 3;
constexpr int achievementTipLevel = 11;
constexpr int achievementTipWins = 2;

// The comparison includes the limit: a count of 2 still holds the reward back, and 3 lets it
// through.
constexpr int titleVisitsBeforeDailyReward = 2;
constexpr float secondsBeforeDailyReward = 1;
constexpr float markerBeatSeconds = 1;
constexpr Vec2 markerPunch{0.3f};

/// Auto-serve stays chosen.
constexpr std::array choicesForALevel{Booster::BurnProof, Booster::FastCook, Booster::DoubleCredit};
constexpr std::array choicesInALevel{Pref::isCandiesSelected, Pref::isCupCakeSelected};
// While one of these flags is set, the arrival neither reopens the level list nor starts the
// achievement tip.
constexpr std::array tipsOnArrival{
    Pref::canShowLifeTutorial, Pref::CanShowFirstMedalMissingTutorial, Pref::canShowMedalTutorial};

// Callers take 0 or less as a level that has not been won.
int winsOf(int level) {
    return LevelProgress::state(GameData::FirstRestaurantIndex, level);
}

bool isEndingDue() {
    return prefs().isSet(Pref::HasGameEnded) && !prefs().isSet(Pref::EndGamePopupDisplayed);
}

bool isBackFromLevelWithNoTipDue() {
    return !prefs().isSet(Pref::FromMainMenu) && prefs().isSet(Pref::FirstTimeOnLevelScreen) &&
           std::ranges::none_of(tipsOnArrival, [](Pref::Key flag) { return prefs().isSet(flag); });
}

} // namespace

// Runs once for each visit, from the first frame. The order matters: the gifts are activated
// first, so that isAnnouncing already counts them, and the restaurants are unlocked before
// openFirstPopup, which may act as a tap on the latest one. Locked, that button would explain its
// keys instead of opening the list.
Routine ResSceneControler::arrive() {
    offerWelcomeGifts();
    Testingbtn1->setActive(GameTimeManager::instance->testing);
    Testingbtn2->setActive(GameTimeManager::instance->testing);
    AudioController::playMusic(Sound::MainMenu);
    // This routine and the next run on beside the arrival. The first shows the challenge button
    // initially, the second brings it back after it has been hidden.
    start(enableChallengeButton());
    start(CheckTimeAfterWait());
    // Choices made for the last level must not carry over to the next one.
    for (const Booster choice : choicesForALevel) BoosterChoice::drop(choice);
    for (const Pref::Key& choice : choicesInALevel) prefs().setFlag(choice, false);
    prefs().setFlag(Pref::isTimerStopped, false);
    openRestaurants();

    // The tips of the map choose theirs after the first of these.
    AWAIT(Wait::endOfFrame());
    AWAIT(Wait::endOfFrame());
    openFirstPopup();
    start(markCollectableAchievements());
    // With nothing saved, the flag counts as set, so a new player gets no offer.
    if (!prefs().isSet(Pref::FirstTimePlay, true)) start(offerDailyReward());
}

void ResSceneControler::offerWelcomeGifts() {
    // A gift is due from the first win of its level until its entry holds 1, so an unclaimed one
    // returns on each visit.
    if (winsOf(firstGiftLevel) > 0 && prefs().getInt(giftClaimed[0]) != 1)
        welcomeGift->setActive(true);
    if (winsOf(secondGiftLevel) > 0 && prefs().getInt(giftClaimed[1]) != 1)
        welcomeGift2->setActive(true);
}

bool ResSceneControler::isAnnouncing() const {
    return welcomeGift->isActive() || welcomeGift2->isActive() ||
           prefs().isSet(Pref::NewResUnlocked) || isEndingDue();
}

void ResSceneControler::openRestaurants() {
    lUR = LevelProgress::latestRestaurant();
    lURIndex = GameData::positionOf(lUR);
    // -1 means that nothing has been chosen yet. An earlier choice is kept when the player comes
    // back from a level.
    if (resID == -1) resID = lUR;
    resIndex = lURIndex;

    Ref<SelectWorldControl> next;
    for (const auto& button : restaurants) {
        const int position = GameData::positionOf(button->restaurantNumber);
        // Positions are compared, not restaurant numbers. With the latest at position 3, the
        // buttons at 0 to 3 are unlocked, the one at 4 is marked as next and those from 5 on stay
        // closed. If the latest is the last in the order, no button matches and next stays empty.
        if (position <= lURIndex) button->UnlockIt();
        if (position == lURIndex + 1) {
            button->EnableNewResIndicator();
            next = button;
        }
    }
    const Ref<SelectWorldControl> latest = buttonOf(lUR);
    latest->markAsLatest();
    // Centred on the latest alone, the next one would carry its news under the buttons at the
    // right. Between them, both stand clear of the edges.
    if (next) {
        worldView->centreBetween(*latest->object(), *next->object());
    } else {
        worldView->centreOn(*latest->object());
    }
}

// Opens one thing at most, in order of importance: the news of a restaurant, the ending, the
// achievement tip, the level list. The last condition is more than a test, since
// ShowAchievementTutorial starts the tip itself, and the list opens only if that tip did not come
// up. A swapped order of its two halves could start the tip on arrival from the main menu.
void ResSceneControler::openFirstPopup() {
    if (prefs().isSet(Pref::NewResUnlocked)) {
        madelInfoPopup->setActive(true);
    } else if (isEndingDue()) {
        Log::info("Congratz! you finished the game.");
        Scene::instantiate(congratsPopup, canvas);
    } else if (isBackFromLevelWithNoTipDue() && !ShowAchievementTutorial()) {
        reopenLevelList();
    }
}

void ResSceneControler::reopenLevelList() {
    Log::info("No Time For achivement Tut");
    Log::info("Here when previously won levels is.{}", prefs().getInt(Pref::LastWonLevel, 1));
    // Until the third level has been won, the player stays on the map and picks the restaurant by
    // hand.
    if (winsOf(listReopensAfterLevel) <= 0) return;
    OpenLastRes();
    // Looked up only after the list has been opened, and tested because it may be empty even then.
    if (MedilManger* keys = MedilManger::instace; keys && !keys->Is_newLevel)
        keys->RePlayMedelLevel = false;
}

bool ResSceneControler::ShowAchievementTutorial() {
    TutorialLevelScreen& tips = *TutorialLevelScreen::Instance;
    if (TutorialLevelScreen::isTutorialActive || tips.ShoingChallengeTut ||
        prefs().getInt(Pref::LastWonLevel) == 1)
        return false;
    Log::info("entered 1st logic for the achivement tutorial");
    // The tip needs something to collect, must not have been marked as seen, and wants a state of
    // at least 2 for level 11: a 1 is too low.
    if (AchievementPopup::CollectableAchievements <= 0 ||
        prefs().isSet(Pref::AchievementTutorial) ||
        winsOf(achievementTipLevel) < achievementTipWins)
        return false;
    Log::info("Finaly Can Go to achivement Tut logic");
    tips.ShowThisTutorial(MapTip::Achievement);
    // Read after the call, so that the level list still reopens if the tip did not become active.
    return TutorialLevelScreen::isAchievTutorialActive;
}

Routine ResSceneControler::offerDailyReward() {
    // The conditions below are tested after both waits, so they reflect what has happened
    // meanwhile, such as a tip that has ended. The second wait has no time limit.
    AWAIT(Wait::seconds(secondsBeforeDailyReward));
    // It would cover the announcement of this visit, or open under what the player has opened.
    AWAIT(Wait::until([] { return !isAnythingOpen(); }));
    // On a new day, the calendar comes in its turn among that day's popups.
    if (!prefs().isSet(Pref::CanReciveDailyReward) || TutorialLevelScreen::isTutorialActive ||
        prefs().getInt(Pref::qq) <= titleVisitsBeforeDailyReward ||
        prefs().getInt(Pref::newday) == 1) {
        co_return;
    }
    // Set before the activation, so that code run by it already finds the flag.
    isDailyRewardActive = true;
    DailyRewardPopup->setActive(true);
}

Routine ResSceneControler::markCollectableAchievements() {
    // The order in the list counts: the marker on the achievements button comes first, the one on
    // the menu's button second. With fewer than two entries, at throws.
    const Ref<SceneObject> onButton = AchievementIndication.at(0);
    const Ref<SceneObject> onMenu = AchievementIndication.at(1);
    while (true) {
        const bool canCollect = AchievementPopup::CollectableAchievements > 0;
        onButton->setActive(canCollect);
        onMenu->setActive(canCollect);
        // Waiting before the test makes each pass give way. After it, a pass with nothing to
        // collect would loop without end in a single frame.
        AWAIT(Wait::seconds(markerBeatSeconds));
        if (!canCollect) continue;
        Tween::punchScale(onButton, markerPunch, markerBeatSeconds);
        // The menu's marker keeps still while the options are shown.
        if (!OH->OptionsShown) Tween::punchScale(onMenu, markerPunch, markerBeatSeconds);
    }
}

} // namespace skillet
