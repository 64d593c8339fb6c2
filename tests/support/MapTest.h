/// The fixture for tests that begin on the map.
#pragma once

#include "frontend/map/ResSceneControler.h"
#include "harness/Progress.h"
#include "support/GameTest.h"

namespace skillet {

class MapTest : public GameTest {
protected:
    /// Comes from the title as a player who has got that far, with these entries changed.
    void openMap(const LevelChoice& progress, const PreferenceEntries& changes = {},
                 Simulation::Options options = {}) {
        options.saved = {{"PolicyPopupApear", "false"}};
        launch(std::move(options));
        writeProgress(progress);
        prefs().setFlag(SharedPreferences::FromMainMenu);
        prefs().setFlag(SharedPreferences::CanShowChallengeTut, false);
        plant(changes);
        revisit();
    }

    void revisit() {
        game->openScene(ResSceneControler::sceneName);
        settle();
    }

    /// Long enough for a popup to open or close.
    void settle() { game->run(0.8f); }

    void press(std::string_view path) {
        game->tap(path);
        settle();
    }
};

} // namespace skillet
