/*
 * Turns a tap on a dressing into a change of the first plate that can take it. Once acceptsTaps()
 * lets the tap through, GetActivePlateForDressing() walks the plates of the dressing's course and
 * asks dressed() what each finished dish would become; an empty answer rules that plate out. The
 * dressing's code, the dishes it goes on and its looks come from the rules row of the kitchen,
 * picked by dressingID.
 */
#include "stations/plates/DressingTapHandler.h"

#include "core/audio/AudioController.h"
#include "engine/draw/Image.h"
#include "level/MainGameController.h"
#include "level/TextTutorial.h"
#include "stations/FoodLooks.h"
#include "stations/plates/PlateTapHandler.h"

#include <algorithm>

namespace skillet {

void DressingTapHandler::describe(Fields& fields) {
    REQUIRED(dressingID);
    FIELD(dressMat);
    FIELD(duleMainMat);
}

void DressingTapHandler::check() const {
    // The range is tested first, because code() indexes the row with dressingID - 1. An empty code
    // marks a place that the kitchen leaves unused.
    if (dressingID < 1 || dressingID > std::ssize(rules_.stations) || code().empty())
        throw ValueError("this kitchen has no dressing " + std::to_string(dressingID));
}

void DressingTapHandler::onCreate() {
    Kitchen::loadLook(dressMat, kitchenResource(rules_.restaurant, station().looks[0]));
    Kitchen::loadLook(duleMainMat, kitchenResource(rules_.restaurant, station().looks[1]));
}

void DressingTapHandler::onFirstFrame() {
    const GameData::ByNumber* levels = station().unlockLevels;
    canTap = !levels || Kitchen::unlockLevel() >= levels->at(rules_.restaurant);
    if (!canTap) object()->get<Sprite>()->setEnabled(false);
}

Course DressingTapHandler::course() const {
    return code().starts_with(letterOf(Course::Main)) ? Course::Main : Course::Entree;
}

std::string DressingTapHandler::dressed(std::string_view dish) const {
    const auto& goesOn = station().goesOn;
    if (dish.empty() || std::ranges::find(goesOn, dish) == goesOn.end()) return {};
    // A code lists its dressings in ascending order, whichever came first.
    const std::string_view own = code().substr(1);
    // "MD1" on "MD2" compares "D1" with "D2" and goes in at 1, giving "MD1D2". "AD3" on "AD1D2"
    // compares "D3" with "D1D2" and is appended, giving "AD1D2D3". A bare "M" has nothing to
    // compare.
    const bool goesFirst = dish.size() > 1 && own < dish.substr(1);
    return std::string(dish).insert(goesFirst ? 1 : dish.size(), own);
}

const Picture* DressingTapHandler::lookOn(std::string_view dish) const {
    return dish == station().goesOn[0] ? dressMat : duleMainMat;
}

Ref<PlateTapHandler> DressingTapHandler::GetActivePlateForDressing() const {
    for (const Ref<PlateTapHandler>& plate : serving.of(course())) {
        if (plate->readyToServe() && !dressed(plate->productCode()).empty()) return plate;
    }
    return {};
}

bool DressingTapHandler::acceptsTaps() const {
    if (!isOpen() || !Kitchen::takesTaps()) return false;
    const bool finished = MainGameController::gameIsFinished;
    // NotFinished ignores tips altogether. NoTipOrFinished lets a finished game override a tip,
    // while the remaining gate is held back by a tip even then.
    if (rules_.gate == DressingRules::Gate::NotFinished) return !finished;
    if (rules_.gate == DressingRules::Gate::NoTipOrFinished && finished) return true;
    return !TextTutorial::isActive();
}

void DressingTapHandler::onTap() {
    if (acceptsTaps()) checkCorrectDressingPlacement();
}

void DressingTapHandler::checkCorrectDressingPlacement() {
    const Ref<PlateTapHandler> plate = GetActivePlateForDressing();
    if (!plate) return;
    AudioController::play(Sound::IngRawTap, object());
    Kitchen::dip(object());
    const std::string dish = plate->productCode();
    plate->add({prodDressID()}, PlateStage::Ready, dressed(dish), lookOn(dish));
    plate->AutoServe();
}

} // namespace skillet
