/// Saves whose entries each lie within their own bounds but are false beside each other, as a
/// damaged or edited save leaves them. At the start the game brings them to what play could have
/// left, so that play goes on from there.
#include "frontend/lives/InitScript.h"
#include "support/LevelTest.h"

#include <algorithm>
#include <optional>

namespace skillet {
namespace {

using SavedTiesTest = LevelTest;
using Entry = PreferenceEntries::value_type;

struct Case {
    std::string what;
    /// Every level before it is won and keyed.
    LevelChoice reached;
    PreferenceEntries edits;
    /// What the start leaves, and then a win of `reached`, if it is played.
    PreferenceEntries afterStart;
    std::optional<PreferenceEntries> afterWin = std::nullopt;
};

TEST_F(SavedTiesTest, EntriesThatFollowFromOthersAreBroughtToWhatPlayLeaves) {
    constexpr LevelChoice bakeryLast{6, 14};
    constexpr LevelChoice bakeryMiddle{6, 5};
    // The next restaurant opens at the win that brings the bakery's fifteenth key.
    const PreferenceEntries nextRestaurantOpen{{"latestUnlockedRestaurant", 1}, {"r1l0", 0}};
    const Case cases[]{
        {"a key count above the keys collected",
         bakeryLast,
         {{"Keys", 16}},
         {{"Keys", 14}},
         nextRestaurantOpen},
        {"a key count below them", bakeryLast, {{"Keys", 13}}, {{"Keys", 14}}, nextRestaurantOpen},
        {"a key count of the whole game",
         bakeryLast,
         {{"Keys", 230}, {"HasGameEnded", "true"}},
         {{"Keys", 14}, {"latestUnlockedRestaurant", 6}, {"HasGameEnded", "false"}},
         nextRestaurantOpen},
        // Else this win would be taken for a replay, which opens nothing.
        {"a highest level beyond the levels won",
         bakeryMiddle,
         {{"HighestUnlockedLevel", 100}},
         {{"HighestUnlockedLevel", 5}},
         PreferenceEntries{{"r6l6", 0}, {"HighestUnlockedLevel", 6}}},
        {"the level after a win locked",
         bakeryMiddle,
         {{"r6l5", -1}},
         {{"r6l5", 0}},
         PreferenceEntries{{"r6l6", 0}}},
        {"a restaurant that its keys have not opened",
         {1, 3},
         {{"latestUnlockedRestaurant", 8}, {"r8l0", 0}},
         {{"latestUnlockedRestaurant", 1}}},
        {"the next restaurant shut with its keys all collected",
         {1, 0},
         {{"latestUnlockedRestaurant", 6}, {"r1l0", -1}},
         {{"latestUnlockedRestaurant", 1}, {"r1l0", 0}}},
        {"star counters above the levels",
         bakeryMiddle,
         {{"AC_threeStar", 200}, {"AC_twoStar", 200}, {"AC_LevelsWon", 200}, {"r6l0", 3}},
         {{"AC_threeStar", 1}, {"AC_twoStar", 1}, {"AC_LevelsWon", 5}}},
        {"restaurants opened beyond the count of them",
         {1, 3},
         {{"AC_restUnlock", 0}},
         {{"AC_restUnlock", 1}}},
        // Else the lives of the first launch would be given again.
        {"a first launch after progress",
         bakeryMiddle,
         {{"Lauched", 0}, {"Lifes", 0}, {"isStoryFinished", "false"}},
         {{"Lauched", 1}, {"Lifes", 0}, {"isStoryFinished", "true"}}},
    };
    for (const Case& tied : cases) {
        SCOPED_TRACE(tied.what);
        launch();
        writeProgress(tied.reached);
        prefs().flush();
        game->relaunchEdited(tied.edits);
        for (const auto& [key, value] : tied.afterStart)
            EXPECT_EQ(game->flushed(key), value) << key;
        // The map gives the lives of a first launch, when it sees one.
        game->tap("Play");
        ASSERT_TRUE(game->runUntilScene("LevelsLayer"));
        game->run(1);
        const auto lives = std::ranges::find(tied.afterStart, "Lifes", &Entry::first);
        if (lives != tied.afterStart.end()) {
            EXPECT_EQ(PreferenceValue{InitScript::GetLife()}, lives->second);
        }
        if (!tied.afterWin) continue;
        startLevel(*game, tied.reached);
        win();
        for (const auto& [key, value] : *tied.afterWin) {
            const PreferenceValue* held = prefs().findRow(key);
            ASSERT_TRUE(held) << key;
            EXPECT_EQ(*held, value) << key;
        }
    }
}

} // namespace
} // namespace skillet
