/*
 * Lays out the items of an order in a bubble and keeps track of deliveries to them. SetOrderImages
 * opens a slot for each picture, claim reserves one for an item in flight, and isAwaitingDelivery
 * tells Leave when it may clear the bubble.
 */
#include "level/customers/OrderHolder.h"

#include "level/delivery/DeliveryPlateTarget.h"

#include <algorithm>

namespace skillet {
namespace {

// World units.
constexpr float slotPitch = 0.92f;
constexpr float bubbleMargin = 0.5f;

} // namespace

void OrderHolder::describe(Fields& fields) {
    REQUIRED(Orders);
    REQUIRED(bubble);
}

void OrderHolder::SetOrderImages(const std::vector<const Picture*>& sprites) {
    clear();
    const auto items = static_cast<float>(sprites.size());
    bubble->size.y = bubbleMargin + slotPitch * items;
    // Centres the column on zero: two items sit at 0.46 and -0.46 in a bubble 2.34 high. More
    // pictures than slots make the at call below throw.
    float y = slotPitch * (items - 1) / 2;
    for (std::size_t i = 0; i < sprites.size(); ++i, y -= slotPitch) {
        Orders.at(i)->object()->position.y = y;
        Orders.at(i)->open(sprites[i]);
    }
}

void OrderHolder::clear() {
    for (DeliveryPlateTarget* slot : Orders) slot->close();
}

Ref<DeliveryPlateTarget> OrderHolder::claim(std::string_view code) {
    for (DeliveryPlateTarget* slot : Orders) {
        // The name is tested first, so other slots are not reserved by mistake.
        if (slot->TargetName == code && !std::exchange(slot->Initiated, true)) return slot;
    }
    return {};
}

bool OrderHolder::isAwaitingDelivery() const {
    return std::ranges::any_of(
        Orders, [](const DeliveryPlateTarget* slot) { return slot->Initiated && !slot->Done; });
}

} // namespace skillet
