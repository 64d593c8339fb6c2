/*
 * Exposes the popup templates to content. Only `Loading` is required; a scene may leave the others
 * null.
 */
#include "frontend/widgets/PopupReferences.h"

namespace skillet {

void PopupReferences::describe(Fields& fields) {
    REQUIRED(Loading);
    FIELD(LevelDescPopup);
    FIELD(KitchenUpgradesPopup);
    FIELD(GameWinPopup);
    FIELD(EndGamePopup);
    FIELD(NotEnoughPopup);
    FIELD(BuyGemsPopup);
    FIELD(NoLifePopup);
    FIELD(LifeCongImg);
    FIELD(RateUsPopup);
}

} // namespace skillet
