/*
 * Brings a simulated game to the map with chosen preferences, opens popups, sits through or skips
 * video clips, and reads back what the player owns. Rewards are read from the preferences and not
 * from the screen.
 */
#include "support/RewardTest.h"

#include "core/SharedPreferences.h"
#include "harness/Progress.h"

#include <cmath>

namespace skillet {

void RewardTest::openMap(const PreferenceEntries& saved, Simulation::Options options) {
    launch(std::move(options));
    game->run(1);
    writeProgress({.restaurant = 6, .level = 12});
    prefs().setFlag(SharedPreferences::FromMainMenu);
    prefs().setFlag(SharedPreferences::CanShowChallengeTut, false);
    prefs().setFlag(SharedPreferences::CanReciveDailyReward, false);
    prefs().setInt(SharedPreferences::secondLevelGiftOpened, 1);
    // Planted after the defaults above so that a test's own entries win, and before the map is
    // loaded so that it starts with them.
    plant(saved);
    revisitMap();
}

void RewardTest::revisitMap() {
    game->openScene("LevelsLayer");
    game->run(0.6f);
}

void RewardTest::show(std::string_view popup) {
    Scene::find("Rewards")->find(popup)->setActive(true);
    game->run(0.6f);
}

void RewardTest::watchVideo(std::string_view button) {
    game->tap(button);
    finishVideo();
}

void RewardTest::finishVideo() {
    const auto isPlaying = [this] { return game->see("AdClip/Close").has_value(); };
    // Waits for the clip to appear before waiting for it to go, since otherwise the second wait
    // could end before the clip began.
    ASSERT_TRUE(game->runUntil(isPlaying));
    ASSERT_TRUE(game->runUntil(std::not_fn(isPlaying)));
    game->run(1.8f);
}

void RewardTest::skipVideo() {
    game->tap("AdClip/Close");
    game->run(1);
}

int RewardTest::gems() {
    return prefs().getInt(SharedPreferences::diamondsCount);
}

int RewardTest::coins() {
    return prefs().getInt(SharedPreferences::coinsCount);
}

int RewardTest::boosters() {
    int all = 0;
    for (const auto& key : SharedPreferences::BoosterCount) all += prefs().getInt(key);
    return all;
}

int RewardTest::minutesOfUnlimitedLives() {
    if (!prefs().isSet(SharedPreferences::isUnlimitedLifeActive)) return 0;
    const auto seconds =
        prefs().getDate(SharedPreferences::TimeTillLifeActive).secondsSince(Time::wallClock());
    // Rounds up: 61 seconds left count as 2 minutes. A date 90 seconds past gives -1.
    return static_cast<int>(std::ceil(static_cast<double>(seconds) / 60));
}

} // namespace skillet
