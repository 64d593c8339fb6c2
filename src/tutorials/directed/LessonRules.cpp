/*
 * Holds the lessons as tables and ties each to the component name and the saved flag that go with
 * it. Steps are looked up by id and chained by their next field, so the order of the rows does not
 * set the order of play. A row without a next step waits for somebody to call HandleTutorial() for
 * the one that follows. The flag that markTaught() writes is the one that isTaught() reads at the
 * start of a level.
 */
#include "tutorials/directed/LessonRules.h"

#include "core/SharedPreferences.h"
#include "engine/content/ComponentRegistry.h"
#include "tutorials/directed/CustomTutorialManager.h"
#include "tutorials/directed/LessonOverlay.h"

namespace skillet {
namespace {

using enum LessonStep::Work;
using enum LessonStep::Trait;

// clang-format off
constexpr LessonStep bakery[] = {
    //   work        traits                                    next, after
    {0,  Nothing,    0,                                        1,  0.3f},
    {1,  Nothing,    0,                                        2,  0.2f},
    {2,  Supply1,    0},
    {3,  PickUp,     0,                                        4,  0.1f},
    {4,  Dress,      0,                                        5,  0.1f},
    {5,  Serve1,     0},
    {6,  ServeDrink, Releases | EndsFirstOrder | HidesFirstCustomer},
    {7,  Nothing,    Releases | RestartsClock},
    {8,  Nothing,    0,                                        9,  0.2f},
    {9,  ServeDrink, StopsTime,                                10, 0.3f},
    {10, Serve1,     RestartsTime | StopsTime | RepeatsWork,   11, 0.3f},
    {11, Serve2,     RestartsTime | StopsTime | RepeatsWork,   12, 0.4f},
    {12, Nothing,    RestartsTime | Releases | EndsCombo},
};

// The ids do not follow the play: PickUp (1) leads to Dress (7), and that to Serve1 (2). No step
// has EndsFirstOrder, because this lesson is marked as taught once it begins.
constexpr LessonStep cakes[] = {
    {0,  Supply1,    0},
    {1,  PickUp,     0, 7},
    {7,  Dress,      0, 2},
    {2,  Serve1,     0},
    {3,  ServeDrink, Releases},
    {4,  Nothing,    Releases | Hint},
    {5}, {6},
};

// Marked as taught only by the tap in step 10, so its row in `members` says false for "once
// begun".
constexpr LessonStep waffles[] = {
    {0,  Supply1,    0},
    {1,  PickUp,     0, 2},
    {2,  Supply2,    0, 3},
    {3,  Serve1,     0},
    {10, ServeDrink, Releases | EndsFirstOrder},
    {4}, {5}, {6}, {7}, {8}, {9},
};

// Two members share this table, so a change here alters both of their lessons.
constexpr LessonStep baseFirst[] = {
    {0,  Supply1,    0, 1},
    {1,  Supply2,    0},
    {2,  PickUp,     0, 3},
    {3,  Dress,      0, 4},
    {4,  Serve1,     0},
    {10, ServeDrink, Releases},
    {5}, {6}, {7}, {8}, {9}, {11},
};

// Buttons 8 and 9 belong to steps 7 and 8. Button 8 ends step 7 and, with a delay of 0, shows step
// 8 within the same call; button 9 then ends the chain.
constexpr LessonStep map[] = {
    //               traits          next, after, button
    {0,  Nothing,    0,              1,    0.3f},
    {1,  Nothing,    0,              2,    0.2f},
    {2,  Nothing,    0},
    {3,  Nothing,    0,              4,    0.1f},
    {4,  Nothing,    0,              5,    0.1f},
    {5,  Nothing,    0},
    {6,  Nothing,    EndsFirstOrder},
    {7,  Nothing,    0,              8,    0,     8},
    {8,  Nothing,    0,              {},   0,     9},
};

// A row needs either a key or a first tip, since a null key makes isTaught() dereference the
// other. The first and last rows share a key, so finishing either lesson marks both.
constexpr LessonRules members[] = {
    //                          key                                   once begun         combo   kitchen  first tip of
    {"CustomTutorialManager_6", &SharedPreferences::DirectedGamePlay, false,  bakery,    7},
    {"CustomTutorialManager_1", nullptr,                              true,   cakes,     {},     true,    &SharedPreferences::TutRes01},
    {"CustomTutorialManager_8", nullptr,                              false,  waffles,   {},     true,    &SharedPreferences::TutRes08},
    {"CustomTutorialManager_0", nullptr,                              true,   baseFirst, {},     true,    &SharedPreferences::TutRes00},
    {"CustomTutorialManager_5", nullptr,                              true,   baseFirst, {},     true,    &SharedPreferences::TutRes05},
    {.name = "CustomTutorialManager_LS", .key = &SharedPreferences::DirectedGamePlay,
     .isDoneOnceBegun = false, .steps = map, .hasKitchen = false},
};
// clang-format on

} // namespace

// Without a key of its own, a lesson counts as taught once the restaurant's tip 1 is recorded.
bool LessonRules::isTaught() const {
    return key ? prefs().isSet(*key) : prefs().isSet(firstTipOf->at(1));
}

void LessonRules::markTaught() const {
    if (key)
        prefs().setFlag(*key);
    else
        prefs().setFlag(firstTipOf->at(1));
}

// A manager keeps its rules by reference, which the static storage of these rows allows.
void registerLessonComponents(ComponentRegistry& registry) {
    for (const LessonRules& row : members)
        registry.add<CustomTutorialManager>(std::string(row.name), row);
    registry.add<LessonOverlay>("LessonOverlay");
}

} // namespace skillet
