/// The fixture for tests that cook by taps in a shipped kitchen, with customers who order what the
/// test says, wait for ever, and cannot end the level.
#pragma once

#include "stations/main/CookingWareHandler.h"
#include "stations/main/IngredientsCookHandler.h"
#include "stations/main/MainIngredientsHandler.h"
#include "stations/plates/PlateTapHandler.h"
#include "support/LevelTest.h"

namespace skillet {

class CookingTest : public LevelTest {
protected:
    using State = IngredientsCookHandler::State;

    /// The restaurant's last level, with every upgrade bought.
    static LevelChoice lastLevel(int restaurant);
    static Course courseOfDish(std::string_view dish);

    /// Customers come with these orders, and after them with the last one.
    void open(const LevelChoice& choice, const std::vector<std::string>& orders,
              const PreferenceEntries& entries = {});
    /// The same for a level that has just been started.
    void takeOver(const std::vector<std::string>& orders);

    static Ref<MainIngredientsHandler> supply(int kind);
    static Ref<CookingWareHandler> stove(Course course, int place = 0);
    static Ref<PlateTapHandler> plate(Course course, int place = 0);
    /// The name of the picture in which the first stove's item is shown.
    static std::string foodLook(Course course);

    /// Fails the test unless a finger can reach the object.
    void press(const SceneObject* object);
    void press(const Component* station) { press(station->object()); }
    /// Puts an item on the first stove, which must be free.
    Ref<IngredientsCookHandler> startCooking(Course course);
    /// The seconds that the item took to get there.
    float awaitState(const Ref<IngredientsCookHandler>& item, State state);
    /// On the first plate of its course, which must be empty.
    void make(const std::string& dish);
    void awaitOrder(const std::string& dish);
};

} // namespace skillet
