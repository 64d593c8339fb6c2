/*
 * Passes calls from the level on to the tips of the restaurant being played. Each shorthand asks
 * current(), which turns the controller's selectdRes into a slot of the shared table. Without a
 * controller or a tutorial, queries answer false or 0 and commands do nothing.
 */
#include "level/TextTutorial.h"

#include "level/MainGameController.h"

namespace skillet {

Ref<TextTutorial> TextTutorial::of(int restaurant) {
    // Tested first because at() throws outside the table. Both -1 and restaurantNumbers itself
    // give none.
    if (restaurant < 0 || restaurant >= GameData::restaurantNumbers) return {};
    return instances.at(restaurant);
}

Ref<TextTutorial> TextTutorial::current() {
    const MainGameController* level = MainGameController::Instance;
    return level ? of(level->selectdRes) : Ref<TextTutorial>{};
}

bool TextTutorial::isActive() {
    const TextTutorial* tutorial = current();
    return tutorial && tutorial->isTutorialActive;
}

int TextTutorial::step() {
    const TextTutorial* tutorial = current();
    return tutorial ? tutorial->tutorialID : 0;
}

void TextTutorial::show(int id) {
    if (TextTutorial* tutorial = current()) tutorial->ShowThisTutorial(id);
}

void TextTutorial::close() {
    if (TextTutorial* tutorial = current()) tutorial->DisableAll();
}

void TextTutorial::checkOrder(const std::vector<std::string>& codes) {
    if (TextTutorial* tutorial = current()) tutorial->checkForTutorial(codes);
}

void TextTutorial::showFirstBurn(std::string_view stoveName) {
    if (TextTutorial* tutorial = current()) tutorial->ShowFirstBurnDishTutorial(stoveName);
}

} // namespace skillet
