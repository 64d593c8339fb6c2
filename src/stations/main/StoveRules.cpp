/*
 * Holds the tables of rules by restaurant for supplies, items, pick-ups and trash bins, and
 * registers the components that use them. registerStoveComponents adds one component for each row,
 * under a name made from a base name and the restaurant number. The handlers keep their rules by
 * reference, so the rows must outlive them, as constants at namespace scope do. The tables depend
 * on each other through the plate stages, so a change in one has to be checked against the others.
 */
#include "stations/main/StoveRules.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "engine/content/ComponentRegistry.h"
#include "stations/main/CookingWareHandler.h"
#include "stations/main/CreatedItemSupply.h"
#include "stations/main/IngredientTapHandler.h"
#include "stations/main/IngredientsCookHandler.h"
#include "stations/main/LockedStove.h"
#include "stations/main/OvenHeaterControl.h"
#include "stations/main/StoveTimer.h"
#include "stations/main/TrashBinController.h"

namespace skillet {
namespace {

using enum PlateStage;
using enum SoundsNames::Sound;
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
namespace supplies {
using enum SupplyRules::Trait;
// Each row gives the restaurant, the plate stage that the base needs, the stage it leaves, the
// counter for filled stoves and the traits. In restaurant 0 the base takes a plate from Empty to
// Base, where the pick-up table expects it for the item. Restaurant 8 goes the other way round:
// the item comes first and leaves NeedsTopping, and the supply then makes the plate Ready.
constexpr SupplyRules rows[] = {
    //  the base goes on, making   counter
    {0, Empty,        Base,  nullptr,                             0},
    {1, Empty,        Base,  nullptr,                             0},
    {2, Empty,        Base,  nullptr,                             LocksEntree | WobblesRawItem},
    {4, Empty,        Base,  &SharedPreferences::AC_Res4AIng, LocksEntree | WobblesPlate},
    {5, Empty,        Base,  nullptr,                             0},
    {6, Empty,        Base,  nullptr,                             IgnoresTips | WobblesRawItem},
    {7, Empty,        Base,  nullptr,                             LocksEntree | CreatesItems},
    {8, NeedsTopping, Ready, nullptr,                             0},
};
} // namespace supplies

namespace cooking {
using enum CookRules::Trait;
// The second column is the burning time, counted from the moment the item is cooked. In restaurant
// 5 the fast cook sets both cookingTime and the clock to 0.1, so the item burns at 7.1. A ready
// sound of none means that the cooking sound simply stops, a step of none shows no directed
// tutorial, and a punch of 0 leaves the picture still.
constexpr CookRules rows[] = {
    // burns  sounds: cooking, ready,  burned      fast  step  punch
    {0,  7, CookingFryer,  none,      BurnFryer,  1,    2,    0,     FastCookSetsTimer |
                                                                     FastCookKeepsRing},
    {1,  7, CookingFryer,  none,      BurnFryer,  1,    1,    0,     HasLid},
    {2,  7, CookingBurner, none,      BurnBurner, 1,    none, 0.12f, FastCookSetsTimer |
                                                                     AdvancesTips},
    {4,  7, CookingBoiler, none,      BurnOven,   1,    none, 0.12f, AdvancesTips},
    {5,  7, CookingFryer,  none,      BurnFryer,  0.1f, 2,    0,     FastCookSetsTimer},
    {6, 12, OvenTimer,     OvenReady, BurnOven,   1,    3,    0.12f, FastCookSetsTimer |
                                                                     BurnsDuringTips |
                                                                     ExplainsFirstBurn},
    {7,  7, CookingBurner, none,      BurnBurner, 0.1f, none, 0.5f,  FastCookSetsTimer |
                                                                     AdvancesTips |
                                                                     ShieldsDuringTips |
                                                                     NoBurnWarning},
    {8,  7, CookingFryer,  none,      BurnFryer,  1,    1,    0,     SteamsWithRing},
};
} // namespace cooking

namespace pickUps {
using enum PickUpRules::Trait;
// Each row holds two platings, which are looked up by course. An item that goes on an empty plate
// may have to bring the id of its base as well: in restaurant 5 a main adds 3 to a plate at Base,
// while an entree adds 2 and 4 to an Empty one. The {} of restaurant 6 gives its entrees no ids.
// DestroysItem belongs with CreatesItems in the supply table: a stove that gets a new copy each
// time must lose the old one, whereas the other supplies switch the same item on again.
constexpr PickUpRules rows[] = {
    //    a main goes on, making, with ids    an entree likewise
    {0, {{Base,  Ready,        {3}},    {Base,  Ready, {4}}},    WobblesPlate},
    {1, {{Empty, Ready,        {3}},    {Empty, Ready, {4}}},    0},
    {2, {{Base,  Ready,        {3}},    {Base,  Ready, {4}}},    WobblesPlate},
    {4, {{Base,  Ready,        {3}},    {Base,  Ready, {4}}},    WobblesPlate},
    {5, {{Base,  Ready,        {3}},    {Empty, Ready, {2, 4}}}, 0},
    {6, {{Empty, Ready,        {1}},    {}},                     WobblesPlate | IgnoresTips},
    {7, {{Empty, Ready,        {3, 1}}, {Empty, Ready, {4, 2}}}, DestroysItem},
    {8, {{Empty, NeedsTopping, {3}},    {Empty, Ready, {2, 4}}}, 0},
};
} // namespace pickUps

// Restaurant 6 has no row, so no trash bin is registered for it here.
constexpr TrashBinRules bins[] = {
    {0, false}, {1, false}, {2, false}, {4, false}, {5, false}, {7, true}, {8, true},
};
// clang-format on

} // namespace

void registerStoveComponents(ComponentRegistry& registry) {
    for (const SupplyRules& row : supplies::rows) {
        const std::string name = memberName("MainIngredientsHandler", row.restaurant);
        // Both classes go by the same base name, so the trait in the row alone decides which of
        // them a scene gets.
        if (row.has(SupplyRules::CreatesItems))
            registry.add<CreatedItemSupply>(name, row);
        else
            registry.add<MainIngredientsHandler>(name, row);
    }
    for (const CookRules& row : cooking::rows)
        registry.add<IngredientsCookHandler>(memberName("IngredientsCookHandler", row.restaurant),
                                             row);
    for (const PickUpRules& row : pickUps::rows)
        registry.add<IngredientTapHandler>(memberName("IngredientTapHandler", row.restaurant), row);
    for (const TrashBinRules& row : bins)
        registry.add<TrashBinController>(memberName("TrashBinController", row.restaurant), row);
    // Stoves take no rules, so they are registered straight from the list of restaurants and need
    // no table.
    for (const int restaurant : GameData::restaurantUnlockOrder)
        registry.add<CookingWareHandler>(memberName("CookingWareHandler", restaurant));
    registry.add<LockedStove>("LockedStove");
    registry.add<LockedStoveForSeafoodRestaurant>("LockedStoveForSeafoodRestaurant");
    registry.add<OvenHeaterControl>("OvenHeaterControl_6");
    registry.add<StoveTimer>("StoveTimer");
}

} // namespace skillet
