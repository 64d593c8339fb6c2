/// One row of an upgrade's offer: an effect's value now and after the purchase.
#pragma once

#include "core/data/KitchenUpgrades.h"
#include "engine/Engine.h"
#include "engine/draw/Text.h"

namespace skillet {

class EffectHandler : public Component {
public:
    UpgradeEffect thisEffectType = UpgradeEffect::price;

    void setUpgradeEffect(int now, int next) {
        before->setNumber(now);
        setUpgradeEffect(next);
    }
    void setUpgradeEffect(int next) { after->setNumber(next); }

    void describe(Fields& fields) override {
        REQUIRED(thisEffectType);
        REQUIRED(before);
        REQUIRED(after);
    }

private:
    Ref<Text> before;
    Ref<Text> after;
};

} // namespace skillet
