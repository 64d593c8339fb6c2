/*
 * Reloads the title scene and checks that the loading screen blocks it for about two seconds, then
 * leaves together with the old scene.
 */
#include "frontend/loading/LoadingScript.h"
#include "support/GameTest.h"

namespace skillet {
namespace {

using LoadingTest = GameTest;

TEST_F(LoadingTest, CoversTheOldSceneForTwoSecondsAndGoesAwayWithIt) {
    launch({.saved = {{"PolicyPopupApear", "false"}}});
    ASSERT_TRUE(game->runUntil([&] { return game->canTap("Play"); }));
    // The reference turns false once its object is destroyed, which shows when the old scene goes.
    const Ref<SceneObject> oldCanvas = Scene::find("Canvas");

    LoadingScript::load(titleScene);
    game->run(1.9f);
    EXPECT_TRUE(oldCanvas);
    EXPECT_FALSE(game->canTap("Play"));
    EXPECT_GT(game->textOf("Loading/Tip").size(), 1U);

    game->run(0.2f);
    EXPECT_FALSE(oldCanvas);
    EXPECT_FALSE(LoadingScript::isLeavingScene());
}

} // namespace
} // namespace skillet
