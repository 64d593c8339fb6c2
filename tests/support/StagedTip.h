/// Stands in for a restaurant's tips, and shows whichever the test or a station tells it to.
#pragma once

#include "level/TextTutorial.h"

namespace skillet {

struct StagedTip : TextTutorial {
    StagedTip(int restaurant, int id) {
        becomeTutorialOf(restaurant);
        ShowThisTutorial(id);
    }
    void ShowThisTutorial(int id) final {
        isTutorialActive = true;
        tutorialID = id;
    }
    void DisableAll() final { isTutorialActive = false; }
};

} // namespace skillet
