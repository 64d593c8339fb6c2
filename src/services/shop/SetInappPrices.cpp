/*
 * Writes the label once, on creation: a booster price picked by inappNum, or "Free" for -1. With
 * another number the text from content stays.
 */
#include "services/shop/SetInappPrices.h"

#include "core/GameData.h"
#include "engine/draw/Text.h"

namespace skillet {

void SetInappPrices::describe(Fields& fields) {
    FIELD(inappNum);
    FIELD(isBoosters);
}

void SetInappPrices::onCreate() {
    Text& label = *object()->get<Text>();
    if (isBoosters) {
        label.setNumber(GameData::GemsRequiredToBuyBoosters.at(inappNum));
    } else if (inappNum == freeOffer) {
        label.text = "Free";
    }
}

} // namespace skillet
