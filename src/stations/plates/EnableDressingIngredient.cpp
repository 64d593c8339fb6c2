/*
 * Two seconds into the level, shows off what the player's level has newly unlocked, with one saved
 * flag per reveal as its memory. The first frame stores the level that claim() compares later and,
 * in the first restaurant, hides what is still locked. CheckItems() then goes through the
 * dressings, the entree's supplies and the side order: claim() decides and records, and reveal()
 * shows the item and starts its sparks.
 */
#include "stations/plates/EnableDressingIngredient.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "engine/animation/Animator.h"
#include "engine/content/Template.h"
#include "platform/Log.h"
#include "stations/Course.h"

#include <algorithm>

namespace skillet {
namespace {

constexpr float revealAfterSeconds = 2;
/// Before each burst of a triple one; a single one has only the first.
constexpr std::array burstWaitSeconds{0.5f, 0.7f, 0.2f};

} // namespace

void EnableDressingIngredient::describe(Fields& fields) {
    REQUIRED(restaurant);
    REQUIRED(dressings);
    REQUIRED(dressingsUnlock);
    FIELD(ingridents);
    FIELD(sideOrder);
    FIELD(offsetposition);
    REQUIRED(mParticles);
}

void EnableDressingIngredient::check() const {
    if (GameData::positionOf(restaurant) < 0) throw ValueError("there is no such restaurant");
    if (dressings.size() != dressingsUnlock.size()) throw ValueError("each dressing needs a level");
    const auto& keys = SharedPreferences::EnabledItemsOnRestaurant;
    // Both ends of the key range count, so keys 1 to 3 have room for three dressings.
    if (std::ssize(dressings) > keys.secondLast(restaurant) - keys.secondFirst() + 1)
        throw ValueError("has more dressings than the restaurant has keys for");
}

void EnableDressingIngredient::onFirstFrame() {
    level = Kitchen::unlockLevel();
    const bool isFirstRestaurant = restaurant == GameData::FirstRestaurantIndex;
    Log::error("{}", isFirstRestaurant ? "res 6" : "other res");
    if (isFirstRestaurant) {
        for (std::size_t i = 0; i < dressings.size(); ++i) {
            if (level < dressingsUnlock[i]) dressings[i]->setActive(false);
        }
        if (level < GameData::SideOrderUnlockLevel.at(restaurant)) Kitchen::show(sideOrder, false);
    }
    after(Wait::seconds(revealAfterSeconds), [this] { CheckItems(); });
}

void EnableDressingIngredient::CheckItems() {
    using Keys = SharedPreferences;
    for (std::size_t i = 0; i < dressings.size(); ++i) {
        // The first dressing of the first restaurant is the one reveal that gets the triple burst.
        const bool isFirstEver = restaurant == GameData::FirstRestaurantIndex && i == 0;
        if (claim(Keys::EnabledItemsOnRestaurant.at(restaurant, static_cast<int>(i) + 1),
                  dressingsUnlock[i]))
            reveal(*dressings[i], isFirstEver);
    }
    // The list is tested before claim(), because claim() sets the flag: the other way round, a
    // scene without these supplies would use up their only reveal. The side order below follows
    // the same order.
    if (!ingridents.empty() && claim(Keys::EnabledIngrediantsOnRestaurant.at(restaurant),
                                     GameData::AunlockLevel.at(restaurant))) {
        for (const Ref<SceneObject>& supply : ingridents) reveal(*supply);
    }
    if (sideOrder && claim(Keys::EnabledSideOrdersOnRestaurant.at(restaurant),
                           GameData::SideOrderUnlockLevel.at(restaurant))) {
        reveal(*sideOrder, false, offsetposition);
    }
}

bool EnableDressingIngredient::claim(SavedKeyRef key, int unlockLevel) const {
    // A level that is too low leaves the flag unset, so the reveal stays due for a later level.
    if (level < unlockLevel || prefs().isSet(key)) return false;
    prefs().setFlag(key);
    return true;
}

void EnableDressingIngredient::reveal(SceneObject& item, bool triple, Vec2 offset) {
    if (const Ref<Animator> entrance = item.get<Animator>()) entrance->setEnabled(true);
    item.setActive(true);
    // The position is read once, here, so the bursts do not follow an item that moves.
    start(ShowParticles(item.worldPosition() + offset, triple));
}

Routine EnableDressingIngredient::ShowParticles(Vec2 position, bool triple) {
    // The waits add up: a triple burst fires 0.5, 1.2 and 1.4 seconds after the reveal, a single
    // one at 0.5.
    for (const float seconds : burstWaitSeconds) {
        AWAIT(Wait::seconds(seconds));
        Scene::instantiateAt(mParticles, position);
        if (!triple) break;
    }
}

} // namespace skillet
