/*
 * Draws one button of the level list as locked, open or completed, with its number, stars and
 * missing key. When a key has been won but not yet flown to the counter, unlocking the button also
 * hands its icon to the MedalAnimator as the start of the flight.
 */
#include "frontend/levels/LevelButtonConfig.h"

#include "core/SharedPreferences.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "frontend/keys/MedalAnimator.h"
#include "frontend/levels/LevelProgress.h"

namespace skillet {

void LevelButtonConfig::describe(Fields& fields) {
    REQUIRED(levelBtn);
    REQUIRED(IconBg);
    REQUIRED(starsHolder);
    REQUIRED(medalIcon);
    REQUIRED(levelNumLocked);
    REQUIRED(levelNumUnlockedCurrent);
    REQUIRED(levelNumberCompleted);
}

void LevelButtonConfig::check() const {
    if (!IconBg->object()->get<Animator>())
        throw ValueError("IconBg needs an animator to pulse with");
}

void LevelButtonConfig::LockThisBtn(const Picture* sprite) {
    showLook(sprite, LevelProgress::locked);
    medalIcon->setActive(false);
}

void LevelButtonConfig::UnlockThisBtn(const Picture* sprite, int levelNum, int stars) {
    // Has to be set before showLook, which prints it. The key is looked up by levelIndex instead,
    // which must already be right when this is called.
    levelIndex2 = levelNum;
    showLook(sprite, stars);
    isKeyMissing = !LevelProgress::hasKey(levelIndex);
    medalIcon->setActive(isKeyMissing);

    const FormedKey animated = SharedPreferences::keyAnimated(levelIndex);
    // The mark is stored when the flight is lined up, so each key is offered for a flight once,
    // however often the list is drawn.
    if (!isKeyMissing && !prefs().isSet(animated)) {
        prefs().setFlag(animated);
        m_anim->SetMoveTarget(medalIcon);
    }
}

void LevelButtonConfig::popThisBtn() {
    IconBg->object()->get<Animator>()->setEnabled(true);
}

void LevelButtonConfig::showLook(const Picture* sprite, int state) {
    IconBg->picture = sprite;
    // Each state has its own text object: any state other than locked or open uses the completed
    // one.
    Text& number = state == LevelProgress::locked ? *levelNumLocked
                   : state == LevelProgress::open ? *levelNumUnlockedCurrent
                                                  : *levelNumberCompleted;
    number.setNumber(levelIndex2);
    number.object()->setActive(true);

    starsHolder->setActive(state != LevelProgress::locked);
    // A state of 2 fills stars 0 and 1 and leaves the third empty.
    for (int star = 0; star < starsHolder->childCount(); ++star)
        starsHolder->child(star)->child(0)->setActive(star < state);
}

} // namespace skillet
