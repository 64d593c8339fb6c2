/*
 * Tracks the first locked recipe against the stored key count and drives the list, the page and
 * the unlock notice from it. After a win, GetUnlockRecipyTxt compares the new count with the
 * recipe still in progress and may ready the notice; ShowRecipyUnlockPopup then shows it and moves
 * on to the next recipe. Opening the list refreshes both values.
 */
#include "frontend/recipes/RecipeSystem.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "frontend/recipes/BookPopup.h"
#include "frontend/recipes/RecipeBarConfig.h"
#include "frontend/recipes/RecipePopupConfig.h"
#include "frontend/recipes/TakeScreenshot.h"

namespace skillet {
namespace {

/// Long enough for the page to have opened.
constexpr float shotDelaySeconds = 0.6f;

} // namespace

void RecipeSystem::describe(Fields& fields) {
    REQUIRED(rD);
    REQUIRED(recipeList);
    REQUIRED(rows);
    REQUIRED(recpBarPref);
    REQUIRED(recipePopup);
    REQUIRED(recipeUnlockPopup);
    REQUIRED(unlockedPicture);
    REQUIRED(unlockedName);
    REQUIRED(viewUnlockedRecipe);
    OPERATION(OpenRecipeList);
    OPERATION(CloseRecipeList);
    OPERATION(CloseRecipeUnlock);
}

void RecipeSystem::check() const {
    bookPage.require(recipeList);
    unlockNotice.require(recipeUnlockPopup);
    if (!object()->get<TakeScreenshot>())
        throw ValueError("the recipe book needs a TakeScreenshot");
}

void RecipeSystem::onCreate() {
    if (instance) {
        object()->destroy();
        return;
    }
    instance = this;
    Scene::keepAcrossScenes(object());
    CheckRecipeStatus();
}

void RecipeSystem::CheckRecipeStatus() {
    keysCount = prefs().getInt(SharedPreferences::Keys);
    recpInProgress = rD->firstLocked(keysCount);
}

void RecipeSystem::OpenRecipeList() {
    constexpr const SavedKey& unseen = SharedPreferences::RecipeAwailableToView;
    if (prefs().isSet(unseen)) prefs().setFlag(unseen, false);
    CheckRecipeStatus();

    // Rows are created once and reused on later openings; show() refreshes their content.
    while (recipeBars.size() < rD->recipes.size()) {
        recipeBars.push_back(
            Scene::instantiate(recpBarPref, rows->content)->get<RecipeBarConfig>());
    }
    // The first row is the target while nothing is unlocked, so the book needs at least one
    // recipe.
    const SceneObject* newest = recipeBars.front()->object();
    for (std::size_t i = 0; i < recipeBars.size(); ++i) {
        if (&rD->recipes[i] == recpInProgress)
            Log::info("Setting progress for: {}", recpInProgress->name);
        recipeBars[i]->show(rD->recipes[i], keysCount);
        // Prices rise through the list, so the last match wins: with 7 keys, the recipes at 3 and
        // 6 pass and the second is centred.
        if (keysCount >= rD->recipes[i].keysNeeded) newest = recipeBars[i]->object();
    }
    rows->centreOn(*newest);
    BookPopup::open(recipeList);
}

void RecipeSystem::CloseRecipeList() {
    bookPage.close(recipeList);
}

void RecipeSystem::OpenRecipePopup(const RecipeInfo& recipe) {
    AudioController::click(object());
    recipePopup->open(recipe);
}

void RecipeSystem::ShareBtnPressed(const RecipeInfo& recipe) {
    OpenRecipePopup(recipe);
    object()->get<TakeScreenshot>()->TakeAShot(shotDelaySeconds);
}

// CheckRecipeStatus must not run between the win and this call. At 6 keys it would already move on
// to the recipe at 9, and the one just unlocked would get no notice.
std::string RecipeSystem::GetUnlockRecipyTxt() {
    keysCount = prefs().getInt(SharedPreferences::Keys);
    // Bought keys can carry the count past recipes without a win to announce them.
    if (recpInProgress && keysCount > recpInProgress->keysNeeded)
        recpInProgress = rD->firstLocked(keysCount - 1);

    // If the recipe in progress was at 3 and the count is now 7, firstLocked(6) gives the one at
    // 9: no notice, and the text says 1/3. At 9 keys, firstLocked(8) gives that same recipe, and
    // the notice is due.
    canShowUnlockPopup = recpInProgress && keysCount == recpInProgress->keysNeeded;
    if (canShowUnlockPopup) return "Congrats! New Recipe Unlocked.";
    if (!recpInProgress) return {};
    return fmt::format("Collect {}/{} Keys to Unlock New Recipe.",
                       recpInProgress->keysTowards(keysCount), RecipeData::keysPerRecipe);
}

bool RecipeSystem::ShowRecipyUnlockPopup() {
    // The exchange spends the notice, so a second call returns false until another is readied.
    if (!std::exchange(canShowUnlockPopup, false) || !recpInProgress) return false;
    prefs().setFlag(SharedPreferences::RecipeAwailableToView);
    unlockedPicture->picture = recpInProgress->myImg;
    unlockedName->text = recpInProgress->name;
    // Without this, a tap would also open the recipes of earlier notices.
    viewUnlockedRecipe->onClick.clearListeners();
    // The lambda keeps its own copy of the pointer because CheckRecipeStatus below moves
    // recpInProgress on.
    viewUnlockedRecipe->onClick.listen(
        this, [this, recipe = recpInProgress] { OpenRecipePopup(*recipe); });
    BookPopup::open(recipeUnlockPopup);
    AudioController::play(Sound::RewardCollect, object());
    CheckRecipeStatus();
    return true;
}

void RecipeSystem::CloseRecipeUnlock() {
    unlockNotice.close(recipeUnlockPopup);
}

} // namespace skillet
