/*
 * Carries volume changes from the controls to the audio and the stored preferences. Sliders and
 * switches both end in setSoundLevel or setMusicLevel, which apply the percentage, store it and
 * then redraw from the store. Enabling the popup redraws in the same way.
 */
#include "frontend/settings/SettingPopup.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "engine/ui/Slider.h"
#include "frontend/privacy/PluginsIdSetter.h"
#include "frontend/widgets/PopupOpenClose.h"

#include <cmath>

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr int fullPercent = 100;

int percentOf(const Slider& slider) {
    // Rounds to a whole percent: 0.504 becomes 50, then 0.5, and returns as 50.
    const double hundredths = std::nearbyint(static_cast<double>(slider.value()) * fullPercent);
    return static_cast<int>(static_cast<float>(hundredths / fullPercent) * fullPercent);
}

int toggled(SavedKeyRef key) {
    // 100 gives 0; 40 gives 100, and so does 0, so a level set by hand is not restored after
    // muting.
    return prefs().getInt(key) == fullPercent ? 0 : fullPercent;
}

} // namespace

void SettingPopup::describe(Fields& fields) {
    REQUIRED(soundAmount);
    REQUIRED(musicAmount);
    REQUIRED(soundSlider);
    REQUIRED(musicSlider);
    REQUIRED(Sound);
    REQUIRED(Music);
    REQUIRED(On);
    REQUIRED(Off);
    OPERATION(ChangeSoundLevel);
    OPERATION(ChangeMusicLevel);
    OPERATION(ChangeSoundLevelToggle);
    OPERATION(ChangeMusicLevelToggle);
    OPERATION(PlayBtnSound);
    OPERATION(OpenPrivacyPolicy);
    OPERATION(CloseSettingsPopup);
}

void SettingPopup::onCreate() {
    // The marker limits the defaults to the first creation. Without it, each new popup would put
    // the player's levels back to 100.
    if (prefs().getInt(Keys::volumesSet) == 1) return;
    prefs().setInt(Keys::volumesSet, 1);
    prefs().setInt(Keys::SoundLevel, fullPercent);
    prefs().setInt(Keys::MusicLevel, fullPercent);
}

void SettingPopup::ChangeSoundLevel() {
    setSoundLevel(percentOf(*soundSlider));
}

void SettingPopup::ChangeMusicLevel() {
    setMusicLevel(percentOf(*musicSlider));
}

void SettingPopup::ChangeSoundLevelToggle() {
    setSoundLevel(toggled(Keys::SoundLevel));
}

void SettingPopup::ChangeMusicLevelToggle() {
    setMusicLevel(toggled(Keys::MusicLevel));
}

void SettingPopup::setSoundLevel(int percent) {
    AudioController::Instance->soundLevel = percent;
    prefs().setInt(Keys::SoundLevel, percent);
    // Has to follow the store, since showLevels reads the preferences rather than percent.
    showLevels();
}

void SettingPopup::setMusicLevel(int percent) {
    AudioController::Instance->SetBgMusicLevel(percent);
    prefs().setInt(Keys::MusicLevel, percent);
    showLevels();
}

void SettingPopup::showLevels() {
    showLevel(Keys::SoundLevel, *soundSlider, *soundAmount, *Sound);
    showLevel(Keys::MusicLevel, *musicSlider, *musicAmount, *Music);
}

void SettingPopup::showLevel(SavedKeyRef key, Slider& slider, Text& amount, Image& toggle) const {
    const int percent = prefs().getInt(key, fullPercent);
    slider.setValue(static_cast<float>(percent) / fullPercent);
    amount.setNumber(percent);
    // 99 already shows Off, in line with toggled(), which takes any level under 100 up to full.
    toggle.picture = percent == fullPercent ? On : Off;
}

void SettingPopup::PlayBtnSound() {
    AudioController::click(object());
}

void SettingPopup::OpenPrivacyPolicy() {
    PlayBtnSound();
    PluginsIdSetter::openPrivacyPage();
}

void SettingPopup::CloseSettingsPopup() {
    PlayBtnSound();
    object()->get<PopupOpenClose>()->HandlePopup();
}

} // namespace skillet
