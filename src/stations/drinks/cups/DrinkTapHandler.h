/// A cup that fills by itself. A tap or the auto-serve booster hands its drink to the earliest
/// customer who wants one, and it starts to fill again at once. A drink never spoils and is never
/// thrown away. `DrinkRules` holds what differs between restaurants.
#pragma once

#include "level/AutoServer.h"
#include "stations/drinks/FillRing.h"
#include "stations/drinks/cups/DrinkRules.h"

namespace skillet {

class CustomerController;

class DrinkTapHandler : public Component, public Tappable, public AutoServer {
public:
    explicit DrinkTapHandler(const DrinkRules& row) : rules(row) {}

    bool isReady() const { return isDrinkReady; }
    /// Whether a tap now would offer the drink.
    bool acceptsTap() const { return isDrinkReady && passes(rules.tapGate); }

    void onTap() override;
    void AutoServe() override;
    /// Serves without the gates of a tap; for the directed tutorials.
    void checkCorrectDrinkPlacement();

    void describe(Fields& fields) override;
    void check() const override;

protected:
    /// Whether the cup's time runs.
    virtual bool hasTurn() const { return true; }
    virtual float fillSeconds() const;
    virtual void showPour();
    virtual void showReady();
    virtual void MoveDrinkToCustomer(CustomerController& mCustomer);

    void completeRing();

private:
    void onCreate() override;
    void onEnable() override { ResetTimerValues(); }
    void onFirstFrame() override;
    void onFixedUpdate() override;
    void onUpdate() override;

    static bool passes(unsigned gate);
    void becomeReady();
    void emptyCup();
    void ResetTimerValues();
    void RunDrinkTimer();

    void startFillLoop();
    Routine FillGlass();
    void pourIfDue();
    void PlayGlassFill();
    Routine StartContinusFill();
    Routine CheckGameFinish();
    void PlaySfx(Sound name);

    const DrinkRules& rules;

    /// The frames of the pour, and the full cup.
    std::vector<const Picture*> animationSprites;
    FillRing ring;
    // Shown while it fills.
    Ref<SceneObject> drinkFlow;
    Ref<SceneObject> drinkFillAnim;
    /// Shown while it holds a drink.
    Ref<SceneObject> steam;
    /// Switched on as the cup starts.
    Ref<Sprite> ParentSprite;

    Ref<Sprite> sprite;
    const Picture* emptyCupSprite = nullptr;
    // Seconds.
    float prepTime = 5;
    float currentTimer = 0;
    bool isDrinkReady = false;
    /// The ring has run out and is hidden.
    bool isDrinkCompleted = false;
    /// The next step of the pour is due.
    bool fillGlass = true;
    int animationIndex = 0;
    RoutineHandle fillLoop;
};

} // namespace skillet
