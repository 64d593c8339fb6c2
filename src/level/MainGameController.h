/// Runs one level, from the first customer to the result popup. Every restaurant scene has one, on
/// the object "GameController". It takes over the level that the front end chose and the generator
/// wrote, and is the only place where playing a level changes the player's progress.
///
/// Its work is spread over files by concern: set-up, Clock, Customers, Boosters, Result and
/// Progress.
#pragma once

#include "core/SavedKey.h"
#include "core/audio/SoundsNames.h"
#include "engine/Engine.h"

#include <array>

namespace skillet {

class Combo;
class Text;
struct CustomerOrderData;

class MainGameController : public Component {
public:
    static constexpr int seats = 4;
    using Objects = std::vector<Ref<SceneObject>>;

    enum class GameOverReason { COINS, NLC, LIKES, TRASH, BURN, TIME, DISHES };

    /// How many items of one kind may be out. The stations keep the count.
    struct IngredientsInfo {
        bool CanCreate;
        int MaxCount;
        int CurrentCount;
    };
    using SideOrderInfo = IngredientsInfo;

    /// Absent outside a restaurant.
    static inline Ref<MainGameController>& Instance = perRun<Ref<MainGameController>>();
    /// The second of the scene's time at which a timed level runs out.
    static inline float& Limit = perRun(90.f);
    static inline bool& gameIsFinished = perRun(false);
    /// By a station's `factoryID` - 1: main plates, entree plates, main stoves, entree stoves.
    static inline std::array<IngredientsInfo, 4>& mainIngredientsInfo =
        perRun<std::array<IngredientsInfo, 4>>();
    static inline std::array<SideOrderInfo, 1>& sideOrderInfo =
        perRun<std::array<SideOrderInfo, 1>>();
    /// Coins earned in this level. A loss clears the first and keeps the second.
    static inline int& totalMoneyMade = perRun(0);
    static inline int& moneyMade = perRun(0);
    /// This win earned the level's key.
    static inline bool& isMedalCollected = perRun(false);
    static inline bool& canShowOutOfCustomerPop = perRun(false);
    static inline bool& didLossCustomer = perRun(false);
    static inline GameOverReason& gameoverReason = perRun(GameOverReason::COINS);

    /// False once the level has ended or the player has left it: no offer or message may open then.
    static bool isInPlay();

    void DisableAllFoodItems(bool value);
    bool getSetDontShowMessageStatus(bool set, bool value);
    /// Opens the save-me message with that `messageID` and stops time, unless the level is out of
    /// play or the player has declined the message. Says whether it did.
    bool showSaveMessage(int messageID);
    /// Stops the music first.
    static void PlaySfx(Sound name, SceneObject* source);
    static void StopTimeAndPatience(bool stop);

    /// Records what is missing in `gameoverReason`.
    static bool isTargetAchieved();
    /// The same, counting the bonus that the series on the combo meter has still to pay. The result
    /// pays it, so this is what decides whether the level would be won if it ended now.
    bool isTargetAchievedCountingCombo() const;
    void ShowOutOfCustomersPop();
    void PauseTimeDuringTutorial();

    void SetCustomerCreation() { canCreateNewCustomer = true; }
    void CreateDrinkCustomer();

    void FreezeCustomerPatience();
    void FillCustomerPatience();
    void FreezeTime();
    void DisableCustomersCandies();
    void OpenStore();
    void AutoServeCheck() { switchAutoServe(true); }
    void AutoServeCheckInverse() { switchAutoServe(false); }

    /// With `isQuiting` the level is out of play from now on.
    void SendLevelFinishEvent(bool isQuiting);
    void DealWithCustomers();
    /// Gives the level up without a result: hides the customers and loads the map.
    void leaveForMap();
    /// Shows the upgrade screen in place of the level's interface, until `CrossClicked`.
    void OpenKitchenUpgrade();
    void CrossClicked();
    void ShowReataurantClosedBoard();

    void describe(Fields& fields) override;
    void check() const override;

    // Set by content. Where a tablet's field is empty, the phone's serves both.
    Ref<SceneObject> canvas;
    std::vector<Vec2> seatPositions;
    Objects CollectableCoins;
    /// What the auto-serve sweep visits: objects with an `AutoServer`.
    Objects Plates;
    Objects Drinks;
    Objects Sides;
    const CustomerOrderData* OrderData = nullptr;
    const Template* store = nullptr;
    /// While false, a directed tutorial has the kitchen: no taps count and no customer comes.
    bool isNewTutFinished = true;

    int selectdRes = 0; ///< the restaurant's number
    int resIndex = 0;   ///< its position in the unlock order
    int hULNum = 0;     ///< the highest unlocked global level when this one started
    int currentLevelNum = 0;
    int currentResLevel = 0;
    std::string limitType;
    std::string level_name;
    /// The customer models, each used for many visits.
    Objects customers;
    std::array<bool, seats> availableSeatForCustomers{};
    int totalCustomers = 0;
    int currentCustomerID = -1;
    bool AutoServe = false;
    bool dontShowMessageAgain = false;
    Ref<SceneObject> addTimePopup;
    Ref<SceneObject> saveMessage;

    // The result, for its popups.
    int GemsGained = 0;
    int starsGained = 0; ///< the level's wins, this one included
    bool previouslyPlayed = false;
    bool Rateus = false;
    std::int64_t score = 0; ///< the level's time in hundredths of a second
    Ref<SceneObject> endGamePopup;
    Ref<SceneObject> gameWinPopup;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;

    void Init();
    void reportLevelStart();
    int level_number() const;
    void setCapacities() const;
    void seatOrders(int count);
    Routine timetUT();
    Routine ShowGameTargetPopUpAtStart();
    void StartGame() const;

    static bool isTargetAchievedWith(int coins);
    static int secondsLeft();
    void checkTrashedDishes();
    void updateClockTick();
    void runClock();
    void showClock();
    bool isFinishReached() const;
    void finish();
    Routine CheckIfAllCustomersServed();

    void admitCustomer();
    void CreateCustomer(int seat);
    Ref<SceneObject> chooseModel();
    Routine ReactiveCustomerCreation();
    void showCoinsOfLeavers();
    Routine ShowMsgtoPickCoins();

    bool spendBooster(SavedKeyRef countKey);
    Routine UnFreezeCustomerPatience();
    Routine DiableCandies();
    Routine UnFreezeTimer();
    void switchAutoServe(bool on);
    void endTimedBoosters();

    Routine processGameFinish();
    void payWin() const;
    void submitScore() const;
    void bookWin();
    void SetStarsandKeys();
    void UnlockNextLevel() const;
    void UnlockNextRes() const;
    void CheckMedalTutorial() const;
    static void bookLoss();
    Routine DoVntStuffAndAds(bool won);

    Objects iPhoneCustomers;
    Objects iPadCustomers;
    Ref<SceneObject> drinkTutCustomerIphone;
    Ref<SceneObject> drinkTutCustomerIpad;
    Objects AllFoodItems;
    Ref<SceneObject> blackScreen;
    Ref<SceneObject> AnimSnow;
    Ref<Text> timeText;
    Ref<SceneObject> pauseBtn;
    Ref<SceneObject> restaurantClosedBoard;
    /// Copied below this object to carry the sound of the last seconds.
    const Template* clockTick = nullptr;
    Sound SN1 = Sound::Res1;
    Sound SN2 = Sound::Res1;
    /// The model that never comes first.
    int custoemrToIgnore = 0;

    Ref<SceneObject> outOfCustomersPopup;
    Ref<Combo> combo;
    Ref<SceneObject> UpgradeKitchenPopup;
    float delay = 0; ///< seconds between arrivals
    bool canCreateNewCustomer = false;
    bool hadCustomer = false;
    /// What the last census found.
    bool isRestaurantEmpty = false;
    bool AllCustomersLeft = false;
    /// On the clock; it keeps its value while the clock is stopped.
    int seconds = 0;
    RoutineHandle timeFreeze;
    bool runGameOverOnce = false;
    bool hasPlayerLeft = false;
    int level_count = 0;
    std::string level_diff;
};

} // namespace skillet
