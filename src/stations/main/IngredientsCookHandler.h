/// The item on a stove. Each time it is switched on it cooks, then burns if nobody takes it. The
/// supply switches it on and the pick-up beside it switches it off; it never frees itself.
#pragma once

#include "stations/main/StoveRules.h"

namespace skillet {

class Animator;
class Sprite;
class StoveTimer;

class IngredientsCookHandler : public Component {
public:
    enum class State { Off, Cooking, Cooked, Burned };

    explicit IngredientsCookHandler(const CookRules& rules) : rules_(rules) {}

    State state() const { return state_; }
    /// Also once it has burned.
    bool isDishCooked() const { return state_ == State::Cooked || isDishBurned(); }
    bool isDishBurned() const { return state_ == State::Burned; }
    Course course() const { return courseOf(dishID); }
    float secondsUntilBurned() const { return cookingTime + burningTime - currentTimer; }

    /// Starts a cycle. Without a `look` the item keeps the one it has.
    void switchOn(const Picture* look, bool fastCook);
    void switchOff();

    void describe(Fields& fields) override;

    /// `MainItem` or `EntreeItem`; the supply sets it.
    int dishID = MainItem;

private:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

    void InitiallizeBarImages();
    float timeToCook() const;
    void RunCookingTimer();
    void RunBurningTimer();
    void becomeCooked();
    void burn();
    void changeLook(const Picture* look);
    Routine WaitForBurningBooster();
    Routine WaitForFastCookBooster();

    const CookRules& rules_;

    Ref<Sprite> myRenderer;
    const Picture* cookedMat = nullptr;
    const Picture* burnedMat = nullptr;
    Ref<SceneObject> burnProofShield;
    /// Shown until the item burns, and from then on.
    Ref<SceneObject> cookingPartical;
    Ref<SceneObject> burningPartical;
    /// Runs only while the item cooks.
    Ref<Animator> Anim;

    State state_ = State::Off;
    Ref<StoveTimer> timer_;
    // Seconds.
    float cookingTime = 0;
    float burningTime = 0;
    float currentTimer = 0;
    // The rings fill by themselves, since a tip stops the red one but not the timer.
    float greenShare_ = 0;
    float redShare_ = 0;
    bool isBurnProofSelected = false;
    bool FCselected = false;
};

} // namespace skillet
