/*
 * Fills a row from a recipe and a key count, then passes taps on the row's buttons to RecipeSystem
 * with the recipe last shown.
 */
#include "frontend/recipes/RecipeBarConfig.h"

#include "engine/draw/Text.h"
#include "frontend/recipes/RecipeSystem.h"

namespace skillet {

void RecipeBarConfig::describe(Fields& fields) {
    REQUIRED(titleTxt);
    REQUIRED(discpTxt);
    REQUIRED(picture);
    REQUIRED(fillBarFg);
    REQUIRED(progressTxt);
    REQUIRED(lockBtn);
    REQUIRED(ShareBtn);
    REQUIRED(viewRecpBtn);
    OPERATION(View);
    OPERATION(Share);
}

void RecipeBarConfig::show(const RecipeInfo& recipe, int keys) {
    // Kept as a pointer, so the recipe must outlive its use here, and show() has to run before
    // View() or Share(), which dereference it.
    shown = &recipe;
    const bool isUnlocked = keys >= recipe.keysNeeded;
    // With 4 keys and a recipe at 6, collected is 4 - 6 + 3 = 1, shown as 1/3.
    const int collected = recipe.keysTowards(keys);
    titleTxt->text = recipe.name;
    discpTxt->text = isUnlocked ? "This Recipe is unlocked!\nDiscover more By Pressing ViewButton."
                                : fmt::format("Unlocks at {} keys.", recipe.keysNeeded);
    picture->picture = recipe.myImg;
    picture->grey = !isUnlocked;
    fillBarFg->setFillAmount(static_cast<float>(collected) / RecipeData::keysPerRecipe);
    Log::info("PRogress:- {}", fillBarFg->fillAmount());
    progressTxt->text = fmt::format("{}/{}", collected, RecipeData::keysPerRecipe);
    lockBtn->setActive(!isUnlocked);
    ShareBtn->setActive(isUnlocked);
    viewRecpBtn->setActive(isUnlocked);
}

void RecipeBarConfig::View() {
    RecipeSystem::instance->OpenRecipePopup(*shown);
}

void RecipeBarConfig::Share() {
    RecipeSystem::instance->ShareBtnPressed(*shown);
}

} // namespace skillet
