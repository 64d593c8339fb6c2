/*
 * Keeps the books that the stations share: the plates found by tag, the count of taps, and the
 * capacity entries of MainGameController. An item is booked and later released, and both steps
 * keep CanCreate up to date, so hasCapacity only has to read it. The rest are small helpers for
 * pictures and tweens.
 */
#include "stations/Course.h"

#include "core/SharedPreferences.h"
#include "engine/content/Picture.h"
#include "engine/tween/Tween.h"
#include "level/MainGameController.h"
#include "level/generator/DataAutoGeneration.h"
#include "stations/plates/PlateTapHandler.h"

namespace skillet {
namespace {

constexpr ByCourse<std::string_view> plateTags{"servingPlate-main", "servingPlate-antree"};
constexpr float doubleTapSeconds = 0.5f;
constexpr float wobbleStrength = 0.12f;
constexpr float wobbleSeconds = 2;
constexpr float dipStrength = -0.12f;
constexpr float dipSeconds = 0.35f;

// Kinds start at 1 and entries at 0, so MainBase (1) uses entry 0 and EntreeItem (4) uses entry 3.
MainGameController::IngredientsInfo& capacityOf(int kind) {
    return MainGameController::mainIngredientsInfo.at(kind - MainBase);
}

} // namespace

const std::vector<Ref<PlateTapHandler>>& PlateRow::of(Course course) const {
    // The cache does not remember its course, so one PlateRow must be asked for one course only. A
    // search that found nothing is repeated on the next call.
    if (plates_.empty()) {
        for (const Ref<SceneObject>& plate : Scene::findAllWithTag(plateTags[course]))
            plates_.push_back(plate->get<PlateTapHandler>());
    }
    return plates_;
}

bool DoubleTap::count(Component& owner, Clock clock) {
    const auto wait = clock == Clock::Real ? Wait::realSeconds : Wait::seconds;
    // The callback uses `this`, so the counter has to live as long as `owner`.
    owner.after(wait(doubleTapSeconds), [this] { ClearDishTapsData(); });
    if (++DishTaps < 2) return false;
    ClearDishTapsData();
    return true;
}

bool Kitchen::takesTaps() {
    return MainGameController::Instance->isNewTutFinished;
}

int Kitchen::unlockLevel() {
    return DataAutoGeneration::stationLevel(MainGameController::Instance->selectdRes);
}

bool Kitchen::hasCapacity(int kind) {
    return capacityOf(kind).CanCreate;
}

// With a MaxCount of 2, bookings find counts of 0, 1 and 2. The third turns CanCreate off and
// leaves the count at 3.
void Kitchen::bookCapacity(int kind) {
    auto& capacity = capacityOf(kind);
    // The maximum is an upgrade level, so it allows one item more than it says.
    if (capacity.CurrentCount >= capacity.MaxCount) capacity.CanCreate = false;
    ++capacity.CurrentCount;
}

int Kitchen::maxCount(int kind) {
    return capacityOf(kind).MaxCount;
}

void Kitchen::releaseCapacity(int kind) {
    auto& capacity = capacityOf(kind);
    --capacity.CurrentCount;
    // A full kind stands at one above MaxCount, so a single release makes room for the next item.
    capacity.CanCreate = true;
}

void Kitchen::countTrashedDish() {
    prefs().increment(SharedPreferences::TrashedDishes);
    prefs().increment(SharedPreferences::AC_trashDishes);
}

void Kitchen::loadLook(const Picture*& look, std::string_view resource) {
    if (!resource.empty()) look = content().get<Picture>(resource);
}

void Kitchen::show(SceneObject* part, bool shown) {
    if (part) part->setActive(shown);
}

void Kitchen::wobble(SceneObject* food) {
    Tween::punchScale(food, Vec2{wobbleStrength}, wobbleSeconds);
}

void Kitchen::dip(SceneObject* container) {
    Tween::punchScale(container, Vec2{dipStrength}, dipSeconds);
}

} // namespace skillet
