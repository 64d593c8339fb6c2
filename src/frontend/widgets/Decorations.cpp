/*
 * Moves single objects, either a little in each frame or by a tween or routine that starts when
 * the object is shown or an operation is called. `BuyButtonAnimate` and `ParticlePath` note the
 * resting scale or position on enabling and put it back on disabling, so each showing starts from
 * the same state.
 */
#include "frontend/widgets/Decorations.h"

#include "engine/draw/Image.h"

#include <cmath>

namespace skillet {
namespace {

constexpr float fullTurnDegrees = 360;
constexpr float chalkPerFrame = 0.125f;
constexpr float beatSeconds = 0.35f;
constexpr float beatShrink = 1.1f;
constexpr float hopHeight = 0.5f;
constexpr float hopSeconds = 1;

// Keeps the angle within one turn, so that it does not grow and lose precision: 350 plus 20 gives
// 10. The sign stays, so turning the other way runs down to -360 and wraps to 0.
void turn(SceneObject* object, float degrees) {
    object->rotation = std::fmod(object->rotation + degrees, fullTurnDegrees);
}

} // namespace

void RaysAnimation::describe(Fields& fields) {
    FIELD(RotateSpeed);
    FIELD(isAntiClockWise);
}

void RaysAnimation::onUpdate() {
    turn(object(), (isAntiClockWise ? RotateSpeed : -RotateSpeed) * Time::delta());
}

void FrameRotator::onUpdate() {
    turn(object(), degreesPerFrame);
}

void LinentRotate::onUpdate() {
    // Rotations add up along the parents, so the negated sum cancels them: parents at 30 and 15
    // degrees give -45.
    float inherited = 0;
    for (Ref<SceneObject> above = object()->parent(); above; above = above->parent()) {
        inherited += above->rotation;
    }
    object()->rotation = -inherited;
}

void ChalkFiller::check() const {
    if (!object()->get<Image>()) throw ValueError("a chalk stroke needs an Image on its object");
}

Routine ChalkFiller::fill() {
    const Ref<Image> stroke = object()->get<Image>();
    stroke->setFillAmount(0);
    // An eighth is exact in binary, so eight steps reach exactly 1.
    while (stroke->fillAmount() < 1) {
        AWAIT(Wait::nextFrame());
        stroke->setFillAmount(stroke->fillAmount() + chalkPerFrame);
    }
}

void BuyButtonAnimate::onEnable() {
    restScale = object()->scale;
    beating = start(beat());
}

void BuyButtonAnimate::onDisable() {
    beating.stop();
    // Otherwise a button that is hidden on the small beat would shrink with every showing.
    object()->scale = restScale;
}

Routine BuyButtonAnimate::beat() {
    // Runs until `onDisable` stops it through the handle; the first change, after 0.35 seconds, is
    // to the small size.
    for (bool small = true;; small = !small) {
        AWAIT(Wait::seconds(beatSeconds));
        object()->scale = small ? restScale / beatShrink : restScale;
    }
}

void BleBleBle::describe(Fields& fields) {
    REQUIRED(bleh);
    OPERATION(Bleh);
}

void BleBleBle::Bleh() {
    Tween::punchPosition(bleh, {0, hopHeight}, hopSeconds);
}

void ParticlePath::describe(Fields& fields) {
    FIELD(waypoints);
    FIELD(duration);
    FIELD(pathType);
    OPERATION(MoveNow);
}

void ParticlePath::MoveNow() {
    Tween::path(object(), waypoints, duration, pathType);
}

void ParticlePath::onDisable() {
    // The flight must end first, or it could move the object away from `home` again.
    Tween::kill(object());
    object()->position = home;
}

void juggadGenuine::describe(Fields& fields) {
    REQUIRED(TargetText);
    REQUIRED(TargetTextTarget);
    REQUIRED(Holder);
    REQUIRED(HolderTarget);
}

void juggadGenuine::onEnable() {
    TargetText->setWorldPosition(TargetTextTarget->worldPosition());
    Holder->setWorldPosition(HolderTarget->worldPosition());
}

} // namespace skillet
