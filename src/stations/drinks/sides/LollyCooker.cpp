/*
 * Makes each side order as an object under its place, so a place is free exactly when it has no
 * child. fill creates a hidden Lolly, which times itself against the cooker's cookingSeconds,
 * shows its sprite when done and leaves its place when served. The moulds follow separately: setUp
 * and fill open them, and the end of the ring closes them all.
 */
#include "stations/drinks/sides/LollyCooker.h"

#include "engine/content/Template.h"
#include "engine/tween/Tween.h"

namespace skillet {
namespace {

constexpr float punchStrength = 1;
constexpr float punchSeconds = 2;
/// The moulds that stand open at the start, by the stored number of side orders.
constexpr std::array mouldsOnShow{1, 0, 2, 3};
// The last entry must stay the largest, as it is taken for the number of moulds.
constexpr int moulds = mouldsOnShow.back();

} // namespace

void Lolly::onUpdate() {
    currentTimer += Time::delta();
    // The cooker's time is read afresh each frame, so a change to it also reaches lollies already
    // freezing.
    if (isSideOrderCooked || currentTimer < cooker->cookingSeconds()) return;
    isSideOrderCooked = true;
    object()->get<Sprite>()->setEnabled(true);
    Tween::punchScale(object(), Vec2{punchStrength}, punchSeconds);
}

void Lolly::vacate() {
    // Destruction waits for the end of the frame, and another sweep may come before that.
    isSideOrderCooked = false;
    object()->setActive(false);
    // Detaching brings the place's child count to 0 at once, so it can be refilled before the
    // object is really gone.
    object()->setParent(nullptr);
    object()->destroy();
}

void SideOrderPlacementHandler_7::check() const {
    if (!isSideOrderSpotEmpty()) throw ValueError("a lolly's place starts without children");
}

void SideOrderPlacementHandler_7::AutoServe() {
    if (!isSideOrderSpotEmpty()) object()->child(0)->get<Lolly>()->AutoServe();
}

void LollyCooker::describe(Fields& fields) {
    SideOrderHandler::describe(fields);
    REQUIRED(sideOrderPlacements);
    REQUIRED(dish);
    REQUIRED(Cover);
    REQUIRED(lolly);
}

void LollyCooker::check() const {
    SideOrderHandler::check();
    // fill uses the place number as the mould index, so a place beyond the moulds would read past
    // both lists.
    if (std::ssize(Cover) != moulds || std::ssize(lolly) != moulds || places() > moulds)
        throw ValueError(fmt::format("expected {} moulds, and no more places than that", moulds));
}

void LollyCooker::setUp() {
    if (!isOpen()) return;
    const int stored =
        prefs().getInt(SharedPreferences::NewSideOrderMaxCounts.at(rules.restaurant));
    if (stored < 0 || stored >= std::ssize(mouldsOnShow)) return;
    // A stored 0 opens one mould, 1 opens none, and 2 opens two.
    for (int mould = 0; mould < mouldsOnShow.at(stored); ++mould) openMould(mould, true);
}

bool LollyCooker::isFree(int place) const {
    return sideOrderPlacements[place]->isSideOrderSpotEmpty();
}

void LollyCooker::fill(int place) {
    openMould(place, true);
    const Ref<SceneObject> made = Scene::instantiate(dish, sideOrderPlacements[place]->object());
    made->name = std::to_string(place);
    made->tag = "sideOrder";
    made->get<Sprite>()->setEnabled(false);
    made->get<Lolly>()->cookIn(*this);
}

void LollyCooker::onRingCompleted() {
    for (int mould = 0; mould < moulds; ++mould) openMould(mould, false);
}

void LollyCooker::openMould(int mould, bool open) {
    Cover[mould]->setActive(!open);
    lolly[mould]->setActive(open);
}

} // namespace skillet
