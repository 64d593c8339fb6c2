/*
 * Drives the recipe list, its pages and its share button in the running game, and checks that each
 * three keys open one more recipe. Each test begins with launchWith, which writes a save whose key
 * count agrees with its collected keys; the other helpers act on the launched game. Results are
 * read from the scene, the preferences and the files that the game hands to its opener, with
 * game->run letting animations and timers pass in between.
 */
#include "core/SharedPreferences.h"
#include "frontend/recipes/RecipeSystem.h"
#include "frontend/recipes/TakeScreenshot.h"
#include "platform/DataFolder.h"
#include "support/GameTest.h"

#include <filesystem>

namespace skillet {
namespace {

using Keys = SharedPreferences;

class RecipeBookTest : public GameTest {
protected:
    /// The keys of the first levels, as play collects them.
    void launchWith(int keys) {
        PreferenceEntries saved{{"Keys", keys}, {"PolicyPopupApear", "false"}};
        for (int level = 0; level < keys; ++level)
            saved.emplace_back(Keys::keyCollected(level).name(), "true");
        launch({.saved = saved});
    }
    void openList() {
        RecipeSystem::instance->OpenRecipeList();
        game->run(0.5f);
    }
    static std::string lineAt(int keys) {
        prefs().setInt(Keys::Keys, keys);
        return RecipeSystem::instance->GetUnlockRecipyTxt();
    }
    static Ref<SceneObject> row(int index) {
        return Scene::find("RecipeList/BG/Rows/Content")->child(index);
    }
    static const RecipeInfo& recipe(int index) {
        return content().get<RecipeData>("recipes")->recipes.at(index);
    }
};

TEST_F(RecipeBookTest, TheListRecountsTheKeysAndClearsTheMark) {
    launchWith(0);
    // The count changes after a launch with no keys, so the list has to read it anew on opening. 7
    // is 2 × 3 + 1: rows 0 and 1 can be viewed, and row 2 stands at 1/3.
    prefs().setInt(Keys::Keys, 7);
    prefs().setFlag(Keys::RecipeAwailableToView);
    openList();
    EXPECT_TRUE(row(1)->find("View")->isActive());
    EXPECT_FALSE(row(2)->find("View")->isActive());
    EXPECT_TRUE(game->showsText("1/3"));
    EXPECT_TRUE(prefs().isCleared(Keys::RecipeAwailableToView));
}

TEST_F(RecipeBookTest, APageShowsOnlyItsOwnRecipe) {
    launchWith(6);
    openList();
    ASSERT_TRUE(game->tryTap(row(0)->find("View")));
    game->tap("RecipePage/Close");
    game->run(0.7f);
    ASSERT_TRUE(game->tryTap(row(1)->find("View")));
    game->run(0.5f);
    EXPECT_TRUE(game->showsText("• " + recipe(1).methodSteps.back()));
    EXPECT_FALSE(game->showsText(recipe(0).methodSteps.back()));
}

TEST_F(RecipeBookTest, ARowSharesOnePictureHoweverOftenTheListWasOpened) {
    launchWith(3);
    // Opening the list repeatedly must not add another response to the button. The later
    // comparison with a one-element vector fails if a single tap shares the picture twice.
    for (int opening = 0; opening < 3; ++opening) openList();
    ASSERT_TRUE(game->tryTap(row(0)->find("Share")));
    game->run(1.5f);
    EXPECT_TRUE(game->opener.files.empty());
    EXPECT_FALSE(Scene::find("Flash(copy)"));
    game->run(0.3f);
    EXPECT_EQ(game->opener.files, std::vector{platform().files.pathOf(TakeScreenshot::fileName)});
    EXPECT_TRUE(platform().files.exists(TakeScreenshot::fileName));
}

TEST_F(RecipeBookTest, APictureThatCannotBeWrittenIsNotShared) {
    launchWith(3);
    // On Linux every write to /dev/full fails for lack of space, so the picture's file can be
    // opened but not filled.
    std::filesystem::create_symlink("/dev/full", platform().files.pathOf(TakeScreenshot::fileName));
    openList();
    game->tap("RecipeList/Share");
    game->run(2);
    EXPECT_TRUE(game->opener.files.empty());
}

TEST_F(RecipeBookTest, EveryThirdKeyIsAnnouncedOnceAlsoAfterBoughtKeys) {
    launchWith(7);
    EXPECT_EQ(lineAt(8), "Collect 2/3 Keys to Unlock New Recipe.");
    EXPECT_FALSE(RecipeSystem::instance->ShowRecipyUnlockPopup());

    EXPECT_EQ(lineAt(9), "Congrats! New Recipe Unlocked.");
    EXPECT_TRUE(RecipeSystem::instance->ShowRecipyUnlockPopup());
    EXPECT_FALSE(RecipeSystem::instance->ShowRecipyUnlockPopup());
    EXPECT_TRUE(prefs().isSet(Keys::RecipeAwailableToView));
    game->tap("RecipeUnlock/View");
    game->run(0.5f);
    // Nine keys make three recipes, and the third has index 9 / 3 - 1 = 2.
    EXPECT_EQ(game->textOf("RecipePage/Title"), recipe(2).name);

    EXPECT_EQ(lineAt(16), "Collect 1/3 Keys to Unlock New Recipe.");
    EXPECT_EQ(lineAt(21), "Congrats! New Recipe Unlocked.");
    // 73 is 24 × 3 + 1 and would read 1/3 by the count alone; the line is empty instead.
    EXPECT_EQ(lineAt(73), "");
}

} // namespace
} // namespace skillet
