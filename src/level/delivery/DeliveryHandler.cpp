/*
 * Runs one delivery as a chain of tweens: the dish lifts and flies, a tick grows where it lands,
 * and the slot closes. DeliverOrder starts the chain, and the completion callbacks lead through
 * arrive to finish. TargetOrderItem is set for that whole time and is what marks the handler as
 * busy. DishMove then carries a marker on to the top bar by itself.
 */
#include "level/delivery/DeliveryHandler.h"

#include "core/GameData.h"
#include "engine/content/Template.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "level/MainGameController.h"
#include "level/delivery/DeliveryPlateTarget.h"
#include "level/hud/TopBar.h"

namespace skillet {
namespace {

constexpr Vec2 liftGrowth{0.1f};
// Seconds.
constexpr float liftTime = 0.2f;
// Just longer than liftTime, so the lift's scale tween has ended before the flight's begins. A
// dish lands at 0.21 + 0.5 = 0.71, and its slot closes 0.4 later, at 1.11.
constexpr float takeOffDelay = 0.21f;
constexpr float flightTime = 0.5f;
constexpr float slotShrinkTime = 0.45f;
constexpr float tickTime = 0.4f;
constexpr float markerFlightTime = 0.6f;

} // namespace

void DeliveryHandler::describe(Fields& fields) {
    REQUIRED(DeliveryItem);
    REQUIRED(autoServeTrail);
    REQUIRED(Tick);
    REQUIRED(dishMarker);
    FIELD(InitialScaleDI);
    FIELD(FinalScaleDI);
    FIELD(InitialScaleTick);
}

void DeliveryHandler::DeliverOrder(const Picture* item, Vec2 from, DeliveryPlateTarget& slot) {
    TargetOrderItem = &slot;
    const Vec2 goal = slot.object()->worldPosition();
    Tick->setWorldPosition(goal);
    autoServeTrail->setActive(MainGameController::Instance->AutoServe);

    DeliveryItem->picture = item;
    SceneObject* dish = DeliveryItem->object();
    // The handler is reused, and the last flight left the dish at FinalScaleDI.
    dish->scale = InitialScaleDI;
    dish->setWorldPosition(from);
    dish->setActive(true);

    Tween::scale(dish, liftGrowth, liftTime).relative().ease(Ease::Linear);
    Tween::scale(dish, FinalScaleDI, flightTime).delay(takeOffDelay).ease(Ease::InOutQuart);
    Tween::move(dish, goal, flightTime)
        .delay(takeOffDelay)
        .ease(Ease::InOutQuart)
        .onComplete(this, [this] { arrive(); });
    Tween::scale(slot.object(), Vec2{0}, slotShrinkTime).delay(takeOffDelay).ease(Ease::InQuad);
}

void DeliveryHandler::arrive() {
    DeliveryItem->object()->setActive(false);
    Tick->scale = Vec2{0};
    Tick->setActive(true);
    Tween::scale(Tick, InitialScaleTick, tickTime).onComplete(this, [this] { finish(); });
}

void DeliveryHandler::finish() {
    Tick->setActive(false);
    if (GameData::MainTarget == "dishes") Scene::instantiateAt(dishMarker, Tick->worldPosition());
    // Clears the reference, which frees the handler, before the slot closes.
    std::exchange(TargetOrderItem, {})->close();
}

void DishMove::onEnable() {
    Tween::move(object(), TopBar::Instance->m_TargetIcon->worldPosition(), markerFlightTime)
        .onComplete(this, [this] { object()->destroy(); });
}

} // namespace skillet
