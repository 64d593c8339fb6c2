/*
 * Turns a tap on a supply into a filled plate or stove, as factoryID decides. onTap checks that
 * taps are taken, the lock and the capacity. PlaceIngredient then asks the tip, takes the first
 * free place, notes its index, books the capacity and fills it. A direct call of PlaceIngredient
 * passes over the checks in acceptsTaps, so its caller has to see to them.
 */
#include "stations/main/MainIngredientsHandler.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Image.h"
#include "platform/Log.h"
#include "stations/FoodLooks.h"
#include "stations/main/CookingWareHandler.h"
#include "stations/main/IngredientsCookHandler.h"
#include "stations/main/TipSteps.h"
#include "stations/plates/PlateTapHandler.h"

namespace skillet {

void MainIngredientsHandler::describe(Fields& fields) {
    REQUIRED(factoryID);
    REQUIRED(ingPlcmnt);
    FIELD(plateIng);
    FIELD(rawIng);
    FIELD(CookedIng);
}

void MainIngredientsHandler::check() const {
    if (factoryID < MainBase || factoryID > EntreeItem)
        throw ValueError("factoryID must be 1 to 4");
    // isFree and the fill methods use the stove or plate of a place without testing for it, so a
    // place of the wrong sort has to be refused here. The stove may be a parent of the place, but
    // the plate must be on the place itself.
    for (const Ref<SceneObject>& place : ingPlcmnt) {
        if (fillsStoves() ? !place->getInParents<CookingWareHandler>()
                          : !place->get<PlateTapHandler>())
            throw ValueError(place->path() + " is no place for what this supply gives");
    }
}

void MainIngredientsHandler::onCreate() {
    const FoodLooks looks = FoodLooks::of(rules_.restaurant, course());
    Kitchen::loadLook(plateIng, looks.base);
    Kitchen::loadLook(rawIng, looks.raw);
    Kitchen::loadLook(CookedIng, looks.cooked);
}

void MainIngredientsHandler::onFirstFrame() {
    // Settled once, on the first frame, and only for entrees where the rules lock them. The locked
    // supply just loses its sprite; its object stays in the scene, which is why acceptsTaps has to
    // ask for the lock.
    isLocked_ = rules_.has(SupplyRules::LocksEntree) && course() == Course::Entree &&
                Kitchen::unlockLevel() < GameData::AunlockLevel.at(rules_.restaurant);
    if (isLocked_) object()->get<Sprite>()->setEnabled(false);
    after(Wait::until([] { return prefs().isSet(SharedPreferences::isFastCookingSelected); }),
          [this] { FCselected = true; });
}

bool MainIngredientsHandler::acceptsTaps() const {
    return Kitchen::takesTaps() && !isLocked_ && Kitchen::hasCapacity(factoryID);
}

void MainIngredientsHandler::onTap() {
    if (!acceptsTaps()) return;
    AudioController::play(Sound::IngRawTap, object());
    Kitchen::dip(object());
    Log::error("Place Main Ingredient Part1");
    PlaceIngredient();
}

void MainIngredientsHandler::PlaceIngredient() {
    const TipSteps::Pair tips = fillsStoves() ? TipSteps::placeRawItem : TipSteps::placeBase;
    // The tip is asked before anything is stored or booked, so a refused tap uses up neither a
    // place nor capacity.
    if (!rules_.has(SupplyRules::IgnoresTips) && !passTip(tips, course())) return;
    const std::optional<int> index = findFreePlace();
    if (!index) return Log::info("the -1 placement id: -1");
    Log::info("{}the placement id is : {}", fillsStoves() ? "2nd " : "", *index);

    // Has to be stored before the stove is filled, because the item finds its dial by this index
    // as it is enabled.
    prefs().setInt(SharedPreferences::ActiveStoveID, *index);
    // Only reached with a free place in hand. For an item on a stove the booking is given back
    // when the item leaves it.
    Kitchen::bookCapacity(factoryID);
    Log::error("PLACEMENT ID: {} Max count is : {}", *index, Kitchen::maxCount(factoryID));
    SceneObject& place = *ingPlcmnt.at(*index);
    // Plates end here, so stoveCounter counts only what goes on a stove.
    if (!fillsStoves()) return fillPlate(*place.get<PlateTapHandler>());
    fillStove(place);
    if (rules_.stoveCounter) prefs().increment(*rules_.stoveCounter);
}

std::optional<int> MainIngredientsHandler::findFreePlace() const {
    // The order of ingPlcmnt is the order of preference: with places 0 and 2 free, 0 is taken.
    for (int index = 0; index < std::ssize(ingPlcmnt); ++index) {
        if (isFree(*ingPlcmnt[index])) return index;
    }
    return std::nullopt;
}

bool MainIngredientsHandler::isFree(const SceneObject& place) const {
    if (fillsStoves()) return place.getInParents<CookingWareHandler>()->isFree();
    // The rules name the stage at which a plate takes this base. That need not be an empty plate:
    // in restaurant 8 the plate must already be at NeedsTopping.
    return place.isActiveInScene() && place.get<PlateTapHandler>()->stage() == rules_.plateBefore;
}

void MainIngredientsHandler::fillPlate(PlateTapHandler& plate) const {
    // Hands the plate its own product code back, so a base leaves the code as it was.
    plate.add({factoryID}, rules_.plateAfter, plate.productCode(), plateIng);
    if (rules_.has(SupplyRules::WobblesPlate)) Kitchen::wobble(plate.object());
    if (plate.readyToServe()) plate.AutoServe();
}

void MainIngredientsHandler::fillStove(SceneObject& place) {
    const Ref<IngredientsCookHandler> item = place.get<IngredientsCookHandler>();
    // Comes before switchOn, since the item reads its course from dishID while it is being
    // enabled.
    item->dishID = factoryID;
    // Even with the cooked look the item begins in the Cooking state, and can be taken only once
    // its clock has passed cookingTime.
    item->switchOn(FCselected ? CookedIng : rawIng, FCselected);
    if (!FCselected && rules_.has(SupplyRules::WobblesRawItem)) Kitchen::wobble(&place);
}

} // namespace skillet
