/// The label of a shop button: the gem price of a booster pack, or "Free".
#pragma once

#include "engine/Engine.h"

namespace skillet {

class SetInappPrices : public Component {
public:
    void describe(Fields& fields) override;

private:
    static constexpr int freeOffer = -1;

    void onCreate() override;

    int inappNum = freeOffer;
    bool isBoosters = false;
};

} // namespace skillet
