/*
 * Holds the data that tells the kitchens' tips apart and registers one `TutorialRes` for each row
 * of `members`. A row carries either step texts or a list of novelties, and `TutorialRes` follows
 * a different path for each. `TutorialRes06` takes no row and is registered by itself. The tables
 * have static storage, which matters because a component keeps a reference to its row.
 */
#include "tutorials/tips/TipRules.h"

#include "core/SharedPreferences.h"
#include "engine/content/ComponentRegistry.h"
#include "tutorials/tips/TutorialRes.h"
#include "tutorials/tips/TutorialRes06.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;
using Novelty = TipRules::Novelty;
using enum TipRules::Trait;

// clang-format off
constexpr TipRules::Texts caspian{
    "Tap Dish to Plate First!",
    "Tap the Fillet to Cook!",
    "Its Cooking! Wait until its cooked",
    "Tap to Get Your Dish Ready!",
    "Hurry! Give this to customer and save the time",
    "Tap on the Buns to place them on the Plate",
    "Tap the Eggs to Fry it!",
    "Wait until the Egg is Fried.",
    "Tap on the Fried Egg.",
    "Now serve the Egg at will.",
    "Serve Ice-Cream Cups as a Sweet Side Dish.",
};
constexpr TipRules::Texts ranch{
    "Tap on the Bun First!",
    "Tap on the Hot Dog to Cook it!",
    "Its Cooking! Wait until its cooked",
    "Tap to Get Your Dish Ready!",
    "Hurry! Give this to customer before his patience runs out",
    "Tap on Eggs to put them on the plate.",
    "Tap on the Skewere to Grill it.",
    "Wait until the Skewere are fully Grilled.",
    "Tap on the delicious Skewere to dish them out in the Egg Plate.",
    "Now serve the customers with the delicious Skewere.",
    "Tap on the Oven to cook and serve some great Apple Pie as a side order.",
};
// Steps 1 and 6 have no text, so the main run starts at step 2 and the entree run at step 7, and
// `main1` and `apatizer1` may stay unset.
constexpr TipRules::Texts sundae{
    "",
    "Tap to pour the choco-mixture in the jug!",
    "It's being shaked! Wait until it's done",
    "Tap to make it ready to be served!",
    "Hurry! Give this to your customer and save time",
    "",
    "Tap on the ice-cream to put it on the chilled pan.",
    "Wait until the ice curls are ready.",
    "Tap to fill the empty cup with the ice-cream curls.",
    "Now serve these refreshing ice-cream curls.",
    "Ice lollies are everyone's favorite, let’s serve them!",
};

// The first row that has an ordered code and an unsaved key wins, and one call shows one row. With
// nothing saved, an order of "A" and "MD2" shows step 6 and saves key 2; the same order again
// shows step 5 and saves key 3.
constexpr Novelty diner[] = {
    // codes                    key  directed step
    {{"A", "AD1"},              2,   6},
    {{"MD2"},                   3,   5},
    {{"MD3", "MD1D3", "MD2D3"}, 4,   11},
    {{"AD1D2"},                 5,   7},
    {{"AD1D2D3"},               6,   8},
    {{"S"},                     7,   9},
};
constexpr Novelty cakeflix[] = {
    {{"A", "AD1"},              2,   4},
    {{"MD2", "MD1D2"},          3,   5},
    {{"AD2", "AD1D2"},          4,   6},
};
// Dressings stand before "A", so an order with both "MD2" and "A" explains the dressing first, at
// step 5.
constexpr Novelty dragon[] = {
    // This kitchen adds its second dressing only on top of the first.
    {{"MD2", "MD1D2"},          3,   5},
    {{"MD3", "MD1D3", "MD2D3"}, 4,   6},
    {{"A", "AD1"},              2,   7},
    {{"AD1D2"},                 5,   8},
    {{"AD1D2D3"},               6,   9},
    {{"S"},                     7,   11},
};
// "A" and "AD1" have separate rows and keys here, so having seen one does not hide the other.
constexpr Novelty moscow[] = {
    {{"A"},                     2,   6},
    {{"MD1"},                   3,   4},
    {{"MD2", "MD1D2"},          4,   5},
    {{"AD1"},                   5,   7},
    {{"AD2", "AD1D2"},          6,   8},
    {{"S"},                     7,   9},
};

constexpr TipRules members[] = {
    //                   keys            texts     novelties
    {"TutorialRes00", 0, &Keys::TutRes00, nullptr,  diner,    LogsEnd},
    {"TutorialRes01", 1, &Keys::TutRes01, nullptr,  cakeflix, LogsEnd},
    {"TutorialRes02", 2, &Keys::TutRes02, &caspian, {},       BoxEndsSideOrder | LightsCustomer},
    {"TutorialRes04", 4, &Keys::TutRes04, &ranch,   {},       BoxEndsSideOrder | DimsLessToServe | RestartsTime},
    {"TutorialRes05", 5, &Keys::TutRes05, nullptr,  dragon,   LogsEnd},
    {"TutorialRes07", 7, &Keys::TutRes07, &sundae,  {},       LogsEnd},
    {"TutorialRes08", 8, &Keys::TutRes08, nullptr,  moscow,   LogsEnd},
};
// clang-format on

} // namespace

void registerTipComponents(ComponentRegistry& registry) {
    // Taken by reference, since a copy made by the loop would be gone while the component still
    // refers to it.
    for (const TipRules& row : members) registry.add<TutorialRes>(std::string(row.name), row);
    registry.add<TutorialRes06>("TutorialRes06");
}

} // namespace skillet
