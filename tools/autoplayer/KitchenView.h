/// The running kitchen as a player sees it. What changes by itself (a new order, a cooked item, a
/// full cup) appears here only once the player has had time to notice it; what the player's own
/// taps did is known at once.
#pragma once

#include "stations/Course.h"

namespace skillet {

class CustomerController;
class DressingTapHandler;
class DrinkTapHandler;
class IngredientsCookHandler;
class CookingWareHandler;
class MainIngredientsHandler;
class SideOrderHandler;

class KitchenView {
public:
    /// Something that the player keeps an eye on.
    template <class Thing> struct Watched {
        Ref<Thing> thing;
        /// Seconds since the glance that first found it ready; negative while it is not.
        float readyFor = -1;
    };

    /// The stations of one course.
    struct Line {
        Course course;
        Ref<MainIngredientsHandler> rawSupply;
        /// Absent where the cooked item needs no base.
        Ref<MainIngredientsHandler> baseSupply;
        std::vector<Watched<CookingWareHandler>> stoves;
        std::vector<Ref<PlateTapHandler>> plates;
        std::vector<Ref<DressingTapHandler>> dressings;

        /// Whether the open dressings can turn one dish into the other, or they are the same.
        bool leadsTo(std::string_view dish, std::string_view goal) const;
    };

    /// Of the kitchen that is running.
    explicit KitchenView(float noticeSeconds);

    /// To be told of all the time that passes.
    void watch(float seconds);

    /// The items that seated customers wait for, the longest-waiting customer's first.
    std::vector<std::string_view> wishes() const;
    /// Cooked or burned, the nearest to burning first.
    std::vector<Ref<IngredientsCookHandler>> doneItems(const Line& line) const;
    /// What to tap to serve "D" or "S"; absent when none is ready.
    Ref<SceneObject> ready(std::string_view code) const;
    int readySides() const;
    /// Of the seated customers, as a share; 1 when there are none.
    float lowestPatience() const;
    /// The first item that somebody waits for and that the open stations cannot make; else empty.
    std::string impossibleWish() const;

    std::array<Line, 2> lines{{{Course::Main}, {Course::Entree}}};
    Ref<SideOrderHandler> sideCooker;

private:
    template <class Thing> bool isNoticed(const Watched<Thing>& watched) const {
        return watched.readyFor >= noticeSeconds_;
    }
    bool canMake(std::string_view code) const;

    float noticeSeconds_;
    std::vector<Watched<CustomerController>> customers_;
    std::vector<Watched<DrinkTapHandler>> cups_;
    /// A side dish is such an object itself, or its child.
    std::vector<Watched<SceneObject>> sidePlaces_;
};

} // namespace skillet
