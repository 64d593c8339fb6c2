/*
 * Holds the map's choice of restaurant and answers its buttons. SelectRestaurant is the gate to
 * the level list: it records the choice through chooseRestaurant, which also tells the level
 * generator, and then activates the list. Taps reach it by way of SelectWorldControl, and so does
 * OpenLastRes. Other handlers open a popup or pass the request to a service, while onUpdate keeps
 * the recipe marker and the challenge button current.
 */
#include "frontend/map/ResSceneControler.h"

#include "core/GameData.h"
#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/draw/Text.h"
#include "engine/ui/ScrollView.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/map/SelectWorldControl.h"
#include "frontend/recipes/RecipeSystem.h"
#include "frontend/settings/OptionsHelper.h"
#include "frontend/title/GameStartController.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "level/generator/DataAutoGeneration.h"
#include "platform/GameServices.h"
#include "platform/Opener.h"
#include "platform/Review.h"
#include "platform/Settings.h"
#include "services/challenges/DailyChallengePopup.h"
#include "services/rating/AppstoreHandler.h"
#include "services/rewards/InitialScreensController.h"
#include "services/shop/StoreManager.h"

namespace skillet {
namespace {

constexpr float claimSoundSeconds = 1;
constexpr float secondsBeforeReview = 1;
constexpr int achievementsPage = 1;
// Granted by the two test buttons, which arrive shows only while the testing flag is set.
constexpr int testGems = 20;
constexpr int testCoins = 1000;

} // namespace

void ResSceneControler::describe(Fields& fields) {
    REQUIRED(canvas);
    REQUIRED(restaurants);
    REQUIRED(worldView);
    REQUIRED(AchievementIndication);
    REQUIRED(recipeMarker);
    REQUIRED(congratsPopup);
    REQUIRED(madelInfoPopup);
    REQUIRED(newLevelPopp);
    REQUIRED(ChalLevelBtn);
    REQUIRED(challengeCountdown);
    REQUIRED(Testingbtn1);
    REQUIRED(Testingbtn2);
    REQUIRED(LevelLocked);
    REQUIRED(claimSound);
    REQUIRED(OH);
    REQUIRED(SettingsPopup);
    REQUIRED(store);
    REQUIRED(achievPopup);
    REQUIRED(DailyRewardPopup);
    REQUIRED(returnerRewardPopup);
    REQUIRED(welcomeGift);
    REQUIRED(welcomeGift2);

    OPERATION(OpenSpecificStore);
    OPERATION(ShowAchievementsWindow);
    OPERATION(OpenChallengePopup);
    OPERATION(OnSettingButton);
    OPERATION(StoreBtnClicked);
    OPERATION(DailyRewardBtnPressed);
    OPERATION(BackToMainMenu);
    OPERATION(ConfirmCrossButtonPressed);
    OPERATION(OpenRecipePopup);
    OPERATION(OpenLevelLockedInfos);
    OPERATION(OpenGcStuff);
    OPERATION(RateusClicked);
    OPERATION(RateBtnClick);
    OPERATION(AddTestGems);
    OPERATION(AddTestCoins);
}

void ResSceneControler::onCreate() {
    // The map starts at normal speed, whatever time scale was in force before.
    Time::setScale(1);
    Instance = this;
}

void ResSceneControler::onUpdate() {
    // Polled on each update, so the marker follows the flag without being told of a change.
    recipeMarker->setActive(prefs().isSet(SharedPreferences::RecipeAwailableToView));
    updateChallengeButton();
}

void ResSceneControler::chooseRestaurant(int resNumber) {
    resID = resNumber;
    // The number identifies a restaurant, while its position is its place in the unlock order. The
    // two need not be equal, so neither can stand in for the other.
    resIndex = GameData::positionOf(resNumber);
    // Numbers 0 to 8 have a scene name. For any other, such as the -1 that resID holds before a
    // choice, at throws.
    selectedResScene = resSceneNames.at(resNumber);
    DataAutoGeneration::instance->resNumber = resNumber;
}

void ResSceneControler::SelectRestaurant(int resNumber, bool force) {
    // Once the flag is set, unforced calls do nothing until it is cleared, so a second tap cannot
    // switch restaurants under an open list. A forced call can: with restaurant 2 open, forcing 5
    // shuts the list and opens it again, while forcing 2 leaves it open.
    if (isResSelected && !force) return;
    if (!force) Log::info("t5");
    // An open list is built for one restaurant, so it has to open again for another.
    if (resNumber != resID) newLevelPopp->setActive(false);
    isResSelected = true;
    chooseRestaurant(resNumber);
    // Activated last, so that code run by the activation finds the flag and the choice in place.
    newLevelPopp->setActive(true);
}

void ResSceneControler::OpenLastRes() {
    // Going through the button applies the same lock and tip checks as a tap. openRestaurants must
    // have run before, as it sets lUR and unlocks that button.
    buttonOf(lUR)->OpenResOnReturn();
    Log::info("t3");
}

Ref<SelectWorldControl> ResSceneControler::buttonOf(int resNumber) const {
    for (const auto& button : restaurants) {
        if (button->restaurantNumber == resNumber) return button;
    }
    // Empty if no button has the number. OpenLastRes and openRestaurants use the result untested,
    // so the latest unlocked restaurant must be in the list.
    return {};
}

void ResSceneControler::showKeysInfo(int resNumber) {
    // Only the number is set, unlike in chooseRestaurant: the player is asking about this
    // restaurant and not opening it, so the scene name and the generator keep the earlier choice.
    resID = resNumber;
    if (prefs().isSet(SharedPreferences::HasGameEnded)) {
        Scene::instantiate(congratsPopup, canvas);
    } else {
        madelInfoPopup->setActive(true);
    }
}

bool ResSceneControler::ReturnerRewardShow() {
    const bool isDue = prefs().isSet(SharedPreferences::CanGiveReturnerReward);
    if (isDue) {
        returnerRewardPopup->setActive(true);
    } else {
        // The result is false in this case, and the caller need not move on as well.
        InitialScreensController::moveOn();
    }
    return isDue;
}

void ResSceneControler::PlayClaimAudio() {
    // There is no call to play: the sound depends on the source being enabled. Disabling it a
    // second later makes it ready for the next claim.
    claimSound->setEnabled(true);
    after(Wait::seconds(claimSoundSeconds), [this] { claimSound->setEnabled(false); });
}

void ResSceneControler::nativeRate() {
    after(Wait::seconds(secondsBeforeReview), [] {
        platform().review.requestFlow([](bool granted) {
            // A refused request ends here without any sign to the player.
            if (granted) platform().review.launchFlow();
        });
    });
}

void ResSceneControler::OpenSpecificStore(int id) {
    AudioController::click(object());
    store->setActive(true);
    // The tab is chosen after the activation, so this choice comes last.
    store->getInChildren<StoreManager>()->OpenSelectedStore(id);
}

void ResSceneControler::StoreBtnClicked() {
    OpenSpecificStore(StoreManager::gemsTab);
}

void ResSceneControler::ShowAchievementsWindow() {
    AudioController::click(object());
    achievPopup->setActive(true);
}

void ResSceneControler::OpenChallengePopup() {
    AudioController::click(object());
    ShowAchievementsWindow();
    // The challenge panel belongs to a child of the achievements popup, so that popup is opened
    // first and then turned to the panel.
    achievPopup->getInChildren<DailyChallengePopup>()->ShowChallangePanel(true);
}

void ResSceneControler::OnSettingButton() {
    AudioController::click(object());
    SettingsPopup->setActive(true);
}

void ResSceneControler::DailyRewardBtnPressed() {
    AudioController::click(object());
    DailyRewardPopup->setActive(true);
}

void ResSceneControler::BackToMainMenu() {
    AudioController::click(object());
    Scene::releaseUnusedResources();
    LoadingScript::load("GameStartLayer");
}

void ResSceneControler::ConfirmCrossButtonPressed() {
    AudioController::click(object());
}

void ResSceneControler::OpenRecipePopup() {
    RecipeSystem::instance->OpenRecipeList();
}

void ResSceneControler::OpenLevelLockedInfos(bool open) {
    if (open) {
        LevelLocked->setActive(true);
    } else {
        // Closing goes through the popup's own closing instead of switching the object off at
        // once.
        LevelLocked->get<PopupOpenClose>()->HandlePopup();
    }
}

void ResSceneControler::OpenGcStuff(int id) {
    GameServices& services = platform().gameServices;
    if (!GameTimeManager::instance->isGameCentreLoggedIn) {
        // This only starts the login. The page is not opened afterwards, so the player has to
        // press again.
        GameStartController::LoginGC();
    } else if (id == achievementsPage) {
        services.showAchievements();
    } else {
        services.showLeaderboards();
    }
}

void ResSceneControler::RateusClicked() {
    object()->get<AppstoreHandler>()->OpenAppInStore();
}

void ResSceneControler::RateBtnClick() {
    platform().opener.openUrl(
        prefs().getString(SharedPreferences::packageURL, platform().settings.storePageUrl));
}

void ResSceneControler::AddTestGems() {
    prefs().increment(SharedPreferences::diamondsCount, testGems);
}

void ResSceneControler::AddTestCoins() {
    prefs().increment(SharedPreferences::coinsCount, testCoins);
}

} // namespace skillet
