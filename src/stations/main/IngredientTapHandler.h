/// Takes an item off its stove: a tap moves a cooked one onto the first plate that can take it, and
/// two quick taps throw a burned one away. It is enabled only while there is such an item.
#pragma once

#include "stations/main/StoveRules.h"

namespace skillet {

class IngredientsCookHandler;

class IngredientTapHandler : public Component, public Tappable {
public:
    explicit IngredientTapHandler(const PickUpRules& rules) : rules_(rules) {}

    /// A tap, without the tutorials' gates. Nothing happens unless the item is cooked or burned.
    void PlaceCorrectOrder();
    /// The plate that the item would go to; absent when none can take it.
    Ref<PlateTapHandler> GetEmptyPlate() const;
    /// The look of a plate that has just received this item.
    const Picture* platedLook() const;

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onTap() override;

    Ref<IngredientsCookHandler> item() const;
    void putOn(PlateTapHandler& plate);
    void leaveStove(Sound sound);

    const PickUpRules& rules_;
    const Picture* readyMat = nullptr;
    PlateRow plates;
    DoubleTap trashTaps_;
};

} // namespace skillet
