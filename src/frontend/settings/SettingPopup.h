/// The settings: a slider and a switch each for the effects and the music, and the privacy link.
/// The controls always show the stored levels.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Image;
class Slider;
class Text;
struct Picture;

class SettingPopup : public Component {
public:
    void ChangeSoundLevel();
    void ChangeMusicLevel();
    /// Full volume goes to silence, and any other level to full volume.
    void ChangeSoundLevelToggle();
    void ChangeMusicLevelToggle();
    void PlayBtnSound();
    void OpenPrivacyPolicy();
    void CloseSettingsPopup();

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onEnable() override { showLevels(); }

    void setSoundLevel(int percent);
    void setMusicLevel(int percent);
    void showLevels();
    void showLevel(SavedKeyRef key, Slider& slider, Text& amount, Image& toggle) const;

    Ref<Text> soundAmount;
    Ref<Text> musicAmount;
    Ref<Slider> soundSlider;
    Ref<Slider> musicSlider;
    Ref<Image> Sound;
    Ref<Image> Music;
    const Picture* On = nullptr;
    const Picture* Off = nullptr;
};

} // namespace skillet
