/// A supply: the container from which a tap puts a base on the first plate that can take it, or a
/// raw item on the first free stove. It books the level's capacity for what it gives out.
#pragma once

#include "stations/main/StoveRules.h"

namespace skillet {

class IngredientsCookHandler;

class MainIngredientsHandler : public Component, public Tappable {
public:
    explicit MainIngredientsHandler(const SupplyRules& rules) : rules_(rules) {}

    /// A `StationKind`.
    int kind() const { return factoryID; }
    Course course() const { return courseOf(factoryID); }
    bool fillsStoves() const { return isStoveKind(factoryID); }
    /// The plates or stove places that it fills, bought or not.
    const std::vector<Ref<SceneObject>>& places() const { return ingPlcmnt; }
    /// Shown and unlocked.
    bool isOpen() const { return isRunning() && !isLocked_; }
    /// Whether a tap would put something down now, unless a tip forbids it.
    bool canAct() const { return isRunning() && acceptsTaps() && findFreePlace(); }

    /// A tap, without its sound and without the checks for locks and capacity.
    void PlaceIngredient();

    void describe(Fields& fields) override;
    void check() const override;

protected:
    /// Puts an item on that free stove place and starts it cooking.
    virtual void fillStove(SceneObject& place);

    int factoryID = MainItem;
    /// The fast-cook booster has been seen, so items go on the stove already cooked.
    bool FCselected = false;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onTap() override;

    bool acceptsTaps() const;
    std::optional<int> findFreePlace() const;
    bool isFree(const SceneObject& place) const;
    void fillPlate(PlateTapHandler& plate) const;

    const SupplyRules& rules_;
    std::vector<Ref<SceneObject>> ingPlcmnt;
    const Picture* plateIng = nullptr;
    const Picture* rawIng = nullptr;
    const Picture* CookedIng = nullptr;
    bool isLocked_ = false;
};

} // namespace skillet
