/*
 * Lays a recipe out as text and picture, then opens its page through BookPopup. Filling comes
 * first, so the page does not open with the previous recipe's content.
 */
#include "frontend/recipes/RecipePopupConfig.h"

#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "frontend/recipes/BookPopup.h"
#include "frontend/recipes/RecipeData.h"
#include "frontend/recipes/TakeScreenshot.h"

namespace skillet {
namespace {

constexpr float shotDelaySeconds = 0.1f;
constexpr int minutesPerHour = 60;
constexpr int mostMinutesShownAsSuch = 90;

// The line break goes in only once there is text before it, so no empty line starts or ends the
// result, and an empty list gives empty text.
std::string bulleted(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "• " : "\n• ") + line;
    return text;
}

// 90 stays "90 min", 120 becomes "2 h" and 135 becomes "2 h 15".
std::string duration(int minutes) {
    if (minutes <= mostMinutesShownAsSuch) return fmt::format("{} min", minutes);
    const int rest = minutes % minutesPerHour;
    return fmt::format("{} h", minutes / minutesPerHour) +
           (rest == 0 ? "" : fmt::format(" {}", rest));
}

} // namespace

void RecipePopupConfig::describe(Fields& fields) {
    REQUIRED(recpImg);
    REQUIRED(titleTxt);
    REQUIRED(summaryTxt);
    REQUIRED(servesTxt);
    REQUIRED(timeTxt);
    REQUIRED(ingrediantsTxt);
    REQUIRED(methodTxt);
    OPERATION(Share);
    OPERATION(CloseRecipePopup);
}

void RecipePopupConfig::check() const {
    bookPage.require(object());
}

void RecipePopupConfig::open(const RecipeInfo& recipe) {
    recpImg->picture = recipe.myImg;
    titleTxt->text = recipe.name;
    summaryTxt->text = recipe.summary;
    servesTxt->text = fmt::format("Serves {}", recipe.serves);
    timeTxt->text = duration(recipe.minutes);
    ingrediantsTxt->text = bulleted(recipe.ingrediants);
    methodTxt->text = bulleted(recipe.methodSteps);
    BookPopup::open(object());
}

void RecipePopupConfig::Share() {
    AudioController::click(object());
    // The page is already open, so a short wait is enough. The TakeScreenshot is looked up through
    // the parents; RecipeSystem::check demands one on its own object.
    object()->getInParents<TakeScreenshot>()->TakeAShot(shotDelaySeconds);
}

void RecipePopupConfig::CloseRecipePopup() {
    bookPage.close(object());
}

} // namespace skillet
