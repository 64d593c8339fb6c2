/// The side-order cooker. A tap puts a dish into every free place, as far as the level's capacity
/// allows, and restarts one timer for the whole batch. `SlotCooker` and `LollyCooker` say what a
/// place is; `SideCookerRules` holds what else differs between restaurants.
#pragma once

#include "engine/input/PointerTarget.h"
#include "stations/drinks/FillRing.h"
#include "stations/drinks/sides/SideOrderRules.h"

namespace skillet {

class SideOrderHandler : public Component, public Releasable {
public:
    explicit SideOrderHandler(const SideCookerRules& row) : rules(row) {}

    bool isIdle() const { return !didUserPlaceSideOrder; }
    /// Whether the restaurant's level lock lets it work.
    bool isOpen() const;
    /// Whether a tap now would put a dish on, tips aside.
    bool canPlace() const;
    /// Of a batch.
    float cookingSeconds() const { return cookingTime; }

    void onTap() override;
    void onTouchEnd() override;

    void describe(Fields& fields) override;
    void check() const override;

protected:
    const SideCookerRules& rules;

private:
    virtual int places() const = 0;
    virtual bool isFree(int place) const = 0;
    virtual void fill(int place) = 0;
    virtual void setUp() = 0;
    virtual void finishBatch() {}
    virtual void onRingCompleted() {}

    void onFirstFrame() override;
    void onUpdate() override;

    bool takesBatch() const;
    void act();
    void PlaceSideOrder();
    void runBatch();
    void ResetTimerValues();
    void RunSideOrderTimer();

    FillRing ring;
    /// Steam or mist, shown while it cooks.
    Ref<SceneObject> CookingPartical;

    // Seconds.
    float cookingTime = 0;
    float currentTimer = 0;
    bool didUserPlaceSideOrder = false;
    /// The ring fills.
    bool canStartTimer = false;
    /// The booster was seen in this level; the ring then stays away.
    bool fastCookingEnabled = false;
};

} // namespace skillet
