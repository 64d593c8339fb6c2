/*
 * Fills the slots of a side cooker, shows that it is cooking and hands out the finished dishes,
 * all through overrides of SideOrderHandler. The slots themselves record the batch: fill sets one
 * preparing, and finishBatch gives readySide to those that still are. Both go through showCooking,
 * where rules.look picks the one way in which this cooker changes.
 */
#include "stations/drinks/sides/SlotCooker.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "stations/drinks/sides/SideOrderTapHandler.h"

namespace skillet {
namespace {

using Look = SideCookerRules::Look;

constexpr float dishPunchStrength = 0.2f;
constexpr float dishPunchSeconds = 2;

// Works through the whole subtree; an object without a sprite is passed over, but its children are
// still switched.
void switchSprites(const SceneObject& object, bool on) {
    if (const Ref<Sprite> sprite = object.get<Sprite>()) sprite->setEnabled(on);
    for (const SceneObject* child : object.children()) switchSprites(*child, on);
}

} // namespace

void SlotCooker::describe(Fields& fields) {
    SideOrderHandler::describe(fields);
    REQUIRED(sideOrderPlacements);
    FIELD(readySide);
    FIELD(anim);
    FIELD(myAnimator);
    FIELD(fryerObj);
}

// The references are optional fields, yet fill and showCooking use them untested, so each look has
// to be matched here with what it needs.
void SlotCooker::check() const {
    SideOrderHandler::check();
    if (!readySide && rules.readySide.empty()) throw ValueError("this cooker needs readySide");
    if (rules.look == Look::Animated && !anim) throw ValueError("this cooker needs anim");
    if (rules.look == Look::Fryers && (!myAnimator || std::ssize(fryerObj) != places()))
        throw ValueError("this cooker needs myAnimator, and a fryerObj for each slot");
    const bool usesChild =
        rules.look == Look::Child || rules.look == Look::Swap || rules.look == Look::Animated;
    if (usesChild && !object()->child(0)) throw ValueError("the first child shows the cooking");
}

void SlotCooker::onCreate() {
    if (!readySide) readySide = content().get<Picture>(rules.readySide);
    sprite = object()->get<Sprite>();
    // Kept before any cooking look replaces the picture, because showCooking puts this one back
    // when the cooking ends.
    ovenOff = sprite->picture;
}

void SlotCooker::setUp() {
    if (anim) anim->setEnabled(false);
    if (rules.slots == SideCookerRules::Slots::AsAuthored) return;

    // Only ShownOnceOpen depends on isOpen; the other kinds that get this far show their slots at
    // once. The cooker's alpha is set before the loop because an opened slot copies the cooker's
    // whole colour.
    const bool gated = rules.slots == SideCookerRules::Slots::ShownOnceOpen;
    const bool shown = !gated || isOpen();
    if (gated && shown) sprite->color.a = 1;
    for (const SideOrderTapHandler* slot : sideOrderPlacements) {
        const Ref<Sprite> look = slot->object()->get<Sprite>();
        look->setEnabled(shown);
        if (gated && shown) look->color = sprite->color;
    }
}

bool SlotCooker::isFree(int place) const {
    return sideOrderPlacements[place]->isSideEmpty();
}

void SlotCooker::fill(int place) {
    sideOrderPlacements[place]->prepare();
    if (rules.look == Look::Fryers) fryerObj[place]->setActive(true);
    showCooking(true);
}

void SlotCooker::finishBatch() {
    showCooking(false);
    for (SceneObject* fryer : fryerObj) fryer->setActive(false);
    for (SideOrderTapHandler* slot : sideOrderPlacements) {
        // Passes over slots that were not filled for this batch, so neither an empty slot nor a
        // dish still waiting is presented again.
        if (!slot->isPreparing()) continue;
        slot->present(readySide);
        if (rules.has(SideCookerRules::PunchesDishes))
            Tween::punchScale(slot->object(), Vec2{dishPunchStrength}, dishPunchSeconds);
        slot->AutoServe();
    }
}

void SlotCooker::showCooking(bool cooking) {
    if (!cooking) sprite->picture = ovenOff;
    switch (rules.look) {
    // An animated cooker also shows its first child, hence the fall through to Child.
    case Look::Animated: anim->setEnabled(cooking); [[fallthrough]];
    case Look::Child: object()->child(0)->setActive(cooking); break;
    case Look::Swap:
        if (cooking) sprite->picture = object()->child(0)->get<Sprite>()->picture;
        break;
    case Look::Lit: switchSprites(*object(), cooking); break;
    // Ignores the argument: the first fill lights the sprites and the end of the batch leaves them
    // on.
    case Look::StaysLit: switchSprites(*object(), true); break;
    case Look::Fryers: myAnimator->setActive(cooking); break;
    case Look::Moulds: break;
    }
}

} // namespace skillet
