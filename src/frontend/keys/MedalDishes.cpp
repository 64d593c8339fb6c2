/*
 * Lights one dish for each star won on the selected level and hangs the key and its rays on the
 * dish that earns the key, until that many stars are won.
 */
#include "frontend/keys/MedalDishes.h"

#include "core/GameData.h"
#include "frontend/levels/LevelProgress.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/map/ResSceneControler.h"

namespace skillet {

void MedalDishes::describe(Fields& fields) {
    REQUIRED(dishes);
    REQUIRED(medalIcon);
    REQUIRED(rays);
}

void MedalDishes::check() const {
    if (dishes.size() != LevelProgress::maxStars)
        throw ValueError("there must be a dish for each of three stars");
}

void MedalDishes::OnEnables() {
    // Two stars light dishes 0 and 1 and leave dish 2 dark.
    const int wins = LevelProgress::state(ResSceneControler::resID, NewLevelPopup::resLevel);
    for (int star = 0; star < LevelProgress::maxStars; ++star)
        dishes[star]->child(0)->setActive(star < wins);

    const int requiredStars = GameData::RequiredStarsForMedal;
    for (const auto& part : {rays, medalIcon}) {
        // Dishes count from zero, so a requirement of 2 stars would hang the key on dish 1.
        part->setParent(dishes.at(requiredStars - 1));
        part->setActive(wins < requiredStars);
    }
}

} // namespace skillet
