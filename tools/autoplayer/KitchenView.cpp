/*
 * Looks up the stations, customers, cups and side places of the scene once, in the constructor,
 * and from then on only keeps their timers. Each call of watch sets or advances those timers, and
 * the queries read them, so the answers are as fresh as the last watch. Wishes, finished items and
 * servings count only after the notice delay, while readySides and lowestPatience take whatever is
 * ready now.
 */
#include "autoplayer/KitchenView.h"

#include "level/customers/CustomerController.h"
#include "stations/drinks/cups/DrinkTapHandler.h"
#include "stations/drinks/sides/LollyCooker.h"
#include "stations/drinks/sides/SideOrderTapHandler.h"
#include "stations/main/CookingWareHandler.h"
#include "stations/main/IngredientsCookHandler.h"
#include "stations/main/MainIngredientsHandler.h"
#include "stations/plates/DressingTapHandler.h"
#include "stations/plates/PlateTapHandler.h"

#include <algorithm>

namespace skillet {
namespace {

// The first glance that finds a thing ready gives 0, not the seconds passed, because it may have
// become ready only just now. With glances 0.2 s apart the timer reads 0, 0.2, 0.4, 0.6, so a
// delay of 0.5 s is over at the fourth. One glance that finds it not ready, or gone, starts the
// count again.
template <class Thing, class Test>
void age(std::vector<KitchenView::Watched<Thing>>& things, float seconds, Test isReady) {
    for (auto& [thing, readyFor] : things) {
        if (!thing || !isReady(*thing))
            readyFor = -1;
        else
            readyFor = readyFor < 0 ? 0 : readyFor + seconds;
    }
}

bool holdsSide(const SceneObject& place) {
    if (!place.isActiveInScene()) return false;
    const Ref<SideDish> dish = place.getInChildren<SideDish>();
    return dish && dish->isServeable();
}

} // namespace

// Tries every order of the open dressings, depth first. It relies on a dressing making the code
// longer: once the dish is as long as the goal only equality counts, which is what ends the
// recursion.
bool KitchenView::Line::leadsTo(std::string_view dish, std::string_view goal) const {
    if (dish.size() >= goal.size()) return dish == goal;
    return std::ranges::any_of(dressings, [&](const DressingTapHandler* dressing) {
        const std::string next = dressing->isOpen() ? dressing->dressed(dish) : "";
        return !next.empty() && leadsTo(next, goal);
    });
}

KitchenView::KitchenView(float noticeSeconds)
    : sideCooker(Scene::findComponent<SideOrderHandler>()), noticeSeconds_(noticeSeconds) {
    // The course's number is the index into lines, so the order of that array has to match the
    // enum; at throws for a course beyond it.
    const auto lineOf = [this](Course course) -> Line& {
        return lines.at(static_cast<std::size_t>(course));
    };
    for (const auto& supply : Scene::findComponents<MainIngredientsHandler>()) {
        Line& line = lineOf(supply->course());
        (supply->fillsStoves() ? line.rawSupply : line.baseSupply) = supply;
        // Stoves are reached only through the supply that fills them, so a course without one has
        // no stoves here.
        if (!supply->fillsStoves()) continue;
        for (const auto& place : supply->places())
            line.stoves.push_back({place->getInParents<CookingWareHandler>()});
    }
    for (const auto& plate : Scene::findComponents<PlateTapHandler>())
        lineOf(plate->course()).plates.push_back(plate);
    for (const auto& dressing : Scene::findComponents<DressingTapHandler>())
        lineOf(dressing->course()).dressings.push_back(dressing);

    for (const auto& customer : Scene::findComponents<CustomerController>())
        customers_.push_back({customer});
    for (const auto& cup : Scene::findComponents<DrinkTapHandler>()) cups_.push_back({cup});
    for (const auto& slot : Scene::findComponents<SideOrderTapHandler>())
        sidePlaces_.push_back({slot->object()});
    for (const auto& place : Scene::findComponents<SideOrderPlacementHandler_7>())
        sidePlaces_.push_back({place->object()});
}

void KitchenView::watch(float seconds) {
    // A customer who leaves the seat falls back to -1 and so drops out of the wishes and of the
    // patience figure.
    age(customers_, seconds, [](const CustomerController& customer) { return customer.isOnSeat; });
    age(cups_, seconds,
        [](const DrinkTapHandler& cup) { return cup.isRunning() && cup.isReady(); });
    age(sidePlaces_, seconds, holdsSide);
    for (Line& line : lines) {
        age(line.stoves, seconds, [](const CookingWareHandler& stove) {
            return stove.item() && stove.item()->isDishCooked();
        });
    }
}

// The codes are views, not copies, and must not outlive the orders they come from. A customer
// created at 5 who wants two items and one created at 12 who wants one give three codes, the
// earlier customer's two first.
std::vector<std::string_view> KitchenView::wishes() const {
    std::vector<const CustomerController*> waiting;
    for (const auto& customer : customers_) {
        if (isNoticed(customer)) waiting.push_back(customer.thing);
    }
    std::ranges::sort(waiting, {}, &CustomerController::creationTime);
    std::vector<std::string_view> codes;
    for (const CustomerController* customer : waiting)
        codes.insert(codes.end(), customer->customerOrder.begin(), customer->customerOrder.end());
    return codes;
}

// Reads the item again from the stove, so watch has to run after anything that empties a stove;
// until then the timer still vouches for an item that is gone.
std::vector<Ref<IngredientsCookHandler>> KitchenView::doneItems(const Line& line) const {
    std::vector<Ref<IngredientsCookHandler>> items;
    for (const auto& stove : line.stoves) {
        if (isNoticed(stove)) items.push_back(stove.thing->item());
    }
    std::ranges::sort(items, {}, [](const auto& item) { return item->secondsUntilBurned(); });
    return items;
}

// Main dishes and entrees get nothing here, whatever their state, because they are served from
// their plates.
Ref<SceneObject> KitchenView::ready(std::string_view code) const {
    for (const auto& cup : cups_) {
        if (code == "D" && isNoticed(cup)) return cup.thing->object();
    }
    for (const auto& place : sidePlaces_) {
        if (code == "S" && isNoticed(place))
            return place.thing->getInChildren<SideDish>()->object();
    }
    return {};
}

// Counts sides before they are noticed, so that no second batch is started for an order that a
// finished side already covers.
int KitchenView::readySides() const {
    return static_cast<int>(
        std::ranges::count_if(sidePlaces_, [](const auto& place) { return place.readyFor >= 0; }));
}

float KitchenView::lowestPatience() const {
    float lowest = 1;
    for (const auto& [customer, readyFor] : customers_) {
        if (readyFor >= 0) lowest = std::min(lowest, customer->patienceShare());
    }
    return lowest;
}

std::string KitchenView::impossibleWish() const {
    for (const std::string_view code : wishes()) {
        if (!canMake(code)) return std::string(code);
    }
    return {};
}

// Asks what the stations could make at all, not what is ready now. A dish needs a single course
// that has everything: an open supply, a visible plate and stove, and open dressings that lead
// from the course's bare letter to the whole code. A course without a base supply passes that
// part.
bool KitchenView::canMake(std::string_view code) const {
    if (code == "D")
        return std::ranges::any_of(cups_, [](const auto& cup) { return cup.thing->isRunning(); });
    if (code == "S") return sideCooker && sideCooker->isRunning() && sideCooker->isOpen();

    const auto isShown = [](const Component* part) { return part->object()->isActiveInScene(); };
    return std::ranges::any_of(lines, [&](const Line& line) {
        return line.rawSupply && line.rawSupply->isOpen() &&
               (!line.baseSupply || line.baseSupply->isOpen()) &&
               std::ranges::any_of(line.plates, isShown) &&
               std::ranges::any_of(line.stoves, isShown, &Watched<CookingWareHandler>::thing) &&
               line.leadsTo(letterOf(line.course), code);
    });
}

} // namespace skillet
