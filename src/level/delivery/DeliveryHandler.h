/// One flying dish. It carries a picture to a slot of an order bubble, shows a tick there and
/// closes the slot. It is busy until then, and must not be sent again before.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class DeliveryPlateTarget;
class Image;
struct Picture;
struct Template;

class DeliveryHandler : public Component {
public:
    bool isFree() const { return !TargetOrderItem; }
    void DeliverOrder(const Picture* item, Vec2 from, DeliveryPlateTarget& slot);

    void describe(Fields& fields) override;

private:
    void arrive();
    void finish();

    Ref<Image> DeliveryItem;
    /// Follows the item while the auto-serve booster is on.
    Ref<SceneObject> autoServeTrail;
    Ref<SceneObject> Tick;
    Vec2 InitialScaleDI{1};
    Vec2 FinalScaleDI{1};
    Vec2 InitialScaleTick{1};
    /// Flies on to the top bar in a level that counts dishes.
    const Template* dishMarker = nullptr;

    Ref<DeliveryPlateTarget> TargetOrderItem;
};

/// The marker of a served dish. It flies to the top bar's target and is gone.
class DishMove : public Component {
    void onEnable() override;
};

} // namespace skillet
