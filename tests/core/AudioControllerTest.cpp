/*
 * Checks, on the list of sounds that the test game records, that one object has one effect at a
 * time and that music keeps playing until another track replaces it.
 */
#include "core/audio/AudioController.h"
#include "support/GameTest.h"

namespace skillet {
namespace {

using AudioControllerTest = GameTest;

TEST_F(AudioControllerTest, AnObjectPlaysOneEffectAtATimeAtThePlayersLevel) {
    launch({.saved = {{"SoundLevel", 20}}});
    const Ref<SceneObject> stove = Scene::find("Canvas");
    const auto& played = game->audio.played;
    // Launching may have played sounds already, so the new ones are counted from here.
    const std::size_t first = played.size();

    AudioController::play(Sound::CookingFryer, stove);
    AudioController::play(Sound::OvenReady, stove);
    AudioController::play(Sound::MainMenu, stove); // not an effect
    AudioController::play(Sound::OvenReady, nullptr);
    // Four calls add two entries: the music track and the call without an object add none. It
    // asserts because the next lines index the list.
    ASSERT_EQ(played.size(), first + 2);
    EXPECT_TRUE(played[first].loop && played[first].stopped);
    EXPECT_FALSE(played.back().loop || played.back().stopped);

    AudioController::stop(stove);
    EXPECT_TRUE(played.back().stopped);
    AudioController::play(Sound::OvenReady, stove);
    // A level of 20 out of 100 is a fifth of the sound's own volume.
    EXPECT_FLOAT_EQ(played.back().volume,
                    content().get<SoundsData>("sfx")->find(Sound::OvenReady)->voulme / 5);
}

TEST_F(AudioControllerTest, MusicCarriesOnUntilAnotherTrackIsChosen) {
    launch();
    const auto& played = game->audio.played;
    AudioController::playMusic(Sound::Res1);
    const std::size_t track = played.size() - 1;
    const float atHalf = played.at(track).volume;

    AudioController::Instance->SetBgMusicLevel(100);
    AudioController::playMusic(Sound::Res1);
    AudioController::click();
    EXPECT_TRUE(played[track].music);
    EXPECT_FALSE(played[track].stopped);
    // Going to level 100 doubles the volume of the entry already playing, so the launch began at
    // 50.
    EXPECT_FLOAT_EQ(played[track].volume, 2 * atHalf);

    AudioController::playMusic(Sound::Res2);
    EXPECT_TRUE(played[track].stopped);
    EXPECT_TRUE(played.back().music);
}

} // namespace
} // namespace skillet
