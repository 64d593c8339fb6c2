/// A side cooker with a row of serving slots. The dishes of a batch become ready together, and each
/// is offered to the auto-serve booster at once.
#pragma once

#include "stations/drinks/sides/SideOrderHandler.h"

namespace skillet {

class Animator;
class SideOrderTapHandler;

class SlotCooker : public SideOrderHandler {
public:
    using SideOrderHandler::SideOrderHandler;

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override;

    int places() const override { return static_cast<int>(sideOrderPlacements.size()); }
    bool isFree(int place) const override;
    void fill(int place) override;
    void setUp() override;
    void finishBatch() override;

    void showCooking(bool cooking);

    /// In the order in which they are filled.
    std::vector<Ref<SideOrderTapHandler>> sideOrderPlacements;
    const Picture* readySide = nullptr;
    // Each for one kind of `SideCookerRules::Look`.
    Ref<Animator> anim;
    Ref<SceneObject> myAnimator;
    std::vector<Ref<SceneObject>> fryerObj;

    Ref<Sprite> sprite;
    const Picture* ovenOff = nullptr;
};

} // namespace skillet
