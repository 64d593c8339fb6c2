/*
 * Holds the tables that make shared plate, dressing and cover code behave differently in each
 * restaurant, and registers a component for every row. The restaurant's number opens a row and
 * goes into the component's name, which ties the name to its rules. Dressings and covers keep a
 * reference to their row, not a copy, and the tables last as long as the program.
 */
#include "stations/plates/PlateRules.h"

#include "core/SharedPreferences.h"
#include "engine/content/ComponentRegistry.h"
#include "stations/plates/DressingTapHandler.h"
#include "stations/plates/EnableDressingIngredient.h"
#include "stations/plates/LockedPlatesScript.h"
#include "stations/plates/ModelPlate.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;
using enum PlateRules::Trash;
using enum PlateRules::Trait;
using enum DressingRules::Gate;

// Pointers, because a dressing may have no level table, and DressingTapHandler takes a null one as
// open from the start. Each table covers several restaurants, and the handler looks up its own.
constexpr auto* md1Levels = &GameData::MD1unlockLevel;
constexpr auto* md2Levels = &GameData::MD2unlockLevel;
constexpr auto* ad1Levels = &GameData::AD1unlockLevel;
constexpr auto* ad2Levels = &GameData::AD2unlockLevel;

// clang-format off
constexpr PlateRules plates[] = {
    //    counts mains               counts entrees              tips            trash
    {0, {{&Keys::AC_Res0MD2, "MD2"}, {&Keys::AC_Res0A}},          &Keys::TutRes00, AtOnce,     0},
    {1, {{&Keys::AC_Res1MD1, "MD1"}, {&Keys::AC_Res1A, "AD1"}},   &Keys::TutRes01, AtOnce,
        AutoServeWaits},
    {2, {{},                        {&Keys::AC_Res2AD1, "AD1"}}, &Keys::TutRes02, PlateFlies, 0},
    {4, {{},                        {}},                        &Keys::TutRes04, LateSound,
        KeepsTrashTaps},
    {5, {{},                        {&Keys::AC_Res5A}},          &Keys::TutRes05, Silent,     0},
    {6, {{&Keys::AC_Res6C},          {}},                        &Keys::TutRes06, AtOnce,
        AutoServeWaits | QuietWhenIdle | TrashesDuringTips | ReleasesBothCourses | EndsFirstPlay},
    {7, {{&Keys::AC_Res7MD2, "MD2"}, {&Keys::AC_Res7A}},          &Keys::TutRes07, DishFlies,
        KeepsTrashTaps},
    {8, {{&Keys::AC_Res8MD1, "MD1"}, {&Keys::AC_Res8A}},          &Keys::TutRes08, AtOnce,     0},
};

// An entry's place in its row, counted from 1, is the dressingID that a scene gives, so moving an
// entry changes what that scene's dressing is. The dishes it goes on set the order of dressing: in
// restaurant 5, MD2 and MD3 both go only on "MD1", so a dish takes one or the other. The first
// dish listed gets the first look and any other the second: in restaurant 2, MD1 gives "M" the
// look "FWG" and "MD2" the look "FWGL".
constexpr DressingRules dressings[] = {
    //                         code    goes on         looks                 locked until
    {0, NoTipOrFinished, 4, {{{"MD1", {"M"}},
                              {"MD2", {"M"}},
                              {"MD3", {"MD1", "MD2"}},
                              {"AD1", {"A"}},
                              {"AD2", {"AD1"}},
                              {"AD3", {"AD1D2"}}}}},
    {1, NoTip,           4, {{{"MD1", {"M", "MD2"}},
                              {"MD2", {"M", "MD1"}},
                              {"AD1", {"A", "AD2"}},
                              {"AD2", {"A", "AD1"}}}}},
    {2, NoTipOrFinished, 4, {{{"MD1", {"M", "MD2"}, {"FWG", "FWGL"},      md1Levels},
                              {"MD2", {"M", "MD1"}, {"FWL", "FWGL"},      md2Levels},
                              {"AD1", {"A"},        {"CRWS"},             ad1Levels}}}},
    {4, NoTipOrFinished, 4, {{{"MD1", {"M", "MD2"}, {"CRWD1", "CRWD1D2"}, md1Levels},
                              {"MD2", {"M", "MD1"}, {"CRWD2", "CRWD1D2"}, md2Levels},
                              {"AD1", {"A"},        {"NRWD3"},            ad1Levels}}}},
    {5, NoTipOrFinished, 4, {{{"MD1", {"M"}},
                              {"MD2", {"MD1"}},
                              {"MD3", {"MD1"}},
                              {"AD1", {"A"}},
                              {"AD2", {"AD1"}},
                              {"AD3", {"AD1D2"}}}}},
    {6, NotFinished,     1, {{{"MD1", {"M"},        {"HBROP"}},
                              {"MD2", {"MD1"},      {"HBWC"}},
                              {"MD3", {"M"},        {"HBWM"}},
                              {"MD4", {"MD3"},      {"HBWMS"}}}}},
    {7, NoTipOrFinished, 4, {{{"MD1", {"M", "MD2"}, {},                   md1Levels},
                              {"MD2", {"M", "MD1"}, {},                   md2Levels},
                              {"AD1", {"A", "AD2"}, {},                   ad1Levels},
                              {"AD2", {"A", "AD1"}, {},                   ad2Levels}}}},
    {8, NoTipOrFinished, 4, {{{"MD1", {"M", "MD2"}},
                              {"MD2", {"M", "MD1"}},
                              {"AD1", {"A", "AD2"}},
                              {"AD2", {"A", "AD1"}}}}},
};

// In restaurant 6 a stored main count of 1 opens two plates and 3 opens all four; having no entree
// slots, it ignores even the default entree count of 1. Restaurant 0 accepts a main count of 4 but
// still opens three plates, whereas in the other rows a 4 opens no main plate.
constexpr PlateSlotRules plateSlots[] = {
    // slots  extra  highest count, logs
    {0, {3, 3}, 0, 4, true},
    {1, {3, 3}, 0, 3},
    {2, {3, 3}, 0, 3},
    {4, {3, 3}, 0, 3},
    {5, {3, 3}, 0, 3},
    {6, {4, 0}, 1, 3},
    {7, {3, 3}, 0, 3},
    {8, {3, 3}, 0, 3},
};
// clang-format on

} // namespace

void registerPlateComponents(ComponentRegistry& registry) {
    for (const PlateRules& row : plates) {
        const std::string name = memberName("PlateTapHandler", row.restaurant);
        // The way a dish is thrown away also picks the class. A dish that flies must be an object
        // of its own, which ModelPlate provides; the name is formed alike for both classes, so a
        // scene does not see the difference.
        if (row.trash == DishFlies)
            registry.add<ModelPlate>(name, row);
        else
            registry.add<PlateTapHandler>(name, row);
    }
    // The loop binds to the table's own row, because the handler holds on to a reference to its
    // rules.
    for (const DressingRules& row : dressings)
        registry.add<DressingTapHandler>(memberName("DressingTapHandler", row.restaurant), row);
    for (const PlateSlotRules& row : plateSlots)
        registry.add<LockedPlatesScript>(memberName("LockedPlatesScript", row.restaurant), row);
    // These two have no row: the first reads its restaurant from its own fields, and the second
    // holds nothing but a name.
    registry.add<EnableDressingIngredient>("EnableDressingIngredient");
    registry.add<ProductManager>("ProductManager");
}

} // namespace skillet
