/// The controller of the map scene. It opens the restaurants that the player has earned, decides
/// which popup greets them, and serves the map's buttons. Its class-wide fields tell the level
/// list, the level popup and the kitchen which restaurant was chosen.
#pragma once

#include "core/SharedPreferences.h"
#include "engine/Engine.h"

#include <array>

namespace skillet {

class AudioSource;
class OptionsHelper;
class ScrollView;
class SelectWorldControl;
class Text;
struct Template;

class ResSceneControler : public Component {
public:
    static constexpr std::string_view sceneName = "LevelsLayer";
    /// By restaurant number.
    static constexpr std::array<std::string_view, 9> resSceneNames{
        "0-FastFood-Restaurant",  "1-Taco-Restaurant",        "2-Seafood-Restaurant",
        "3-Pizza-Restaurant",     "4-ChikenBrost-Restaurant", "5-French-Restaurant",
        "6-Hamburger-Restaurant", "7-IceCream-Restaurant",    "8-Donut-Restaurant"};
    /// The entries that hold 1 once the first and the second welcome gift have been claimed.
    static constexpr std::array<SavedKey, 2> giftClaimed{SharedPreferences::firstGiftClaimed,
                                                         SharedPreferences::secondGiftClaimed};

    static inline Ref<ResSceneControler>& Instance = perRun<Ref<ResSceneControler>>();
    /// The number of the chosen restaurant, -1 before any, and its position in the unlock order.
    static inline int& resID = perRun(-1);
    static inline int& resIndex = perRun(0);
    /// The same of the latest unlocked restaurant, as it was when the map last opened.
    static inline int& lUR = perRun(0);
    static inline int& lURIndex = perRun(0);
    static inline std::string& selectedResScene = perRun<std::string>();
    /// A level list is open.
    static inline bool& isResSelected = perRun(false);
    static inline bool& isDailyRewardActive = perRun(false);

    /// Makes it the restaurant whose levels are generated and loaded.
    static void chooseRestaurant(int resNumber);

    /// Chooses a restaurant and opens its level list; unforced, only while no list is open.
    void SelectRestaurant(int resNumber, bool force);
    /// Acts as a tap on the latest unlocked restaurant.
    void OpenLastRes();
    /// Shows the returner's reward if one is due. Otherwise the new day's popups move on.
    bool ReturnerRewardShow();
    /// Explains the keys for that restaurant, or congratulates a player who has them all.
    void showKeysInfo(int resNumber);
    /// A welcome gift, a new restaurant or the game's ending has yet to be acknowledged.
    bool isAnnouncing() const;
    void PlayClaimAudio();
    /// Asks for a review a moment from now.
    void nativeRate();

    void OpenSpecificStore(int id);
    void ShowAchievementsWindow();
    void OpenChallengePopup();
    void OnSettingButton();
    void StoreBtnClicked();
    void DailyRewardBtnPressed();
    void BackToMainMenu();
    void ConfirmCrossButtonPressed();
    void OpenRecipePopup();
    void OpenLevelLockedInfos(bool open);
    /// 1 shows the game services' achievements, anything else their leaderboards.
    void OpenGcStuff(int id);
    void RateusClicked();
    void RateBtnClick();
    void AddTestGems();
    void AddTestCoins();

    void describe(Fields& fields) override;

    Ref<SceneObject> canvas;
    Ref<SceneObject> newLevelPopp;
    Ref<SceneObject> DailyRewardPopup;
    Ref<OptionsHelper> OH;

private:
    void onCreate() override;
    void onFirstFrame() override { start(arrive()); }
    void onUpdate() override;

    // Arriving
    Routine arrive();
    void offerWelcomeGifts();
    void openRestaurants();
    void openFirstPopup();
    void reopenLevelList();
    bool ShowAchievementTutorial();
    Routine offerDailyReward();
    Routine markCollectableAchievements();
    Ref<SelectWorldControl> buttonOf(int resNumber) const;

    // The challenge button
    Routine enableChallengeButton();
    Routine CheckTimeAfterWait();
    void updateChallengeButton();
    void showChallengeCountdown();

    std::vector<Ref<SelectWorldControl>> restaurants;
    Ref<ScrollView> worldView;
    /// On the achievements button, and on the button of the menu that holds it.
    std::vector<Ref<SceneObject>> AchievementIndication;
    /// On the recipe button, while a new recipe has not been looked at.
    Ref<SceneObject> recipeMarker;
    Ref<SceneObject> SettingsPopup;
    const Template* congratsPopup = nullptr;
    Ref<SceneObject> madelInfoPopup;
    Ref<SceneObject> store;
    Ref<SceneObject> achievPopup;
    Ref<SceneObject> ChalLevelBtn;
    Ref<Text> challengeCountdown;
    Ref<SceneObject> returnerRewardPopup;
    Ref<SceneObject> Testingbtn1;
    Ref<SceneObject> Testingbtn2;
    Ref<SceneObject> welcomeGift;
    Ref<SceneObject> welcomeGift2;
    Ref<SceneObject> LevelLocked;
    Ref<AudioSource> claimSound;
    bool canStartCheckingTime = false;
    std::optional<int> shownSeconds;
};

} // namespace skillet
