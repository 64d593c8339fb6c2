/*
 * Writes the state that the first level starts from, generates its data and copies the level's
 * limit last.
 */
#include "frontend/title/FirstLevel.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "frontend/levels/LevelProgress.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/map/ResSceneControler.h"
#include "level/MainGameController.h"
#include "level/generator/DataAutoGeneration.h"

namespace skillet {

Routine prepareFirstLevel() {
    constexpr int restaurant = GameData::FirstRestaurantIndex;
    NewLevelPopup::levelNum = NewLevelPopup::resLevel = 0;
    ResSceneControler::resID = restaurant;
    ResSceneControler::resIndex = 0;

    LevelProgress::lockAllLevels();
    // Must follow the locking, which would close this level again. State 0 is open but not yet
    // won.
    prefs().setInt(SharedPreferences::levelState(restaurant, 0), 0);
    prefs().setFlag(SharedPreferences::isTimerStopped);
    prefs().setInt(SharedPreferences::FirstLevelCounter, 0);
    prefs().setFlag(SharedPreferences::FromMainMenu);

    DataAutoGeneration::instance->resNumber = restaurant;
    DataAutoGeneration::instance->GetDataBtnPressed();
    // Counts real time, so stopped game time cannot hold it up. The limit is read only once this
    // second is over.
    AWAIT(Wait::realSeconds(1));
    MainGameController::Limit = static_cast<float>(GameData::limit);
    Log::error("now allowing loading");
}

} // namespace skillet
