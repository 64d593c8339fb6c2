/// A restaurant's tips, as the level and the stations see them. The shorthands speak to the
/// tutorial of the running restaurant and are safe in a scene that has none.
#pragma once

#include "core/GameData.h"

namespace skillet {

class TextTutorial : public Component {
public:
    /// The live tutorial of the restaurant with that number, or none. A scene may hold two.
    static Ref<TextTutorial> of(int restaurant);
    /// That of the running restaurant, or none.
    static Ref<TextTutorial> current();

    /// Whether a tip is on show.
    static bool isActive();
    /// The tip on show or shown last; 0 before the first.
    static int step();
    static void show(int id);
    static void close();
    /// A customer with these codes has sat down.
    static void checkOrder(const std::vector<std::string>& codes);
    /// A dish has burned in a level that forbids it.
    static void showFirstBurn(std::string_view stoveName);

    virtual void ShowThisTutorial(int id) = 0;
    virtual void DisableAll() = 0;
    virtual void checkForTutorial(const std::vector<std::string>& /*orderlist*/) {}
    virtual void ShowFirstBurnDishTutorial(std::string_view /*stoveName*/) {}

    bool isTutorialActive = false;
    int tutorialID = 0;

protected:
    /// To be called at creation.
    void becomeTutorialOf(int restaurant) { instances.at(restaurant) = this; }

private:
    using ByRestaurant = std::array<Ref<TextTutorial>, GameData::restaurantNumbers>;
    static inline ByRestaurant& instances = perRun<ByRestaurant>();
};

} // namespace skillet
