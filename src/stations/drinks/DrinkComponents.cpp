/*
 * Fills the registry mostly from rule tables, so that one class can stand behind several names,
 * each with its own rules. The components at the end have no table and are added under fixed
 * names.
 */
#include "stations/drinks/DrinkComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "stations/drinks/cups/QueuedCup.h"
#include "stations/drinks/sides/LollyCooker.h"
#include "stations/drinks/sides/SideOrderTapHandler.h"
#include "stations/drinks/sides/SideOrderToppingHandler.h"
#include "stations/drinks/sides/SlotCooker.h"

namespace skillet {

void registerDrinkComponents(ComponentRegistry& registry) {
    // The way of pouring decides the class. In this table only DrinkTapHandler_8 pours by Queue,
    // so it alone becomes a QueuedCup.
    for (const DrinkRules& cup : cupRules::all) {
        if (cup.pour == DrinkRules::Pour::Queue)
            registry.add<QueuedCup>(std::string(cup.name), cup);
        else
            registry.add<DrinkTapHandler>(std::string(cup.name), cup);
    }
    for (const SideCookerRules& cooker : sideRules::cookers) {
        if (cooker.look == SideCookerRules::Look::Moulds)
            registry.add<LollyCooker>(std::string(cooker.name), cooker);
        else
            registry.add<SlotCooker>(std::string(cooker.name), cooker);
    }
    for (const SideSlotRules& slot : sideRules::slots)
        registry.add<SideOrderTapHandler>(std::string(slot.name), slot);

    registry.add<DrinkAnimationHandler_8>("DrinkAnimationHandler_8");
    // Content reaches the Lolly class by this name, so the two must not be matched by spelling.
    registry.add<Lolly>("SideOrderTapHandler_7");
    registry.add<SideOrderPlacementHandler_7>("SideOrderPlacementHandler_7");
    registry.add<SideOrderToppingHandler_8>("SideOrderToppingHandler_8");
}

} // namespace skillet
