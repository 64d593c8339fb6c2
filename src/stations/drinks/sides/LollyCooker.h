/// The side station whose dishes are objects. The cooker puts a hidden lolly into each free place;
/// the lolly counts its own time, appears, and is destroyed when it is served. It is not offered to
/// the auto-serve booster as it appears, but waits for the next sweep.
#pragma once

#include "stations/drinks/sides/SideDish.h"
#include "stations/drinks/sides/SideOrderHandler.h"

namespace skillet {

class Lolly : public SideDish {
public:
    bool isServeable() const override { return isSideOrderCooked; }
    void cookIn(SideOrderHandler& maker) { cooker = &maker; }

private:
    void onUpdate() override;
    void vacate() override;

    Ref<SideOrderHandler> cooker;
    float currentTimer = 0; ///< seconds
    bool isSideOrderCooked = false;
};

/// Holds one lolly as its only child.
// NOLINTNEXTLINE(readability-identifier-naming): the scenes know the component by this name.
class SideOrderPlacementHandler_7 : public Component, public AutoServer {
public:
    bool isSideOrderSpotEmpty() const { return object()->childCount() == 0; }
    void AutoServe() override;

    void check() const override;
};

class LollyCooker : public SideOrderHandler {
public:
    using SideOrderHandler::SideOrderHandler;

    void describe(Fields& fields) override;
    void check() const override;

private:
    int places() const override { return static_cast<int>(sideOrderPlacements.size()); }
    bool isFree(int place) const override;
    void fill(int place) override;
    void setUp() override;
    void onRingCompleted() override;

    void openMould(int mould, bool open);

    std::vector<Ref<SideOrderPlacementHandler_7>> sideOrderPlacements;
    const Template* dish = nullptr;
    // By mould: closed, and with a lolly freezing in it.
    std::vector<Ref<SceneObject>> Cover;
    std::vector<Ref<SceneObject>> lolly;
};

} // namespace skillet
