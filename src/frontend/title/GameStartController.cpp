/*
 * Sets up the title scene on its first frame and sends the player on from there. The saved flag
 * DirectedGamePlay decides the way: while it is unset, the play button loads a kitchen and
 * prepares the first level alongside; afterwards it loads the level map. The answer to the sign-in
 * comes through a callback that only records success. The developer operations write the same
 * preferences that the normal paths read, so they also change where the play button leads.
 */
#include "frontend/title/GameStartController.h"

#include "core/GameData.h"
#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "frontend/levels/LevelProgress.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/title/FirstLevel.h"
#include "platform/GameServices.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

/// Visits to the title count towards the daily rewards once this level of the bakery is won.
constexpr int levelThatStartsCountingVisits = 2;

// UnlockRestaurantsNow sets this flag too, so its first use also ends the new player's treatment.
bool isNewPlayer() {
    return !prefs().isSet(Keys::DirectedGamePlay);
}

} // namespace

void GameStartController::describe(Fields& fields) {
    REQUIRED(privacyPopup);
    REQUIRED(BgAnim);
    REQUIRED(storyButton);
    OPERATION(PlayGameButton);
    OPERATION(OpenStory);
    OPERATION(PlayBtnSound);
    OPERATION(TestSound);
    OPERATION(ResetGameData);
    OPERATION(UnlockRestaurantsNow);
}

void GameStartController::onFirstFrame() {
    constexpr int first = GameData::FirstRestaurantIndex;
    // Levels count from 0, and a state of 0 means open but not won, so the visit counts from state
    // 1 upwards.
    if (prefs().getInt(Keys::levelState(first, levelThatStartsCountingVisits)) > 0)
        prefs().increment(Keys::qq);
    AudioController::playMusic(Sound::MainMenu);
    GameTimeManager::instance->CalculateDayForReward();
    (prefs().isCleared(Keys::PolicyPopupApear) ? BgAnim : privacyPopup)->setActive(true);
    storyButton->setActive(isNewPlayer());
    LoginGC();
    // Stores the default when the key is missing and otherwise writes the same value back, so the
    // key exists from here on.
    prefs().setInt(Keys::latestUnlockedRestaurant,
                   prefs().getInt(Keys::latestUnlockedRestaurant, first));
}

void GameStartController::PlayGameButton() {
    Scene::releaseUnusedResources();
    AudioController::play(Sound::PlaySound, object());
    PlayGame();
}

void GameStartController::PlayGame() {
    if (isNewPlayer()) {
        LoadingScript::load("6-Hamburger-Restaurant");
        start(prepareFirstLevel());
    } else {
        // On the other path prepareFirstLevel sets this flag itself.
        prefs().setFlag(Keys::FromMainMenu);
        LoadingScript::load("LevelsLayer");
    }
}

void GameStartController::OpenStory() {
    PlayBtnSound();
    LoadingScript::load("Story");
}

void GameStartController::PlayBtnSound() {
    AudioController::click(object());
}

void GameStartController::LoginGC() {
    platform().gameServices.signIn(LoginResult);
}

// Static, so an answer that arrives after the title scene has gone needs no live controller.
void GameStartController::LoginResult(bool success) {
    GameTimeManager::instance->isGameCentreLoggedIn = success;
}

void GameStartController::TestSound(int id) {
    constexpr std::array tracks{Sound::Test1, Sound::Test2, Sound::Test3};
    // The ids start at 1 and the array at 0: id 3 plays the track at index 2. Other ids do
    // nothing.
    if (id >= 1 && id <= std::ssize(tracks)) AudioController::playMusic(tracks.at(id - 1));
}

// PlayGame follows the emptied preferences at once, but the story button keeps its state until the
// scene starts again.
void GameStartController::ResetGameData() {
    prefs().deleteAll();
}

void GameStartController::UnlockRestaurantsNow() {
    // Counts the restaurants opened here so far, which is also the position of the next one.
    const int position = prefs().getInt(Keys::UnlockResCount);
    if (position == 0) {
        prefs().setFlag(Keys::DirectedGamePlay);
        prefs().setFlag(Keys::isStoryFinished);
        LevelProgress::lockAllLevels();
    }
    if (position >= GameData::restaurantPositions) return;

    const int restaurant = GameData::restaurantUnlockOrder.at(position);
    const int previous = position > 0 ? GameData::restaurantUnlockOrder.at(position - 1) : -1;
    // Keys use level numbers that run on through all restaurants, while level states use the
    // number within one. With firstLevel 16 and 20 levels, lastLevel is 35: the states 0 to 19 are
    // opened and the keys 16 to 34 are given.
    const int levels = GameData::LevelsInRestaurants.at(position);
    const int firstLevel = GameData::firstGlobalLevel(position);
    const int lastLevel = firstLevel + levels - 1;
    // The press before left out the key of its last level. It is given now, with full stars, so
    // that the previous restaurant is complete before the next one opens.
    if (position > 0) {
        constexpr int allStars = 3;
        prefs().setFlag(Keys::keyCollected(firstLevel - 1));
        prefs().setInt(Keys::levelState(previous, GameData::levelInRestaurant(firstLevel - 1)),
                       allStars);
    }
    for (int level = 0; level < levels; ++level)
        prefs().setInt(Keys::levelState(restaurant, level), 0);
    for (int level = firstLevel; level < lastLevel; ++level)
        prefs().setFlag(Keys::keyCollected(level));
    for (const auto& key : {Keys::HighestLevelUnlocked, Keys::AC_LevelsWon, Keys::Keys})
        prefs().setInt(key, lastLevel);
    prefs().setInt(Keys::latestUnlockedRestaurant, restaurant);
    prefs().setInt(Keys::UnlockResCount, position + 1);
    Log::info("res index: {} res starting level: {} levels in res: {} previous res: {} won key: {}",
              position, firstLevel, levels, previous, lastLevel);
}

} // namespace skillet
