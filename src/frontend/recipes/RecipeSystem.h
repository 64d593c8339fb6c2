/// The recipe book, which keys unlock page by page: its list, the page of one recipe and the notice
/// of a new one. The first instance outlives scenes, and its popups with it.
#pragma once

#include "engine/Engine.h"
#include "engine/content/Template.h"
#include "frontend/recipes/RecipeData.h"

namespace skillet {

class Button;
class Image;
class RecipeBarConfig;
class RecipePopupConfig;
class ScrollView;
class Text;

class RecipeSystem : public Component {
public:
    static inline Ref<RecipeSystem>& instance = perRun<Ref<RecipeSystem>>();

    void CheckRecipeStatus();

    void OpenRecipeList();
    void CloseRecipeList();
    void OpenRecipePopup(const RecipeInfo& recipe);
    /// Opens the recipe and shares a picture of it.
    void ShareBtnPressed(const RecipeInfo& recipe);

    /// The line for the result screen after a key was won; empty once the book is complete. When
    /// that key unlocks a recipe, it also readies the notice.
    std::string GetUnlockRecipyTxt();
    /// False when no notice is ready.
    bool ShowRecipyUnlockPopup();
    void CloseRecipeUnlock();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override;

    const RecipeData* rD = nullptr;
    Ref<SceneObject> recipeList;
    Ref<ScrollView> rows;
    const Template* recpBarPref = nullptr;
    Ref<RecipePopupConfig> recipePopup;
    Ref<SceneObject> recipeUnlockPopup;
    Ref<Image> unlockedPicture;
    Ref<Text> unlockedName;
    Ref<Button> viewUnlockedRecipe;

    std::vector<Ref<RecipeBarConfig>> recipeBars;
    int keysCount = 0;
    const RecipeInfo* recpInProgress = nullptr;
    bool canShowUnlockPopup = false;
};

} // namespace skillet
