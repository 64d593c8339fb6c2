/*
 * Moves a finished item from its stove to a plate or to the trash. onTap applies the tutorials'
 * gates and PlaceCorrectOrder then chooses by the item's state. Both ways out end in leaveStove,
 * which gives back the capacity and frees the stove. A cooked item that finds no plate stays where
 * it is and goes on towards burning.
 */
#include "stations/main/IngredientTapHandler.h"

#include "core/audio/AudioController.h"
#include "engine/content/Picture.h"
#include "platform/Log.h"
#include "stations/FoodLooks.h"
#include "stations/main/IngredientsCookHandler.h"
#include "stations/main/TipSteps.h"
#include "stations/plates/PlateTapHandler.h"

namespace skillet {

void IngredientTapHandler::describe(Fields& fields) {
    FIELD(readyMat);
}

void IngredientTapHandler::check() const {
    if (!item()) throw ValueError("needs a cook handler on the same object");
}

Ref<IngredientsCookHandler> IngredientTapHandler::item() const {
    return object()->get<IngredientsCookHandler>();
}

// Works on a local copy of the pointer, so readyMat itself stays as the scene set it.
const Picture* IngredientTapHandler::platedLook() const {
    const Picture* look = readyMat;
    Kitchen::loadLook(look, FoodLooks::of(rules_.restaurant, item()->course()).plated);
    return look;
}

void IngredientTapHandler::onTap() {
    if (!Kitchen::takesTaps()) return;
    if (rules_.has(PickUpRules::IgnoresTips) || passTip(TipSteps::pickUp, item()->course()))
        PlaceCorrectOrder();
}

void IngredientTapHandler::PlaceCorrectOrder() {
    // Burned has to be tested first, since isDishCooked is also true of a burned item.
    if (item()->isDishBurned()) {
        if (!trashTaps_.count(*this, DoubleTap::Clock::Scaled)) return;
        Kitchen::countTrashedDish();
        leaveStove(Sound::Trash);
    } else if (item()->isDishCooked()) {
        if (const Ref<PlateTapHandler> plate = GetEmptyPlate()) putOn(*plate);
    }
}

Ref<PlateTapHandler> IngredientTapHandler::GetEmptyPlate() const {
    const Course course = item()->course();
    for (const Ref<PlateTapHandler>& plate : plates.of(course)) {
        if (plate->stage() == rules_.plating[course].before) return plate;
    }
    return {};
}

void IngredientTapHandler::putOn(PlateTapHandler& plate) {
    const Course course = item()->course();
    const PickUpRules::Plating& plating = rules_.plating[course];
    std::vector<int> ids(plating.ids.begin(), plating.ids.end());
    // Zeros only fill up the list and are no ingredients, so {2, 4} arrives as two ids and {3} as
    // one.
    std::erase(ids, 0);
    Log::info("isMealReady = True");
    plate.add(ids, plating.after, letterOf(course), platedLook());
    if (rules_.has(PickUpRules::WobblesPlate)) Kitchen::wobble(plate.object());
    // The item may be destroyed in here, so only the plate is used afterwards.
    leaveStove(Sound::IngCookedTap);
    plate.AutoServe();
}

void IngredientTapHandler::leaveStove(Sound sound) {
    AudioController::play(sound, object());
    // Undoes the booking that the supply made when it placed the item; dishID must therefore be
    // the kind that was booked.
    Kitchen::releaseCapacity(item()->dishID);
    setEnabled(false);
    item()->switchOff();
    if (rules_.has(PickUpRules::DestroysItem)) object()->destroy();
}

} // namespace skillet
