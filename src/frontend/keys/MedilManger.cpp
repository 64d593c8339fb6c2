/*
 * Sorts a chosen level into new, replay for its key, or finished, and keeps the answer in two
 * flags on a shared instance. On the first launch it also clears the stored mark for that launch
 * and classifies level 0.
 */
#include "frontend/keys/MedilManger.h"

#include "core/SharedPreferences.h"
#include "frontend/levels/LevelProgress.h"

namespace skillet {
namespace {

bool isFirstLaunch() {
    // The fallback is true, so a device with nothing stored yet counts as a first launch.
    return prefs().isSet(SharedPreferences::FirstTimePlay, true);
}

} // namespace

void MedilManger::describe(Fields& fields) {
    FIELD(tesst);
    OPERATION(test);
}

void MedilManger::onCreate() {
    // On a first launch that goes straight into the game, this instance takes over the shared
    // place but is not kept across scenes.
    if (prefs().isSet(SharedPreferences::DirectedGamePlay) && isFirstLaunch()) {
        instace = this;
    } else if (instace) {
        object()->destroy();
    } else {
        instace = this;
        Scene::keepAcrossScenes(object());
    }
}

void MedilManger::onFirstFrame() {
    // onCreate reads the same mark, so it may be cleared only now, after that choice has been
    // made.
    if (!isFirstLaunch()) return;
    prefs().setFlag(SharedPreferences::FirstTimePlay, false);
    checkIfCurrentLevelIsPlayedAndNoMedil(0);
}

void MedilManger::checkIfCurrentLevelIsPlayedAndNoMedil(int level) {
    const int highest = prefs().getInt(SharedPreferences::HighestLevelUnlocked);
    Log::info("level is {} hu level is {}", level, highest);
    // With 7 as the highest level, 7 is new, while 6 is a replay if its key is missing and
    // finished otherwise.
    Is_newLevel = level >= highest;
    RePlayMedelLevel = !Is_newLevel && !LevelProgress::hasKey(level);
    if (Is_newLevel) {
        Log::info("New Level.");
    } else if (RePlayMedelLevel) {
        Log::info("Replay this Level to get Key.");
    } else {
        Log::info("Already Played this Old Level And Collected Key here.");
    }
}

void MedilManger::test() {
    prefs().setInt(SharedPreferences::HighestLevelUnlocked, tesst);
}

} // namespace skillet
