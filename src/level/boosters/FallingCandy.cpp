/*
 * Rains candies over the seat of the customer that carries the component. While enabled,
 * FallingCandyMain goes round the four offsets, creates a random candy at each and hands it a
 * target. From then on the candy moves by its own routine and needs nothing more from the rain.
 */
#include "level/boosters/FallingCandy.h"

#include "engine/content/Template.h"
#include "level/MainGameController.h"
#include "level/customers/CustomerController.h"

namespace skillet {
namespace {

constexpr float secondsBetweenCandies = 0.1f;
constexpr float secondsBeforeFalling = 0.1f;
/// Sideways from the middle of the rain, in turn.
constexpr std::array offsets{0.8f, 0.2f, -0.2f, -0.6f};
// Above the tallest view, and behind the counter.
constexpr float startY = 8.5f;
constexpr float endY = -1;

} // namespace

void FallingCandyMain::describe(Fields& fields) {
    FIELD(destination);
    REQUIRED(Candy);
}

void FallingCandyMain::onCreate() {
    // Indexed by mySeat in rain(), so a list from content needs an entry for each seat in use.
    if (destination.empty()) destination = MainGameController::Instance->seatPositions;
}

void FallingCandyMain::onDisable() {
    // rain() loops without end, so it has to be stopped from outside.
    raining.stop();
    Log::error("Disabling the corrutine for falling candies");
}

Routine FallingCandyMain::rain() {
    while (true) {
        for (const float offset : offsets) {
            AWAIT(Wait::seconds(secondsBetweenCandies));
            // For a seat at x = 2 and the offset 0.8, the candy starts at x = 2.8 and y = 8.5.
            const Vec2 target =
                destination.at(object()->get<CustomerController>()->mySeat) + Vec2{offset, 0};
            Scene::instantiateAt(Random::pick(Candy), {target.x, startY})
                ->get<FallingCandy>()
                ->TargetPos = target;
        }
    }
}

void FallingCandy::describe(Fields& fields) {
    FIELD(speed);
}

Routine FallingCandy::fall() {
    // The routine starts at creation, before rain() has set TargetPos. This wait puts the first
    // use of the target after that.
    AWAIT(Wait::seconds(secondsBeforeFalling));
    Vec2& position = object()->position;
    // From 8.5 down to -1 is 9.5 units, about 1.6 seconds at the default speed of 6.
    while (position.y >= endY) {
        position = Vec2{TargetPos.x, position.y} - Time::delta() * speed;
        AWAIT(Wait::nextFrame());
    }
    object()->destroy();
}

} // namespace skillet
