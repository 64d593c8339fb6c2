/*
 * Keeps a text of owned and needed keys current through a routine that starts whenever the
 * component is enabled, and opens the keys popup for the latest restaurant on a press.
 */
#include "frontend/keys/MedalCounter.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "frontend/levels/LevelProgress.h"
#include "frontend/map/ResSceneControler.h"

namespace skillet {

void MedalCounter::describe(Fields& fields) {
    OPERATION(OnClickMadelBar);
}

Routine MedalCounter::count() {
    while (true) {
        const int keys = prefs().getInt(SharedPreferences::Keys);
        // Looked up again on each pass, because the latest restaurant may have changed since the
        // last one.
        const int needed =
            GameData::LevelsNumByRes.at(GameData::positionOf(LevelProgress::latestRestaurant()));
        object()->get<Text>()->text = fmt::format("{}/{}", keys, needed);
        // Sleeps until the stock exceeds the number on show: with 12 shown, the 13th key redraws
        // the text.
        AWAIT(Wait::until([keys] { return prefs().getInt(SharedPreferences::Keys) > keys; }));
    }
}

void MedalCounter::OnClickMadelBar() {
    AudioController::click(object());
    ResSceneControler::resIndex = ResSceneControler::lURIndex;
    ResSceneControler::Instance->showKeysInfo(ResSceneControler::lUR);
}

} // namespace skillet
