/// One customer model. The level controller activates it for a visit: it walks to its seat, shows
/// its order, loses patience, takes and pays for items, and walks out again, happy or angry.
/// Activation resets everything that a visit needs, so one object serves many visits.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Animator;
class CustomerAnimation;
class OrderHolder;
class PatienceMeter;

class CustomerController : public Component {
public:
    enum class SoundsType { Arive, Angry, CollectOrder, Leave };

    /// A lost customer has opened the save-me message.
    static inline bool& canShowLeavingMsg = perRun(false);

    /// Those who are in the restaurant now, seated or walking.
    static std::vector<Ref<CustomerController>> present();
    /// Lets every station serve what it can while the auto-serve booster is on.
    static void AutoServeCheck();

    /// Starts the walk to `destination`.
    void StarMovingCustomerTashreef() { start(goToSeat()); }
    /// Takes the order of `customerID` from the level's list.
    void SetCustomerOrder();
    void ForceLeave();

    // Each of these says whether the item was accepted and paid for. Stations use `Serving`.
    bool ReceiveOrder(std::vector<int> ids);
    bool ReceiveDrinkOrder();
    bool ReceiveSideOrder();

    /// Seated, with that code among the items still to come.
    bool wants(std::string_view code) const;
    /// The patience that is left, as a share of what the visit began with.
    float patienceShare() const { return currentCustomerPatience / customerPatience; }
    /// By a tutorial or by candies.
    bool isPatienceHeld() const;

    void describe(Fields& fields) override;
    void check() const override;

    // Set by the level controller.
    int customerID = 0;
    int mySeat = 0;
    Vec2 destination{0};
    bool isPatiencePause = false;
    bool LeavingAngry = false;

    bool isTC = false; ///< any tutorial customer
    bool isT1 = false; ///< the one who waits for the first dish
    bool isT2 = false; ///< the one who comes for a drink
    bool isT3 = false; ///< the one who teaches the combo

    bool isOnSeat = false;
    bool isLeaving = false;
    /// Scaled time of the activation. Whoever came first is served first.
    float creationTime = 0;
    float customerPatience = 1;
    float currentCustomerPatience = 1;
    /// The codes of the items still to come.
    std::vector<std::string> customerOrder;
    Ref<OrderHolder> CustomerOrderHolder;

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

    bool isScripted() const { return isT1 || isT3; }
    bool isStillPleased() const { return currentCustomerPatience >= customerPatience / 2; }
    void DisplayCustomerOrder();
    void stopCandyRain();

    // Coming, waiting and going
    Routine goToSeat();
    void takeSeat();
    void setWalking(bool walking);
    void walkOneStep(float unitsPerSecond);
    Routine PatienceBar();
    void runOutOfPatience();
    void ShowCustomerLeavingMsg();
    Routine Leave();
    void countDeparture();
    void CheckCustomerCoins() const;
    Routine walkOut();
    void DisableLikeIconOnPatienceBar();

    // Being served
    bool accept(std::string_view code, int price);
    /// False when the code is not among the items still to come.
    bool UpdateCustomerRemainingOrderDisplay(std::string_view code);
    void SettleCurrentItemCost(int cost);

    // The voice
    void PlaySfx(SoundsType type) { start(speak(type)); }
    Routine speak(SoundsType type);

    bool ismale = false;
    bool isSmallBoy = false;
    bool isSmallGal = false;
    Ref<PatienceMeter> patienceBar;
    Ref<SceneObject> requestBubble;
    Ref<SceneObject> BlackImg;
    Ref<Animator> LikeIconOnPatienceBar;
    /// Rest on the counter, so they are shown only while the customer stands still.
    Ref<SceneObject> arms;

    Ref<CustomerAnimation> animation;
    Vec2 startingPosition{0};
    Placement likeAtRest;
    int seatedOrder = 0;
    float timeVariance = 0;
    bool hasPaid = false;
    /// Sent away before reaching the seat.
    bool forceing = false;
};

} // namespace skillet
