/*
 * Each frame, an activated row is searched from its last button back towards the first, and
 * isTutorialActive decides whether the hand found that way shows.
 */
#include "tutorials/map/SlabHandTut.h"

#include "frontend/levels/LevelButtonConfig.h"
#include "tutorials/map/TutorialLevelScreen.h"

namespace skillet {

void SlabHandTut::describe(Fields& fields) {
    REQUIRED(tuts);
    REQUIRED(myLbcs);
}

void SlabHandTut::check() const {
    // The index found in myLbcs is used on tuts.
    if (tuts.size() != myLbcs.size()) throw ValueError("each level button needs a hand");
}

void SlabHandTut::onUpdate() {
    if (!activateTut) return;
    std::size_t index = myLbcs.size() - 1;
    while (index > 0 && !myLbcs[index]->isKeyMissing) --index;
    tuts[index]->setActive(!TutorialLevelScreen::isTutorialActive);
}

} // namespace skillet
