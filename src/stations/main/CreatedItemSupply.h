/// The supply of a kitchen whose stoves hold nothing while they are empty. Every item is a new copy
/// of a template, which cooks once and is destroyed when it leaves its stove.
#pragma once

#include "stations/main/MainIngredientsHandler.h"

namespace skillet {

class CreatedItemSupply : public MainIngredientsHandler {
public:
    using MainIngredientsHandler::MainIngredientsHandler;

    void describe(Fields& fields) override;

private:
    void fillStove(SceneObject& place) override;

    const Template* rawItem = nullptr;
    /// For the fast-cook booster.
    const Template* cookedItem = nullptr;
};

} // namespace skillet
