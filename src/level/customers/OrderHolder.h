/// The inside of an order bubble: one slot for each item, from the top down. It makes the bubble
/// just tall enough for the order.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class DeliveryPlateTarget;
struct Picture;

class OrderHolder : public Component {
public:
    void SetOrderImages(const std::vector<const Picture*>& sprites);
    void clear();
    /// The first open slot of that code to which nothing flies yet. It is taken from now on.
    Ref<DeliveryPlateTarget> claim(std::string_view code);
    bool isAwaitingDelivery() const;

    void describe(Fields& fields) override;

    std::vector<Ref<DeliveryPlateTarget>> Orders;

private:
    Ref<SceneObject> bubble;
};

} // namespace skillet
