/*
 * Checks the settings popup, the privacy popup and the preferences behind them. A test launches
 * the game with chosen saved entries, taps controls, and compares what the slider or text shows
 * with the stored level and with AudioController, which must agree. Popup tests go through
 * openSettings, which launches first and then instantiates the template.
 */
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/content/Template.h"
#include "engine/ui/Slider.h"
#include "support/GameTest.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

class SettingsTest : public GameTest {
protected:
    void openSettings(PreferenceEntries saved) {
        launch({.saved = std::move(saved)});
        Scene::instantiate(content().get<Template>("settings/SettingPopup"))->setActive(true);
        game->run(0.5f);
    }
    static float slider(const std::string& row) {
        return Scene::find("SettingPopup(copy)/BG/" + row + "/Slider")->get<Slider>()->value();
    }
};

TEST_F(SettingsTest, TheControlsShowTheStoredLevelsAndKeepInStep) {
    openSettings({{"musicset", 1}, {"SoundLevel", 40}, {"MusicLevel", 100}});
    EXPECT_FLOAT_EQ(slider("Sound"), 0.4f);
    EXPECT_EQ(game->textOf("Sound/Amount"), "40");

    // From 40 the first tap goes to full volume, and only the second, from 100, mutes. The stored
    // level is read with -1 as default, so a missing entry cannot pass for the expected 0.
    game->tap("Sound/Switch");
    EXPECT_EQ(AudioController::Instance->soundLevel, 100);
    game->tap("Sound/Switch");
    EXPECT_EQ(prefs().getInt(Keys::SoundLevel, -1), 0);
    EXPECT_EQ(slider("Sound"), 0);

    // The tap changes the level from 100 to 50, which is the middle of the slider.
    game->tap("Music/Slider");
    EXPECT_EQ(prefs().getInt(Keys::MusicLevel), 50);
    EXPECT_EQ(AudioController::Instance->musicLevel, 50);
}

TEST_F(SettingsTest, EffectsThatContentPlaysFollowTheSoundLevel) {
    openSettings({{"musicset", 1}, {"SoundLevel", 40}});
    // Without this the loop below would pass even if nothing had been played.
    ASSERT_GT(game->audio.timesPlayed("effects/popup"), 0);
    for (const auto& played : game->audio.played) {
        if (!played.music) {
            EXPECT_FLOAT_EQ(played.volume, 0.4f) << played.file;
        }
    }
}

TEST_F(SettingsTest, TheFirstOpeningStoresFullVolume) {
    openSettings({});
    EXPECT_EQ(prefs().getInt(Keys::SoundLevel), 100);
    EXPECT_EQ(slider("Music"), 1);
}

TEST_F(SettingsTest, ThePrivacyPopupLinksToTheShippedPageAndIsAcceptedOnce) {
    launch();
    game->tap("PrivacyPopup/Policy");
    ASSERT_EQ(game->opener.files.size(), 1U);
    EXPECT_TRUE(game->opener.files.front().ends_with("pages/privacy.html"));
    EXPECT_TRUE(content().exists("pages/privacy.html"));

    game->tap("Accept");
    EXPECT_TRUE(game->runUntil([&] { return game->canTap("Play"); }));
    // The second launch shows that the acceptance was saved, not merely that the popup was closed.
    game->relaunch();
    game->run(1);
    EXPECT_FALSE(game->see("Accept"));
}

TEST_F(SettingsTest, APrivacyAddressInTheSettingsReplacesTheShippedPage) {
    launch({.settings = {.privacyUrl = "http://127.0.0.1/privacy"}});
    game->tap("PrivacyPopup/Terms");
    EXPECT_EQ(game->opener.urls, std::vector<std::string>{"http://127.0.0.1/privacy"});
}

TEST_F(SettingsTest, LeavingTheGameDropsAChosenAutoServe) {
    launch({.saved = {{"isAutoServeSelected", "true"}}});
    game->away(1);
    EXPECT_TRUE(prefs().isCleared(Keys::isAutoServeSelected));
}

} // namespace
} // namespace skillet
